// What NPCs, other players and the server say to the player.
#include "actor/CGameActor.h"
#include "base/Clock.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "effect/EffectId.h"
#include "gamemode/LargeDigits.h"
#include "resource/SoundMgr.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/SpriteNames.h"
#include "support/InGame.h"
#include "ui/controls/UIBalloonText.h"
#include "ui/framework/UIWindowMgr.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Feeds raw server packets to a running client through Receive and checks what comes out: recorded
// chat lines, messages sent to windows, balloons and the game state behind them. Chat lines and
// window messages pile up until ClearRecords is called, so the table-driven tests clear them
// before each row. Open balloons, actors, options and windows are not reset that way and carry
// over from packet to packet within a test, so the order of the Receive calls matters. Broadcasts
// and notices share two balloons, with notice2 standing above notice.
TEST_F(InGame, AnNpcDialogueRunsFromTheFirstLineToItsClose)
{
    Receive(Packet(0x00b4).U32(kNpcId).Append("Welcome!"));
    Receive(Packet(0x00b5).U32(kNpcId));
    // The empty entry between the double colon and the one after the last colon give no choice, so
    // this menu yields three: Buy, Sell and Leave.
    Receive(Packet(0x00b7).U32(kNpcId).TerminatedText("Buy:Sell::Leave:"));
    Receive(Packet(0x00b6).U32(kNpcId));

    std::vector<WindowMsg> told;
    for (const WindowMessage& message : MessagesTo(WindowId::SayDialog)) {
        // Layout messages are left out, so that only the steps of the dialogue itself are compared
        // in order.
        if (message.msg != WindowMsg::ApplyLayout)
            told.push_back(message.msg);
    }
    using enum WindowMsg;
    EXPECT_THAT(told, ElementsAre(AddTalkText, ShowNextButton, HideAnswerButton, HideAnswerButton, ShowCloseButton));
    EXPECT_EQ(MessagesTo(WindowId::SayDialog, AddTalkText).at(0).args[0].Text(), "Welcome!");
    const auto choices = MessagesTo(WindowId::Choose, AddChoice);
    ASSERT_EQ(choices.size(), 3);
    EXPECT_EQ(choices[2].args[0].Text(), "Leave");
    EXPECT_TRUE(Mode().m_isNpcTalking) << "until the player closes the window";

    // With the text window gone, a second close packet has nothing left to show a button on. It
    // ends the talk instead, and takes the choice window with it.
    WindowMgr().DeleteWindow(WindowId::SayDialog);
    Receive(Packet(0x00b6).U32(kNpcId));
    EXPECT_FALSE(Mode().m_isNpcTalking || WindowMgr().IsOpen(WindowId::Choose));
}

TEST_F(InGame, ABookIdIsUnsignedAndALineKeepsAllThatItsBufferHolds)
{
    // 3000000000 does not fit a signed 32-bit integer. Read as signed it would turn into
    // -1294967296, and a file of another name would be looked for.
    m_folder.Write("data/book/3000000000.txt", "Once upon a time");
    Receive(Packet(0x0294).U32(3'000'000'000).U32(0));
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::Book));

    // 2100 characters are sent and 2051 arrive: a line that is too long is cut, not dropped.
    Receive(Packet(0x00b4).U32(kNpcId).Append(std::string(2100, 'a')));
    EXPECT_EQ(MessagesTo(WindowId::SayDialog, WindowMsg::AddTalkText).at(0).args[0].Text().size(), 2051);
}

TEST_F(InGame, AnNpcsPictureIsRemovedWhateverNameComesWithTheRemoval)
{
    // The name comes without an extension, and .bmp is added when the picture is stored together
    // with its position, here 2.
    Receive(Packet(0x01b3).Text("town\\guide", 64).U8(2));
    EXPECT_EQ(Mode().m_npcImage, (NpcImage{"town\\guide.bmp", 2}));

    // Position 255 takes the picture away. The name sent with it leads out of the folder, yet the
    // removal still happens, so it must not depend on the name being acceptable.
    Receive(Packet(0x0145).Text("..\\old", 16).U8(255));
    EXPECT_EQ(Mode().m_npcImage.position, NpcImage::kNone);
}

