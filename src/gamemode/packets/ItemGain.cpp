// An item enters the inventory, or the server says why it does not.
#include "gamemode/packets/Handlers.h"
#include "script/Messages.h"
#include "session/ItemRules.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Takes one item that enters the inventory. ReadItem consumes the fields that all versions share,
// then the handler reads the result, which decides the path: kGained adds the item and announces
// its count, kNewTotal replaces the entry and announces the difference, and other codes look for a
// row in kRefusals. Since the reader moves forward with each call, the order of the reads is the
// packet's layout.
enum GainResult { kGained = 0, kNewTotal = 3, kStackFull = 7 };

constexpr ResultLine kRefusals[] = {
    {.code = 1, .message = 53, .telling = Telling::ShownChat},
    {.code = 2, .message = 52, .telling = Telling::ShownChat}, // too heavy
    {.code = 4, .message = 220, .telling = Telling::ShownChat},
    {.code = 5, .message = 279, .telling = Telling::ShownChat},
    {.code = 6, .message = 53, .telling = Telling::ShownChat},
    {.code = kStackFull, .message = 1418, .telling = Telling::ShownChat},
};

ITEM_INFO ReadItem(ByteReader& in, bool hasWideLocation)
{
    ITEM_INFO item;
    item.m_itemIndex = in.U16();
    item.m_count = in.U16();
    item.SetItemId(in.U16());
    item.m_isIdentified = in.U8() != 0;
    item.m_stateFlag = in.U8() != 0;
    item.m_refiningLevel = in.U8();
    for (int& card : item.m_slot)
        card = in.U16();
    // Only the chosen branch runs, so the reader advances by four bytes or by two, and the type is
    // read from the right place.
    item.m_location = hasWideLocation ? in.I32() : in.U16();
    item.m_itemType = in.U8();
    // The packet brings no wear location, so it is derived from the type for ammunition.
    if (IsOneOf(item.m_itemType, 10, 16, 17, 19))
        item.m_wearLocation = kAmmunitionLocation;
    return item;
}

void AnnounceGain(const ITEM_INFO& item, int count)
{
    constexpr int kObtained = 153;
    PrintChat(FormatMsg(kObtained, item.GetDisplayName(), count), kChatCyan, ChatKind::Items);
    WindowMgr().MakeAndSend(WindowId::NotifyItemObtain, WindowMsg::SetIdentified, item.m_isIdentified);
    WindowMgr().MakeAndSend(WindowId::NotifyItemObtain, WindowMsg::SetObtainedText, false, count, item.m_itemName);
    WindowMgr().MakeAndSend(WindowId::NotifyItemObtain, WindowMsg::SetObtainedItem, &item);
}

void StoreNewTotal(CGameMode& mode, ITEM_INFO item)
{
    if (!Contains({4, 5, 8, 9, {11, 15}}, item.m_itemType))
        item.m_location = 0;
    // Must run before UpdateInventoryItem overwrites the old count: with 10 held and a new total
    // of 15, it announces 5.
    AnnounceGain(item, item.m_count - Session().GetInventoryItem(item.m_itemIndex).m_count);
    // The exchange reads and clears the flag in one step, so the trade's items are cleared once.
    if (std::exchange(mode.m_isTrading, false))
        Session().ClearExchangeItems();
    Session().UpdateInventoryItem(item);
}

void Zc_ItemPickupAck(CGameMode& mode, const PacketView& packet)
{
    const bool isRecent = IsOneOf(GetPacketId(packet), 0x02d4, 0x0990);
    ByteReader in(packet.Sub(2));
    ITEM_INFO item = ReadItem(in, GetPacketId(packet) == 0x0990);
    const int result = in.U8();
    // The older layouts end before these.
    item.m_timeLimit = in.U32();
    item.m_equipState = in.U16();

    // Any answer ends the waiting pickups, a refusal included.
    mode.m_pickupRequests.clear();
    if (result == kGained) {
        item.m_mergeFlag = isRecent;
        Session().AddInventoryItem(item);
        AnnounceGain(item, item.m_count);
    } else if (result == kNewTotal) {
        StoreNewTotal(mode, item);
    } else if (result != kStackFull || isRecent) {
        // Reached with kStackFull only in the two recent versions; the older ones stay silent on
        // it.
        TellResult(kRefusals, result);
    }
}

const PacketHandlers kHandlers(Zc_ItemPickupAck, {0x00a0, 0x029a, 0x02d4, 0x0990});

} // namespace
