// Typed commands: where a plain line goes, what a command prints and what it sends.
#include "session/ChatCommands.h"
#include "actor/CPc.h"
#include "base/Clock.h"
#include "base/Format.h"
#include "core/ClientInfo.h"
#include "core/File.h"
#include "gamemode/CGameMode.h"
#include "gamemode/ChatLog.h"
#include "resource/SoundMgr.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/CommandSwitches.h"
#include "session/MapTables.h"
#include "support/InGame.h"
#include "world/Scene.h"

#include <gmock/gmock.h>

namespace {

using testing::AnyOf;
using testing::ElementsAre;

// A test types a line through SubmitChatLine, then looks at the chat lines it printed, the packets
// it sent, or the state it changed in the mode, session or player. Packets are told apart by their
// numbers, and their counts add up within a test unless the records are cleared.
class ChatCommands : public InGame {
protected:
    // The player is the only member; that is enough for lines to go to the party.
    void JoinParty()
    {
        Session().AddPartyMember({.m_isValid = true, .m_aid = kPlayerId, .m_characterName = "Ansa", .m_mapName = ""});
    }

    void MakeAdmin() { Config().connection.adminAids = {kPlayerId}; }

    std::string Message(int number) { return std::string(GetMsgString(number)); }
};

TEST_F(ChatCommands, APlainLineGoesToTheChosenGroupAndAPrefixOrControlAsksForTheOther)
{
    // Control asks for the party here, but without one the line still goes out as ordinary chat.
    KeyDown(Key::Control);
    SubmitChatLine("no party to speak to");
    KeyUp(Key::Control);
    EXPECT_EQ(Sent(0x00f3).size(), 1u);

    JoinParty();
    Session().m_chat.chatMode = ChatTarget::Party;
    SubmitChatLine("to the party");
    EXPECT_EQ(Sent(0x0108).size(), 1u);
    // With the party chosen, the prefix turns the line back to everybody. The public count
    // therefore rises to 2 while the party's stays at 1.
    SubmitChatLine("%to everybody");
    EXPECT_EQ(Sent(0x00f3).size(), 2u);
    EXPECT_EQ(Sent(0x0108).size(), 1u);
}

TEST_F(ChatCommands, PrintedAnswers)
{
    const Point cell = GetPlayerCell();
    SubmitChatLine("/where");
    EXPECT_EQ(ChatTexts().back(), FormatString("%s(%s) : %d, %d", GetMapDisplayName(Mode().GetMapName()),
                                               Mode().GetMapStem(), cell.x, cell.y));
    EXPECT_EQ(Mode().GetMapStem() + ".rsw", Mode().GetMapName());

    SubmitChatLine("/nosuchcommand");
    EXPECT_EQ(m_chatLines.back(), (ChatLine{Message(95), kChatYellow}));

    // The sound manager keeps the volume within its range; the line tells what was typed.
    SubmitChatLine("/v 300");
    EXPECT_EQ(SoundMgr().GetEffectVolume(), CSoundMgr::kMaxVolume);
    EXPECT_EQ(ChatTexts().back(), Message(25) + " 300");

    // Read before the command runs, because the command flips the setting and the answer names the
    // new state.
    const bool wasFog = Session().m_options.fog;
    SubmitChatLine("/fog");
    EXPECT_EQ(ChatTexts().back(), wasFog ? "Fog Off" : "Fog On");
}

TEST_F(ChatCommands, ACommandSetRunsItsSwitchesInOrder)
{
    SubmitChatLine("/set1");
    const std::vector<std::string> texts = ChatTexts();
    // The fatal check keeps end() - 4 within the vector.
    ASSERT_GE(texts.size(), 4u);
    // Only the last four lines are compared. Each may be either of two messages, since the result
    // depends on how that switch stood before.
    EXPECT_THAT(std::vector(texts.end() - 4, texts.end()),
                ElementsAre(AnyOf(Message(730), Message(731)), AnyOf(Message(722), Message(723)),
                            AnyOf(Message(717), Message(718)), AnyOf(Message(850), Message(851))));
}

TEST_F(ChatCommands, AGuideIsAskedOnlyForACellAndFlagsOfDigits)
{
    const auto refused = [&](const std::string& line) {
        // Old lines are removed first, or an earlier refusal would count for this one. A refusal
        // is recognised by a printed line that mentions the command.
        m_chatLines.clear();
        SubmitChatLine(line);
        return std::ranges::any_of(ChatTexts(),
                                   [](const std::string& text) { return text.find("/navi") != text.npos; });
    };
    // These fail for a letter after the digits, words, a third part, a sign and an empty half. The
    // flags below must be exactly three numbers.
    for (std::string_view cell : {"12x/7", "abc/def", "1/2/3", "+1/2", "7/"})
        EXPECT_TRUE(refused(fmt::format("/navi yard {}", cell))) << cell;
    for (std::string_view flags : {"1x/0/1", "1/0/1/0", "1/0"})
        EXPECT_TRUE(refused(fmt::format("/navi2 yard 12/7 {}", flags))) << flags;
    // A leading zero is still made of digits and is accepted.
    EXPECT_FALSE(refused("/navi yard 012/500"));
    EXPECT_FALSE(refused("/navi2 yard 12/7 1/0/1"));
}

TEST_F(ChatCommands, AurasStartAgainAfterTheConfirmation)
{
    SpawnMonster(kMonsterId, kStart + Point{3, 0}).m_bodyStateDirty = true;
    // Stays empty if no chat line is ever added, in which case the comparison with true fails too.
    std::optional<bool> markedWhenConfirmed;
    // The hook looks at the monster's mark at the moment the confirmation is printed. It must
    // still be set then and be cleared by the time the command returns, which proves the order of
    // the two steps.
    m_onWindowMessage = [&](WindowId window, WindowMsg msg, const MsgArgs&) {
        if (window == WindowId::Chat && msg == WindowMsg::AddChatLine)
            markedWhenConfirmed = Mode().FindActor(kMonsterId)->m_bodyStateDirty;
        return MsgArg();
    };
    SubmitChatLine("/aura");
    EXPECT_EQ(markedWhenConfirmed, true);
    EXPECT_FALSE(Mode().FindActor(kMonsterId)->m_bodyStateDirty) << "it has no aura to show";
}

TEST_F(ChatCommands, ABlockedNameFillsItsFieldOrSendsNothing)
{
    const std::string longest(24, 'n');
    SubmitChatLine("/ex " + longest);
    // A name of 24 characters takes up the whole field, leaving no room for a terminating zero.
    EXPECT_TRUE(WasSent(Packet(0x00cf).UnterminatedText(longest, 24).U8(0)));

    const std::string tooLong(25, 'n');
    SubmitChatLine("/in " + tooLong);
    // The count is still 1 from the first command, so the name of 25 characters sent nothing. It
    // is remembered all the same.
    EXPECT_EQ(Sent(0x00cf).size(), 1u);
    EXPECT_EQ(Mode().m_chat.lastWhisperBlockName, tooLong);
}

TEST_F(ChatCommands, TurningStepsByAnEighthAndWraps)
{
    Player().m_heading = 315;
    SubmitChatLine("/bingbing");
    // 315 + 45 = 360, which must be stored as 0; the step back from 0 must give 315, not -45.
    EXPECT_EQ(Player().m_heading, 0);
    SubmitChatLine("/bangbang");
    EXPECT_EQ(Player().m_heading, 315);
    // The packet carries the heading in eighths, turned by half a circle: 495 / 45 = 11, and 11 %
    // 8 = 3.
    EXPECT_EQ(LastSent(0x0202).U8(4), (315 + 180) / 45 % 8);
}

TEST_F(ChatCommands, SixHeadShakesWhileSittingAreToldOnlyWithinTheirTimeSpan)
{
    Player().m_state = ActorState::Sit;
    // Both limits are excluded: 1500 and 3000 are not told, while 1501 and 2999 are.
    for (auto [span, told] : {std::pair{1500u, 0u}, {3000u, 0u}, {1501u, 1u}, {2999u, 1u}}) {
        Mode().m_chat.doridoriTimes = {};
        ClearRecords();
        for (int shake = 0; shake < 6; ++shake) {
            SubmitChatLine("/doridori");
            // Six shakes have five gaps between them. The last gap takes up what the division
            // dropped, so 1501 is made of four times 300 and once 301.
            if (shake < 5)
                m_clock.Advance(shake == 4 ? span - 4 * (span / 5) : span / 5);
        }
        EXPECT_EQ(Sent(0x01e7).size(), told) << span;
        // The turning of the head is sent for every shake, whatever the time span.
        EXPECT_EQ(Sent(0x0202).size(), 6u);
    }
}

TEST_F(ChatCommands, TheDiceShowOneOfTheirSixFaces)
{
    for (int throwing = 0; throwing < 8; ++throwing) {
        // Moving the last emotion's time back lets the next throw through without waiting.
        Mode().m_requestTimes.emotion -= 2500;
        SubmitChatLine("/dice");
        ASSERT_FALSE(Sent(0x00bf).empty());
        EXPECT_THAT(LastSent(0x00bf).U8(2), AnyOf(58, 59, 60, 61, 62, 63));
    }
}

TEST_F(ChatCommands, AChatLogIsKeptByAnAdministratorInANewFileOfItsOwn)
{
    SubmitChatLine("/autosavechat");
    // Without the right to use it, the player gets the same answer as for an unknown command.
    EXPECT_EQ(m_chatLines.back(), (ChatLine{Message(95), kChatYellow}));
    EXPECT_FALSE(AppendChatLog(Mode(), "not kept"));

    MakeAdmin();
    // With these two names taken, the log has to go to Chat002.txt and leave the existing files as
    // they are.
    m_folder.Write("Chat/Chat.txt", "");
    m_folder.Write("Chat/Chat001.txt", "");
    SubmitChatLine("/autosavechat");
    EXPECT_EQ(ChatTexts().back(), "Chatting Auto Save Start..");
    EXPECT_TRUE(AppendChatLog(Mode(), "one"));
    EXPECT_TRUE(AppendChatLog(Mode(), "two"));
    EXPECT_EQ(LoadTextFile("Chat\\Chat002.txt", FileRoot::Client), "one\r\ntwo\r\n");
    EXPECT_EQ(LoadTextFile("Chat\\Chat.txt", FileRoot::Client), "");

    // The same command ends the log when one is running.
    SubmitChatLine("/autosavechat");
    EXPECT_EQ(ChatTexts().back(), "Chatting Auto Save END");
}

TEST_F(ChatCommands, AScriptSetsASwitchQuietlyAndEverySettingIsListed)
{
    const size_t listed = ScriptSwitches().size();
    // Setting the same switch to the same value twice adds two entries: the list records each
    // setting and does not merge repeats.
    for (int time = 0; time < 2; ++time)
        ASSERT_TRUE(SetCmdOnOff("/showname", true));
    EXPECT_TRUE(Session().m_options.showName);
    EXPECT_EQ(ScriptSwitches().size(), listed + 2);
    EXPECT_EQ(ScriptSwitches().back().command, ChatCommand::ShowName);
    EXPECT_EQ(ScriptSwitches().back().text, "/showname");
    EXPECT_TRUE(m_chatLines.empty());

    // A line that is a command but not a switch, such as /where, is refused like plain text, and
    // the list does not grow.
    for (std::string_view noSwitch : {"", "hello", "/where"})
        EXPECT_FALSE(SetCmdOnOff(noSwitch, true)) << noSwitch;
    EXPECT_EQ(ScriptSwitches().size(), listed + 2);
}

} // namespace
