// Windows that show what the server offers, on contact sheets in /tmp, each opened and filled as a player meets it:
// by the server's packet, or by the window that leads to it. Each draws its content, and what its buttons send is
// what the server needs to act on that content.
#include "core/FrameTimer.h"
#include "gamemode/CGameMode.h"
#include "sample/server/Reply.h"
#include "session/CSession.h"
#include "support/ContactSheet.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/StorageLists.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using sample::Reply;
using testing::Contains, testing::IsEmpty;

constexpr int kTonicIndex = 2, kSecondTonicIndex = 7, kSwordIndex = 10, kKnifeIndex = 11;

struct FilledWindowSheets : Online {
    void Look(std::string_view sheetName, std::initializer_list<SheetWindow> windows)
    {
        WindowSheet(*this, [this](int frames) { Play(frames * kTickMs); }).LookAtAll(sheetName, windows);
    }

    void Arrive(const Reply& packet)
    {
        ServerSide().Send(packet);
        Play(100);
    }

    // The requests of one kind that reached the server, in order.
    std::vector<Bytes> Sent(uint16_t id) const
    {
        std::vector<Bytes> found;
        for (const Bytes& request : m_server.Requests())
            if (ByteView(request).U16(0) == id)
                found.push_back(request);
        return found;
    }

    // Two stacks of tonics, apples and moss, a sword and a knife.
    void GiveItems()
    {
        struct Stack {
            int index, id, type, count;
        };
        constexpr Stack kStacks[] = {
            {kTonicIndex, 501, 0, 12}, {3, 512, 0, 5}, {5, 901, 3, 8}, {kSecondTonicIndex, 501, 0, 4}};
        Reply stacks = Reply::Variable(0x00a3, 4 + 10 * std::size(kStacks));
        for (size_t at = 4; const Stack& each : kStacks) {
            stacks.U16(at, each.index).U16(at + 2, each.id).U8(at + 4, each.type).U8(at + 5, 1);
            stacks.U16(at + 6, each.count);
            at += 10;
        }
        Reply gear = Reply::Variable(0x00a4, 4 + 2 * 20);
        gear.U16(4, kSwordIndex).U16(6, 1101).U8(8, 4).U8(9, 1).U16(10, 2);
        gear.U16(24, kKnifeIndex).U16(26, 1201).U8(28, 4).U8(29, 1).U16(30, 2);
        Arrive(stacks);
        Arrive(gear);
    }
};

// A record of an offer to repair or refine: the inventory index, the item id and nine bytes that the server wants
// back unchanged.
void AddGearRecord(Reply& offer, size_t at, int index, int itemId, int refine)
{
    offer.U16(at, index).U16(at + 2, itemId).U8(at + 4, refine).U16(at + 5, 4001).U16(at + 11, 0x5a5a);
}

Reply GearOffer(uint16_t id)
{
    Reply offer = Reply::Variable(id, 4 + 2 * 13);
    AddGearRecord(offer, 4, kSwordIndex, 1101, 3);
    AddGearRecord(offer, 17, kKnifeIndex, 1201, 0);
    return offer;
}

