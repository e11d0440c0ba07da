// The shortcut bar: its rows, its hit test, what a press, a drop or a hot key does to a slot, and its drawing.
#include "ui/party/UIShortCutWnd.h"

#include "base/Numeric.h"
#include "core/Mouse.h"
#include "gamemode/DragInfo.h"
#include "replay/CReplayMgr.h"
#include "session/CSession.h"
#include "session/HotKeys.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIResizer.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/party/ShortcutSlots.h"

namespace {

// Shows the session's shortcut slots as a stack of one or more rows, and turns clicks, drops and
// hot keys into uses or changes of a slot. The session holds the real slots; m_slots is a copy for
// display that Refresh rebuilds after each change. HitTest is the hub of the mouse handling: it
// returns a column and stores the row as the session's current row, so CurrentRow must be read
// after it. Drops write to the session, put the cooldown wipes right, then refresh. Resize
// requests change the number of rows, and FitRows makes the window's height follow.
constexpr int kShortcutHotKeys = 0; // the hot-key set of the bar's slots
constexpr int kCellsLeft = 3;       // a point must lie right of this, and left of kCellsRight
constexpr int kCellsRight = 262;
constexpr int kCellsTop = 3;
constexpr int kIconTop = 4;
constexpr int kSlotsBottom = 30; // below this within a row lies the gap, which hits the row but no cell
constexpr int kPressRight = 264; // right of it a press drags the window
constexpr int kTooltipRise = 17;
constexpr int kStandInRowHeight = 33; // what the grip's "no height" means
constexpr Size kGripSize{14, 14};
constexpr std::string_view kRowPicture = "basic_interface\\shortitem_bg.bmp";

int CurrentRow()
{
    return Session().m_shortcuts.page;
}

// The slot that a drag left on the bar; -1 for one from anywhere else, whose slot numbers another list.
int BarSourceSlot(const DRAG_INFO& drag)
{
    return drag.m_dragType == DragSource::Shortcut ? drag.m_slot : -1;
}

// A lowered level is written back, and an equal slot is cleared, in the slot's own row only.
void WriteBackLevel(int slot, const SHORTCUT_SLOT& shown)
{
    int& row = Session().m_shortcuts.page;
    // SetShortcutSlot works on the current row, so that row is switched to the slot's own for the
    // call and put back afterwards; otherwise the player's current row would change with a mere
    // refresh.
    const int current = std::exchange(row, slot / UIShortCutWnd::kColumns);
    Session().SetShortcutSlot(shown.isSkill, shown.id, shown.level, slot);
    row = current;
}

} // namespace

void UIShortCutWnd::OnCreate(int, int)
{
    MakeCloseBtn("F12");
    MakeResizer(ResizeEdge::BottomRight, kGripSize)->SetColors(kTransparent, kTransparent);
    PlaceBarChrome();
    // Emptied before Refresh fills it from the session.
    m_slots = {};
    Refresh();
}

void UIShortCutWnd::SetShow(bool show)
{
    UIFrameWnd::SetShow(show);
    if (show) {
        // Filled anew on each showing. The bar's rectangle is registered for snapping only while
        // it is shown.
        Refresh();
        WindowMgr().UpdateSnapRect(this);
    } else {
        WindowMgr().RemoveSnapRect(this);
    }
}

void UIShortCutWnd::Refresh()
{
    const ShortcutState& held = Session().m_shortcuts;
    for (size_t slot = 0; slot < m_slots.size(); ++slot) {
        const ShownSlot shown = GetShownSlot(held.slots[slot]);
        m_slots[slot] = shown.slot;
        // A slot whose level had to be lowered is stored back too, so that the session and the bar
        // hold the same level.
        if (shown.isLevelLowered)
            WriteBackLevel(static_cast<int>(slot), shown.slot);
    }
    Invalidate();
}

