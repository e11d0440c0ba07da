// Whispers that come in, and the answers to those that went out.
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/TextRules.h"
#include "support/InGame.h"
#include "ui/controls/UIBalloonText.h"

using testing::ElementsAre;

namespace {

// Checks how incoming whispers are labelled, warned about or dropped, and how the answers to sent
// ones are reported. The fixture turns the whisper windows off, so that lines land in the chat
// where ChatTexts can read them, and adds one friend, Willow. From builds the whisper packet that
// carries an id code and an administrator flag.
class Whispered : public InGame {
protected:
    void SetUp() override
    {
        InGame::SetUp();
        Session().m_options.showWhisperWnd = Session().m_options.showWhisperWndForFriends = false;
        MEMBER_INFO pal;
        pal.m_characterName = "Willow";
        Session().AddFriend(pal);
    }

    static Packet From(std::string_view name, bool isAdmin = false)
    {
        return Packet(0x09de).U32(1234).Text(name, 24).U8(isAdmin).TerminatedText("hi");
    }
};

} // namespace

TEST_F(Whispered, TheLineSaysHowTheSenderIsKnown)
{
    const std::string code = FormatIdCode(1234);
    Session().AddBlockedName("Pest");
    const std::pair<Packet, std::vector<std::string>> cases[] = {
        {Packet(0x0097).Text("Willow", 24).U32(0).Append("hi"), {"[ Friend Willow ] : hi"}},
        {From("Bo"), {"( From Bo [" + code + "] ) : hi"}},
        {From("WiIlow"), {GetMsgString(917), "( From WiIlow [" + code + "] ) : hi"}},
        {From("Pest"), {}},
        {From("Pest", true), {"[ Pest (" + code + ") ] : hi"}},
        {From(kPlayerName), {}},
    };
    for (const auto& [packet, lines] : cases) {
        ClearRecords();
        Receive(packet);
        EXPECT_EQ(ChatTexts(), lines);
    }
    EXPECT_TRUE(Mode().m_balloons.notice2.window) << "the administrator's line";
}

TEST_F(Whispered, TheAnswersToAGreetingAreNotShown)
{
    Mode().m_chat.lastWhisperName = "Bo";
    Session().m_chat.pendingGreetings = 2;
    // The packet holds only a result, so the name comes from lastWhisperName. Four answers leave
    // two lines, and the two equal ones at the end do not both show.
    for (int result : {0, 2, 1, 1})
        Receive(Packet(0x09df).U8(result));
    EXPECT_THAT(ChatTexts(), ElementsAre("(Bo)" + GetMsgString(149), "(Bo)" + GetMsgString(148)));
}

TEST_F(Whispered, AnAdministratorsLinePushesTheServersNoticeDown)
{
    Receive(Packet(0x009a).TerminatedText("Bo#7: hi"));
    const Balloons& balloons = Mode().m_balloons;
    ASSERT_TRUE(balloons.notice.window);
    // The lower balloon was already open, so it has to move when the upper one appears.
    Receive(From("Gm", true));
    ASSERT_TRUE(balloons.notice2.window);
    EXPECT_EQ(balloons.notice.window->Bounds().y, balloons.notice2.window->Bounds().Bottom() + 17);
}
