// Merging stacks of one item from the server's list.
#include "script/Messages.h"
#include "support/WindowPlay.h"
#include "ui/controls/UICheckBox.h"
#include "ui/item/CMergeItemWnd.h"
#include "ui/item/WithItems.h"

namespace {

class Merge : public WithItems {
protected:
    Merge() { m_realWindows.push_back(WindowId::MergeItem); }

    // The packet carries nothing but inventory indexes, so the items have to be in the session
    // before it is received. Returns null when no window was opened for the list.
    CMergeItemWnd* Offer(std::initializer_list<ITEM_INFO> items)
    {
        Packet list(0x096d);
        for (const ITEM_INFO& item : items) {
            Session().AddInventoryItem(item);
            list.U16(item.m_itemIndex);
        }
        Receive(list);
        Frames();
        return WindowMgr().GetWindow<CMergeItemWnd>(WindowId::MergeItem);
    }

    // Finds the box by the inventory index it stands for, not by its cell. A hidden box is found
    // too; null means that the window has none for this index.
    static const UICheckBox* BoxOf(const CMergeItemWnd& window, int index)
    {
        for (const UIWindow* child : window.Children()) {
            const auto* box = dynamic_cast<const UICheckBox*>(child);
            if (box && box->m_secondId == index)
                return box;
        }
        return nullptr;
    }

    // Cells are 35 apart in both directions, so column 3 of the first row is clicked at x 25 + 3 *
    // 35 = 130.
    static Point IconAt(const CMergeItemWnd& window, int column, int row = 0)
    {
        return window.GetGlobalCoor({25 + 35 * column, 32 + 35 * row});
    }
};

TEST_F(Merge, AnEmptyListIsAnsweredAtOnce)
{
    EXPECT_FALSE(Offer({}));
    // The same packet as the Cancel button sends, so the server is not left waiting for an offer
    // that has nothing to merge.
    EXPECT_EQ(Sent(0x0974).size(), 1u);
}

TEST_F(Merge, TickedStacksAreSentAndCtrlTicksAllOfOneItem)
{
    CMergeItemWnd* window = Offer({Item(2, kTonic, 5), Item(3, kApple, 2), Item(4, kTonic, 1), Item(5, kTonic, 7)});
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Extent(), (Size{195, 155}));
    // One ticked stack has nothing to merge with, so OK must answer with a chat line and send
    // nothing. The tick stays for the next steps.
    Click(IconAt(*window, 0));
    ClickButton(*this, window, ButtonId::Ok);
    EXPECT_EQ(ChatTexts(), std::vector{GetMsgString(2170)});
    EXPECT_TRUE(Sent(0x096e).empty());

    KeyDown(Key::Control);
    // With Ctrl the apple replaces the tick left on stack 2. A tonic then replaces the apple with
    // stacks 2, 4 and 5, and Ctrl on a ticked tonic clears them together.
    Click(IconAt(*window, 1));
    EXPECT_EQ(window->CheckedIndexes(), std::vector{3});
    Click(IconAt(*window, 2));
    EXPECT_EQ(window->CheckedIndexes(), (std::vector{2, 4, 5}));
    Click(IconAt(*window, 3));
    EXPECT_TRUE(window->CheckedIndexes().empty());
    // This ticks the tonics again, so that the click on the empty cell has something to clear.
    Click(IconAt(*window, 3));
    Click(window->GetGlobalCoor({100, 110})); // an empty cell
    EXPECT_TRUE(window->CheckedIndexes().empty());
    KeyUp(Key::Control);

    Click(IconAt(*window, 0));
    // Had this click counted, it would have taken the tick off stack 2, and the order below would
    // lack it.
    Click(IconAt(*window, 0) + Point{10, 0}); // too far from the icon
    Click(IconAt(*window, 2));
    ClickButton(*this, window, ButtonId::Ok);
    EXPECT_TRUE(WasSent(Packet(0x096e).U16(2).U16(4)));

    // The stack is gone from the bag but its box still exists; it is hidden while the boxes of the
    // other stacks stay visible.
    Session().RemoveInventoryItem(5, 7); // used up meanwhile
    Frames();
    ASSERT_TRUE(BoxOf(*window, 5) && BoxOf(*window, 4));
    EXPECT_FALSE(BoxOf(*window, 5)->GetShow());
    EXPECT_TRUE(BoxOf(*window, 4)->GetShow());

    // Stacks of 5 and 1 were sent, so the server reports 6 under index 2. The window closes on
    // this answer, not when OK is pressed.
    Receive(Packet(0x096f).U16(2).U16(6).U8(0));
    EXPECT_EQ(Session().GetInventoryItem(2).m_count, 6);
    Frames();
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::MergeItem));
}

TEST_F(Merge, TheGridGrowsInWholeCellsAndScrollsItsRows)
{
    CMergeItemWnd* window = nullptr;
    // Three rows of five fit. The range counts count / 5 + 1 rows less those three: 12 gives 0, 15
    // gives 1 and 20 gives 2, so a full last row is followed by an empty one.
    for (auto [count, range] : {std::pair{12, 0}, {15, 1}, {20, 2}}) {
        Packet list(0x096d);
        for (int index = 1; index <= count; ++index) {
            Session().AddInventoryItem(Item(index, kTonic));
            list.U16(index);
        }
        WindowMgr().DeleteWindow(WindowId::MergeItem);
        Frames();
        Receive(list);
        window = WindowMgr().GetWindow<CMergeItemWnd>(WindowId::MergeItem);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->ScrollRange(), range);
    }
    window->SendMsg(nullptr, WindowMsg::PageDown); // a click on the bar's track
    EXPECT_EQ(window->HitTest({25, 32}), 1) << "the first row stays";
    window->SendMsg(nullptr, WindowMsg::ScrollRows, 1);
    // Scrolling by one row moves the first cell on by five items, from 1 to 6.
    EXPECT_EQ(window->HitTest({25, 32}), 6);
    // Sizes are 195 by 155 plus whole cells of 35: 300 is 195 + 3 * 35 and 260 is 155 + 3 * 35. A
    // height of 295 would also fit into 300, so the growth downwards is capped. The second request
    // restores the least size, on which the click below the grid relies.
    for (auto [asked, given] : {std::pair{Size{300, 300}, Size{300, 260}}, {Size{100, 100}, Size{195, 155}}}) {
        window->SendMsg(nullptr, WindowMsg::Resize, ResizeEdge::BottomRight, asked.width, asked.height);
        EXPECT_EQ(window->Extent(), given);
    }
    // Below the grid lies the button bar, where no hidden row may be ticked.
    Click(window->GetGlobalCoor({25, 32 + 35 * 3}));
    EXPECT_TRUE(window->CheckedIndexes().empty());
    ClickButton(*this, window, ButtonId::Cancel);
    // The windows of the first two rounds were deleted without an answer, so this one packet comes
    // from the button.
    EXPECT_EQ(Sent(0x0974).size(), 1u);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::MergeItem));
}

} // namespace
