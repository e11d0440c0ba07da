// The item lists, the shops, the equipment and the trade.
#include "replay/CReplayMgr.h"
#include "session/BareSession.h"
#include "session/ItemRules.h"

using testing::ElementsAre;
using testing::IsEmpty;
using SessionItems = BareSession;

TEST_F(SessionItems, InventoryMergesByIndexAndKeepsItsOrder)
{
    // Rows prints each item as index:id x count. Adding returns true for a new row and false when
    // the index is already there and the counts are summed: 3 + 2 = 5. Index 3 has the same id 501
    // and still stays a row of its own.
    EXPECT_TRUE(m_session.AddInventoryItem(Item(2, 501, 3)));
    EXPECT_TRUE(m_session.AddInventoryItem(Item(3, 501, 1)));
    EXPECT_FALSE(m_session.AddInventoryItem(Item(2, 501, 2)));
    EXPECT_THAT(Rows(m_session.m_items.inventory), ElementsAre("2:501x5", "3:501x1"));

    m_session.MarkInventoryItem(2);
    EXPECT_TRUE(m_session.GetInventoryItem(2).m_marked);
    // Taking even one piece clears the mark, though four pieces remain.
    m_session.RemoveInventoryItem(2, 1);
    EXPECT_FALSE(m_session.GetInventoryItem(2).m_marked);
    // Taking 7 from a stack of 1 removes the row instead of leaving a negative count. An update
    // for the unknown index 9 adds a row even with count 0.
    m_session.RemoveInventoryItem(3, 7);
    m_session.UpdateInventoryItem(Item(9, 502, 0));
    EXPECT_THAT(Rows(m_session.m_items.inventory), ElementsAre("2:501x4", "9:502x0"));

    // For a row that is already held, an update sets the count instead of adding to it, and a
    // count of 0 removes the row. Index 9 also takes the new id 503.
    m_session.UpdateInventoryItem(Item(2, 501, 0));
    m_session.UpdateInventoryItem(Item(9, 503, 6));
    EXPECT_THAT(Rows(m_session.m_items.inventory), ElementsAre("9:503x6"));
    // One row is left, so position 1 is just past the end. Both bad positions give an empty item
    // with index 0.
    EXPECT_EQ(m_session.GetInventoryItemByPos(1).m_itemIndex, 0);
    EXPECT_EQ(m_session.GetInventoryItemByPos(-1).m_itemIndex, 0);
}

TEST_F(SessionItems, EachKindOfListPacketReplacesOnlyItsOwnItems)
{
    // The index is the type plus 2, so the rows left over tell which types survived: "6" is type 4
    // and "17" is type 15.
    for (int type : {0, 4, 10, 15, 16}) {
        ITEM_INFO item = Item(type + 2, 500, 1);
        item.m_itemType = type;
        m_session.AddInventoryItem(item);
    }
    // The copy restores the full list, so that the second removal starts from the same five rows
    // as the first.
    const ItemList all = m_session.m_items.inventory;
    m_session.RemoveInventoryNormalItems();
    EXPECT_THAT(Rows(m_session.m_items.inventory), ElementsAre("6:500x1", "17:500x1"));
    m_session.m_items.inventory = all;
    m_session.RemoveInventoryEquipItems();
    EXPECT_THAT(Rows(m_session.m_items.inventory), ElementsAre("2:500x1", "12:500x1", "18:500x1"));
}

TEST_F(SessionItems, NoMoreIsSoldThanIsHeld)
{
    m_session.AddInventoryItem(Item(2, 501, 5));
    // Five are held. 6 is too many, 4 is taken, 3 more would make 7 and is refused whole, and
    // index 8 is not held at all. So 4 remain for sale.
    for (const ITEM_INFO& pick : {Item(2, 501, 6), Item(2, 501, 4), Item(2, 501, 3), Item(8, 502, 1)})
        m_session.AddSellItem(pick);
    EXPECT_THAT(Rows(m_session.m_items.sell), ElementsAre("2:501x4"));
    EXPECT_TRUE(m_session.CanSellAll());
    // The sell list is checked against the inventory as it is now: 3 are left there, fewer than
    // the 4 picked.
    m_session.RemoveInventoryItem(2, 2);
    EXPECT_FALSE(m_session.CanSellAll());
}

