// The list from which the player picks a connection, a server or a map.
//
// SetReplyMsg names the log-in message that gets the chosen row, and the setting under which the choice is remembered.
#pragma once

#include "net/LoginMsg.h"
#include "ui/framework/UIFrameWnd.h"

class UIServerListBox;

class UISelectServerWnd : public UIFrameWnd {
public:
    void SetEntries(const TextLines& lines, TextLines balloons = {});
    UIServerListBox& List() const { return *m_list; }

    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnMouseMove(Point at) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void Choose();
    // The row last chosen under that setting; the service's number before any.
    void LoadSelection(std::string_view setting);
    void SaveSelection(std::string_view setting);

    UIServerListBox* m_list = nullptr;
    LoginMsg m_reply = LoginMsg::SelectServer;
    std::string m_setting;
    int m_chosen = 0;
};
