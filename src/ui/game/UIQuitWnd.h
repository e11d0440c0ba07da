// The small prompts for leaving the game, by choice or after death, and the plain list dialog.
#pragma once

#include "ui/framework/UIFrameWnd.h"

// A column of wide buttons. Each makes its request, if it has one, and closes the window.
class UILeavePromptWnd : public UIFrameWnd {
public:
    enum class Request { None, SavePoint, Characters, Exit };

    struct Choice {
        std::string_view picture;
        int y;
        ButtonId id;
        Request request;
        bool closesFirst = false; // the window goes before the request does
    };

    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    UILeavePromptWnd(std::span<const Choice> choices, ButtonId onEnter);
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    std::span<const Choice> m_choices;
};

class UIQuitWnd : public UILeavePromptWnd {
public:
    UIQuitWnd();
};

class UIRestartWnd : public UILeavePromptWnd {
public:
    UIRestartWnd();
};

// Whatever is chosen in it only closes it.
class UIToolTipWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override { DrawSysBox(); }

protected:
    void OnCommand(ButtonId id, const MsgArgs& args) override;
};
