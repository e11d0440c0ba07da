// The packet pump: order, unknown ids, challenges, the lost connection and the hourly notice.
#include "actor/CGameActor.h"
#include "gamemode/packets/Dispatch.h"
#include "gamemode/packets/Handlers.h"
#include "net/Connection.h"
#include "net/LoginProgress.h"
#include "session/CGuildInfo.h"
#include "support/InGame.h"
#include "ui/controls/UIBalloonText.h"
#include "ui/framework/UIWindowMgr.h"

using testing::ElementsAre;
using testing::StartsWith;

TEST_F(InGame, AnUnknownIdTakesWhatCameAfterItWithIt)
{
    // One of the two ids between the attack ranges is unknown to the pump, so its length is
    // unknown too and the 9 behind it is lost. The 5 in the next arrival shows that the pump
    // carries on afterwards.
    Arrive({Packet(0x013a).U16(3), Packet(0x0187), Packet(0x0090), Packet(0x013a).U16(9)});
    EXPECT_EQ(Session().m_status.attackRange, 3);
    Arrive({Packet(0x013a).U16(5)});
    EXPECT_EQ(Session().m_status.attackRange, 5);
}

TEST_F(InGame, ALengthOfZeroEndsTheRun)
{
    // Read low byte first, this is id 0x008d with a length of 0. Such a length would not move the
    // reader forward, so the run has to end and the 9 behind it is not taken.
    Connection().Feed(Bytes{0x8d, 0x00, 0x00, 0x00});
    Arrive({Packet(0x013a).U16(9)});
    EXPECT_NE(Session().m_status.attackRange, 9);
}

TEST_F(InGame, TheCharacterServersFourLeadingBytesHoldBackThePackets)
{
    Login().awaitsAccountEcho = true;
    Connection().Feed(Bytes{1, 2, 3});
    Frames();
    EXPECT_TRUE(Login().awaitsAccountEcho);

    // The fourth byte completes the echo and clears the flag, but the packet that arrives with it
    // waits for the next frame. That is why the range is checked both before and after the extra
    // Frames().
    Connection().Feed(Bytes{4});
    Arrive({Packet(0x013a).U16(9)});
    EXPECT_FALSE(Login().awaitsAccountEcho);
    EXPECT_NE(Session().m_status.attackRange, 9);
    Frames();
    EXPECT_EQ(Session().m_status.attackRange, 9);
}

TEST_F(InGame, ChallengesAreAnsweredAtOnce)
{
    Arrive({Packet(0x0367), Packet(0x085a), Packet(0x0883), Packet(0x0917), Packet(0x0931), Packet(0x0932),
            Packet(0x093f)});
    // The answers are compared in the order of their challenges, so 0x0367 is met by 0x02c4. A
    // size of 2 means that the last answer is nothing but its id.
    EXPECT_THAT(SentIds(), ElementsAre(0x02c4, 0x0884, 0x08ad, 0x0941, 0x0940, 0x095b, 0x0969));
    EXPECT_EQ(LastSent().Size(), 2u);
}

TEST_F(InGame, ThePumpsOwnPacketsChangeTheSession)
{
    // Both flags start out true so that the packets have something to clear. The -1 further down
    // must come back signed, not as 65535.
    Mode().m_isTrading = Mode().m_isLeavingMap = true;
    Arrive({Packet(0x0093), Packet(0x00f1), Packet(0x0107).U32(7).U16(11).U16(12), Packet(0x083d).U16(5).U16(-1),
            Packet(0x016c).U32(40).U32(3).U32(0x10).U8(1)});

    EXPECT_FALSE(Mode().m_isTrading || Mode().m_isLeavingMap);
    EXPECT_EQ(Mode().m_marks.party.at(7).cell, (Point{11, 12}));
    EXPECT_EQ(Session().m_storeSearch.storeCell, (Point{5, -1}));
    EXPECT_TRUE(g_guildInfo.m_canExpel && g_guildInfo.m_isMaster && !g_guildInfo.m_canInvite);
    EXPECT_EQ(Player().GetGuildId(), 40);
}

TEST_F(InGame, ALostConnectionIsToldAndLeadsBackToTheLogIn)
{
    Mode().SendMsg(GameMsg::Disconnect);
    EXPECT_THAT(m_boxTexts, ElementsAre("The connection to the server was lost."));
    // The box appears with the message itself, while leaving the game takes a frame. The program
    // must go on running.
    Frames();
    EXPECT_FALSE(ModeMgr().IsInGame());
    EXPECT_TRUE(IsRunning());
}

TEST_F(InGame, EachHourOfPlayIsAnnouncedOnceForTwentySeconds)
{
    const NoticeBalloon& notice = Mode().m_balloons.notice;
    EXPECT_FALSE(notice.window);
    // The log-in is moved back by 3,600,000 ms, one hour, so the clock itself stands still until
    // the balloon's time is measured.
    Session().m_account.loginTick -= 3'600'000;
    Frames();
    ASSERT_TRUE(notice.window);
    EXPECT_THAT(notice.window->Lines(), ElementsAre(StartsWith("1 "), testing::_));

    m_clock.Advance(20'001);
    Frames(2);
    EXPECT_FALSE(notice.window);
}

TEST_F(InGame, ResultsAreToldByTheirRows)
{
    constexpr ResultLine kRows[] = {{.code = 1, .message = 690, .colour = kChatCyan, .kind = ChatKind::Items}};
    // A code without a row returns false and adds no chat line, so the list below holds one line,
    // not two.
    EXPECT_FALSE(TellResult(kRows, 0));
    EXPECT_TRUE(TellResult(kRows, 1));
    EXPECT_THAT(m_chatLines, ElementsAre(ChatLine{"Open the inventory to drop an item.", kChatCyan, ChatKind::Items}));
}

TEST(JobClasses, LaterJobsGoBackToTheirBaseClass)
{
    const std::pair<int, int> cases[] = {{7, 7},    {4001, 0},  {4014, 4014}, {4021, 20}, {4036, 4036}, {4045, 23},
                                         {4057, 8}, {4101, 12}, {4079, 17},   {4104, 19}, {4212, 25},   {4080, 4080}};
    for (auto [job, base] : cases)
        EXPECT_EQ(CGameMode::GetBaseJobClass(job), base) << job;
}
