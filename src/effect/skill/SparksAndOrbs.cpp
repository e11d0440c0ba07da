// Sparks of thunder, lens flares, showers and bursts of sparkles, the orbs that circle their owner, and a storm of
// particles. Each part of these primitives is one particle with its own delay, place, scale and speeds.
#include "effect/skill/SparksAndOrbs.h"

#include "effect/skill/Pacing.h"

namespace {

using enum EffectId;

// MakeThunderShower and MakeThunderSparks are called through FollowAndStart and MakeLensFlares
// tests the frame itself, so all twenty calls of the starting step get past the guard. A guard
// that looked for an already launched primitive would let only the first one through.
constexpr int kRepeats = 20; // calls in one step: the builder acts once, so twenty primitives appear together

// The fields that every particle of these builders shares.
PRIM_PART& StartParticle(PRIM_PART& part)
{
    // Only the common fields are set here. Each caller must still set m_tick, m_scale, m_offset,
    // m_values 1, 2 and 8, and m_vertexFlags 1 and 2, or the part keeps whatever the launch left
    // there.
    part.m_active = 1;
    part.m_alpha = 0;
    part.m_angle = 0;
    part.m_spin = 0;
    part.m_values[7] = 0;
    part.m_vertexFlags[0] = 0;
    return part;
}

// The primitive takes the effect's position at the moment of the call, so a builder that wants the
// owner's place has to follow the owner first.
CEffectPrim& LaunchParticles(CVorEffect& effect, std::initializer_list<std::string_view> textures)
{
    CEffectPrim& prim = LaunchStandard(effect, 59, textures);
    prim.m_size = 0;
    prim.m_pos = effect.m_pos;
    return prim;
}

void MakeThunderShower(CVorEffect& effect)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchParticles(effect, {"effect\\thunder_center.bmp"});
    const C3dVector& centre = effect.m_pos;
    for (PRIM_PART& part : prim.m_parts) {
        StartParticle(part);
        // Gives -10 to -1, so the particles of one shower do not start on the same tick.
        part.m_tick = RandBelow(10) - 10;
        // Sixteen steps of 0.03, from 0.1 to 0.55.
        part.m_scale = 0.1f + 0.03f * RandBelow(16);
        const int x = RandBelow(9);
        const int z = RandBelow(9);
        // Built from the centre's own coordinates, not as a distance from prim.m_pos. With x and z
        // drawn from 0 to 8, the particle lands at whole steps from -4 to +4 round the centre.
        part.m_offset = {centre.x - 4 + x, centre.y, centre.z - 4 + z};
        part.m_values[1] = 0.01f * RandBelow(10);
        part.m_values[2] = 0.2f + 0.01f * RandBelow(40);
        part.m_values[8] = 0;
        part.m_vertexFlags[1] = 0;
        part.m_vertexFlags[2] = 10;
    }
}

// Four sparkles that rise from somewhere within `reach` of the centre, 6 above it.
void SpreadSparkles(CEffectPrim& prim, const C3dVector& centre, float scale, float scaleStep, int reach, int8_t style)
{
    for (PRIM_PART& part : prim.m_parts) {
        StartParticle(part);
        part.m_tick = 0;
        // The fountain passes 2.0 and 0.1, for scales of 2.0 to 2.9; the burst passes 1.2 and
        // 0.08, for 1.2 to 1.92.
        part.m_scale = scale + scaleStep * RandBelow(10);
        // The odd number of choices keeps the spread symmetrical: a reach of 5 draws 0 to 10,
        // which becomes -5 to +5 once the reach is taken off.
        const int x = RandBelow(2 * reach + 1);
        const int z = RandBelow(2 * reach + 1);
        part.m_offset = {centre.x - reach + x, centre.y - 6, centre.z - reach + z};
        part.m_values[1] = 0;
        part.m_values[2] = 0.1f + 0.01f * RandBelow(20);
        part.m_values[8] = 0;
        part.m_vertexFlags[1] = 1;
        part.m_vertexFlags[2] = style;
    }
}

