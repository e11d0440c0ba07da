// The inventory, the grid under it, and the count prompt.
#include "support/WindowPlay.h"
#include "ui/item/ItemMoves.h"
#include "ui/item/WithItems.h"

namespace {

using Inventory = WithItems;

// The favourite is a sword like item 3, yet it may appear on tab 3 alone. The item of type 20
// belongs to none of the four tabs, so it must stay out of the lists compared below.
TEST_F(Inventory, TabsSortItemsByTypeAndFavouritesLeaveTheirOwnTab)
{
    ITEM_INFO favourite = Item(5, kSword);
    favourite.m_tabFlag = true;
    ITEM_INFO unlisted = Item(6, kApple);
    unlisted.m_itemType = 20;
    UIItemBaseWnd& window = Open(WindowId::Inventory, {100, 100});
    for (const ITEM_INFO& item : {Item(2, kTonic, 5), Item(3, kSword), Item(4, kMoss), favourite, unlisted})
        Session().AddInventoryItem(item);
    for (int tab = 0; tab < 4; ++tab) {
        window.SendMsg(nullptr, WindowMsg::TabSelected, tab);
        EXPECT_EQ(Indexes(window), std::vector{2 + tab});
    }

    // The loop ended on tab 3. The new window is sent no TabSelected, so listing item 5 again
    // proves that the choice outlives the window.
    WindowMgr().DeleteWindow(WindowId::Inventory);
    Frames(2);
    EXPECT_EQ(Indexes(Open(WindowId::Inventory, {100, 100})), std::vector{5}) << "the tab is remembered";
}

TEST_F(Inventory, GridScrollsByRowsAndGivesNoCellToTheEggOfAPetThatIsOut)
{
    for (int index = 2; index < 80; ++index) {
        ITEM_INFO item = Item(index, index == 3 ? 9001 : kTonic);
        item.m_itemType = 0;
        // The tonics carry this flag as well, and they keep their cells. It hides the entry with
        // id 9001 and nothing else here.
        item.m_stateFlag = true;
        Session().m_items.inventory.Append(item);
    }
    UIItemBaseWnd& window = Open(WindowId::Inventory, {100, 100});
    // Cells are 32 wide from x 40, so x 73 lies in column 1. Item 3 is skipped there and item 4
    // moves up into its place.
    EXPECT_EQ(window.GetItemAt({73, 17}).m_itemIndex, 4);
    EXPECT_EQ(window.GetItemAt({39, 17}).m_itemIndex, 0);
    EXPECT_EQ(window.GetItemAt({40, 16}).m_itemIndex, 0);
    EXPECT_EQ(window.GetItemAt({270, 17}).m_itemIndex, 0);
    // A row has seven columns, 0 to 6. x 270 gives (270 - 40) / 32 = 7, a position past the row's
    // end, and GetItemAt must not turn it into the first item of the next row.
    EXPECT_EQ(window.GetItemPosAt({270, 17}), 7);

    Wheel(CellOf(window, 0), -1);
    // One notch skips three rows of seven, which is 21 entries of the list with the hidden egg
    // counted among them. Entry 21 has index 23; counting visible cells instead would give 24.
    EXPECT_EQ(window.GetItemAt({40, 17}).m_itemIndex, 2 + 3 * 7);
}

// A window placed while snapping was off is no edge to snap to until it moves or its grip is dragged.
TEST_F(Inventory, AGripDragThatKeepsTheSizeStillMakesTheWindowAnEdgeToSnapTo)
{
    UIItemBaseWnd& inventory = Open(WindowId::Inventory, {300, 300});
    UIWindow& cart = Open(WindowId::Cart, {0, 0});
    // Both windows are opened before snapping is switched on, so the first Move has to leave the
    // cart 5 pixels away from the inventory.
    Session().m_options.windowSnap = true;
    const Point besideIt{inventory.Bounds().Right() + 5, 300};
    cart.Move(besideIt);
    ASSERT_EQ(cart.Position(), besideIt);

    // The size asked for is the one the window already has, so the message itself must register
    // the edge. The cart then moves to the point where it already stands and still has to end up 5
    // pixels further left.
    inventory.SendMsg(nullptr, WindowMsg::Resize, ResizeEdge::BottomRight, inventory.Width(), inventory.Height());
    cart.Move(besideIt);
    EXPECT_EQ(cart.Position(), (Point{inventory.Bounds().Right(), 300}));
}

TEST_F(Inventory, StackDroppedOnTheGroundAsksHowManyAndRefusesMoreThanThereAre)
{
    Session().AddInventoryItem(Item(2, kTonic, 5));
    UIItemBaseWnd& window = Open(WindowId::Inventory, {100, 100});
    Wait(RequestTimes::kItemGapMs);
    // Of the 5 tonics, 6 is more than there are and 0 is none, so neither may send a packet. The
    // answer 3 is the one that goes out.
    for (const char* typed : {"6", "0", "3"}) {
        Drag(CellOf(window, 0), {700, 500});
        AnswerCount(typed);
    }
    ASSERT_EQ(Sent(0x0362).size(), 1u);
    EXPECT_TRUE(WasSent(Packet(0x0362).U16(2).U16(3)));
}

TEST_F(Inventory, ItemsThatAskFirstAreUsedOnlyOnYes)
{
    constexpr int kAsksFirst = 12802;
    UIItemBaseWnd& window = Open(WindowId::Inventory, {100, 100});
    for (auto [id, type] : {std::pair{kTonic, 18}, {kAsksFirst, 2}}) {
        ITEM_INFO item = Item(2, id);
        item.m_itemType = type;
        Session().AddInventoryItem(item);
        for (ButtonId answer : {ButtonId::Ok, ButtonId::Cancel, ButtonId::No, ButtonId::Yes}) {
            // Cleared before each answer, so that a use left pending by an earlier round is not
            // taken for the result of this one.
            Mode().m_pending.itemUse = false;
            m_boxAnswer = answer;
            DoubleClick(CellOf(window, 0));
            Wait(500);
            EXPECT_EQ(Mode().m_pending.itemUse, answer == ButtonId::Yes) << id << " " << static_cast<int>(answer);
        }
        // Frees index 2 for the second kind of item, which takes the same place in the bag.
        Session().RemoveInventoryItem(2, 1);
    }
}

TEST_F(Inventory, DoubleClickUsesOrPutsOnWhatItCan)
{
    struct Case {
        int type;
        bool isIdentified = true;
        int wornAt = 0;
        // Without a value the double click must send no packet whatever, because the whole list of
        // sent ids is compared.
        std::optional<uint16_t> sent = {};
    };
    UIItemBaseWnd& window = Open(WindowId::Inventory, {100, 100});
    for (const Case& given : {Case{0, true, 0, 0x0439},
                              {5, true, 0, 0x0998},
                              {5, true, 2},
                              {5, false},
                              {10, true, 0, 0x0998},
                              {10, true, 2},
                              {6, true, 0, 0x017a},
                              {3}}) {
        // The id stays that of the sword in each case, so the differences come from the type, the
        // identification and the worn place.
        ITEM_INFO item = Item(2, kSword);
        item.m_itemType = given.type;
        item.m_isIdentified = given.isIdentified;
        item.m_wearLocation = given.wornAt;
        Session().AddInventoryItem(item);
        // The item has to be on the tab that is showing, or the double click would land on an
        // empty cell. Type 0 is on tab 0, type 5 on tab 1, and types 10, 6 and 3 on tab 2.
        window.SendMsg(nullptr, WindowMsg::TabSelected, given.type == 0 ? 0 : given.type == 5 ? 1 : 2);
        Frames();
        // Cleared after the tab change, so that the comparison sees just what the double click
        // sends.
        ClearRecords();
        DoubleClick(CellOf(window, 0));
        EXPECT_EQ(SentIds(), given.sent ? std::vector{*given.sent} : std::vector<uint16_t>{}) << given.type;
        Session().RemoveInventoryItem(2, 1);
        Mode().m_pending.itemUse = false;
        Wait(RequestTimes::kItemGapMs);
    }
}

TEST_F(Inventory, DropOnATabSetsOrClearsTheFavourite)
{
    Session().AddInventoryItem(Item(2, kTonic, 5));
    UIItemBaseWnd& window = Open(WindowId::Inventory, {100, 100});
    Wait(RequestTimes::kItemGapMs);
    // A drop inside the grid is no change of tab and sends nothing.
    Drag(CellOf(window, 0), CellOf(window, 2));
    EXPECT_TRUE(Sent(0x0907).empty());
    // x 10 is left of the grid, on the tabs. The height of the drop picks the last byte: 0 near
    // the bottom, 1 near the top. No answer comes in between, so the tonic is still in cell 0 for
    // the second drag.
    Drag(CellOf(window, 0), window.GetGlobalCoor({10, window.Height() - 30}));
    EXPECT_TRUE(WasSent(Packet(0x0907).U16(2).U8(0)));
    Drag(CellOf(window, 0), window.GetGlobalCoor({10, 30}));
    EXPECT_TRUE(WasSent(Packet(0x0907).U16(2).U8(1)));
}

// The record keeps the unfolded height apart; any other saved height is that of the folded window.
TEST_F(Inventory, TheSavedLayoutFoldsWhenItsHeightIsNotTheUnfoldedOne)
{
    // Equality decides, not which height is larger: 198 folds although it exceeds 195, while 17
    // beside 17 stays unfolded.
    for (auto [height, unfolded, folds] : {std::tuple{198, 195, true}, {17, 195, true}, {17, 17, false}}) {
        WindowMgr().m_layout[LayoutId::Item].rect = {0, 120, 280, height};
        WindowMgr().m_layout[LayoutId::Item].orgHeight = unfolded;
        const UIFrameWnd* window = WindowMgr().MakeWindow<UIFrameWnd>(WindowId::Inventory);
        EXPECT_EQ(window->IsCollapsed(), folds) << height << " " << unfolded;
        // Even when 17 is saved as the unfolded height, it must not become the full height, or the
        // window would have nothing to unfold to.
        EXPECT_NE(window->FullHeight(), 17);
        WindowMgr().DeleteWindow(WindowId::Inventory);
        Frames();
    }
}

} // namespace

