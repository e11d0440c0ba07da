// The circles under a caster, and the effects that consist of nothing else.
#include "effect/skill/CastingRings.h"

#include "effect/skill/Building.h"

#include <array>

namespace {

using enum EffectId;

constexpr std::string_view kBeginSpellSound = "effect\\EF_BeginSpell.wav";

// The sweep of a ring.
constexpr int kOpen = 315;
// Both sweeps are given in degrees through .spin. An open ring leaves a gap of 360 - 315 = 45
// degrees.
constexpr int kClosed = 360;

struct SpellRingPreset {
    int kind;
    // Ends up in the primitive's m_size. MakeSpellRing uses 5 for a kind that is not in the table.
    float preset;
};

constexpr SpellRingPreset kSpellRingPresets[] = {{1, 8}, {3, 10}, {4, 11}, {5, 4}, {6, 12}, {15, 7}};

// The scales are given whole: the outer two would come out a hair off if grown from the first.
CEffectPrim& LaunchTripleRing(CVorEffect& effect, std::string_view texture, int alpha,
                              const std::array<float, 3>& scales)
{
    // The primitive is returned because m_size is left for the caller to set.
    CEffectPrim& prim = LaunchStandard(effect, 23, {texture});
    SetRings(prim, {{.spin = kOpen, .radius = 15, .angle = 0, .alpha = alpha, .scale = scales[0], .count = 55},
                    {.spin = kOpen, .radius = 13, .angle = 90, .alpha = alpha, .scale = scales[1], .count = 50},
                    {.spin = kOpen, .radius = 11, .angle = 180, .alpha = alpha, .scale = scales[2], .count = 45}});
    return prim;
}

void MakeBeginSpellRings(CVorEffect& effect, std::string_view texture)
{
    // MakeSpellRing makes this test again for itself. It is needed here to keep the sound from
    // starting on later ticks.
    if (!FollowAndStart(effect))
        return;
    PlaySoundAtEffect(effect, kBeginSpellSound);
    MakeSpellRingPair(effect, texture, 3);
}

void MakeFireWallRing(CVorEffect& effect, std::string_view texture)
{
    if (effect.m_frame != 0)
        return;
    PlaySoundAtEffect(effect, "effect\\EF_FireWall.wav");
    FollowOwner(effect);
    CEffectPrim& prim = LaunchStandard(effect, 118, {texture});
    prim.m_size = 13;
    // The three open rings start 90 degrees apart, which is more than their 45 degree gaps, so no
    // two gaps lie over each other. The fourth ring is closed.
    SetRings(prim, {{.spin = kOpen, .radius = 25, .angle = 0, .scale = 2.4f, .count = 70},
                    {.spin = kOpen, .radius = 22, .angle = 90, .scale = 2.7f, .count = 57},
                    {.spin = kOpen, .radius = 19, .angle = 180, .scale = 3, .count = 45},
                    {.spin = kClosed, .radius = 30, .angle = 0, .scale = 2.2f, .count = 90}});
}

void StartCloaking(CVorEffect& effect)
{
    constexpr int kCloakedAlpha = 50;
    if (effect.m_frame != 0)
        return;
    PlaySoundAtEffect(effect, "effect\\assasin_cloaking.wav");
    // Set once, in the first tick. For the rest of its lifetime the effect does nothing more here,
    // whether it has 250 ticks or no end.
    effect.Owner().SetARGB(kCloakedAlpha, -1, -1, -1);
}

struct RingStarter {
    EffectId id;
    int lifetime;
    std::string_view texture;
    // Read in two ways: for a spell ring it is looked up in kSpellRingPresets, otherwise it is the
    // preset of MakeCastingRing. The ring marks leave it at 3.
    int kind = 3;
    bool isSpellRing = false;
};

// The same number gives different results on the two paths. Kind 1 with isSpellRing becomes m_size
// 8, while kind 1 without it is passed on as m_size 1. The 40 ticks are a minimum that the
// builders raise, to 56 for spell rings and to 70 for the others.
constexpr RingStarter kBeginSpells[] = {
    {.id = CastingRing, .lifetime = 40, .texture = "effect\\ring_yellow.tga", .kind = 1, .isSpellRing = true},
    {CastingRingBlue, 40, "effect\\ring_blue.tga", 2},
    {CastingRingFire, 40, "effect\\ring_yellow.tga", 1},
    {CastingRingGreen, 40, "effect\\Magic_Green.tga", kAlternateRing},
    {CastingRingYellow, 40, "effect\\ring_yellow.tga", 0},
    {.id = CastingRingWhite, .lifetime = 40, .texture = "effect\\ring_white.tga", .kind = 0, .isSpellRing = true},
    {CastingRingViolet, 40, "effect\\Magic_Violet.tga", kAlternateRing},
};

void StartBeginSpell(CVorEffect& effect)
{
    // MakeCastingRing has no first-tick test of its own, so without this one it would launch
    // another set of rings on every tick.
    if (!FollowAndStart(effect))
        return;
    const RingStarter& row = RowOf(kBeginSpells, effect);
    PlaySoundAtEffect(effect, kBeginSpellSound);
    if (row.isSpellRing)
        MakeSpellRingPair(effect, row.texture, row.kind);
    else
        MakeCastingRing(effect, row.texture, row.kind);
}

// These lifetimes are above the 70 that MakeCastingRing asks for, so they stay at 100.
constexpr RingStarter kRingMarks[] = {
    {BlackRing, 100, "effect\\ring_black.tga"}, {RedRing, 100, "effect\\ring_red.tga"},
    {BlueRing, 100, "effect\\ring_blue.tga"},   {YellowRing, 100, "effect\\ring_yellow.tga"},
    {VioletRing, 100, "effect\\ring_jadu.tga"}, {BrownRing, 100, "effect\\ring_brown.tga"},
    {WhiteRing, 100, "effect\\ring_white.tga"}, {PurpleRing, 100, "effect\\ring_purple.tga"},
};

void StartRingMark(CVorEffect& effect)
{
    // A plain test is enough, because MakeCastingRing calls FollowOwner itself.
    if (effect.m_frame != 0)
        return;
    const RingStarter& row = RowOf(kRingMarks, effect);
    MakeCastingRing(effect, row.texture, row.kind);
}

void MakeBlueAuraRings(CVorEffect& effect)
{
    // Called on every tick without a test, because MakeTripleRing has work to do on the later ones
    // too.
    MakeTripleRing(effect, "effect\\ring_blue.tga", 0);
}

const EffectRows kBeginSpellRows(kBeginSpells, StartBeginSpell);
const EffectRows kRingMarkRows(kRingMarks, StartRingMark);
// The two red rows share a step but look different: 60 ticks still counts as a short cast in
// MakeSpellRing and staggers the rings, 1000 does not.
const EffectRows kRows{
    {Cloaking, 250, StartCloaking},
    {EndlessCloaking, kEndless, StartCloaking},
    {Level99Rings, kEndless, MakeBlueAuraRings},
    {Level99Rings2, kEndless, MakeBlueAuraRings},
    {WhiteAuraRings, kEndless, [](CVorEffect& effect) { MakeTripleRing(effect, "effect\\ring_white.tga", 1); }},
    {RedSpellRings, 1000, [](CVorEffect& effect) { MakeBeginSpellRings(effect, "effect\\ring_red.tga"); }},
    {RedSpellRings2, 60, [](CVorEffect& effect) { MakeBeginSpellRings(effect, "effect\\ring_red.tga"); }},
    {BlackFireWallRing, 200,
     [](CVorEffect& effect) {
         // The step runs on every tick and MakeFireWallRing returns at once after the first, so
         // the shake has to be tested for out here.
         if (effect.m_frame == 5)
             ShakeCamera();
         MakeFireWallRing(effect, "effect\\ring_black.tga");
     }},
};

} // namespace