TEST_F(FilledWindowSheets, TheCraftingOffers)
{
    EnterWorld();
    GiveItems();
    const auto offered = [this](Reply offer, WindowId window) {
        // Each time a new offer, in a new window.
        return LookOptions{.fill = [this, offer, window](UIWindow&) {
            WindowMgr().DeleteWindow(window);
            Arrive(offer);
            ClickText(*this, window, "Skinning Knife");
        }};
    };
    // The two tonic stacks, checked, and the sword, which cannot join them.
    Reply mergeable = Reply::Variable(0x096d, 4 + 3 * 2).U16(4, kTonicIndex).U16(6, kSwordIndex);
    mergeable.U16(8, kSecondTonicIndex);
    const LookOptions merging{.fill = [this, mergeable](UIWindow&) {
        // The window waits for the server's answer after OK, and the boxes stay as they were.
        if (!Sent(0x096e).empty())
            return;
        WindowMgr().DeleteWindow(WindowId::MergeItem);
        Arrive(mergeable);
        UIWindow* merge = WindowMgr().GetWindow(WindowId::MergeItem);
        for (const int column : {0, 2})
            Click(merge->GetGlobalCoor({25 + 35 * column, 32}));
        Play(50);
    }};
    Look("offers",
         {WINDOW(ItemRepair, offered(GearOffer(0x01fc), WindowId::ItemRepair)),
          WINDOW(WeaponRefine, offered(GearOffer(0x0221), WindowId::WeaponRefine)), WINDOW(MergeItem, merging)});

    // OK hands back the chosen record byte for byte, Cancel the index 0xFFFF.
    const std::vector<Bytes> repairs = Sent(0x01fd);
    ASSERT_EQ(repairs.size(), 2u);
    const Bytes offer = GearOffer(0x01fc).Data();
    EXPECT_THAT(ByteView(repairs[0]).Sub(2).Span(), testing::ElementsAreArray(ByteView(offer).Sub(17, 13).Span()));
    EXPECT_EQ(ByteView(repairs[1]).U16(2), 0xffffu);
    const std::vector<Bytes> refines = Sent(0x0222);
    ASSERT_EQ(refines.size(), 2u);
    EXPECT_EQ(ByteView(refines[0]).U32(2), uint32_t(kKnifeIndex));
    EXPECT_EQ(ByteView(refines[1]).U32(2), 0xffff'ffffu);
    const std::vector<Bytes> merges = Sent(0x096e);
    ASSERT_FALSE(merges.empty());
    EXPECT_EQ(ByteView(merges[0]).U16(2), 8u);
    EXPECT_EQ(ByteView(merges[0]).U16(4), uint16_t(kTonicIndex));
    EXPECT_EQ(ByteView(merges[0]).U16(6), uint16_t(kSecondTonicIndex));
    EXPECT_FALSE(Sent(0x0974).empty());
}

TEST_F(FilledWindowSheets, TheStorageByCategory)
{
    EnterWorld();
    struct Stored {
        int index, id, type, count;
    };
    // One or two of each category: use, cash, armour, weapons, ammunition, cards and the rest.
    constexpr Stored kStacks[] = {{1, 501, 0, 30}, {2, 512, 0, 14}, {3, 7001, 18, 1}, {4, 1750, 10, 200},
                                  {5, 4001, 6, 2}, {6, 901, 3, 20}, {7, 602, 2, 3}};
    Reply stacks = Reply::Variable(0x00a5, 4 + 10 * std::size(kStacks));
    for (size_t at = 4; const Stored& each : kStacks) {
        stacks.U16(at, each.index).U16(at + 2, each.id).U8(at + 4, each.type).U8(at + 5, 1).U16(at + 6, each.count);
        at += 10;
    }
    constexpr Stored kGear[] = {{8, 2302, 4, 1}, {9, 2101, 4, 1}, {10, 1101, 5, 1}};
    Reply gear = Reply::Variable(0x00a6, 4 + 20 * std::size(kGear));
    for (size_t at = 4; const Stored& each : kGear) {
        gear.U16(at, each.index).U16(at + 2, each.id).U8(at + 4, each.type).U8(at + 5, 1);
        at += 20;
    }
    Arrive(stacks);
    Arrive(gear);
    Arrive(Reply(0x00f2, 6).U16(2, std::size(kStacks) + std::size(kGear)).U16(4, 600));
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::Storage));

    // The search window is opened by the storage's find button, with what was typed beside it.
    const LookOptions searched{.fill = [this](UIWindow&) {
        WindowMgr().DeleteWindow(WindowId::StorageFind);
        for (UIWindow* child : WindowMgr().GetWindow(WindowId::Storage)->Children())
            if (UIEditable* edit = child->AsEditable())
                edit->SetText("Tonic");
        ClickButton(*this, WindowId::Storage, ButtonId::Find);
    }};
    WindowSheet sheet(*this, [this](int frames) { Play(frames * kTickMs); });
    for (int category = 0; category < kStorageCategoryCount; ++category) {
        const std::string name = fmt::format("StorageSub+{}", category);
        EXPECT_THAT(sheet.Look(WindowId::StorageSub + category, name).Faults(), IsEmpty());
    }
    EXPECT_THAT(sheet.Look(WindowId::StorageFind, "StorageFind", searched).Faults(), IsEmpty());
    EXPECT_TRUE(sheet.Save("/tmp/sheet-storage-categories.png"));
}

