// Camera-facing pictures: a burst of water that runs through four flipbooks, turning plumes of dust, torch fire or
// water, spinning icons, a two-frame splash, rising droplets and circling beams of light. Several take their size,
// angle and colour from the launch parameters of the map.
#include "effect/skill/Building.h"
#include "effect/skill/RingParts.h"

#include <cmath>

namespace {

using enum EffectId;

float SizeFrom(const CVorEffect& effect, float least, float fallback)
{
    return effect.m_param[0] >= least ? effect.m_param[0] : fallback;
}

int16_t AngleFrom(const CVorEffect& effect, int fallback)
{
    const float angle = effect.m_param[1];
    return static_cast<int16_t>(angle >= 0 && angle < 360 ? ToInt(angle) : fallback);
}

void MakeWaterBurst(CVorEffect& effect)
{
    if (effect.m_frame != 0)
        return;
    FollowOwner(effect);
    CEffectPrim& prim = LaunchStandard(effect, 142);
    prim.AddTextureSeries("effect\\W_C_water_%02d.tga", 0, 30);
    prim.AddTextureSeries("effect\\W_B_water_%02d.tga", 0, 30);
    prim.AddTextureSeries("effect\\W_bubble%02d.tga", 1, 27);
    prim.AddTextureSeries("effect\\W_A_water_%02d.tga", 0, 30);
    PRIM_PART& part = SolePart(prim);
    part.m_alpha = 230;
    part.m_offset.z = 0;
    part.m_scale = SizeFrom(effect, 20, 40);
    part.m_angle = static_cast<int16_t>(effect.m_param[1] < 360 ? ToInt(effect.m_param[1]) : 0); // no lower bound
}

// Kinds 0 and 1 turn, kind 2 stands still in the angle of the map.
void MakeDustPlume(CVorEffect& effect, int kind, int angle)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 143);
    if (kind == 1)
        prim.AddTextureSeries("effect\\torch_red%02d.bmp", 1, 13);
    else if (kind == 2)
        prim.AddTextureSeries("effect\\W_c_%02d.tga", 0, 51);
    else
        prim.AddTextureSeries("effect\\dust%02d.bmp", 1, 9);
    PRIM_PART& part = SolePart(prim);
    if (kind == 2) {
        part.m_scale = SizeFrom(effect, 5, 20);
        part.m_angle = AngleFrom(effect, 45);
        part.m_values[2] = 1;
    } else {
        part.m_scale = 18;
        part.m_angle = static_cast<int16_t>(angle);
        part.m_values[2] = 0;
    }
    part.m_alpha = 200;
    part.m_count = static_cast<int16_t>(RandBelow(360));
    part.m_values[0] = -2;
    part.m_values[1] = 0;
}

void MakeSpinIcon(CVorEffect& effect, std::string_view texture, int kind)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 147, {texture});
    prim.m_size = 0;
    PRIM_PART& part = SolePart(prim);
    const int16_t asked = static_cast<int16_t>(kind);
    part.m_scale = asked == 1 || asked == 2 ? 21 : 13;
    part.m_vertexFlags[4] = static_cast<int8_t>(asked == 1 ? 6 : asked == 2 ? 7 : 5);
    part.m_values.fill(0);
    part.m_alpha = 0;
    part.m_vertexFlags[0] = 0;
}

void MakeWaterSplash(CVorEffect& effect, std::string_view first, std::string_view second)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 148, {first, second});
    PRIM_PART& part = SolePart(prim);
    part.m_scale = SizeFrom(effect, 5, 20);
    part.m_angle = AngleFrom(effect, 45);
    part.m_count = static_cast<int16_t>(RandBelow(360));
    part.m_values[0] = -2;
    part.m_values[1] = 0;
}