void MakeCastingRing(CVorEffect& effect, std::string_view texture, int preset)
{
    // Raises a short lifetime and leaves a longer one alone: 40 becomes 70, 100 stays.
    effect.m_lifeTime = std::max(effect.m_lifeTime, 70);
    FollowOwner(effect);
    // kAlternateRing is a marker and not a preset. It selects another primitive and must not reach
    // m_size, which gets 0 instead.
    const bool isAlternate = preset == kAlternateRing;
    CEffectPrim& prim = LaunchStandard(effect, isAlternate ? 25 : 23, {texture});
    prim.m_size = isAlternate ? 0 : preset;
    // The closed fourth ring is much fainter than the three open ones, 70 against 180.
    SetRings(prim, {{.spin = kOpen, .radius = 25, .angle = 0, .alpha = 180, .scale = 4.5f, .count = 70},
                    {.spin = kOpen, .radius = 22, .angle = 90, .alpha = 180, .scale = 5, .count = 57},
                    {.spin = kOpen, .radius = 19, .angle = 180, .alpha = 180, .scale = 5.5f, .count = 45},
                    {.spin = kClosed, .radius = 250, .angle = 0, .alpha = 70, .scale = 4, .count = 89}});
}

void MakeSpellRing(CVorEffect& effect, int alphaBase, std::string_view texture, int kind)
{
    constexpr int kLongestShortCast = 60;
    if (!FollowAndStart(effect))
        return;
    // A cast of 40 ticks becomes 56 and so counts as short below; one of 61 or more keeps its
    // length and is not staggered.
    effect.m_lifeTime = std::max(effect.m_lifeTime, 56);
    CEffectPrim& prim = LaunchStandard(effect, 30, {texture});
    const SpellRingPreset* listed = FindRow(kSpellRingPresets, &SpellRingPreset::kind, kind);
    // Kind 3 gives 10. Kind 2 is not listed and gives 5, though it does have a height of its own
    // further down.
    prim.m_size = listed ? listed->preset : 5;

    // A short cast has no time for a full round, so its rings come in one after another.
    const bool isStaggered = effect.m_lifeTime <= kLongestShortCast;
    const float height = kind == 2 ? 25 : kind == 22 ? 15 : 20;
    for (int i = 0; i < kPartCount; ++i) {
        // Staggered rings start at tick 0, -5, -10 and so on, with alpha 0, and alphaBase plays no
        // part. Otherwise they start together and fade from one to the next: a base of 45 gives
        // 180, 135, 90. The angle wraps at a full turn, so i = 2 gives 360 % 360 = 0.
        SetRing(prim.m_parts[i], {.tick = isStaggered ? -5 * i : 0,
                                  .spin = kClosed,
                                  .radius = height - i,
                                  .angle = (180 + 90 * i) % 360,
                                  .alpha = isStaggered ? 0 : alphaBase + 135 - 45 * i,
                                  .scale = 4.1f,
                                  .count = 80,
                                  .hold = kind});
    }
}

