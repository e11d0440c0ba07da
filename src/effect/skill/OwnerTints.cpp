// Effects that show only on their owner: a tint that flashes against white, a steady tint, an overlay fed with a level,
// or a turn on the spot. Tints stay when the effect ends, until something else sets the colour.
#include "actor/CPc.h"
#include "effect/skill/LightColumns.h"
#include "effect/skill/OwnerLooks.h"
#include "effect/skill/PicturePlates.h"
#include "effect/skill/RingFlashes.h"
#include "effect/skill/RisingSparkles.h"
#include "effect/skill/ThrownPictures.h"
#include "effect/skill/TorchesAndSnow.h"
#include "effect/skill/WeatherAndSpellStarts.h"

namespace {

// Writes the tint, look flags, look counters and heading of an effect's owner, tick by tick. The
// tables tie an effect id to a lifetime and a step; the step reads m_frame to decide what the
// owner gets in that tick. Flashes share the step Flash, which finds its data in kFlashes, while
// kRows gives its effects a step or a small lambda of their own. Looks are set in two ways:
// ShowLook gives way to an effect that claimed the look earlier in the tick, while ForceLook and
// the direct writes to m_lookFlags do not.
struct Colour {
    int red, green, blue;
};

using Extra = void (*)(CVorEffect&);

// One flash as data for Flash. The window limits only the tinting; the function in also runs on
// every tick of the effect, so it must choose its own ticks or call helpers that do.
struct FlashRow {
    EffectId id;
    int lifetime;
    // The parity of last settles the final tint: BlueFlash ends on tick 30, which is even, so blue
    // comes last, while YellowFlash ends on 35 and finishes with white.
    int first, last; // ticks, both included
    uint32_t always; // looks on every tick of the flash
    Colour even;     // on even ticks, with the additive look; white on odd ones
    Extra also = nullptr;
};

void SnowFlakes(CVorEffect& effect)
{
    for (int i = 0; i < 3; ++i)
        MakeSnowFlakes(effect, 0);
}

// Six balls of lightning burst one after the other, four ticks apart.
void ThunderBalls(CVorEffect& effect)
{
    // Built once, on the first call, because this runs every tick and would otherwise format six
    // names each time. File numbers start at 1, so index 0 holds thunder_ball_0001.
    static const std::array<std::string, 6> kBalls = [] {
        std::array<std::string, 6> names;
        for (size_t i = 0; i < names.size(); ++i)
            names[i] = fmt::format("effect\\thunder_ball_{:04}.bmp", i + 1);
        return names;
    }();
    // The negative argument spaces the balls out: ball 1 gets -10, ball 2 gets -14 and ball 6 gets
    // -30.
    for (int n = 1; n <= 6; ++n)
        MakeExplosionPicture(effect, kBalls[n - 1], -6 - 4 * n, 3);
}

// Lambdas fit in this table only while they capture nothing, since also is a plain function
// pointer.
constexpr FlashRow kFlashes[] = {
    {EffectId::BlueFlash, 120, 0, 30, kLookGlow, {0, 0, 255}},
    {EffectId::LongYellowFlash,
     200,
     0,
     140,
     kLookGlow,
     {250, 250, 100},
     [](CVorEffect& e) { SoundAt(e, 0, "effect\\EF_BeginSpell.wav"); }},
    {EffectId::YellowFlash,
     200,
     10,
     35,
     0,
     {250, 250, 100},
     [](CVorEffect& e) { SoundWhereLeft(e, 0, "effect\\priest_suffragium.wav"); }},
    {EffectId::RedFlash, 120, 10, 50, kLookGlow, {255, 0, 0}},
    {EffectId::GreenFlash, 120, 0, 30, kLookGlow, {0, 255, 0}},
    {EffectId::ShortYellowFlash,
     200,
     5,
     25,
     0,
     {250, 250, 100},
     [](CVorEffect& e) { SoundWhereLeft(e, 5, "effect\\EF_BeginSpell.wav"); }},
    {EffectId::MagentaFlash, 120, 0, 30, kLookGlow, {255, 0, 255}},
    {EffectId::SoulChange2, 100, 0, 60, kLookGlow, {155, 155, 255}, MakeSoulChange},
    {EffectId::SoulChange3, 100, 0, 60, kLookGlow, {155, 155, 255}, MakeSoulChange},
    {EffectId::TargetFlash,
     100,
     10,
     90,
     0,
     {250, 250, 250},
     [](CVorEffect& e) {
         MakeFlashBurst(e, 5);
         MakePicturePlate(e, "effect\\target3.bmp", 21);
     }},
    {EffectId::IceFlakes,
     200,
     6,
     40,
     kLookGlow,
     {0, 0, 255},
     [](CVorEffect& e) {
         // PlaySoundAtListener is given no tick, unlike SoundAt, so without this test the sound
         // would start again on each tick. It plays six ticks before the tint begins.
         if (e.m_frame == 0)
             PlaySoundAtListener("ice_titan_attack.wav");
         SnowFlakes(e);
     }},
    {EffectId::SilentIceFlakes, 200, 6, 40, kLookGlow, {0, 0, 255}, SnowFlakes},
    {EffectId::Stasis,
     300,
     6,
     40,
     0,
     {0, 0, 255},
     [](CVorEffect& e) {
         // Tick 6 is also the first tick of the tint, so sound and flash start together.
         if (e.m_frame == 6)
             PlaySoundAtListener("effect\\wl_stasis.wav");
         ThunderBalls(e);
     }},
    {EffectId::PinkSparkles, 100, 4, 90, 0, {255, 89, 182}, [](CVorEffect& e) { MakeScreenSparklesAlt(e, 1); }},
    {EffectId::VioletSparkles, 100, 4, 90, 0, {182, 89, 255}, [](CVorEffect& e) { MakeScreenSparklesAlt(e, 2); }},
    {EffectId::VioletSparkles2,
     100,
     4,
     90,
     0,
     {182, 89, 255},
     [](CVorEffect& e) {
         MakeScreenSparklesAlt(e, 2);
         MakeScreenSparkles(e, 6);
     }},
};

void FlashOwner(CVorEffect& effect, const Colour& even, uint32_t always)
{
    // Or-ed in, so that looks already on the owner stay on. It comes before the choice of colour
    // because it holds for even and odd ticks alike.
    effect.Owner().m_lookFlags |= always;
    if (IsDue(effect.m_frame, 2))
        TintOwner(effect, even.red, even.green, even.blue, kLookAdditive);
    else
        TintOwner(effect, 255, 255, 255);
}

void Flash(CVorEffect& effect)
{
    const FlashRow& row = RowOf(kFlashes, effect);
    if (IsDuring(effect, row.first, row.last))
        FlashOwner(effect, row.even, row.always);
    // Must stay outside the window test: YellowFlash has its sound on tick 0, but its tint starts
    // on tick 10.
    if (row.also)
        row.also(effect);
}

// The owner shakes and flashes red from tick 21 on, with no additive look.
void BodyTrick(CVorEffect& effect)
{
    SoundAt(effect, 20, "effect\\ef_hit6.wav");
    // Until then only the sound on tick 20 happens, one tick ahead of the first shake.
    if (effect.m_frame <= 20)
        return;
    effect.Owner().m_lookFlags |= kLookShake;
    // The counter takes the effect's own tick, so the shake starts at 21 and not at 1. A lifetime
    // of 60 keeps it well inside int16_t.
    effect.Owner().m_lookCount = static_cast<int16_t>(effect.m_frame);
    if (IsDue(effect.m_frame, 2))
        TintOwner(effect, 250, 50, 50);
    else
        TintOwner(effect, 255, 255, 255);
}

// Black and white, then a pink that no later tint may mix with on a character who wears the matching option.
void DoubleFlashBurst(CVorEffect& effect)
{
    constexpr uint32_t kPinkOption = 0x1;
    if (IsDuring(effect, 6, 60)) {
        // One value serves all three channels: 0 on even ticks gives black, 255 on odd ticks gives
        // white.
        const int grey = IsDue(effect.m_frame, 2) ? 0 : 255;
        TintOwner(effect, grey, grey, grey);
    } else if (effect.m_frame > 60) {
        // The cast gives null when the owner is not a CPc; the test below then leaves such an
        // owner's colour alone.
        const CPc* character = dynamic_cast<const CPc*>(effect.m_owner.Get());
        if (character && (character->m_option & kPinkOption)) {
            // Set again on each tick from 61 on. Nothing in this step clears it, so the lock stays
            // when the effect ends, until other code lifts it.
            effect.Owner().m_colourLocked = true;
            TintOwner(effect, 255, 128, 255);
        }
    }
    MakeFlashBurst(effect, 6);
}

// The turn of each tick; after the last row the owner stands still.
struct SpinStep {
    int lastTick;
    float degrees;
};

// Rows must be in rising order of lastTick. Ticks 0 to 7 turn 12 degrees each, ticks 8 to 15 turn
// 18 each, and so on; ticks 0 to 45 add up to 954 degrees, a little over two and a half turns.
constexpr SpinStep kFastSpin[] = {{7, 12}, {15, 18}, {20, 24}, {25, 48}, {32, 24}, {37, 18}, {45, 12}};
// The kEndless row keeps the fastest pace going for as long as the effect lives.
constexpr SpinStep kCastingSpin[] = {{15, 12}, {30, 18}, {40, 24}, {kEndless, 48}};

void Spin(CVorEffect& effect, std::span<const SpinStep> steps)
{
    // Takes the first row whose last tick is not yet past, which is why the order of the rows
    // matters: tick 15 still gets 18 degrees, tick 16 gets 24.
    const auto step = std::ranges::find_if(steps, [&](const SpinStep& s) { return effect.m_frame <= s.lastTick; });
    if (step == steps.end())
        return;
    float& heading = effect.Owner().m_heading;
    heading += step->degrees;
    // One subtraction is enough, as a step adds at most 48 degrees to a heading that was no more
    // than 360. Exactly 360 is left as it is.
    if (heading > 360)
        heading -= 360;
}

// Only a standing owner turns; the attack spin also turns one that attacks.
template <ActorState... Turning> void CastingSpin(CVorEffect& effect)
{
    SoundAt(effect, 0, "effect\\EF_BeginSpell.wav");
    // The pace follows the effect's age and not the time spent turning: an owner that comes to a
    // stand on tick 35 starts at 24 degrees a tick.
    if (IsOneOf(effect.Owner().m_state, Turning...))
        Spin(effect, kCastingSpin);
}

// The look is switched on and its counter set, even when another effect had it first.
template <class T> void ForceLook(CVorEffect& effect, LookFlag look, T CRenderObject::*counter, int value)
{
    effect.Owner().m_lookFlags |= look;
    // The member pointer supplies the counter's type and the cast narrows to it, so callers must
    // keep value within that type's range.
    effect.Owner().*counter = static_cast<T>(value);
}

constexpr int kLong = 99999;

void Tint(CVorEffect& effect, int red, int green, int blue)
{
    TintOwner(effect, red, green, blue);
}

void QuickLeap(CVorEffect& effect)
{
    SoundAt(effect, 0, "effect\\T_회피2.wav"_ko);
    // The leap counts from 1 on tick 11, so its counter runs ten ticks behind the effect.
    if (effect.m_frame > 10)
        ShowLook(effect, kLookLeap, &CRenderObject::m_lookCount, effect.m_frame - 10);
}

// One step serves the whole table, so RowOf must be able to find each effect by its id in
// kFlashes.
const EffectRows kFlashRows(kFlashes, Flash);

const EffectRows kRows{
    {EffectId::BodyTrick, 60, BodyTrick},
    {EffectId::DoubleFlashBurst, 100, DoubleFlashBurst},
    {EffectId::GreyTint, kLong, [](CVorEffect& e) { Tint(e, 105, 105, 105); }},
    {EffectId::GoldTint, kLong, [](CVorEffect& e) { Tint(e, 251, 200, 4); }},
    {EffectId::WhiteTint, 9999, [](CVorEffect& e) { TintOwner(e, 255, 255, 255, kLookAdditive); }},
    {EffectId::EndlessBlueGlow, kEndless,
     [](CVorEffect& e) { ShowLook(e, kLookBlueGlow, &CRenderObject::m_tintLevel, 20); }},
    {EffectId::BlueGlowFlicker, 60,
     [](CVorEffect& e) {
         // A look is switched on for one drawing, so claiming it on every fourth tick alone makes
         // it flicker.
         if (IsDue(e.m_frame, 4))
             ShowLook(e, kLookBlueGlow, &CRenderObject::m_tintLevel, 20);
     }},
    {EffectId::RedGlowFlicker, 60,
     [](CVorEffect& e) {
         if (IsDue(e.m_frame, 4))
             ShowLook(e, kLookRedGlow, &CRenderObject::m_tintLevel, 20);
     }},
    {EffectId::BlueGlowSlow, 200,
     [](CVorEffect& e) {
         // Integer division lifts the level by one every third tick, up to 50 on tick 150. The
         // remaining ticks no longer claim the look.
         if (e.m_frame <= 150)
             ShowLook(e, kLookBlueGlow, &CRenderObject::m_tintLevel, e.m_frame / 3);
     }},
    {EffectId::EndlessRedGlow, kEndless,
     [](CVorEffect& e) {
         // The ramp meets the steady level without a jump: 80 ticks give 10, and 200 ticks give
         // 25, which is then held.
         const int level = e.m_frame <= 200 ? ToInt(static_cast<float>(e.m_frame) * 0.125f) : 25;
         ShowLook(e, kLookRedGlow, &CRenderObject::m_tintLevel, level);
     }},
    {EffectId::RedGlowQuick, 60,
     [](CVorEffect& e) {
         // Rises by 3 a tick to 48 on tick 16, after which the look is no longer set.
         if (e.m_frame <= 16)
             ForceLook(e, kLookRedGlow, &CRenderObject::m_tintLevel, 3 * e.m_frame);
     }},
    {EffectId::BlueGlowQuick, 60,
     [](CVorEffect& e) {
         if (e.m_frame <= 16)
             ForceLook(e, kLookBlueGlow, &CRenderObject::m_tintLevel, 3 * e.m_frame);
     }},
    {EffectId::Unshrink, 50,
     [](CVorEffect& e) {
         // Runs backwards, from 45 on tick 0 down to 0 on tick 15.
         if (e.m_frame <= 15)
             ShowLook(e, kLookShrink, &CRenderObject::m_zoomStep, 3 * (15 - e.m_frame));
     }},
    {EffectId::BlueOutlineIn, kEndless,
     [](CVorEffect& e) { ShowLook(e, kLookBlueOutline, &CRenderObject::m_tintAlpha, std::min(8 * e.m_frame, 200)); }},
    {EffectId::GreenOutlineIn, kEndless,
     [](CVorEffect& e) { ShowLook(e, kLookGreenOutline, &CRenderObject::m_tintAlpha, std::min(e.m_frame, 200)); }},
    {EffectId::GreenOutlineOut, 40,
     [](CVorEffect& e) {
         // Starts at 200, the value where GreenOutlineIn tops out, and is down to 5 on tick 39.
         // The test keeps out tick 40, where it would reach 0.
         if (e.m_frame < 40)
             ShowLook(e, kLookGreenOutline, &CRenderObject::m_tintAlpha, 200 - 5 * e.m_frame);
     }},
    {EffectId::BodyShakeLate, 60,
     [](CVorEffect& e) {
         // The counter takes the effect's tick, so the shake begins at 31 rather than at 0.
         if (IsDuring(e, 31, 50))
             ForceLook(e, kLookShake, &CRenderObject::m_lookCount, e.m_frame);
     }},
    {EffectId::QuickLeap, 30, QuickLeap},
    {EffectId::Manhole, kEndless, [](CVorEffect& e) { ClaimLook(e, kLookToppled); }},
    {EffectId::FastSpin, 100, [](CVorEffect& e) { Spin(e, kFastSpin); }},
    {EffectId::CastingSpin, 100, CastingSpin<ActorState::Stand>},
    {EffectId::AttackSpin, 100, CastingSpin<ActorState::Stand, ActorState::Attack>},
};

} // namespace