// Kind 2 starts later and lasts as long; kinds 0 and 3 draw another style of sparkle.
void MakeSparkleFountain(CVorEffect& effect, int kind)
{
    constexpr int8_t kStyles[] = {11, 1, 1, 13};
    // Comes before the tests so that the effect moves with its owner on the ticks between launches
    // too, and each new set of sparkles starts where the owner is by then.
    FollowOwner(effect);
    // The window is 80 ticks long in either case: it opens at tick 40 for kind 2 and at tick 0 for
    // the rest.
    const int first = kind == 2 ? 40 : 0;
    if (!IsDuring(effect, first, first + 80) || !IsDue(effect.m_frame, 4))
        return;
    SpreadSparkles(LaunchParticles(effect, {"effect\\pok1.tga", "effect\\pok3.tga"}), effect.m_pos, 2.0f, 0.1f, 5,
                   kStyles[std::clamp(kind, 0, 3)]);
}

// At the target point; the effect stays where it was launched.
void MakeSparkleBurst(CVorEffect& effect, int kind)
{
    if (effect.m_frame != 0)
        return;
    CEffectPrim& prim =
        kind == 1   ? LaunchParticles(effect, {"effect\\thunder_ball_0002.bmp", "effect\\thunder_ball_0003.bmp"})
        : kind == 2 ? LaunchParticles(effect, {"effect\\meteo_comet_b.bmp", "effect\\meteo_comet_c.bmp"})
                    : LaunchParticles(effect, {"effect\\pok1.tga", "effect\\pok3.tga"});
    // The sparkles are centred on the target, while the primitive itself keeps the effect's
    // position from LaunchParticles.
    SpreadSparkles(prim, effect.m_targetPos, 1.2f, 0.08f, 4, kind == 1 ? 1 : kind == 2 ? 7 : 11);
}

// Each call lowers the effect by 9 again, from the owner's place.
void MakeLensFlares(CVorEffect& effect, std::string_view texture, int style)
{
    if (effect.m_frame != 0)
        return;
    // Needed before each launch, because LaunchLensGlints takes 9 off the effect's own m_pos.y.
    // Without it the twenty calls of one step would add up to 180.
    FollowOwner(effect);
    LaunchLensGlints(effect, texture,
                     {.firstTick = -20, .tickSpread = 10, .growth = 2, .fade = 1, .style = style, .spread = 16});
}

// Also the reason for the 72 degree spacing below, which is 360 / 5.
constexpr int kMostOrbs = 5;
constexpr int kFirstElementKind = 10;

std::string_view OrbTexture(int kind)
{
    switch (kind) {
    case 10:
        return "effect\\fire-1.bmp";
    case 11:
        return "effect\\lightning-1.bmp";
    case 12:
        return "effect\\water-1.bmp";
    case 13:
        return "effect\\stone-1.bmp";
    default:
        return "effect\\thunder_center.bmp";
    }
}

// Where orb `index` of `count` circles, its size, and its look. The launcher sends the count in m_targetPos.x; above
// 5 and 10 the first orbs stand for five more each.
void ShapeOrb(PRIM_PART& orb, int kind, int index, float count)
{
    // Counts down from the total as the index rises. A count of 7 gives 7, 6, 5, 4, 3, so the test
    // for 6 or more picks orbs 0 and 1, one for each orb above five.
    const float beyond = count - static_cast<float>(index);
    orb.m_values[7] = -15;
    orb.m_values[10] = 0;
    orb.m_vertexFlags[0] = 0;
    if (kind == 1) {
        orb.m_values[6] = 72.0f * index;
        orb.m_values[7] = -14;
        orb.m_scale = 1.3f;
        orb.m_values[10] = 1;
    } else if (kind == 3) {
        // Up to five orbs share the circle evenly: three stand at 0, 120 and 240. The division
        // cannot meet a zero count, since the loop in MakeElementBalls then makes no orb.
        orb.m_values[6] = count <= kMostOrbs ? 360.0f * index / count : 72.0f * index;
        orb.m_scale = count > kMostOrbs && beyond >= 6 ? 2.0f : 1.0f;
        orb.m_vertexFlags[0] = 1;
    } else {
        orb.m_values[6] = 72.0f * index;
        orb.m_scale = 2.0f;
        // With a count of 12, `beyond` runs 12, 11, 10, 9, 8: orbs 0 and 1 get 21 and the other
        // three get 20.
        if (count > 10)
            orb.m_vertexFlags[0] = beyond >= 11 ? 21 : 20;
        else if (count > kMostOrbs && beyond >= 6)
            orb.m_vertexFlags[0] = 20;
        // Runs after the count marks and replaces them, so an element orb carries its kind
        // whatever the count. The angle is at most 288 + 359 = 647 here, so taking off 360 once is
        // enough to bring it below 360.
        if (kind >= kFirstElementKind) {
            orb.m_values[6] += static_cast<float>(RandBelow(360));
            if (orb.m_values[6] >= 360)
                orb.m_values[6] -= 360;
            orb.m_vertexFlags[0] = static_cast<int8_t>(kind);
            orb.m_scale = 6.0f;
        }
    }
}

