// The three windows that pop up for one choice. ui/framework/Popups.h opens the first two.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class UIComboBox;
class UIImgMenu;

// A column of entries. The choice goes to the owner as MenuSelected, or without one to the mode; an owner that has
// closed meanwhile hears nothing.
class UIMenuWnd : public UIFrameWnd {
public:
    const TextLines& Entries() const { return m_entries; } // with the separators

    void Move(Point to) override; // at the screen's edge, to the other side of the point
    void OnDraw() override;
    void OnLBtnDown(Point) override {}
    void OnLBtnUp(Point at) override;
    void OnMouseMove(Point at) override;
    void OnMouseHover(Point at) override { OnMouseMove(at); }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    void Fit();
    int ItemAt(Point at) const;  // separators are not counted; -1 for none
    int EntryAt(Point at) const; // in rows of 7 pixels, two to an item, one to a separator; -1 outside

    TextLines m_entries;
    WindowId m_owner = WindowId::NoOwner; // nobody: the choice goes to the mode
    int m_hovered = -1;                   // the entry under the pointer
};

// Holds a UIComboBox and hands it every message.
class UIComboBoxWnd : public UIFrameWnd {
public:
    void SetOwnerCtrl(UIWindow* control); // hears the choice when no window does
    UIComboBox& List() const { return *m_list; }

    void OnCreate(int width, int height) override;
    void Resize(Size size) override;
    void OnDraw() override { ClearDC(); }
    void OnLBtnDown(Point) override {}

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    UIComboBox* m_list = nullptr;
    Handle<UIWindow> m_ownerCtrl;
};

// Holds a UIImgMenu and hands it every message.
class UIImgMenuWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void Resize(Size size) override; // of the picture; the border comes on top
    void Move(Point to) override;    // stays on the screen
    void OnDraw() override { ClearDC(); }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    UIImgMenu* m_menu = nullptr;
};
