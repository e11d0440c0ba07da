// The lists in which the player picks an item, an egg, a recipe or a spell for the server.
#include "support/WindowPlay.h"
#include "ui/framework/SendToWindow.h"
#include "ui/game/UIItemIdentifyWnd.h"
#include "ui/item/WithItems.h"

namespace {

using testing::IsEmpty;

// Fills the choice windows from the packets that offer their entries, then scrolls, picks and
// confirms, and reads the answer from what was sent. The windows are reached through one class,
// UIItemIdentifyWnd, so the same helpers serve lists of bag items, item ids and spells. Where a
// list names bag items by index, the items are put into the bag before the packet arrives.
class ChoiceList : public WithItems {
protected:
    ChoiceList()
    {
        using enum WindowId;
        for (WindowId id : {ItemIdentify, ItemComposition, PetEggList, MakingArrowList, SpellList})
            m_realWindows.push_back(id);
    }

    static UIItemIdentifyWnd& List(WindowId id) { return *WindowMgr().GetWindow<UIItemIdentifyWnd>(id); }

    // Clicks the entry in the given row of what is in view.
    void Pick(WindowId id, int row) { Click(List(id).GetGlobalCoor({60, 34 + 32 * row + 10})); }

    // Entry i has the bag index 2 + i, so an answer tells which entry was chosen: index 5 is the
    // fourth.
    void OfferInventory(uint16_t packetId, int count)
    {
        Packet list(packetId);
        for (int i = 0; i < count; ++i) {
            Session().AddInventoryItem(Item(2 + i, kSword));
            list.U16(2 + i);
        }
        Receive(list);
        Frames();
    }
};

TEST_F(ChoiceList, ALongListScrollsByPagesAndTheWheelByThreeRowsAtMost)
{
    OfferInventory(0x0177, 7);
    UIItemIdentifyWnd& list = List(WindowId::ItemIdentify);
    ASSERT_EQ(list.EntryCount(), 7);
    // The answer is the number of rows that the view moved. Four of the seven entries are in view,
    // so 3 rows are left to scroll, and the next page down moves nothing.
    EXPECT_EQ(list.SendMsg(nullptr, WindowMsg::PageDown).Int(), 3);
    EXPECT_EQ(list.SendMsg(nullptr, WindowMsg::PageDown).Int(), 0) << "three rows fill the last page";
    // Asking for more rows than there are above stops at the top, so the wheel starts from the
    // first entry.
    list.SendMsg(nullptr, WindowMsg::ScrollRows, -10);
    Wheel(list.GetGlobalCoor({60, 80}), -2);
    Frames();
    Pick(WindowId::ItemIdentify, 0);
    ClickButton(*this, WindowId::ItemIdentify, ButtonId::Ok);
    EXPECT_TRUE(WasSent(Packet(0x0178).U16(5))) << "the first row in view was the fourth entry";
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ItemIdentify));
}

TEST_F(ChoiceList, FourEntriesFitAndOkWithoutAChoiceDoesNothing)
{
    OfferInventory(0x0177, 4);
    UIItemIdentifyWnd& list = List(WindowId::ItemIdentify);
    EXPECT_EQ(list.SendMsg(nullptr, WindowMsg::ScrollRows, 2).Int(), 0);
    ClickButton(*this, WindowId::ItemIdentify, ButtonId::Ok);
    EXPECT_THAT(Sent(0x0178), IsEmpty());
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::ItemIdentify));
    ClickButton(*this, WindowId::ItemIdentify, ButtonId::Cancel);
    // Cancel answers with -1 in 16 bits, so the server hears of a closed list too, while OK
    // without a choice sends nothing.
    EXPECT_TRUE(WasSent(Packet(0x0178).U16(-1)));
}

TEST_F(ChoiceList, EachListSendsItsOwnAnswer)
{
    Session().AddInventoryItem(Item(20, kCard));
    // The identify list's answer is one index, but this one carries the card's index first and
    // then the chosen item's, so the card has to be known beforehand.
    Mode().m_compositionCardIndex = 20;
    OfferInventory(0x017b, 1);
    EXPECT_THAT(TextsOf(WindowId::ItemComposition), testing::Contains(testing::HasSubstr("(")));
    Pick(WindowId::ItemComposition, 0);
    Press(Key::Return);
    EXPECT_TRUE(WasSent(Packet(0x017c).U16(20).U16(2)));

    ClearRecords();
    OfferInventory(0x01a6, 1);
    ClickButton(*this, WindowId::PetEggList, ButtonId::Cancel);
    EXPECT_THAT(SentIds(), testing::ElementsAre(0x01a7)) << "only the manager's answer for a closed egg list";
    EXPECT_TRUE(WasSent(Packet(0x01a7).U16(-1)));

    // This list offers item ids, not bag indices, and the answer is an id as well. A double click
    // at y = 34 + 32 + 10 hits the second row and needs no OK.
    Receive(Packet(0x01ad).U16(kApple).U16(kTonic));
    DoubleClick(List(WindowId::MakingArrowList).GetGlobalCoor({60, 34 + 32 + 10}));
    EXPECT_TRUE(WasSent(Packet(0x01ae).U16(kTonic)));

    Receive(Packet(0x01cd).U32(28).U32(29));
    Pick(WindowId::SpellList, 1);
    ClickButton(*this, WindowId::SpellList, ButtonId::Ok);
    EXPECT_TRUE(WasSent(Packet(0x01ce).U32(29)));
}

TEST_F(ChoiceList, SavedStateRebuildsTheListThroughItsPacket)
{
    OfferInventory(0x0177, 3);
    const Bytes state = List(WindowId::ItemIdentify).GetSaveData();
    WindowMgr().DeleteWindow(WindowId::ItemIdentify);
    Frames();

    Bytes foreign = state;
    // One changed bit in the first byte is enough for the state to be refused, and the list stays
    // empty.
    foreign[0] ^= 1;
    UIWindow* fresh = WindowMgr().MakeWindow(WindowId::ItemIdentify);
    fresh->SendMsg(nullptr, WindowMsg::RestoreState, &foreign);
    EXPECT_EQ(List(WindowId::ItemIdentify).EntryCount(), 0);
    fresh->SendMsg(nullptr, WindowMsg::RestoreState, &state);
    EXPECT_EQ(List(WindowId::ItemIdentify).EntryCount(), 3);
    // Saving again gives the same bytes, so nothing is lost on the way through the state.
    EXPECT_EQ(List(WindowId::ItemIdentify).GetSaveData(), state);
}

} // namespace

TEST_F(ChoiceList, ADoubleClickChoosesWhatItHits)
{
    OfferInventory(0x0177, 2);
    // With a row chosen first, the double click on the title would have something to send if it
    // counted as OK. Instead it clears the choice.
    Pick(WindowId::ItemIdentify, 0);
    DoubleClick(List(WindowId::ItemIdentify).GetGlobalCoor({60, 8}));
    Frames();
    EXPECT_THAT(Sent(0x0178), IsEmpty()) << "the title strip holds no entry";
    EXPECT_EQ(List(WindowId::ItemIdentify).Selected(), -1);

    DoubleClick(List(WindowId::ItemIdentify).GetGlobalCoor({60, 34 + 32 + 10}));
    Frames();
    EXPECT_TRUE(WasSent(Packet(0x0178).U16(3)));
}
