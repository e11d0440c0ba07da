// After a merge of servers: every character of the account in its slot, with a box to tick the ones to keep (at
// most nine). The server deletes the others. A balloon shows the facts of the character under the pointer.
#pragma once

#include "base/Handle.h"
#include "ui/controls/UIBalloonText.h"
#include "ui/framework/UIFrameWnd.h"

#include <array>

class UICheckBox;
struct CHARACTER_INFO;

// Its lines come in pairs, a label and its value.
class UICharInfoBalloonText : public UITransBalloonText {
public:
    void SetPairs(TextLines lines);
    void OnDraw() override;
};

class UISelCharForUServerWnd : public UIFrameWnd {
public:
    static constexpr int kMostSlots = 18;
    static constexpr int kMostKept = 9;

    UISelCharForUServerWnd();

    void OnCreate(int width, int height) override;
    void OnDestroy() override;
    void OnDraw() override;
    void OnMouseMove(Point at) override;

    // The character of the slot under a point, or null.
    const CHARACTER_INFO* GetCharacterAt(Point at) const;
    int TickedCount() const { return m_tickedCount; }
    // Set for a slot without a character when the window was made; such a slot stays empty.
    bool IsSlotEmpty(int slot) const { return slot < 0 || slot >= kMostSlots || m_isSlotEmpty[size_t(slot)] != 0; }
    uint32_t AnimationStart() const { return m_animationStart; }
    UICharInfoBalloonText* Balloon() const { return m_balloon.Get(); }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void ShowCharInfo(Point at, uint32_t colour);
    void Confirm();
    int SlotCount() const;
    Point PicturePlace(int slot) const;

    std::array<int, kMostSlots> m_isSlotEmpty;
    uint32_t m_animationStart; // animated headgear play from here
    std::array<UICheckBox*, kMostSlots> m_boxes{};
    Handle<UICharInfoBalloonText> m_balloon; // a window of its own, which goes with this one
    int m_tickedCount = 0;
    int m_perRow = 6;
};
