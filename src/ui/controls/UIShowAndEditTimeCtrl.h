// Two small number edits, for minutes and seconds. Neither goes beyond 60.
#pragma once

#include "ui/framework/UIWindow.h"

class UIEditCtrl;

class UIShowAndEditTimeCtrl : public UIWindow {
public:
    static constexpr Size kWideSize{70, 18};
    static constexpr Size kNarrowSize{36, 32}; // shows only the minutes

    explicit UIShowAndEditTimeCtrl(Size size = kWideSize) { Resize(size); }

    void SetMinutes(int minutes);
    void SetSeconds(int seconds);

    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    UIEditCtrl* AddEdit(int x);

    UIEditCtrl* m_minutes = nullptr;
    UIEditCtrl* m_seconds = nullptr;
};
