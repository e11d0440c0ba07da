// The draw of a collection item: reels that spin until the player clicks, slow down when the server has drawn, stop
// on the frame that it chose, and close two seconds later.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class CActRes;
class CSprRes;

class CUICollectionSystemWnd : public UIFrameWnd {
public:
    static constexpr uint32_t kSpinDelay = 15;    // ms a frame, before the server has drawn
    static constexpr uint32_t kResultDelay = 200; // ms a frame, after
    static constexpr uint32_t kLingerMs = 2000;   // on the stop frame, before the window closes

    CUICollectionSystemWnd();

    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;

    int Action() const { return m_action; }
    int Frame() const { return m_frame; }
    bool IsStopped() const { return m_isStopped; }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    void DrawReels();

    uint32_t m_frameDelay = kSpinDelay;
    int m_drawKey = -1;
    int m_action = 0; // 0 spinning, 1 drawn
    int m_frame = 0;
    int m_stopFrame = -1;
    bool m_isStopped = false;
    uint32_t m_time = 0; // of the last step, then of stopping
    const CActRes* m_act = nullptr;
    const CSprRes* m_sprite = nullptr;
};