// Returns the column, or -1, and has two side effects: m_hoverRow and the session's current row. A
// point outside the cells leaves the current row as it was, but one between two columns still sets
// it.
int UIShortCutWnd::HitTest(Point at)
{
    m_hoverRow = -1;
    if (at.y <= kCellsTop || at.y >= kRowHeight * m_shownRows || at.x <= kCellsLeft || at.x >= kCellsRight)
        return -1;
    // The bounds above make y at least 4 and less than the height of the shown rows, so the row is
    // never negative and never past the last one shown.
    const int row = (at.y - kIconTop) / kRowHeight;
    m_hoverRow = row;
    Session().m_shortcuts.page = row;
    // In the gap under a row only the hover is dropped: the current row and the returned column
    // stand, so a press or a drop there still counts for the slot above.
    if (at.y > kRowHeight * row + kSlotsBottom)
        m_hoverRow = -1;
    const int column = (at.x - kIconTop) / kSlotPitch;
    // The rest of the pitch, beyond 30 pixels from the column's start, is the space between two
    // slots and hits none.
    return at.x <= kSlotPitch * column + kSlotsBottom ? column : -1;
}

Point UIShortCutWnd::GetSlotPos(int slot) const
{
    const int row = slot / kColumns;
    // A slot in a row that is not shown has no place, which {-1, -1} stands for.
    if (slot < 0 || row >= m_shownRows)
        return {-1, -1};
    return {kSlotIconLeft + kSlotPitch * (slot % kColumns), kIconTop + kRowHeight * row};
}

int UIShortCutWnd::HoveredSlot() const
{
    return m_hoverRow == -1 || m_hoverColumn == -1 ? -1 : kColumns * m_hoverRow + m_hoverColumn;
}

void UIShortCutWnd::TrackHover(Point at)
{
    // Both are saved first, since HitTest overwrites m_hoverRow.
    const int row = m_hoverRow, column = m_hoverColumn;
    m_hoverColumn = HitTest(at);
    if (row != m_hoverRow || column != m_hoverColumn)
        Invalidate();
}

// Drawn anew every frame; the wipes over it are queued every frame in DrawToScreen.
void UIShortCutWnd::OnProcess()
{
    TrackHover(ToLocal(Mouse().Position()));
    Invalidate();
}

void UIShortCutWnd::OnDraw()
{
    ClearDC();
    for (int row = 0; row < m_shownRows; ++row)
        DrawPicture({0, kRowHeight * row}, kRowPicture);
    // After TrackHover the current row equals m_hoverRow, so the highlight lies on the hovered
    // slot.
    if (m_hoverRow != -1 && m_hoverColumn != -1)
        DrawSlotHighlight(*this, {kSlotIconLeft + kSlotPitch * m_hoverColumn, kRowHeight * CurrentRow() + 5});
    // Emptied before the slots are drawn, so that no entry from an earlier frame is left among
    // those of this one.
    g_skillCooltimeList.DrawnSlots(SlotWindow::Bar).clear();
    for (int row = 0; row < m_shownRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int slot = kColumns * row + column;
            DrawShortcutSlot(*this, GetSlotPos(slot), m_slots[static_cast<size_t>(slot)], slot, SlotWindow::Bar, true);
        }
    }
    for (int row = 0; row < m_shownRows; ++row)
        TextOut({Width() - 13, kRowHeight * row + 12}, std::to_string(row + 1), {.height = 12});
}

void UIShortCutWnd::DrawToScreen()
{
    // The window goes first and the wipes after it, so they lie on top. They are placed on the
    // screen, hence the window's global position as offset.
    UIFrameWnd::DrawToScreen();
    const Point at = GetGlobalCoor();
    g_skillCooltimeList.DrawWipes(SlotWindow::Bar, {.halfWidth = kSlotIconSide / 2,
                                                    .halfHeight = kSlotIconSide / 2,
                                                    .limitY = kRowHeight * m_shownRows + kIconTop,
                                                    .offsetX = at.x,
                                                    .offsetY = at.y});
}

void UIShortCutWnd::OnLBtnDown(Point at)
{
    // A press on the border or right of the slots goes to the base class.
    if (at.x < kIconTop || at.x > kPressRight || at.y < kIconTop)
        return UIFrameWnd::OnLBtnDown(at);
    // During a replay no slot can be dragged.
    if (g_replayPlaying)
        return;
    const int column = HitTest(at);
    if (column == -1)
        return;
    const int slot = column + kColumns * CurrentRow();
    StartSlotDrag(m_slots[static_cast<size_t>(slot)], DragSource::Shortcut, slot);
}

void UIShortCutWnd::OnLBtnDblClk(Point at)
{
    if (const int column = HitTest(at); column != -1)
        SendMsg(this, WindowMsg::UseSlot, column, CurrentRow());
}

