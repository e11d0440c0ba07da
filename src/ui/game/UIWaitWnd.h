// The windows around waiting: the request to wait, the loading bar, and the tip of the day.
#pragma once

#include "core/ModeMsg.h"
#include "core/TipOfTheDay.h"
#include "net/LoginMsg.h"
#include "ui/framework/UIFrameWnd.h"

class UIBarGraph2;
class UITextViewer;

// Its cancel button, out of sight until ShowCancelButton, tells the mode to give up.
class UIWaitWnd : public UIFrameWnd {
public:
    void SetMsg(std::string_view text);

    void OnCreate(int width, int height) override;
    void OnDraw() override { DrawPicture({}, "win_msgbox.bmp"); }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    UITextViewer* m_text = nullptr;
    UIBitmapButton* m_cancel = nullptr;
};

// With a numbered message, in place of one that is open.
void ShowWaitWnd(int message);

// Also chooses the picture behind it.
class UILoadingWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    UIBarGraph2* m_bar = nullptr;
};

class UITipOfTheDayWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void ShowTip(int index);

    CTipOfTheDay m_tips;
    UITextViewer* m_text = nullptr;
    int m_index = 0;
};

// Asks whether the player agrees to the picture behind it. OK sends the mode the reply message; Cancel quits.
class UINoticeConfirmWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override { DrawPicture({}, "win_msgbox.bmp"); }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    ModeMsg m_reply = static_cast<ModeMsg>(LoginMsg::GoToLogin);
};
