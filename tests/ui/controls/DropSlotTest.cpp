// The skill and item slots, and the table of cells.
#include "Panel.h"
#include "core/ModeMsg.h"
#include "gamemode/DragInfo.h"
#include "session/CSession.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIDropSlots.h"
#include "ui/controls/UITableBox.h"

namespace {

using Slots = Panel;

// Each refused item fails a different check. Index 3 fits the mask (0x02 & 0x22 = 0x02), so its
// type 0 is what the filter turns away; index 4 has no location in common with it (0x10 & 0x22 =
// 0); index 9 is not in the inventory at all.
TEST_F(Slots, ARefusedItemLeavesTheSlotAsItWas)
{
    for (auto [index, type, location] : {std::tuple{2, 4, 0x02}, {3, 0, 0x02}, {4, 5, 0x10}}) {
        ITEM_INFO item{.m_itemType = type, .m_location = location, .m_itemIndex = index, .m_count = 1};
        item.SetItemId(499 + index);
        Session().AddInventoryItem(item);
    }
    auto* slot = m_panel->AddChild<UIBasicItemCtrl>({10, 10, 32, 32});
    slot->m_source = DragSource::Inventory;
    slot->m_typeFilter = UIBasicItemCtrl::kEquipmentTypes;
    slot->m_locationMask = 0x22;
    for (int index : {2, 3, 4, 9})
        slot->DragAndDrop({}, {.m_dragType = DragSource::Inventory, .m_index = index});
    EXPECT_EQ(slot->Item().m_itemIndex, 2);
    EXPECT_FALSE(Painted(*slot, kBlack).IsEmpty()) << "the amount";

    DoubleClick(slot->GetGlobalCoor({5, 5}));
    slot->DragAndDrop({}, {.m_dragType = DragSource::Cart, .m_index = 2});
    EXPECT_EQ(slot->Item().GetItemId(), 0);
    // Four drops from the inventory and one from the cart give five messages, so a refused drop
    // ends the drag just as a taken one does.
    EXPECT_EQ(ModeGot(ModeMsg::CancelDrag).size(), 5u);
}

TEST_F(Slots, AnItemShowsItsAmountUnlessThePlayerLacksIt)
{
    const auto amountLeft = [&](int amount) {
        ITEM_INFO item{.m_itemType = 4, .m_itemIndex = 2, .m_count = amount};
        item.SetItemId(900);
        Session().AddInventoryItem(item);
        auto* slot = m_panel->AddChild<UIBasicItemCtrl>({10, 10, 32, 32});
        slot->SetItemByIndex(2, true);
        return Painted(*slot, kBlack).x;
    };
    // Only the difference between the two left edges counts: the longer amount starts 14 pixels
    // further left.
    EXPECT_EQ(amountLeft(100) - amountLeft(1000), 14);

    auto* missing = m_panel->AddChild<UIBasicItemCtrl>({50, 10, 32, 32});
    // No inventory item has the id 901, so the slot keeps its icon but shows no amount.
    missing->SetItemById(901, true);
    EXPECT_THAT(PicturesOf(missing), ElementsAre("no_item.bmp", testing::_)) << "and the icon";
    EXPECT_TRUE(Painted(*missing, kBlack).IsEmpty());
    missing->OnLBtnDblClk({});
    EXPECT_THAT(PicturesOf(missing), ElementsAre("itemwin_mid.bmp"));
}

TEST_F(Slots, OnlyALearntSkillThatCostsSpIsTaken)
{
    Session().AddPlayerSkill({.m_isValid = true, .m_skillId = 5, .m_level = 7, .m_spCost = 8}, false);
    Session().AddPlayerSkill({.m_isValid = true, .m_skillId = 2, .m_level = 1}, false);
    auto* slot = m_panel->AddChild(std::make_unique<UIBasicSkillCtrl>());
    slot->CreateSlot();
    slot->Move({10, 10});
    // Skill 5 is learnt and costs 8 SP, skill 2 is learnt without a cost, and skill 6 was never
    // added, so the slot must still hold the first one.
    for (int skill : {5, 2, 6})
        slot->DragAndDrop({}, {.m_index = skill, .m_skillLevel = 3, .m_isSkill = true});
    EXPECT_EQ(slot->m_level, 3);
    EXPECT_THAT(TextsOf(slot), ElementsAre("3"));
    MoveMouse(slot->GetGlobalCoor({5, 5}));
    Frames();
    EXPECT_THAT(TooltipText(), testing::HasSubstr(" Use Lv 7 (Sp : ")) << "the level that the player has";
    // A dropped level of 0 falls back to the learnt level, 7.
    slot->DragAndDrop({}, {.m_index = 5, .m_skillLevel = 0, .m_isSkill = true});
    EXPECT_THAT(TextsOf(slot), ElementsAre("7"));
    RightClick(slot->GetGlobalCoor({5, 5}));
    EXPECT_EQ(Get(WindowId::SkillDescribe)->messages.back(), "61 5");
}

TEST_F(Slots, TableCellsLeaveLinesAndTheRemainder)
{
    auto* table = m_panel->AddChild<UITableBox>({10, 10, 32, 21});
    table->MakeCells(3, 2);
    // A request for no cells must leave the earlier ones standing and not divide by zero.
    table->MakeCells(0, 0);
    // 32 / 3 and 21 / 2 both give cells of 10, so the table covers 30 by 20 and leaves 2 columns
    // and 1 row over. Inside its outer lines the white runs from 1 to 29 and from 1 to 19.
    EXPECT_EQ(Painted(*table, kWhite), (Rect{1, 1, 28, 18}));
}

} // namespace
