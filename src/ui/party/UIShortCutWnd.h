// The shortcut bar: up to four rows of nine slots, each holding a skill at a chosen level or an item.
//
// The slots belong to the session; the bar shows a copy in which a slot whose item or skill is missing is empty.
#pragma once

#include "session/SessionOptions.h"
#include "ui/framework/UIFrameWnd.h"

#include <array>

class UIShortCutWnd : public UIFrameWnd {
public:
    static constexpr int kColumns = ShortcutState::kSlotsPerPage;
    static constexpr int kMaxRows = ShortcutState::kSlotCount / kColumns;
    static constexpr int kRowHeight = 33;

    bool IsStatusWnd() const override { return true; }
    void SetShow(bool show) override;
    void OnCreate(int width, int height) override;
    void OnProcess() override;
    void OnDraw() override;
    void DrawToScreen() override; // and the cooldown wipes
    void OnLBtnDown(Point at) override;
    void OnLBtnDblClk(Point at) override;
    void OnMouseHover(Point at) override;
    void OnRBtnDown(Point at) override;
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;

    // The column under a point, or -1. It also makes the row under it the session's current one.
    int HitTest(Point at);
    // The icon's corner of a slot among the shown rows, or (-1, -1).
    Point GetSlotPos(int slot) const;
    int ShownRows() const { return m_shownRows; }
    const SHORTCUT_SLOT& Slot(int slot) const { return m_slots.at(static_cast<size_t>(slot)); }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void Refresh();
    void UseSlot(int column, int row);
    void StepRows(const MsgArgs& request);
    void FitRows();
    void PlaceBarChrome();
    void TrackHover(Point at);
    void DropSkill(Point at, const DRAG_INFO& drag);
    void DropItem(Point at, const DRAG_INFO& drag);
    void MoveWipe(int target, const DRAG_INFO& drag);
    int HoveredSlot() const;

    std::array<SHORTCUT_SLOT, ShortcutState::kSlotCount> m_slots{};
    int m_hoverColumn = -1;
    int m_shownRows = 1;
    int m_hoverRow = -1;
};
