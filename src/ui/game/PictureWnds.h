// Windows that only show a picture: an NPC named in a quest, and a card's illustration.
#pragma once

#include "script/ItemInfo.h"
#include "ui/framework/UIFrameWnd.h"

class UIPictureWnd : public UIFrameWnd {
public:
    void OnCreate(int, int) override { MakeCloseBtn(); }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    // False closes the window.
    virtual bool ShowPicture(const MsgArgs& args) = 0;
};

class UIMonsterDisplayWnd : public UIPictureWnd {
public:
    void OnDraw() override;

protected:
    bool ShowPicture(const MsgArgs& args) override;

private:
    std::string m_spriteName;
};

// Asking for the card that it shows closes it.
class UICardItemIllustWnd : public UIPictureWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    bool ShowPicture(const MsgArgs& args) override;

private:
    ITEM_INFO m_card;
    std::string m_picture;
};
