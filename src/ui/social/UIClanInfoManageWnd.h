// The player's clan: its name, level, master, members on line and base, its picture and emblem, and the allied and
// hostile clans. The frame is that of a tabbed family with this one page.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class UIClanWnd : public UIFrameWnd {
public:
    virtual int GetPageIndex() const = 0;

    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
};

class UIClanInfoManageWnd : public UIClanWnd {
public:
    int GetPageIndex() const override { return 0; }
    void OnCreate(int width, int height) override;
    void OnDraw() override;

    const std::string& EmblemPicture() const { return m_emblem; }
    std::string IllustrationPicture() const;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void LoadEmblem();

    bool m_hasCaption = false;
    int m_selectedAlly = -1;
    int m_selectedEnemy = -1;
    std::string m_emblem; // empty without a clan
};
