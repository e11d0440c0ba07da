// The card cells: what goes into them, what comes out, and how they are drawn.
#include "ui/item/UICardWnd.h"

#include "base/Text.h"
#include "gamemode/CGameMode.h"
#include "script/ItemTables.h"
#include "script/Localization.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/framework/UIPicture.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/ItemMoves.h"

#include <array>

namespace {

// Keeps a card item id for each of six cells and draws the matching pictures. A drop from the
// inventory goes through DragAndDrop and the FinishDrop message to TakeDrop, which reads the drag
// record and fills the cell under the point. A press on a filled cell starts a drag that carries
// the cell number as its slot. The cells hold ids only: filling or resetting them sends no request
// to the game and leaves the inventory as it is.
constexpr int kMsgTitle = 2331;
constexpr int kCardType = 6;
constexpr Size kCellSize{75, 100};
constexpr int kCellTop = 37;
constexpr std::array<int, UICardWnd::kCellCount> kCellLefts{23, 134, 219, 304, 415, 500};

constexpr Bgr kPanelColour{0xFFF0F0};
constexpr Bgr kLineColour{0xC0C0C0};

struct Group {
    Rect panel;
    Rect outline;
};

// The groups hold one, three and two cells: the second panel spans 121 to 392 and its cells 134 to
// 379. Each outline lies 3 pixels inside its panel, so moving a cell in kCellLefts means moving
// these too.
constexpr Group kGroups[] = {
    {{10, 27, 101, 120}, {13, 30, 95, 114}},
    {{121, 27, 271, 120}, {124, 30, 265, 114}},
    {{402, 27, 186, 120}, {405, 30, 180, 114}},
};

Rect CellRect(int cell)
{
    // The cell must be from 0 to 5, as it indexes the table directly.
    return {kCellLefts[cell], kCellTop, kCellSize.width, kCellSize.height};
}

} // namespace

void UICardWnd::OnCreate(int, int)
{
    // Each cell gets its entry here, and Reset relies on that by walking the map's entries.
    for (int cell = 0; cell < kCellCount; ++cell)
        m_cardSlots[cell] = kEmpty;
    AddButton({.picture = "btn_reset",
               .id = ButtonId::Reset,
               .at = {600, kCellTop},
               .endings = {".bmp", "_a.bmp", "_b.bmp", ".bmp"}});
}

int UICardWnd::CardAt(int cell) const
{
    // A lookup that adds nothing: a cell without an entry reads as empty.
    const auto slot = m_cardSlots.find(cell);
    return slot != m_cardSlots.end() ? slot->second : kEmpty;
}

// Edges included, so that a point on the line between two cells belongs to the left one.
int UICardWnd::CellAt(Point at)
{
    for (int cell = 0; cell < kCellCount; ++cell) {
        const Rect rect = CellRect(cell);
        if (at.x >= rect.x && at.x <= rect.x + rect.width && at.y >= rect.y && at.y <= rect.y + rect.height)
            return cell;
    }
    return 0;
}

void UICardWnd::OnDraw()
{
    ClearDC(Bgr(0xFFFFFF));
    DrawTitleBar(GetMsgString(kMsgTitle), false);
    // A collapsed window shows its title bar alone.
    if (IsCollapsed())
        return;
    for (const Group& group : kGroups) {
        DrawFilledRoundBox(group.panel, kPanelColour);
        DrawRoundBox(group.outline, kLineColour);
    }
    for (int cell = 0; cell < kCellCount; ++cell) {
        const Rect rect = CellRect(cell);
        if (const int card = CardAt(cell); card != kEmpty) {
            const std::string name = UIPath("cardBmp\\" + GetCardEntry(card).illustration + ".bmp");
            DrawBitmapScaled(rect, FindPicture(name), Blit::Opaque);
        }
        // Drawn after the picture, so the line stays visible around filled and empty cells alike.
        DrawBox(rect, kLineColour);
    }
    WindowMgr().BringToTop(this);
}

void UICardWnd::OnLBtnDown(Point at)
{
    if (IsOnTitleBar(at))
        UIFrameWnd::OnLBtnDown(at);
    const int cell = CellAt(at);
    const int card = CardAt(cell);
    // The cell knows only the id, so the item is sought in the inventory. If the card is no longer
    // there the index is 0 and no drag starts.
    const ITEM_INFO item = card != kEmpty ? Session().FindInventoryItemById(card) : ITEM_INFO{};
    if (item.m_itemIndex != 0)
        StartItemDrag(DragSource::CardWindow, item, 1, cell);
}

void UICardWnd::DragAndDrop(Point at, const DRAG_INFO& drag)
{
    // The message goes out before EndDrag, because TakeDrop still needs the running drag's source
    // and index.
    if (drag.m_dragType == DragSource::Inventory)
        SendMsg(this, WindowMsg::FinishDrop, at.x, at.y);
    EndDrag();
}

MsgArg UICardWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg != WindowMsg::FinishDrop)
        return UIFrameWnd::OnMsg(sender, msg, args);
    TakeDrop({args[0].Int(), args[1].Int()});
    return {};
}

void UICardWnd::TakeDrop(Point at)
{
    const DRAG_INFO drag = CurrentDrag();
    if (drag.m_dragType == DragSource::Inventory) {
        const ITEM_INFO item = Session().GetInventoryItem(drag.m_index);
        // For a card the item name is its id written as digits, which is what the cell stores. An
        // item that is gone or is no card leaves the cell unchanged, while a card dropped on a
        // filled cell replaces the old one.
        if (item.m_itemIndex != 0 && item.m_itemType == kCardType)
            m_cardSlots[CellAt(at)] = ParseInt(item.m_itemName);
    } else if (drag.m_dragType == DragSource::CardWindow) {
        // Empties the cell the drag came from, whatever the point; the slot is the cell number
        // given in OnLBtnDown.
        m_cardSlots[drag.m_slot] = kEmpty;
    }
    Invalidate();
}

void UICardWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Reset) {
        // The entries stay in the map and only their values become kEmpty.
        for (auto& [cell, card] : m_cardSlots)
            card = kEmpty;
    }
    Invalidate();
}
