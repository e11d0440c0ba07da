// The player's items: lists, wearing, containers, shops and trades.
#include "base/Numeric.h"
#include "gamemode/packets/ItemRecords.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

// Follows the player's items through lists, equipping, storage, shops, stores and trades.
// WithItems fills the inventory by packet before each of its tests, and the tests then send more
// packets and compare the session's item lists, the chat and the messages sent to windows. Stacks,
// worn equipment, storage, shop goods and trade offers are kept apart in the session, so an item
// that moves has to leave one and appear in the other. Several steps rest on earlier ones, such as
// a shop that must be opened before it can sell its last item.
constexpr int kPotion = 501, kKnife = 1201, kCard = 4001;
constexpr int kPotionIndex = 2, kKnifeIndex = 3, kCardIndex = 4;
constexpr int kRightHand = 0x0002, kRightHandSlot = 1;

// Adds the four card slots. The last holds 7, so a check of m_slot[3] shows that reading went
// right through to the fourth and that the fields before it have the expected widths.
Packet WithCards(Packet packet)
{
    return packet.U16(kCard).U16(0).U16(0).U16(7);
}

class WithItems : public InGame {
protected:
    // Five potions, a card and a knife.
    void SetUp() override
    {
        InGame::SetUp();
        Packet stacks(0x00a3);
        // One record is ten bytes: index, item id, type, identified, count and the place where it
        // is worn.
        stacks.U16(kPotionIndex).U16(kPotion).U8(0).U8(1).U16(5).U16(0);
        stacks.U16(kCardIndex).U16(kCard).U8(6).U8(1).U16(1).U16(0);
        Receive(stacks);
        Receive(Packet(0x00a4).U16(kKnifeIndex).U16(kKnife).U8(5).U8(1).U16(kRightHand).Zeros(12));
        // Messages caused by filling the inventory are dropped, so the tests see just what their
        // own packets do.
        ClearRecords();
    }

    // Gives 0 for an index that is not in the inventory, which is how the tests see that a stack
    // is used up or an item is worn.
    static int Held(int index) { return Session().GetInventoryItem(index).m_count; }
};

class RealStorage : public InGame {
protected:
    // The window is named in the constructor because that runs before SetUp, and the tests need
    // its real texts rather than recorded messages.
    RealStorage() { m_realWindows = {WindowId::Storage}; }
};

} // namespace

TEST_F(WithItems, EveryStackLayoutReplacesTheStacksAndKeepsTheEquipment)
{
    const auto start = [](uint16_t id) { return Packet(id).U16(9).U16(kPotion).U8(0); };
    // The last three fields hold what a layout can carry; older ones lack some of it and must
    // leave 0 or false. The first list ends in three spare bytes, too few for another ten-byte
    // record, which must not add an item. In the two newest, the flag byte 3 sets identified with
    // bit 0 and the tab with bit 1.
    const struct {
        Packet list;
        int lastSlot;
        uint32_t timeLimit;
        bool onFourthTab;
    } cases[] = {
        {start(0x00a3).U8(1).U16(30).U16(0).Zeros(3), 0, 0, false},
        {WithCards(start(0x01ee).U8(1).U16(30).U16(0)), 7, 0, false},
        {WithCards(start(0x02e8).U8(1).U16(30).U16(0)).U32(99), 7, 99, false},
        {WithCards(start(0x0900).U16(30).U16(0)).U32(99).U8(3), 7, 99, true},
        {WithCards(start(0x0991).U16(30).U32(0)).U32(99).U8(3), 7, 99, true},
    };
    for (const auto& [list, lastSlot, timeLimit, onFourthTab] : cases) {
        Receive(list);
        const ITEM_INFO item = Session().GetInventoryItem(9);
        EXPECT_EQ(std::tuple(item.GetItemId(), item.m_count, item.m_isIdentified, item.m_stateFlag, item.m_slot[3],
                             item.m_timeLimit, item.m_tabFlag),
                  std::tuple(kPotion, 30, true, false, lastSlot, timeLimit, onFourthTab))
            << list.Id();
        // The new stack has taken the place of the potions and the card, and the knife is the
        // second item. Since every round replaces the stacks again, the number stays 2.
        EXPECT_EQ(Session().GetInventoryCount(), 2);
    }
}

