// Reading the entry-queue table from the spreadsheet or the binary file, and writing the spreadsheet.
#include "table/TableMng.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "core/Paths.h"
#include "platform/Dialogs.h"
#include "platform/DiskFile.h"
#include "table/XlsBook.h"

#include <fmt/format.h>
#include <memory>

namespace {

// Which file Reload reads.
constexpr bool g_useBinaryEntryQueueTable = true;

constexpr std::string_view kXlsFile = "Data\\Table\\EntryQueue.xls";
constexpr std::string_view kBexFile = "Data\\Table\\EntryQueue.bex";
constexpr std::string_view kLoadFailed = "Load Failed";
// LoadXls skips these rows, and ConvertXls copies them from the old spreadsheet as they stand.
constexpr int kHeaderRows = 3;
// The boxes of a failed load stand on their own, as the table is loaded apart from any window.
constexpr BoxLook kLoadFailedLook{.icon = BoxIcon::Warning, .overClientWindow = false};
// The size handed to the binary reader for a text. The spreadsheet side allows one less, 259.
constexpr size_t kTextFieldSize = 260;

// The static methods work on this instance, which is null before CreateInstance and after
// DestroyInstance.
std::unique_ptr<CTableMng> g_tableMng;

// The order of the spreadsheet's columns and of the packed binary row.
void ForEachField(auto& row, auto visit)
{
    // The comma fold visits the fields strictly left to right, which the column counters and the
    // byte reader depend on. A field inserted in the middle shifts each later one in both file
    // forms.
    [&](auto&... fields) { (visit(fields), ...); }(row.id, row.name, row.displayName, row.limitA, row.limitB,
                                                   row.extraByte1, row.extraByte2, row.extraByte3, row.extraByte4,
                                                   row.infoKind, row.infoValue1, row.infoValue2, row.detailText1,
                                                   row.detailText2, row.detailText3, row.detailText4, row.imageName);
}

void ReadField(ByteReader& reader, int& field)
{
    field = reader.I32();
}

void ReadField(ByteReader& reader, uint8_t& field)
{
    field = reader.U8();
}

void ReadField(ByteReader& reader, std::string& field)
{
    field = reader.Text(kTextFieldSize);
}

// Narrows without a check, so 300 in a one-byte field becomes 44. A cell without a number gives 0.
template <class Number> void ReadField(const CXlsCell& cell, Number& field)
{
    field = static_cast<Number>(cell.GetInt());
}

// A workbook's 8-bit strings hold the low bytes of UTF-16 units, not text of our code page: "café" is 63 61 66 E9.
// They are widened and converted as the 16-bit ones are.
void ReadField(const CXlsCell& cell, std::string& field)
{
    // A number or an undefined cell matches neither branch and leaves the field empty.
    std::u16string wide;
    if (cell.GetType() == XLS_CELL_WIDE_TEXT)
        wide = cell.GetWideText();
    else if (cell.GetType() == XLS_CELL_TEXT)
        std::ranges::transform(cell.GetText(), std::back_inserter(wide), [](char c) { return char16_t(uint8_t(c)); });
    // The cut follows the conversion because the limit counts bytes of the code page, not UTF-16
    // units.
    field = CutToBytes(FromUtf16(wide), kTextFieldSize - 1);
}

void WriteField(CXlsCell& cell, int field)
{
    cell.SetInt(field);
}

// A text cell holds what the field holds, at most 259 units, and never half a surrogate pair.
void WriteField(CXlsCell& cell, const std::string& field)
{
    std::u16string wide = ToUtf16(field);
    if (wide.size() > kTextFieldSize - 1) {
        wide.resize(kTextFieldSize - 1);
        // If a pair straddles units 259 and 260, the resize keeps only its first half. Dropping
        // that too leaves 258 units.
        if (char16_t last = wide.back(); last >= 0xD800 && last < 0xDC00)
            wide.pop_back();
    }
    cell.SetWideText(wide);
}

void ShowXlsFailure()
{
    ShowErrorBox(kLoadFailed, fmt::format("{} Load Fail", kXlsFile), kLoadFailedLook);
}

} // namespace

bool CTableMng::CreateInstance()
{
    g_tableMng.reset();
    // The instance must be in place before Reload, which works through this pointer.
    g_tableMng = std::make_unique<CTableMng>();
    Reload();
    return true;
}

