// Making, refining and repairing from the lists that the server offers.
#include "script/Messages.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIListBox.h"
#include "ui/item/ItemMoves.h"
#include "ui/item/UIMakeTargetListWnd.h"
#include "ui/item/UIMakeTargetProcessWnd.h"
#include "ui/item/WithItems.h"

namespace {

// Follows the making, repairing and refining of items from the offered list to the packet that
// answers it. A chosen item either opens the process window, which takes additives from the bag,
// or is asked for at once, while repairing and refining answer straight from their lists.
// Additives leave the client's bag when they are dropped in and return unless the making spends
// them. The helpers and the windows share the bag in Session() and the drag in Mode().m_dragInfo.
class Crafting : public WithItems {
protected:
    Crafting()
    {
        using enum WindowId;
        for (WindowId id : {MakeTargetList, MakeTargetProcess, MakeTargetResult, ItemRepair, WeaponRefine})
            m_realWindows.push_back(id);
    }

    UIItemPickerWnd& Picker(WindowId id) { return *WindowMgr().GetWindow<UIItemPickerWnd>(id); }
    UIMakeTargetProcessWnd& Process()
    {
        return *WindowMgr().GetWindow<UIMakeTargetProcessWnd>(WindowId::MakeTargetProcess);
    }

    // Each offered item takes eight bytes in the packet: its id and six more, which are left at
    // zero here.
    void OfferToMake(std::initializer_list<int> itemIds)
    {
        Packet list(0x018d);
        for (int id : itemIds)
            list.U16(id).Zeros(6);
        Receive(list);
        Frames();
    }

    void Choose(WindowId id, int line)
    {
        UIListBox& list = Picker(id).List();
        DoubleClick(list.GetGlobalCoor({20, 4 + list.m_lineHeight * line}));
    }

    // The additive of that id, from the inventory index of the same number.
    void DropOnProcess(int itemId)
    {
        const int index = itemId;
        Session().AddInventoryItem(Item(index, itemId));
        StartItemDrag(DragSource::Inventory, Session().GetInventoryItem(index), 1);
        // No cell is aimed at: the window puts the material into its first free place, so 994
        // lands in 0 and 1000 in 1.
        Process().DragAndDrop({}, Mode().m_dragInfo);
    }

    // The list, which takes a double click for OK, has the button's id.
    void PressOk(WindowId id)
    {
        for (UIWindow* child : Picker(id).Children()) {
            if (dynamic_cast<UIBitmapButton*>(child) && child->ControlId() == ButtonId::Ok)
                return Click(MiddleOf(*child));
        }
        ADD_FAILURE() << "no OK button";
    }

    // Makes a record of 13 bytes: two numbers of two bytes and nine bytes of details. The details
    // all differ, so a lost or moved byte shows. None of them may be zero, as the string view
    // would end there.
    static Bytes Record(int index, int itemId)
    {
        return ByteWriter()
            .U16(index)
            .U16(itemId)
            .Append(std::string_view("\x01\x02\x03\x04\x05\x06\x07\x08\x09"))
            .Take();
    }
};

TEST_F(Crafting, AChosenItemTakesAdditivesOrIsMadeAtOnce)
{
    OfferToMake({1101, 1201});
    EXPECT_EQ(Picker(WindowId::MakeTargetList).List().LineCount(), 2);
    Choose(WindowId::MakeTargetList, 1);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::MakeTargetList));
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::MakeTargetProcess));

    DropOnProcess(994);
    DropOnProcess(995); // a second of the four that go singly
    DropOnProcess(1000);
    EXPECT_EQ(Process().Materials()[0].GetItemId(), 994);
    EXPECT_EQ(Process().Materials()[1].GetItemId(), 1000);
    // The refused additive is still in the bag, and the next one took the place that it did not
    // get. The refusal ends the drag all the same.
    EXPECT_EQ(Session().GetInventoryItem(995).m_count, 1);
    EXPECT_EQ(Mode().m_dragInfo.m_dragType, DragSource::None);
    ClickButton(*this, WindowId::MakeTargetProcess, ButtonId::Ok);
    // The target comes first and then three materials, with 0 for a place that was left empty.
    EXPECT_TRUE(WasSent(Packet(0x018e).U16(1201).U16(994).U16(1000).U16(0)));

    // With this job the choice skips the process window: the request goes out at once, with no
    // materials.
    Session().m_player.look.job = 4060;
    OfferToMake({1301});
    PressOk(WindowId::MakeTargetList);
    EXPECT_TRUE(WasSent(Packet(0x018e).U16(1301).U16(0).U16(0).U16(0)));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::MakeTargetProcess));
}

