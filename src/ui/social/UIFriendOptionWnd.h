// Three switches for the one-to-one windows: whether a whisper from a stranger or from a friend opens one, and whether
// opening one plays the whisper sound. The messenger keeps it at its right edge.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class UIFriendOptionWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    std::array<UIWindow*, 3> m_boxes{}; // in the order of their options
};
