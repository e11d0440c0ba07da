// The framed list that drops down from a choice field. Its highlight follows the pointer and a release chooses.
//
// It takes AddItem, Select, SetOwner, KeyUp, KeyDown and Submit. The choice goes as ComboSelected(line, or -1) to the
// owner window, or without one to the parent.
#pragma once

#include "ui/controls/UIListBox.h"

// The body and rim that drop-down lists and menus share.
void DrawPopupFrame(UIWindow& window);

class UIComboBox : public UIListBox {
public:
    using UIListBox::UIListBox;

    void UpdateScrollBar() override; // keeps the selection in view
    void OnDraw() override;
    void OnLBtnDown(Point) override {}
    void OnLBtnDblClk(Point) override {}
    void OnMouseMove(Point at) override;
    void OnLBtnUp(Point at) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    void Choose(UIWindow* listener);
    void SelectAndReveal(int line);
    void StepSelection(int step); // an arrow key: one line up or down

    WindowId m_owner = WindowId::NoOwner;
};

// With a colour for each line, as the value of AddItem. It lies inside another control.
class UIComboBoxEx : public UIComboBox {
public:
    using UIComboBox::AddItem;
    using UIComboBox::UIComboBox;

    void AddItem(std::string_view text, Bgr colour);
    void Invalidate() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
};
