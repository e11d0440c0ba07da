// What the records of a worksheet's cells have in common. The records themselves are those of a row block's cell block.
#pragma once

#include "table/BiffRecord.h"

namespace Biff {

template <class Self, uint16_t recordCode> struct CellRecord : RecordOf<Self, recordCode> {
    uint16_t row = 0;
    uint16_t column = 0; // the first, in a record of several cells
};

// A number in 30 bits: a signed integer, or the top of a double.
struct RkValue {
    static constexpr uint32_t kHundredthsBit = 1;
    static constexpr uint32_t kIntegerBit = 2;

    uint16_t xf = 0;
    uint32_t bits = 0;

    static void Fields(auto& r, auto& visit) { visit(r.xf, r.bits); }
};

// Neighbouring cells of one row.
template <class Self, uint16_t recordCode, class Cell, size_t cellSize> struct CellRun : CellRecord<Self, recordCode> {
    static constexpr bool kIsFixedSize = false;
    std::vector<Cell> cells;
    uint16_t lastColumn = 0;

    static void Fields(auto& r, auto& visit)
    {
        visit(r.row, r.column);
        visit.Rest(r.cells, cellSize, sizeof r.lastColumn);
        visit(r.lastColumn);
    }

    // One cell per column from the first to the last; those past the end of the data are 0. The last column is the
    // data's last two bytes, also in a record too short to hold any cell.
    void AfterRead()
    {
        const ByteView bytes(this->data);
        lastColumn = bytes.Size() >= sizeof lastColumn ? bytes.U16(bytes.Size() - sizeof lastColumn) : 0;
        cells.resize(static_cast<size_t>(std::max(lastColumn - this->column + 1, 0)));
    }
};

} // namespace Biff
