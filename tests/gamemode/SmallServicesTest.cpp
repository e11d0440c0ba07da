// The small questions that windows and actors ask the mode.
#include "gamemode/CGameMode.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "world/CWorld.h"

namespace {

using SmallServices = InGame;

TEST_F(SmallServices, AnEscapeItemServesOnlyWherePlayersDoNotFight)
{
    EXPECT_FALSE(Mode().HasEscapeItem());
    ITEM_INFO token;
    token.m_itemIndex = 5;
    token.SetItemId(7621);
    token.m_count = 1;
    Session().AddInventoryItem(token);
    EXPECT_TRUE(Mode().HasEscapeItem());
    Mode().World().m_pvpFlag = 1;
    EXPECT_FALSE(Mode().HasEscapeItem());
}

TEST_F(SmallServices, AnEquipmentDragIsNamedByWhatIsWornThere)
{
    Mode().m_dragInfo.dragType = DragSource::Equip;
    Mode().m_dragInfo.slot = 2;
    Mode().m_dragInfo.name = "1201";
    EXPECT_EQ(Mode().GetDragSourceName(), "");
    Mode().m_dragInfo.dragType = DragSource::Inventory;
    EXPECT_EQ(Mode().GetDragSourceName(), "1201");
}

TEST_F(SmallServices, FollowTimesChangeOnlyWhereGiven)
{
    Mode().SetFollowTimes(7, 8);
    Mode().SetFollowTimes(-1, 5);
    EXPECT_EQ(Mode().m_follow.lastWalkTime, 7u);
    EXPECT_EQ(Mode().m_follow.lostTime, 5u);
}

} // namespace
