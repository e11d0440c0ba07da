// The card window: cards dragged in from the inventory, taken out again, and cleared.
#include "support/WindowPlay.h"
#include "ui/item/ItemMoves.h"
#include "ui/item/UICardWnd.h"
#include "ui/item/WithItems.h"

namespace {

// Works the card window through its own drop, press and message handlers and its Reset button. The
// drag in Mode().m_dragInfo links the steps: a drop reads it, and a press on a card starts a new
// one.
class CardWindow : public WithItems {
protected:
    void SetUp() override
    {
        WithItems::SetUp();
        m_window = WindowMgr().AddWindow(std::make_unique<UICardWnd>());
        m_window->Create({660, 160});
        m_window->Move({100, 100});
        Session().AddInventoryItem(Item(7, kCard));
        Session().AddInventoryItem(Item(8, kApple));
        Frames();
    }

    void DropFromInventory(int index, Point at)
    {
        StartItemDrag(DragSource::Inventory, Session().GetInventoryItem(index), 1);
        m_window->DragAndDrop(at, Mode().m_dragInfo);
    }

    UICardWnd* m_window = nullptr;
};

TEST_F(CardWindow, CardsFillTheCellUnderThePointAndNothingElseDoes)
{
    DropFromInventory(7, {150, 80});
    DropFromInventory(7, {120, 80}); // between two groups
    // An item that is no card leaves its cell empty, and the drop still ends the drag, as the
    // checks below show.
    DropFromInventory(8, {230, 80});
    EXPECT_EQ(m_window->CardAt(1), kCard);
    EXPECT_EQ(m_window->CardAt(0), kCard);
    EXPECT_EQ(m_window->CardAt(2), UICardWnd::kEmpty);
    EXPECT_EQ(Mode().m_dragInfo.m_dragType, DragSource::None);

    m_window->OnLBtnDown({16, 60}); // left of the first cell
    EXPECT_EQ(Mode().m_dragInfo.m_dragType, DragSource::CardWindow);
    EXPECT_EQ(Mode().m_dragInfo.m_slot, 0);
    // The card leaves its cell when the drop is finished, and the other card stays where it is.
    m_window->SendMsg(nullptr, WindowMsg::FinishDrop);
    EXPECT_EQ(m_window->CardAt(0), UICardWnd::kEmpty);
    EXPECT_EQ(m_window->CardAt(1), kCard);

    ClickButton(*this, m_window, ButtonId::Reset);
    for (int cell = 0; cell < UICardWnd::kCellCount; ++cell)
        EXPECT_EQ(m_window->CardAt(cell), UICardWnd::kEmpty);
}

} // namespace
