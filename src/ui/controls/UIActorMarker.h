// Small pictures that follow an actor over the screen. Both create themselves, and take SetActor.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class CGameActor;

// The guild emblem, on the maps of the guild war.
class UIEmblemWnd : public UIFrameWnd {
public:
    UIEmblemWnd();

    void OnProcess() override;
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    Point m_lastActorPlace;
    std::string m_emblem;
    uint32_t m_actorId = 0;
};

// The mark of an enemy on a battlefield.
class UIWordDisplayWnd : public UIFrameWnd {
public:
    UIWordDisplayWnd();

    void OnProcess() override;
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    Point m_lastActorPlace;
    uint32_t m_actorId = 0;
};