void MakeSpellRingPair(CVorEffect& effect, std::string_view texture, int kind)
{
    // Both calls launch in the same tick, as two separate primitives. In a cast long enough not to
    // be staggered, the first ring's alpha is 45 + 135 = 180 in one and 25 + 135 = 160 in the
    // other.
    MakeSpellRing(effect, 45, texture, kind);
    MakeSpellRing(effect, 25, texture, kind);
}

void MakeFourRingCircle(CVorEffect& effect, std::string_view texture, int preset, int layout)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 108, {texture});
    prim.m_size = preset;
    // Both known layouts set four open rings with starts a quarter turn apart. They differ in the
    // order of the starts, and layout 1 has larger scales and lower counts.
    if (layout == 0) {
        SetRings(prim, {{.spin = kOpen, .radius = 27, .angle = 0, .scale = 4.5f, .count = 85},
                        {.spin = kOpen, .radius = 28, .angle = 90, .scale = 5, .count = 80},
                        {.spin = kOpen, .radius = 29, .angle = 180, .scale = 5.5f, .count = 70},
                        {.spin = kOpen, .radius = 30, .angle = 270, .scale = 5, .count = 75}});
    } else if (layout == 1) {
        SetRings(prim, {{.spin = kOpen, .radius = 30, .angle = 90, .scale = 5.5f, .count = 50},
                        {.spin = kOpen, .radius = 29, .angle = 180, .scale = 6, .count = 55},
                        {.spin = kOpen, .radius = 28, .angle = 270, .scale = 6.5f, .count = 65},
                        {.spin = kOpen, .radius = 27, .angle = 0, .scale = 6, .count = 60}});
    } else {
        // An unknown layout switches the rings on and keeps their size, lean and start as the primitive made them.
        for (PRIM_PART& part : prim.m_parts) {
            // A field left out of this list would get its default and not the part's present
            // value, so those to be kept are handed back one by one.
            SetRing(part, {.spin = kOpen,
                           .radius = part.m_radius,
                           .angle = part.m_angle,
                           .scale = part.m_scale,
                           .count = part.m_count,
                           .hold = part.m_hold});
        }
    }
    // Keeps a copy of the count and radius each part starts with. This has to follow the layouts,
    // or it would store the values from before them.
    for (PRIM_PART& part : prim.m_parts) {
        part.m_extra[0] = part.m_count;
        part.m_extra[1] = part.m_radius;
    }
}

void MakeTripleRing(CVorEffect& effect, std::string_view texture, int variant)
{
    // Stands before the first-tick test because the end of the lifetime, which it is there to
    // forestall, comes long after that tick.
    RestartBeforeEnd(effect);
    if (FollowAndStart(effect))
        LaunchTripleRing(effect, texture, 120, {3.9f, 4.1f, 4.3f}).m_size = variant == 1 ? 7 : 4;
}

void MakeTripleRingWide(CVorEffect& effect, std::string_view texture)
{
    if (!FollowAndStart(effect))
        return;
    // The scales are those of MakeTripleRing plus 9, at less than half its alpha.
    CEffectPrim& prim = LaunchTripleRing(effect, texture, 50, {12.9f, 13.1f, 13.3f});
    prim.m_size = 0;
    // Has to come after the launch, which is what switches the rings on. Parts that are not in use
    // keep their m_hold.
    for (PRIM_PART& part : ActiveParts(prim))
        part.m_hold = 1;
}