TEST_F(WithItems, EveryEquipmentLayoutPutsWhatIsWornIntoItsSlot)
{
    const auto start = [](uint16_t id) { return Packet(id).U16(9).U16(kKnife).U8(5); };
    // After the item's type come identified, the places it fits, the place where it is worn, the
    // state flag and the refining level of 4. The newer layouts below move the two flags to a byte
    // at the end, and 0x0992 widens both places to 32 bits.
    const auto old = [&](uint16_t id) { return WithCards(start(id).U8(1).U16(2).U16(kRightHand).U8(1).U8(4)); };
    const struct {
        Packet list;
        uint32_t timeLimit;
        uint32_t extraValue;
    } cases[] = {
        {old(0x00a4), 0, 0},
        {old(0x0295).U32(99), 99, 0},
        {old(0x02d0).U32(99).U16(0).U16(6), 99, 6},
        {WithCards(start(0x0901).U16(2).U16(kRightHand).U8(4)).U32(99).U16(0).U16(6).U8(3), 99, 6},
        {WithCards(start(0x0992).U32(2).U32(kRightHand).U8(4)).U32(99).U16(0).U16(6).U8(3), 99, 6},
    };
    for (const auto& [list, timeLimit, extraValue] : cases) {
        Receive(list);
        const ITEM_INFO item = Session().GetEquipItem(kRightHandSlot);
        EXPECT_EQ(std::tuple(item.m_itemIndex, item.m_count, item.m_location, item.m_isIdentified, item.m_stateFlag,
                             item.m_refiningLevel, item.m_slot[3], item.m_timeLimit, item.m_extraValue),
                  std::tuple(9, 1, 2, true, true, 4, 7, timeLimit, extraValue))
            << list.Id();
        // The potions and the card remain. The knife from SetUp was equipment too, so the new list
        // has replaced it, and the worn one sits in its slot instead.
        EXPECT_EQ(Session().GetInventoryCount(), 2) << "only the stacks";
    }
}

TEST_F(WithItems, EquipmentFlagsMarkTheEggWhosePetIsOutAndWideMasksFillEverySlot)
{
    constexpr int kEgg = 9050, kTwoHander = 1160, kBothHands = 0x0022, kLeftHandSlot = 5;
    const auto record = [](Packet& list, int index, int itemId, int worn, int flags) {
        // The same mask is written as the place the item fits and the place where it is worn, so 0
        // stands for an item that lies in the inventory.
        list.U16(index).U16(itemId).U8(4).U16(worn).U16(worn).U8(0).Zeros(8).U32(0).U16(0).U16(0).U8(flags);
    };
    Packet list(0x0901);
    // In equipment flags bit 0 is identified, bit 1 the state and bit 2 the tab, unlike in the
    // stack lists, where bit 1 is the tab. So 0x07 sets all three for the egg, and 0x05 leaves the
    // knife's state unset.
    record(list, 9, kEgg, 0, 0x07);
    record(list, 10, kTwoHander, kBothHands, 0x01);
    record(list, 11, kKnife, 0, 0x05);
    Receive(list);

    // The egg's index is taken from the item whose state bit is set, without a packet about the
    // pet itself.
    EXPECT_EQ(Session().m_pet.eggIndex, 9);
    const ITEM_INFO egg = Session().GetInventoryItem(9);
    EXPECT_EQ(std::tuple(egg.GetItemId(), egg.m_isIdentified, egg.m_stateFlag, egg.m_tabFlag),
              std::tuple(kEgg, true, true, true));
    const ITEM_INFO knife = Session().GetInventoryItem(11);
    EXPECT_EQ(std::tuple(knife.m_isIdentified, knife.m_stateFlag, knife.m_tabFlag), std::tuple(true, false, true));
    // The mask 0x0022 has bits 1 and 5 set, and the bit numbers are the slot numbers, so one
    // weapon fills both.
    for (int slot : {kRightHandSlot, kLeftHandSlot})
        EXPECT_EQ(Session().GetEquipItem(slot).GetItemId(), kTwoHander) << slot;
    EXPECT_FALSE(Session().IsInInventory(10)) << "what is worn is not listed";
}

TEST_F(WithItems, AnItemIsWornAndTakenOffOnlyOnSuccess)
{
    // A result of 0 means opposite things in the two packets: it refuses in 0x00aa and succeeds in
    // 0x0999. Here both refuse, with the same message.
    Receive(Packet(0x0999).U16(kKnifeIndex).U32(kRightHand).U16(0).U8(2));
    Receive(Packet(0x00aa).U16(kKnifeIndex).U16(kRightHand).U16(0).U8(0));
    EXPECT_THAT(ChatTexts(), ElementsAre(GetMsgString(372), GetMsgString(372)));

    Receive(Packet(0x0999).U16(kKnifeIndex).U32(kRightHand).U16(0).U8(0));
    // Taking off is refused here, so the knife must still be worn and must not be back in the
    // inventory.
    Receive(Packet(0x00ac).U16(kKnifeIndex).U16(kRightHand).U8(0));
    EXPECT_TRUE(Session().IsEquippedIndex(kKnifeIndex));
    EXPECT_EQ(Held(kKnifeIndex), 0);

    // For this packet 0 is success, and the knife goes back to its old index with a count of 1.
    Receive(Packet(0x099a).U16(kKnifeIndex).U32(kRightHand).U8(0));
    EXPECT_EQ(Held(kKnifeIndex), 1);
}

