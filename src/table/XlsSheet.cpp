// Moving cells between the grid and a worksheet's records.
#include "table/XlsSheet.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "table/XlsBook.h"

#include <iomanip>
#include <ostream>

using namespace Biff;

namespace {

// The two lowest bits of a packed number tell how to read the other 30.
constexpr uint32_t kRkFlags = RkValue::kHundredthsBit | RkValue::kIntegerBit;

void DecodeRk(uint32_t bits, CXlsCell* cell)
{
    // Cell gives null for a place outside the grid, as when a run of numbers reaches past the last
    // column.
    if (!cell)
        return;
    // The shift is done on a signed value so that the sign survives: bits FFFFFFFE give -1.
    const int integer = static_cast<int32_t>(bits) >> 2;
    if ((bits & kRkFlags) == RkValue::kIntegerBit) {
        cell->SetInt(integer);
        return;
    }
    // Without the integer bit, the 30 bits are the top of a double whose other 34 bits are zero.
    // With both flags set, the integer counts hundredths, so 1234 becomes 12.34.
    const double value =
        bits & RkValue::kIntegerBit ? integer : std::bit_cast<double>(uint64_t{bits & ~kRkFlags} << 32);
    cell->SetDouble(bits & RkValue::kHundredthsBit ? value * 0.01 : value);
}

// Nothing for a text, or for a double that would lose digits.
std::optional<RkValue> EncodeRk(const CXlsCell& cell)
{
    // SetInt keeps integers within 0..500,000,000, so the shift by two loses no bits. A 5 is
    // stored as 5 * 4 + 2 = 22.
    if (cell.GetType() == XLS_CELL_INT)
        return RkValue{.bits = static_cast<uint32_t>(cell.GetInt()) << 2 | RkValue::kIntegerBit};
    const auto bits = std::bit_cast<uint64_t>(cell.GetDouble());
    const auto top = static_cast<uint32_t>(bits >> 32) & ~kRkFlags;
    // The double must come back unchanged from its top 30 bits. 0.5 does and is packed; 0.1 has
    // digits further down and is left for a full Number record.
    if (cell.GetType() != XLS_CELL_DOUBLE || uint64_t{top} << 32 != bits)
        return std::nullopt;
    return RkValue{.bits = top};
}

void SetSharedString(CXlsCell& cell, const LongText& string)
{
    // The byte or wide form is kept, since it decides the cell's type and which getters work on
    // it.
    if (const auto* wide = std::get_if<std::u16string>(&string.text))
        cell.SetWideText(*wide);
    else
        cell.SetText(std::get<std::string>(string.text));
}

template <class Kind> Kind& Emplace(Worksheet::CellTable::RowBlock::CellBlock& block, int row, int column)
{
    // Replaces whatever kind the block held. The reference points into the block, so fill in the
    // record before the block is moved.
    Kind& record = block.record.emplace<Kind>();
    record.row = static_cast<uint16_t>(row);
    record.column = static_cast<uint16_t>(column);
    return record;
}

// The block of a row, with the row's record in it. Rows come in ascending order.
Worksheet::CellTable::RowBlock& BlockFor(Worksheet::CellTable& table, int row, int columnCount)
{
    // StoreCells has already sized the list to cover this index. With 32 rows to a block, row 70
    // falls in block 2.
    Worksheet::CellTable::RowBlock& block = table.blocks[row / kRowsPerBlock];
    // Looking at the last record is enough only because rows ascend; out of order, a row would get
    // a second record.
    if (block.rows.empty() || block.rows.back().index != row) {
        Worksheet::CellTable::RowBlock::Row& record = block.rows.emplace_back();
        record.index = static_cast<uint16_t>(row);
        record.endColumn = static_cast<uint16_t>(columnCount);
        // Keeps one offset for each row record; the value is still zero at this stage.
        block.dbCell.rowOffsets.push_back(0);
    }
    return block;
}

void WriteField(std::ostream& stream, const CXlsCell& cell, char qualifier)
{
    const std::string mark(qualifier == '\0' ? 0 : 1, qualifier);
    // A qualifier inside the text is doubled, so with a quote as the mark, a"b is written as
    // "a""b".
    if (cell.GetType() == XLS_CELL_TEXT)
        stream << mark << ReplaceAll(cell.GetText(), mark, mark + mark) << mark;
    else if (cell.GetType() == XLS_CELL_DOUBLE)
        stream << std::setprecision(15) << cell;
    else if (cell.GetType() == XLS_CELL_INT)
        stream << cell;
}

} // namespace

