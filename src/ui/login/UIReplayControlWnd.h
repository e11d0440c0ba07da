// The bar in the bottom right corner while a replay plays: play and pause, restart, leave, speed, and how far it is.
#pragma once

#include "ui/framework/UIFrameWnd.h"

#include <array>

class UIReplayButton;
class UIStaticText;

class UIReplayControlWnd : public UIFrameWnd {
public:
    bool IsStatusWnd() const override { return true; }
    void OnCreate(int width, int height) override;
    void OnDraw() override;

    bool IsPauseShown() const { return m_isPauseShown; }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    enum Line { PlayTime, Speed, Hidden, Position, kLineCount };

    void UpdateInfo();
    void SwapPlayPause();

    UIReplayButton* m_start = nullptr;
    UIReplayButton* m_pause = nullptr;
    bool m_isPauseShown = false;
    std::array<UIStaticText*, kLineCount> m_lines{};
};
