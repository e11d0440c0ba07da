// Flat rings, magic plates and flashes around a character: standing plates, a widening flash, a red ring on a
// stroke, a yellow ring that pulses, nested turning rings, a curse mark over the head and a grace of four rings.
#include "effect/skill/RingFlashes.h"

#include "effect/skill/HitBursts.h"
#include "effect/skill/Pacing.h"
#include "effect/skill/RingParts.h"

namespace {

// One number sets both where a plate stands and how wide it is, so a new distance scales the whole
// layout in proportion and the plates keep their place relative to each other.
struct MagicPlates {
    EffectId id;
    float distance; // from the owner, and half the width of a plate
    bool fadesIn;
    std::string_view texture;
};

constexpr MagicPlates kMagicPlates[] = {
    {EffectId::VioletMagicRings, 5, true, "effect\\magic_violet.tga"},
    {EffectId::GreenMagicRings, 2.5f, false, "effect\\magic_green.tga"},
};

// Four plates stand around the owner, two facing it and two sideways, and breathe until they are removed.
void MakeMagicPlates(CVorEffect& effect)
{
    constexpr int kLifetime = 9999;
    if (effect.m_frame != 0)
        return;
    // The row is looked up by the effect itself, so another id registered with this builder in
    // kRows needs a row in kMagicPlates too.
    const MagicPlates& row = RowOf(kMagicPlates, effect);
    const int facing = FacingAngle(effect);
    const C3dMatrix turn = TurnedBy(facing);
    // Replaces the 350 ticks that kRows gives, so that the effect lasts as long as its plates.
    effect.m_lifeTime = kLifetime;
    for (const float side : {1.0f, -1.0f}) {
        for (const bool across : {false, true}) {
            CEffectPrim& plate = LaunchFor(effect, 15, kLifetime);
            plate.m_flags = 0x28;
            // Works with the height speed below to make the breathing. The height starts at 15 and
            // changes by 0.25 a tick; without the reversal it would keep growing for all 9999
            // ticks.
            plate.m_reversePeriod = 50;
            const float out = side * row.distance;
            // With the distance at 5 and before the turn, the offsets come out as (0, 0, 5), (5,
            // 0, 0), (0, 0, -5) and (-5, 0, 0). The turn by the owner's facing then carries the
            // whole square round, and the angle below adds the same facing so that each plate
            // keeps its side.
            plate.m_anchorOffset = (across ? C3dVector{out, 0, 0} : C3dVector{0, 0, out}) * turn;
            plate.m_angle = across ? facing : facing + 90;
            plate.m_radius = row.distance;
            plate.m_height = 15;
            plate.m_heightSpeed = 0.25f;
            // The violet plates come up to alpha 180 over 6 ticks, the green ones stand at 180
            // from the start.
            if (row.fadesIn)
                FadeInOver(plate, 6, 180);
            else
                plate.m_alpha = 180;
            FadeOutOver(plate, 35);
            plate.SetTexture(row.texture);
        }
    }
}

// One look of the flash that MakeFlashBurst draws. A short flash slows down at tick 10 and starts
// to fade at 30, a long one at 17 and 40.
struct FlashKind {
    std::string_view sound; // none when empty
    bool isShort;
    int red, green, blue;
};

// The position in this table is the kind that callers pass, so new looks belong at the end: a row
// put in the middle would change the sound and colour of every kind after it. Kind 7, for example,
// is the silent orange flash of IgnitionBreak.
constexpr FlashKind kFlashKinds[] = {
    {"effect\\hunter_detecting.wav", false, 255, 255, 255},
    {"", false, 255, 255, 255},
    {"effect\\priest_benedictio.wav", false, 255, 255, 255},
    {"", true, 255, 255, 255},
    {"effect\\cru_grand cross.wav", false, 255, 140, 140},
    {"effect\\ANALYZE.wav", false, 210, 250, 210},
    {"", true, 10, 10, 10},
    {"", false, 250, 210, 140},
    {"", false, 140, 255, 140},
};

void MakeSonicBlowFlash(CVorEffect& effect)
{
    if (effect.m_frame != 0)
        return;
    PlaySoundAtEffect(effect, "effect\\assasin_sonicblow.wav");
    // The facing is read here once, so the slant is that of the owner at the moment of the stroke.
    LaunchSlantRing(effect, {.angle = FacingAngle(effect),
                             .tip = {0, -2, 0},
                             .acrossDivisor = 4,
                             .upBase = -11,
                             .upper = 7,
                             .lower = 4,
                             .texture = "effect\\magic_red.tga"});
}

// A steady ring from tick 0, and a shrinking pulse every 25 ticks after.
void MakeYellowRingPulse(CVorEffect& effect)
{
    if (!IsDue(effect.m_frame, 25))
        return;
    // A pulse lives 60 ticks but a new one comes every 25, so they overlap: at tick 80 those from
    // ticks 25, 50 and 75 are all still there.
    CEffectPrim& ring = LaunchFor(effect, 13, 60);
    ring.m_angleSpeed = 1.5f;
    ring.m_angleAccel = 0.03f;
    ring.m_level = 10.5f;
    // The speed of -0.12 gains 0.003 a tick and so reaches zero after 40 ticks. A pulse draws in
    // by about 2.4 until then and widens slightly in its last 20 ticks, while it fades.
    ring.m_growSpeed = ring.m_levelSpeed = -0.12f;
    ring.m_growAccel = ring.m_levelAccel = 0.003f;
    ring.m_grow = ring.m_height = 7.5f;
    ring.m_alpha = 240;
    FadeOutOver(ring, 30);
    // The ring of tick 0 is first built like a pulse and then made steady. Values not set again
    // here, such as the height, the alpha and the turning acceleration, stay as the pulse has
    // them.
    if (effect.m_frame == 0) {
        ring.m_lifetime = effect.m_lifeTime;
        ring.m_growSpeed = ring.m_growAccel = 0;
        ring.m_angleSpeed = 1.5f;
        ring.m_level = 11;
        ring.m_grow = 7.5f;
        ring.m_levelSpeed = ring.m_levelAccel = 0;
        // The fade is set again because the one above was chosen for a life of 60. This ring lives
        // as long as the effect, and with 250 ticks it fades over 25.
        FadeOutOver(ring, ring.m_lifetime / 10);
    }
    ring.SetTexture("effect\\ring_yellow.tga");
}

// Three nested rings that turn against each other for the whole effect.
void MakeRedRingPulse(CVorEffect& effect, bool white)
{
    if (effect.m_frame != 0)
        return;
    for (int band = 1; band <= 3; ++band) {
        // Runs 3, 2, 1 against the band, so the narrowest ring is the tallest: the levels 4, 5 and
        // 6 go with heights of 27.5, 15.5 and 7.5.
        const int inner = 4 - band;
        CEffectPrim& ring = LaunchFor(effect, 13, effect.m_lifeTime);
        ring.m_angleSpeed = -3;
        ring.m_level = band + 3;
        ring.m_grow = band + 1.5f;
        ring.m_height = 2 * inner * (inner + 1) + 3.5f;
        ring.m_rollSpeed = -0.5f;
        ring.m_alpha = 240 - 7 * effect.m_frame;
        ring.SetTexture(white ? "effect\\ring_white.tga" : "effect\\magic_red.tga");
    }
}

void MakePulseAndBurst(CVorEffect& effect)
{
    // No check of the tick is needed here, as both builders do nothing after tick 0. Each burst is
    // a primitive of four rings with its own random draws, so the three calls give twelve
    // different rings.
    MakeRedRingPulse(effect, true);
    for (int i = 0; i < 3; ++i)
        MakeRingBurst(effect, "effect\\ring_white.tga", 11);
}

void MakeCurseMark(CVorEffect& effect)
{
    if (effect.m_frame != 0)
        return;
    CEffectPrim& mark = LaunchFor(effect, 15, 9999);
    mark.m_angle = 0;
    mark.m_angleSpeed = 4.5f;
    // Height falls as y grows, so taking 30 away lifts the mark.
    mark.m_anchorOffset.y -= 30;
    mark.m_radius = mark.m_height = 4;
    mark.SetTexture("effect\\curse.bmp");
}

// Four rings a quarter turn apart, which the primitive turns round the owner.
bool MakeKingsGrace(CVorEffect& effect)
{
    if (!FollowAndStart(effect))
        return true;
    // Divided by 4 below, these give starting angles of 0, 90, 180 and 270 degrees. Each ring has
    // a primitive of its own and uses only its first part.
    for (const int start : {0, 360, 720, 1080}) {
        CEffectPrim& ring = LaunchStandard(effect, 171, {"effect\\lg_kings_grace.tga"});
        PRIM_PART& part = ring.m_parts[0];
        part.m_active = 1;
        // Has to come before the two values below, which it would otherwise wipe.
        part.m_values.fill(0);
        part.m_values[6] = start / 4.0f;
        part.m_values[7] = -8;
        part.m_scale = 8;
        part.m_vertexFlags[0] = 1;
        part.m_alpha = 0;
        part.m_tick = 0;
    }
    return true;
}

// The builders run on every tick of their effect, which is why each one checks the tick itself.
// The lambdas only fix the extra argument of a shared builder.
const EffectRows kRows{
    {EffectId::VioletMagicRings, 350, MakeMagicPlates},
    {EffectId::GreenMagicRings, 350, MakeMagicPlates},
    {EffectId::FlashBurst, 250, [](CVorEffect& effect) { MakeFlashBurst(effect, 0); }},
    {EffectId::FlashBurst2, 250, [](CVorEffect& effect) { MakeFlashBurst(effect, 2); }},
    {EffectId::FlashBurst3, 250, [](CVorEffect& effect) { MakeFlashBurst(effect, 3); }},
    {EffectId::FlashBurst4, 250, [](CVorEffect& effect) { MakeFlashBurst(effect, 4); }},
    {EffectId::IgnitionBreak, 100,
     [](CVorEffect& effect) {
         MakeFlashBurst(effect, 7);
         // Runs on every tick, while the flash above starts on the first one only.
         effect.ProcessStrAnim();
     }},
    {EffectId::GreenFlashBurst, 100,
     [](CVorEffect& effect) {
         // Kind 8 has no sound in kFlashKinds, so it is played from here, one tick after the flash
         // has started.
         if (effect.m_frame == 1)
             PlaySoundAtOwner(effect, "effect\\wl_siennaexecrate.wav");
         MakeFlashBurst(effect, 8);
     }},
    {EffectId::SonicBlowFlash, 250, MakeSonicBlowFlash},
    {EffectId::YellowRingPulse, 250, MakeYellowRingPulse},
    {EffectId::RedRingPulse, 8000, [](CVorEffect& effect) { MakeRedRingPulse(effect, false); }},
    {EffectId::PulseAndBurst, 90, MakePulseAndBurst},
    {EffectId::CurseMark, 150, MakeCurseMark},
    {EffectId::KingsGrace, 999, MakeKingsGrace},
};

} // namespace

