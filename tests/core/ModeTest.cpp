// The mode loop, the frame timer and what the base of the modes does.
#include "core/FrameTimer.h"
#include "core/Input.h"
#include "core/ModeHost.h"
#include "core/ModeMgr.h"
#include "core/ModeMsg.h"
#include "gamemode/GameMsg.h"
#include "net/LoginMsg.h"
#include "platform/Window.h"
#include "support/SteppedClock.h"

namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

// Drives the mode loop one step at a time with a mode that logs its calls. The Modes fixture is
// also the ModeHost, so what a mode shows, shades or captures ends up in its members. Its factory
// makes a LoggingMode for each type asked for and gives it references to m_log and m_frame. A test
// can therefore change what a frame does by assigning m_frame, even while the mode is running.
struct LoggingMode : CMode {
    LoggingMode(Log& events, std::function<void()>& onFrame) : log(events), frame(onFrame) {}

    void OnInit(std::string_view world) override { log.push_back(fmt::format("init {}", world)); }
    void OnExit() override { log.push_back("exit"); }
    void OnChangeState(int state) override { log.push_back(fmt::format("state {}", state)); }
    void OnUpdate() override
    {
        ProcessMessages();
        frame();
        UpdateTooltip();
        DrawFadeIn();
        SaveScreenShot();
    }

    Log& log;
    std::function<void()>& frame;
};

class Modes : public testing::Test, public ModeHost {
protected:
    ~Modes() override { ResetInputState(); }

    CMode& Start()
    {
        m_modes.Start(ModeType::Login, "login.rsw");
        // Drops the "init" line, so that tests compare only what follows the start.
        m_log.clear();
        return *m_modes.GetCurrentMode();
    }

    void Steps(int count)
    {
        while (count-- > 0)
            m_modes.Step();
    }

    bool IsModalWindowUp() const override { return m_isModal; }
    void ShowTooltip(std::string_view text, Point, Rgb) override { m_tooltip = text; }
    void HideTooltip() override { m_tooltip.clear(); }
    void DrawShade(int opacity) override { m_shades.push_back(opacity); }
    // Each call darkens what is already on the screen, so the factors multiply: an opacity of 51
    // leaves 0.8 of the light before it. The list starts with 1 because back() needs an element.
    void PresentDarker(int opacity, bool) override { m_light.push_back(m_light.back() * (255 - opacity) / 255); }
    void SaveScreenShot(std::string_view caption) override { m_log.push_back(fmt::format("shot {}", caption)); }

    SteppedClock m_clock;
    std::unique_ptr<Display> m_display = Display::Open(Display::Kind::Offscreen);
    std::unique_ptr<Window> m_window = Window::Create({.title = "", .area = {0, 0, 640, 480}});
    Log m_log;
    bool m_isModal = false;
    std::string m_tooltip;
    std::vector<int> m_shades;
    std::vector<float> m_light{1};
    std::function<void()> m_frame = [] {};
    // Declared last, so it is destroyed first, while the log and the frame function its modes
    // refer to still exist.
    CModeMgr m_modes{*this, [this](ModeType) { return std::make_unique<LoggingMode>(m_log, m_frame); }};
};

TEST_F(Modes, RunSwitchesModesUntilTheWindowIsClosed)
{
    m_frame = [this] {
        if (m_modes.IsInGame())
            m_window->PostEvent(CloseEvent{});
        else
            m_modes.Switch(ModeType::Game, "harbour.rsw");
    };
    m_modes.Run(ModeType::Login, "login.rsw");
    EXPECT_THAT(m_log, ElementsAre("init login.rsw", "exit", "init harbour.rsw", "exit"));
}

TEST_F(Modes, MessagesReachOnlyTheirOwnMode)
{
    Start();
    // The Login mode is running, so a message for the game is dropped, even though its number is
    // that of Quit. The same cast sent to the login does arrive.
    SendToGame(static_cast<GameMsg>(ModeMsg::Quit));
    SendToLogin(static_cast<LoginMsg>(ModeMsg::Screenshot), "Trade");
    Steps(2);
    EXPECT_THAT(m_log, ElementsAre("shot Trade"));

    SendToMode(ModeMsg::Quit);
    m_modes.Switch(ModeType::Game, "harbour.rsw");
    // Quit wins over the switch asked for after it: the mode exits and the new one is not started.
    EXPECT_FALSE(m_modes.Step());
    EXPECT_THAT(m_log, ElementsAre("shot Trade", "exit"));
}

TEST_F(Modes, TheLastPendingStateWaitsForTheModalWindow)
{
    CMode& mode = Start();
    m_isModal = true;
    mode.SetPendingState(3);
    Steps(2);
    // Replaces the 3 that was still waiting. States are not queued, so only 7 is delivered, and
    // only once.
    mode.SetPendingState(7);
    m_isModal = false;
    Steps(2);
    EXPECT_THAT(m_log, ElementsAre("state 7"));
}

TEST_F(Modes, ATooltipLastsWhileItIsShownAgain)
{
    CMode& mode = Start();
    m_frame = [&] { mode.ShowTooltip("Red_Potion", 0, 0); };
    Steps(20);
    m_frame = [] {};
    // The tooltip outlives its last call by at least five steps and is gone after eight.
    Steps(5);
    EXPECT_EQ(m_tooltip, "Red Potion");
    Steps(3);
    EXPECT_EQ(m_tooltip, "");
}

TEST_F(Modes, FadesAreEvenAndAFadeOutIsFollowedByAFadeIn)
{
    CMode& mode = Start();
    StartFrameTimer();
    Steps(30);
    // Thirty steps draw only sixteen shades, as drawing stops when the fade is over. Halfway, 255
    // * 8 / 16 gives 127.
    ASSERT_EQ(m_shades.size(), 16u);
    EXPECT_EQ(m_shades[0], 255);
    EXPECT_EQ(m_shades[8], 127);

    mode.FadeOut();
    // FadeOut runs to its end within the call: sixteen pictures after the initial 1. Since each
    // darkens the last, the opacities must grow for the light to fall evenly.
    ASSERT_EQ(m_light.size(), 17u);
    EXPECT_NEAR(m_light[8], 0.5, 0.03);
    EXPECT_EQ(m_light.back(), 0);
    Steps(1);
    EXPECT_EQ(m_shades.back(), 255);
}

TEST_F(Modes, TicksKeepTheirRemainder)
{
    StartFrameTimer();
    // The 15 ms are carried over: 15 + 20 = 35 gives two ticks, and 13 more, 48 in all, gives the
    // third. Without skipping, 160 ms count as one tick and the rest is dropped, as the last row
    // shows.
    for (auto [skip, milliseconds, ticks] :
         {std::tuple{true, 15, 0}, {true, 20, 2}, {true, 13, 1}, {false, 160, 1}, {true, 0, 0}}) {
        SetFrameSkip(skip);
        m_clock.Advance(milliseconds);
        EXPECT_EQ(GetElapsedFrameTicks(), ticks);
    }
}

} // namespace