TEST_F(FilledWindowSheets, TheClan)
{
    EnterWorld();
    constexpr size_t kNameSize = 24;
    Reply clan = Reply::Variable(0x098a, 74 + 3 * kNameSize).U32(4, 1).Text(8, kNameSize, "Tidewardens");
    clan.Text(32, kNameSize, "Orla").Text(56, 16, "tarnwick.gat").U8(72, 2).U8(73, 1);
    clan.Text(74, kNameSize, "Reedcutters").Text(98, kNameSize, "Lamplighters").Text(122, kNameSize, "Ashen Hand");
    Arrive(clan);
    Arrive(Reply(0x0988, 6).U16(2, 14).U16(4, 52));
    Press(Key::G, {Key::Control});
    UntilOpen(WindowId::ClanInfo);
    Look("clan", {WINDOW(ClanInfo)});
    const std::vector<std::string> texts = TextsOf(WindowId::ClanInfo);
    for (const char* name : {"Tidewardens", "Orla", "Reedcutters", "Lamplighters", "Ashen Hand"})
        EXPECT_THAT(texts, Contains(testing::HasSubstr(name)));
}

TEST_F(FilledWindowSheets, TheShopsOfOtherPlayers)
{
    EnterWorld();
    constexpr uint32_t kOwner = 2'000'050, kStore = 77;
    constexpr int kSwordAt = 4, kMailAt = 9;
    Reply shop = Reply::Variable(0x0800, 12 + 2 * 22).U32(4, kOwner).U32(8, kStore);
    shop.U32(12, 1200).U16(16, 1).U16(18, kSwordAt).U8(20, 4).U16(21, 1101).U8(23, 1);
    shop.U32(34, 3400).U16(38, 1).U16(40, kMailAt).U8(42, 5).U16(43, 2302).U8(45, 1);
    // The player picks both goods from the stall and buys them; the confirmation tells the total.
    const LookOptions buying{.fill = [this, shop](UIWindow&) {
        if (!Session().m_items.vendingPurchase.IsEmpty())
            return;
        Arrive(shop);
        const UIWindow* stall = WindowMgr().GetWindow(WindowId::VendingShop);
        const UIWindow* picks = WindowMgr().GetWindow(WindowId::VendingPurchase);
        ASSERT_TRUE(stall && picks);
        for (const int row : {0, 1}) {
            Drag(stall->GetGlobalCoor({56, 33 + 32 * row}), MiddleOf(*picks));
            Play(50);
        }
        ClickButton(*this, WindowId::VendingPurchase, ButtonId::Ok);
        Play(50);
    }};
    Look("stalls", {WINDOW(VendingConfirm, buying)});
    const std::vector<Bytes> purchases = Sent(0x0801);
    ASSERT_EQ(purchases.size(), 1u);
    const ByteView purchase(purchases[0]);
    EXPECT_EQ(purchase.U16(2), 20u);
    EXPECT_EQ(purchase.U32(4), kOwner);
    EXPECT_EQ(purchase.U32(8), kStore);
    EXPECT_EQ(purchase.U16(12), 1u);
    EXPECT_EQ(purchase.U16(14), uint16_t(kSwordAt));
    EXPECT_EQ(purchase.U16(18), uint16_t(kMailAt));
}

// A stall's offer found by the store search: the stall's two ids, its name and the goods.
void AddFound(Reply& results, size_t at, int stall, std::string_view name, int itemId, int type, int price)
{
    results.U32(at, 2'000'100 + stall).U32(at + 4, 500 + stall).Text(at + 8, 80, name);
    results.U16(at + 88, itemId).U8(at + 90, type).U32(at + 91, price).U16(at + 95, 1 + stall % 4);
}

