// The one-line windows that ask for a secret: a chat room's password, and the text that confirms a deletion.
#pragma once

#include "ui/item/UIItemDropCntWnd.h"

// Opened by a double click on the title of a private chat room; OK asks to join it with the password.
class UIPasswordWnd : public UIItemDropCntWnd {
public:
    void OnCreate(int width, int height) override;
    void SetShow(bool show) override { UIWindow::SetShow(show); }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    uint32_t m_roomId = 0;
};

// Modal, before a character is deleted: its button ends the manager's modal loop.
class UIEmailAddressWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    UIEditCtrl* m_edit = nullptr;
};
