// The state of the party's memorial dungeon: its place in the queue, the time to enter, the time left, or that it
// has vanished. Closing only hides it; OK is offered once the dungeon has gone.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class UIMemorialDunWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void Move(Point to) override; // stays on the screen, and the session remembers the place

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void UpdateOkButton();
    void DrawHeader();
    void DrawWrapped(std::string_view text, int x, int top, int lineStep);
    void DrawFrameLines();

    UIWindow* m_ok = nullptr;
};
