// The item or skill on the pointer, from the window it left to where it is let go.
#include "base/Clock.h"
#include "base/Numeric.h"
#include "gamemode/CGameMode.h"
#include "gamemode/GameHandlers.h"
#include "net/Send.h"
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
    if (mode.m_isReplayDragLocked && WindowMgr().Replay().IsPlayback())
        return;
    DRAG_INFO& drag = mode.m_dragInfo;
    drag.dragType = DragSource::None;
    drag.index = drag.count = 0;
    ShowCountPrompt(false);
}

// What was picked up is no longer where it came from, or the last request about an item is too recent.
bool IsStale(const CGameMode& mode)
{
    const DRAG_INFO& drag = mode.m_dragInfo;
    const CSession& session = Session();
    if (drag.dragType == DragSource::Inventory)
        return !session.IsInInventory(drag.index) || ElapsedSince(mode.m_requestTimes.item) < RequestTimes::kItemGapMs;
    return drag.dragType == DragSource::Equip && drag.index != session.m_equipedArrowIndex &&
           !session.IsEquippedIndex(drag.index);
}

// A skill dragged off its bar leaves it.
void DropOffBar(CGameMode& mode, Point at)
{
    const DRAG_INFO drag = mode.m_dragInfo;
    UIWindow* bar =
        WindowMgr().GetWindow(drag.dragType == DragSource::Shortcut ? WindowId::Shortcut : WindowId::QuickSlot);
    if (drag.isSkill && bar) {
        bar->RecordReplayItemMsg(bar->ToLocal(at), drag);
        bar->DragAndDrop(bar->ToLocal(at), drag);
    } else if (!drag.isSkill && Session().IsInInventory(drag.index)) {
        ShowAndPrintChatMsg(kMsgShortcutStays, kChatRed);
    }
    CancelDrag(mode);
}

void DropOnGround(CGameMode& mode)
{
    DRAG_INFO& drag = mode.m_dragInfo;
    const bool isFromInventory = drag.dragType == DragSource::Inventory;
    if (isFromInventory && !WindowMgr().IsOpen(WindowId::Inventory)) {
        PrintChatMsg(kMsgOpenInventoryFirst, kChatRed);
        CancelDrag(mode);
    } else if (isFromInventory && Session().m_options.lockItemDrop) {
        drag.dragType = DragSource::None;
    } else if (!mode.IsItemDropAllowed()) {
        CancelDrag(mode);
        if (WindowMgr().IsOpen(WindowId::Equip))
            ShowAndPrintChatMsg(kMsgCloseEquipmentFirst, kChatRed);
    } else if (!isFromInventory) {
        CancelDrag(mode);
    } else if (mode.IsDraggedItemBlocked()) {
        return;
    } else if (drag.count == 1) {
        mode.SendMsg(GameMsg::DropItem, drag.index, 1);
    } else {
        ShowCountPrompt(true);
        SendToWindow(WindowId::ItemCount, WindowMsg::SetCountPurpose);
    }
}

void OnDropDrag(CGameMode& mode, const MsgArgs& args)
{
    DRAG_INFO& drag = mode.m_dragInfo;
    const Point at{args[0].Int(), args[1].Int()};
    if (IsStale(mode))
        drag.dragType = DragSource::None;
    // The click that answers the count prompt is no second drop.
    if (drag.dragType == DragSource::None || mode.IsDragAwaitingCount() || WindowMgr().DropOnWindow(at, drag))
        return;
    if (IsOneOf(drag.dragType, DragSource::Shortcut, DragSource::QuickSlot))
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
    if (index != 0 && isFree && ElapsedSince(mode.m_requestTimes.item) >= RequestTimes::kItemGapMs) {
        mode.m_pending.itemDrop = true;
        SendPacket(Packet(0x0362).U16(index).U16(args[1].Int()));
    }
    CancelDrag(mode);
}

void OnDropCount(CGameMode& mode, const MsgArgs& args)
{
    mode.SendMsg(GameMsg::DropItem, mode.m_dragInfo.index, args[0]);
}

void OnDragTextItem(CGameMode& mode, const MsgArgs& args)
{
    mode.ClearDragInfo();
    DRAG_INFO& drag = mode.m_dragInfo;
    drag.dragType = DragSource::CraftMaterial;
    drag.name = args[0].Text();
    drag.spriteName = GetItemSpriteName(drag.name, true);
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
    drag = {
        .discountPrice = drag.discountPrice,
        .itemType = drag.itemType,
        .skillName = std::move(drag.skillName),
        .isSkill = drag.isSkill,
        .targetWnd = drag.targetWnd,
    };
}

void CGameMode::SetDragItem(DragSource source, const ITEM_INFO& item, int count, int slot)
{
    ShowCountPrompt(false);
    ClearDragInfo();
    if (item.m_itemIndex == 0)
        return;
    DRAG_INFO& drag = m_dragInfo;
    drag.isSkill = false;
    drag.dragType = source;
    drag.index = item.m_itemIndex;
    drag.count = count;
    drag.spriteName = GetItemSpriteName(item.m_itemName, item.m_isIdentified);
    drag.name = item.m_itemName;
    drag.price = item.m_listPrice;
    drag.discountPrice = item.m_price;
    drag.itemType = item.m_itemType;
    drag.isIdentified = item.m_isIdentified;
    drag.slot = slot;
    drag.refine = item.m_refiningLevel;
    drag.cards = item.m_slot;
}

void CGameMode::SetDragSkill(DragSource source, int skillId, std::string_view skillIdName, int level, int slot)
{
    ShowCountPrompt(false);
    ClearDragInfo();
    DRAG_INFO& drag = m_dragInfo;
    drag.index = skillId;
    drag.dragType = source;
    drag.isIdentified = false;
    drag.spriteName = GetItemSpriteActName(skillIdName);
    drag.name = drag.skillName = std::string(skillIdName);
    drag.skillLevel = level;
    drag.isSkill = true;
    drag.slot = slot;
}

bool CGameMode::IsDraggedItemBlocked()
{
    if (m_dragInfo.index != Session().m_equipedArrowIndex || !Session().IsInInventory(m_dragInfo.index))
        return false;
    if (WindowMgr().Replay().IsPlayback())
        m_isReplayDragLocked = false;
    CancelDrag(*this);
    TellPlayer(GetMsgString(kMsgAmmunitionIsWorn));
    return true;
}

bool CGameMode::IsDragAwaitingCount() const
{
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
    if (m_dragInfo.dragType == DragSource::Equip)
        return Session().GetEquipItem(m_dragInfo.slot).m_itemName;
    if (m_dragInfo.dragType == DragSource::Costume)
        return Session().GetCostumeItem(m_dragInfo.slot).m_itemName;
    return m_dragInfo.name;
}