TEST_F(FilledWindowSheets, TheStoreSearch)
{
    m_server.Script(0x0819, [](sample::Visitor&, ByteView) {}); // the sheet's own stalls answer
    EnterWorld();
    Arrive(Reply(0x083a, 5).U16(2, 0).U8(4, 5));
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::SearchStore));
    // Twelve stalls answer the search for tonics: one page full and two on the next.
    constexpr size_t kFound = 12, kRecordSize = 106;
    Reply results = Reply::Variable(0x0836, 7 + kFound * kRecordSize).U8(4, 1).U8(6, 4);
    const char* const stalls[] = {"Brin's Remedies", "The Green Door",
                                  "Old Maud's Cures and Curiosities, Finest in Tarnwick"};
    for (size_t stall = 0; stall < kFound; ++stall)
        AddFound(results, 7 + stall * kRecordSize, int(stall), stalls[stall % 3], stall % 2 ? 502 : 501, 0,
                 int(40 + 7 * stall * stall * stall));
    const LookOptions searched{.fill = [this, results](UIWindow& window) {
        if (!Session().m_storeSearch.results.empty())
            return;
        for (UIWindow* child : window.Children())
            if (UIEditable* edit = child->AsEditable()) {
                edit->SetText("Tonic");
                break;
            }
        ClickText(*this, WindowId::SearchStore, "Names that contain the word");
        ClickButton(*this, WindowId::SearchStore, ButtonId::Find);
        Arrive(results);
    }};
    searched.fill(*WindowMgr().GetWindow(WindowId::SearchStore));
    const std::vector<Bytes> searches = Sent(0x0819);
    ASSERT_EQ(searches.size(), 1u);
    const ByteView search(searches[0]);
    EXPECT_EQ(search.U8(4), 0u) << "stalls that sell";
    EXPECT_EQ(search.U16(2), 15u + 2 * search.U8(13));
    EXPECT_THAT(search.Sub(15, 2 * search.U8(13)).Span(), testing::IsSupersetOf({uint8_t{501 & 0xff}}));
    // A double click on a stall's name asks the server to open that stall.
    const UIWindow& window = *WindowMgr().GetWindow(WindowId::SearchStore);
    DoubleClick(window.GetGlobalCoor({100, 100 + 25 + 12}));
    Play(50);
    const std::vector<Bytes> opened = Sent(0x0838);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(ByteView(opened[0]).U32(2), 501u);
    EXPECT_EQ(ByteView(opened[0]).U32(6), 2'000'101u);
    EXPECT_EQ(ByteView(opened[0]).U16(10), 502u);

    Look("store-search", {WINDOW(SearchStore, searched)});
}

TEST_F(FilledWindowSheets, TheAuctionConfirmations)
{
    EnterWorld();
    AskGuide(4);
    UntilOpen(WindowId::Auction);
    Until([] { return Session().m_auction.list.size() == 2; });
    // A right click on a lot's name offers a bid or a buy at once, in a small menu beside it.
    const auto chosen = [this](int lot, int choice, std::string_view price) {
        return LookOptions{.fill = [this, lot, choice, price](UIWindow&) {
            WindowMgr().DeleteWindow(WindowId::AuctionMsg);
            const UIWindow& house = *WindowMgr().GetWindow(WindowId::Auction);
            RightClick(house.GetGlobalCoor({110, 76 + 34 * lot}));
            UntilOpen(WindowId::ImgMenu);
            Click(WindowMgr().GetWindow(WindowId::ImgMenu)->GetGlobalCoor({20, 8 + 20 * choice}));
            UntilOpen(WindowId::AuctionMsg);
            Click(WindowMgr().GetWindow(WindowId::AuctionMsg)->GetGlobalCoor({110, 95})); // the price edit
            Type(price);
        }};
    };
    Look("auction-confirmations", {{WindowId::AuctionMsg, "AuctionMsg, bidding", chosen(0, 0, "13000")},
                                   {WindowId::AuctionMsg, "AuctionMsg, buying", chosen(1, 1, "")}});
    // A bid of what was typed for the sword, and a buy of the tonic at twice its price.
    const std::vector<Bytes> bids = Sent(0x024f);
    ASSERT_EQ(bids.size(), 2u);
    EXPECT_EQ(ByteView(bids[0]).U32(2), 901u);
    EXPECT_EQ(ByteView(bids[0]).U32(6), 13'000u);
    EXPECT_EQ(ByteView(bids[1]).U32(2), 902u);
    EXPECT_EQ(ByteView(bids[1]).U32(6), 600u);
}

// After a merge of servers the character server offers every character of the account, to choose those to keep.
TEST_F(FilledWindowSheets, TheCharactersAfterAMerge)
{
    struct Character {
        std::string_view name;
        int job, hair, hairColour, headgear;
    };
    static constexpr Character kCharacters[] = {{"Orla", 1, 2, 1, 2},  {"Tamsin", 2, 5, 3, 0},  {"Bryn", 3, 7, 2, 1},
                                                {"Wren", 4, 3, 0, 4},  {"Halvard", 5, 1, 4, 3}, {"Sorrel", 6, 9, 5, 0},
                                                {"Marrow", 0, 4, 2, 1}};
    m_server.Script(0x0065, [](sample::Visitor& visitor, ByteView request) {
        constexpr size_t kHeaderSize = 24, kRecordSize = 144;
        Reply list = Reply::Variable(0x028b, kHeaderSize + kRecordSize * std::size(kCharacters));
        for (size_t slot = 0; const Character& each : kCharacters) {
            const size_t at = kHeaderSize + kRecordSize * slot;
            list.U32(at, 700 + slot).U32(at + 42, 80).U16(at + 56, each.job).U16(at + 58, each.hair);
            list.U16(at + 62, 10 + 3 * slot).U16(at + 70, each.headgear).U16(at + 74, each.hairColour);
            list.Text(at + 78, 24, each.name).U8(at + 108, slot++);
        }
        visitor.Send(request.Sub(2, 4).Span());
        visitor.Send(list);
    });
    LogIn();
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::SelectCharAfterMerge));
    Look("merged-characters", {WINDOW(SelectCharAfterMerge)});
}

