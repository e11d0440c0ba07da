// The window that is always there: name, levels, HP and SP, money and weight, as a panel or as a strip. It keeps the
// button strip below itself, and opens the play windows for that strip and for the hot keys.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class UIStaticText;

class UIBasicInfoWnd : public UIFrameWnd {
public:
    static constexpr int kCompactHeight = 55;
    static constexpr int kFullHeight = 134;

    // Any other height than those two does nothing.
    void UpdateLayout(int height);
    // After a change of level or job, which decide whether the experience gauges show. Nothing while it is closed.
    static void RefreshLayout();

    bool IsStatusWnd() const override { return true; }
    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnLBtnDblClk(Point at) override;
    void OnMouseMove(Point at) override;
    void OnMouseHover(Point at) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    bool IsCompact() const { return Height() != kFullHeight; }
    Rect StripArrow() const { return {Width() - 12, Height() - 17, 12, 12}; }
    void PlaceStrip();
    void SwitchLayout();
    void ClosePlayWindows();

    void DrawCompact();
    int DrawLevelLine(); // gives its x
    void DrawVitalsLine(int x);
    void DrawFull();
    void DrawMoneyAndWeight();

    bool m_showsStripWhenCompact = false;
    UIStaticText* m_name = nullptr;
    UIWindow* m_hpGauge = nullptr;
    UIWindow* m_spGauge = nullptr;
    UIWindow* m_expGauge = nullptr;
    UIWindow* m_jobExpGauge = nullptr;
};
