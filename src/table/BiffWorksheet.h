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

            // One cell record of any kind.
            struct CellBlock {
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

} // namespace Biff
