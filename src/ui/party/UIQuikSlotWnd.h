// The two quick slots beside the shortcut bar, filled and used like the bar's slots.
#pragma once

#include "session/SessionOptions.h"
#include "ui/framework/UIFrameWnd.h"

#include <array>

class UIQuikSlotWnd : public UIFrameWnd {
public:
    static constexpr int kSlotCount = ShortcutState::kQuickSlotCount;

    void OnProcess() override;
    void OnDraw() override;
    void DrawToScreen() override; // and the cooldown wipes
    void OnLBtnDown(Point at) override;
    void OnLBtnDblClk(Point at) override;
    void OnMouseHover(Point at) override;
    void OnRBtnDown(Point at) override;
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;

    static int GetSlotX(int slot); // of its icon
    // The slot under a point, or -1.
    int HitTest(Point at) const;
    const SHORTCUT_SLOT& Slot(int slot) const { return m_slots.at(static_cast<size_t>(slot)); }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    void Refresh();
    void UseSlot(int slot);
    void TrackHover(Point at);
    void Place(bool isSkill, int id, int level, int slot);

    int m_hoverSlot = -1;
    std::array<SHORTCUT_SLOT, kSlotCount> m_slots{};
};