TEST_F(Crafting, CancellingGivesTheAdditivesBack)
{
    WindowMgr().MakeAndSend(WindowId::MakeTargetProcess, WindowMsg::SetCraftTarget, 1201);
    DropOnProcess(994);
    DropOnProcess(1000);
    EXPECT_EQ(Session().GetInventoryItem(994).m_count, 0);
    ClickButton(*this, WindowId::MakeTargetProcess, ButtonId::Cancel);
    // Cancelling sends the same packet as making, with 0 for the target. The target is read at
    // offset 2, behind the packet id.
    EXPECT_EQ(LastSent(0x018e).U16(2), 0);
    EXPECT_EQ(Session().GetInventoryItem(994).m_count, 1);
    EXPECT_EQ(Session().GetInventoryItem(1000).m_count, 1);
}

// The materials have left only the client's bag: a window closed from outside gives them back, and one closed by the
// making spends them.
TEST_F(Crafting, AClosedWindowGivesItsUnusedAdditivesBack)
{
    for (bool isMade : {false, true}) {
        // The count is taken anew in each pass, as the first one leaves an additive behind. The
        // bag goes 0, 1, 0 and back to 1 when the window is closed from outside. Then it goes 1,
        // 2, 1 and stays at 1 when the additive is spent.
        const int before = Session().GetInventoryItem(994).m_count;
        WindowMgr().MakeAndSend(WindowId::MakeTargetProcess, WindowMsg::SetCraftTarget, 1201);
        DropOnProcess(994); // which puts one more into the bag first
        if (isMade)
            ClickButton(*this, WindowId::MakeTargetProcess, ButtonId::Ok);
        WindowMgr().DeleteWindow(WindowId::MakeTargetProcess);
        Frames();
        EXPECT_EQ(Session().GetInventoryItem(994).m_count, before + !isMade) << isMade;
    }
}

TEST_F(Crafting, AMaterialDraggedToTheInventoryGoesBackThere)
{
    UIWindow& inventory = Open<UIWindow>(WindowId::Inventory, {20, 300});
    WindowMgr().MakeAndSend(WindowId::MakeTargetProcess, WindowMsg::SetCraftTarget, 1201);
    // Moved clear of the inventory, so that the drag starts on the process window and ends on the
    // other one.
    Process().Move({500, 300});
    DropOnProcess(994);
    ASSERT_EQ(Session().GetInventoryItem(994).m_count, 0);
    Drag(Process().GetGlobalCoor({12, Process().Height() - 40}), MiddleOf(inventory));
    // An item index of 0 marks an empty place.
    EXPECT_EQ(Process().Materials()[0].m_itemIndex, 0);
    EXPECT_EQ(Session().GetInventoryItem(994).m_count, 1);
    EXPECT_EQ(Mode().m_dragInfo.m_dragType, DragSource::None);
}

TEST_F(Crafting, AnAdditiveIsMadeWithoutMaterials)
{
    // The target is itself an additive, so the drop is turned down and its drag ended, and no
    // material is found where the first place would be.
    WindowMgr().MakeAndSend(WindowId::MakeTargetProcess, WindowMsg::SetCraftTarget, 996);
    DropOnProcess(994);
    EXPECT_EQ(Process().Materials()[0].m_itemIndex, 0);
    EXPECT_EQ(Mode().m_dragInfo.m_dragType, DragSource::None);
    EXPECT_FALSE(Process().GetSlotItemAt({10, Process().Height() - 40}));
}

