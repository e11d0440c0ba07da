// The six stats with the arrows that raise them, and the combat values. It has no title bar and cannot be dragged: the
// equipment window keeps it below itself.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class UIStatusWnd : public UIFrameWnd {
public:
    bool IsStatusWnd() const override { return true; }
    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnLBtnDown(Point) override {}
    void OnMouseHover(Point at) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void PlaceArrows();
    void DrawStat(int stat);
    void DrawColumn(int right, std::initializer_list<std::string> values);
};
