// The base of the log-in mode and the in-game mode: the run loop, the states, and what both draw on top of a frame.
#pragma once

#include "base/Colour.h"
#include "base/Geometry.h"
#include "base/MsgArg.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The actions of "cursors.act".
enum class CursorAction : int {
    Normal = 0,
    Talk = 1,
    Hand = 2,
    WalkMark = 3, // drawn on the ground, never as the cursor
    Rotate = 4,
    Attack = 5,
    Warp = 7,
    PickUp = 9,
    SkillTarget = 10,
    SkillTargetValid = 11,
};

class CMode {
public:
    static constexpr uint32_t kFadeMs = 255;
    static constexpr uint32_t kTooltipLifeMs = 100;
    static constexpr Rgb kTooltipWhite{0xFFFFFF};

    CMode() = default;
    CMode(const CMode&) = delete;
    CMode& operator=(const CMode&) = delete;
    virtual ~CMode() = default;

    virtual void OnInit(std::string_view /*worldName*/) {}
    virtual void OnExit() {}
    // One frame: messages, network, input, drawing.
    virtual void OnUpdate() {}

    // Runs passes until the mode is stopped or the main window closed.
    void OnRun();
    // Enters the pending state, unless a modal window is up, and runs one frame.
    void RunPass();
    // OnUpdate, at the pace of the frames.
    void RunFrame();

    bool IsRunning() const { return m_isRunning; }
    void SetRunning(bool running) { m_isRunning = running; }

    int State() const { return m_state; }
    // The state is entered before the next frame that no modal window holds up; the last request counts.
    void SetPendingState(int state) { m_pendingState = state; }
    std::optional<int> PendingState() const { return m_pendingState; }

    // `msg` is a ModeMsg or one of the mode's own messages. Most callers use SendToMode, SendToLogin or SendToGame.
    template <class Message>
    MsgArg SendMsg(Message msg, const MsgArg& a = kNoArg, const MsgArg& b = kNoArg, const MsgArg& c = kNoArg,
                   const MsgArg& d = kNoArg)
    {
        return OnMsg(static_cast<int>(msg), MsgArgs(a, b, c, d));
    }

    CursorAction GetCursorAction() const { return m_cursorAction; }
    void SetCursorAction(CursorAction action);
    // Draws the cursor this far from the pointer, to snap it onto a target.
    void SetCursorOffset(Point offset) { m_cursorOffset = offset; }
    void DrawMouseCursor();

    // Shows or moves the one tooltip, kept on the screen. It stays only while it is shown again and again.
    void ShowTooltip(std::string_view text, int x, int y, Rgb colour = kTooltipWhite);
    void UpdateTooltip();
    void HideTooltip();

    // Every frame; it does something only at the start of the mode and after a FadeOut.
    void DrawFadeIn();
    // Darkens the last frame and silences the music; returns when that is done.
    void FadeOut(bool withLogo = false);

    // After presenting a frame: saves it when a screenshot was asked for.
    void SaveScreenShot();

protected:
    // Handles ModeMsg::Quit and ModeMsg::Screenshot; a mode passes on what it does not know.
    virtual MsgArg OnMsg(int msg, const MsgArgs& args);
    virtual void OnChangeState(int /*state*/) {}

    // Enters a state at once.
    void ChangeState(int state);
    int FramesInState() const { return m_framesInState; }

private:
    bool m_isRunning = true;
    int m_state = 0;
    std::optional<int> m_pendingState;
    int m_framesInState = 0;

    CursorAction m_cursorAction = CursorAction::Normal;
    uint32_t m_cursorStart = 0;
    Point m_cursorOffset;

    std::optional<uint32_t> m_tooltipShownAt;
    std::optional<uint32_t> m_fadeInStart;
    bool m_isFadedIn = false;
    std::optional<std::string> m_screenshotCaption; // set while a screenshot is asked for
};
