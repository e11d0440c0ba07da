// Objects that play once and go: corpses, projectiles, holders of one effect, free numbers and blows. ObjectMakers.h
// makes them. Times are in motion units.
#pragma once

#include "actor/CAbleToMakeEffect.h"

// The last frame of a dead actor, fading out.
class CCorpse : public CRenderObject {
public:
    CCorpse();

    bool OnProcess() override;
};

// Flies to a point, or to where its target stands when the delay has passed.
class CArrowEffect : public CRenderObject {
public:
    CArrowEffect(const C3dVector& from, const C3dVector& to, CRenderObject* target, float delay, int shooterJob);

    bool OnProcess() override;

private:
    void TakeOff();

    C3dVector m_start;
    C3dVector m_destination;
    C3dVector m_velocity;
    Handle<CRenderObject> m_target;
    float m_delay;
    float m_flightTime = 0;
    int m_steps = 0;
};

// The attack of a rooted monster, which comes up under its victim.
class CMandraAttackEffect : public CRenderObject {
public:
    CMandraAttackEffect(const C3dVector& at, int monsterJob, float delay);

    bool OnProcess() override;

private:
    float m_delay;
};

class CDummyEffectLauncher : public CAbleToMakeEffect {
public:
    void Start(const C3dVector& position, EffectId effect, int life, int extra);

    bool OnProcess() override { return GetMotionTime() <= m_life; }
    void Render(const C3dMatrix&) override {}

private:
    float m_life = 0;
};

// One digit of a number that rises from a point, or over an actor, and fades. Started by StartNumber; AttachNumber
// ties it to an actor.
class CNumEffect : public CRenderObject {
public:
    bool OnProcess() override;

protected:
    MsgArg OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args) override;

private:
    C3dVector m_anchor;
    uint32_t m_attachedTo = 0;
};

// A puff where a blow landed, played once. Started by StartBlow.
class CBlowEffect : public CRenderObject {
public:
    bool OnProcess() override;

protected:
    MsgArg OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args) override;
};
