// Plays the road from the title screen to the map.
#include "support/Online.h"

#include "actor/CGameActor.h"
#include "base/Clock.h"
#include "core/ClientInfo.h"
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

void Online::LogIn(std::string_view account)
{
    const auto isOpen = [](WindowId window) { return WindowMgr().IsOpen(window); };
    Until([&] {
        return isOpen(WindowId::NoticeConfirm) || isOpen(WindowId::SayDialog) || isOpen(WindowId::SelectServer);
    });
    Frames();
    if (isOpen(WindowId::NoticeConfirm))
        ClickButton(*this, WindowId::NoticeConfirm, ButtonId::Ok);
    else if (isOpen(WindowId::SayDialog))
        ClickButton(*this, WindowId::SayDialog, ButtonId::Next); // agrees to the licence
    // The list of connections, and on some services then that of the chosen one's sub-connections.
    constexpr int kMostLists = 2;
    for (int list = 0; list < kMostLists && !isOpen(WindowId::Login); ++list) {
        UntilOpen(WindowId::SelectServer);
        Press(Key::Return);
        Play(100);
    }
    UntilOpen(WindowId::Login);
    Type(account);
    Press(Key::Tab);
    Type("secret");
    Press(Key::Return);
    UntilOpen(WindowId::SelectServer);
    Press(Key::Return);
    UntilOpen(WindowId::SelectChar);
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
