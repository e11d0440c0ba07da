// Water casting circles: fans and swirls of bubble rings, jets of bubbles towards the target point, and the
// begin-spell circle of bubbles or fire with its turning layers.
#include "base/Format.h"
#include "effect/skill/Building.h"
#include "effect/skill/PartClusters.h"
#include "effect/skill/RingParts.h"

namespace {

using enum EffectId;

constexpr std::string_view kBubbles = "effect\\W_bubble%02d.tga";
constexpr int kBubbleFrames = 27;

void LastAtLeast(CVorEffect& effect, int ticks)
{
    // Only ever lengthens. Callers do this before LaunchStandard, which copies the effect's
    // lifetime into the primitive; done afterwards, the primitive would keep the shorter one.
    effect.m_lifeTime = std::max(effect.m_lifeTime, ticks);
}

// Kinds up to 1 are bubbles, 2 and 3 the top of a wave; kinds 1 and 3 are larger.
void MakeBubbleFan(CVorEffect& effect, int alphaBase, int kind)
{
    if (!FollowAndStart(effect))
        return;
    LastAtLeast(effect, 100);
    CEffectPrim& prim = LaunchStandard(effect, 144);
    // A kind above 3 gets no picture here and keeps the size the primitive was launched with.
    if (kind <= 1) {
        prim.AddTextureSeries(kBubbles, 1, kBubbleFrames);
        prim.m_size = kind == 1 ? 4 : 0;
    } else if (kind <= 3) {
        prim.AddTextureSeries("effect\\W_A_top%02d.tga", 1, 29);
        prim.m_size = kind == 3 ? 4 : 0;
    }
    SetRingFan(prim, alphaBase, 30, 4.1f, kind);
}

void MakeBubbleSwirl(CVorEffect& effect, int alphaBase, int kind)
{
    if (!FollowAndStart(effect))
        return;
    LastAtLeast(effect, 100);
    CEffectPrim& prim = LaunchStandard(effect, 158);
    prim.AddTextureSeries(kBubbles, 1, kBubbleFrames);
    prim.m_size = kind == 1 ? 4 : 0;
    SetRingFan(prim, alphaBase, 30, 3.5f, kind);
}

// Four jets, eight ticks apart, slanting past the target point; flag 1 makes them drift.
void MakeBubbleJet(CVorEffect& effect, int flag)
{
    // Unlike the fan and the swirl, this builder takes the owner's place on tick 0 only, so it
    // does not carry the jet along when the owner moves on.
    if (effect.m_frame != 0)
        return;
    FollowOwner(effect);
    CEffectPrim& prim = LaunchStandard(effect, 146);
    // Takes every second picture of the series, 02 to 26, which makes thirteen.
    for (int number = 2; number <= 26; number += 2)
        prim.AddTexture(FormatString(kBubbles, number));
    // A direction of 300 gives 495, which wraps to 135. It is measured from m_pos, so FollowOwner
    // has to come first.
    const int angle = Wrap(GroundDirAngle(effect.m_pos, effect.m_targetPos) + 195, 360);
    for (int k = 0; k < kPartCount; ++k) {
        PRIM_PART& part = prim.m_parts[k];
        part.m_active = 1;
        // Start ticks of 0, -8, -16 and -24 hold the later jets back. The scale falls along with
        // them from 3 to 2.7, and the count from 70 to 55.
        part.m_tick = -8 * k;
        part.m_radius = 30;
        part.m_angle = static_cast<int16_t>(angle);
        part.m_spin = 315;
        part.m_alpha = 0;
        part.m_scale = 3 - 0.1f * static_cast<float>(k);
        part.m_count = static_cast<int16_t>(70 - 5 * k);
        part.m_offset.y = 0;
        part.m_extra[0] = part.m_extra[2] = 0;
        part.m_extra[6] = flag == 1 ? 7 : 0;
    }
}

// Kind 10 is of fire, the others of bubbles. The effect lasts at least 120 ticks.
void MakeBeginSpellCircle(CVorEffect& effect, int kind)
{
    // One entry for each part: four full rings that start a quarter turn apart, each with a
    // smaller lean than the one before.
    constexpr int kLeans[kPartCount] = {75, 63, 52, 40};
    constexpr int kAngles[kPartCount] = {180, 270, 0, 90};
    if (!FollowAndStart(effect))
        return;
    PlaySoundAtEffect(effect, "effect\\EF_BeginSpell.wav", -100);
    // Raises the 100 ticks of most circle rows to 120, while the 400 of SpellCircle10 stand.
    LastAtLeast(effect, 120);
    CEffectPrim& prim = LaunchStandard(effect, 149);
    if (kind == 10)
        prim.AddTextureSeries("effect\\YBfire_%02d.bmp", 1, 4);
    else
        prim.AddTextureSeries(kBubbles, 1, kBubbleFrames);
    prim.m_size = 0;
    // The fields not named here, among them tick, alpha and values, take the zeros of RingRow. The
    // kind travels with the part in its hold.
    for (int k = 0; k < kPartCount; ++k)
        SetRing(prim.m_parts[k], {.spin = 360,
                                  .radius = 23,
                                  .angle = kAngles[k],
                                  .scale = 4.3f,
                                  .count = kLeans[k],
                                  .hold = static_cast<int8_t>(kind)});
}

struct BubbleJet {
    EffectId id;
    int lifetime;
    int red, green, blue; // of the owner on even ticks
    int flag;
};

constexpr BubbleJet kBubbleJets[] = {
    {BlueBubbleJet, 2000, 5, 5, 255, 0},
    {GreenBubbleJet, 2000, 55, 255, 55, 1},
};

void BubbleJetStep(CVorEffect& effect)
{
    const BubbleJet& row = RowOf(kBubbleJets, effect);
    // From tick 4 to 52 the owner flickers: the row's colour with the additive look on even ticks,
    // white on odd ones, and the glow bit on all of them.
    if (IsDuring(effect, 4, 52)) {
        effect.Owner().m_lookFlags |= kLookGlow;
        if (IsDue(effect.m_frame, 2))
            TintOwner(effect, row.red, row.green, row.blue, kLookAdditive);
        else
            TintOwner(effect, 255, 255, 255);
    }
    MakeBubbleJet(effect, row.flag);
}

struct CircleRow {
    EffectId id;
    int lifetime;
    int kind;
};

constexpr CircleRow kSpellCircles[] = {
    {SpellCircle3, 100, 3}, {SpellCircle4, 100, 4}, {SpellCircle5, 100, 5},   {SpellCircle6, 100, 6},
    {SpellCircle7, 100, 7}, {SpellCircle8, 100, 8}, {SpellCircle10, 400, 10},
};

// The table supplies ids and lifetimes, and the step looks its row up again for the colours and
// the flag, so a further jet is one more row in kBubbleJets.
const EffectRows kJetRows(kBubbleJets, BubbleJetStep);
const EffectRows kCircleRows(kSpellCircles,
                             [](CVorEffect& e) { MakeBeginSpellCircle(e, RowOf(kSpellCircles, e).kind); });

const EffectRows kRows{
    {BubbleFan, 100,
     [](CVorEffect& e) {
         if (e.m_frame == 1)
             PlaySoundAtListener("effect\\EF_BeginSpell.wav");
         // Two fans share one place, the larger bubbles with an alpha base of 45 and the smaller
         // with 25.
         MakeBubbleFan(e, 45, 1);
         MakeBubbleFan(e, 25, 0);
     }},
    {BubbleSwirl, kEndless,
     [](CVorEffect& e) {
         MakeBubbleSwirl(e, 45, 1);
         MakeBubbleSwirl(e, 25, 1);
     }},
    {SpellCircle, 100,
     [](CVorEffect& e) {
         MakeBeginSpellCircle(e, 0);
         MakeTurningLayers(e, "effect\\cir0002.bmp", 3);
     }},
};

} // namespace
