// The item windows' side of dragging and moving items.
#include "ui/item/ItemMoves.h"

#include "base/Numeric.h"
#include "gamemode/CGameMode.h"
#include "script/ItemInfo.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>

// Reads the game mode's drag record and turns drops and secondary clicks into requests to the
// game. Drop handlers check RefuseBlockedDrag, then call FinishDropOrAsk. The FinishDrop message
// that follows leads to RequestDraggedMove, which reads the record again, so the drag must stay
// alive until then.
DRAG_INFO CurrentDrag()
{
    return GameMode() ? GameMode()->m_dragInfo : DRAG_INFO{};
}

void StartItemDrag(DragSource source, const ITEM_INFO& item, int count, int slot)
{
    if (CGameMode* mode = GameMode())
        mode->SetDragItem(source, item, count, slot);
}

void EndDrag()
{
    SendToGame(GameMsg::CancelDrag);
}

bool RefuseBlockedDrag()
{
    // The indexes of the other lists only look like the inventory's.
    CGameMode* mode = GameMode();
    return mode && mode->m_dragInfo.m_dragType == DragSource::Inventory && mode->IsDraggedItemBlocked();
}

void AskForCount(CountPurpose purpose)
{
    WindowMgr().SetWindowShow(WindowId::ItemCount, true);
    SendToWindow(WindowId::ItemCount, WindowMsg::SetCountPurpose, purpose);
}

void FinishDropOrAsk(UIWindow& window, const DRAG_INFO& drag, CountPurpose purpose)
{
    // A count other than 1 goes to the prompt, and the drag is left running meanwhile.
    if (drag.m_count == 1)
        window.SendMsg(&window, WindowMsg::FinishDrop);
    else
        AskForCount(purpose);
}

void RequestDraggedMove(std::initializer_list<MoveRequest> requests)
{
    // The copy is taken before EndDrag cancels the drag. A source without a row sends no request,
    // but its drag ends all the same.
    const DRAG_INFO drag = CurrentDrag();
    if (const MoveRequest* request = FindRow(requests, &MoveRequest::source, drag.m_dragType))
        SendToGame(request->message, drag.m_index, drag.m_count);
    EndDrag();
}

void RequestStackMove(const ITEM_INFO& item, std::initializer_list<StackTarget> targets)
{
    CGameMode* mode = GameMode();
    // The caller's order decides: when several targets are open, the first one listed gets the
    // stack.
    const StackTarget* target =
        std::ranges::find_if(targets, [](const StackTarget& each) { return WindowMgr().IsOpen(each.window); });
    if (!mode || !mode->m_canMoveItem || target == targets.end())
        return;
    // Cleared before sending, so a second click sends nothing until the flag is set again.
    mode->m_canMoveItem = false;
    SendToGame(target->message, item.m_itemIndex, item.m_count);
}

void ShowItemDescription(const ITEM_INFO& item, bool keepOpen)
{
    WindowMgr().MakeAndSend(WindowId::ItemDescription, WindowMsg::ShowItem, &item, keepOpen);
}

bool IsTrading()
{
    return WindowMgr().IsOpen(WindowId::Exchange);
}

bool IsNpcTalkOpen()
{
    return WindowMgr().IsOpen(WindowId::SayDialog) || WindowMgr().IsOpen(WindowId::Choose);
}

bool IsAmmunitionType(int type)
{
    return IsOneOf(type, 10, 16, 17, 19);
}
