// The sound options, and the graphics detail with the skin and the snapping switches.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class UICheckBox;
class UIScrollBar;

// Music and effects, each on or off and with its volume; a change is heard at once.
class UIOptionWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override; // drags by the title strip only

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    int Slide(const UIWindow* sender, int change);
    void Switch(const UIWindow* sender, bool on);
    void Reload();

    UIScrollBar* m_musicBar = nullptr;
    UIScrollBar* m_effectBar = nullptr;
    UICheckBox* m_soundCheck = nullptr;
    UICheckBox* m_musicCheck = nullptr;
    int m_musicVolume = 0;
    int m_effectVolume = 0;
};

// The detail levels apply when it closes, the switches at once and the skin when it is chosen.
class UIDetailLevelWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;
    // However the window goes, with the game or by its own buttons, what the player set in it takes effect.
    void StoreInfo() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    struct Switch;
    static const Switch kSwitches[5];

    int Slide(const UIWindow* sender, int change);
    void Toggle(const UIWindow* sender, bool on);
    void Reload();
    void ApplyDetail() const;
    void OpenSkinList() const;
    void ChooseSkin(int line);

    int m_textureLevel = 0;
    int m_spriteLevel = 0;
    bool m_isTrilinear = false;
    UIScrollBar* m_spriteBar = nullptr;
    UIScrollBar* m_textureBar = nullptr;
    UICheckBox* m_trilinearCheck = nullptr;
    std::vector<UICheckBox*> m_switches; // in the order of the switch table
    UIWindow* m_skinButton = nullptr;
};
