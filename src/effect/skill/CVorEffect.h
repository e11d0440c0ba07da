// One running skill or visual effect. Each tick it runs the step of its id, which launches primitives, plays sounds and
// a str animation, and changes how its owner is drawn. See docs/effects.md.
#pragma once

#include "actor/CRenderObject.h"
#include "effect/EffectId.h"
#include "effect/StrPlayer.h"

class CEffectPrim;

constexpr int kNoEffectOverride = -1;

// In pixels from the owner's foot: where most animations have their middle.
constexpr C3dVector kUsualStrOffset{0, -80, 0};

class CVorEffect : public CRenderObject {
public:
    static constexpr int kMaxLevel = 50;

    CVorEffect();
    ~CVorEffect() override;

    // What it is.
    Handle<CRenderObject> m_owner; // never null when a step begins
    EffectId m_effectId = EffectId::None;
    int m_frame = 0;    // ticks so far: 0 during the first step
    int m_lifeTime = 0; // it ends when m_frame gets here

    // What the launcher has told it.
    C3dVector m_targetPos;          // the launch offset until a target is sent; some ids get a count or a colour in it
    C3dVector m_targetPos2;         // a second point, or room for the builder's
    uint32_t m_targetId = 0;        // the actor that it links its owner with
    int m_level = 0;                // at most kMaxLevel
    std::array<float, 4> m_param{}; // from the map file; finite, but otherwise anything

    // Kept by the builders.
    float m_angle = 0;  // the owner's heading at the launch; or the direction of a flight
    float m_angle2 = 0; // and its climb
    C3dVector m_workVec;
    int m_count = 1; // of waves or repeats
    int m_state = 0; // a phase, or that a primitive has landed; hides an ActorState that is of no use here
    Handle<CEffectPrim> m_curPrim; // the last one launched

    // The point of the screen around which the animation and the screen primitives lie.
    float m_screenX = 0, m_screenY = 0, m_screenZ = 0;
    bool m_customAnchor = false; // the animation is not at kUsualStrOffset

    // In place of the colour and the destination blend of its primitives' quads.
    int m_colorR = kNoEffectOverride, m_colorG = kNoEffectOverride, m_colorB = kNoEffectOverride;
    int m_blendOverride = kNoEffectOverride;

    // The animation.
    StrPlayer m_str;
    int m_strRepeat = 0;    // plays completed
    int m_strRepeatMax = 0; // plays allowed after the first

    void Init(CRenderObject& owner, EffectId id, const C3dVector& offset);
    bool OnProcess() override;
    // The steps of ids 300 to 373, and of ids 491 and above; false ends the effect. An id with no step goes on.
    virtual bool OnProcessGroup300();
    virtual bool OnProcessGroup491();
    void Render(const C3dMatrix& view) override;

    CRenderObject& Owner() const { return *m_owner; }

    // The world owns the primitive, and steps it for the first time later in this pass. It becomes m_curPrim.
    CEffectPrim& LaunchPrim(int primId, const C3dVector& offset = {});
    // Those alive, in the order of their launch.
    std::vector<CEffectPrim*> Prims() const;
    // They end at their next step.
    void ReleasePrims();

    // One tick of the animation, around the owner or another point; false when it is over, or missing.
    bool ProcessStrAnim(const C3dVector& offset = kUsualStrOffset) { return ProcessStrAnimAt(Owner().m_pos, offset); }
    bool ProcessStrAnimAt(const C3dVector& position, const C3dVector& offset = kUsualStrOffset);
    // Also sets m_frame back, so that what a step does at a given tick comes again.
    void RewindStrAnim();

protected:
    MsgArg OnEffectMsg(CGameObject* sender, EffectMsg msg, const MsgArgs& args) override;

private:
    void LoadStr();
    bool RunStep(); // the step in the id's row
    void OnLevelMsg(const MsgArgs& args);

    std::vector<Handle<CEffectPrim>> m_primList;
};
