// After-images and hallucination copies of a player character. These effects keep a colour, not a place, in m_pos:
// red, green and blue in x, y and z, or the marks (-1, -1, -1) and (-2, -2, -2).
#include "actor/ActorMsg.h"
#include "actor/PcCopies.h"
#include "effect/skill/Pacing.h"
#include "world/CWorld.h"
#include "world/Scene.h"

namespace {

constexpr int kRestartTick = 9998;

struct Colour {
    int red, green, blue;
};

Colour Asked(const CVorEffect& effect)
{
    return {ToInt(effect.m_pos.x), ToInt(effect.m_pos.y), ToInt(effect.m_pos.z)};
}

// Halfway between the tint that the owner carries and the colour asked for; each sum is cut to a whole number first.
Colour Mixed(const CVorEffect& effect)
{
    const Argb tint = effect.Owner().m_tint;
    const C3dVector& asked = effect.m_pos;
    return {ToInt(tint.R() + asked.x) >> 1, ToInt(tint.G() + asked.y) >> 1, ToInt(tint.B() + asked.z) >> 1};
}

bool IsTinted(const CVorEffect& effect)
{
    return effect.Owner().m_savedColour.A() != 0;
}

void Colourise(CRenderObject& object, const Colour& colour)
{
    object.SetARGB(-1, colour.red, colour.green, colour.blue);
}

void RestartAtEnd(CVorEffect& effect)
{
    if (effect.m_frame == kRestartTick)
        effect.m_frame = 0;
}

// Copies are made of player characters only; on any other owner the effect just tints.
template <class Copy> Copy* MakeCopy(CVorEffect& effect)
{
    const CPc* source = dynamic_cast<const CPc*>(effect.m_owner.Get());
    CWorld* world = CurrentWorld();
    return source && world ? &world->Spawn<Copy>(*source) : nullptr;
}

// The copy takes alpha 180 and the colour, and starts to fade.
template <class Copy> void MakeFadingCopy(CVorEffect& effect, const Colour& colour)
{
    if (Copy* copy = MakeCopy<Copy>(effect))
        copy->SendMsg(&effect, ActorMsg::SetCopyColour, colour.red, colour.green, colour.blue);
}

template <class Copy> void MakeTintedCopy(CVorEffect& effect, const Colour& colour)
{
    if (Copy* copy = MakeCopy<Copy>(effect))
        Colourise(*copy, colour);
}

bool IsStill(const CRenderObject& owner)
{
    using enum ActorState;
    return IsOneOf(owner.m_state, Stand, Sit, Asleep, Ready, Aiming);
}

void MakeBlurCopies(CVorEffect& effect)
{
    constexpr int kQuickLifetime = 30; // as a launcher may set: a copy on every tick
    if (IsTinted(effect)) {
        Colourise(effect.Owner(), Mixed(effect));
        RestartAtEnd(effect);
        if (IsDue(effect.m_frame, 5))
            MakeTintedCopy<CBlurPC>(effect, Mixed(effect));
        return;
    }
    const Colour asked = Asked(effect);
    Colourise(effect.Owner(), asked);
    RestartAtEnd(effect);
    if (asked.red == -1)
        Colourise(effect.Owner(), RandBelow(14) == 0 ? Colour{250, 250, 250} : Colour{250, 200, 200});
    else if (asked.red == -2)
        Colourise(effect.Owner(), {250, 250, 200});
    else if (effect.m_lifeTime == kQuickLifetime)
        MakeFadingCopy<CBlurPC>(effect, asked);
    else if (IsDue(effect.m_frame, 5) && !IsStill(effect.Owner()))
        MakeFadingCopy<CBlurPC>(effect, asked);
}

// Every 20 ticks, or only at the start and each restart.
template <class Copy> void LeaveHalluCopies(CVorEffect& effect, bool onlyAtStart)
{
    constexpr int kQuickLifetime = 41; // as a launcher may set: a copy on every tick
    const bool tinted = IsTinted(effect);
    const Colour colour = tinted ? Mixed(effect) : Asked(effect);
    Colourise(effect.Owner(), colour);
    RestartAtEnd(effect);
    const bool due = onlyAtStart ? effect.m_frame == 0
                                 : IsDue(effect.m_frame, 20) || (!tinted && effect.m_lifeTime == kQuickLifetime);
    if (!due)
        return;
    if (tinted)
        MakeTintedCopy<Copy>(effect, colour);
    else
        MakeFadingCopy<Copy>(effect, colour);
}

void MakeHalluCopies(CVorEffect& effect)
{
    LeaveHalluCopies<CHalluPC>(effect, false);
}

// Red copies, whatever colour is asked.
void MakeHalluCopies2(CVorEffect& effect)
{
    LeaveHalluCopies<CHalluPC2>(effect, false);
}

void MakeHalluFlash(CVorEffect& effect)
{
    LeaveHalluCopies<CHalluPC>(effect, true);
}

// Copies every five ticks, each halfway between the last and the owner, from the target point on.
void MakeYellowHalluCopy(CVorEffect& effect)
{
    const C3dVector between = effect.Owner().m_pos - effect.m_targetPos;
    TintOwner(effect, 200, 200, 0);
    if (!IsDue(effect.m_frame, 5))
        return;
    if (CHalluPC* copy = MakeCopy<CHalluPC>(effect)) {
        copy->m_pos = effect.m_targetPos;
        copy->SendMsg(&effect, ActorMsg::SetCopyColour, 200, 200, 0);
    }
    // Along the way to the owner by half the distance. Once a copy stands on the owner there is no way left to go.
    const float length = between.Length();
    if (length > 0)
        effect.m_targetPos += between / length * (length / 2);
}

// The owner takes the colour, and leaves a copy of itself in it every `period` ticks.
void LeaveBlurImages(CVorEffect& effect, int period, const Colour& colour)
{
    effect.m_pos = {static_cast<float>(colour.red), static_cast<float>(colour.green), static_cast<float>(colour.blue)};
    Colourise(effect.Owner(), colour);
    RestartAtEnd(effect);
    if (IsDue(effect.m_frame, period))
        MakeFadingCopy<CBlurPC>(effect, Asked(effect));
}

void MakeBlurImages(CVorEffect& effect)
{
    LeaveBlurImages(effect, 20, {155, 155, 255});
}

// Paler, and twice as often.
void MakeBlurImagesFast(CVorEffect& effect)
{
    LeaveBlurImages(effect, 10, {225, 225, 255});
}

const EffectRows kRows{
    {EffectId::BlurImages, 9999, MakeBlurImages},          {EffectId::BlurImagesFast, 9999, MakeBlurImagesFast},
    {EffectId::BlurCopies, 9999, MakeBlurCopies},          {EffectId::HalluCopies, 9999, MakeHalluCopies},
    {EffectId::RedHalluCopies, 9999, MakeHalluCopies2},    {EffectId::HalluFlash, 9999, MakeHalluFlash},
    {EffectId::YellowHalluCopy, 300, MakeYellowHalluCopy},
};

} // namespace
