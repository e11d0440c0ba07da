// A grid of plain coloured cells.
#pragma once

#include "ui/framework/UIWindow.h"

// Its one-pixel margin lets the table show through as the grid's lines.
class TableBox : public UIWindow {
public:
    Bgr m_fill = kWhite;

    void OnDraw() override { FillRect({1, 1, Width() - 2, Height() - 2}, m_fill); }
};

class UITableBox : public UIWindow {
public:
    // Row by row. What does not divide evenly stays uncovered at the right and the bottom.
    void MakeCells(int columns, int rows);

    void OnDraw() override { ClearDC(kBlack); }
};
