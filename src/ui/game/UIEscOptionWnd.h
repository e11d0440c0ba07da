// The two menus of the game screen: the one that Esc opens, and the strip of buttons under the basic window.
#pragma once

#include "ui/framework/UIFrameWnd.h"

// What it offers depends on whether the player is alive at the moment it opens.
class UIEscOptionWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    void OnCommand(ButtonId id, const MsgArgs& args) override;
};

// Only its buttons are drawn, translucent until the pointer is on one.
class UIButtonsOfBasicWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void DrawToScreen() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void LayoutButtons();

    bool m_isLit = false;
};