SharedStringCollector::SharedStringCollector(Workbook::SharedStringTable& table) : m_table(table)
{
    // The table is rebuilt from nothing at each save. The cells hold their own copies of the
    // strings, so nothing they need is lost.
    m_table = {};
}

uint32_t SharedStringCollector::IndexOf(Text text)
{
    // Counts each use, while the list holds each text once: "a", "b", "a" give the indexes 0, 1, 0
    // with three uses and two strings.
    ++m_table.totalUses;
    // The map takes a copy as its key, which leaves the text free to be moved into the table
    // below.
    const auto [entry, isNew] = m_indexes.try_emplace(text, static_cast<uint32_t>(m_table.strings.size()));
    if (isNew)
        m_table.strings.push_back({std::move(text)});
    return entry->second;
}

CXlsSheet::CXlsSheet(CXlsBook& book, int index) : m_book(&book), m_index(index)
{
    // Reads the book's worksheet records at this index, so these must be in place before the sheet
    // is constructed.
    LoadCells();
}

CXlsCell* CXlsSheet::Cell(int row, int column)
{
    if (!InRange(row, 0, kMostRows - 1) || !InRange(column, 0, kMostColumns - 1))
        return nullptr;
    // Asking for a cell creates it and stretches the sheet, even if nothing is then set: on an
    // empty sheet, Cell(9, 4) makes 10 rows and 5 columns.
    m_rowCount = std::max(m_rowCount, row + 1);
    m_columnCount = std::max(m_columnCount, column + 1);
    // Cells mostly come in order.
    return &m_cells.try_emplace(m_cells.end(), {row, column})->second;
}

const std::string* CXlsSheet::GetName() const
{
    // The book holds the name, found by this sheet's index. That is why the book renumbers its
    // sheets after each insertion or deletion.
    return m_book->GetSheetName(m_index);
}

const std::u16string* CXlsSheet::GetWideName() const
{
    return m_book->GetSheetWideName(m_index);
}

bool CXlsSheet::CopyName(std::string& name) const
{
    return m_book->CopySheetName(m_index, name);
}

bool CXlsSheet::CopyName(std::u16string& name) const
{
    return m_book->CopySheetName(m_index, name);
}

bool CXlsSheet::Rename(const Text& name)
{
    return m_book->RenameWorksheet(m_index, name);
}

void CXlsSheet::WriteDelimited(std::ostream& stream, char delimiter, char qualifier) const
{
    for (int row = 0; row < m_rowCount; ++row) {
        for (int column = 0; column < m_columnCount; ++column) {
            if (column > 0)
                stream << delimiter;
            // Looks the cell up without Cell, which would create it. A missing cell still has its
            // delimiter, so each line has the same number of columns.
            if (const CXlsCell* cell = FindValue(m_cells, Place{row, column}))
                WriteField(stream, *cell, qualifier);
        }
        stream << std::endl;
    }
}

void CXlsSheet::LoadCells()
{
    const Worksheet& records = m_book->m_worksheets[m_index];
    // The limit is applied while the number is unsigned; a huge one converted first could turn
    // negative. Cell raises both counts if a record lies outside the stated dimensions.
    m_rowCount = static_cast<int>(std::min<uint32_t>(records.dimensions.endRow, kMostRows));
    m_columnCount = std::min<int>(records.dimensions.endColumn, kMostColumns);
    for (const Worksheet::CellTable::RowBlock& block : records.cellTable.blocks) {
        for (const Worksheet::CellTable::RowBlock::CellBlock& cell : block.cells)
            LoadCell(cell);
    }
}

void CXlsSheet::LoadCell(const Worksheet::CellTable::RowBlock::CellBlock& block)
{
    const int row = block.GetRow();
    int column = block.GetCol();
    // Several branches below dereference the result of Cell, which is null past the last column.
    if (column >= kMostColumns)
        return;

    if (const auto* rk = std::get_if<Worksheet::CellTable::RowBlock::CellBlock::RK>(&block.record)) {
        DecodeRk(rk->value.bits, Cell(row, column));
    } else if (const auto* run = std::get_if<Worksheet::CellTable::RowBlock::CellBlock::MulRK>(&block.record)) {
        for (const RkValue& value : run->cells)
            DecodeRk(value.bits, Cell(row, column++));
    } else if (const auto* number = std::get_if<Worksheet::CellTable::RowBlock::CellBlock::Number>(&block.record)) {
        Cell(row, column)->SetDouble(number->value);
    } else if (const auto* label = std::get_if<Worksheet::CellTable::RowBlock::CellBlock::LabelSST>(&block.record)) {
        // An index outside the string table creates no cell.
        if (const LongText* string = ElementAt(m_book->m_globals.sharedStrings.strings, label->stringIndex))
            SetSharedString(*Cell(row, column), *string);
    } else if (const auto* flag = std::get_if<Worksheet::CellTable::RowBlock::CellBlock::BoolErr>(&block.record);
               flag && !flag->isError) {
        // A truth value becomes the integer 0 or 1 and is saved as a number from then on. Error
        // values are dropped.
        Cell(row, column)->SetInt(static_cast<int8_t>(flag->value));
    }
}