TEST_F(InGame, EachChannelHasItsColour)
{
    // The speaker has to exist before its line arrives, since the last check looks for a balloon
    // over its head.
    CGameActor& other = SpawnPc(kOtherPlayerId, {30, 30});
    // Each row holds a packet up to its text, and the loop appends the same "hi" to a copy. The
    // two 0x0109 rows differ only in the sender's id: the player's own party lines have another
    // colour than those of other members. In the 0x081f row the colour is taken from the packet as
    // it stands.
    const std::pair<Packet, ChatLine> cases[] = {
        {Packet(0x008d).U32(kOtherPlayerId), {"hi", Bgr(0xFFFFFF), ChatKind::Public}},
        {Packet(0x008e), {"hi", Bgr(0x00FF00), ChatKind::Public}},
        {Packet(0x0109).U32(kPlayerId), {"hi", Bgr(0x00C8FF), ChatKind::Party}},
        {Packet(0x0109).U32(kOtherPlayerId), {"hi", Bgr(0xC8C8FF), ChatKind::Party}},
        {Packet(0x017f), {"hi", Bgr(0xB4FFB4), ChatKind::Guild}},
        {Packet(0x02dc).U32(kOtherPlayerId).Zeros(24), {"hi", Bgr(0x9B00FF), ChatKind::Public}},
        {Packet(0x081f).U8(18).U32(0x123456), {"hi", Bgr(0x123456), ChatKind::Quest}},
    };
    for (auto [packet, line] : cases) {
        ClearRecords();
        Receive(packet.TerminatedText("hi"));
        EXPECT_THAT(m_chatLines, ElementsAre(line)) << packet.Id();
    }
    EXPECT_TRUE(other.m_overhead.balloonWnd && Player().m_overhead.balloonWnd);
}

TEST_F(InGame, PublicLinesAreDroppedWhenTooLongBlockedOrMuted)
{
    // 256 characters are too many for a public line, which is then dropped whole, not cut as an
    // NPC's line is.
    Receive(Packet(0x008d).U32(kNpcId).TerminatedText(std::string(256, 'a')));
    Session().AddBlockedId(kOtherPlayerId);
    Receive(Packet(0x008d).U32(kOtherPlayerId).TerminatedText("blocked"));
    Session().m_options.noTalkMsg = true;
    // This sender is not the blocked one, so only the mute option can be what stops the line. The
    // guild line that follows shows that the option leaves other channels alone.
    Receive(Packet(0x008d).U32(kNpcId).TerminatedText("muted"));
    Receive(Packet(0x017f).TerminatedText("guild"));
    EXPECT_THAT(ChatTexts(), ElementsAre("guild"));
}

// The prefix is stripped and decides colour, kind and balloon. After "tool" come six hex digits in
// the order red, green, blue. After "micc" comes a 24-byte name, here "Bo" and 22 zeros, and then
// the digits: 0000FF is blue, which Bgr writes as 0xFF0000. "ssss" leaves "siege" of "sssssiege".
// Without a prefix, "#7" is cut from the name before the colon, while a "#1" after the colon
// belongs to the text and stays.
TEST_F(InGame, ABroadcastsPrefixChoosesItsStyle)
{
    using enum ChatKind;
    const struct {
        std::string sent;
        ChatLine line;
        bool inUpperBalloon;
    } cases[] = {
        {"plain", {"plain", kChatYellow, Unfiltered}, true},
        {"BLUEsky", {"sky", kChatCyan, Unfiltered}, true},
        {"toolFF0000red", {"red", kChatRed, Unfiltered}, true},
        {"miccBo" + std::string(22, '\0') + "0000FFloud", {"loud", Bgr(0xFF0000), General, "Bo"}, false},
        {"sssssiege", {"siege", kChatYellow, Siege}, false},
        {"Bo#7: hi", {"Bo: hi", kChatYellow, Unfiltered}, false},
        {"a: b #1", {"a: b #1", kChatYellow, Unfiltered}, false},
    };
    Balloons& balloons = Mode().m_balloons;
    for (const auto& [sent, line, inUpperBalloon] : cases) {
        ClearRecords();
        Frames(1);
        Receive(Packet(0x009a).TerminatedText(sent));
        EXPECT_THAT(m_chatLines, ElementsAre(line));
        // Both balloons may be open by now, left from earlier rows, so the one this row used is
        // told by its time and not by its being there.
        EXPECT_EQ((inUpperBalloon ? balloons.notice2 : balloons.notice).time, Now()) << line.text;
    }
    EXPECT_EQ(balloons.notice.window->Bounds().y, balloons.notice2.window->Bounds().Bottom() + 17);
}

