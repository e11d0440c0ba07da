// The item or skill on the pointer, from the window it left to where it is let go.
#include "base/Clock.h"
#include "base/Numeric.h"
#include "gamemode/CGameMode.h"
#include "gamemode/GameHandlers.h"
#include "net/Send.h"
#include "replay/CReplayMgr.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/ItemFiles.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

constexpr int kMsgCloseEquipmentFirst = 189;
constexpr int kMsgAmmunitionIsWorn = 657;
constexpr int kMsgOpenInventoryFirst = 690;
constexpr int kMsgShortcutStays = 1696;

void ShowCountPrompt(bool show)
{
    WindowMgr().SetWindowShow(WindowId::ItemCount, show);
}

void CancelDrag(CGameMode& mode)
{
    // While a replay plays with the lock set, the drag and its prompt stay as they are, so a
    // caller cannot count on the drag having ended.
    if (mode.m_isReplayDragLocked && g_replayPlaying)
        return;
    DRAG_INFO& drag = mode.m_dragInfo;
    drag.m_dragType = DragSource::None;
    drag.m_index = drag.m_count = 0;
    ShowCountPrompt(false);
}

// What was picked up is no longer where it came from, or the last request about an item is too recent.
bool IsStale(const CGameMode& mode)
{
    const DRAG_INFO& drag = mode.m_dragInfo;
    const CSession& session = Session();
    // An inventory item is refused for 2000 ms after the last item request: at 1999 ms it is
    // stale, at 2000 ms it is not. Sources other than Inventory and Equip are never stale.
    if (drag.m_dragType == DragSource::Inventory)
        return !session.IsInInventory(drag.m_index) ||
               ElapsedSince(mode.m_requestTimes.item) < RequestTimes::kItemGapMs;
    return drag.m_dragType == DragSource::Equip && drag.m_index != session.m_equipedArrowIndex &&
           !session.IsEquippedIndex(drag.m_index);
}

// A skill dragged off its bar leaves it.
void DropOffBar(CGameMode& mode, Point at)
{
    // A copy, so the record handed to the bar stays the same whatever happens to m_dragInfo during
    // the calls.
    const DRAG_INFO drag = mode.m_dragInfo;
    UIWindow* bar =
        WindowMgr().GetWindow(drag.m_dragType == DragSource::Shortcut ? WindowId::Shortcut : WindowId::QuickSlot);
    if (drag.m_isSkill && bar) {
        bar->RecordReplayItemMsg(bar->ToLocal(at), drag);
        bar->DragAndDrop(bar->ToLocal(at), drag);
    } else if (!drag.m_isSkill && Session().IsInInventory(drag.m_index)) {
        ShowAndPrintChatMsg(kMsgShortcutStays, kChatRed);
    }
    CancelDrag(mode);
}

// The order of the tests matters: the inventory checks come first, then the windows that forbid
// dropping, and only an inventory item gets as far as the ammunition check and the request.
void DropOnGround(CGameMode& mode)
{
    DRAG_INFO& drag = mode.m_dragInfo;
    const bool isFromInventory = drag.m_dragType == DragSource::Inventory;
    if (isFromInventory && !WindowMgr().IsOpen(WindowId::Inventory)) {
        PrintChatMsg(kMsgOpenInventoryFirst, kChatRed);
        CancelDrag(mode);
    } else if (isFromInventory && Session().m_options.lockItemDrop) {
        // Clearing the type is enough to end the drag, and it does so even where CancelDrag would
        // keep it for a replay.
        drag.m_dragType = DragSource::None;
    } else if (!mode.IsItemDropAllowed()) {
        CancelDrag(mode);
        if (WindowMgr().IsOpen(WindowId::Equip))
            ShowAndPrintChatMsg(kMsgCloseEquipmentFirst, kChatRed);
    } else if (!isFromInventory) {
        CancelDrag(mode);
    } else if (mode.IsDraggedItemBlocked()) {
        // IsDraggedItemBlocked has already cancelled the drag and told the player why.
        return;
    } else if (drag.m_count == 1) {
        mode.SendMsg(GameMsg::DropItem, drag.m_index, 1);
    } else {
        // The drag stays under way while the prompt is open, because OnDropCount still needs its
        // index.
        ShowCountPrompt(true);
        SendToWindow(WindowId::ItemCount, WindowMsg::SetCountPurpose);
    }
}

void OnDropDrag(CGameMode& mode, const MsgArgs& args)
{
    DRAG_INFO& drag = mode.m_dragInfo;
    const Point at{args[0].Int(), args[1].Int()};
    // With the type cleared, the next test returns before DropOnWindow is tried, so no window
    // receives a stale item.
    if (IsStale(mode))
        drag.m_dragType = DragSource::None;
    // The click that answers the count prompt is no second drop.
    if (drag.m_dragType == DragSource::None || mode.IsDragAwaitingCount() || WindowMgr().DropOnWindow(at, drag))
        return;
    if (IsOneOf(drag.m_dragType, DragSource::Shortcut, DragSource::QuickSlot))
        DropOffBar(mode, at);
    else
        DropOnGround(mode);
}

void OnCancelDrag(CGameMode& mode, const MsgArgs&)
{
    CancelDrag(mode);
}

void OnDropItem(CGameMode& mode, const MsgArgs& args)
{
    const int index = args[0].Int();
    const bool isFree = !mode.m_pending.itemUse && !mode.m_pending.itemDrop && !mode.m_isPlayerDead;
    // Index 0 means no item, as in SetDragItem. A request that is still pending, a dead player or
    // a gap under 2000 ms sends nothing.
    if (index != 0 && isFree && ElapsedSince(mode.m_requestTimes.item) >= RequestTimes::kItemGapMs) {
        mode.m_pending.itemDrop = true;
        SendPacket(Packet(0x0362).U16(index).U16(args[1].Int()));
    }
    // Runs whether or not a packet went out, which also closes the count prompt.
    CancelDrag(mode);
}

