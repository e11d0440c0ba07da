// What typed lines parse to.
#include "session/ChatCommands.h"

#include "base/CodePage.h"
#include "platform/SettingsStore.h"
#include "script/Messages.h"
#include "session/BareSession.h"
#include "session/CSession.h"
#include "support/Client.h"
#include "support/InGame.h"
#include "ui/controls/UIChatHisBox.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/chat/UINewChatWnd.h"

#include <fmt/format.h>

namespace {

// Feeds typed lines to the parser and, further down, to a live chat window, and checks the
// command, its arguments and what follows from it. Command words come partly from message texts,
// so tests that change messages must rebuild the word table before they ask for a word.
// TypedInChat goes the whole way: keys fill the line, Return hands it over, and the result is read
// from sent packets or the newest chat line.
TEST_F(Client, ATypedLineBecomesACommandWithItsArguments)
{
    using enum ChatCommand;
    // The offset tells where the spoken text starts: 5 in "/B   hi // there", past two characters
    // and three blanks, and 2 for a bare "/b". A leading blank makes the line plain chat. /mm
    // needs both coordinates or falls back to 0 and 0, /shift drops a fourth word, /item and
    // /invite keep blanks inside their argument, and /web ends its address at one.
    const std::pair<std::string, ParsedChatLine> cases[] = {
        {"", {Unknown}},
        {" /b hi", {Chat, {}, 0}},
        {"/B   hi // there", {Broadcast, {}, 5}},
        {"/b", {Broadcast, {}, 2}},
        {"/WHO", {Who}},
        {"/앉기"_ko, {Sit}},
        {"/gc", {Unknown}},
        {"/ex", {ListBlocked}},
        {"/ex  someone", {Block, {" someone"}}},
        {"/guild a b", {Unknown}},
        {"/mm town 100 120", {MapMove, {"town", "100", "120"}}},
        {"/mm town 100", {MapMove, {"town", "0", "0"}}},
        {"/item red potion", {MakeItemOrMonster, {"red potion"}}},
        {"/shift a b c d", {Shift, {"a", "b", "c"}}},
        {"/invite Ann Lee", {Invite, {"Ann Lee"}}},
        {"/web  https://example.com/a?b c", {Web, {"https://example.com/a?b"}, 0}},
        {"/rlqma", {ChatCommand{31}}}, // emotions typed on a Korean layout with the keyboard in Latin mode
        {"/eka", {ChatCommand{33}}},
        {"/wkwmd", {ChatCommand{35}}},
    };
    for (const auto& [line, expected] : cases) {
        const ParsedChatLine parsed = Session().ParseChatCommand(line);
        EXPECT_EQ(parsed.command, expected.command) << line;
        EXPECT_EQ(parsed.arguments, expected.arguments) << line;
        EXPECT_EQ(parsed.textOffset, expected.textOffset) << line;
    }
}

TEST_F(BareSession, WithoutSoundTheVolumeCommandsReadZero)
{
    // Neither line holds a number, so the parser fills in the argument itself.
    for (std::string_view line : {"/v", "/bv"})
        EXPECT_EQ(Session().ParseChatCommand(line).arguments[0], "0") << line;
}

// Message n reads "/m<n>", unless it is given.
void WriteMessages(TempClientFolder& folder, const std::map<int, std::string>& given)
{
    std::string table;
    for (int id = 0; id < 1000; ++id)
        table += (given.contains(id) ? given.at(id) : fmt::format("/m{}", id)) + "#\r\n";
    folder.Write("data/msgStringTable.txt", table);
    // The command table takes its words from the messages, so it is built after they are loaded.
    LoadMsgStringTable();
    Session().InitChatCommandTable();
}

TEST_F(Client, MessagesServeAsCommandWordsAndTheWordAddedFirstCounts)
{
    // The words of 546 and 555 equal words that also reach the table another way, so each shows
    // which of two equal words wins.
    WriteMessages(m_folder, {{546, "/ghk"}, {555, "/ㄱ"_ko}, {553, "/Coin"}});
    using enum ChatCommand;
    for (auto [word, command] : {std::pair<std::string_view, ChatCommand>{"/m544", ChatCommand{29}},
                                 {"/m698", Unknown},          // a rule's word, which takes no table entry
                                 {"/ghk", ChatCommand{36}},   // added before message 546, the delight emotion
                                 {"/ㄱ"_ko, ChatCommand{66}}, // message 555 comes before the delight emotion's word
                                 {"/coin", Unknown},          // the line is lower-cased, the table is not
                                 {"/m5", Unknown},
                                 {"/e20", ChatCommand{170}},
                                 {"/buildinfo", BuildInfo},
                                 {"/where", Where}})
        EXPECT_EQ(Session().GetChatCommandId(word), command) << word;
    // The parser's own rule catches this word, whatever its case, although the table lookup above
    // calls it Unknown.
    EXPECT_EQ(Session().ParseChatCommand("/M698").command, Nothing);
}

TEST_F(Client, AStoredEmotionShortcutHoldsUnlessItIsAFormerDefault)
{
    SettingsKey("ShortCutList").SetText("0", "hello");
    SettingsKey("ShortCutList").SetText("2", "/기쁨"_ko);
    Session().InitEmotionCommands();
    EXPECT_EQ(Session().m_chat.emotionShortcuts[0], "hello");
    // The Korean word stored for shortcut 2 is a former default, so the present text of message
    // 546 replaces it; "hello" is kept.
    EXPECT_EQ(Session().m_chat.emotionShortcuts[2], GetMsgString(546));
}

class TypedInChat : public InGame {
protected:
    TypedInChat() { m_realWindows = {WindowId::Chat}; }