TEST_F(Inventory, ACarriedItemHidesNoTooltipOfTheGrid)
{
    Session().AddInventoryItem(Item(2, kTonic));
    Session().AddInventoryItem(Item(3, kTonic, 4));
    UIItemBaseWnd& window = Open(WindowId::Inventory, {100, 100});
    // The button is pressed and not released, so the first tonic is still being carried while the
    // mouse rests on the second stack. The count of 4 in the text shows that the tooltip belongs
    // to the stack under the mouse.
    MouseDown(CellOf(window, 0));
    ASSERT_EQ(CurrentDrag().m_dragType, DragSource::Inventory);
    MoveMouse(CellOf(window, 1));
    Wait(150);
    EXPECT_EQ(TooltipText(), "Rosehip Tonic: 4 ea.");
}

TEST_F(Inventory, CheckBoxesKeepTheirOwnSizesUnderTheGrid)
{
    UIItemBaseWnd& window = Open(WindowId::Inventory, {100, 100});
    // Both boxes share one line, 16 above the bottom edge. The first spans x 20 to 140 and the
    // second starts at 150, so a first box more than 10 pixels wider would cover the second.
    const int y = window.Height() - 16;
    for (auto [id, bounds] :
         {std::pair{ButtonId::CheckBox, Rect{20, y, 120, 12}}, {ButtonId{419}, Rect{150, y, 80, 12}}}) {
        const UIWindow* box = window.FindChild(id);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->Bounds(), bounds);
    }
}