TEST_F(FilledWindowSheets, TheTradeTheChatRoomAndTheMonster)
{
    EnterWorld();
    GiveItems();
    // Wren asks to trade, the player agrees, and she puts in a sword and money; the player puts in two tonics.
    const LookOptions trading{.fill = [this](UIWindow&) {
        if (Session().m_trade.other.money != 0)
            return;
        WindowMgr().DeleteWindow(WindowId::Exchange);
        Arrive(Reply(0x00e5, 26).Text(2, 24, "Wren"));
        ClickButton(*this, WindowId::ExchangeAccept, ButtonId::Ok);
        Arrive(Reply(0x01f5, 9).U8(2, 3).U32(3, 150'010).U16(7, 42));
        Arrive(Reply(0x080f, 20).U16(2, 1102).U8(4, 4).U32(5, 1).U8(9, 1).U8(11, 4));
        Arrive(Reply(0x080f, 20).U32(5, 25'000));
        UIWindow* bag = WindowMgr().MakeWindow(WindowId::Inventory);
        bag->Move({600, 400});
        Play(50);
        Drag(bag->GetGlobalCoor({56, 33}), WindowMgr().GetWindow(WindowId::Exchange)->GetGlobalCoor({100, 60}));
        Type("2");
        Press(Key::Return);
        Arrive(Reply(0x00ea, 5).U16(2, kTonicIndex).U8(4, 0));
        WindowMgr().DeleteWindow(WindowId::Inventory);
    }};
    // The player opens a room, and two others come in.
    const LookOptions chatting{.fill = [this](UIWindow&) {
        if (WindowMgr().IsOpen(WindowId::ChatRoom) && GameMode()->m_chatRoomInfo.userCount == 3)
            return;
        WindowMgr().DeleteWindow(WindowId::ChatRoom);
        UIWindow* make = WindowMgr().MakeWindow(WindowId::ChatRoomMake);
        Click(MiddleOf(*make) + Point{0, -38});
        Type("Trading tonics");
        ClickButton(*this, WindowId::ChatRoomMake, ButtonId::Ok);
        Arrive(Reply(0x00d6, 3).U8(2, 0));
        Arrive(Reply(0x00dc, 28).U16(2, 2).Text(4, 24, "Wren"));
        Arrive(Reply(0x00dc, 28).U16(2, 3).Text(4, 24, "Tamsin"));
    }};
    Reply mossling(0x018c, 29);
    mossling.U16(2, 1002).U16(4, 3).U16(6, 0).U32(8, 60).U16(12, 2).U16(14, 3).U16(16, 1).U16(18, 2);
    for (size_t element = 0; element < 9; ++element)
        mossling.U8(20 + element, element == 2 ? 150 : element == 3 ? 50 : 100);
    // The monster's record leaves nothing to press but OK, which closes it.
    Look("company", {WINDOW(Exchange, trading), WINDOW(ChatRoom, chatting),
                     WINDOW(MonsterInfo, {.fill = [this, mossling](UIWindow&) { Arrive(mossling); }})});
}

// The player sets up a stall with goods from the cart: the tonics at 120 each, under a title.
TEST_F(FilledWindowSheets, TheOwnStall)
{
    EnterWorld();
    const auto stock = [this] {
        // The cart comes once; using the skill again only opens the setup again.
        WindowMgr().DeleteWindow(WindowId::VendingSetup);
        WindowMgr().DeleteWindow(WindowId::VendingMirror);
        if (Session().m_items.cart.IsEmpty())
            sample::OpenStall(ServerSide());
        else
            ServerSide().Send(Reply(0x012d, 4).U16(2, 3));
        Play(100);
        UIWindow& setup = *WindowMgr().GetWindow(WindowId::VendingSetup);
        UIWindow& cart = *WindowMgr().GetWindow(WindowId::VendingMirror);
        setup.Move({20, 200});
        cart.Move({500, 200});
        Play(50);
        // Alt and the right button put up the whole stack.
        KeyDown(Key::Alt);
        RightClick(cart.GetGlobalCoor({56, 33}));
        KeyUp(Key::Alt);
        Play(50);
        Type("120");
        Click(setup.GetGlobalCoor({100, 30}));
        Type("Fresh tonics");
        Play(50);
    };
    const LookOptions stocked{.fill = [this, stock](UIWindow&) {
        if (!WindowMgr().IsOpen(WindowId::VendingSetup) || Session().m_items.shopMake.IsEmpty())
            stock();
    }};
    const LookOptions opened{.fill = [this, stock](UIWindow&) {
        if (!Session().m_items.myShop.IsEmpty())
            return;
        stock();
        ClickButton(*this, WindowId::VendingSetup, ButtonId::Ok);
        UntilOpen(WindowId::VendingMyShop);
        Until([] { return !Session().m_items.myShop.IsEmpty(); });
        Play(100);
    }};
    Look("own-stall", {WINDOW(VendingSetup, stocked), WINDOW(VendingMirror, stocked), WINDOW(VendingMyShop, opened)});
    // OK opens the stall with its title and its row; Cancel tells the server that the player gave up.
    const std::vector<Bytes> openings = Sent(0x01b2);
    ASSERT_GE(openings.size(), 2u);
    const ByteView opening(openings[0]);
    EXPECT_EQ(opening.U16(2), 85u + 8);
    EXPECT_EQ(opening.Text(4, 80), "Fresh tonics");
    EXPECT_EQ(opening.U8(84), 1u);
    EXPECT_EQ(opening.U16(85), 2u);
    EXPECT_EQ(opening.U16(87), 40u);
    EXPECT_EQ(opening.U32(89), 120u);
    EXPECT_EQ(ByteView(openings[1]).U8(84), 0u);
}

TEST_F(FilledWindowSheets, TheItemNotices)
{
    EnterWorld();
    GiveItems();
    // Three beetle shells are picked up.
    Reply picked(0x00a0, 23);
    picked.U16(2, 20).U16(4, 3).U16(6, 902).U8(8, 1).U8(21, 3).U8(22, 0);
    // The player drags the tonics out of the bag onto the ground, and is asked how many to drop.
    const LookOptions dropping{.fill = [this](UIWindow&) {
        WindowMgr().DeleteWindow(WindowId::ItemCount);
        UIWindow* bag = WindowMgr().MakeWindow(WindowId::Inventory);
        bag->Move({600, 400});
        Play(50);
        Drag(bag->GetGlobalCoor({56, 33}), {300, 600});
        Play(50);
        Type("3");
    }};
    Look("item-notices", {WINDOW(NotifyItemObtain, {.fill = [this, picked](UIWindow&) { Arrive(picked); }}),
                          WINDOW(ItemCount, dropping)});
    const std::vector<Bytes> drops = Sent(0x0362);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(ByteView(drops[0]).U16(2), uint16_t(kTonicIndex));
    EXPECT_EQ(ByteView(drops[0]).U16(4), 3u);
}

} // namespace