void UIShortCutWnd::OnMouseHover(Point at)
{
    TrackHover(at);
    const int slot = HoveredSlot();
    if (slot == -1)
        return;
    const std::string key = GetHotKey(kShortcutHotKeys, slot).keyText;
    const std::string text = SlotTooltip(m_slots[static_cast<size_t>(slot)], &key);
    // The x is rounded down to the start of the slot's column, so the tooltip stays still while
    // the pointer moves within one slot; the negative y puts it above the bar.
    if (!text.empty())
        ShowTooltip(text, {(at.x - kIconTop) / kSlotPitch * kSlotPitch + kIconTop, -kTooltipRise});
}

void UIShortCutWnd::OnRBtnDown(Point at)
{
    if (at.x < 0 || at.x > kPressRight)
        return;
    if (const int column = HitTest(at); column != -1)
        OpenSlotDescription(*this, m_slots[static_cast<size_t>(column + kColumns * CurrentRow())], at);
}

void UIShortCutWnd::UseSlot(int column, int row)
{
    const int slot = kColumns * row + column;
    if (const SHORTCUT_SLOT* held = ElementAt(m_slots, slot)) {
        const SHORTCUT_SLOT copy = *held; // the question asked first runs whole frames
        UseShortcutSlot(copy, true);
    }
}

void UIShortCutWnd::DragAndDrop(Point at, const DRAG_INFO& drag)
{
    // Skills and items are told apart first, because m_index is a skill's id in one case and a
    // place in the inventory in the other. An item from storage changes no slot.
    if (drag.m_isSkill)
        DropSkill(at, drag);
    else if (drag.m_dragType != DragSource::Storage)
        DropItem(at, drag);
    UIFrameWnd::DragAndDrop(at, drag);
}

void UIShortCutWnd::DropSkill(Point at, const DRAG_INFO& drag)
{
    const int fromSlot = BarSourceSlot(drag);
    const int column = HitTest(at);
    // Dropping a skill beside the slots takes it off the bar if it came from there; one from
    // elsewhere changes nothing.
    if (column == -1) {
        if (fromSlot == -1)
            return;
        // The wipe goes before the slot is cleared, or it would go on running over an empty place.
        if (SKILL_COOLTIME* record = g_skillCooltimeList.FindRunningFor(drag.m_index, CCooltimerMgr::Clock()))
            record->EraseWipe(SlotWindow::Bar, fromSlot);
        Session().SetShortcutSlot(true, 0, 0, fromSlot);
        return Refresh();
    }
    const int target = column + kColumns * CurrentRow();
    // Tested before anything is written, so an unknown skill leaves the slot and its wipe
    // untouched.
    if (!Session().GetSkillInfo(drag.m_index).m_isValid)
        return;
    Session().SetShortcutSlot(true, static_cast<uint32_t>(drag.m_index), drag.m_skillLevel, target);
    MoveWipe(target, drag);
    Refresh();
}

// The skill's wipe goes along to its new slot when that lies in the same row; another row's slot gets one of its own.
void UIShortCutWnd::MoveWipe(int target, const DRAG_INFO& drag)
{
    SkillCooltimeList& cooltimes = g_skillCooltimeList;
    const int fromSlot = BarSourceSlot(drag);
    // What lay on the target is being replaced, so its wipe must go; a drop back on the same slot
    // keeps it. This comes before any pointer or iterator into the wipes is taken, as an erase
    // from the vector would invalidate them.
    if (target != fromSlot)
        cooltimes.EraseFirstWipe(SlotWindow::Bar, target);
    SKILL_COOLTIME* record = cooltimes.FindRunningFor(drag.m_index, CCooltimerMgr::Clock());
    if (!record)
        return;
    std::vector<COOLTIME_INFO>& wipes = record->barWipes;
    const Point to = GetSlotPos(target);
    // The skill's first wipe in the target's row, recognised by its y because slots of one row
    // share it.
    const auto onTargetRow = std::ranges::find(wipes, to.y, &COOLTIME_INFO::y);
    COOLTIME_INFO* moved = fromSlot == -1 ? nullptr : record->FindWipe(SlotWindow::Bar, fromSlot);
    // The drag did not come from a bar slot with a wipe: the wipe the skill had in this row is
    // dropped, and none is added here.
    if (!moved) {
        if (onTargetRow != wipes.end())
            wipes.erase(onTargetRow);
        return;
    }
    // Within one row the dragged slot's wipe is moved. Across rows the wipe already in the
    // target's row is taken instead, and the source row keeps its own. For a drag from row 0 to a
    // row 1 without a wipe for this skill, the result is null and a new wipe is added below.
    COOLTIME_INFO* retagged = moved->y == to.y ? moved : onTargetRow != wipes.end() ? &*onTargetRow : nullptr;
    if (retagged) {
        retagged->tag = target;
        retagged->x = to.x;
        retagged->y = to.y;
    } else if (!record->FindWipe(SlotWindow::Bar, target)) {
        // May reallocate the vector, so moved and onTargetRow must not be used after it.
        wipes.push_back(record->WipeFor({.skillId = drag.m_index, .slot = target, .x = to.x, .y = to.y}));
    }
}

