// The storage with its side windows, and the sizes that the item windows take.
#include "script/Messages.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIScrollBar.h"
#include "ui/framework/SendToWindow.h"
#include "ui/item/UIItemPurchaseWnd.h"
#include "ui/item/UIItemStoreWnd.h"
#include "ui/item/UIItemWnd.h"
#include "ui/item/WithItems.h"

namespace {

using Storage = WithItems;

constexpr ButtonId kUsableBox{126};

// Looks through the direct children only and returns the first scroll bar. It throws when there is
// none, so a test fails with a reason instead of using a null pointer. The window keeps ownership.
const UIScrollBar& ScrollBarOf(const UIWindow& window)
{
    for (const UIWindow* child : window.Children()) {
        if (const auto* bar = dynamic_cast<const UIScrollBar*>(child))
            return *bar;
    }
    throw std::logic_error("no scroll bar");
}

TEST_F(Storage, SortingAndSearchingReachTheSideWindows)
{
    // Stacks 1, 2 and 4 belong to the usable category, while the card, 3, shows up only on tab 5.
    // The search for "Tonic" finds 1 and 4.
    for (const ITEM_INFO& item : {Item(1, kTonic), Item(2, kApple), Item(3, kCard), Item(4, 502)})
        Session().AddStorageItem(item);
    UIItemBaseWnd& storage = Open(WindowId::Storage, {700, 200});
    ClickButton(*this, storage, kUsableBox);
    const auto& usable = *WindowMgr().GetWindow<UIItemBaseWnd>(WindowId::StorageSub);
    // The click, 15 above the bottom edge, puts the typing into the search field; Return then
    // opens the window with the results.
    Click(storage.GetGlobalCoor({70, storage.Height() - 15}));
    Type("Tonic");
    Press(Key::Return);
    const auto* found = WindowMgr().GetWindow<UIItemBaseWnd>(WindowId::StorageFind);
    ASSERT_TRUE(found);
    EXPECT_EQ(Indexes(*found), (std::vector{1, 4}));

    // Sorting is asked of the storage alone, but both side windows must take the new order: 4, 2,
    // 1 and, among the found ones, 4, 1.
    ClickButton(*this, storage, ButtonId::Sort);
    EXPECT_EQ(Indexes(usable), (std::vector{4, 2, 1}));
    EXPECT_EQ(Indexes(*found), (std::vector{4, 1}));
    // Going back undoes the sorting: the stacks stand by their index again.
    ClickButton(*this, storage, ButtonId::Back);
    EXPECT_EQ(Indexes(usable), (std::vector{1, 2, 4}));
    storage.SendMsg(nullptr, WindowMsg::TabSelected, 5);
    EXPECT_EQ(Indexes(storage), std::vector{3});
}

TEST_F(Storage, CountsAreKeptWithinTheStackAndOnlySomeMovesMakeOneOfZero)
{
    Session().AddStorageItem(Item(7, kTonic, 50));
    UIWindow& storage = Open(WindowId::Storage, {700, 20});
    UIWindow& inventory = Open(WindowId::Inventory, {20, 20});
    UIWindow& cart = Open(WindowId::Cart, {20, 500});
    // The stack holds 50. To the bag, 80 is cut to 50 and 0 sends nothing; to the cart, 0 becomes
    // 1.
    for (const auto& [target, typed] : {std::pair{&inventory, "80"}, {&inventory, "0"}, {&cart, "0"}}) {
        Drag(CellOf(storage, 0), CellOf(*target, 1));
        AnswerCount(typed);
    }
    // One packet for two drags to the bag: the one answered with 0 was dropped.
    EXPECT_EQ(Sent(0x0364).size(), 1u);
    // The count starts at byte 4, after two bytes each for the packet's id and the stack's index.
    EXPECT_EQ(LastSent(0x0364).U32(4), 50u);
    EXPECT_EQ(LastSent(0x0128).U32(4), 1u);
}

TEST_F(Storage, TheGuildsStorageWindowSaysWhyItTakesNothing)
{
    Session().AddInventoryItem(Item(2, kTonic));
    Session().m_storage.granted = true;
    UIWindow& storage = Open(WindowId::Storage, {700, 200});
    ClickButton(*this, storage, kUsableBox);
    UIWindow& usable = *WindowMgr().GetWindow(WindowId::StorageSub);
    usable.Move({500, 20});
    UIWindow& inventory = Open(WindowId::Inventory, {20, 20});
    // The refusal has two reasons: message 2498 while the storage is restricted, 2501 when it is
    // not. Neither case may send a packet.
    for (auto [restricted, message] : {std::pair{true, 2498}, {false, 2501}}) {
        Session().m_storage.restricted = restricted;
        // The check below wants exactly one chat line, so the line of the round before must be
        // gone.
        ClearRecords();
        Drag(CellOf(inventory, 0), CellOf(storage, 0));
        EXPECT_EQ(ChatTexts(), std::vector{GetMsgString(message)});
        EXPECT_TRUE(Sent(0x09e1).empty());
    }
    Drag(CellOf(inventory, 0), CellOf(usable, 0));
    EXPECT_TRUE(WasSent(Packet(0x09e1).U16(2).U32(1))) << "the category windows leave it to the server";
}

// The storage numbers its stacks apart from the bag: one that shares the worn arrows' number is no worn arrow.
TEST_F(Storage, AStoredStackNumberedLikeTheWornArrowsStillGoesToTheCart)
{
    constexpr int kIndex = 3;
    Session().AddInventoryItem(Item(kIndex, kSword));
    // The worn arrows and the stored tonics both have the number 3. A check that looked at the
    // number alone would take the tonics for worn and refuse the move.
    Session().m_equipedArrowIndex = kIndex;
    Session().AddStorageItem(Item(kIndex, kTonic));
    UIWindow& storage = Open(WindowId::Storage, {700, 20});
    UIWindow& cart = Open(WindowId::Cart, {20, 500});
    Drag(CellOf(storage, 0), CellOf(cart, 0));
    EXPECT_TRUE(WasSent(Packet(0x0128).U16(kIndex).U32(1)));
}

TEST_F(Storage, AltClickMovesOneStackUntilTheServerAnswers)
{
    Session().AddInventoryItem(Item(2, kTonic, 5));
    Open(WindowId::Cart, {20, 500});
    UIWindow& inventory = Open(WindowId::Inventory, {20, 20});
    // Alt stays held for both clicks. No answer arrives between them, so the second must send
    // nothing, and the one packet carries the whole stack of 5 without asking for a count.
    KeyDown(Key::Alt);
    RightClick(CellOf(inventory, 0));
    RightClick(CellOf(inventory, 0));
    EXPECT_EQ(Sent(0x0126).size(), 1u);
    EXPECT_TRUE(WasSent(Packet(0x0126).U16(2).U32(5)));
}

TEST_F(Storage, CategoryWindowComesBackWithItAtItsSize)
{
    ClickButton(*this, Open(WindowId::Storage, {700, 200}), kUsableBox);
    // The window takes whole cells of 32: a height of 200 has room for four rows and becomes 49 +
    // 4 * 32 = 177, and the width of 180 becomes 172.
    SendToWindow(WindowId::StorageSub, WindowMsg::Resize, ResizeEdge::BottomRight, 180, 200);
    WindowMgr().DeleteWindow(WindowId::Storage);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::StorageSub));
    Frames(2);
    // Only the storage is made again. The category window must open along with it and keep the
    // size it was given before.
    WindowMgr().MakeWindow(WindowId::Storage);
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::StorageSub));
    EXPECT_EQ(WindowMgr().GetWindow(WindowId::StorageSub)->Extent(), (Size{172, 177}));
}

