// A picture that the game shows over the scene, such as the face of the NPC one talks to, as large as the picture.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class UIIllustWnd : public UIFrameWnd {
public:
    bool IsHitTarget() const override { return m_hasTitleBar || m_hasCloseButton; }
    void OnCreate(int, int) override {}
    void OnDestroy() override;
    void OnDraw() override;
    void OnMouseMove(Point at) override;

    const std::string& BitmapPath() const { return m_bitmapPath; }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void SetFrame(int kind);
    void Load(std::string_view name);

    bool m_hasTitleBar = false;
    bool m_hasCloseButton = false; // also makes it a frame window that can be dragged
    std::string m_bitmapPath;
};