void MakeFlashBurst(CVorEffect& effect, int kind)
{
    // A kind outside the table gives null, and then neither the sound nor the flash starts.
    const FlashKind* look = ElementAt(kFlashKinds, kind);
    if (effect.m_frame != 0 || !look)
        return;
    if (!look->sound.empty())
        PlaySoundAtEffect(effect, look->sound);
    CEffectPrim& flash = LaunchFor(effect, 15, 57);
    // The flash spreads in two phases. Up to the change tick it speeds up from 1.5 a tick, which
    // makes it about 41 units wider in the long kinds and about 20 in the short ones; after that
    // the next speeds of 0.1 let it creep on while it fades.
    flash.m_radiusSpeed = flash.m_heightSpeed = 1.5f;
    flash.m_radiusAccel = flash.m_heightAccel = 1.5f / 14;
    flash.m_tip.y = -0.5f;
    flash.m_roll = 90;
    flash.m_changeTick = look->isShort ? 10 : 17;
    // Of the 57 ticks of life this leaves 27 for the fade of a short flash and 17 for that of a
    // long one.
    flash.m_fadeOutTick = look->isShort ? 30 : 40;
    SetColour(flash, look->red, look->green, look->blue);
    flash.m_nextRadiusSpeed = flash.m_nextHeightSpeed = 0.1f;
    flash.m_nextRadiusAccel = flash.m_nextHeightAccel = 0.1f / 30;
    flash.m_anchorOffset.y = -5;
    flash.SetTexture("effect\\fashasha.tga");
}