void MakeElementBalls(CVorEffect& effect, int kind)
{
    if (!FollowAndStart(effect))
        return;
    const float count = effect.m_targetPos.x;
    // A count of zero or less launches nothing, and one above five still launches five; ShapeOrb
    // gets the uncapped count to mark the difference.
    const int orbs = std::min(ToInt(count), kMostOrbs);
    for (int index = 0; index < orbs; ++index) {
        CEffectPrim& prim = LaunchFor(effect, 32, effect.m_lifeTime);
        prim.m_renderFlags = RenderFlags::kOwnBlend;
        PRIM_PART& orb = prim.m_parts[0];
        orb.m_active = 1;
        // Stops at index 5 because ShapeOrb fills 6, 7 and 10, and index 8 is set after it.
        for (int i = 0; i < 6; ++i)
            orb.m_values[i] = static_cast<float>(RandBelow(360));
        ShapeOrb(orb, kind, index, count);
        orb.m_values[8] = static_cast<float>(RandBelow(360));
        orb.m_alpha = 0;
        orb.m_tick = 0;
        prim.SetTexture(OrbTexture(kind));
    }
}

void MakeStormParticles(CVorEffect& effect)
{
    if (!FollowAndStart(effect))
        return;
    // A parameter of 1 or less counts as not given and becomes 50.
    const float spread = effect.m_param[0] > 1 ? effect.m_param[0] : 50;
    CEffectPrim& prim = LaunchStandard(effect, 127, {"effect\\썬더스톰파티클.tga"_ko});
    prim.m_size = 0;
    PRIM_PART& first = prim.m_parts[0];
    first.m_active = 1;
    first.m_tick = 0;
    first.m_scale = 1;
    first.m_alpha = 0;
    first.m_extra[3] = first.m_extra[5] = 0;
    first.m_extra[4] = -spread;
    first.m_angle = 0;
    first.m_values[1] = 1;
    first.m_spin = static_cast<int16_t>(RandBelow(360));
    first.m_vertexFlags[0] = 0;
    first.m_vertexFlags[2] = 2;
    // A spread of 200 is kept in full as -200 in m_extra[4], but is stored as 127 here.
    first.m_vertexFlags[4] = static_cast<int8_t>(std::clamp(ToInt(spread), 0, INT8_MAX)); // as far as it holds
    for (int i = 1; i < kPartCount; ++i) {
        prim.m_parts[i].m_active = 1;
        prim.m_parts[i].m_alpha = 0;
    }
}

// The sounds of these two play where the builder left the effect on the tick before, ahead of its call in this one.
void StabAndSparks(CVorEffect& effect)
{
    if (effect.m_frame == 20)
        PlaySoundAtEffect(effect, "effect\\rog_back stap.wav");
    // Called on every tick, not just the first, since the guard inside also keeps the effect at
    // its owner.
    Repeat(kRepeats, [&] { MakeThunderSparks(effect); });
}

// The owner's overlay fades in over the first 25 ticks and out over ticks 151 to 175.
void SparkleFountainGlow(CVorEffect& effect)
{
    const int tick = effect.m_frame;
    CRenderObject& owner = effect.Owner();
    // The tint changes only on a tick that finds the glow bit cleared. The level climbs to 25 at
    // tick 25, is not written from 26 to 150, then resumes with 24 at tick 151 and reaches 0 at
    // 175.
    if (tick < 200 && !(owner.m_lookFlags & kLookBlueGlow)) {
        owner.m_lookFlags |= kLookBlueGlow;
        if (tick <= 25)
            owner.m_tintLevel = static_cast<uint8_t>(tick);
        else if (InRange(tick, 151, 175))
            owner.m_tintLevel = static_cast<uint8_t>(175 - tick);
    }
    MakeSparkleFountain(effect, 1);
}

