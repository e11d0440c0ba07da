// The records that hold a worksheet's cells.
#pragma once

#include "table/BiffRecord.h"

namespace Biff {

template <class Self, uint16_t recordCode> struct CellRecord : RecordOf<Self, recordCode> {
    uint16_t row = 0;
    uint16_t column = 0; // the first, in a record of several cells
};

struct Blank : CellRecord<Blank, 0x0201> {
    uint16_t xf = 0;

    static void Fields(auto& r, auto& visit) { visit(r.row, r.column, r.xf); }
};

struct BoolErr : CellRecord<BoolErr, 0x0205> {
    uint16_t xf = 0;
    uint8_t value = 0;
    uint8_t isError = 0;

    static void Fields(auto& r, auto& visit) { visit(r.row, r.column, r.xf, r.value, r.isError); }
};

struct LabelSST : CellRecord<LabelSST, 0x00FD> {
    uint16_t xf = 0;
    uint32_t stringIndex = 0;

    static void Fields(auto& r, auto& visit) { visit(r.row, r.column, r.xf, r.stringIndex); }
};

struct Number : CellRecord<Number, 0x0203> {
    uint16_t xf = 0;
    double value = 0;

    static void Fields(auto& r, auto& visit) { visit(r.row, r.column, r.xf, r.value); }
};

// A number in 30 bits: a signed integer, or the top of a double.
struct RkValue {
    static constexpr uint32_t kHundredthsBit = 1;
    static constexpr uint32_t kIntegerBit = 2;

    uint16_t xf = 0;
    uint32_t bits = 0;

    static void Fields(auto& r, auto& visit) { visit(r.xf, r.bits); }
};

struct RK : CellRecord<RK, 0x027E> {
    RkValue value;

    static void Fields(auto& r, auto& visit) { visit(r.row, r.column, r.value); }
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

    // One cell per column from the first to the last; those past the end of the data are 0.
    void AfterRead() { cells.resize(static_cast<size_t>(std::max(lastColumn - this->column + 1, 0))); }
};

struct MulBlank : CellRun<MulBlank, 0x00BE, uint16_t, 2> {};
struct MulRK : CellRun<MulRK, 0x00BD, RkValue, 6> {};

// Formulas are carried, with the records that follow them, but not interpreted.
struct Formula : CellRecord<Formula, 0x0006> {
    static constexpr bool kIsFixedSize = false;
    struct Range {
        uint16_t firstRow = 0;
        uint16_t lastRow = 0;
        uint8_t firstColumn = 0;
        uint8_t lastColumn = 0;

        static void Fields(auto& r, auto& visit) { visit(r.firstRow, r.lastRow, r.firstColumn, r.lastColumn); }
    };

    struct Array : RecordOf<Array, 0x0221> {
        static constexpr bool kIsFixedSize = false;
        Range range;
        uint16_t options = 0;
        uint32_t reserved = 0;
        Bytes tokens;

        static void Fields(auto& r, auto& visit)
        {
            visit(r.range, r.options, r.reserved);
            visit.Rest(r.tokens, 1);
        }
    };

    template <uint16_t recordCode> struct Shared : RecordOf<Shared<recordCode>, recordCode> {
        static constexpr bool kIsFixedSize = false;
        Range range;
        uint16_t reserved = 0;
        Bytes tokens;

        static void Fields(auto& r, auto& visit)
        {
            visit(r.range, r.reserved);
            visit.Rest(r.tokens, 1);
        }
    };
    using ShrFmla = Shared<0x00BC>;
    using ShrFmla1 = Shared<0x04BC>;

    struct Table : RecordOf<Table, 0x0036> {
        Range range;
        uint16_t options = 0;
        uint16_t rowInputRow = 0;
        uint16_t rowInputColumn = 0;
        uint16_t columnInputRow = 0;
        uint16_t columnInputColumn = 0;

        static void Fields(auto& r, auto& visit)
        {
            visit(r.range, r.options, r.rowInputRow, r.rowInputColumn, r.columnInputRow, r.columnInputColumn);
        }
    };

    // The cached result of a formula that gives a text.
    struct String : RecordOf<String, 0x0207> {
        static constexpr bool kIsFixedSize = false;
        Bytes text;

        static void Fields(auto& r, auto& visit) { visit.Rest(r.text, 1); }
    };

    uint16_t xf = 0;
    uint64_t result = 0;
    uint16_t options = 0;
    uint16_t reserved = 0;
    Bytes tokens;
    // At most one of the first four, then at most one String.
    std::vector<std::variant<Array, ShrFmla, ShrFmla1, Table, String>> companions;

    static void Fields(auto& r, auto& visit)
    {
        visit(r.row, r.column, r.xf, r.result, r.options, r.reserved);
        visit.Rest(r.tokens, 1);
    }

    // These three take in the companions.
    size_t Read(ByteView bytes) override;
    size_t Write(ByteWriter& writer) const override;
    size_t GetRecordSize() const override;
};

} // namespace Biff
