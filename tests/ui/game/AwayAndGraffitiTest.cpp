// Writing on the ground, and the answer to whispers while away.
#include "gamemode/GameRecords.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

using testing::Contains;

class AwayAndGraffiti : public InGame {
protected:
    AwayAndGraffiti() { m_realWindows = {WindowId::Graffiti, WindowId::AutoMessage}; }
};

TEST_F(AwayAndGraffiti, TheGroundWritingGoesOutWithItsCellAndCancelSendsNothing)
{
    // One record serves both openings, so the second half of the test differs from the first by
    // the button alone.
    const GROUND_SKILL_USE use{.skillId = 220, .x = 52, .y = 48, .level = 1};
    WindowMgr().MakeAndSend(WindowId::Graffiti, WindowMsg::SetGroundSkill, &use);
    Frames();
    EXPECT_THAT(TextsOf(WindowId::Graffiti), Contains("What should it say?"));
    Type("Kilroy was here");
    Frames();
    Screenshot("/tmp/graffiti.png");
    ClickButton(*this, WindowId::Graffiti, ButtonId::Ok);
    // The packet has the level first and then the skill, so 1 comes before 220; the cell 52, 48
    // follows, and the text sits in a field of 80 bytes.
    EXPECT_TRUE(WasSent(Packet(0x0366).U16(1).U16(220).U16(52).U16(48).Text("Kilroy was here", 80)));
    Frames();
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Graffiti));

    WindowMgr().MakeAndSend(WindowId::Graffiti, WindowMsg::SetGroundSkill, &use);
    Frames();
    ClickButton(*this, WindowId::Graffiti, ButtonId::Cancel);
    // The one packet counted here is that of the Ok above; a Cancel that sent anything would make
    // it two.
    EXPECT_EQ(Sent(0x0366).size(), 1u);
}

TEST_F(AwayAndGraffiti, TheAwayAnswerReplacesTheOldOneAndSaysSo)
{
    // The old answer must be set before the window is made, because the window opens with it as
    // its selected text.
    Session().m_chat.autoReplyText = "I am away at the moment.";
    WindowMgr().MakeWindow(WindowId::AutoMessage);
    Frames();
    EXPECT_THAT(TextsOf(WindowId::AutoMessage), Contains("What should whisperers be told?"));
    Type("Gone fishing");
    Frames();
    Screenshot("/tmp/automessage.png");
    Press(Key::Return);
    EXPECT_EQ(Session().m_chat.autoReplyText, "Gone fishing") << "the old text was selected, so typing replaced it";
    EXPECT_THAT(ChatTexts(), Contains("Whispers are now answered for you while you are away."));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::AutoMessage));
}

} // namespace