CTableMng* CTableMng::GetInstance()
{
    return g_tableMng.get();
}

void CTableMng::DestroyInstance()
{
    g_tableMng.reset();
}

bool CTableMng::Reload()
{
    return g_tableMng && (g_useBinaryEntryQueueTable ? g_tableMng->ReloadBex() : g_tableMng->ReloadXls());
}

const ENTRY_QUEUE_INFO* CTableMng::GetRow(int id)
{
    // The cast matches the key that InsertRow stores: -1 is looked up as 4294967295. The row
    // belongs to the table, so the pointer dies with the next Clear or reload.
    return g_tableMng ? FindValue(g_tableMng->m_rows, static_cast<uint32_t>(id)) : nullptr;
}

bool CTableMng::InsertRow(int id, ENTRY_QUEUE_INFO row)
{
    return g_tableMng && g_tableMng->m_rows.try_emplace(id, std::move(row)).second;
}

bool CTableMng::ReloadXls()
{
    // Clearing first means that a failed load does not bring the old rows back.
    Clear();
    CXlsBook book;
    return LoadXls(book);
}

bool CTableMng::ReloadBex()
{
    Clear();
    return LoadBex();
}

bool CTableMng::LoadXls(CXlsBook& book)
{
    if (!book.Load(kXlsFile)) {
        ShowXlsFailure();
        return false;
    }
    CXlsSheet* sheet = book.GetWorksheet(0);
    if (!sheet)
        return false;

    for (int line = kHeaderRows; line < sheet->GetRowCount(); ++line) {
        // A blank line, or one whose first cell gives no number, is passed over.
        if (sheet->Cell(line, 0)->GetInt() == 0)
            continue;
        ENTRY_QUEUE_INFO row;
        int column = 0;
        ForEachField(row, [&](auto& field) { ReadField(*sheet->Cell(line, column++), field); });
        if (!m_rows.try_emplace(row.id, row).second) {
            ShowErrorBox(fmt::format("Row [{}]", line + 1), "EntryQueue Map Key is already Exist!!!",
                         {.icon = BoxIcon::None, .overClientWindow = false});
            ShowXlsFailure();
        }
    }
    return true;
}

bool CTableMng::LoadBex()
{
    // A file that cannot be found or read becomes empty bytes, which end in the same failure as a
    // file cut short.
    const Bytes bytes = ReadWholeFile(FindOnDisk(kBexFile).value_or("")).value_or(Bytes());
    ByteReader reader(bytes);
    // The file starts with its row count. Checking the reader as well stops a count larger than
    // the data from looping on.
    for (uint32_t left = reader.U32(); left > 0 && reader.Ok(); --left) {
        ENTRY_QUEUE_INFO row;
        ForEachField(row, [&](auto& field) { ReadField(reader, field); });
        // A row that was cut off midway is not stored, but the whole rows before it stay even
        // though the result is false.
        if (reader.Ok())
            m_rows.try_emplace(row.id, row);
    }
    if (!reader.Ok())
        ShowErrorBox(kLoadFailed, kBexFile, kLoadFailedLook);
    return reader.Ok();
}

bool CTableMng::ConvertXls()
{
    CXlsBook oldBook;
    CXlsSheet* oldSheet = g_tableMng && oldBook.Load(kXlsFile) ? oldBook.GetWorksheet(0) : nullptr;
    // The header rows need room as well. Beyond the last row Cell returns null, and the loops
    // below dereference it.
    if (!oldSheet || CountOf(g_tableMng->m_rows) > Biff::kMostRows - kHeaderRows)
        return false;

    CXlsBook book;
    book.Create(1);
    CXlsSheet& sheet = *book.GetWorksheet(0);
    int line = 0;
    for (; line < kHeaderRows; ++line) {
        for (int column = 0; column < oldSheet->GetColCount(); ++column)
            *sheet.Cell(line, column) = *oldSheet->Cell(line, column);
    }
    // The line goes on from the header loop, so the first table row lands right below the headers.
    for (const auto& [id, row] : g_tableMng->m_rows) {
        int column = 0;
        ForEachField(row, [&](const auto& field) { WriteField(*sheet.Cell(line, column++), field); });
        ++line;
    }
    return book.SaveAs(kXlsFile);
}