// The storage and its side windows cut their titles with dots; the cart shows its title whole, clipped by its label.
TEST_F(Storage, TitlesAreCutInTheStorageAndWholeInTheCart)
{
    constexpr std::string_view kLongTitle = "A title of far too many words for any of these labels";
    ReplaceMessages({169, 1465, 222}, kLongTitle);
    ClickButton(*this, Open(WindowId::Storage, {300, 200}), kUsableBox);
    for (WindowId id : {WindowId::Storage, WindowId::StorageSub}) {
        const std::vector<std::string> texts = TextsOf(id);
        // A cut title is the start of the long one followed by three dots. The test for the dots
        // comes first, so that the subtraction of 3 cannot run below zero on a shorter text.
        EXPECT_TRUE(std::ranges::any_of(texts, [&](const std::string& text) {
            return text.ends_with("...") && kLongTitle.starts_with(text.substr(0, text.size() - 3));
        })) << static_cast<int>(id);
        // Finding a cut title is not enough, since the whole one could be drawn as well.
        EXPECT_THAT(texts, testing::Not(testing::Contains(kLongTitle))) << static_cast<int>(id);
    }
    Open(WindowId::Cart, {20, 500});
    EXPECT_THAT(TextsOf(WindowId::Cart), testing::Contains(kLongTitle));
}

