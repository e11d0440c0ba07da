// The small questions that windows and actors ask the mode.
#include "actor/CGameActor.h"
#include "actor/ObjectMakers.h"
#include "gamemode/CGameMode.h"
#include "gamemode/DebugLog.h"
#include "graphics/CRenderer.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "world/CWorld.h"

#include <cmath>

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
    // The token is still in the inventory; the flag of the map alone makes it useless.
    Mode().World().m_pvpFlag = 1;
    EXPECT_FALSE(Mode().HasEscapeItem());
}

TEST_F(SmallServices, AnEquipmentDragIsNamedByWhatIsWornThere)
{
    Mode().m_dragInfo.m_dragType = DragSource::Equip;
    // Nothing is worn in slot 2, so the name is empty. The name stored in the drag is not used for
    // equipment, only for a drag from the inventory as below.
    Mode().m_dragInfo.m_slot = 2;
    Mode().m_dragInfo.m_name = "1201";
    EXPECT_EQ(Mode().GetDragSourceName(), "");
    Mode().m_dragInfo.m_dragType = DragSource::Inventory;
    EXPECT_EQ(Mode().GetDragSourceName(), "1201");
}

TEST_F(SmallServices, AFormattedChatLineIsCutAtItsBuffer)
{
    CGameMode::PrintChatF("%d of %s", 3, "them");
    // The text is longer than the buffer, so 2,048 of its 3,000 characters remain.
    CGameMode::PrintChatF("%s", std::string(3000, 'a'));
    ASSERT_EQ(m_chatLines.size(), 2u);
    EXPECT_EQ(m_chatLines[0], (ChatLine{"3 of them", kChatSalmon}));
    EXPECT_EQ(m_chatLines[1].text.size(), 2048u);
}

TEST_F(SmallServices, FollowTimesChangeOnlyWhereGiven)
{
    Mode().SetFollowTimes(7, 8);
    // A negative time leaves its field alone: the 7 stays, while the 5 replaces the 8.
    Mode().SetFollowTimes(-1, 5);
    EXPECT_EQ(Mode().m_follow.lastWalkTime, 7u);
    EXPECT_EQ(Mode().m_follow.lostTime, 5u);
}

// A flat triangle pointing up, at the marks' depth but still laid over everything on the screen.
TEST_F(SmallServices, ATriangleMarkerIsQueuedAsAQuadAtTheMarksDepth)
{
    constexpr Argb kColour{0xFF204060};
    // With size 4 the tip lies 2 * 4 above the centre (50 - 8 = 42) and the base 4 below it (54).
    // Half the base is 4 * sqrt(3), about 6.93, which makes the three sides equal.
    const float halfBase = std::sqrt(3.0f) * 4;
    CGameMode::DrawTriangleMarker(100, 50, 4, kColour);
    const std::vector<QueuedPrimitive> queued = Renderer().QueuedPrimitives();
    ASSERT_EQ(queued.size(), 1u);
    const QueuedPrimitive& triangle = queued[0];
    EXPECT_EQ(triangle.flags, 0x201);
    EXPECT_EQ(triangle.list, RenderList::Screen);
    EXPECT_EQ(triangle.texture, nullptr);
    // The fourth corner repeats the second, which folds the quad into a triangle.
    const std::pair<float, float> corners[] = {
        {100, 42}, {100 - halfBase, 54}, {100 + halfBase, 54}, {100 - halfBase, 54}};
    ASSERT_EQ(triangle.vertices.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const ScreenVertex& vertex = triangle.vertices[i];
        EXPECT_EQ(std::pair(vertex.x, vertex.y), corners[i]) << i;
        EXPECT_EQ(vertex.colour, kColour) << i;
        EXPECT_FLOAT_EQ(vertex.z, CalcZDepth(0.0999f)) << i;
    }
}

// The player is told whether the charm suits the job; nobody else is told anything.
TEST_F(SmallServices, TheJobCharmTellsThePlayerWhetherItSuitsTheJob)
{
    constexpr int kJobCharm = 12563;
    // The jobs lie in pairs on either side of the two borders: 4054 and 4112 get one message,
    // their outer neighbours 4053 and 4113 the other.
    for (auto [job, message] : {std::pair{4054, 1796}, {4112, 1796}, {4053, 1795}, {4113, 1795}}) {
        m_chatLines.clear();
        Player().SetJob(job);
        CGameMode::PlayItemUseEffect(kJobCharm, kPlayerId);
        EXPECT_THAT(m_chatLines, testing::ElementsAre(ChatLine{GetMsgString(message), Bgr(0xFFFF00)})) << job;
        // Two missing messages would compare equal above, so the text itself must exist.
        EXPECT_FALSE(GetMsgString(message).empty());
    }
    m_chatLines.clear();
    // The same item used by a monster, which leaves the chat silent.
    CGameMode::PlayItemUseEffect(kJobCharm, SpawnMonster(kMonsterId, kStart + Point{2, 0}).Gid());
    EXPECT_TRUE(m_chatLines.empty());
}

} // namespace