void UIShortCutWnd::DropItem(Point at, const DRAG_INFO& drag)
{
    const ITEM_INFO item = Session().GetInventoryItem(drag.m_index);
    // An item the bar does not accept counts as a miss and skips HitTest, so the current row is
    // not changed either. Unlike a skill, an item that misses is not taken off the bar.
    const int column = AcceptsSlotItem(item) ? HitTest(at) : -1;
    if (column == -1)
        return;
    const int target = column + kColumns * CurrentRow();
    // Items are stored with level 0.
    Session().SetShortcutSlot(false, static_cast<uint32_t>(item.GetItemId()), 0, target);
    // A skill that lay on the target may have left a wipe; an item dropped back on its own slot
    // has nothing to clear.
    if (target != BarSourceSlot(drag))
        g_skillCooltimeList.EraseFirstWipe(SlotWindow::Bar, target);
    Refresh();
}

// The close button sits in the top right corner, over the row numbers.
void UIShortCutWnd::PlaceBarChrome()
{
    PlaceChrome();
    if (UIWindow* close = FindButton(ButtonId::Close))
        close->Move({Width() - 10, 0});
}

void UIShortCutWnd::StepRows(const MsgArgs& request)
{
    const auto edge = request[0].As<ResizeEdge>();
    if (edge == ResizeEdge::BottomRight) {
        // -1 means that no height was given, and kStandInRowHeight takes its place.
        const int height = request[2].Int() == -1 ? kStandInRowHeight : request[2].Int();
        // The division drops the remainder, so the grip must travel a full row height before a row
        // is added or removed. Dragging to less than one row still leaves one.
        m_shownRows = std::clamp(m_shownRows + (height - Height()) / kRowHeight, 1, kMaxRows);
    } else if (edge == ResizeEdge::Bottom) {
        if (request[1].Int() == 0)
            return void(WindowMgr().SetWindowShow(WindowId::Shortcut, true));
        // Each request adds a row; the one after the last row sets the bar back to one row and
        // hides it. FitRows runs even then, so the bar comes back one row high.
        if (++m_shownRows > kMaxRows) {
            m_shownRows = 1;
            WindowMgr().SetWindowShow(WindowId::Shortcut, false);
        }
    }
    FitRows();
}

// Unlike a folding window, the bar does not push the windows docked below it: they keep their place.
void UIShortCutWnd::FitRows()
{
    // No change in height means no work, so small moves of the grip cause no redraw.
    if (kRowHeight * m_shownRows == Height())
        return;
    Resize({Width(), kRowHeight * m_shownRows});
    // After Resize, since the buttons are placed by the window's new size, and before the snap
    // rectangle is renewed.
    PlaceBarChrome();
    WindowMgr().UpdateSnapRect(this);
    Invalidate();
}

MsgArg UIShortCutWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::RefreshItems:
        Refresh();
        return {};
    case WindowMsg::UseSlot:
        UseSlot(args[0].Int(), args[1].Int());
        return {};
    case WindowMsg::Resize:
        StepRows(args);
        return {};
    case WindowMsg::ApplyLayout:
        if (AdoptLayout(args[0])) {
            Resize({Width(), m_layout->rect.height});
            // The row count follows from the restored height and is set before Refresh and the
            // next drawing use the rows.
            m_shownRows = m_layout->rect.height / kRowHeight; // the record's check keeps it to kMaxRows
            PlaceBarChrome();
            Refresh();
            Move(m_layout->rect.Origin());
        }
        return {};
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
}

void UIShortCutWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Close)
        WindowMgr().SetWindowShow(WindowId::Shortcut, false);
}