// It is placed before it grows to the saved size: grown first, a bottom edge near the screen's would snap to it.
TEST_F(Storage, TheStorageOpensWhereItsRecordSaysNearTheBottomEdge)
{
    const int screenHeight = WindowMgr().GetScreenSize().height;
    // The record puts the bottom edge 4 above the screen's, near enough to snap. The window must
    // still open at exactly this place, with y at the screen's height less 462.
    WindowMgr().m_layout[LayoutId::ItemStore].rect = {360, screenHeight - 458 - 4, 280, 458};
    const UIWindow* storage = WindowMgr().MakeWindow(WindowId::Storage);
    EXPECT_EQ(storage->Bounds(), (Rect{360, screenHeight - 462, 280, 458}));
}

TEST_F(Storage, TooltipsNameTheItemAsEachWindowDoes)
{
    const ITEM_INFO tonics = Item(2, kTonic, 7);
    Session().AddInventoryItem(tonics);
    Session().AddStorageItem(tonics);
    Session().m_items.cart.Append(tonics);
    const std::string name = tonics.GetDisplayName();
    const struct {
        WindowId id;
        std::string tooltip;
    } kCases[] = {
        {WindowId::Inventory, FormatMsg(183, name, 7)},
        {WindowId::Cart, name + " 7 " + GetMsgString(588)},
        {WindowId::Storage, name},
    };
    for (const auto& row : kCases) {
        UIWindow& window = Open(row.id, {300, 300});
        MoveMouse(CellOf(window, 0));
        Frames(2);
        EXPECT_EQ(TooltipText(), row.tooltip);
        WindowMgr().DeleteWindow(row.id);
        // The mouse leaves the place and two frames pass, so that the tooltip of this window is
        // not read as that of the next, which opens at the same spot.
        MoveMouse({0, 700});
        Frames(2);
    }
}

TEST_F(Storage, ItemWindowsResizeInWholeCells)
{
    const struct {
        WindowId id;
        ResizeEdge edge;
        Size wanted, size;
        int rows;
    } kCases[] = {
        {WindowId::Cart, ResizeEdge::BottomRight, {1000, 239}, {312, 216}, 5},
        {WindowId::Cart, ResizeEdge::BottomRight, {100, 150}, {248, 120}, 2},
        {WindowId::Storage, ResizeEdge::Bottom, {280, 1000}, {280, 522}, 14},
        {WindowId::StorageSub, ResizeEdge::BottomRight, {400, 400}, {300, 305}, 8},
        {WindowId::ItemPurchase, ResizeEdge::Bottom, {300, 200}, {280, 184}, 3},
    };
    // Each wanted size is cut to whole cells of 32 and held within the window's limits. The cart's
    // height is 56 plus its rows: 239 has room for five, 216, and 150 for two, 120. The storage,
    // asked for 1000, stops at 14 rows.
    for (const auto& row : kCases) {
        UIItemBaseWnd& window = Open(row.id, {0, 0});
        window.SendMsg(nullptr, WindowMsg::Resize, row.edge, row.wanted.width, row.wanted.height);
        EXPECT_EQ(window.Extent(), row.size);
        EXPECT_EQ(window.RowCount(), row.rows);
    }
}

