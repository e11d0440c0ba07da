// Plays the road from the title screen to the map.
#include "support/Online.h"

#include "actor/CGameActor.h"
#include "base/Clock.h"
#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "core/ModeMgr.h"
#include "net/CLoginMode.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/Scene.h"

Online::Online()
{
    m_server.KeepRequests();
    m_setup.realModes = true;
    m_setup.configure = [this](ClientInfo& config) {
        config.connection.port = config.connections.at(0).port = m_server.Port(sample::Stage::Account);
    };
}

void Online::Until(const std::function<bool()>& condition)
{
    constexpr int kMostFrames = 600;
    const auto stepAndLook = [&] {
        m_server.Step();
        return condition();
    };
    ASSERT_TRUE(RunUntil(stepAndLook, kMostFrames)) << "What the test waited for did not happen";
}

void Online::UntilOpen(WindowId window)
{
    Until([window] { return WindowMgr().IsOpen(window); });
    Frames();
}

void Online::Play(uint32_t milliseconds)
{
    for (const uint32_t end = Now() + milliseconds; IsRunning() && !HasPassed(end); Frames())
        m_server.Step();
}

namespace {

// The window of each step of the log-in at which the player has something to do.
struct LoginStep {
    LoginState state;
    WindowId window;
};

constexpr LoginStep kLoginSteps[] = {
    {LoginState::Notice, WindowId::NoticeConfirm},
    {LoginState::Licence, WindowId::SayDialog},
    {LoginState::ChooseConnection, WindowId::SelectServer},
    {LoginState::ChooseSubConnection, WindowId::SelectServer},
    {LoginState::EnterAccount, WindowId::Login},
    {LoginState::ChooseServer, WindowId::SelectServer},
    {LoginState::ChooseChar, WindowId::SelectChar},
    {LoginState::ChooseMergedChar, WindowId::SelectCharAfterMerge},
};

// The step that waits for the player, once its window is up.
const LoginStep* StepShown()
{
    const auto* mode = dynamic_cast<const CLoginMode*>(ModeMgr().GetCurrentMode());
    if (!mode || mode->PendingState())
        return nullptr;
    const LoginStep* step = FindRow(kLoginSteps, &LoginStep::state, mode->CurrentState());
    return step && WindowMgr().IsOpen(step->window) ? step : nullptr;
}

} // namespace

void Online::LogIn(std::string_view account)
{
    constexpr int kMostSteps = 8;
    for (int step = 0; step < kMostSteps && !HasFatalFailure(); ++step) {
        Until([] { return StepShown() != nullptr; });
        Frames();
        const LoginStep* shown = StepShown();
        if (!shown)
            continue;
        const LoginState state = shown->state;
        switch (state) {
        case LoginState::Notice:
            ClickButton(*this, WindowId::NoticeConfirm, ButtonId::Ok);
            break;
        case LoginState::Licence:
            ClickButton(*this, WindowId::SayDialog, ButtonId::Next); // agrees
            break;
        case LoginState::EnterAccount:
            Type(account);
            Press(Key::Tab);
            Type("secret");
            Press(Key::Return);
            break;
        case LoginState::ChooseChar:
        case LoginState::ChooseMergedChar:
            return;
        default: // a list, whose first line is taken
            Press(Key::Return);
            break;
        }
        Until([state] { return !StepShown() || StepShown()->state != state; });
    }
    ADD_FAILURE() << "The characters were never listed";
}

void Online::PlayCharacter()
{
    constexpr uint16_t kMapLoaded = 0x007d;
    const size_t loaded = RequestCount(kMapLoaded);
    Press(Key::Return);
    Until([&] { return RequestCount(kMapLoaded) > loaded; });
    Play(CMode::kFadeMs + 50);
}

void Online::EnterWorld()
{
    LogIn();
    PlayCharacter();
}

size_t Online::RequestCount(uint16_t id) const
{
    return std::ranges::count(m_server.Requests(), id, [](const Bytes& request) { return ByteView(request).U16(0); });
}

void Online::AskGuide(int answer)
{
    Click(FindActor(sample::kGuideId)->m_screenPos - Point{0, 12});
    UntilOpen(WindowId::SayDialog);
    Play(400);
    ClickButton(*this, WindowId::SayDialog, ButtonId::Next);
    UntilOpen(WindowId::Choose);
    Play(400);
    for (int line = 1; line < answer; ++line) // the list shows four at a time
        Press(Key::Down);
    Press(Key::Return);
}
