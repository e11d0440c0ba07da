// Reading a worksheet's substream, and the offsets that link its records.
#include "table/BiffWorksheet.h"

#include "base/Numeric.h"

namespace Biff {

namespace {

bool BeginsBlock(uint16_t code)
{
    return code == Worksheet::CellTable::RowBlock::Row::kCode ||
           Worksheet::CellTable::RowBlock::CellBlock::IsCellCode(code);
}

size_t ReadRecord(Worksheet& sheet, ByteView bytes)
{
    switch (const uint16_t code = bytes.U16(0)) {
    case Worksheet::Index::kCode:
        return sheet.index.Read(bytes);
    case Worksheet::Dimensions::kCode:
        return sheet.dimensions.Read(bytes);
    case Worksheet::Window2::kCode:
        return sheet.window2.Read(bytes);
    default:
        return BeginsBlock(code) ? sheet.cellTable.Read(bytes) : SkippedSize(bytes);
    }
}

} // namespace

size_t Worksheet::CellTable::RowBlock::Read(ByteView bytes)
{
    size_t at = 0;
    while (at < bytes.Size()) {
        const ByteView rest = bytes.Sub(at);
        const uint16_t code = rest.U16(0);
        if (code == DBCell::kCode)
            return at + dbCell.Read(rest);
        if (IsOneOf(code, Worksheet::Window2::kCode, EofRecord::kCode))
            break;
        if (code == Row::kCode)
            at += rows.emplace_back().Read(rest);
        else
            at += CellBlock::IsCellCode(code) ? cells.emplace_back().Read(rest) : SkippedSize(rest);
    }
    return at;
}

void Worksheet::CellTable::RowBlock::SetOffsets()
{
    dbCell.rowOffsets.resize(rows.size());
    dbCell.distanceToFirstRow = static_cast<uint32_t>(GetRecordSize() - dbCell.GetRecordSize());

    // The first offset counts from the second Row record, each later one from the first cell of the row before.
    size_t offset = rows.empty() ? 0 : (rows.size() - 1) * rows[0].GetRecordSize();
    auto cell = cells.begin();
    for (size_t row = 0; row < rows.size(); ++row) {
        for (; cell != cells.end() && cell->GetRow() < rows[row].index; ++cell)
            offset += cell->GetRecordSize();
        if (cell != cells.end())
            dbCell.rowOffsets[row] = static_cast<uint16_t>(offset);
        offset = 0;
    }
}

size_t Worksheet::CellTable::Read(ByteView bytes)
{
    size_t at = 0;
    while (BeginsBlock(bytes.U16(at)))
        at += blocks.emplace_back().Read(bytes.Sub(at));
    return at;
}

void Worksheet::Index::AfterRead()
{
    const int64_t rows = std::clamp<int64_t>(int64_t{endRow} - firstRow, 0, kMostRows);
    dbCellPositions.resize((rows - 1) / kRowsPerBlock + 1);
}

size_t Worksheet::Read(ByteView bytes)
{
    size_t at = bof.Read(bytes);
    while (at < bytes.Size() && bytes.U16(at) != EofRecord::kCode)
        at += ReadRecord(*this, bytes.Sub(at));
    return EndOfSubstream(at, bytes);
}

void Worksheet::SetBlockOffsets(size_t position)
{
    position += bof.GetRecordSize() + index.GetRecordSize() + dimensions.GetRecordSize();
    for (size_t number = 0; number < cellTable.blocks.size(); ++number) {
        CellTable::RowBlock& block = cellTable.blocks[number];
        block.SetOffsets();
        position += block.dbCell.distanceToFirstRow;
        if (uint32_t* slot = ElementAt(index.dbCellPositions, number))
            *slot = static_cast<uint32_t>(position);
        position += block.dbCell.GetRecordSize();
    }
}

} // namespace Biff
