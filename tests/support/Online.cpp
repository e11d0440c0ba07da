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
#include "ui/item/UIItemBaseWnd.h"
#include "world/Scene.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <thread>

Online::Online()
{
    m_server.KeepRequests();
    m_setup.realModes = true;
    m_setup.configure = [this](ClientInfo& config) {
        config.connection.port = config.connections.at(0).port = m_server.Port(sample::Stage::Account);
    };
}

namespace {

// Whether a TCP socket of this process, the client's or the server's, is still connecting or holds bytes that its other
// end has not received yet.
bool LoopbackBusy()
{
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int descriptor = std::atoi(entry.path().filename().c_str());
        int domain = 0;
        int type = 0;
        socklen_t size = sizeof domain;
        if (getsockopt(descriptor, SOL_SOCKET, SO_DOMAIN, &domain, &size) != 0 || domain != AF_INET)
            continue;
        size = sizeof type;
        if (getsockopt(descriptor, SOL_SOCKET, SO_TYPE, &type, &size) != 0 || type != SOCK_STREAM)
            continue;
        tcp_info info{};
        size = sizeof info;
        if (getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &size) != 0)
            continue;
        if (info.tcpi_state == TCP_SYN_SENT)
            return true;
        int unreceived = 0;
        if ((info.tcpi_state == TCP_ESTABLISHED || info.tcpi_state == TCP_CLOSE_WAIT) &&
            ioctl(descriptor, SIOCOUTQ, &unreceived) == 0 && unreceived > 0)
            return true;
    }
    return false;
}

// On a busy machine the kernel hands loopback bytes over on a thread of its own, and so maybe after the next frame.
// Waiting here for them, a while at most, lets a test's frames see the same exchange however busy the machine is.
void SettleLoopback()
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (LoopbackBusy() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
}

} // namespace

void Online::Exchange()
{
    SettleLoopback();
    m_server.Step();
    SettleLoopback();
}

void Online::Until(const std::function<bool()>& condition)
{
    constexpr int kMostFrames = 600;
    const auto stepAndLook = [&] {
        Exchange();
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
        Exchange();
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

Online::GuideShop Online::OpenGuideShop()
{
    AskGuide(8);
    UntilOpen(WindowId::ChooseSellBuy);
    ClickButton(*this, WindowId::ChooseSellBuy, ButtonId::Buy);
    UntilOpen(WindowId::ItemPurchase);
    GuideShop shop{*WindowMgr().GetWindow<UIItemBaseWnd>(WindowId::ItemShop),
                   *WindowMgr().GetWindow<UIItemBaseWnd>(WindowId::ItemPurchase)};
    Until([&] { return shop.goods.Items().size() == 3; });
    Play(50);
    return shop;
}
