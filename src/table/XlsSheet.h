// The cell grid of one worksheet.
#pragma once

#include "table/BiffWorkbook.h"
#include "table/BiffWorksheet.h"
#include "table/XlsCell.h"

#include <map>
#include <unordered_map>

class CXlsBook;

// Gathers the texts of all sheets into the shared string table, each once.
class SharedStringCollector {
public:
    explicit SharedStringCollector(Biff::Workbook::SharedStringTable& table);
    uint32_t IndexOf(Biff::Text text);

private:
    Biff::Workbook::SharedStringTable& m_table;
    std::unordered_map<Biff::Text, uint32_t> m_indexes;
};

class CXlsSheet {
public:
    // Fills the grid from the book's records for that index.
    CXlsSheet(CXlsBook& book, int index);

    int GetIndex() const { return m_index; }
    int GetRowCount() const { return m_rowCount; }
    int GetColCount() const { return m_columnCount; }

    // Null beyond row 65,535 or column 255. Otherwise the grid grows to take the cell in, also just to read it.
    CXlsCell* Cell(int row, int column);

    // A name has one form; asking for the other gives null or false.
    const std::string* GetName() const;
    const std::u16string* GetWideName() const;
    bool CopyName(std::string& name) const;
    bool CopyName(std::u16string& name) const;
    bool Rename(const Biff::Text& name);

    // One line for each row. A qualifier other than zero encloses byte texts and is doubled inside them.
    void WriteDelimited(std::ostream& stream, char delimiter, char qualifier) const;

private:
    friend class CXlsBook;

    struct Place {
        int row;
        int column;

        auto operator<=>(const Place&) const = default;
    };
    // Only touched cells are held, so a file that claims a vast area costs nothing.
    using Grid = std::map<Place, CXlsCell>;

    void LoadCells();
    void LoadCell(const Biff::Worksheet::CellTable::RowBlock::CellBlock& block);
    Biff::Worksheet StoreCells(SharedStringCollector& strings) const;
    Biff::Worksheet::CellTable::RowBlock::CellBlock StoreRun(Grid::const_iterator& at,
                                                             SharedStringCollector& strings) const;

    CXlsBook* m_book;
    int m_index;
    int m_rowCount = 0;
    int m_columnCount = 0;
    Grid m_cells;
};
