// The chat bans that this character has given one player, with the staff's commands for more of them.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class UIProhibitListWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnProcess() override;
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void Choose(int command) const;

    size_t m_recordsSeen = 0;
    uint32_t m_accountId = 0;
};
