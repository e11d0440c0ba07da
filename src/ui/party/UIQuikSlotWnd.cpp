// The quick slots: their hit test, drops, use and drawing. Right of the cells lies the window's drag handle.
#include "ui/party/UIQuikSlotWnd.h"

#include "base/Numeric.h"
#include "core/Mouse.h"
#include "gamemode/DragInfo.h"
#include "replay/CReplayMgr.h"
#include "session/CSession.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/party/ShortcutSlots.h"

namespace {

// Inclusive, like kCellsRight: HitTest still accepts y = 23 and rejects y = 24.
constexpr int kCellsBottom = 23;
constexpr int kCellsRight = 58;
constexpr int kHandleLeft = 60;
constexpr int kIconTop = 5;
constexpr int kSlotsRight = 30; // within a cell's pitch
constexpr int kTooltipRise = 17;
constexpr std::string_view kBackground = "basic_interface\\quickslot.bmp";

} // namespace

int UIQuikSlotWnd::GetSlotX(int slot)
{
    return kSlotIconLeft + kSlotPitch * slot;
}

int UIQuikSlotWnd::HitTest(Point at) const
{
    // A miss is -1, which callers must check before indexing m_slots.
    if (at.y < 0 || at.y > kCellsBottom || (at.x > kCellsRight && at.x < Width()))
        return -1;
    const int slot = (at.x - 4) / kSlotPitch;
    // The division alone would count the gap after an icon as part of its cell, so the right edge
    // is tested too: slot 0 ends at x = 30.
    return InRange(slot, 0, kSlotCount - 1) && at.x <= kSlotPitch * slot + kSlotsRight ? slot : -1;
}

void UIQuikSlotWnd::Refresh()
{
    // m_slots is a copy of what the session holds. Drawing, dragging and using read the copy, so a
    // change in the session shows only after this runs.
    for (size_t slot = 0; slot < m_slots.size(); ++slot)
        m_slots[slot] = GetShownSlot(Session().m_shortcuts.quickSlots[slot]).slot;
    Invalidate();
}

void UIQuikSlotWnd::TrackHover(Point at)
{
    const int before = std::exchange(m_hoverSlot, HitTest(at));
    if (before != m_hoverSlot)
        Invalidate();
}

// Drawn anew every frame; the wipes over it are queued every frame in DrawToScreen.
void UIQuikSlotWnd::OnProcess()
{
    TrackHover(ToLocal(Mouse().Position()));
    Invalidate();
}

void UIQuikSlotWnd::OnDraw()
{
    ClearDC();
    DrawBodyBg(0, 0, kBackground);
    if (m_hoverSlot != -1)
        DrawSlotHighlight(*this, Point{GetSlotX(m_hoverSlot), kIconTop});
    // Emptied before the cells are drawn, so that no entry from the previous drawing stays behind.
    g_skillCooltimeList.DrawnSlots(SlotWindow::QuickSlots).clear();
    for (int slot = 0; slot < kSlotCount; ++slot)
        DrawShortcutSlot(*this, {GetSlotX(slot), kIconTop}, m_slots[static_cast<size_t>(slot)], slot,
                         SlotWindow::QuickSlots, false);
}

void UIQuikSlotWnd::DrawToScreen()
{
    UIFrameWnd::DrawToScreen();
    // The wipes are placed on the screen rather than within the window, hence the global offset.
    const Point at = GetGlobalCoor();
    g_skillCooltimeList.DrawWipes(
        SlotWindow::QuickSlots,
        {.halfWidth = kSlotIconSide / 2, .halfHeight = kSlotIconSide / 2, .offsetX = at.x, .offsetY = at.y});
}

void UIQuikSlotWnd::OnLBtnDown(Point at)
{
    // Only a press on the handle reaches the frame. With the handle starting at 60 and the cells
    // ending at 58, a press at x = 59 does nothing.
    if (at.x >= kHandleLeft && at.x < Width())
        return UIFrameWnd::OnLBtnDown(at);
    const int slot = HitTest(at);
    // Tested after the handle, so a replay blocks dragging slots but not the handle.
    if (g_replayPlaying || slot == -1)
        return;
    StartSlotDrag(m_slots[static_cast<size_t>(slot)], DragSource::QuickSlot, slot);
}

