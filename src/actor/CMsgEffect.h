// A small sprite that belongs to an actor: a digit of a number, an emotion, a status mark, a cart or a companion.
#pragma once

#include "actor/CAbleToMakeEffect.h"

class CGameActor;

// Decides how a mark is placed, follows its owner, moves and ends.
enum class MarkKind : int {
    Message = 0,
    Emotion = 1,
    Mvp = 2,
    Cart = 3,
    Anger = 4,
    Ice = 5,
    Burst = 6,
    Curse = 7,
    Sleep = 8,
    Stun = 9,
    Silence = 10,
    Pulse = 11, // these two are never drawn; they only prompt their owner
    HighPulse = 12,
    Miss = 13,
    Damage = 14,
    Critical = 15,
    CriticalDamage = 16,
    Lucky = 17,
    Falcon = 18,
    Still = 19,
    SkillDamage = 21,
    Total = 22,
    Guard = 24,
    BlueBurst = 25,
    Cursor = 26,
    Warg = 27,
    Quest = 28,
    JobQuest = 29,
    EventQuest = 30,
    YoungWarg = 31,
    Shield = 32,
    Costume = 33,
    Heal = 114,
};

// Started by SetUpMark and then StartMark or StartDigit; the owner sends AttachMark.
class CMsgEffect : public CAbleToMakeEffect {
public:
    bool m_shown = true;

    CMsgEffect();
    ~CMsgEffect() override;

    MarkKind Kind() const { return m_kind; }
    // Tells the owner, if any is known, that it may drop this mark from its lists.
    void NotifyOwner();

    bool OnProcess() override;
    void Render(const C3dMatrix& view) override;

protected:
    MsgArg OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args) override;
    std::optional<SPRITE_QUAD> RenderSprite(const SpriteAnchor& anchor, const ACT_LAYER& layer, const SPR_IMG& image,
                                            const LayerPlacement& placement) const override;

private:
    // How a number leaps away from its owner, shrinks and fades.
    struct Bounce {
        float drift;
        float leastZoom;
        float shrinkRate;
        float firstAlpha;
        float fadeRate;
    };

    bool IsWalker() const;
    bool IsAnchored() const;

    void SetUp(MarkKind kind);
    void Start(const C3dVector& point, std::string_view spr, std::string_view act, int action);
    void StartAbove(const C3dVector& point, float height, int motion, int depthBias);
    void StartDigit(const C3dVector& point, int digit, int offset);
    void Attach(CGameActor* owner);
    void FlyTo(const C3dVector& target);

    void Follow(const CGameActor& owner);
    void Hover(const CGameActor& owner, float height);
    void TrailAt(const CGameActor& owner, float distance);
    void FaceAndStand(const CGameActor& owner, float height);
    void FollowAsCart(const CGameActor& owner);
    void FollowAsWarg(const CGameActor& owner);
    void FollowAsFalcon(const CGameActor& owner);

    bool Step(float time);
    bool PlayOnce(float frames);
    bool StepEmotion(float time);
    bool StepBounce(float time, const Bounce& bounce);
    void Rise(float height, float alpha);
    void Grow(float step, float most);
    void Shrink(float zoom, float least);
    void StepFalcon();
    void StepWarg();

    Handle<CGameActor> m_owner;
    uint32_t m_actorId = 0;
    MarkKind m_kind = MarkKind::Message;
    C3dVector m_anchor; // where the owner last stood
    C2dVector m_spread;
    float m_lift = 0;
    float m_baseY = 1;
    float m_startZoom = 1;
    C3dVector m_flightStep;
    float m_travelled = 0;
    int m_tick = 0;
    bool m_isHeld = false; // an emotion that stays on one frame
    bool m_isEnding = false;
    bool m_isFlying = false;
    bool m_hasArrived = true; // a falcon is back with its owner and beats its wings
};
