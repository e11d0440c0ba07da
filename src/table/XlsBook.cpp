// Loading and saving a workbook, and its list of sheets.
#include "table/XlsBook.h"

#include "base/Numeric.h"

using namespace Biff;

namespace {

constexpr char16_t kStreamName[] = u"Workbook";

// The substreams besides the globals and the worksheets, which are skipped whole. A beginning of any other type is
// damage, and takes the sheet its bound sheet promised with it.
constexpr uint16_t kModule = 0x0006;
constexpr uint16_t kChart = 0x0020;
constexpr uint16_t kMacroSheet = 0x0040;
constexpr uint16_t kWorkspace = 0x0100;

} // namespace

void CXlsBook::Reset()
{
    m_globals = {};
    m_worksheets.clear();
    m_sheets.clear();
}

void CXlsBook::Create(int sheetCount)
{
    Reset();
    m_globals.fonts.resize(4);
    m_globals.xfs.resize(21);
    m_globals.styles.resize(6);
    m_globals.boundSheets.resize(1);
    m_worksheets.resize(1);
    BuildSheets();
    while (GetSheetCount() < sheetCount)
        AddWorksheet();
}

bool CXlsBook::Load(std::string_view fileName)
{
    // A read-only file loads too; only saving it fails.
    if (!m_file.Open(fileName, OpenMode::ReadWrite) && !m_file.Open(fileName, OpenMode::Read))
        return false;
    Reset();
    Bytes stream;
    if (m_file.ReadStream(kStreamName, stream) != CompoundResult::Ok)
        return false;
    ParseWorkbookStream(stream);
    if (!m_globals.IsReadable() || m_hasLostSheets) {
        Reset();
        m_file.Close();
        return false;
    }
    BuildSheets();
    m_fileName = fileName;
    return true;
}

bool CXlsBook::Save()
{
    return m_file.IsOpen() && m_file.WriteStream(kStreamName, WriteWorkbookStream()) == CompoundResult::Ok;
}

bool CXlsBook::SaveAs(std::string_view fileName)
{
    std::vector<DirectoryEntry> entries;
    entries.push_back({.name = kStreamName, .type = DirectoryEntry::Type::Stream, .data = WriteWorkbookStream()});
    return m_file.Create(fileName, std::move(entries)) == CompoundResult::Ok;
}

int CXlsBook::GetSheetCount() const
{
    return CountOf(m_sheets);
}

CXlsSheet* CXlsBook::GetWorksheet(int index)
{
    return ElementAt(m_sheets, index);
}

const Text* CXlsBook::NameOf(int index) const
{
    const Workbook::BoundSheet* sheet = ElementAt(m_globals.boundSheets, index);
    return sheet ? &sheet->name.text : nullptr;
}

int CXlsBook::IndexOf(const Text& name) const
{
    for (int index = 0; index < GetSheetCount(); ++index) {
        if (*NameOf(index) == name)
            return index;
    }
    return -1;
}

CXlsSheet* CXlsBook::AddWorksheet(const Text& name, int position)
{
    if (position == kAppend)
        position = GetSheetCount();
    if (IndexOf(name) >= 0 || !InRange(position, 0, GetSheetCount()))
        return nullptr;
    m_globals.boundSheets.emplace(m_globals.boundSheets.begin() + position)->name.Assign(name);
    m_worksheets.emplace(m_worksheets.begin() + position)->window2.options &= ~Worksheet::Window2::kSelected;
    m_sheets.emplace(m_sheets.begin() + position, *this, position);
    RenumberSheets();
    return &m_sheets[position];
}

CXlsSheet* CXlsBook::AddWorksheet(int position)
{
    for (int number = GetSheetCount() + 1;; ++number) {
        const Text name = "Sheet" + std::to_string(number);
        if (IndexOf(name) < 0)
            return AddWorksheet(name, position);
    }
}

bool CXlsBook::DeleteWorksheet(int index)
{
    if (!GetWorksheet(index))
        return false;
    m_globals.boundSheets.erase(m_globals.boundSheets.begin() + index);
    m_worksheets.erase(m_worksheets.begin() + index);
    m_sheets.erase(m_sheets.begin() + index);
    RenumberSheets();
    return true;
}

bool CXlsBook::RenameWorksheet(int index, const Text& name)
{
    if (!GetWorksheet(index) || IndexOf(name) >= 0)
        return false;
    m_globals.boundSheets[index].name.Assign(name);
    return true;
}

void CXlsBook::RenumberSheets()
{
    for (int index = 0; index < GetSheetCount(); ++index)
        m_sheets[index].m_index = index;
}

size_t CXlsBook::ParseWorkbookStream(ByteView bytes)
{
    // The bound sheets also name charts and macro sheets, which are skipped and must lose theirs.
    std::vector<Workbook::BoundSheet> kept;
    size_t at = 0;
    int substream = 0;
    bool hasGlobals = false;
    bool hasDamagedSubstream = false;
    while (bytes.U16(at) == BOF::kCode) {
        const ByteView rest = bytes.Sub(at);
        BOF bof;
        bof.Read(rest);
        if (bof.type == BOF::kGlobals) {
            at += m_globals.Read(rest);
            hasGlobals = true;
            continue;
        }
        const Workbook::BoundSheet* bound = ElementAt(m_globals.boundSheets, substream++);
        if (bof.type == BOF::kWorksheet)
            kept.push_back(bound ? *bound : Workbook::BoundSheet());
        else if (!IsOneOf(bof.type, kModule, kChart, kMacroSheet, kWorkspace))
            hasDamagedSubstream = true;
        at += bof.type == BOF::kWorksheet ? m_worksheets.emplace_back().Read(rest) : SkippedSize(rest);
    }
    // A damaged length sends the walk past the substreams that follow it, or past the bound sheets that name them, and
    // the sheets no longer pair with their names. A stream that gives no worksheet at all is no book either.
    m_hasLostSheets = !hasGlobals || !m_globals.isClosed || hasDamagedSubstream ||
                      substream != CountOf(m_globals.boundSheets) || m_worksheets.empty();
    m_globals.boundSheets = std::move(kept);
    return at;
}

void CXlsBook::BuildSheets()
{
    m_sheets.clear();
    for (int index = 0; index < CountOf(m_worksheets); ++index)
        m_sheets.emplace_back(*this, index);
}

void CXlsBook::StoreSheets()
{
    SharedStringCollector strings(m_globals.sharedStrings);
    m_worksheets.clear();
    for (const CXlsSheet& sheet : m_sheets) {
        Worksheet& records = m_worksheets.emplace_back(sheet.StoreCells(strings));
        if (sheet.GetIndex() > 0)
            records.window2.options &= ~Worksheet::Window2::kSelected;
    }
}

void CXlsBook::SetSheetPositions()
{
    size_t position = m_globals.GetRecordSize();
    for (int index = 0; index < GetSheetCount(); ++index) {
        m_globals.boundSheets[index].position = static_cast<uint32_t>(position);
        position += m_worksheets[index].GetRecordSize();
    }
}

void CXlsBook::SetBlockOffsets()
{
    for (int index = 0; index < GetSheetCount(); ++index)
        m_worksheets[index].SetBlockOffsets(m_globals.boundSheets[index].position);
}

// The records are rebuilt from the grids first, since only those hold the current values.
Bytes CXlsBook::WriteWorkbookStream()
{
    StoreSheets();
    SetSheetPositions();
    SetBlockOffsets();
    ByteWriter stream;
    m_globals.Write(stream);
    for (const Worksheet& sheet : m_worksheets)
        sheet.Write(stream);
    return stream.Take();
}
