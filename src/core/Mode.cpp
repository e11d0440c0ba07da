// What the two modes share.
#include "core/Mode.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "core/FrameTimer.h"
#include "core/ModeHost.h"
#include "core/ModeMgr.h"
#include "core/ModeMsg.h"
#include "core/Mouse.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kOpaque = 255;

ModeHost& Host()
{
    return ModeMgr().Host();
}

// Falls from 255 at `start` to 0 and stays there. The min keeps the unsigned subtraction from
// wrapping once the fade is over.
int FadeMsLeft(uint32_t start)
{
    return static_cast<int>(CMode::kFadeMs - std::min(ElapsedSince(start), CMode::kFadeMs));
}

} // namespace

void CMode::OnRun()
{
    while (m_isRunning && ModeMgr().IsRunning())
        RunPass();
}

void CMode::RunPass()
{
    if (m_pendingState && !Host().IsModalWindowUp())
        ChangeState(*m_pendingState);
    RunFrame();
    // Counted after the frame, so the first frame of a state entered by RunPass sees 0. Frames
    // that a modal loop runs through RunFrame are not counted.
    ++m_framesInState;
}

void CMode::RunFrame()
{
    OnUpdate();
    WaitForNextFrame();
}

void CMode::ChangeState(int state)
{
    m_state = state;
    // Cleared before OnChangeState, so that a further state requested by that handler survives
    // until the next pass.
    m_pendingState.reset();
    m_framesInState = 0;
    OnChangeState(state);
}

MsgArg CMode::OnMsg(int msg, const MsgArgs& args)
{
    switch (static_cast<ModeMsg>(msg)) {
    case ModeMsg::Quit:
        ModeMgr().Quit();
        break;
    case ModeMsg::Screenshot:
        m_screenshotCaption = args[0].Text();
        break;
    default:
        break;
    }
    return {};
}

void CMode::SetCursorAction(CursorAction action)
{
    // Only a real change restarts the cursor's age; setting the same action every frame leaves its
    // animation running.
    if (std::exchange(m_cursorAction, action) != action)
        m_cursorStart = Now();
}

void CMode::DrawMouseCursor()
{
    Host().DrawCursor(m_cursorAction, ElapsedSince(m_cursorStart), Mouse().Position() + m_cursorOffset);
}

void CMode::ShowTooltip(std::string_view text, int x, int y, Rgb colour)
{
    if (text.empty())
        return;
    m_tooltipShownAt = Now();
    Host().ShowTooltip(ReplaceAll(text, "_", " "), {x, y}, colour);
}

void CMode::UpdateTooltip()
{
    if (m_tooltipShownAt && ElapsedSince(*m_tooltipShownAt) >= kTooltipLifeMs)
        HideTooltip();
}

void CMode::HideTooltip()
{
    // The time doubles as the flag that a tooltip is up, so the host is told once, however often
    // this is called.
    if (std::exchange(m_tooltipShownAt, std::nullopt))
        Host().HideTooltip();
}

void CMode::DrawFadeIn()
{
    if (m_isFadedIn)
        return;
    // The clock starts at the first frame drawn, not when the mode is made, so slow loading uses
    // up none of the fade.
    if (!m_fadeInStart) {
        m_fadeInStart = Now();
        Host().FadeMusicIn(kFadeMs);
    }
    const int left = FadeMsLeft(*m_fadeInStart);
    m_isFadedIn = left == 0;
    if (!m_isFadedIn)
        Host().DrawShade(kOpaque * left / static_cast<int>(kFadeMs));
}

void CMode::FadeOut(bool withLogo)
{
    Host().FadeMusicOut(kFadeMs);
    const uint32_t start = Now();
    // Each pass darkens what the previous one left, by just enough for the brightness to fall evenly.
    for (int before = kFadeMs; before > 0;) {
        WaitForNextFrame();
        const int left = FadeMsLeft(start);
        // With 255 ms before and 204 left the opacity is 51, a fifth. From 204 to 153 it is 64, a
        // quarter of what remained, which is again a fifth of the full brightness.
        Host().PresentDarker(kOpaque - kOpaque * left / before, withLogo);
        before = left;
    }
    // A jump within one map goes on in the same mode, which must then light up again.
    m_fadeInStart.reset();
    m_isFadedIn = false;
}

void CMode::SaveScreenShot()
{
    // Takes the request away as it reads it, so one request saves one picture.
    if (const std::optional<std::string> caption = std::exchange(m_screenshotCaption, std::nullopt))
        Host().SaveScreenShot(*caption);
}