TEST_F(SessionItems, LargePurchasesHaveTheirTrueTotals)
{
    // The id is compared as a number, so "0123" in the record is found again as "123". The 300 is
    // the second price, which gives 30000 * 300 = 9,000,000.
    m_session.AddShopItemFromRecord({.index = -1, .price = 1'000'000, .itemName = "0123"}, 30000, 300);
    ITEM_INFO pick = m_session.GetShopItemByPos(0);
    pick.m_count = 15000;
    m_session.AddPurchaseItem(pick);
    // The same pick twice makes 15000 + 15000 = 30000 pieces. Item 1234 has the same index -1 but
    // must not join them, so the index alone cannot decide what is merged.
    m_session.AddPurchaseItem(pick);
    m_session.AddPurchaseItem(Item(-1, 1234, 1));

    EXPECT_EQ(m_session.GetPurchaseAmountById("123"), 30000);
    // 30000 * 1,000,000 does not fit in 32 bits, so the sum has to be formed in a wider type.
    EXPECT_EQ(m_session.GetPurchaseTotal(), 30'000'000'000);
    EXPECT_EQ(m_session.GetPurchaseSecondTotal(), 9'000'000);
}

TEST_F(SessionItems, AnNpcBuysOnlyWhatIsInTheInventory)
{
    m_session.AddInventoryItem(Item(2, 501, 5));
    // With true the count comes from the inventory row of that index, here 5, and the price from
    // the record. Index 3 is not held, so its record leaves no row.
    m_session.AddShopItem({.index = 2, .price = 25, .itemName = "501"}, true);
    m_session.AddShopItem({.index = 3, .price = 25, .itemName = "502"}, true);
    EXPECT_THAT(Rows(m_session.m_items.shop), ElementsAre("2:501x5"));
    EXPECT_EQ(m_session.GetShopItemByPos(0).m_price, 25);
}

TEST_F(SessionItems, ABuyingStoreIsOfferedWhatItWantsAtItsPrice)
{
    // Without its file the list fails to load, which the caller is told by false.
    EXPECT_FALSE(m_session.LoadBuyingStoreItemList());
    // A line end parts two ids as well as a '#'.
    m_folder.Write("data/BuyingStoreItemList.txt", "// ids\r\n909#\r\n501\r\n");
    ASSERT_TRUE(m_session.LoadBuyingStoreItemList());
    for (const ITEM_INFO& item : {Item(2, 501, 5), Item(3, 1201, 1), Item(4, 909, 7)})
        m_session.AddInventoryItem(item);
    // The store wants 909 and 1201, while the file names 909 and 501. Only 909 is in both, so it
    // alone is left after pricing.
    for (int id : {909, 1201}) {
        ITEM_INFO wanted = Item(id, id, 10);
        wanted.m_listPrice = 40;
        m_session.AddStoreListItem(wanted);
    }

    m_session.BuildBuyingStoreCandidates();
    EXPECT_THAT(Rows(m_session.m_items.mirror), ElementsAre("2:501x5", "4:909x7"));
    // Pricing drops the candidates the store does not want. The row keeps the 7 that are held, not
    // the 10 that are wanted, and its price is taken from m_listPrice.
    m_session.PriceBuyingStoreCandidates();
    EXPECT_THAT(Rows(m_session.m_items.mirror), ElementsAre("4:909x7"));
    EXPECT_EQ(m_session.GetMirrorItem(4).m_price, 40);
}

TEST_F(SessionItems, ASaleLearnsWhichItemWasSold)
{
    m_session.AddMyShopItem(Item(4, 909, 2));
    // The sale knows only index and count; its id is 0. Removing the row writes the id back into
    // the argument, so it must be a variable that the caller reads afterwards.
    ITEM_INFO sale = Item(4, 0, 2);
    m_session.RemoveMyShopItem(sale);
    EXPECT_EQ(sale.GetItemId(), 909);
    EXPECT_EQ(m_session.GetMyShopItemCount(), 0);
}

TEST_F(SessionItems, CashShopTabsOutOfRangeAreIgnored)
{
    // Tabs run from 0 to 9, so -1 and 10 are the nearest bad values on both sides. The last tab is
    // 9, and looking in tab 10 gives null.
    for (int tab : {-1, 10})
        m_session.AddCashShopItem(Item(0, 501, 1), tab);
    EXPECT_TRUE(m_session.IsCashShopEmpty());
    m_session.AddCashShopItem(Item(0, 501, 1), 9);
    EXPECT_TRUE(m_session.IsInLastCashShopTab(501));
    EXPECT_EQ(m_session.FindCashShopItem(10, 501), nullptr);
}

TEST_F(SessionItems, LocationsNameTheirSlots)
{
    // A location is a set of bits, and the result holds at most three slots in rising order,
    // filled up with -1. 0x301 has bits 0, 8 and 9. The costume bits 0x1C00 lead to the same three
    // numbers, and 0x3FF, with ten bits set, is cut after the first three.
    const std::pair<int, std::array<int, 3>> cases[] = {
        {0x301, {0, 8, 9}},     {0x1C00, {0, 8, 9}},      {0x8000, {15, -1, -1}},
        {0x10000, {4, -1, -1}}, {0x400000, {-1, -1, -1}}, {0x3FF, {0, 1, 2}},
    };
    for (const auto& [location, slots] : cases)
        EXPECT_EQ(GetEquipSlotIndexes(location), slots) << location;
}

TEST_F(SessionItems, AHeadgearForTwoSlotsComesBackOnce)
{
    m_session.AddInventoryItem(Item(5, 2220, 1));
    ITEM_INFO helmet = Item(5, 2220, 1, 0x300);
    helmet.m_equipState = kBindsWhenWorn;
    // Wearing takes the row out of the inventory and puts the same item into slots 8 and 9. An
    // item that binds when worn is bound from this moment.
    m_session.EquipItem(helmet);
    EXPECT_EQ(m_session.GetInventoryCount(), 0);
    EXPECT_TRUE(m_session.IsEquippedIndex(5));
    EXPECT_EQ(m_session.GetEquipItem(8).m_equipState, kBoundToCharacter);
    EXPECT_EQ(m_session.GetEquipItem(9).m_itemIndex, 5);

    // The cap is not worn, so it is looked up by m_location, not m_wearLocation. The result points
    // into the session's own slot and is no copy.
    ITEM_INFO cap;
    cap.m_location = 0x100;
    EXPECT_EQ(m_session.GetEquippedItemFor(cap), &m_session.m_equipment.worn[8]);

    // The second time the slots are empty, and the last location has none.
    for (int location : {0x300, 0x300, 0x400000})
        m_session.UnequipItem(location);
    EXPECT_THAT(Rows(m_session.m_items.inventory), ElementsAre("5:2220x1"));
    EXPECT_EQ(m_session.GetInventoryItem(5).m_wearLocation, 0);
    EXPECT_FALSE(m_session.IsEquippedIndex(5));
    EXPECT_EQ(m_session.GetEquippedItemFor(cap), nullptr);
}

TEST_F(SessionItems, TakingOffOneHalfOfAHeadgearLeavesTheOtherWorn)
{
    m_session.AddInventoryItem(Item(5, 2220, 1));
    m_session.EquipItem(Item(5, 2220, 1, 0x300));
    m_session.UnequipItem(0x100);
    EXPECT_EQ(m_session.GetEquipItem(8).m_count, 0);
    EXPECT_EQ(m_session.GetEquipItem(9).m_itemIndex, 5);
    EXPECT_THAT(Rows(m_session.m_items.inventory), ElementsAre("5:2220x1"));
}

TEST_F(SessionItems, AViewedCostumeHasOnlyTenSlots)
{
    // 0x10000 leads to slot 4 of the costume list, while the equipment list has its own slot 4,
    // which stays empty. A slot outside 0 to 9 gives an empty item.
    m_session.SetViewCostumeItem(Item(6, 2300, 1, 0x10000));
    EXPECT_EQ(m_session.GetViewCostumeItem(4).m_itemIndex, 6);
    EXPECT_EQ(m_session.GetViewEquipItem(4).m_count, 0);
    for (int slot : {10, -1, kAmmunitionSlot})
        EXPECT_EQ(m_session.GetViewCostumeItem(slot).m_count, 0) << slot;
}

TEST_F(SessionItems, CostumesAndAmmunitionHavePlacesOfTheirOwn)
{
    ITEM_INFO costume = Item(6, 2300, 1, 0x10000);
    costume.m_timeLimit = 99;
    m_session.EquipItem(costume);
    EXPECT_EQ(m_session.GetCostumeItem(4).m_timeLimit, 99u);
    for (int slot : {-1, 10, 15})
        EXPECT_EQ(m_session.GetCostumeItem(slot).m_itemIndex, 0) << slot;
    EXPECT_EQ(m_session.GetEquipItem(4).m_count, 0);

    m_session.AddInventoryItem(Item(7, 1750, 200));
    // Ammunition is chosen by its inventory index and the whole stack of 200 moves to its slot.
    // Taking it off by location brings the whole stack back.
    m_session.SetEquipedArrowIndex(7);
    EXPECT_EQ(m_session.GetEquipItem(kAmmunitionSlot).m_count, 200);
    m_session.UnequipItem(kAmmunitionLocation);
    EXPECT_FALSE(m_session.IsEquippedIndex(7));
    EXPECT_THAT(Rows(m_session.m_items.inventory), ElementsAre("7:1750x200"));
}

TEST_F(SessionItems, AnOfferComesBackOnlyWhenTheTradeReturnsIt)
{
    for (bool returns : {false, true}) {
        m_session.m_trade.returnsOffer = returns;
        m_session.m_status.money = 100;
        // Each round starts by setting the row to 5 again, since the first round leaves only 2
        // there.
        m_session.UpdateInventoryItem(Item(2, 501, 5));
        ASSERT_TRUE(m_session.MoveItemToExchange(Item(2, 501, 1)));
        ASSERT_TRUE(m_session.MoveItemToExchange(Item(2, 501, 2)));
        // The two offers from index 2 share one place in the trade. Setting the money takes
        // nothing from m_status.money, but a returned offer adds it: 100 + 40 = 140.
        m_session.SetMyExchangeMoney(40);
        EXPECT_EQ(m_session.CountMyExchangeItems(), 1);

        m_session.ClearExchangeItems();
        EXPECT_EQ(m_session.GetInventoryItem(2).m_count, returns ? 5 : 2);
        EXPECT_EQ(m_session.m_status.money, returns ? 140 : 100);
        EXPECT_FALSE(m_session.IsOfferedItem(2));
    }
}

TEST_F(SessionItems, AFullOfferTakesNothingFromTheInventory)
{
    // Indexes 2 to 11 fill the ten places. Index 12 is the eleventh offer: it is refused before
    // anything leaves the inventory.
    for (int index = 2; index < 13; ++index) {
        m_session.AddInventoryItem(Item(index, 501, 1));
        EXPECT_EQ(m_session.MoveItemToExchange(Item(index, 501, 1)), index < 12);
        // The other side's items all have index 0 and id 501 and still take a place each, or the
        // list would never be full.
        m_session.AddOtherExchangeItem(Item(0, 501, 1));
    }
    EXPECT_THAT(Rows(m_session.m_items.inventory), ElementsAre("12:501x1"));
    EXPECT_TRUE(m_session.IsOtherExchangeFull());
}

TEST_F(SessionItems, ANewLogInKeepsOnlyWhatTheMapServerReplaces)
{
    m_session.AddInventoryItem(Item(2, 501, 1));
    m_session.AddStorageItem(Item(2, 501, 1));
    m_session.AddPurchaseItem(Item(2, 501, 1));
    m_session.AddOtherExchangeItem(Item(2, 501, 1));
    m_session.AddPartyMember({.m_characterName = "Ash"});
    m_session.ResetForLogin();

    EXPECT_EQ(m_session.GetInventoryCount(), 1);
    EXPECT_THAT(Rows(m_session.m_items.storage), IsEmpty());
    EXPECT_THAT(Rows(m_session.m_items.purchase), IsEmpty());
    EXPECT_EQ(m_session.CountOtherExchangeItems(), 0);
    EXPECT_EQ(m_session.GetPartyMemberCount(), 0);
}

TEST_F(SessionItems, APlaybackKeepsTheRecordedStorage)
{
    CReplayMgr replay;
    replay.SetState(kReplayPlaying);
    // During playback the call still returns true although nothing is stored, so the result does
    // not tell whether the list changed.
    EXPECT_TRUE(m_session.AddStorageItem(Item(2, 501, 1)));
    EXPECT_THAT(Rows(m_session.m_items.storage), IsEmpty());

    // Once allowed, playback stores the 1, and the idle state adds 2 more to the same row, which
    // makes 3.
    replay.AllowStorageChanges(true);
    m_session.AddStorageItem(Item(2, 501, 1));
    replay.SetState(kReplayIdle);
    m_session.AddStorageItem(Item(2, 501, 2));
    EXPECT_THAT(Rows(m_session.m_items.storage), ElementsAre("2:501x3"));
}

TEST_F(SessionItems, ABuyingStoreTakesEachItemOnceAndWhole)
{
    for (bool buyingStore : {true, false}) {
        // The lists outlive a round, so both are emptied, or the first adds of the second round
        // would find their rows there.
        m_session.ClearShopMake();
        m_session.ClearMirror();
        const MirrorKind kind = buyingStore ? MirrorKind::Buying : MirrorKind::Vending;
        EXPECT_TRUE(m_session.AddShopMakeItem(Item(2, 501, 3), buyingStore));
        // False means only that no new row was made. The buying store ignores the second item,
        // while vending adds its count to the row.
        EXPECT_FALSE(m_session.AddShopMakeItem(Item(2, 501, 3), buyingStore));
        EXPECT_TRUE(m_session.AddMirrorItem(Item(4, 909, 5), kind));
        EXPECT_FALSE(m_session.AddMirrorItem(Item(4, 909, 5), kind));

        // The buying store drops the whole row, whatever count is given. Vending subtracts it: 3 +
        // 3 - 1 = 5 and 5 + 5 - 1 = 9.
        EXPECT_TRUE(m_session.RemoveShopMakeItem(Item(2, 501, 1), buyingStore));
        EXPECT_TRUE(m_session.UpdateMirrorItem(Item(4, 909, 1), kind));
        using Expected = std::vector<std::string>;
        EXPECT_EQ(Rows(m_session.m_items.shopMake), buyingStore ? Expected() : Expected{"2:501x5"});
        EXPECT_EQ(Rows(m_session.m_items.mirror), buyingStore ? Expected() : Expected{"4:909x9"});
    }
    EXPECT_FALSE(m_session.RemoveShopMakeItem(Item(3, 501, 1), false));
}