TEST_F(WithItems, UsingAndDroppingTakeFromTheStack)
{
    Mode().m_pending.itemUse = Mode().m_pending.itemDrop = true;
    // The packet names the same index and item as the player's own stack, so the actor id alone
    // must keep the stack and the pending flag from changing.
    Receive(Packet(0x01c8).U16(kPotionIndex).U16(kPotion).U32(kOtherPlayerId).U16(0).U8(1));
    EXPECT_TRUE(Mode().m_pending.itemUse && Held(kPotionIndex) == 5) << "somebody else's potion";

    // The first packet gives the number that is left, the second the number that goes: 5 becomes
    // 4, and 4 less 3 is 1.
    Receive(Packet(0x01c8).U16(kPotionIndex).U16(kPotion).U32(kPlayerId).U16(4).U8(1));
    Receive(Packet(0x00af).U16(kPotionIndex).U16(3));
    EXPECT_EQ(Held(kPotionIndex), 1);
    EXPECT_FALSE(Mode().m_pending.itemUse || Mode().m_pending.itemDrop);
    EXPECT_THAT(ChatTexts(), ElementsAre(DisplayNameOf(kPotion) + " (3) has left your inventory."));
}

TEST_F(WithItems, ACardGoesIntoTheFirstFreeSlot)
{
    // The player holds nothing at 77 and 99, so of the three indexes offered only the knife's is
    // listed.
    Receive(Packet(0x017b).U16(77).U16(kKnifeIndex).U16(99));
    const std::vector<WindowMessage> listed = MessagesTo(WindowId::ItemComposition, WindowMsg::AddListIndex);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].args[0].Text(), std::to_string(kKnife));
    EXPECT_EQ(listed[0].args[1].Int(), kKnifeIndex);
    // The card moves from its stack into slot 0 of the knife, and its own stack, which held one,
    // is then empty.
    Receive(Packet(0x017d).U16(kKnifeIndex).U16(kCardIndex).U8(0));
    EXPECT_THAT(Session().GetInventoryItem(kKnifeIndex).m_slot, ElementsAre(kCard, 0, 0, 0));
    EXPECT_EQ(Held(kCardIndex), 0);
}

