// The chat room's password and the text that confirms a character's deletion.
#include "net/LoginMsg.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

using testing::Contains;
using testing::IsEmpty;

class PasswordPrompt : public InGame {
protected:
    PasswordPrompt() { m_realWindows = {WindowId::Password}; }

    static void AskFor(uint32_t roomId) { WindowMgr().MakeAndSend(WindowId::Password, WindowMsg::SetRoomId, roomId); }
};

TEST_F(PasswordPrompt, EightCharactersFillTheFieldAndASecondAskingTakesTheNewRoom)
{
    AskFor(70);
    // The second request comes while the prompt for room 70 is still up, and its room replaces the
    // first: the packet below carries 71.
    AskFor(71);
    Frames();
    // Nine characters are typed into a field of eight, so the 3 is lost: eight stars are shown and
    // "secret12" is sent.
    Type("secret123");
    EXPECT_THAT(TextsOf(WindowId::Password), Contains("********"));
    Frames();
    Screenshot("/tmp/password.png");
    ClickButton(*this, WindowId::Password, ButtonId::Ok);
    EXPECT_TRUE(WasSent(Packet(0x00d9).U32(71).UnterminatedText("secret12", 8)));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Password));
}

TEST_F(PasswordPrompt, AnEmptyPasswordIsSentAsZerosAndOnlyOnce)
{
    AskFor(72);
    Frames();
    Press(Key::Return);
    // The second Return must find no prompt left to answer, or the packet would go out twice.
    Press(Key::Return);
    EXPECT_EQ(Sent(0x00d9).size(), 1u);
    // An empty password does not stop the request; its field is eight zero bytes.
    EXPECT_TRUE(WasSent(Packet(0x00d9).U32(72).Text("", 8)));
}

class EmailPrompt : public Client {};

TEST_F(EmailPrompt, OkHandsTheTypedTextToTheModeAndAnyButtonEndsTheLoop)
{
    // The steps are handed over before the box opens, because OpenEmailAddressWnd returns only
    // when the box has been answered.
    WhenModal([&] {
        EXPECT_THAT(TextsOf(WindowMgr().GetModalWindow()), Contains("Type the e-mail address of your account."));
        Screenshot("/tmp/emailprompt.png");
        Type("a@example.org");
        Press(Key::Return);
    });
    EXPECT_EQ(WindowMgr().OpenEmailAddressWnd(), ButtonId::Ok);
    const auto& got = m_record.modeMessages;
    ASSERT_FALSE(got.empty());
    EXPECT_TRUE(got.back().Is(LoginMsg::SetDeleteText));
    EXPECT_EQ(got.back().args[0].Text(), "a@example.org");

    // Drops the text handed over above, so that the check at the end sees only what follows.
    m_record.modeMessages.clear();
    // Runs while the error box is up. The e-mail box then gives Cancel at once and hands nothing
    // to the mode, and SetModalResult ends the error box so that ErrorMsg can return.
    WhenModal([&] {
        EXPECT_EQ(WindowMgr().OpenEmailAddressWnd(), ButtonId::Cancel) << "another box is up";
        WindowMgr().SetModalResult(ButtonId::Ok);
    });
    WindowMgr().ErrorMsg("busy");
    EXPECT_THAT(m_record.modeMessages, IsEmpty());
}

} // namespace
