// The inventory and what is worn: whole lists, and the answers to using, wearing and dropping an item.
#include "actor/CGameActor.h"
#include "actor/ObjectMakers.h"
#include "gamemode/packets/Answers.h"
#include "gamemode/packets/ItemRecords.h"
#include "session/ItemRules.h"
#include "session/JobRules.h"

namespace {

// Applies the server's word on carried and worn items to the session. The list packets clear what
// they are about to replace and refill it record by record, while the answers to single requests
// change one entry. Versions of an answer differ in field widths and in which number means
// success, so each handler translates its own packet and passes the outcome to a shared function
// such as FinishEquipping or FinishUnequipping. Those functions also lift the gap on further
// requests, whether or not the request succeeded.
constexpr int kMsgCannotWear = 372;
constexpr int kMsgWearRefused = 1953;

template <const ItemLayout& kLayout> void Zc_ItemList(CGameMode&, const PacketView& packet)
{
    // The loop only puts in what the packet lists, so an item that it leaves out would otherwise
    // stay behind.
    Session().RemoveInventoryNormalItems();
    for (const ITEM_INFO& item : ReadItems(packet, 4, kLayout))
        Session().UpdateInventoryItem(item);
}

void TakeEquipment(const std::vector<ITEM_INFO>& items, bool knowsCostumes)
{
    CSession& session = Session();
    session.RemoveInventoryEquipItems();
    session.ClearEquipItems();
    // A layout without costume fields says nothing about costumes, so those already stored are
    // left alone.
    if (knowsCostumes)
        session.ClearCostumeItems();

    for (const ITEM_INFO& item : items) {
        // For these ids the flag that elsewhere means damaged picks the entry whose index is kept;
        // if several carry it, the last one wins.
        if (IsMercenaryJob(item.GetItemId()) && item.m_stateFlag)
            session.m_pet.eggIndex = item.m_itemIndex;
        // Location 0 means carried but not worn. Worn items go to the equipment or costume slots
        // instead of the inventory list.
        if (item.m_wearLocation == 0) {
            session.AddInventoryItem(item);
            session.UpdateInventoryItem(item); // undoes a merge with an entry of the same index
        } else if (knowsCostumes && IsCostumeLocation(item.m_wearLocation)) {
            session.SetCostumeItem(item);
        } else {
            session.SetEquipItem(item);
        }
    }
}

template <const ItemLayout& kLayout> void Zc_EquipItemList(CGameMode&, const PacketView& packet)
{
    // kGear1 and kGear2 have no looks, so they count as not knowing costumes; kGear3 to kGear5
    // have them.
    TakeEquipment(ReadItems(packet, 4, kLayout), kLayout.looks != ItemLayout::kAbsent);
}

template <const ItemLayout& kLayout> void Zc_EquipWinView(CGameMode&, const PacketView& packet)
{
    constexpr size_t kHeaderSize = 45; // a shorter packet has no records; what it lacks reads as 0
    CSession& session = Session();
    session.ClearViewEquipItems();
    session.ClearViewCostumeItems();
    for (const ITEM_INFO& item : ReadItems(packet, kHeaderSize, kLayout)) {
        // Costumes are tested first, because their location is not 0 either and the second test
        // would take them as gear. Records with location 0 are dropped.
        if (IsCostumeLocation(item.m_wearLocation))
            session.SetViewCostumeItem(item);
        else if (item.m_wearLocation != 0)
            session.SetViewEquipItem(item);
    }
    // Designated initialisers must follow the order of the members, which is why byte 44 is read
    // before byte 30.
    session.m_viewPlayer = {.name = packet.Text(4, kNameSize),
                            .look = {.job = packet.I16(28),
                                     .sex = packet.U8(44),
                                     .headStyle = packet.I16(30),
                                     .accessory = packet.I16(32),
                                     .accessory2 = packet.I16(34),
                                     .accessory3 = packet.I16(36),
                                     .robe = packet.I16(38),
                                     .headPalette = packet.I16(40),
                                     .bodyPalette = packet.I16(42)}};
    // Each answer toggles the view, as asking again does.
    if (!WindowMgr().DeleteWindow(WindowId::OtherEquip))
        WindowMgr().MakeWindow(WindowId::OtherEquip);
}

// The server tells how many are left, not how many were used. With 10 stored and 7 left, 3 are
// removed; with 0 left, all 10 go. An unknown index changes nothing.
void KeepOnly(int index, int countLeft)
{
    if (Session().IsInInventory(index))
        Session().RemoveInventoryItem(index, Saturate(int64_t{Session().GetInventoryItem(index).m_count} - countLeft));
}

void Zc_UseItemAck(CGameMode& mode, const PacketView& packet)
{
    // Cleared before the result is looked at, so that a refused use does not leave the request
    // pending.
    mode.m_pending.itemUse = false;
    if (packet.U8(6) == 0)
        return;
    // Must be asked before KeepOnly, which may remove the entry that the answer depends on.
    const bool isPotion = Session().GetInventoryItem(packet.U16(2)).IsIdIn501To599();
    KeepOnly(packet.U16(2), packet.U16(4));
    if (isPotion)
        mode.Player()->SendMsg(nullptr, ActorMsg::ShowExitEffect);
}

// Also tells of other people's items.
void Zc_UseItemAck2(CGameMode& mode, const PacketView& packet)
{
    const uint32_t userId = packet.U32(6);
    if (IsPlayerId(userId))
        mode.m_pending.itemUse = false;
    if (packet.U8(12) == 0)
        return;
    // The index and the count left concern the user's own inventory. For another person's item
    // only the effect is played.
    if (IsPlayerId(userId))
        KeepOnly(packet.U16(2), packet.U16(10));
    CGameMode::PlayItemUseEffect(packet.U16(4), userId);
}

// The common form of the three equip answers. Callers fill it by position, so a change in the
// order of the members must be made in their brace lists too.
struct EquipAnswer {
    int index = 0;
    int location = 0;
    int extraValue = 0;
    bool isWorn = false;
};

void FinishEquipping(CGameMode& mode, const EquipAnswer& answer)
{
    // Lifted before the early return, so that a refusal also lets the player try again.
    LiftRequestGap(mode.m_requestTimes.item);
    if (!answer.isWorn || !Session().IsInInventory(answer.index))
        return;
    // A copy is changed and handed to EquipItem; the location and the extra value come from the
    // answer, the rest from the stored entry.
    ITEM_INFO item = Session().GetInventoryItem(answer.index);
    item.m_wearLocation = answer.location;
    item.m_extraValue = answer.extraValue;
    Session().EquipItem(item);
}

void TellWearFailure(int message)
{
    PrintChatMsg(message, kChatRed, ChatKind::Equipment);
}

void Zc_EquipAck(CGameMode& mode, const PacketView& packet)
{
    const int result = packet.U8(8);
    // In this version 1 means worn, while 0 and 2 are failures.
    FinishEquipping(mode, {packet.U16(2), packet.U16(4), packet.U16(6), result == 1});
    if (IsOneOf(result, 0, 2))
        TellWearFailure(kMsgCannotWear);
}

void Zc_EquipAck2(CGameMode& mode, const PacketView& packet)
{
    const int result = packet.U8(8);
    // Here 0 means worn and 1 is the refusal, the reverse of Zc_EquipAck.
    FinishEquipping(mode, {packet.U16(2), packet.U16(4), packet.U16(6), result == 0});
    if (result == 1)
        TellWearFailure(kMsgWearRefused);
}

void Zc_EquipAck3(CGameMode& mode, const PacketView& packet)
{
    // The location takes four bytes in this version, which moves the extra value to byte 8 and the
    // result to byte 10.
    const int result = packet.U8(10);
    FinishEquipping(mode, {packet.U16(2), packet.I32(4), packet.U16(8), result == 0});
    if (IsOneOf(result, 1, 2))
        TellWearFailure(result == 1 ? kMsgWearRefused : kMsgCannotWear);
}

// The first two values are compared with the result byte of the newer packets. The third serves
// the oldest one, whose refusal brings no message.
enum UnequipResult { kTakenOff = 0, kStillWorn = 1, kSilentlyRefused };

void FinishUnequipping(CGameMode& mode, int result, int location)
{
    LiftRequestGap(mode.m_requestTimes.unequip);
    if (result == kStillWorn)
        TellWearFailure(kMsgWearRefused);
    // Location 0 names no slot, so there is nothing to take off even on success.
    if (result != kTakenOff || location == 0)
        return;
    if (IsCostumeLocation(location))
        Session().UnequipCostumeItem(location);
    else
        Session().UnequipItem(location);
}

void Zc_UnequipAck(CGameMode& mode, const PacketView& packet)
{
    // Nonzero means success here, so the byte must be translated: a raw 1 would be taken as
    // kStillWorn.
    FinishUnequipping(mode, packet.U8(6) != 0 ? kTakenOff : kSilentlyRefused, packet.U16(4));
}

void Zc_UnequipAck2(CGameMode& mode, const PacketView& packet)
{
    FinishUnequipping(mode, packet.U8(6), packet.U16(4));
}

void Zc_UnequipAck3(CGameMode& mode, const PacketView& packet)
{
    FinishUnequipping(mode, packet.U8(8), packet.I32(4));
}

void Zc_AmmoEquipped(CGameMode& mode, const PacketView& packet)
{
    Session().SetEquipedArrowIndex(packet.U16(2));
    // Ammunition shares its request gap with FinishEquipping, so this answer ends the same wait.
    LiftRequestGap(mode.m_requestTimes.item);
}

void TellAmmunitionWorn(int job)
{
    constexpr int kGunJob = 24, kThrowingJob = 25;
    constexpr int kMsgArrows = 245, kMsgKnives = 1040, kMsgBullets = 1175;
    // These are the jobs that GetBaseJobClass turns into 12; for example 4059 - 4054 = 5 picks the
    // sixth entry of its first branch.
    if (IsOneOf(job, 12, 4013, 4035, 4059, 4065, 4101))
        PrintChatMsg(kMsgKnives, kChatPaleCyan);
    else if (job != kThrowingJob)
        PrintChatMsg(job == kGunJob ? kMsgBullets : kMsgArrows, kChatPaleCyan);
}

void Zc_ActionFailure(CGameMode&, const PacketView& packet)
{
    constexpr int kAmmunitionWorn = 3;
    // Code 3 has no row because its message depends on the job. A code with neither gives no
    // message, as TellResult then only returns false.
    constexpr ResultLine kReasons[] = {Shown(0, 242), Shown(1, 243, kChatPaleCyan), Shown(2, 244, kChatPaleCyan)};
    if (packet.U16(2) == kAmmunitionWorn)
        TellAmmunitionWorn(Session().GetJobWithMount());
    else
        TellResult(kReasons, packet.U16(2));
}

void LoseItem(CGameMode& mode, int index, int count)
{
    Session().RemoveInventoryItem(index, count);
    mode.m_pending.itemDrop = false;
}

void Zc_ItemDropAck(CGameMode& mode, const PacketView& packet)
{
    constexpr int kMsgDropped = 1609;
    const int index = packet.U16(2);
    const int count = packet.I16(4);
    SettleTrade(mode);
    // The name must be read before LoseItem takes the entry away.
    if (Session().IsInInventory(index) && count > 0) {
        PrintChat(FormatMsg(kMsgDropped, Session().GetInventoryItem(index).GetDisplayName(), count), kChatCyan,
                  ChatKind::Items);
    }
    LoseItem(mode, index, count);
}

void Zc_ItemRemoved(CGameMode& mode, const PacketView& packet)
{
    SettleTrade(mode);
    LoseItem(mode, packet.U16(4), packet.I16(6));
    mode.m_canMoveItem = true;
}

void Zc_ItemTabChange(CGameMode&, const PacketView& packet)
{
    if (!Session().IsInInventory(packet.U16(2)))
        return;
    ITEM_INFO item = Session().GetInventoryItem(packet.U16(2));
    // The byte is inverted: 0 sets the flag and anything else clears it.
    item.m_tabFlag = packet.U8(4) == 0;
    Session().UpdateInventoryItem(item);
}

void Zc_ItemNotice(CGameMode&, const PacketView& packet)
{
    constexpr int kMsgNowBound = 1328;
    constexpr Bgr kColour{0x6EFFFF};
    if (const int index = packet.U16(2); Session().IsInInventory(index))
        PrintChat(FormatMsg(kMsgNowBound, Session().GetInventoryItem(index).GetDisplayName()), kColour);
}

void Zc_PartyItemPickup(CGameMode&, const PacketView& packet)
{
    constexpr int kMsgMemberObtained = 1276;
    // The index is pointed at the bytes of the id, since only the display name is used here and
    // the index never matters.
    constexpr ItemLayout kLayout{
        .index = 6, .id = 6, .type = 21, .location = 19, .identified = 8, .damaged = 9, .refine = 10, .slots = 11};
    const MEMBER_INFO member = Session().GetPartyMemberByAid(packet.U32(2));
    // The player's own pickups are left out; Zc_ItemPickupAck announces those.
    if (!member.m_isValid || IsPlayerId(member.m_aid))
        return;
    PrintChat(FormatMsg(kMsgMemberObtained, member.m_characterName, ReadItem(packet, kLayout).GetDisplayName()),
              kChatCyan, ChatKind::PartyItems);
}

// The layout must fit the packet id, because its size is the step from record to record: a wrong
// pairing would misread everything after the first record.
const PacketHandlers kHandlers{
    {0x00a3, Zc_ItemList<kStack1>},
    {0x01ee, Zc_ItemList<kStack2>},
    {0x02e8, Zc_ItemList<kStack3>},
    {0x0900, Zc_ItemList<kStack4>},
    {0x0991, Zc_ItemList<kStack5>},
    {0x00a4, Zc_EquipItemList<kGear1>},
    {0x0295, Zc_EquipItemList<kGear2>},
    {0x02d0, Zc_EquipItemList<kGear3>},
    {0x0901, Zc_EquipItemList<kGear4>},
    {0x0992, Zc_EquipItemList<kGear5>},
    {0x02d7, Zc_EquipWinView<kGear3>},
    {0x0859, Zc_EquipWinView<kGear3>},
    {0x0906, Zc_EquipWinView<kGear4>},
    {0x0997, Zc_EquipWinView<kGear5>},
    {0x00a8, Zc_UseItemAck},
    {0x01c8, Zc_UseItemAck2},
    {0x00aa, Zc_EquipAck},
    {0x08d0, Zc_EquipAck2},
    {0x0999, Zc_EquipAck3},
    {0x00ac, Zc_UnequipAck},
    {0x08d1, Zc_UnequipAck2},
    {0x099a, Zc_UnequipAck3},
    {0x013c, Zc_AmmoEquipped},
    {0x013b, Zc_ActionFailure},
    {0x00af, Zc_ItemDropAck},
    {0x07fa, Zc_ItemRemoved},
    {0x0908, Zc_ItemTabChange},
    {0x02d3, Zc_ItemNotice},
    {0x02b8, Zc_PartyItemPickup},
};

} // namespace