Worksheet CXlsSheet::StoreCells(SharedStringCollector& strings) const
{
    // Every 32 rows of the sheet make a block, with its DBCell, even when they hold no cell, so that the Index lists
    // as many blocks as its rows span.
    Worksheet records;
    std::vector<Worksheet::CellTable::RowBlock>& blocks = records.cellTable.blocks;
    // Rounds up, so 33 rows need two blocks.
    blocks.resize((m_rowCount + kRowsPerBlock - 1) / kRowsPerBlock);
    std::optional<int> firstRow;
    int firstColumn = kMostColumns;
    // The loop has no step of its own: StoreRun moves the iterator past all the cells it took.
    for (auto at = m_cells.begin(); at != m_cells.end();) {
        // Cells that were only asked for, or were cleared, get no record.
        if (at->second.GetType() == XLS_CELL_UNDEFINED) {
            ++at;
            continue;
        }
        // The grid runs row by row, so the first defined cell gives the lowest row. The lowest
        // column can turn up in a later row and needs the running minimum.
        firstRow = firstRow.value_or(at->first.row);
        firstColumn = std::min(firstColumn, at->first.column);
        Worksheet::CellTable::RowBlock& block = BlockFor(records.cellTable, at->first.row, m_columnCount);
        block.cells.push_back(StoreRun(at, strings));
    }

    records.index.firstRow = records.dimensions.firstRow = firstRow.value_or(0);
    records.index.endRow = records.dimensions.endRow = m_rowCount;
    // Even a sheet without rows keeps one position.
    records.index.dbCellPositions.resize(std::max<size_t>(blocks.size(), 1));
    records.dimensions.firstColumn = static_cast<uint16_t>(firstRow ? firstColumn : 0);
    records.dimensions.endColumn = static_cast<uint16_t>(m_columnCount);
    return records;
}

// Makes the record of a defined cell, taking in the numbers of the same type that follow it, and moves past them.
Worksheet::CellTable::RowBlock::CellBlock CXlsSheet::StoreRun(Grid::const_iterator& at,
                                                              SharedStringCollector& strings) const
{
    const auto [row, column] = at->first;
    const CXlsCell& first = at->second;
    std::vector<RkValue> run;
    // A run stays in one row without gaps. For 1, 2, 2.5 side by side, it takes 1 and 2 and stops
    // at the double, where the next call begins.
    for (; at != m_cells.end() && at->first == Place{row, column + CountOf(run)}; ++at) {
        const std::optional<RkValue> value = EncodeRk(at->second);
        if (!value || at->second.GetType() != first.GetType())
            break;
        run.push_back(*value);
    }
    // A text or an unpackable double ended the loop before any step. Without this one, StoreCells
    // would meet the same cell forever.
    if (run.empty())
        ++at;

    Worksheet::CellTable::RowBlock::CellBlock block;
    if (run.size() > 1) {
        Worksheet::CellTable::RowBlock::CellBlock::MulRK& record =
            Emplace<Worksheet::CellTable::RowBlock::CellBlock::MulRK>(block, row, column);
        // Has to be worked out before the run is moved away on the next line. Two cells from
        // column 3 end at column 4.
        record.lastColumn = static_cast<uint16_t>(column + run.size() - 1);
        record.cells = std::move(run);
    } else if (run.size() == 1) {
        Emplace<Worksheet::CellTable::RowBlock::CellBlock::RK>(block, row, column).value = run[0];
    } else if (first.GetType() == XLS_CELL_DOUBLE) {
        Emplace<Worksheet::CellTable::RowBlock::CellBlock::Number>(block, row, column).value = first.GetDouble();
    } else {
        // Only texts get here: StoreCells passes over undefined cells, and integers always pack.
        Emplace<Worksheet::CellTable::RowBlock::CellBlock::LabelSST>(block, row, column).stringIndex =
            strings.IndexOf(first.GetType() == XLS_CELL_TEXT ? Text(first.GetText()) : Text(first.GetWideText()));
    }
    return block;
}
