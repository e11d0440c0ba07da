// What typed lines parse to.
#include "session/ChatCommands.h"

#include "base/CodePage.h"
#include "platform/SettingsStore.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "support/Client.h"

namespace {

TEST_F(Client, ATypedLineBecomesACommandWithItsArguments)
{
    using enum ChatCommand;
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
        const ParsedChatLine parsed = ParseChatCommand(line);
        EXPECT_EQ(parsed.command, expected.command) << line;
        EXPECT_EQ(parsed.arguments, expected.arguments) << line;
        EXPECT_EQ(parsed.textOffset, expected.textOffset) << line;
    }
}

TEST_F(Client, AStoredEmotionShortcutHoldsUnlessItIsAFormerDefault)
{
    SettingsKey("ShortCutList").SetText("0", "hello");
    SettingsKey("ShortCutList").SetText("2", "/기쁨"_ko);
    InitEmotionCommands();
    EXPECT_EQ(Session().m_chat.emotionShortcuts[0], "hello");
    EXPECT_EQ(Session().m_chat.emotionShortcuts[2], GetMsgString(546));
}

} // namespace
