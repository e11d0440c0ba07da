// Merging stacks of one item: the server names the inventory entries that may merge, the player ticks them.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class UICheckBox;

class CMergeItemWnd : public UIFrameWnd {
public:
    static constexpr int kCellSize = 35;

    void OnCreate(int width, int height) override;
    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnMouseHover(Point at) override;

    // The inventory index of the item whose icon is under the point, or -1.
    int HitTest(Point at) const;
    std::vector<int> CheckedIndexes() const;
    int ScrollRange() const { return std::max(m_scroller.Total() - m_scroller.Visible(), 0); }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    void OnScrolled() override { PlaceBoxes(); }

private:
    struct Entry {
        int index; // in the inventory
        UICheckBox* box;
    };

    void SetItems(const std::vector<int>& indexes);
    void ApplySizeRule(int width, int height);
    void Arrange();
    void UpdateScrollBar();
    bool PlaceBoxes();         // whether a box came or went
    void TickAlike(int index); // with Ctrl held
    void RequestMerge() const;

    std::vector<Entry> m_entries; // in the server's order
    int m_columns = 0;
    int m_rows = 0;
};
