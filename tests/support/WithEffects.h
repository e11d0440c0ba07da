// The fixture for effects and primitives: an owner in the yard, stepped and drawn without the rest of a frame.
#pragma once

#include "effect/prim/CEffectPrim.h"
#include "effect/skill/CVorEffect.h"
#include "support/InWorld.h"

class CGameActor;

class WithEffects : public InWorld {
protected:
    static constexpr uint32_t kOwnerId = 120'001;
    static constexpr uint32_t kTargetId = 120'002; // of Aim

    void SetUp() override;

    // A character under the camera, or so many cells from there.
    CGameActor& AddActor(uint32_t id, Point cells = {});
    CGameActor& Owner();

    // It has yet to make its first step. The handle reads null once it has ended.
    Handle<CVorEffect> Play(EffectId id);
    // A primitive with white textures and RenderFlags::kOwnBlend, on an effect that does nothing and never ends.
    CEffectPrim& Launch(int primId, int textureCount = 1);
    // One part of a primitive with three textures and a long life, switched on. It replaces the last one made so.
    PRIM_PART& StartPart(int primId, const PRIM_PART& part, int index = 0);
    CEffectPrim& Started() { return *m_started; }

    // Passes of the world. A primitive that ends in one is deleted: keep a Handle to outlast it.
    void Tick(int count = 1);
    void PassWithoutTick();
    // A tick of the in-game frame for the effect manager's effects: the manager first, then the world.
    void StepMapEffects(int count = 1);
    // What the effect manager draws in a frame; the scene's end then destroys what was found dead.
    std::vector<QueuedPrimitive> DrawMapEffects();
    // What the effects and primitives alone would draw now.
    std::vector<QueuedPrimitive> Draw();
    // Effects and primitives together.
    int CountEffectObjects();

    // Whether a drawn quad has these corners, given from the owner's foot and in the order of its perimeter.
    bool HasCorners(const QueuedPrimitive& drawn, const Quad& corners);

    // A png of each effect at a few moments of its life, aimed at a second actor. The wide view takes in the screen's
    // height, for what stands far round the owner.
    void SaveContactSheet(const std::vector<EffectId>& ids, const std::string& diskPath, bool wide = false);
    // Tells the effect what a skill would: a target some cells away, that actor's id, and a level.
    void Aim(CVorEffect* effect);

private:
    Handle<CVorEffect> m_blank;
    Handle<CEffectPrim> m_started;
};