    void SetUp() override
    {
        InGame::SetUp();
        ShowChat();
        WindowMgr().m_typingMode = false;
        // This Return readies the chat line, so that Say can start with the text.
        Press(Key::Return);
    }

    void Say(std::string_view line)
    {
        Type(std::string(line));
        Press(Key::Return);
    }

    static std::string LastChatLine()
    {
        // The history must already hold a line, as the index is one less than the count.
        const UIChatHisBox& all = *WindowMgr().GetWindow<UINewChatWnd>(WindowId::Chat)->History(0);
        return std::string(all.LineText(all.LineCount() - 1));
    }
};

TEST_F(TypedInChat, CommandsActAndOtherLinesAreSaid)
{
    Say("/sit");
    ASSERT_EQ(Sent(0x0369).size(), 1u);
    // The packet number fills bytes 0 and 1, so the first field is at 2.
    EXPECT_EQ(LastSent(0x0369).U8(2), 2) << "sit down";

    Say("/where");
    EXPECT_THAT(LastChatLine(), testing::EndsWith(fmt::format(" : {}, {}", kStart.x, kStart.y)));

    Say("/mm town 100 120");
    ASSERT_EQ(Sent(0x0140).size(), 1u);
    // The map name takes 16 bytes from offset 2, which puts the coordinates at 18 and 20.
    EXPECT_EQ(LastSent(0x0140).Text(2, 16), "town");
    EXPECT_EQ(LastSent(0x0140).U16(18), 100);
    EXPECT_EQ(LastSent(0x0140).U16(20), 120);

    // The command is a switch, so the expected messages depend on the starting value: from off,
    // 687 comes first and then 688. Two uses lead back to the start.
    const bool wasMinimal = Session().m_options.minEffect;
    Say("/mineffect");
    EXPECT_EQ(LastChatLine(), GetMsgString(wasMinimal ? 688 : 687));
    Say("/MinEffect");
    EXPECT_EQ(LastChatLine(), GetMsgString(wasMinimal ? 687 : 688));
    EXPECT_EQ(Session().m_options.minEffect, wasMinimal);
    EXPECT_EQ(Session().m_options.minEffectChosen, wasMinimal);

    // Earlier packets are dropped so that the count below covers "hello" alone.
    ClearRecords();
    Say("hello");
    ASSERT_EQ(Sent(0x00f3).size(), 1u);
    EXPECT_THAT(LastSent(0x00f3).Text(4), testing::HasSubstr(" : hello"));
}

TEST_F(TypedInChat, WithLogInOutOnAFriendsComingsAndGoingsAreTold)
{
    Session().AddFriend({.m_isValid = true, .m_aid = 7, .m_gid = 8, .m_characterName = "Bren"});
    // The command flips the option, so it has to start as off to end as on.
    Session().m_options.loginOutMsg = false;
    Say("/loginout");
    ASSERT_TRUE(Session().m_options.loginOutMsg);
    for (auto [state, message] : {std::pair{0, 1041}, {1, 1042}}) {
        // The numbers 7 and 8 must match the friend added above; state 0 gives message 1041 and
        // state 1 gives 1042.
        Receive(Packet(0x0206).U32(7).U32(8).U8(state));
        EXPECT_EQ(LastChatLine(), FormatMsg(message, "Bren"));
    }
}

} // namespace
