// The boxes behind UIWindowMgr::ErrorMsg and MakeMessageBox.
#pragma once

#include "ui/framework/MessageBoxStyle.h"
#include "ui/framework/UIFrameWnd.h"

class UIBarGraph2;
class UITextViewer;

class UIMessageBox : public UIFrameWnd {
public:
    // Creates and places the box. A modal one gives its answer to the manager; any other just closes.
    void SetMessage(std::string_view text, const MessageBoxStyle& style, bool modal);
    const std::string& Text() const { return m_text; }

    void OnProcess() override;
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

    void SetUp(std::string_view text, int countdownMs, Size size, bool modal);
    void AddTextView(const Rect& bounds, int bytesPerLine);
    int MillisecondsLeft() const;
    bool IsCountingDown() const { return m_endTime.has_value(); }

private:
    void AddAnswerButtons(const MessageBoxStyle& style);
    void ShowText(std::string text, int bytesPerLine);
    void Answer(ButtonId id);

    UITextViewer* m_view = nullptr;
    std::string m_title;
    std::string m_format;
    std::string m_text;
    std::optional<uint32_t> m_endTime; // while it counts down
    int m_secondsLeft = 0;
    bool m_isModal = false;
};

// A modal box with a progress bar, which answers Yes when its time is up unless it is cancelled.
class UIMessageBoxAutoreturn : public UIMessageBox {
public:
    void SetMessage(std::string_view text, int countdownMs);

    void OnProcess() override;
    void OnDraw() override;

protected:
    // Only the keys and the buttons: it keeps its text, and records nothing for a replay.
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    UIBarGraph2* m_progress = nullptr;
    int m_totalMs = 0;
};
