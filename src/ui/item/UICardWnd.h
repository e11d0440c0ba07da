// Card pictures side by side in three framed groups, filled by dragging cards from the inventory onto their cells.
#pragma once

#include "ui/framework/UIFrameWnd.h"

#include <map>

class UICardWnd : public UIFrameWnd {
public:
    static constexpr int kCellCount = 6;
    static constexpr int kEmpty = -1;

    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;

    int CardAt(int cell) const;  // the item id, or kEmpty
    static int CellAt(Point at); // cell 0 for a point outside them all

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void TakeDrop(Point at);

    std::map<int, int> m_cardSlots; // cell -> card item id
};
