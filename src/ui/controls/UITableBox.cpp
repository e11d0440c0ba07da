// Filling a table with its cells.
#include "ui/controls/UITableBox.h"

#include "base/Numeric.h"

// Cell sizes are rounded down: a width of 100 in 3 columns gives cells 33 wide at 0, 33 and 66.
void UITableBox::MakeCells(int columns, int rows)
{
    const Size cell{Divide(Width(), columns), Divide(Height(), rows)};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            AddChild<TableBox>(Rect::Of({column * cell.width, row * cell.height}, cell));
    }
    Invalidate();
}
