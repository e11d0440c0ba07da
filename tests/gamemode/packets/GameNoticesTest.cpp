// Rates broken into their sources, effects that the server names on an actor, and guides that it starts.
#include "actor/CGameActor.h"
#include "effect/EffectId.h"
#include "guide/CNaviMgr.h"
#include "script/Messages.h"
#include "support/InGame.h"
#include "ui/controls/UIBalloonText.h"

using testing::ElementsAre;

namespace {

// Sends notices about rates, effects and guides and checks them in the chat, in the notice
// balloon, on the actors and in the guide manager. Breakdown builds the rates packet, and Line
// builds the text expected for one rate, so both sides of a comparison start from the same
// thousandths. The other tests spawn their own actors or start on another map.
class GameNotices : public InGame {
protected:
    // A rate and its parts, in thousandths: experience, drops, death penalty.
    struct Rates {
        int experience, drops, penalty;
    };

    // Lays out three totals and then one record of 13 bytes for each part: a kind byte and three
    // 32-bit rates in the order experience, drops, penalty.
    static Packet Breakdown(Rates total, std::initializer_list<std::pair<int, Rates>> parts)
    {
        Packet packet = Packet(0x097b).U32(total.experience).U32(total.drops).U32(total.penalty);
        for (const auto& [kind, rates] : parts)
            packet.U8(kind).U32(rates.experience).U32(rates.drops).U32(rates.penalty);
        return packet;
    }

    static std::string Line(int message, int total, int base, int premium, int event, int other)
    {
        // The factor is rounded as a float before it is widened, so the product can differ in its
        // last digits from a division by 1000. A change here could alter the expected text.
        const auto rate = [](int thousandths) { return thousandths * double{0.001f}; };
        return GetMsgString(message) +
               FormatMsg(2330, rate(total), rate(base), rate(premium), rate(event), kPlayerName, rate(other));
    }
};

TEST_F(GameNotices, ABreakdownShowsEachRateWithItsSourcesInTheBalloonAndTheChat)
{
    // A record takes 13 bytes and only 12 follow the totals, so there is nothing to show.
    Receive(Packet(0x097b).U32(1000).U32(2000).U32(3000).Append(std::string(12, '\1')));
    EXPECT_TRUE(m_chatLines.empty()) << "no whole record";

    // Kind 1 twice, the second one counts; kind 7 is no source; kind 2 is missing.
    Receive(Breakdown({150000, 120000, 50000}, {{1, {9, 9, 9}},
                                                {0, {100000, 100000, 50000}},
                                                {7, {1, 1, 1}},
                                                {3, {20000, 10000, 0}},
                                                {1, {30000, 10000, 0}}}));
    // The experience adds up as 100000 from kind 0, 20000 from kind 3 and 30000 from kind 1, which
    // makes 150000. The lines run experience, penalty, drops, while the packet has the penalty
    // last.
    const std::vector<std::string> lines = {Line(1933, 150000, 100000, 20000, 30000, 0),
                                            Line(1934, 50000, 50000, 0, 0, 0),
                                            Line(1935, 120000, 100000, 10000, 10000, 0)};
    const std::string rule(66, '=');
    EXPECT_EQ(ChatTexts(), (std::vector{rule, lines[0], lines[1], lines[2], rule}));
    for (const ChatLine& line : m_chatLines)
        EXPECT_EQ(line.colour, kChatOrange);
    const UITransBalloonText* balloon = Mode().m_balloons.notice.window.Get();
    ASSERT_TRUE(balloon);
    EXPECT_EQ(balloon->Lines(), lines);
    EXPECT_EQ(balloon->Position().y, 51);
}

TEST_F(GameNotices, AHomunculusGrowsALevelOnlyFromItsOwnEffect)
{
    uint32_t id = kMonsterId;
    for (const auto& [job, effect, grows] :
         {std::tuple{6010, 568, true}, {6050, 568, true}, {6020, 568, false}, {6010, 567, false}}) {
        // Each case gets an actor with a new id, so an effect or level from an earlier case cannot
        // be mistaken for its own.
        CGameActor& homunculus = Spawn({{.id = static_cast<int>(++id), .job = job, .hair = 1}, kStart.x + 2, kStart.y});
        homunculus.m_bodyStateValue = 40;
        Receive(Packet(0x01f3).U32(id).U32(effect));
        EXPECT_TRUE(homunculus.HasEffect(EffectId{effect}));
        EXPECT_EQ(homunculus.m_bodyStateValue, grows ? 41 : 40) << job << " " << effect;
    }
    Receive(Packet(0x01f3).U32(kNpcId).U32(568));
    EXPECT_FALSE(Player().HasEffect(EffectId::HomunLevelUp)) << "nobody of that id";
}

class RouteGuide : public InGame {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the map and the cell are already
    // chosen when the base class sets up the game.
    RouteGuide()
    {
        m_map = sample::kTown;
        m_startCell = sample::kTownStart;
    }
};

TEST_F(RouteGuide, TheServerCanStartAGuideToAMap)
{
    Receive(Packet(0x08e2).U8(navi_step::kMap).U8(0).U8(1).Text(sample::kCave, 16).U16(0).U16(0).U16(0));
    EXPECT_EQ(NaviMgr().GetGuideTarget().kind, navi_step::kMap);
    EXPECT_EQ(NaviMgr().m_guideMode, 2);
}

} // namespace