void UIQuikSlotWnd::OnLBtnDblClk(Point at)
{
    if (const int slot = HitTest(at); slot != -1)
        SendMsg(this, WindowMsg::UseSlot, slot);
}

void UIQuikSlotWnd::OnMouseHover(Point at)
{
    TrackHover(at);
    if (m_hoverSlot == -1)
        return;
    const std::string text = SlotTooltip(m_slots[static_cast<size_t>(m_hoverSlot)], nullptr);
    // The division snaps the tooltip to the left edge of the cell, so it stays put while the
    // pointer moves inside: x = 4 and x = 30 in slot 0 both give 4.
    if (!text.empty())
        ShowTooltip(text, {(at.x - 4) / kSlotPitch * kSlotPitch + 4, -kTooltipRise});
}

void UIQuikSlotWnd::OnRBtnDown(Point at)
{
    if (const int slot = at.x <= kCellsRight && at.y <= kCellsBottom ? HitTest(at) : -1; slot != -1)
        OpenSlotDescription(*this, m_slots[static_cast<size_t>(slot)], at);
}

void UIQuikSlotWnd::UseSlot(int slot)
{
    if (const SHORTCUT_SLOT* held = ElementAt(m_slots, slot)) {
        // The pointer leads into m_slots, which Refresh overwrites in place; the copy keeps its
        // values whatever the use sets off.
        const SHORTCUT_SLOT copy = *held;
        UseShortcutSlot(copy, false);
    }
}

// The wipes of a changed slot go; the next drawing gives it those of what it holds now, as far along as they are.
void UIQuikSlotWnd::Place(bool isSkill, int id, int level, int slot)
{
    // The session is written first because Refresh reads the slots back from it.
    Session().SetQuickSlot(isSkill, static_cast<uint32_t>(id), level, slot);
    g_skillCooltimeList.EraseWipes(SlotWindow::QuickSlots, slot);
    Refresh();
}

void UIQuikSlotWnd::DragAndDrop(Point at, const DRAG_INFO& drag)
{
    const int cell = HitTest(at);
    const bool isFromQuickSlot = drag.m_dragType == DragSource::QuickSlot && ElementAt(m_slots, drag.m_slot);
    if (drag.m_isSkill && cell == -1) {
        // A skill dragged off the cells empties its slot, written as skill 0 at level 0. An item
        // dropped there changes nothing, as the item branch needs a cell.
        if (isFromQuickSlot)
            Place(true, 0, 0, drag.m_slot);
    } else if (drag.m_isSkill) {
        const SKILL_INFO skill = Session().GetSkillInfo(drag.m_index);
        if (skill.m_isValid && skill.m_level > 0) {
            // Place erases the wipes of the target cell only, so those of the source are erased
            // here.
            if (isFromQuickSlot)
                g_skillCooltimeList.EraseWipes(SlotWindow::QuickSlots, drag.m_slot);
            // The level stored is the one carried by the drag; the session's level only decides
            // whether the skill is learned.
            Place(true, drag.m_index, drag.m_skillLevel, cell);
        }
    } else if (drag.m_dragType != DragSource::Storage && cell != -1) {
        // The drag carries an inventory index, but the slot keeps the item's id.
        if (const ITEM_INFO item = Session().GetInventoryItem(drag.m_index); AcceptsSlotItem(item))
            Place(false, item.GetItemId(), 0, cell);
    }
    UIFrameWnd::DragAndDrop(at, drag);
}

MsgArg UIQuikSlotWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::RefreshItems:
        Refresh();
        return {};
    case WindowMsg::UseSlot:
        UseSlot(args[0].Int());
        return {};
    case WindowMsg::ApplyLayout:
        // The frame handles the layout first, then the slots are read again.
        UIFrameWnd::OnMsg(sender, msg, args);
        Refresh();
        return {};
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
}