void OnDropCount(CGameMode& mode, const MsgArgs& args)
{
    // Goes through the same message as the drop of a single piece, so the pending, death and time
    // checks apply here too.
    mode.SendMsg(GameMsg::DropItem, mode.m_dragInfo.m_index, args[0]);
}

void OnDragTextItem(CGameMode& mode, const MsgArgs& args)
{
    // Must come before the fields are set, since it puts the type back to None and empties the
    // names.
    mode.ClearDragInfo();
    DRAG_INFO& drag = mode.m_dragInfo;
    drag.m_dragType = DragSource::CraftMaterial;
    drag.m_name = args[0].Text();
    drag.m_spriteName = GetItemSpriteName(drag.m_name, true);
}

const MessageHandlers kHandlers{
    {GameMsg::DropDrag, OnDropDrag},   {GameMsg::CancelDrag, OnCancelDrag},     {GameMsg::DropItem, OnDropItem},
    {GameMsg::DropCount, OnDropCount}, {GameMsg::DragTextItem, OnDragTextItem},
};

} // namespace

// The discount price, item type, skill name, skill flag and target window stay: each drag start sets what it needs.
void CGameMode::ClearDragInfo()
{
    DRAG_INFO& drag = m_dragInfo;
    // The new record is complete before it is assigned, so the skill name moved out of drag comes
    // back with it. Fields not listed take their defaults, such as None for the type and -1 for
    // the slot.
    drag = {
        .m_discountPrice = drag.m_discountPrice,
        .m_itemType = drag.m_itemType,
        .m_skillName = std::move(drag.m_skillName),
        .m_isSkill = drag.m_isSkill,
        .m_targetWnd = drag.m_targetWnd,
    };
}

void CGameMode::SetDragItem(DragSource source, const ITEM_INFO& item, int count, int slot)
{
    // A prompt left open from an earlier drag would make OnDropDrag ignore the drop of this one.
    ShowCountPrompt(false);
    ClearDragInfo();
    // An empty item leaves the record cleared with type None, so no drag starts.
    if (item.m_itemIndex == 0)
        return;
    DRAG_INFO& drag = m_dragInfo;
    drag.m_isSkill = false;
    drag.m_dragType = source;
    drag.m_index = item.m_itemIndex;
    drag.m_count = count;
    drag.m_spriteName = GetItemSpriteName(item.m_itemName, item.m_isIdentified);
    drag.m_name = item.m_itemName;
    // The names cross over: an item with m_listPrice 100 and m_price 76 gives a drag m_price of
    // 100 and m_discountPrice of 76.
    drag.m_price = item.m_listPrice;
    drag.m_discountPrice = item.m_price;
    drag.m_itemType = item.m_itemType;
    drag.m_isIdentified = item.m_isIdentified;
    drag.m_slot = slot;
    drag.m_refine = item.m_refiningLevel;
    drag.m_cards = item.m_slot;
}

void CGameMode::SetDragSkill(DragSource source, int skillId, std::string_view skillIdName, int level, int slot)
{
    ShowCountPrompt(false);
    ClearDragInfo();
    DRAG_INFO& drag = m_dragInfo;
    // The index holds a skill id here, so readers must look at m_isSkill before treating it as an
    // inventory index.
    drag.m_index = skillId;
    drag.m_dragType = source;
    drag.m_isIdentified = false;
    drag.m_spriteName = GetItemSpriteActName(skillIdName);
    drag.m_name = drag.m_skillName = std::string(skillIdName);
    drag.m_skillLevel = level;
    drag.m_isSkill = true;
    drag.m_slot = slot;
}

// Applies only to the ammunition in use while it is still in the inventory. True means that the
// drag is over and the caller has nothing left to do.
bool CGameMode::IsDraggedItemBlocked()
{
    if (m_dragInfo.m_index != Session().m_equipedArrowIndex || !Session().IsInInventory(m_dragInfo.m_index))
        return false;
    // The lock has to go first, or CancelDrag would return early during a replay and leave the
    // drag in place.
    if (g_replayPlaying)
        m_isReplayDragLocked = false;
    CancelDrag(*this);
    TellPlayer(GetMsgString(kMsgAmmunitionIsWorn));
    return true;
}

bool CGameMode::IsDragAwaitingCount() const
{
    // The visible prompt is itself the sign of waiting; no separate flag is kept, so hiding the
    // window ends the wait.
    const UIWindow* prompt = WindowMgr().GetWindow(WindowId::ItemCount);
    return prompt && prompt->GetShow();
}

bool CGameMode::IsItemDropAllowed() const
{
    constexpr WindowId kBlockingWindows[] = {WindowId::Exchange, WindowId::Equip,    WindowId::Storage,
                                             WindowId::MailList, WindowId::MailView, WindowId::Auction};
    return !m_isNpcTalking &&
           std::ranges::none_of(kBlockingWindows, [](WindowId id) { return WindowMgr().IsOpen(id); });
}

std::string CGameMode::GetDragSourceName() const
{
    // Worn items are looked up by slot at the time of the call, while other sources give the name
    // stored when the drag began.
    if (m_dragInfo.m_dragType == DragSource::Equip)
        return Session().GetEquipItem(m_dragInfo.m_slot).m_itemName;
    if (m_dragInfo.m_dragType == DragSource::Costume)
        return Session().GetCostumeItem(m_dragInfo.m_slot).m_itemName;
    return m_dragInfo.m_name;
}
