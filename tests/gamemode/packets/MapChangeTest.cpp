// Arriving on a map, and moving on.
#include "actor/CGameActor.h"
#include "core/ModeMgr.h"
#include "net/Connection.h"
#include "net/PackedCell.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/CView.h"

using testing::ElementsAre;
using testing::IsSupersetOf;

// Feeds the client the packets that put a player on a map, then checks the mode, the session and
// the packets sent back. Several tests first spawn or set something, so that its loss or survival
// shows what the entry swept away. The last one moves the test clock to bring on the time request.
TEST_F(InGame, AnAcceptanceEntersTheMapAnew)
{
    SpawnNpc(kNpcId, {30, 30});
    Arrive({Packet(0x02eb).U32(5000).Append(EncodePosDir({{20, 21}, 2})).U16(0).U8(3)});

    EXPECT_EQ(Player().GetCell(), (Point{20, 21}));
    EXPECT_EQ(Session().m_player.enterByte, 3);
    EXPECT_FALSE(Mode().FindActor(kNpcId));
    // ElementsAre fixes the order and allows no other packet, so anything more sent on entry fails
    // here.
    EXPECT_THAT(SentIds(), ElementsAre(0x007d, 0x035f, 0x08c9));
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::BasicInfo) && Mode().m_playerGauge);
    EXPECT_EQ(Mode().GetActorName(kPlayerId), kPlayerName);
}

TEST_F(InGame, WhatCameWithTheAcceptanceIsForTheNewMap)
{
    constexpr int kNpcType = 6, kNpcJob = 46;
    // Both packets come in one arrival. If the second were spent on the old map, the entry would
    // sweep its actor away like the NPC in the test above.
    Arrive({Packet(0x0073).U32(5000).Append(EncodePosDir({{20, 21}, 2})).U16(0),
            Packet(0x0078).U8(kNpcType).U32(kNpcId).At(15).U16(kNpcJob).At(47).Append(EncodePosDir({{22, 21}, 2}))});
    Frames();
    EXPECT_EQ(Player().GetCell(), (Point{20, 21}));
    ASSERT_TRUE(Mode().FindActor(kNpcId));
    EXPECT_EQ(Mode().FindActor(kNpcId)->GetCell(), (Point{22, 21}));
}

TEST_F(InGame, AJumpWithinTheMapKeepsTheModeAndItsNames)
{
    SpawnNpc(kNpcId, {30, 30});
    Name(kNpcId, "Guide");
    Mode().m_isPlayerDead = Mode().m_pending.itemUse = true;
    g_timeLimitList = {{.id = 200}, {.id = 12}};
    Arrive({Packet(0x0091).Text("test_yard.gat", 16).U16(10).U16(12)});

    EXPECT_EQ(Player().GetCell(), (Point{10, 12}));
    EXPECT_EQ(Mode().View().m_current.lookAt, Player().m_pos);
    EXPECT_FALSE(Mode().FindActor(kNpcId) || Mode().m_isPlayerDead || Mode().m_pending.itemUse);
    EXPECT_EQ(Mode().GetActorName(kNpcId), "Guide");
    EXPECT_TRUE(!Mode().m_standCells.contains(kNpcId));
    EXPECT_TRUE(Session().IsStateActive(12) && !Session().IsStateActive(200));
    EXPECT_THAT(SentIds(), IsSupersetOf({0x007d, 0x035f}));
}

TEST_F(InGame, EachMapEntryTellsTheServerTheBlockedNamesAgain)
{
    for (std::string_view name : {"Grumm", "Vess"})
        Session().AddBlockedName(name);
    ModeMgr().LeaveMode();
    // Drops what was sent before, so that only the new entry's packets are compared below.
    ClearRecords();
    ModeMgr().Start(ModeType::Game, fmt::format("{}.rsw", sample::kYard));
    EXPECT_THAT(Sent(0x00cf), ElementsAre(Packet(0x00cf).UnterminatedText("Grumm", 24).U8(0).Build(),
                                          Packet(0x00cf).UnterminatedText("Vess", 24).U8(0).Build()));
}

TEST_F(InGame, AMoveToAnotherMapLoadsIt)
{
    Arrive({Packet(0x0091).Text("tarn_in.gat", 16).U16(32).U16(24)});
    EXPECT_EQ(Mode().GetPositionText(), "Location: tarn_in ( 32 , 24 )");
    EXPECT_FALSE(Mode().m_isOutdoor);
    EXPECT_EQ(Mode().View().Distance(), 260) << "its own camera";
}

TEST_F(InGame, AMapThatCannotBeLoadedLeadsBackToTheLogIn)
{
    // The second name points at a map that loads in the test above, but with a path in front it
    // must fail like a missing one.
    for (std::string_view name : {"nowhere.gat", ".\\tarn_in.gat"}) {
        Enter(sample::kYard, kStart);
        m_record.nativeBoxes.clear();
        Arrive({Packet(0x0091).Text(name, 16).U16(32).U16(24)});
        Frames();
        EXPECT_FALSE(ModeMgr().IsInGame()) << name;
        EXPECT_FALSE(Connection().IsOpen()) << name;
        EXPECT_EQ(m_record.nativeBoxes.size(), 1u);
    }
}

TEST_F(InGame, TheServersClockIsAskedForEveryTwelveSeconds)
{
    m_clock.Advance(11'000);
    Frames(2);
    EXPECT_TRUE(Sent(0x035f).empty());
    m_clock.Advance(1000);
    Frames(2);
    ASSERT_EQ(Sent(0x035f).size(), 1u);

    // Puts the clock 90 ms after the tick written in the request: with a tick of 50,000 and a
    // present time of 50,030 it advances by 60.
    m_clock.Advance(LastSent(0x035f).U32(2) + 90 - Now());
    Receive(Packet(0x007f).U32(700'000));
    EXPECT_NEAR(Session().GetServerTime(), 700'000, 100);
    EXPECT_EQ(Session().GetPing(), 90);
}
