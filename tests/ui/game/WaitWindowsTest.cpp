// The wait window, the loading bar with its picture, and the question asked before the log-in.
#include "base/CodePage.h"
#include "core/ClientInfo.h"
#include "core/ModeMsg.h"
#include "graphics/CRenderer.h"
#include "net/LoginMsg.h"
#include "platform/SettingsStore.h"
#include "resource/BitmapRes.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "support/Client.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIButton.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIPicture.h"
#include "ui/framework/UIText.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Empties the record and returns the message numbers in the order of their arrival, without the
// arguments.
std::vector<int> TakeModeMessages(std::vector<ModeMessage>& messages)
{
    std::vector<int> taken;
    for (const ModeMessage& message : std::exchange(messages, {}))
        taken.push_back(message.msg);
    return taken;
}

TEST_F(Client, LoadingPicturesGoInTurnWithTheFirstPictureAfterTheLast)
{
    // The two pictures of the sample differ in their tint; the screen shows the one nearer in colour.
    Stage().onDraw = [] { WindowMgr().DrawScreenImage(); };
    constexpr Point kCorner{60, 60}; // clear of the pictures' lettering
    // The picture is stretched to the screen, so the corner is scaled to the picture's own size:
    // one twice as wide as the screen is read at x = 120 instead of 60.
    const auto cornerOf = [&](std::string_view picture) {
        const Image& pixels = FindPicture(picture)->Pixels();
        return pixels.At(
            {kCorner.x * pixels.Width() / Renderer().Width(), kCorner.y * pixels.Height() / Renderer().Height()});
    };
    // Adds up the differences of the three colour channels; the top byte of the value is left out.
    const auto distance = [](Argb one, Argb other) {
        int sum = 0;
        for (int shift : {0, 8, 16})
            sum += std::abs(static_cast<int>((one.value >> shift) & 0xff) -
                            static_cast<int>((other.value >> shift) & 0xff));
        return sum;
    };
    // The window is made anew each time, as a new window is what moves on to the next picture. The
    // result is 1 if the screen is nearer to loading01 and 0 otherwise, a tie included.
    const auto shown = [&] {
        WindowMgr().DeleteWindow(WindowId::Loading);
        WindowMgr().MakeWindow(WindowId::Loading);
        Frames();
        const Argb corner = PixelAt(kCorner);
        return distance(corner, cornerOf("loading01.jpg")) < distance(corner, cornerOf("loading00.jpg")) ? 1 : 0;
    };
    // If the two corners were nearly alike, the nearer one would say nothing about which picture
    // is shown.
    ASSERT_GT(distance(cornerOf("loading00.jpg"), cornerOf("loading01.jpg")), 20);
    Session().m_options.fixedLoadingScreen = true;
    // All three entries name the same picture, so the one turn that shows loading00 stands out: 1,
    // 1, 1 from the list, then 0 for the first picture, then the list again from its start.
    Config().loadingScreens.assign(3, "유저인터페이스\\loading01.jpg"_ko);
    std::vector<int> pictures;
    for (int window = 0; window < 5; ++window)
        pictures.push_back(shown());
    EXPECT_THAT(pictures, testing::ElementsAre(1, 1, 1, 0, 1));

    Session().m_options.fixedLoadingScreen = false;
    // With no list to choose from, the choice by chance must still end at the first picture.
    Config().loadingScreens.clear();
    EXPECT_EQ(shown(), 0) << "by chance from an empty list";
}

TEST_F(Client, TheWaitWindowsCancelStaysCentredAndGivesUp)
{
    UIWindow& wait = *WindowMgr().MakeWindow(WindowId::Wait);
    const UIWindow& cancel = *wait.FindChild(ButtonId::Cancel);
    for (const Size size : {Size{280, 120}, Size{411, 150}}) {
        wait.Resize(size);
        // Sent again after each Resize, because this message places the button: centred, with 5
        // pixels left below it. The odd width of 411 also covers a half that is cut off.
        wait.SendMsg(nullptr, WindowMsg::ShowCancelButton);
        EXPECT_EQ(cancel.Position(), (Point{(size.width - cancel.Width()) / 2, size.height - cancel.Height() - 5}));
    }
    Frames();
    m_record.modeMessages.clear();
    ClickButton(*this, wait, ButtonId::Cancel);
    EXPECT_THAT(TakeModeMessages(m_record.modeMessages),
                testing::ElementsAre(static_cast<int>(LoginMsg::AccountTimeout)));
}

// The box and its words take the click, and the room beside them does not.
TEST_F(Client, TheTipsCheckBoxEndsWithItsWords)
{
    Config().showTipsAtStartup = true;
    UIWindow& tips = *WindowMgr().MakeWindow(WindowId::TipOfTheDay);
    Frames();
    // The clickable part ends after a margin of 10, the width of the words and another 12.
    const int end = 10 + GetTextWidth(GetMsgString(176)) + 12;
    // One pixel past the end changes nothing; two pixels before it, the first click turns the tips
    // off and the second turns them on again.
    for (const auto& [x, shows] : {std::pair{end + 1, true}, {end - 2, false}, {end - 2, true}}) {
        Click(tips.GetGlobalCoor({x, tips.Height() - 15}));
        EXPECT_EQ(Config().showTipsAtStartup, shows) << x;
    }
    // The last click must also have reached the stored settings, not just the configuration in
    // memory.
    EXPECT_EQ(SettingsKey().GetInt("SHOWTIPSATSTARTUP"), 1);
}

TEST_F(Client, TheNoticeQuestionSendsItsReplyOrQuits)
{
    constexpr LoginMsg kWarningSeen{10026};
    UIWindow& notice = *WindowMgr().MakeWindow(WindowId::NoticeConfirm);
    Frames();
    m_record.modeMessages.clear();
    // Without a reply set, Ok sends GoToLogin; after SetReplyMsg the same button sends the given
    // number, and Cancel sends Quit whatever the reply. None of them closes the window, so it can
    // be clicked three times.
    ClickButton(*this, notice, ButtonId::Ok);
    SendToWindow(WindowId::NoticeConfirm, WindowMsg::SetReplyMsg, static_cast<int>(kWarningSeen));
    ClickButton(*this, notice, ButtonId::Ok);
    ClickButton(*this, notice, ButtonId::Cancel);
    EXPECT_THAT(TakeModeMessages(m_record.modeMessages),
                testing::ElementsAre(static_cast<int>(LoginMsg::GoToLogin), static_cast<int>(kWarningSeen),
                                     static_cast<int>(ModeMsg::Quit)));
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::NoticeConfirm)) << "the log-in mode closes it";
}

} // namespace
