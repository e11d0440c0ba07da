// The base of the controls that have no background of their own.
#pragma once

#include "ui/framework/UIWindow.h"

// Only the parent can paint over what such a control showed before, so the two are always redrawn together.
class UISeeThroughCtrl : public UIWindow {
public:
    void Invalidate() override
    {
        UIWindow::Invalidate();
        InvalidateParent();
    }
};