TEST_F(InGame, AnEmptyBroadcastStillRenewsItsBalloon)
{
    Receive(Packet(0x009a).TerminatedText("Market day"));
    // At the check 30 seconds have passed since the first line but only 15 since the empty one, so
    // the balloon's age must be counted from the empty broadcast.
    m_clock.Advance(15'000);
    Receive(Packet(0x009a).TerminatedText(""));
    m_clock.Advance(15'000);
    Frames();
    EXPECT_TRUE(Mode().m_balloons.notice2.window);
}

TEST_F(InGame, AReceivedLineCannotPassForTheClientsOwnKorean)
{
    // Only the control byte 0x1a is replaced, by a question mark. The two high bytes after it pass
    // unchanged, so Korean text that is received stays intact.
    Receive(Packet(0x009a).TerminatedText("\x1a\xB0\xA1"));
    EXPECT_THAT(ChatTexts(), ElementsAre("?\xB0\xA1"));
}

TEST_F(InGame, EventMusicMustLieInTheMusicFolder)
{
    SoundMgr().isBgmOn = false;
    Receive(Packet(0x07fe).Text("fest", 24));
    EXPECT_FALSE(SoundMgr().isTempBgm) << "music is off";

    SoundMgr().isBgmOn = true;
    // Four ways out of the folder: a parent step, a drive, a path from the root, and a path that
    // goes down one folder and up two. The last shows that looking at the start of the name is not
    // enough.
    for (std::string_view name : {"..\\song", "c:\\song", "\\song", "fest\\..\\..\\song"})
        Receive(Packet(0x07fe).Text(name, 24));
    EXPECT_FALSE(SoundMgr().isTempBgm);
    // A subfolder is allowed. This name must come last, because the flag it sets would hide a
    // wrongly accepted name before it.
    Receive(Packet(0x07fe).Text("fest\\song", 24));
    EXPECT_TRUE(SoundMgr().isTempBgm);
}

TEST_F(InGame, AColouredBroadcastTakesItsColoursFromThePacket)
{
    const Bgr ink = Bgr::Of(0x10, 0x20, 0x30);
    // The number sign and what follows it are cut up to the colon, but only when the sign stands
    // inside the name. A sign in first place is part of the name: "#x#7: hi" loses "#7" and keeps
    // "#x", and in ":a#7:hi" the first colon does not end the name.
    for (const auto& [sent, shown] : {std::pair{"Bo#7: hi", "Bo: hi"},
                                      {"a: b #1", "a: b #1"},
                                      {"a: b", "a: b"},
                                      // A name may begin with either sign.
                                      {"#x#7: hi", "#x: hi"},
                                      {":a#7:hi", ":a:hi"}}) {
        ClearRecords();
        // Blue, green and red, then a byte that is no colour.
        Receive(Packet(0x01c3).U8(0x30).U8(0x20).U8(0x10).U8(0xEE).U16(0).U16(18).Zeros(4).TerminatedText(sent));
        EXPECT_THAT(m_chatLines, Contains(ChatLine{shown, ink, ChatKind::Unfiltered}));
        // Fetched anew for each row, so that a window replaced by the new line is never read
        // through an old pointer.
        const UITransBalloonText* balloon = Mode().m_balloons.notice.window.Get();
        ASSERT_TRUE(balloon);
        EXPECT_THAT(balloon->Lines(), ElementsAre(shown));
        EXPECT_EQ(balloon->m_textColour, ink);
    }
}

TEST_F(InGame, AColouredBroadcastStandsBelowAPlainOne)
{
    // The plain line goes to notice2 and the coloured one to notice. The lower balloon has to
    // start 17 pixels beneath the bottom of the upper one.
    Receive(Packet(0x009a).TerminatedText("Market day"));
    Receive(Packet(0x01c3).U32(0xFFFFFF).U16(0).U16(24).Zeros(4).TerminatedText("The gate closes at dusk"));
    const Balloons& balloons = Mode().m_balloons;
    ASSERT_TRUE(balloons.notice.window && balloons.notice2.window);
    EXPECT_EQ(balloons.notice.window->Bounds().y, balloons.notice2.window->Bounds().Bottom() + 17);
}

// The rows depend on their order. Type 11 with variant 3 selects no text, so the balloon keeps
// that of the row before. Type 50 arrives with value 0 but still prints 1234, the number left by
// the type 40 row. In both cases the balloon's time is renewed all the same.
TEST_F(InGame, ANamedNoticeNamesThePlayerAndItsTarget)
{
    const struct {
        int type, variant, value;
        std::string name, shown;
    } cases[] = {
        {0, 1, 0, "Vale", FormatMsg(838, kPlayerName, "Vale")},
        {1, 0, 0, "Vale", FormatMsg(840, kPlayerName, "Vale")},
        {10, 2, 1002, "", FormatMsg(845, kPlayerName, GetJobSpriteName(1002))},
        {11, 3, 0, "Vale", FormatMsg(845, kPlayerName, GetJobSpriteName(1002))}, // no such variant
        {40, 0, 1234, "", "Target HP : 1234"},
        {50, 0, 0, "", "Target HP : 1234"},
    };
    for (const auto& row : cases) {
        ClearRecords();
        Frames(1);
        // The packet carries the fields in another order than the table: name, value, variant,
        // then type.
        Receive(Packet(0x020e).Text(row.name, 24).U32(row.value).U8(row.variant).U8(row.type));
        const UITransBalloonText* balloon = Mode().m_balloons.notice.window.Get();
        ASSERT_TRUE(balloon);
        EXPECT_THAT(balloon->Lines(), ElementsAre(row.shown)) << row.type;
        EXPECT_EQ(Mode().m_balloons.notice.time, Now()) << "it stays for its full time";
        EXPECT_EQ(balloon->m_textColour, Bgr(0xFFC8C8));
    }
    EXPECT_TRUE(Player().HasEffect(EffectId::SparkleFountain1));
}

TEST_F(InGame, AChatRoomIsEnteredByItsSign)
{
    CGameActor& owner = SpawnPc(kOtherPlayerId, {30, 30});
    CHAT_ROOM_INFO shown;
    // The room's settings are copied out while the message is being delivered, so the test keeps
    // its own record of the latest ones.
    m_onWindowMessage = [&](WindowId window, WindowMsg msg, const MsgArgs& args) {
        if (window == WindowId::ChatRoom && msg == WindowMsg::SetChatRoomInfo)
            shown = args[0].Record<CHAT_ROOM_INFO>();
        return MsgArg();
    };
    // The sign gives owner, room 9, a limit of 20 and one user. Its title has 80 characters, of
    // which the window later receives 60.
    Receive(Packet(0x00d7).U32(kOtherPlayerId).U32(9).U16(20).U16(1).U8(1).Append(std::string(80, 't')));
    ASSERT_TRUE(owner.m_overhead.barWnd1);

    // The entry packet lists the members and has neither title nor limit, so those must come from
    // the sign seen before. The user count of 2 follows from the two records in the list.
    Receive(Packet(0x00db).U32(9).U32(0).Text("Bo", 24).U32(1).Text(kPlayerName, 24));
    EXPECT_FALSE(owner.m_overhead.barWnd1);
    EXPECT_EQ(shown.title, std::string(60, 't'));
    EXPECT_EQ(shown.userCount, 2);
    EXPECT_EQ(MessagesTo(WindowId::ChatRoom, WindowMsg::AddMember).size(), 2);

    Receive(Packet(0x00dc).U16(3).Text("Cy", 24));
    EXPECT_EQ(std::pair(shown.userCount, shown.userLimit), std::pair(3, 20));
    // While the player is in a room, a public line goes to the room's window and not to the
    // general chat.
    Receive(Packet(0x008d).U32(kOtherPlayerId).TerminatedText("Bo : inside"));
    EXPECT_THAT(m_chatLines, IsEmpty());
    EXPECT_EQ(MessagesTo(WindowId::ChatRoom, WindowMsg::AddChatLine).back().args[0].Text(), "Bo : inside");

    // Kind 0 and kind 1 each have their own message, and kind 2 removes the member without a word.
    for (const auto& [kind, line] :
         {std::pair{0, FormatMsg(180, "Cy")}, {1, FormatMsg(181, "Cy")}, {2, std::string()}}) {
        ClearRecords();
        Receive(Packet(0x00dd).U16(2).Text("Cy", 24).U8(kind));
        const std::vector<WindowMessage> lines = MessagesTo(WindowId::ChatRoom, WindowMsg::AddChatLine);
        EXPECT_EQ(lines.empty() ? "" : lines[0].args[0].Text(), line) << kind;
        EXPECT_EQ(MessagesTo(WindowId::ChatRoom, WindowMsg::RemoveMember).size(), 1u);
    }

    Receive(Packet(0x00d8).U32(8));
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::ChatRoom)) << "that was another room";
    // The player's own name in a leave packet closes the window, where another member's name only
    // shortens the list.
    Receive(Packet(0x00dd).U16(2).Text(kPlayerName, 24).U8(0));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ChatRoom));
}

