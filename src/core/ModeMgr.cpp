// The mode manager.
#include "core/ModeMgr.h"

#include "core/ClientInfo.h"
#include "core/FrameTimer.h"
#include "core/Input.h"
#include "core/ModeMsg.h"
#include "platform/Dialogs.h"

#include <utility>

namespace {

CMode* CurrentMode()
{
    // The functions for windows may be called while no manager exists, so that is asked before
    // ModeMgr() is used.
    return CModeMgr::Exists() ? ModeMgr().GetCurrentMode() : nullptr;
}

} // namespace

CModeMgr::CModeMgr(ModeHost& host, ModeFactory factory) : m_host(host), m_factory(std::move(factory)) {}

CModeMgr::~CModeMgr()
{
    LeaveMode();
}

void CModeMgr::Run(ModeType type, std::string_view worldName)
{
    // Ends when ReplaceMode leaves no mode behind: after a quit, after the window was closed, or
    // when the factory returns null.
    for (Start(type, worldName); m_mode; ReplaceMode())
        m_mode->OnRun();
}

void CModeMgr::Start(ModeType type, std::string_view worldName)
{
    Switch(type, worldName);
    EnterMode();
}

bool CModeMgr::Step()
{
    // Uses m_mode unchecked, so both conditions below test the pointer first. The second test is
    // needed because the pass may have left no mode.
    const auto isModeRunning = [this] { return m_mode->IsRunning() && IsRunning(); };
    if (m_mode && isModeRunning())
        m_mode->RunPass();
    if (m_mode && !isModeRunning())
        ReplaceMode();
    return m_mode != nullptr;
}

void CModeMgr::RunFrame()
{
    if (m_mode) {
        m_mode->RunFrame();
    } else {
        // Without a mode there is no OnUpdate to take the window's events, so a modal loop relies
        // on this call to see input or a close.
        ProcessMessages();
        WaitForNextFrame();
    }
}

void CModeMgr::Switch(ModeType type, std::string_view worldName)
{
    // Only notes the target, which EnterMode reads later; of several requests in one pass the last
    // wins.
    m_nextType = type;
    m_nextWorld = worldName;
    if (m_mode)
        m_mode->SetRunning(false);
}

void CModeMgr::Quit()
{
    // The exchange lets the page open at most once, however often Quit is called.
    if (!std::exchange(m_hasQuit, true) && IsService(ServiceType::India))
        OpenWebAddress(Config().homePage);
    if (m_mode)
        m_mode->SetRunning(false);
}

bool CModeMgr::IsRunning() const
{
    return !m_hasQuit && !IsQuitRequested();
}

void CModeMgr::EnterMode()
{
    if (!IsRunning())
        return;
    // The type and the mode are set before OnInit runs, so GetMode and SendToMode already reach
    // the new mode from there.
    m_type = m_nextType;
    m_mode = m_factory(m_type);
    if (m_mode)
        m_mode->OnInit(std::string(m_nextWorld)); // a copy: OnInit may ask for the next switch
}

void CModeMgr::LeaveMode()
{
    if (!m_mode)
        return;
    // Done while the mode still exists, since its UpdateTooltip is what would have timed the
    // tooltip out.
    m_mode->HideTooltip();
    m_mode->OnExit();
    m_mode.reset();
}

void CModeMgr::ReplaceMode()
{
    m_mode->FadeOut();
    LeaveMode();
    EnterMode();
}

MsgArg SendToMode(ModeMsg msg, const MsgArg& a, const MsgArg& b, const MsgArg& c, const MsgArg& d)
{
    CMode* mode = CurrentMode();
    return mode ? mode->SendMsg(msg, a, b, c, d) : MsgArg();
}

void SetCursorAction(CursorAction action)
{
    if (CMode* mode = CurrentMode())
        mode->SetCursorAction(action);
}

void ShowTooltip(std::string_view text, int x, int y, Rgb colour)
{
    if (CMode* mode = CurrentMode())
        mode->ShowTooltip(text, x, y, colour);
}
