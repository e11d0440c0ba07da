// A worksheet's substream: its own records, and the cell records in blocks of rows.
#pragma once

#include "table/BiffCells.h"

namespace Biff {

constexpr int kMostRows = 65536;
constexpr int kMostColumns = 256;
constexpr int kRowsPerBlock = 32;

struct Worksheet : Container<Worksheet> {
    struct Index : RecordOf<Index, 0x020B> {
        static constexpr bool kIsFixedSize = false;
        uint32_t reserved = 0;
        uint32_t firstRow = 0;
        uint32_t endRow = 0;
        uint32_t columnWidthPosition = 0;
        std::vector<uint32_t> dbCellPositions = {0};

        static void Fields(auto& r, auto& visit)
        {
            visit(r.reserved, r.firstRow, r.endRow, r.columnWidthPosition);
            visit.Rest(r.dbCellPositions, 4);
        }

        void AfterRead();
    };

    // The used area; the ends lie just outside it.
    struct Dimensions : RecordOf<Dimensions, 0x0200> {
        uint32_t firstRow = 0;
        uint32_t endRow = 0;
        uint16_t firstColumn = 0;
        uint16_t endColumn = 0;
        uint16_t reserved = 0;

        static void Fields(auto& r, auto& visit)
        {
            visit(r.firstRow, r.endRow, r.firstColumn, r.endColumn, r.reserved);
        }
    };

    struct Window2 : RecordOf<Window2, 0x023E> {
        static constexpr uint16_t kSelected = 0x0200;

        uint16_t options = 0x06B6; // gridlines, headings, zeros and outline symbols shown; selected and in view
        uint16_t firstVisibleRow = 0;
        uint16_t firstVisibleColumn = 0;
        uint16_t gridColour = 64;
        uint16_t reserved1 = 0;
        uint16_t previewZoom = 0;
        uint16_t zoom = 0;
        uint32_t reserved2 = 0;

        static void Fields(auto& r, auto& visit)
        {
            visit(r.options, r.firstVisibleRow, r.firstVisibleColumn, r.gridColour, r.reserved1, r.previewZoom, r.zoom,
                  r.reserved2);
        }
    };

    struct CellTable : Container<CellTable> {
        struct RowBlock : Container<RowBlock> {
            struct Row : RecordOf<Row, 0x0208> {
                uint16_t index = 0;
                uint16_t firstColumn = 0;
                uint16_t endColumn = 0;
                uint16_t height = 255; // twips
                uint16_t reserved1 = 0;
                uint16_t reserved2 = 0;
                uint32_t optionsAndXf = 0;

                static void Fields(auto& r, auto& visit)
                {
                    visit(r.index, r.firstColumn, r.endColumn, r.height, r.reserved1, r.reserved2, r.optionsAndXf);
                }
            };

            // Closes a row block and says where its rows begin.
            struct DBCell : RecordOf<DBCell, 0x00D7> {
                static constexpr bool kIsFixedSize = false;
                uint32_t distanceToFirstRow = 0;
                std::vector<uint16_t> rowOffsets;

                static void Fields(auto& r, auto& visit)
                {
                    visit(r.distanceToFirstRow);
                    visit.Rest(r.rowOffsets, 2);
                }
            };

            struct CellBlock; // one cell record of any kind, below

            std::vector<Row> rows;
            std::vector<CellBlock> cells;
            DBCell dbCell;

            // Not every program writes a DBCell, so the sheet's closing records end a block too.
            size_t Read(ByteView bytes);
            // Fills in the DBCell.
            void SetOffsets();

            void ForEachRecord(auto visit) const
            {
                std::for_each(rows.begin(), rows.end(), visit);
                std::for_each(cells.begin(), cells.end(), visit);
                visit(dbCell);
            }
        };

        std::vector<RowBlock> blocks;

        // Appends blocks for as long as one begins.
        size_t Read(ByteView bytes);

        void ForEachRecord(auto visit) const { std::for_each(blocks.begin(), blocks.end(), visit); }
    };

    // Reads from the BOF to the EOF and returns the bytes occupied. Other records and embedded charts are dropped.
    size_t Read(ByteView bytes);
    // Fills in the Index and every DBCell, for a sheet that starts at this position of the stream.
    void SetBlockOffsets(size_t position);

    void ForEachRecord(auto visit) const
    {
        visit(bof);
        visit(index);
        visit(dimensions);
        visit(cellTable);
        visit(window2);
        visit(EofRecord());
    }

    BOF bof{BOF::kWorksheet};
    Index index;
    Dimensions dimensions;
    CellTable cellTable;
    Window2 window2;
};

// One cell record of any kind.
struct Worksheet::CellTable::RowBlock::CellBlock {
    struct Blank : CellRecord<Blank, 0x0201> {
        // Written out, not defaulted: the block's record below starts as a Blank and is declared before the block
        // is complete, and until then the compiler does not take the members' zeros as a way to make one.
        Blank() {}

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

    struct RK : CellRecord<RK, 0x027E> {
        RkValue value;

        static void Fields(auto& r, auto& visit) { visit(r.row, r.column, r.value); }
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

    std::variant<Blank, BoolErr, LabelSST, MulBlank, MulRK, Number, RK, Formula> record;

    static bool IsCellCode(uint16_t code);

    // A record of another code reads nothing and gives 0.
    size_t Read(ByteView bytes);
    size_t Write(ByteWriter& writer) const { return Base().Write(writer); }
    size_t GetDataSize() const { return Base().GetDataSize(); }
    size_t GetRecordSize() const { return Base().GetRecordSize(); }
    int GetRow() const;
    int GetCol() const;

private:
    const Record& Base() const;
};

} // namespace Biff
