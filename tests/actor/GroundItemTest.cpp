// An item on the ground: how it falls into place, glints and answers the pointer.
#include "actor/CGameActor.h"
#include "actor/CItem.h"
#include "base/CodePage.h"
#include "support/InGame.h"
#include "world/CActorPickNode.h"
#include "world/CWorld.h"
#include "world/Scene.h"

namespace {

// Puts one item on the ground through the server's packets and follows it by the clock: its fall,
// its glint, its picture and its place in the pick tree. Most tests reach the item through Place,
// which goes through the same packet handling as the game and returns the world's own object. That
// reference ends when the item is removed.
constexpr uint32_t kItemId = 900;
constexpr Point kCell = sample::kYardStart + Point{3, 0};
constexpr int kTickMs = 24;

class GroundItem : public InGame {
protected:
    // As the server tells of an item that was there (0x009d) or has just been dropped (0x009e).
    CItem& Place(bool dropped, uint16_t item = 501)
    {
        // The two packets order their tails differently: the dropped one has both bytes of 8
        // before the 2, the other has them after it.
        Receive(dropped ? Packet(0x009e).U32(kItemId).U16(item).U8(1).U16(kCell.x).U16(kCell.y).U8(8).U8(8).U16(2)
                        : Packet(0x009d).U32(kItemId).U16(item).U8(1).U16(kCell.x).U16(kCell.y).U16(2).U8(8).U8(8));
        return *Mode().World().FindItem(kItemId);
    }

    // How far above the ground it is: heights grow downward.
    static float Rise(const CItem& item) { return GroundHeight(item.m_pos.x, item.m_pos.z) - item.m_pos.y; }

    static std::optional<PICK_BOX> PickAt(Point at) { return ActorPickTree().PickAt(at.x, at.y); }
};

TEST_F(GroundItem, ADroppedItemIsTossedUpAndLandsAfterAboutSeventeenTicks)
{
    const CItem& item = Place(true);
    EXPECT_FLOAT_EQ(Rise(item), 15);

    float highest = 0;
    int highestAtMs = 0;
    // The peak is due at 3.6 ticks, 86.4 ms, and can only be found to within one step of 16 ms.
    // The loop ends at 400 ms, 16.7 ticks, and the wait of 48 ms then carries it past the landing.
    for (int ms = 16; ms <= 400; ms += 16) {
        Frames();
        if (Rise(item) > highest)
            std::tie(highest, highestAtMs) = std::pair(Rise(item), ms);
    }
    EXPECT_NEAR(highestAtMs, 3.6 * kTickMs, 16);
    EXPECT_NEAR(highest, 16.08, 0.05);
    EXPECT_GT(Rise(item), 0) << "still in the air at 16.7 ticks";
    Wait(48);
    EXPECT_FLOAT_EQ(Rise(item), 0);
    Wait(500);
    EXPECT_FLOAT_EQ(Rise(item), 0) << "it stays down";
}

TEST_F(GroundItem, AnItemThatWasThereLiesOnTheGround)
{
    const CItem& item = Place(false);
    EXPECT_FLOAT_EQ(Rise(item), 0);
    Frames(5);
    EXPECT_FLOAT_EQ(Rise(item), 0);
}

TEST_F(GroundItem, GlintsForTwoTicksInEveryNinetyTwo)
{
    CItem& item = Place(false);
    uint32_t at = 0;
    // The glint lasts from tick 90 to 92 and again from 182 to 184, so the cycle is 92 ticks long.
    // Each edge is tested from both sides.
    for (const auto& [tick, glints] : {std::pair{89.5, false},
                                       {90.2, true},
                                       {91.8, true},
                                       {92.2, false},
                                       {181.9, false},
                                       {182.1, true},
                                       {183.9, true},
                                       {184.1, false}}) {
        const auto ms = static_cast<uint32_t>(tick * kTickMs);
        // The ticks in the table count from the start, so the clock moves on only by the
        // difference.
        m_clock.Advance(ms - at);
        at = ms;
        item.OnProcess();
        EXPECT_EQ(item.m_useOverrideColour, glints) << tick;
    }
}

TEST_F(GroundItem, AnIdThatIsNoNumberShowsTheFallbackPicture)
{
    EXPECT_EQ(Place(false).GetSprName(), "아이템\\tonic_red.spr"_ko);

    Mode().World().RemoveItem(kItemId);
    // The name is text where a number is expected, so the id becomes 0 and the fallback picture is
    // used.
    ITEM_ENTRY_INFO entry{.name = "tonic", .id = kItemId, .x = kCell.x, .y = kCell.y, .amount = 1};
    CItem& item = Mode().World().AddItem(kItemId, std::make_unique<CItem>());
    item.SendMsg(nullptr, ActorMsg::EnterItem, &entry);
    EXPECT_EQ(item.ItemId(), 0);
    EXPECT_EQ(item.GetSprName(), "아이템\\사과.spr"_ko);
}

TEST_F(GroundItem, IsPickedWhereItLiesAndAboveAnNpcButBelowAMonster)
{
    Place(false);
    // The pick tree has to be filled by frames before it can be asked, here and after each new
    // actor.
    Frames(2);
    const Point at = OnScreen(kCell) + Point{0, 6};
    const std::optional<PICK_BOX> pick = PickAt(at);
    ASSERT_TRUE(pick);
    EXPECT_EQ(std::tuple(pick->id, pick->kind, pick->job), std::tuple(kItemId, PickKind::Item, CItem::kPickJob));
    EXPECT_FALSE(PickAt(at - Point{0, 120})) << "nothing far above it";

    SpawnNpc(kNpcId, kCell);
    Frames(2);
    EXPECT_EQ(PickAt(at)->id, kItemId);

    // The NPC goes first, so that the monster is weighed against the item alone.
    Mode().World().RemoveActor(kNpcId);
    SpawnMonster(kMonsterId, kCell);
    Frames(2);
    EXPECT_EQ(PickAt(at)->id, kMonsterId);
}

} // namespace