TEST_F(Crafting, ARepairSendsTheServersRecordBack)
{
    Packet list(0x01fc);
    for (const Bytes& record : {Record(3, kSword), Record(5, kSword + 1)})
        list.Append(record);
    Receive(list);
    Frames();
    EXPECT_EQ(Picker(WindowId::ItemRepair).List().LineCount(), 2);
    Choose(WindowId::ItemRepair, 1);
    const Bytes sent = Sent(0x01fd).at(0);
    // Behind the two bytes of the packet id, the answer has to be the second record byte for byte,
    // with the details that the window has no use for itself.
    EXPECT_EQ(Bytes(sent.begin() + 2, sent.end()), Record(5, kSword + 1));
}

TEST_F(Crafting, RefiningPicksByIndexAndCancelsWithMinusOne)
{
    struct Case {
        std::vector<std::pair<int, int>> offered; // (item id, index)
        std::optional<int> line;                  // to double click, or none for OK as it stands
        ButtonId button;
        std::optional<int> sent; // the index, or none for nothing
        bool staysOpen;
    };
    const Case cases[] = {
        {{{kSword, 4}, {kSword, 9}}, 1, ButtonId::Ok, 9, false},
        {{{kSword, 4}}, std::nullopt, ButtonId::Cancel, -1, false},
        {{}, std::nullopt, ButtonId::Ok, -1, false},
    };
    for (const Case& test : cases) {
        // Cleared in each pass, so that the count of answers below is that of this case alone.
        m_record.sent.clear();
        UIItemPickerWnd& picker = *WindowMgr().MakeWindow<UIItemPickerWnd>(WindowId::WeaponRefine);
        for (auto [id, index] : test.offered)
            picker.SendMsg(nullptr, WindowMsg::AddListId, id, index);
        Frames();
        if (test.line)
            Choose(WindowId::WeaponRefine, *test.line);
        else if (test.button == ButtonId::Ok)
            PressOk(WindowId::WeaponRefine);
        else
            ClickButton(*this, picker, test.button);
        ASSERT_EQ(Sent(0x0222).size(), test.sent ? 1u : 0u);
        // The index goes out in 32 bits behind the packet id, so that -1 is read back as it is.
        EXPECT_EQ(LastSent(0x0222).I32(2), *test.sent);
        EXPECT_EQ(WindowMgr().IsOpen(WindowId::WeaponRefine), test.staysOpen);
        Frames();
    }
}

TEST_F(Crafting, ListsComeBackFromTheirSavedState)
{
    for (WindowId id : {WindowId::WeaponRefine, WindowId::ItemRepair, WindowId::MakeTargetList}) {
        UIItemPickerWnd& picker = *WindowMgr().MakeWindow<UIItemPickerWnd>(id);
        // The details that are not given are zero. They are part of what the saved state has to
        // bring back.
        REPAIR_ITEM record{.index = 7, .itemId = kSword, .details = {1, 2, 3}};
        if (id == WindowId::ItemRepair)
            picker.SendMsg(nullptr, WindowMsg::AddRepairItem, &record);
        else
            picker.SendMsg(nullptr, WindowMsg::AddListId, kSword, 7);
        Bytes state = picker.GetSaveData();
        WindowMgr().DeleteWindow(id);
        Frames();
        WindowMgr().MakeAndSend(id, WindowMsg::RestoreState, &state);
        EXPECT_EQ(Picker(id).GetSaveData(), state);
        ITEM_INFO sword;
        sword.SetItemId(kSword);
        sword.m_isIdentified = true;
        // The bytes alone would not show a state that came back without being listed, so the
        // line's text is compared too. It is the name of an identified sword.
        EXPECT_EQ(Picker(id).List().LineText(0), sword.GetDisplayName());
    }
}

} // namespace