TEST_F(WithItems, TheStorageAddsUpAndEmptiesWhenItCloses)
{
    Receive(Packet(0x0995).Text("Vault", 24).U16(1).U16(kPotion).U8(0).U16(30).Zeros(17));
    // The count is above 65,535, so it is lost if it passes through 16 bits. With the 30 from the
    // list and the 10 taken out below it makes 70,020.
    Receive(Packet(0x01c4).U16(1).U32(70'000).U16(kPotion));
    // Moving is blocked by hand, as it is while an answer is awaited, so that the removal can be
    // seen to release it.
    Mode().m_canMoveItem = false;
    Receive(Packet(0x00f6).U16(1).U32(10));
    EXPECT_EQ(Session().GetStorageItemCountByIndex(1), 70'020);
    EXPECT_TRUE(Mode().m_canMoveItem && WindowMgr().IsOpen(WindowId::Storage));

    Receive(Packet(0x00f8));
    EXPECT_EQ(Session().GetStorageItemCount(), 0);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Storage));
}

TEST_F(WithItems, EachStorageRemovalRefreshesTheWindowOnceAndAllowsTheNextMove)
{
    Receive(Packet(0x00a5).U16(1).U16(kPotion).U8(0).U8(1).U16(10).U16(0));
    // Index 99 is not in the storage. The stack stays at 10 - 4 = 6, but the window is refreshed
    // and the next move allowed all the same, or the player could move nothing more.
    for (const auto& [index, left] : {std::pair{1, 6}, {99, 6}}) {
        ClearRecords();
        Mode().m_canMoveItem = false;
        Receive(Packet(0x00f6).U16(index).U32(4));
        EXPECT_EQ(Session().GetStorageItemCountByIndex(1), left) << index;
        EXPECT_EQ(MessagesTo(WindowId::Storage, WindowMsg::RefreshItems).size(), 1) << index;
        EXPECT_TRUE(Mode().m_canMoveItem) << index;
    }
}

TEST_F(RealStorage, AListNamesTheStorageUnlessItsTitleIsEmpty)
{
    Receive(Packet(0x0975).Text("Vault", 24));
    // This title is 24 zero bytes, and the name from the packet before it must stay on the window.
    Receive(Packet(0x0996).Zeros(24));
    EXPECT_THAT(TextsOf(WindowId::Storage), Contains("Vault"));
    // The title fills its field without a closing zero and is too wide for the window, so it is
    // shown shortened with dots.
    Receive(Packet(0x09d2).Text(std::string(24, 'W'), 24));
    EXPECT_THAT(TextsOf(WindowId::Storage), Contains(EndsWith("...")));
}

// The counts and the money limits travel unsigned.
TEST_F(WithItems, ACountOrAMoneyLimitPast2To31IsNoNegativeNumber)
{
    Receive(Packet(0x00a5).U16(1).U16(kPotion).U8(0).U8(1).U16(10).U16(0));
    // Read as signed this would be -1, and taking away -1 would leave 11 potions instead of none.
    Receive(Packet(0x00f6).U16(1).U32(0xFFFF'FFFF));
    EXPECT_EQ(Session().GetStorageItemCountByIndex(1), 0) << "more than the stack takes it all";
    Receive(Packet(0x01c4).U16(2).U32(3'000'000'000u).U16(kPotion));
    EXPECT_GT(Session().GetStorageItemCountByIndex(2), 0);

    Receive(Packet(0x0818).U32(kOtherPlayerId).U32(31).U32(3'000'000'000u).U32(40).U16(3).U8(0).U16(kPotion));
    const std::vector<WindowMessage> limits = MessagesTo(WindowId::BuyingStoreShop, WindowMsg::SetMoneyLimit);
    ASSERT_EQ(limits.size(), 1u);
    // The limit is passed on in 64 bits, so it keeps its exact value here.
    EXPECT_EQ(limits[0].args[0].Int64(), 3'000'000'000);

    Receive(Packet(0x08ca).U16(1).U16(2).U16(kPotion).U32(3'000'000'000u));
    ASSERT_TRUE(Session().FindCashShopItem(2, kPotion));
    EXPECT_GT(Session().FindCashShopItem(2, kPotion)->m_price, 0) << "a cash shop's price";

    Receive(Packet(0x09d5).U16(kPotion).U8(0).U32(3'000'000'000u).U32(3'000'000'000u).U16(50));
    ASSERT_EQ(Session().GetShopItemCount(), 1) << "a limited stock past 2^31 is still in stock";
    const ITEM_INFO goods = Session().GetShopItemByPos(0);
    // Price and count are held in signed 32-bit fields, so 3,000,000,000 is cut to the largest
    // value that fits instead of turning negative.
    EXPECT_EQ(std::tuple(goods.m_price, goods.m_count), std::tuple(INT32_MAX, INT32_MAX));
}

// What such a packet lacks reads as 0, and it still does its work.
TEST_F(WithItems, AViewOrAShopShorterThanItsHeaderStillOpens)
{
    Receive(Packet(0x02d7).Text("Brin", 24).U16(1).Zeros(13)); // 43 bytes
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::OtherEquip));
    EXPECT_EQ(Session().m_viewPlayer.name, "Brin");

    // The packet ends after the shop owner's id. The shop still opens with no goods, and the
    // player counts as talking to it.
    Receive(Packet(0x0133).U32(kOtherPlayerId)); // 8 bytes
    EXPECT_TRUE(Mode().m_isNpcTalking);
    EXPECT_EQ(MessagesTo(WindowId::VendingPurchase, WindowMsg::RefreshItems).size(), 1u);
}

TEST_F(WithItems, AnNpcSellsAndBuys)
{
    // The first price, 50, is the list price and the second, 40, what the player pays. The record
    // has no identified byte, so the client sets that itself.
    Receive(Packet(0x00c6).U32(50).U32(40).U8(0).U16(kPotion));
    const ITEM_INFO goods = Session().GetShopItemByPos(0);
    EXPECT_EQ(std::tuple(goods.GetItemId(), goods.m_listPrice, goods.m_price, goods.m_isIdentified),
              std::tuple(kPotion, 50, 40, true))
        << "a shop's goods are shown by their own names";
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::ItemShop));
    Receive(Packet(0x00ca).U8(1));
    EXPECT_THAT(m_chatLines, ElementsAre(ChatLine{GetMsgString(55), kChatRed}));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ItemShop));

    // Two records of index, price and raised price. The player has nothing at index 77, so that
    // one is left out, and the knife is offered at the second price, 31.
    Receive(Packet(0x00c7).U16(77).U32(1).U32(1).U16(kKnifeIndex).U32(25).U32(31));
    ASSERT_EQ(Session().GetShopItemCount(), 1) << "only what the inventory holds";
    EXPECT_EQ(Session().GetShopItemByPos(0).m_price, 31);
}

TEST_F(WithItems, AVendingShopClosesWithItsLastSale)
{
    Receive(Packet(0x0136).U32(kPlayerId).U32(900).U16(6).U16(3).U8(0).U16(kPotion).U8(1).Zeros(10));
    // Two of the three potions go, so the sale is logged with its 1234 and the shop gets no
    // command to close.
    Receive(Packet(0x09e5).U16(6).U16(2).U32(15).U32(1234).U32(1800));
    EXPECT_EQ(MessagesTo(WindowId::VendingLog, WindowMsg::AddSale).at(0).args[2].Int(), 1234);
    EXPECT_TRUE(MessagesTo(WindowId::VendingMyShop, WindowMsg::Command).empty());

    ClearRecords();
    std::vector<std::string> steps;
    // The hook is set only now, so the steps hold the last sale alone. It keeps shop messages and
    // chat lines in one list, because their order relative to each other is what counts.
    m_onWindowMessage = [&](WindowId window, WindowMsg msg, const MsgArgs& args) {
        if (window == WindowId::VendingMyShop)
            steps.push_back(fmt::format("shop {}", Raw(msg)));
        else if (msg == WindowMsg::AddChatLine)
            steps.push_back(args[0].Text());
        return MsgArg();
    };
    // This sells the one potion left. Both chat lines come before the shop window hears of
    // anything, so the item's name must be read before the shop closes.
    Receive(Packet(0x0137).U16(6).U16(1));
    EXPECT_THAT(steps, ElementsAre(FormatMsg(231, DisplayNameOf(kPotion), 1), GetMsgString(311), "shop 23", "shop 6"));
    EXPECT_EQ(MessagesTo(WindowId::VendingMyShop, WindowMsg::Command).at(0).args[0].As<ButtonId>(), ButtonId::Close);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Cart)) << "a sale refreshes the cart window but does not open it";
}

TEST_F(WithItems, AVisitedShopMergesItsRowsAndAnEmptyOwnShopClosesTheShopWindows)
{
    // Both rows use index 6 and differ just in their count, so they have to end up as one entry of
    // 2 + 3 = 5.
    const auto row = [](Packet& list, int count) { list.U32(50).U16(count).U16(6).U8(0).U16(kPotion).U8(1).Zeros(10); };
    Packet shop = Packet(0x0800).U32(kOtherPlayerId).U32(31);
    row(shop, 2);
    row(shop, 3);
    Receive(shop);
    EXPECT_EQ(Session().GetStoreListCount(), 1);
    EXPECT_EQ(Session().GetStoreListItemCountByIndex(6), 5);
    EXPECT_EQ(MessagesTo(WindowId::VendingPurchase, WindowMsg::SetNpcId).at(0).args[1].Int(), 31);
    EXPECT_TRUE(Mode().m_isNpcTalking);

    // The player's own shop arrives without a single row, which closes the windows of the visited
    // shop too and empties its list.
    Receive(Packet(0x0136).U32(kPlayerId));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::VendingShop) || WindowMgr().IsOpen(WindowId::VendingPurchase) ||
                 WindowMgr().IsOpen(WindowId::VendingMyShop));
    EXPECT_EQ(Session().GetStoreListCount(), 0);
}