// Made directly, so that no saved layout resizes them before they are looked at.
TEST_F(Storage, SomeControlsMoveWithTheFirstResizeRequest)
{
    UIItemWnd inventory;
    inventory.Create({280, 120});
    UIWindow& preview = *inventory.FindChild(ButtonId{419});
    EXPECT_EQ(preview.Position(), (Point{140, 104}));
    // Nothing grows here, yet the button moves from x = 140 to 150: the request itself places it
    // anew, and its height above the bottom edge stays 16.
    inventory.SendMsg(nullptr, WindowMsg::Resize, ResizeEdge::BottomRight, 280, 120); // the same size
    EXPECT_EQ(preview.Position(), (Point{150, inventory.Height() - 16}));

    UIItemStoreWnd storage;
    storage.Create({280, 330});
    UIWindow& usableBox = *storage.FindChild(ButtonId{129});
    EXPECT_EQ(usableBox.Position(), (Point{135, 278}));
    EXPECT_EQ(ScrollBarOf(storage).Height(), 261);
    // The window grows by 32, but the box goes down by only 29 and the bar grows by only 27,
    // because a resize uses other distances from the bottom than the creation did.
    storage.SendMsg(nullptr, WindowMsg::Resize, ResizeEdge::Bottom, 280, 362);
    EXPECT_EQ(usableBox.Position(), (Point{135, 307}));
    EXPECT_EQ(ScrollBarOf(storage).Height(), 288);

    UIItemPurchaseWnd purchases;
    purchases.Create({280, 120});
    EXPECT_EQ(purchases.RowCount(), 2);
    purchases.SendMsg(nullptr, WindowMsg::Resize, ResizeEdge::Bottom, 280, 152);
    // Made at 120, the window has two rows with 56 left over. At 152 it still has two, as a resize
    // leaves 88 free.
    EXPECT_EQ(purchases.RowCount(), 2); // the line for the points is now left free
    EXPECT_EQ(ScrollBarOf(purchases).Height(), 94);
}

using StorageOnline = Online;

TEST_F(StorageOnline, TheGuideOpensTheStorageAndAStackGoesOutAndBackUntilItCloses)
{
    constexpr int kTonicsKept = 1, kTonicsTaken = 101; // the server's indexes
    EnterWorld();
    AskGuide(7);
    UntilOpen(WindowId::Storage);
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::Storage));
    auto& storage = *WindowMgr().GetWindow<UIItemBaseWnd>(WindowId::Storage);
    // The window may open before its items have arrived, so the drag has to wait for them.
    Until([&] { return storage.Items().size() == 2; }); // what can be used; the moss lies on the last tab
    storage.Move({600, 100});
    UIWindow& inventory = *WindowMgr().MakeWindow(WindowId::Inventory);
    inventory.Move({20, 100});
    Play(50);

    // This takes the first cell of the storage. The server starts with 20 tonics there, so 5 taken
    // leave 15.
    Drag(storage.GetGlobalCoor({56, 33}), inventory.GetGlobalCoor({100, 40}));
    Play(50);
    Type("5");
    ClickButton(*this, WindowId::ItemCount, ButtonId::Ok);
    Until([] { return Session().GetInventoryItem(kTonicsTaken).m_count == 5; });
    EXPECT_EQ(Session().GetStorageItemCountByIndex(kTonicsKept), 15);

    Drag(inventory.GetGlobalCoor({56, 33}), storage.GetGlobalCoor({56, 65}));
    // The count window needs a moment to open before anything is typed into it.
    Play(50);
    // Nine is more than the 5 in the bag, so only 5 go back: 15 + 5 = 20, and the bag's stack is
    // gone.
    Type("9");
    ClickButton(*this, WindowId::ItemCount, ButtonId::Ok);
    Until([] { return Session().GetStorageItemCountByIndex(kTonicsKept) == 20; });
    EXPECT_FALSE(Session().IsInInventory(kTonicsTaken));

    ClickButton(*this, storage, ButtonId::Close);
    // The window is not expected to be gone right after the click, so the test waits for it.
    Until([] { return !WindowMgr().IsOpen(WindowId::Storage); });
}

