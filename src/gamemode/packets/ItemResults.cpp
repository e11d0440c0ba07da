// The cash shop, the store search, and what became of items that were made, merged or damaged.
#include "actor/CGameActor.h"
#include "base/Clock.h"
#include "effect/EffectId.h"
#include "gamemode/Notices.h"
#include "gamemode/packets/ItemRecords.h"
#include "gamemode/packets/SocialAnswers.h"
#include "net/Send.h"
#include "platform/SettingsStore.h"
#include "session/ItemRules.h"

namespace {

// Turns the server's answers on shops and item work into session data, chat lines, window messages
// and effects on the player. The cash shop handlers depend on one another: the tab list fills the
// session, and the start and end of a sale look their item up there and switch its m_equipState
// between kSaleTab and kNotOnShow. A sale of an item that the list has not brought is therefore
// not announced. The other handlers work from their own packet and what the session already holds.
constexpr int kSaleTab = 8;
constexpr uint16_t kNotOnShow = UINT16_MAX; // a cash item keeps its tab in m_equipState, or this
// Part of the order went through, so the balances change as they do on full success.
constexpr int kPartlyBought = 8;

void Zc_CashShopTabItems(CGameMode&, const PacketView& packet)
{
    const int tab = packet.I16(6);
    // Each record is six bytes: the id in two, then the price in four.
    for (const ByteView& record : CountedRecords(packet, 8, 6, packet.I16(4))) {
        ITEM_INFO item;
        item.m_itemType = 4;
        item.m_itemIndex = -1;
        // The price travels unsigned, and Saturate narrows it to the field's range.
        item.m_listPrice = item.m_price = Saturate(record.U32(2));
        item.m_isIdentified = true;
        // Goods of the sale tab start out hidden and wait for Zc_CashShopCategory to show them.
        item.m_equipState = tab == kSaleTab ? kNotOnShow : static_cast<uint16_t>(tab);
        item.SetItemId(record.U16(0));
        // Needs the id set just before. AnnounceSale later takes the item's name from this text.
        item.SetExtraText(item.GetTableName());
        Session().AddCashShopItem(item, tab);
    }
}

void AnnounceSale(CGameMode& mode, int message, const ITEM_INFO& item, Bgr balloonColour)
{
    const std::string text = FormatMsg(message, item.GetExtraText());
    PrintChat(text, kChatYellow);
    ShowNotice(mode.m_balloons.notice, text, balloonColour);
    StackNotices(mode.m_balloons);
}

void Zc_CashShopCategory(CGameMode& mode, const PacketView& packet)
{
    constexpr int kMsgSaleBegins = 2525;
    if (ITEM_INFO* item = Session().FindCashShopItem(kSaleTab, packet.U16(2))) {
        item->m_equipState = kSaleTab;
        // The packet gives seconds: 90 becomes the present clock value plus 90000.
        item->m_timeLimit = Now() + packet.U32(4) * 1000; // for a sale, in clock milliseconds
        item->m_count = -1;
        AnnounceSale(mode, kMsgSaleBegins, *item, kChatOrange);
    }
    // With the shop closed there is no window to refresh, so the sale tab is stored as the
    // category in the settings.
    if (WindowMgr().IsOpen(WindowId::CashShop))
        SendToWindow(WindowId::CashShop, WindowMsg::Refresh);
    else
        SettingsKey(kCashShopSettings).SetInt("CASH_CATEGORY", kSaleTab);
}

void Zc_CashShopSaleEnd(CGameMode& mode, const PacketView& packet)
{
    constexpr int kMsgSaleEnds = 2526;
    if (ITEM_INFO* item = Session().FindCashShopItem(kSaleTab, packet.U16(2))) {
        // The entry stays in the tab with the mark it had before the sale, so a later sale can
        // find it again.
        item->m_equipState = kNotOnShow;
        AnnounceSale(mode, kMsgSaleEnds, *item, Bgr{0xFF3200});
    }
    SendToWindow(WindowId::CashShop, WindowMsg::Refresh);
}

void Zc_CashBuyResult(CGameMode&, const PacketView& packet)
{
    constexpr ResultLine kResults[] = {Shown(0, 54),   Shown(1, 1227), Shown(2, 1228), Shown(3, 56),   Shown(4, 1229),
                                       Shown(5, 1230), Shown(6, 1254), Shown(7, 1813), Shown(8, 1814), Shown(9, 1572)};
    const int result = packet.U16(10);
    // On any other result the stored balances stay as they are.
    if (IsOneOf(result, 0, kPartlyBought)) {
        Session().m_account.cashPoints = packet.I32(2);
        Session().m_account.otherPoints = packet.I32(6);
        RedrawWindow(WindowId::ItemShop);
    }
    TellResult(kResults, result);
}

void Zc_CashBuyResult2(CGameMode&, const PacketView& packet)
{
    constexpr int kMsgFailed = 57;
    constexpr ResultLine kResults[] = {Shown(8, 1814), Shown(9, 1944), Shown(10, 1945), Shown(11, 1946),
                                       Shown(12, 1947)};
    const int result = packet.I16(6);
    // This version hands the balances to the window and leaves those in the session alone, unlike
    // Zc_CashBuyResult.
    if (IsOneOf(result, 0, kPartlyBought))
        SendToWindow(WindowId::CashShop, WindowMsg::SetCashBalance, packet.U32(8), packet.U32(12));
    // Success is silent. A failure without a row, such as 3, falls back to the general message.
    if (result != 0 && !TellResult(kResults, result))
        ShowAndPrintChatMsg(kMsgFailed, kChatRed);
}

void Zc_StoreSearchResult(CGameMode&, const PacketView& packet)
{
    constexpr int kStatus = 1, kFirstPage = 350, kComplete = 147;
    // The size is left out because Records has already cut the bytes. The four card words from 98
    // end at 106, the length of a record.
    constexpr ItemLayout kOffer{.index = ItemLayout::kAbsent, .id = 88, .type = 90, .refine = 97, .slots = 98};
    StoreSearchState& search = Session().m_storeSearch;
    // Nonzero starts a new search, whose results replace the old ones; with 0 the records are
    // added to those already held.
    if (packet.U8(4) != 0) {
        SendToWindow(WindowId::SearchStore, WindowMsg::StoreSearchResult, kStatus, kFirstPage);
        search.results.clear();
    }
    search.moreOnServer = packet.U8(5) != 0;
    search.searchesLeft = packet.U8(6);
    for (const ByteView& record : packet.Records(7, 106)) {
        ITEM_INFO item = ReadItem(record, kOffer);
        item.m_count = 0; // the offer tells its amount apart
        item.m_isIdentified = true;
        search.results.push_back(
            {record.U32(0), record.U32(4), record.Text(8, 80), record.U32(91), record.U16(95), item});
    }
    // Sent after the loop, when the whole page is in the session.
    SendToWindow(WindowId::SearchStore, WindowMsg::StoreSearchResult, kStatus, kComplete);
}

void Zc_MvpItem(CGameMode&, const PacketView& packet)
{
    constexpr int kMsgBefore = 143, kMsgAfter = 144;
    ShowAndPrintChat(GetMsgString(kMsgBefore) + DisplayNameOf(packet.U16(2)) + GetMsgString(kMsgAfter), kChatCyan);
}

void Zc_CraftResult(CGameMode& mode, const PacketView& packet)
{
    using enum EffectId;
    // The position is the kind that the packet sends: 4 is RuneSuccess. Reordering the list would
    // change which effect a kind plays.
    constexpr EffectId kEffects[] = {RefineSuccess, RefineFailed, BrewSuccess,      BrewFailed,
                                     RuneSuccess,   RuneFailed,   TransmuteSuccess, TransmuteFailed};
    const size_t kind = packet.U16(2);
    // The kind is unsigned, so this single test keeps the index within the list.
    if (kind >= std::size(kEffects))
        return;
    // An effect of the same sort that is still running is stopped before the new launch; the two
    // refining effects are launched without that.
    if (!IsOneOf(kEffects[kind], RefineSuccess, RefineFailed))
        mode.Player()->StopEffect(kEffects[kind]);
    mode.Player()->LaunchEffect(kEffects[kind]);
}

void Zc_EquipDamaged(CGameMode&, const PacketView& packet)
{
    constexpr int kWeapon = 2, kArmour = 16, kShield = 32, kMsgOwn = 1300, kMsgWeapon = 1302, kMsgArmour = 1303;
    const int location = packet.U16(2);
    std::string line;
    if (location != 0 && IsPlayerId(packet.U32(4))) {
        // A location may cover several slots, and the first stands for the item. An item index of
        // 0 is treated as an empty slot and gives no line.
        if (const ITEM_INFO item = Session().GetEquipItem(GetEquipSlotIndexes(location)[0]); item.m_itemIndex != 0)
            line = FormatMsg(kMsgOwn, item.GetDisplayName());
    } else if (IsOneOf(location, kWeapon, kArmour, kShield)) {
        // Damage to someone else is told only when that person is in the party.
        if (const MEMBER_INFO member = Session().GetPartyMemberByAid(packet.U32(4)); member.m_isValid)
            line = FormatMsg(location == kArmour ? kMsgArmour : kMsgWeapon, member.m_characterName);
    }
    // Still empty when the location is 0, the slot is empty or the owner is no party member; then
    // nothing is said.
    if (!line.empty())
        ShowAndPrintChat(line, kChatRed, ChatKind::EquipmentDamage);
}

void TakeEquipOpenSetting(bool isOpen)
{
    constexpr int kMsgClosed = 1358, kMsgOpen = 1359;
    Session().m_options.equipOpen = isOpen;
    PrintChatMsg(isOpen ? kMsgOpen : kMsgClosed, kChatPaleYellow);
    SendToWindow(WindowId::Equip, WindowMsg::Refresh);
}

void Zc_EquipOpenSetting(CGameMode&, const PacketView& packet)
{
    // The setting is the second four-byte field; the first, at byte 2, is not used.
    TakeEquipOpenSetting(packet.U32(6) != 0);
}

void Zc_EquipOpenSetting2(CGameMode&, const PacketView& packet)
{
    TakeEquipOpenSetting(packet.U8(2) != 0);
}

void Zc_MergeItemList(CGameMode&, const PacketView& packet)
{
    constexpr uint16_t kCancelMerge = 0x0974;
    std::vector<int> indexes;
    for (const ByteView& record : packet.Records(4, 2))
        indexes.push_back(record.I16(0));
    // With nothing to merge no window opens, and the server gets the cancel packet at once.
    if (indexes.empty())
        SendPacket(Packet(kCancelMerge));
    else
        WindowMgr().MakeAndSend(WindowId::MergeItem, WindowMsg::SetMergeItems, &indexes);
}

void Zc_MergeItemResult(CGameMode&, const PacketView& packet)
{
    // Rows are filled by position as code, message and colour; the two failures keep the default
    // red.
    constexpr ResultLine kResults[] = {{0, 2171, kChatPaleYellow}, {1, 2172}, {2, 2173}};
    TellResult(kResults, packet.U8(6));
    // The window must get the result before it is deleted below, which happens on failure as well.
    if (packet.U8(6) == 0)
        SendToWindow(WindowId::MergeItem, WindowMsg::MergeResult, packet.U16(2), packet.U16(4));
    WindowMgr().DeleteWindow(WindowId::MergeItem);
}

const PacketHandlers kHandlers{
    {0x08ca, Zc_CashShopTabItems}, {0x09b2, Zc_CashShopCategory},  {0x09b3, Zc_CashShopSaleEnd},
    {0x0289, Zc_CashBuyResult},    {0x0849, Zc_CashBuyResult2},    {0x0836, Zc_StoreSearchResult},
    {0x010a, Zc_MvpItem},          {0x018f, Zc_CraftResult},       {0x02bb, Zc_EquipDamaged},
    {0x02d9, Zc_EquipOpenSetting}, {0x02da, Zc_EquipOpenSetting2}, {0x096d, Zc_MergeItemList},
    {0x096f, Zc_MergeItemResult},
};

} // namespace
