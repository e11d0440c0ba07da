// Effects that change how their owner is drawn. A look lasts for one drawing, so it is switched on in every tick; a
// tint or a turn stays until something else undoes it.
#include "effect/skill/OwnerLooks.h"

#include "actor/CGameActor.h"
#include "effect/skill/CastingRings.h"
#include "effect/skill/SparksAndOrbs.h"

// Only the first effect to ask for a look in a drawing gets the owner back. A later one gets null
// while the flag is still set, and so knows to leave the look's counter alone.
CRenderObject* ClaimLook(CVorEffect& effect, LookFlag look)
{
    CRenderObject& owner = effect.Owner();
    if (owner.m_lookFlags & look)
        return nullptr;
    owner.m_lookFlags |= look;
    return &owner;
}

namespace {

// The counter follows the ticks up to the last one, and is left alone from then on.
template <class T>
void RampLook(CVorEffect& effect, LookFlag look, T CRenderObject::*counter, int lastTick, int start = 0)
{
    // The counter ends at `start + lastTick` and the look then stays on with it: BodyTrailFade,
    // with 149 and 50, counts from 50 to 199.
    if (effect.m_frame <= lastTick)
        ShowLook(effect, look, counter, start + effect.m_frame);
    else
        ClaimLook(effect, look);
}

// The look's animation plays over these ticks.
void PlayLook(CVorEffect& effect, LookFlag look, int firstTick, int lastTick = kEndless)
{
    // The counter starts at 0 on `firstTick`: a look over ticks 14 to 49 counts 0 to 35. Several
    // looks share m_lookCount while claims are made per look, so two different looks on one owner
    // at once would write the same counter.
    if (IsDuring(effect, firstTick, lastTick))
        ShowLook(effect, look, &CRenderObject::m_lookCount, effect.m_frame - firstTick);
}

void TintAtRandom(CVorEffect& effect, uint32_t looks)
{
    // Blue and green are drawn into locals because C++ leaves the order of evaluating arguments
    // open; this way the draws are always blue, green, red.
    const int blue = RandBelow(255);
    const int green = RandBelow(255);
    TintOwner(effect, RandBelow(255), green, blue, looks);
}

void FadeToBlue(CVorEffect& effect)
{
    // Red and green fall together from 205 at tick 0 to 105 at tick 100, and the limit stops them
    // at 5, before they could pass below zero.
    if (effect.m_frame <= 200)
        TintOwner(effect, 205 - effect.m_frame, 205 - effect.m_frame, 255);
}

void MagicCrash(CVorEffect& effect)
{
    SoundAt(effect, 25, "effect\\매직 크래쉬.wav"_ko);
    if (effect.m_frame == 30)
        ShakeCamera();
    if (IsDuring(effect, 30, 60))
        TintAtRandom(effect, kLookAdditive);
}

void BrownFlash(CVorEffect& effect)
{
    if (IsDuring(effect, 40, 70))
        TintOwner(effect, 200, 150, 50, kLookAdditive);
}

void OwnerSpin(CVorEffect& effect)
{
    if (effect.m_frame == 30)
        ShakeCamera();
    // These are 25 ticks of 30 degrees, 750 in all: two full turns and 30 degrees more, which the
    // owner keeps.
    if (IsDuring(effect, 30, 54)) {
        float& heading = effect.Owner().m_heading;
        heading += 30;
        // One subtraction is enough, as a tick adds only 30: 345 becomes 375 and then 15. Exactly
        // 360 is left as it is.
        if (heading > 360)
            heading -= 360;
    }
    // Lit for five ticks and dark for five: 30 to 34, 40 to 44, and tick 50.
    if (IsDuring(effect, 30, 50) && effect.m_frame % 10 < 5)
        ClaimLook(effect, kLookAdditive);
}

void SwordGuard(CVorEffect& effect)
{
    SoundAt(effect, 0, "effect\\kyrie_guard.wav");
    if (effect.m_frame < 30) {
        // Three ticks dark, then three ticks light, five times over.
        const int grey = effect.m_frame % 6 < 3 ? 100 : 250;
        TintOwner(effect, grey, grey, grey, kLookGlow);
    }
    // Outside the test above, so the animation goes on after the flicker has ended.
    effect.ProcessStrAnim();
}

void RandomTint(CVorEffect& effect)
{
    SoundAt(effect, 25, "effect\\swordman_provoke.wav");
    if (effect.m_frame <= 60)
        TintAtRandom(effect, 0);
}

void StampKick(CVorEffect& effect)
{
    SoundAt(effect, 5, "effect\\T_내려찍기.wav"_ko);
    PlayLook(effect, kLookSquash, 17, 50);
}

void BodySpin(CVorEffect& effect)
{
    // Counts two a tick, from 0 to 34, so this spin runs about twice as fast as that of TurnKick.
    if (effect.m_frame <= 17)
        ShowLook(effect, kLookSpin, &CRenderObject::m_lookCount, 2 * effect.m_frame);
}

void DoubleKick(CVorEffect& effect)
{
    SoundAt(effect, 17, "effect\\EF_hit2.wav");
    SoundAt(effect, 25, "effect\\EF_hit4.wav");
    // With no last tick given, the hop goes on until the effect ends.
    PlayLook(effect, kLookHop, 30);
}

// Takes the counter even from an effect that came first.
void BodyGlowCopies(CVorEffect& effect)
{
    if (effect.m_frame < 30)
        return;
    // Sets the flag directly instead of through ClaimLook, which would refuse a look that is
    // already on.
    effect.Owner().m_lookFlags |= kLookGlowCopies;
    effect.Owner().m_lookCount = static_cast<int16_t>(effect.m_frame - 30);
}

void Leap(CVorEffect& effect)
{
    SoundAt(effect, 30, "effect\\T_회피2.wav"_ko);
    // Tick 35 itself is left out, so the first count shown is 1, at tick 36.
    if (effect.m_frame > 35)
        PlayLook(effect, kLookLeap, 35);
}

void Landing(CVorEffect& effect)
{
    // The landing counts in m_tintLevel and the spin in m_lookCount, so both can run on the same
    // tick without overwriting each other.
    ShowLook(effect, kLookLanding, &CRenderObject::m_tintLevel, effect.m_frame);
    // Joins the spin part way: the count runs from 11 to 35, the value at which the spin of
    // TurnKick ends too.
    if (effect.m_frame <= 24)
        ShowLook(effect, kLookSpin, &CRenderObject::m_lookCount, effect.m_frame + 11);
}

void FlyingKick(CVorEffect& effect)
{
    constexpr ActorState kKicking{27};
    SoundAt(effect, 5, "effect\\T_날라차기.wav"_ko);
    // The sound is asked for before this test, so it doesn't depend on the owner being an actor.
    CGameActor* actor = OwnerActor(effect);
    if (!actor)
        return;
    if (effect.m_frame == 5) {
        actor->m_state = kKicking;
        actor->SetMotionSequence(kPcSkill, 5, 5, kPcSkill, 5, true, 25, false);
    } else if (effect.m_frame == 35 && actor->m_state == kKicking) {
        actor->m_state = ActorState::Attack;
    }
}

void TurnKick(CVorEffect& effect)
{
    SoundAt(effect, 5, "effect\\T_돌려차기.wav"_ko);
    PlayLook(effect, kLookSpin, 14, 49);
}

void ComfortRings(CVorEffect& effect)
{
    SoundAt(effect, 5, "effect\\T_안락한마법.wav"_ko);
    // Rises by one a tick to 200 at tick 200, then falls again: 100 at tick 300 and 1 at tick 399.
    // The test keeps the difference from going below zero.
    if (effect.m_frame < 400)
        ShowLook(effect, kLookTrail, &CRenderObject::m_tintAlpha, std::min(effect.m_frame, 400 - effect.m_frame));
    else
        ClaimLook(effect, kLookTrail);
    MakeFourRingCircle(effect, "effect\\ring_blue.tga", 4, 0);
    MakeFourRingCircle(effect, "effect\\ring_blue.tga", 4, 1);
}

constexpr int kLong = 99999;
// Shrink and Grow climb to this by one step a tick, from 0 at tick 0; Shrunk and Grown show it
// from their first tick.
constexpr int kFullZoom = 45;

const EffectRows kRows{
    {EffectId::ThunderSparks, 300,
     [](CVorEffect& e) {
         for (int i = 0; i < 5; ++i)
             MakeThunderSparks(e);
     }},
    {EffectId::BodyGlow, kLong, [](CVorEffect& e) { ClaimLook(e, kLookGlow); }},
    {EffectId::FadeToBlue, 200, FadeToBlue},
    {EffectId::MagicCrash, 100, MagicCrash},
    {EffectId::BodyShine, kEndless, [](CVorEffect& e) { ClaimLook(e, kLookWeaponFlicker); }},
    {EffectId::BrownFlash, 200, BrownFlash},
    {EffectId::OwnerSpin, 200, OwnerSpin},
    {EffectId::SwordGuard, 200, SwordGuard},
    {EffectId::PinkGlow, kEndless, [](CVorEffect& e) { TintOwner(e, 255, 89, 182, kLookAdditive | kLookGlow); }},
    {EffectId::RandomTint, 100, RandomTint},
    {EffectId::StampKick, 50, StampKick},
    {EffectId::BodySpin, 50, BodySpin},
    {EffectId::DoubleKick, 100, DoubleKick},
    {EffectId::BodyWhiteFlash, 100, [](CVorEffect& e) { RampLook(e, kLookFlash, &CRenderObject::m_lookCount, 14); }},
    {EffectId::BodyPulse, kEndless, [](CVorEffect& e) { ClaimLook(e, kLookPulse); }},
    {EffectId::Shrink, kLong, [](CVorEffect& e) { RampLook(e, kLookShrink, &CRenderObject::m_zoomStep, kFullZoom); }},
    {EffectId::Shrunk, kLong, [](CVorEffect& e) { ShowLook(e, kLookShrink, &CRenderObject::m_zoomStep, kFullZoom); }},
    {EffectId::Grow, kLong, [](CVorEffect& e) { RampLook(e, kLookGrow, &CRenderObject::m_zoomStep2, kFullZoom); }},
    {EffectId::Grown, kLong, [](CVorEffect& e) { ShowLook(e, kLookGrow, &CRenderObject::m_zoomStep2, kFullZoom); }},
    {EffectId::BodyTrail, kEndless,
     [](CVorEffect& e) { ShowLook(e, kLookTrail, &CRenderObject::m_tintAlpha, std::min(e.m_frame, 200)); }},
    {EffectId::BodyGlowCopies, 100, BodyGlowCopies},
    {EffectId::BodyShake, 14, [](CVorEffect& e) { PlayLook(e, kLookShake, 0); }},
    {EffectId::BodyShakeLong, 35, [](CVorEffect& e) { PlayLook(e, kLookShake, 0); }},
    {EffectId::BodyTrailFade, kEndless,
     [](CVorEffect& e) { RampLook(e, kLookTrail, &CRenderObject::m_lookCount, 149, 50); }},
    {EffectId::RunningFootprints, 9999,
     [](CVorEffect& e) { ShowLook(e, kLookFootprints, &CRenderObject::m_footprintTick, e.m_frame); }},
    {EffectId::Leap, 500, Leap},
    {EffectId::Landing, 35, Landing},
    {EffectId::BlueGlow, 60, [](CVorEffect& e) { RampLook(e, kLookBlueGlow, &CRenderObject::m_tintLevel, 50); }},
    {EffectId::FlyingKick, 100, FlyingKick},
    {EffectId::TurnKick, 50, TurnKick},
    {EffectId::BlueOutline, kEndless, [](CVorEffect& e) { ClaimLook(e, kLookBlueOutline); }},
    {EffectId::ComfortRings, 400, ComfortRings},
};

} // namespace