TEST_F(InGame, ARoomsNewSettingsReachItsWindowAndItsOwnerIsRemembered)
{
    CHAT_ROOM_INFO shown;
    m_onWindowMessage = [&](WindowId window, WindowMsg msg, const MsgArgs& args) {
        if (window == WindowId::ChatRoom && msg == WindowMsg::SetChatRoomInfo)
            shown = args[0].Record<CHAT_ROOM_INFO>();
        return MsgArg();
    };
    // This packet alone opens the window, before the owner has been seen as an actor. A title of
    // 70 characters is cut to 60.
    Receive(Packet(0x00df).U32(kOtherPlayerId).U32(9).U16(5).U16(2).U8(0).Append(std::string(70, 'n')));
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::ChatRoom));
    EXPECT_EQ(std::tuple(shown.title, shown.userLimit, shown.userCount, shown.roomId),
              std::tuple(std::string(60, 'n'), 5, 2, 9));

    const CGameActor& owner = SpawnPc(kOtherPlayerId, {30, 30});
    Receive(Packet(0x00d7).U32(kOtherPlayerId).U32(9).U16(5).U16(2).U8(0).Append("Tea"));
    ASSERT_TRUE(owner.m_overhead.barWnd1);
    // The packet names the room but no actor, so the owner whose sign must go is found from what
    // was stored earlier. As it is also the player's room, its window closes too.
    Receive(Packet(0x00d8).U32(9));
    EXPECT_FALSE(owner.m_overhead.barWnd1);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ChatRoom));
}

