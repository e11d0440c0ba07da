// Small pictures that follow an actor over the screen. Both create themselves, and take SetActor.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class CGameActor;

class UIActorMarker : public UIFrameWnd {
public:
    UIActorMarker();

    void OnProcess() override;

protected:
    virtual const CGameActor* FindSubject() const;
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

    uint32_t m_actorId = 0;

private:
    Point m_lastActorPlace;
};

// The guild emblem, on the maps of the guild war.
class UIEmblemWnd : public UIActorMarker {
public:
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    std::string m_emblem;
};

// The mark of an enemy on a battlefield.
class UIWordDisplayWnd : public UIActorMarker {
public:
    void OnDraw() override;

protected:
    const CGameActor* FindSubject() const override;
};
