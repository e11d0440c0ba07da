// Actors walk, turn and jump as the server says.
#include "actor/CGameActor.h"
#include "net/PackedCell.h"
#include "session/CSession.h"
#include "support/InGame.h"

namespace {

// Packs a walk between two cells for the walk packets below, with both sub-cell parts at 8. The
// tests check the packing against fixed bytes, then send walks, turns, placings and stops, and let
// frames or time pass before reading where an actor ended up.
std::array<uint8_t, 6> Move(Point from, Point to)
{
    return EncodeMoveData({from, to, {8, 8}});
}

} // namespace

TEST(PackedCells, FollowTheWire)
{
    // Four coordinates of 10 bits and two parts of 4 bits fill the 48 bits. The first ten,
    // 0000101001, give 41, and the last byte 0x87 splits into 8 and 7.
    const Bytes moveBytes{0x0A, 0x5B, 0x45, 0x11, 0x48, 0x87};
    const PackedMove move = DecodePackedMove(moveBytes, 0);
    EXPECT_EQ(move.from, (Point{41, 436}));
    EXPECT_EQ(move.to, (Point{324, 328}));
    EXPECT_EQ(move.sub, (Point{8, 7}));
    EXPECT_THAT(EncodeMoveData(move), testing::ElementsAreArray(moveBytes));

    const Bytes cellBytes{0xFF, 0x00, 0x40, 0x05};
    // Offset 1 skips the 0xFF in front. The 24 bits after it hold x, y and a direction in the
    // lowest four.
    const PackedCell place = DecodePackedCell(cellBytes, 1);
    EXPECT_EQ(place.cell, (Point{1, 0}));
    EXPECT_EQ(place.direction, 5);
    // -1 cut to 10 bits is 1023, so all 24 bits are set and nothing spills into a neighbouring
    // field.
    EXPECT_THAT(EncodePosDir({{1023, -1}, 15}), testing::Each(0xFF));
}

TEST_F(InGame, ActorsAndThePlayerWalkWhereTheyAreSent)
{
    CGameActor& npc = SpawnNpc(kNpcId, {28, 30});
    Receive(Packet(0x0086).U32(kNpcId).Append(Move({28, 30}, {28, 34})).U32(Now()));
    Receive(Packet(0x0087).U32(Now()).Append(Move(kStart, {35, 32})));
    // No actor has this id, so the packet must pass without disturbing the two walks already under
    // way.
    Receive(Packet(0x0086).U32(kNpcId + 9).Append(Move({1, 1}, {2, 2})).U32(Now()));
    Frames(10);
    EXPECT_EQ(Player().m_state, ActorState::Walk);

    Wait(1000);
    EXPECT_EQ(npc.GetCell(), (Point{28, 34}));
    EXPECT_EQ(Player().GetCell(), (Point{35, 32}));
}

TEST_F(InGame, ActorsAreTurnedPlacedAndStopped)
{
    CGameActor& npc = SpawnNpc(kNpcId, {28, 30});
    Receive(Packet(0x009c).U32(kNpcId).U16(0).U8(2));
    EXPECT_EQ(npc.m_heading, 270);

    Receive(Packet(0x01ff).U32(kPlayerId).U16(30).U16(56));
    EXPECT_EQ(Player().GetCell(), (Point{30, 56}));
    EXPECT_LT(Player().m_pos.y, 0) << "up the slope";

    Receive(Packet(0x0088).U32(kNpcId).U16(26).U16(30));
    Wait(300);
    EXPECT_EQ(npc.GetCell(), (Point{26, 30}));
}

TEST_F(InGame, ATargetOutOfRangeIsChased)
{
    SpawnMonster(kMonsterId, {36, 32});
    // The two cells lie four apart and the range sent is 1, so the player has to walk, which shows
    // as a 0x0437 request.
    Receive(Packet(0x0139).U32(kMonsterId).U16(36).U16(32).U16(32).U16(32).U16(1));
    Frames(3);
    EXPECT_EQ(Session().m_status.attackRange, 1);
    EXPECT_FALSE(Sent(0x0437).empty());
}

// The walk of an actor id that is the player's own moves the player.
TEST_F(InGame, AnActorWalkForThePlayersIdMovesThePlayer)
{
    Receive(Packet(0x0086).U32(kPlayerId).Append(Move(kStart, {35, 32})).U32(Now()));
    Wait(1000);
    EXPECT_EQ(Player().GetCell(), (Point{35, 32}));
}