// The last six decimal digits of the number, as rrggbb, each a share of the colour in hundredths. A map value that is
// no number gives black.
void SetPercentColour(PRIM_PART& part, float number)
{
    const int digits = ToInt(std::fmod(std::trunc(number), 1'000'000.0f));
    part.m_vertexFlags[10] = static_cast<int8_t>(digits / 10'000);
    part.m_vertexFlags[11] = static_cast<int8_t>(digits / 100 % 100);
    part.m_vertexFlags[12] = static_cast<int8_t>(digits % 100);
}

// One drop in ten is water, the others frost; the map gives their spread, turn and colour.
void MakeSplashDroplets(CVorEffect& effect)
{
    constexpr float kLeastSpread = 10;
    if (effect.m_frame != 0)
        return;
    FollowOwner(effect);
    const bool water = RandBelow(10) == 0;
    CEffectPrim& prim = LaunchStandard(effect, 150, {water ? "effect\\waterp1.tga" : "effect\\freeze_a_small.bmp"});
    prim.m_size = 4;
    for (PRIM_PART& part : prim.m_parts) {
        const int turn = ToInt(effect.m_param[1]) % 360;
        part.m_spin = static_cast<int16_t>(turn);
        effect.m_param[0] = std::max(effect.m_param[0], kLeastSpread);
        part.m_count = static_cast<int16_t>(ToInt(effect.m_param[0]));
        const float spread = static_cast<float>(part.m_count) / 10;
        SetPercentColour(part, effect.m_param[2]);
        part.m_active = 1;
        part.m_radius = 0.05f;
        part.m_scale = spread * (water ? 7 : 4.5f);
        // Each bubble's place, then its four wander angles.
        for (int n = 0; n < 4; ++n) {
            const float x = static_cast<float>(RandBelow(45) - 22) * spread;
            const float y = static_cast<float>(RandBelow(30)) * spread;
            const float z = static_cast<float>(RandBelow(11) - 5) * spread;
            Bubble(part, n) = {x * GetCos(turn) - z * GetSin(turn), y, x * GetSin(turn) + z * GetCos(turn)};
            for (int k = 0; k < 4; ++k)
                part.m_values[4 * n + k] = static_cast<float>(RandBelow(360));
        }
        part.m_vertexFlags[0] = 2;
    }
}

// Direction 1 circles the other way; any direction fades sooner.
void MakeLightBeam(CVorEffect& effect, std::string_view texture, int direction)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 151, {texture});
    prim.m_size = 0;
    // The id of the actor that the rings fall on is carried whole: as a float, ids above 2^24 would name another.
    prim.m_targetId = effect.m_targetId;
    PRIM_PART& part = SolePart(prim);
    part.m_scale = 2.5f;
    part.m_values[10] = effect.m_targetPos.y;
    part.m_values[13] = part.m_values[14] = part.m_values[15] = 0;
    for (int i = 0; i < 4; ++i)
        part.m_values[i] = static_cast<float>(RandBelow(360));
    part.m_extra[0] = 5; // the radius of the circle
    part.m_extra[3] = -30 * GetSin(90);
    part.m_extra[4] = -20 * GetSin(0) - 40;
    part.m_extra[5] = 0;
    part.m_vertexFlags[0] = static_cast<int8_t>(direction);
}

struct SpinCounter {
    EffectId id;
    int lifetime;
    std::string_view texture;
};

const SpinCounter kSpinCounters[] = {
    {SpinCounter1, kEndless, "effect\\회전카운터1.tga"_ko}, {SpinCounter2, kEndless, "effect\\회전카운터2.tga"_ko},
    {SpinCounter3, kEndless, "effect\\회전카운터3.tga"_ko}, {SpinCounter4, kEndless, "effect\\회전카운터4.tga"_ko},
    {SpinCounter5, kEndless, "effect\\회전카운터5.tga"_ko}, {SpinCounter6, kEndless, "effect\\회전카운터6.tga"_ko},
    {SpinCounter7, kEndless, "effect\\회전카운터7.tga"_ko}, {SpinCounter8, kEndless, "effect\\회전카운터8.tga"_ko},
    {SpinCounter9, kEndless, "effect\\회전카운터9.tga"_ko}, {SpinCounter10, kEndless, "effect\\회전카운터10.tga"_ko},
};

const EffectRows kSpinCounterRows(kSpinCounters,
                                  [](CVorEffect& e) { MakeSpinIcon(e, RowOf(kSpinCounters, e).texture, 0); });

const EffectRows kRows{
    {WaterBurst, kEndless, MakeWaterBurst},
    {DustPlume, 29999,
     [](CVorEffect& e) {
         MakeDustPlume(e, 0, 0);
         MakeRingPulse(e, 1);
     }},
    {DustPlume1, 29999,
     [](CVorEffect& e) {
         for (int angle : {0, 120, 240})
             MakeDustPlume(e, 1, angle);
         MakeRingPulse(e, 2);
     }},
    {DustPlume2, kEndless, [](CVorEffect& e) { MakeDustPlume(e, 2, 0); }},
    {SpinningSpell, 300, [](CVorEffect& e) { MakeSpinIcon(e, "effect\\priest_spell.bmp", 1); }},
    {SpinningSpell2, 300, [](CVorEffect& e) { MakeSpinIcon(e, "effect\\priest_spell.bmp", 2); }},
    {SpinningKiss, kEndless, [](CVorEffect& e) { MakeSpinIcon(e, "effect\\kiss2.bmp", 2); }},
    {WaterSplash, kEndless,
     [](CVorEffect& e) { MakeWaterSplash(e, "effect\\W_Comp_00.tga", "effect\\W_Comp_24.tga"); }},
    {SplashDroplets, kEndless,
     [](CVorEffect& e) {
         for (int i = 0; i < 40; ++i)
             MakeSplashDroplets(e);
     }},
    {LightBeam, 500, [](CVorEffect& e) { MakeLightBeam(e, "effect\\whitelight.tga", 0); }},
    {LightBeams, 500,
     [](CVorEffect& e) {
         MakeLightBeam(e, "effect\\whitelight.tga", 2);
         MakeLightBeam(e, "effect\\whitelight.tga", 1);
     }},
};

} // namespace
