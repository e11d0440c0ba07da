// What is shown on the ground for a click and for a spell being cast.
#pragma once

#include "actor/CAbleToMakeEffect.h"

// Where the player clicked to walk. It takes PlacePointer and HidePointer, and never ends by itself.
class CMousePointer : public CRenderObject {
public:
    CMousePointer();

    bool OnProcess() override;

protected:
    MsgArg OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args) override;

private:
    int m_hideCountdown = 0; // frames
};

// The turning circle where a ground skill will land. It takes PlaceScope and the three SetScope messages.
class CGroundScope : public CAbleToMakeEffect {
public:
    uint32_t CasterId() const { return m_casterId; }

    bool OnProcess() override;
    void Render(const C3dMatrix& view) override;

protected:
    MsgArg OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args) override;

private:
    uint32_t m_casterId = 0;
    Point m_cell;
    uint32_t m_endTime = 0;
    int m_size = 1;   // cells
    float m_turn = 0; // radians
    float m_turnStep = 0;
};
