// The account name and the password. The name can be kept for the next run; the password never is.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class UIEditCtrl;
class UIStaticText;

class UILoginWnd : public UIFrameWnd {
public:
    // Buttons that let the player choose the site that the account belongs to; no service uses them.
    void MakeSiteButtons();

    void OnCreate(int width, int height) override;
    void OnDraw() override { DrawPicture({}, "login_interface\\win_login.bmp"); }
    void StoreInfo() override { SaveToRegistry(); }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void SaveToRegistry();
    void LoadFromRegistry();
    void Connect();
    void SignUp();
    void OpenRegistrationPage();
    void ChooseSite(int index);

    UIEditCtrl* m_account = nullptr;
    UIEditCtrl* m_password = nullptr;
    UIStaticText* m_siteText = nullptr;
    TextLines m_siteNames;
    bool m_isSiteListOpen = false; // only a choice from the list that this window opened picks a site
    bool m_savesAccount = false;
};
