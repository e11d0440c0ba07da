// Work on items: the server offers candidates, the player picks one in a list window, and the server tells the result.
#include "actor/CGameActor.h"
#include "effect/EffectId.h"
#include "gamemode/packets/Answers.h"
#include "gamemode/packets/ItemRecords.h"

namespace {

// Changes a copy, so that the session tells the windows. Nothing for an index that the inventory lacks.
template <class Change> void ChangeItem(int index, Change change)
{
    if (!Session().IsInInventory(index))
        return;
    ITEM_INFO item = Session().GetInventoryItem(index);
    change(item);
    Session().UpdateInventoryItem(item);
}

// The three candidate lists differ only in their window; the card's list also names the card being inserted.
void ShowCandidates(CGameMode& mode, WindowId list, const PacketView& packet)
{
    // Clearing comes first, so that candidates from an earlier offer do not stay among the new
    // ones.
    WindowMgr().MakeAndSend(list, WindowMsg::Clear);
    // The packet carries only the candidates, so the card's index comes from what the mode has
    // kept in m_compositionCardIndex.
    if (list == WindowId::ItemComposition)
        SendToWindow(list, WindowMsg::SetCard, mode.m_compositionCardIndex);
    // Entries start at byte 4 and take two bytes each, so a packet of 10 bytes offers three
    // inventory indices.
    for (const ByteView& entry : packet.Records(4, 2)) {
        const int index = entry.U16(0);
        // The name shown is read from the inventory item, so an index that is not there is passed
        // over and the rest of the list still appears.
        if (Session().IsInInventory(index))
            SendToWindow(list, WindowMsg::AddListIndex, Session().GetInventoryItem(index).m_itemName, index);
    }
    SendToWindow(list, WindowMsg::Refresh);
}

void Zc_IdentifyList(CGameMode& mode, const PacketView& packet)
{
    ShowCandidates(mode, WindowId::ItemIdentify, packet);
}

void Zc_CompositionList(CGameMode& mode, const PacketView& packet)
{
    ShowCandidates(mode, WindowId::ItemComposition, packet);
}

void Zc_PetEggList(CGameMode& mode, const PacketView& packet)
{
    ShowCandidates(mode, WindowId::PetEggList, packet);
}

void Zc_IdentifyResult(CGameMode&, const PacketView& packet)
{
    // A row is a result code, a message number and, where given, a colour.
    constexpr ResultLine kResults[] = {{0, 491, kChatCyan}, {1, 492}};
    TellResult(kResults, packet.U8(4));
    // The result is told before this test, so a failure is reported too. Only 0 goes on to change
    // the item and refresh the windows.
    if (packet.U8(4) != 0 || !Session().IsInInventory(packet.U16(2)))
        return;
    ChangeItem(packet.U16(2), [](ITEM_INFO& item) { item.m_isIdentified = true; });
    WindowMgr().RefreshItemWnds();
}

void Zc_CompositionResult(CGameMode&, const PacketView& packet)
{
    constexpr ResultLine kResults[] = {{0, 493, kChatCyan}, {1, 494}};
    // Byte 2 holds the index of the gear, byte 4 that of the card and byte 6 the result. Both
    // indices refer to the inventory as it was before the card is used up.
    const int cardIndex = packet.U16(4);
    TellResult(kResults, packet.U8(6));
    if (packet.U8(6) != 0 || !Session().IsInInventory(cardIndex))
        return;
    // The card is removed inside the change, so it stays in the inventory when ChangeItem finds no
    // gear at the index.
    ChangeItem(packet.U16(2), [&](ITEM_INFO& item) {
        // A slot holding 0 is free, and the first such slot takes the card's item id: slots of {5,
        // 0, 0} get the card in the second. The id has to be read before the card is removed
        // below, since afterwards the index may no longer lead to it.
        if (const auto slot = std::ranges::find(item.m_slot, 0); slot != item.m_slot.end())
            *slot = Session().GetInventoryItem(cardIndex).GetItemId();
        Session().RemoveInventoryItem(cardIndex, 1);
    });
}

void Zc_RefineResult(CGameMode& mode, const PacketView& packet)
{
    constexpr ResultLine kResults[] = {{0, 498, kChatCyan}, {1, 499, kChatCyan}, {2, 1537, kChatCyan}};
    const int result = packet.I16(2);
    // The effect depends on TellResult returning true. Then 0 plays the success effect, and 1 or 2
    // the failure effect.
    if (TellResult(kResults, result))
        mode.Player()->LaunchEffect(result == 0 ? EffectId::RefineSuccess : EffectId::RefineFailed);
    // The level is the server's own figure from byte 6 and is stored whatever the result was, so
    // nothing is counted up or down here.
    ChangeItem(packet.U16(4), [&](ITEM_INFO& item) { item.m_refiningLevel = packet.I16(6); });
}

void Zc_ItemResultNotice(CGameMode&, const PacketView& packet)
{
    constexpr Bgr kLacking{0xC8C8FF};
    constexpr ResultLine kResults[] = {
        {0, 911, kChatCyan}, {1, 912, Bgr(0xCDCD00)}, {2, 913, kLacking}, {3, 914, kLacking}};
    // The result takes four bytes here, and the item is named by its id at byte 6, not by an
    // inventory index.
    TellResult(kResults, packet.I32(2), {DisplayNameOf(packet.U16(6))});
}

void TellMissingFood(int itemId)
{
    constexpr int kMsgNoFood = 591;
    PrintInBothViews(FormatMsg(kMsgNoFood, DisplayNameOf(itemId)), Bgr(0x1E1EF5));
}

// The pet's feeding answer, 0x01a3, or the homunculus's.
void Zc_FeedResult(CGameMode& mode, const PacketView& packet)
{
    constexpr int kFedAction = 29;
    constexpr int kDisappointment = 4;
    // One handler is registered for both packet ids, and their layout is read alike, so the id
    // alone tells whose answer this is.
    const bool isPet = GetPacketId(packet) == 0x01a3;
    // A value other than 0 means that the feeding worked. The pet answers with a remark at once,
    // while for the homunculus a notice is left in the session.
    if (packet.U8(2) != 0) {
        if (isPet)
            LetPetRemark(mode, PetSituation::Fed);
        else
            Session().m_homunculusAiNotice = kFedAction;
        return;
    }
    TellMissingFood(packet.U16(3));
    // A pet gets no emotion here, so its pointer stays null. It is also null when no actor has the
    // homunculus's id, and the message about the food has been printed by then.
    CGameActor* homunculus = isPet ? nullptr : mode.FindActor(Session().m_homun.id);
    if (homunculus)
        homunculus->SendMsg(nullptr, ActorMsg::ShowEmotion, kDisappointment);
}

// The entries of an offer. Where there are none, a box has said so.
std::vector<ByteView> EntriesOrTell(const PacketView& packet, size_t entrySize)
{
    constexpr int kMsgNothingOffered = 424;
    std::vector<ByteView> entries = packet.Records(4, entrySize);
    // The box is shown here, but the empty list is still returned. Callers test it again before
    // they open a window, and their loops then do nothing.
    if (entries.empty())
        TellPlayer(GetMsgString(kMsgNothingOffered));
    return entries;
}

void Zc_MakeList(CGameMode&, const PacketView& packet)
{
    // An entry is 8 bytes long, but just the item id in its first two is used.
    const std::vector<ByteView> entries = EntriesOrTell(packet, 8);
    if (!entries.empty())
        ReopenWindow(WindowId::MakeTargetList);
    for (const ByteView& entry : entries)
        SendToWindow(WindowId::MakeTargetList, WindowMsg::AddListId, entry.U16(0));
}

// The repair and refine offers share this layout: the index at 0, the item id at 2 and nine more
// bytes from 4 on.
constexpr size_t kGearEntrySize = 13;

void Zc_RepairList(CGameMode&, const PacketView& packet)
{
    const std::vector<ByteView> entries = EntriesOrTell(packet, kGearEntrySize);
    if (!entries.empty())
        ReopenWindow(WindowId::ItemRepair);
    for (const ByteView& entry : entries) {
        REPAIR_ITEM item{.index = entry.I16(0), .itemId = entry.U16(2)};
        // The copy takes the nine bytes after the id as they are and does not check the room at
        // the target, so details must hold at least nine.
        std::ranges::copy(entry.Sub(4).Span(), item.details.begin());
        // The pointer leads to a local that ends with this pass of the loop, so it must not be
        // kept beyond that.
        SendToWindow(WindowId::ItemRepair, WindowMsg::AddRepairItem, &item);
    }
}

void Zc_RepairResult(CGameMode&, const PacketView& packet)
{
    constexpr ResultLine kResults[] = {{0, 813, kChatCyan}, {1, 814}};
    TellResult(kResults, packet.U8(4));
}

void Zc_RefineList(CGameMode&, const PacketView& packet)
{
    const std::vector<ByteView> entries = EntriesOrTell(packet, kGearEntrySize);
    if (!entries.empty())
        WindowMgr().MakeWindow(WindowId::WeaponRefine);
    // The id is sent first and the index second, the reverse of their order in the entry.
    for (const ByteView& entry : entries)
        SendToWindow(WindowId::WeaponRefine, WindowMsg::AddListId, entry.U16(2), entry.I16(0));
}

// Expects a view that holds nothing but two-byte ids. The callers cut off their headers first, 4
// bytes in the older packet and 6 in the newer, whose extra two are the kind.
void OfferRecipes(ByteView itemIds)
{
    for (const ByteView& id : itemIds.Records(0, 2))
        SendToWindow(WindowId::MakingArrowList, WindowMsg::AddListId, id.U16(0));
}

// The older list is always of arrows, and says so after its items.
void Zc_ArrowList(CGameMode&, const PacketView& packet)
{
    constexpr int kArrows = 2;
    WindowMgr().MakeAndSend(WindowId::MakingArrowList, WindowMsg::Clear);
    OfferRecipes(packet.Sub(4));
    SendToWindow(WindowId::MakingArrowList, WindowMsg::SetArrowListKind, kArrows);
}

// The newer one leads with its kind.
void Zc_MakeList2(CGameMode&, const PacketView& packet)
{
    WindowMgr().MakeAndSend(WindowId::MakingArrowList, WindowMsg::Clear);
    SendToWindow(WindowId::MakingArrowList, WindowMsg::SetArrowListKind, packet.U16(4));
    OfferRecipes(packet.Sub(6));
}

const PacketHandlers kHandlers{
    {0x0177, Zc_IdentifyList},     {0x017b, Zc_CompositionList},   {0x01a6, Zc_PetEggList},
    {0x0179, Zc_IdentifyResult},   {0x017d, Zc_CompositionResult}, {0x0188, Zc_RefineResult},
    {0x0223, Zc_ItemResultNotice}, {0x01a3, Zc_FeedResult},        {0x022f, Zc_FeedResult},
    {0x018d, Zc_MakeList},         {0x01fc, Zc_RepairList},        {0x01fe, Zc_RepairResult},
    {0x0221, Zc_RefineList},       {0x01ad, Zc_ArrowList},         {0x025a, Zc_MakeList2},
};

} // namespace