// The stall's cart takes tonics from the storage and gives moss back, and a few tonics go to the bag and return.
TEST_F(StorageOnline, StacksMoveBetweenTheCartTheStorageAndTheBag)
{
    constexpr int kCartTonics = 2, kCartMoss = 4, kStoredTonics = 1, kStoredMoss = 3; // the server's indexes
    constexpr int kTonicsFromCart = 202;
    const auto closeTalk = [this] {
        Play(1000);
        ClickButton(*this, WindowId::SayDialog, ButtonId::Next); // which has become her close button
        Until([] { return !WindowMgr().IsOpen(WindowId::SayDialog); });
    };
    // Drags a stack and answers the count window, but does not wait for the server. Each call is
    // therefore followed by an Until on the count that has to change.
    const auto move = [this](Point from, Point to, std::string_view count) {
        Drag(from, to);
        Play(50);
        Type(count);
        ClickButton(*this, WindowId::ItemCount, ButtonId::Ok);
    };
    EnterWorld();
    // This talk opens the shop's setup, which is closed unused. The test needs only the cart that
    // comes with the stall.
    AskGuide(6);
    UntilOpen(WindowId::VendingSetup);
    WindowMgr().DeleteWindow(WindowId::VendingSetup); // no shop today
    closeTalk();
    AskGuide(7);
    UntilOpen(WindowId::Storage);
    closeTalk(); // the cart takes nothing while she talks
    auto& storage = *WindowMgr().GetWindow<UIItemBaseWnd>(WindowId::Storage);
    storage.Move({600, 100});
    Press(Key::Q, {Key::Alt});
    UntilOpen(WindowId::Equip);
    ClickButton(*this, WindowId::Equip, ButtonId{212}); // the cart's items
    UntilOpen(WindowId::Cart);
    UIWindow& cart = *WindowMgr().GetWindow(WindowId::Cart);
    cart.Move({20, 450});
    UIWindow& inventory = *WindowMgr().MakeWindow(WindowId::Inventory);
    inventory.Move({20, 100});
    WindowMgr().DeleteWindow(WindowId::Equip);
    Play(50);

    // The first cell is at x = 56 and cells are 32 apart, so 184 is the fifth. The tonics still
    // join the cart's own stack: 40 + 5 = 45.
    move(storage.GetGlobalCoor({56, 33}), cart.GetGlobalCoor({184, 33}), "5");
    Until([] { return Session().GetCartItemCountByIndex(kCartTonics) == 45; });
    EXPECT_EQ(Session().GetStorageItemCountByIndex(kStoredTonics), 15);

    // The cell at x = 120 is the cart's third and holds the moss. The storage's count is read from
    // the session, so it does not matter which tab the window shows.
    move(cart.GetGlobalCoor({120, 33}), storage.GetGlobalCoor({56, 65}), "10");
    Until([] { return Session().GetStorageItemCountByIndex(kStoredMoss) == 25; });
    EXPECT_EQ(Session().GetCartItemCountByIndex(kCartMoss), 15);

    move(cart.GetGlobalCoor({56, 33}), inventory.GetGlobalCoor({100, 40}), "3");
    Until([] { return Session().GetInventoryItem(kTonicsFromCart).m_count == 3; });
    EXPECT_EQ(Session().GetCartItemCountByIndex(kCartTonics), 42);
    Screenshot("/tmp/cart-moves.png");

    // All 3 go back, so the bag's stack must vanish, and the cart returns from 42 to 45.
    move(inventory.GetGlobalCoor({56, 33}), cart.GetGlobalCoor({184, 33}), "3");
    Until([] { return !Session().IsInInventory(kTonicsFromCart); });
    EXPECT_EQ(Session().GetCartItemCountByIndex(kCartTonics), 45);
    // The cart still has three stacks: what came back was added to the tonics already there and
    // made no stack of its own.
    EXPECT_EQ(Session().m_cart.count, 3);
}

} // namespace
