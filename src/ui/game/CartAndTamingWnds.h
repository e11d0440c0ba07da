// The looks a merchant's cart may take, and the slot machine that decides whether a monster is tamed.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class UISelectCartWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override; // drags by the title strip only

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    int m_choiceCount = 0;
};

// Spins until clicked, then slows down and rests on the picture the server chose, and closes two seconds later.
class UIPetTamingDeceiveWnd : public UIFrameWnd {
public:
    void OnCreate(int, int) override {}
    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    int Frame() const { return m_tick / m_frameDivisor; }
    bool IsResting() const { return Frame() == m_restFrame && m_stopGuard >= m_frameDivisor; }

    static constexpr uint32_t kNotYet = UINT32_MAX;

    int m_frameDivisor = 1; // drawings per frame
    int m_action = 0;       // 0 spinning, 1 coming to rest
    int m_tick = 0;         // drawings since the action's first frame
    uint32_t m_target = 0;
    int m_restFrame = -1;
    int m_stopGuard = 10000;
    uint32_t m_restTime = kNotYet;
    bool m_isClicked = false;
};