TEST_F(WithItems, AVisitedBuyingStoreTellsItsListWindowEverythingBeforeThePicksWindow)
{
    // Window and message are recorded together, so the check covers the order between windows and
    // not just within one.
    std::vector<std::pair<WindowId, WindowMsg>> steps;
    m_onWindowMessage = [&](WindowId window, WindowMsg msg, const MsgArgs&) {
        if (msg != WindowMsg::ApplyLayout) // which a window with a saved place gets as it opens
            steps.emplace_back(window, msg);
        return MsgArg();
    };
    Receive(Packet(0x0818).U32(kOtherPlayerId).U32(31).U32(10'000).U32(40).U16(3).U8(0).U16(kPotion));
    using enum WindowId;
    // The list window gets its goods, the shop's id and the money limit before either selling
    // window is touched; the mirror comes last.
    EXPECT_THAT(steps, ElementsAre(std::pair(BuyingStoreShop, WindowMsg::RefreshItems),
                                   std::pair(BuyingStoreShop, WindowMsg::SetNpcId),
                                   std::pair(BuyingStoreShop, WindowMsg::SetMoneyLimit),
                                   std::pair(BuyingStoreSell, WindowMsg::RefreshItems),
                                   std::pair(BuyingStoreSell, WindowMsg::SetNpcId),
                                   std::pair(BuyingStoreSellMirror, WindowMsg::RefreshItems)));
}

TEST_F(WithItems, ACraftingListGivesItsKindWhereItsLayoutPutsIt)
{
    constexpr int kApple = 512, kTonic = 513;
    // 0x01ad holds nothing but item ids, and its fixed kind, 2, is told after them. 0x025a starts
    // with the kind, so it is told before the ids.
    const struct {
        Packet list;
        std::vector<std::pair<WindowMsg, int>> steps;
    } cases[] = {
        {Packet(0x01ad).U16(kApple).U16(kTonic),
         {{WindowMsg::Clear, 0},
          {WindowMsg::AddListId, kApple},
          {WindowMsg::AddListId, kTonic},
          {WindowMsg::SetArrowListKind, 2}}},
        {Packet(0x025a).U16(3).U16(kApple).U16(kTonic),
         {{WindowMsg::Clear, 0},
          {WindowMsg::SetArrowListKind, 3},
          {WindowMsg::AddListId, kApple},
          {WindowMsg::AddListId, kTonic}}},
    };
    for (const auto& [list, expected] : cases) {
        ClearRecords();
        Receive(list);
        std::vector<std::pair<WindowMsg, int>> steps;
        for (const WindowMessage& message : MessagesTo(WindowId::MakingArrowList))
            steps.emplace_back(message.msg, message.args[0].Int());
        EXPECT_EQ(steps, expected) << list.Id();
    }
}

TEST_F(WithItems, TheOwnBuyingStoreClosesWhenItHasBoughtEverything)
{
    Receive(Packet(0x0813).U32(kPlayerId).U32(90'000).U32(40).U16(3).U8(0).U16(kPotion));
    EXPECT_EQ(MessagesTo(WindowId::BuyingStoreMyShop, WindowMsg::SetMoneyLimit).at(0).args[0].Int(), 90'000);
    // Two of the three wanted are bought for 80, which leaves 90,000 - 80 = 89,920. One is still
    // wanted, so the shop stays open.
    Receive(Packet(0x09e6).U16(kPotion).U16(2).U32(80).U32(89'920).U32(kOtherPlayerId).U32(1800));
    EXPECT_EQ(MessagesTo(WindowId::BuyingStoreLog, WindowMsg::AddSale).at(0).args[1].UInt(), kOtherPlayerId);
    EXPECT_TRUE(MessagesTo(WindowId::BuyingStoreMyShop, WindowMsg::Command).empty());
    // The third potion completes the order. The limit shown drops to 0, not to the 89,880 that
    // would remain, and then the shop is told to close.
    Receive(Packet(0x081b).U16(kPotion).U16(1).U32(40));
    EXPECT_EQ(MessagesTo(WindowId::BuyingStoreMyShop, WindowMsg::SetMoneyLimit).back().args[0].Int(), 0);
    EXPECT_EQ(MessagesTo(WindowId::BuyingStoreMyShop, WindowMsg::Command).at(0).args[0].As<ButtonId>(),
              ButtonId::Close);
}

TEST_F(WithItems, ARefusedSaleToABuyingStoreLeavesIt)
{
    for (int result : {4, 6}) {
        for (WindowId id : {WindowId::BuyingStoreShop, WindowId::BuyingStoreSell, WindowId::BuyingStoreSellMirror})
            WindowMgr().MakeWindow(id);
        // The second round also drops the lines of the first, so the check after the loop speaks
        // of result 6 alone.
        ClearRecords();
        Receive(Packet(0x0824).U16(result).U16(kPotion));
        EXPECT_FALSE(WindowMgr().IsOpen(WindowId::BuyingStoreShop) || WindowMgr().IsOpen(WindowId::BuyingStoreSell) ||
                     WindowMgr().IsOpen(WindowId::BuyingStoreSellMirror))
            << result;
    }
    EXPECT_THAT(ChatTexts(), ElementsAre(FormatMsg(1747, DisplayNameOf(kPotion))));
}

TEST_F(WithItems, ASaleToABuyingStoreMayExceed32Bits)
{
    // Three at 2,000,000,000 each make 6,000,000,000, more than 32 bits hold, so the
    // multiplication itself has to be done in 64 bits.
    Receive(Packet(0x081c).U16(kPotionIndex).U16(3).U32(2'000'000'000));
    EXPECT_THAT(ChatTexts(), ElementsAre(EndsWith("(3) for 6000000000.")));
    EXPECT_EQ(Held(kPotionIndex), 2);
}

TEST_F(WithItems, ATradeRunsFromTheRequestToItsOutcome)
{
    const TradeState& trade = Session().m_trade;
    Session().m_status.money = 1000;
    Receive(Packet(0x01f4).Text("Bo", 24).U32(15).U16(40));
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::ExchangeAccept));
    // The answer carries no name, so the partner shown in the trade window is the one remembered
    // from the request.
    Receive(Packet(0x00e7).U8(3));
    EXPECT_EQ(MessagesTo(WindowId::Exchange, WindowMsg::SetTradePartner).at(0).args[0].Text(), "Bo");

    // The server's answers give an index and a result but no amount. The amount comes from here,
    // and both answers below use it.
    Mode().m_trade.addAmount = 2;
    Receive(Packet(0x00ea).U16(kPotionIndex).U8(0));
    // Index 0 stands for money: 2 are taken from the 1000, which leaves 998.
    Receive(Packet(0x00ea).U16(0).U8(0));
    EXPECT_EQ(std::tuple(trade.mine.items[0].m_count, Held(kPotionIndex), trade.mine.money, Session().m_status.money),
              std::tuple(2, 3, 2, 998));

    Receive(Packet(0x080f).U16(kKnife).U8(5).U32(1).U8(1).U8(0).U8(7));
    // An item id of 0 marks the partner's money. The negative amount is stored as it came, and one
    // cancel packet, 0x00ed, goes out.
    Receive(Packet(0x080f).U16(0).U8(0).U32(-5));
    EXPECT_EQ(trade.other.items[0].m_refiningLevel, 7);
    EXPECT_EQ(trade.other.money, -5) << "a negative amount ends the trade and is still what was offered";
    EXPECT_EQ(Sent(0x00ed).size(), 1u);

    // The outcome alone does not end the trade on the client; the money packet that follows it
    // closes the window and clears both offers.
    Receive(Packet(0x00f0).U8(0));
    EXPECT_TRUE(Mode().m_isTrading);
    Receive(Packet(0x00b1).U16(20).U32(998));
    EXPECT_FALSE(Mode().m_isTrading || WindowMgr().IsOpen(WindowId::Exchange));
    EXPECT_EQ(Session().CountMyExchangeItems(), 0);
}

// Makes the equipment view a real window, since the test reads the name from its drawn texts and
// relies on it being open or closed.
class EquipmentView : public WithItems {
protected:
    EquipmentView() { m_realWindows = {WindowId::OtherEquip}; }
};

TEST_F(EquipmentView, EachAnswerTogglesTheViewWhichKeepsOnlyWornItems)
{
    constexpr int kHat = 2220, kCostumeTop = 0x0400;
    const auto view = [](std::string_view name, std::initializer_list<std::pair<int, int>> worn) {
        Packet answer(0x0859);
        answer.Text(name, 24).U16(1).Zeros(14).U8(0);
        for (auto [itemId, mask] : worn)
            answer.U16(9).U16(itemId).U8(5).U8(1).U16(mask).U16(mask).U8(0).U8(0).Zeros(16);
        return answer;
    };
    // An empty slot keeps the id text of what it held, and holds none of it.
    const auto held = [](const ITEM_INFO& item) { return item.m_count > 0 ? item.GetItemId() : 0; };
    const auto hand = [&] { return held(Session().GetViewEquipItem(kRightHandSlot)); };
    const auto costumes = [&] {
        std::vector<int> ids;
        for (int slot = 0; slot < 10; ++slot)
            ids.push_back(held(Session().GetViewCostumeItem(slot)));
        return ids;
    };
    // The third item has a mask of 0, so it is not worn and must appear in none of the slots.
    Receive(view("Brin", {{kKnife, kRightHand}, {kHat, kCostumeTop}, {1202, 0}}));
    UIWindow* shown = WindowMgr().GetWindow(WindowId::OtherEquip);
    ASSERT_TRUE(shown);
    Frames();
    EXPECT_THAT(TextsOf(*shown), testing::Contains(testing::HasSubstr("Brin")));
    EXPECT_EQ(hand(), kKnife);
    EXPECT_THAT(costumes(), testing::Contains(kHat));
    EXPECT_THAT(costumes(), testing::Not(testing::Contains(1202))) << "what is not worn is not shown";

    // The view is open, so this answer closes it, even though it names somebody else, and it
    // clears what the last one had put into the slots.
    Receive(view("Orla", {}));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::OtherEquip)) << "asking again closes the view";
    EXPECT_EQ(hand(), 0);
    EXPECT_THAT(costumes(), testing::Not(testing::Contains(kHat)));

    // With the view closed again, the third answer opens it with its own name and item, free of
    // what Brin wore.
    Receive(view("Orla", {{1202, kRightHand}}));
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::OtherEquip));
    EXPECT_EQ(Session().m_viewPlayer.name, "Orla");
    EXPECT_EQ(hand(), 1202);
}

TEST_F(WithItems, AnExchangeOffersTheStonesOfItsKindButNeverTheWornAmmunition)
{
    for (const auto& [index, itemId] : {std::pair{5, 994}, {6, 990}, {7, 995}}) {
        ITEM_INFO stone;
        stone.m_itemIndex = index;
        stone.SetItemId(itemId);
        stone.m_count = 1;
        Session().AddInventoryItem(stone);
    }
    // The item at index 7 becomes the ammunition in use and must not be offered, though it is
    // still in the inventory.
    Session().m_equipedArrowIndex = 7;
    // Kind 3 offers all that is held but the ammunition: three items from SetUp and three stones,
    // less one, make 5. Kinds 1 and 2 find one stone each.
    for (const auto& [kind, offered] : {std::pair{1, 1}, {2, 1}, {3, 5}}) {
        Receive(Packet(0x07e3).U32(kind));
        EXPECT_EQ(Session().GetShopItemCount(), offered) << kind;
        EXPECT_EQ(MessagesTo(WindowId::ItemExchangeList, WindowMsg::RefreshItems).back().args[0].Int(), kind);
    }
    EXPECT_EQ(Session().GetShopItemByPos(0).m_price, 2);
}

TEST_F(WithItems, TradeRefusalsAreToldAndATradeShyPlayerRefusesAtOnce)
{
    Session().m_options.noTrade = true;
    Receive(Packet(0x00e5).Text("Bo", 24));
    // The refusal goes out at once with code 4, and the name is not kept, so a later answer cannot
    // speak of a partner who was never accepted.
    EXPECT_TRUE(WasSent(Packet(0x00e6).U8(4)));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ExchangeAccept));
    EXPECT_EQ(Mode().m_trade.partnerName, "") << "nobody asked";

    Session().m_options.noTrade = false;
    // Now the request is let through, which stores the name that the first refusal below puts into
    // its line.
    Receive(Packet(0x00e5).Text("Bo", 24));
    const std::pair<Packet, std::vector<std::string>> answers[] = {
        {Packet(0x01f5).U8(5), {FormatMsg(1708, "Bo")}},
        {Packet(0x01f5).U8(4), {GetMsgString(69)}},
        {Packet(0x00ea).U16(kPotionIndex).U8(1), {GetMsgString(73)}},
        {Packet(0x00ea).U16(kPotionIndex).U8(2), {}},
        {Packet(0x00ea).U16(kPotionIndex).U8(4), {GetMsgString(1939)}},
    };
    for (const auto& [answer, lines] : answers) {
        ClearRecords();
        // Blocked again before each answer, so the check after the loop shows that the last
        // refusal, by itself, allows items to be moved.
        Mode().m_canMoveItem = false;
        Receive(answer);
        EXPECT_EQ(ChatTexts(), lines);
    }
    EXPECT_TRUE(Mode().m_canMoveItem);
    // Three of the answers refuse to add the potions, and none of them may take any from the
    // stack.
    EXPECT_EQ(Held(kPotionIndex), 5);
}

TEST_F(WithItems, ASellListPricesOnlyTheIndexesItNames)
{
    ITEM_INFO first; // index 0 is also what an absent index looks up as
    first.m_itemIndex = 0;
    first.SetItemId(990);
    first.m_count = 1;
    Session().AddInventoryItem(first);
    // Nothing this packet names is held by the player, so the list stays empty and the item at
    // index 0 is not offered in its place. The sell window opens even so.
    Receive(Packet(0x00c7).U16(14).U16(9).U32(25).U32(31));
    EXPECT_EQ(Session().GetShopItemCount(), 0);
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::ItemSell));
}