TEST_F(InGame, TheServerFillsNumberedMessages)
{
    // Numbers are unsigned, and a message without a placeholder, such as 179, ignores the value
    // sent. In 0x07fd names are preceded by their length, and a box comes as text or, after a
    // zero, as an item number. A return one minute away reads as "about to", five minutes as a
    // time. 3725 seconds make 1 hour, 2 minutes and 5 seconds.
    const std::pair<Packet, std::string> cases[] = {
        {Packet(0x07e2).U16(178).U32(42), "Players online: 42"},
        {Packet(0x07e2).U16(179).U32(42), " has come in."},
        {Packet(0x07e2).U16(178).U32(3'000'000'000u), "Players online: 3000000000"},
        {Packet(0x07dd).Text("Bo", 24).U32(1002).U32(3'000'000'000u),
         FormatMsg(1930, 3'000'000'000u, "Bo", GetJobSpriteName(1002))},
        {Packet(0x02c2).U16(1868).TerminatedText("Bo").Append("a pearl"), "Bo has found a pearl!"},
        {Packet(0x07fd).U8(1).U16(501).U8(2).Append("Bo").U8(5).Append("a box"),
         "Bo has opened a box and found " + GetItemDesc(501).identified.name + "!"},
        {Packet(0x07fd).U8(0).U16(501).U8(2).Append("Bo").U8(0).U16(501),
         "Bo has opened " + GetItemDesc(501).identified.name + " and found " + GetItemDesc(501).identified.name + "!"},
        {Packet(0x07fd).U8(2).U16(1201).U8(2).Append("Bo"),
         "Bo has found " + GetItemDesc(1201).unidentified.name + "!"},
        {Packet(0x0293).U8(3).Zeros(8).U16(0).U16(1).At(19).Text("Golem", 51), "Golem is about to return."},
        {Packet(0x0293).U8(3).Zeros(8).U16(0).U16(5).At(19).Text("Golem", 51), "Golem returns in 0 h 5 min."},
        {Packet(0x01c1).U32(0x8011).U32(0).U32(60), "프리미엄 정액 요금제 + Advanced Package"_kotext},
        {Packet(0x01c1).U32(100).U32(0).U32(3725),
         "귀하는 정량요금제 사용자 입니다. (남은시간 : 1 시간 2 분 5 초)"_kotext},
    };
    for (const auto& [packet, text] : cases) {
        ClearRecords();
        Receive(packet);
        EXPECT_THAT(ChatTexts(), ElementsAre(text));
    }
}

TEST_F(InGame, EachServerLineHasItsColour)
{
    const std::string potion = GetItemDesc(501).identified.name;
    // Message 1879 stays red even when the packet sends green, while 62 takes the colour sent. A
    // rental with 90 seconds left is told in whole minutes, 90 / 60 = 1, and gets a second line;
    // below a minute, 59 is given in seconds on one line.
    const std::pair<Packet, std::vector<ChatLine>> cases[] = {
        {Packet(0x0291).U16(1879), {{GetMsgString(1879), kChatRed}}},
        {Packet(0x09cd).U16(1879).U32(0x00FF00), {{GetMsgString(1879), kChatRed}}},
        {Packet(0x09cd).U16(62).U32(0x00FF00), {{GetMsgString(62), Bgr{0x00FF00}}}},
        {Packet(0x00d4), {{GetMsgString(62), kChatCyan}}},
        {Packet(0x0298).U16(501).U32(90),
         {{FormatString(GetMsgString(1256), potion, 1), kChatYellow},
          {FormatString(GetMsgString(1257), potion), kChatYellow}}},
        {Packet(0x0298).U16(501).U32(59), {{FormatString(GetMsgString(1270), potion, 59), kChatYellow}}},
    };
    for (const auto& [packet, lines] : cases) {
        ClearRecords();
        Receive(packet);
        EXPECT_EQ(m_chatLines, lines) << fmt::format("0x{:04x}", packet.Id());
    }
}

TEST_F(InGame, TheRatesNoticePrintsItsTwoLastValuesUnsigned)
{
    // Read as signed, the middle value would be printed as -1294967296.
    Receive(Packet(0x027b).U32(100).U32(3000000000u).U32(7));
    ASSERT_TRUE(Mode().m_balloons.notice.window);
    EXPECT_THAT(Mode().m_balloons.notice.window->Lines(),
                ElementsAre(FormatString(GetMsgString(1271), 100, 3000000000u, 7)));
}

TEST_F(InGame, TheMapsTimerCountsTheWayTheServerMeant)
{
    // A reference to the live timer, so the checks after the second packet see its changes.
    const TimerDisplay& timer = Session().m_map.timer;
    Receive(Packet(0x01b1).U8(1).U32(2));
    Frames(2);
    EXPECT_TRUE(timer.shown);
    EXPECT_EQ(timer.kind, Raw(TimerKind::Countdown));
    Receive(Packet(0x01b1).U8(2).U32(2));
    EXPECT_EQ(timer.kind, Raw(TimerKind::Stopwatch));
    // The packet gives 2 seconds already run, so the start is set 2000 milliseconds before now.
    EXPECT_EQ(ElapsedSince(timer.value), 2000);
}