void WarmTheOwner(CVorEffect& effect)
{
    if (effect.m_frame == 10)
        PlaySoundAtEffect(effect, "effect\\T_따듯한마법.wav"_ko);
    MakeSparkleFountain(effect, 3);
}

constexpr int kOrbLife = 999999;

// Each row gives an id, a lifetime in ticks and the step that runs on each tick, so the builders
// themselves decide on which ticks they launch.
const EffectRows kRows{
    {BackStab, 300, StabAndSparks},
    {ThunderShower, 300, [](CVorEffect& e) { Repeat(kRepeats, [&] { MakeThunderShower(e); }); }},
    {LensFlares, 300, [](CVorEffect& e) { Repeat(kRepeats, [&] { MakeLensFlares(e, "effect\\lens2.tga", 2); }); }},
    {SparkleFountain1, 500, SparkleFountainGlow},
    {SparkleFountain2, 200, [](CVorEffect& e) { MakeSparkleFountain(e, 2); }},
    {WarmSparkles, 300, WarmTheOwner},
    {ThunderSparkleBurst, 50, [](CVorEffect& e) { MakeSparkleBurst(e, 1); }},
    {SpiritSpheres, kOrbLife, [](CVorEffect& e) { MakeElementBalls(e, 0); }},
    {ElementBalls1, kOrbLife, [](CVorEffect& e) { MakeElementBalls(e, 1); }},
    {CoinSpheres, kOrbLife, [](CVorEffect& e) { MakeElementBalls(e, 3); }},
    {FireOrb, kOrbLife, [](CVorEffect& e) { MakeElementBalls(e, 10); }},
    {LightningOrb, kOrbLife, [](CVorEffect& e) { MakeElementBalls(e, 11); }},
    {WaterOrb, kOrbLife, [](CVorEffect& e) { MakeElementBalls(e, 12); }},
    {StoneOrb, kOrbLife, [](CVorEffect& e) { MakeElementBalls(e, 13); }},
    {StormParticles, 200, MakeStormParticles},
};

} // namespace

void LaunchLensGlints(CVorEffect& effect, std::string_view texture, const LensGlints& glints)
{
    CEffectPrim& prim = LaunchStandard(effect, 44, {texture});
    // Moves the effect itself, so the change outlasts this call and a second call starts from the
    // shifted place.
    effect.m_pos.y -= 9;
    for (PRIM_PART& part : prim.m_parts) {
        part.m_active = 1;
        // A firstTick of -20 with a tickSpread of 10 gives -20 to -29.
        part.m_tick = glints.firstTick - RandBelow(glints.tickSpread);
        part.m_scale = -10;
        part.m_values[0] = glints.growth;
        part.m_count = static_cast<int16_t>(RandBelow(360));
        part.m_spin = static_cast<int16_t>(RandBelow(360));
        part.m_values[1] = glints.fade;
        part.m_alpha = 0;
        part.m_vertexFlags[0] = static_cast<int8_t>(glints.style);
        part.m_vertexFlags[1] = static_cast<int8_t>(glints.spread);
    }
}

void MakeThunderSparks(CVorEffect& effect)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 45, {"effect\\thunder_center.bmp"});
    prim.m_size = 0;
    prim.m_pos = effect.m_pos;
    prim.m_offset = effect.m_targetPos;
    const C3dVector& target = effect.m_targetPos;
    for (PRIM_PART& part : prim.m_parts) {
        StartParticle(part);
        // Gives -40 to -31, which is the delay of 31 to 40 ticks.
        part.m_tick = RandBelow(10) - 40;
        part.m_scale = 0.1f + 0.05f * RandBelow(16);
        part.m_offset = {target.x, target.y - 8, target.z};
        part.m_values[1] = 0.75f + 0.01f * RandBelow(50);
        // Runs from -1 to 0.99, so sparks go either way, while the value above is always positive,
        // 0.75 to 1.24.
        part.m_values[2] = 0.01f * RandBelow(200) - 1;
        part.m_values[8] = 0;
        part.m_vertexFlags[1] = 0;
        part.m_vertexFlags[2] = 2;
    }
}
