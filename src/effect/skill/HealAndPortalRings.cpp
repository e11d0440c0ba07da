// Stacks of turning rings: heals with their showers of sparkles, warps, portals, glass walls and magic circles, and the
// fountain of particles round a column of light. One ring primitive carries up to four rings.
#include "effect/skill/HealAndPortalRings.h"

#include "effect/skill/Pacing.h"

namespace {

using enum EffectId;

constexpr std::string_view kHealSound = "_heal_effect.wav";
constexpr std::string_view kTeleportSound = "effect\\EF_Teleportation.wav";
constexpr std::string_view kGlassWallSound = "effect\\EF_GlassWall.wav";

int RandomAngle()
{
    return RandBelow(360);
}

// A ring that sweeps a whole turn and fades in from nothing.
RingRow Turning(float height, int angle, float scale, int lean, int hold, int flags = 0)
{
    // Mind where the arguments land: `height` goes into the radius field and `lean` into count. A
    // caller that needs a start tick or an alpha of its own sets it on the returned row before
    // handing that to SetRing.
    return {.spin = 360,
            .radius = height,
            .angle = angle,
            .scale = scale,
            .count = lean,
            .hold = hold,
            .vertexFlags = flags};
}

// A cloud that turns slowly; its points all stand at 1.5.
RingRow Drifting(float height, int angle, float scale, int hold)
{
    return {.spin = 30, .radius = height, .angle = angle, .scale = scale, .count = 90, .hold = hold, .values = 1.5f};
}

// The two bases are lower bounds, to which each sparkle adds a random part: up to 0.9 for the
// scale and up to 0.39 for the speed. With bases 2.0 and 0.3 the scale runs from 2.0 to 2.9 and
// the speed from 0.3 to 0.69.
struct Shower {
    bool twoTextures;
    float scaleBase;
    float speedBase;
    int8_t flag; // which of the two textures the primitive starts with
};

constexpr Shower kHealRingsShower{false, 2.0f, 0.3f, 0};
constexpr Shower kQuickShower{true, 2.0f, 0.4f, 1};
constexpr Shower kColumnShower{true, 2.0f, 0.4f, 1};
constexpr Shower kGreatColumnShower{true, 2.0f, 0.6f, 1};
constexpr Shower kGreatColumnSecondShower{true, 2.4f, 0.4f, 1};

// Four sparkles that rise from the middle of the effect.
void MakeSparkleShower(CVorEffect& effect, const Shower& shower)
{
    // The texture list has to match the shower's flag: a shower with a single texture keeps flag
    // 0, because flag 1 picks the second entry.
    CEffectPrim& prim = shower.twoTextures ? LaunchStandard(effect, 59, {"effect\\pok1.tga", "effect\\pok3.tga"})
                                           : LaunchStandard(effect, 59, {"effect\\pok1.tga"});
    prim.m_size = 0;
    prim.m_pos = effect.m_pos;
    const C3dVector& centre = effect.m_pos;
    for (PRIM_PART& part : prim.m_parts) {
        part.m_active = 1;
        part.m_tick = 0;
        const int scale = RandBelow(10);
        const int x = RandBelow(13);
        const int z = RandBelow(13);
        const int speed = RandBelow(40);
        part.m_scale = shower.scaleBase + 0.1f * scale;
        part.m_values[8] = 0;
        part.m_alpha = 0;
        // Both draws run from 0 to 12, so taking 6 off spreads the sparkles from -6 to +6 round
        // the centre in whole steps. The centre is already added in, so the offset holds a
        // position in the world and not one relative to the effect.
        part.m_offset = {centre.x - 6 + x, centre.y, centre.z - 6 + z};
        part.m_angle = 0;
        part.m_values[1] = 0;
        part.m_values[2] = shower.speedBase + 0.01f * speed;
        part.m_spin = 0;
        part.m_vertexFlags[0] = 0;
        part.m_vertexFlags[1] = shower.flag;
        part.m_vertexFlags[2] = 11;
        part.m_values[7] = 0;
    }
}

// Three rings that climb one after the other, `apart` ticks between them.
void MakeRisingRings(CVorEffect& effect, std::string_view texture, float size, int hold, int apart, int lastHold)
{
    CEffectPrim& prim = LaunchStandard(effect, 63, {texture});
    prim.m_size = size;
    for (int i = 0; i < 3; ++i) {
        RingRow row = Turning(kLiftByTwo, 25 * i, 0, 2 + i, hold, 1);
        // A negative start tick makes a ring wait its turn. With `apart` at 10 the three rings
        // start at 0, -10 and -20, so the last one sets off 20 ticks after the first.
        row.tick = -apart * i;
        SetRing(prim.m_parts[i], row);
    }
    // The fourth part carries no ring and never goes through SetRing, so it is switched off by
    // hand here. Its hold still takes `lastHold`, which callers use to pass a value along with the
    // primitive.
    PRIM_PART& last = prim.m_parts[3];
    last.m_active = 0;
    last.m_tick = 0;
    last.m_hold = static_cast<int16_t>(lastHold);
}

// The parts of the returned primitive are still to be filled; callers do so at once with SetRing
// or SetRings.
CEffectPrim& LaunchRings(CVorEffect& effect, int primId, std::string_view texture, float size)
{
    CEffectPrim& prim = LaunchStandard(effect, primId, {texture});
    prim.m_size = size;
    return prim;
}

// Four clouds that turn slowly round the middle of a circle.
void MakeCircleClouds(CVorEffect& effect, float size, std::initializer_list<RingRow> rows)
{
    SetRings(LaunchRings(effect, 62, "effect\\cloud11.tga", size), rows);
}

// Kind 2 keeps the column from playing the heal sound and from throwing sparkles, so the sound
// played here is the only one.
void MakeBlueHealColumn(CVorEffect& effect)
{
    if (effect.m_frame == 0)
        PlaySoundAtEffect(effect, "effect\\흡기.wav"_ko, -80); // before the column brings it to its owner
    MakeHealColumn(effect, "effect\\ring_blue.tga", 2);
}

// The ring has to come first: the pillars move the effect to its owner, and in tick 0 the ring is
// to be laid before that. The pillars' result is passed on as the result of both.
bool MakeGlassWallWithRing(CVorEffect& effect)
{
    MakeGlassWallRing(effect);
    return MakeGlassWallPillars(effect, "effect\\alpha_down.tga", 0);
}

const EffectRows kRows{
    {BlueHealColumn, 100, MakeBlueHealColumn},
    {HealColumn, 100, [](CVorEffect& e) { MakeHealColumn(e, "effect\\ring_white.tga", 0); }},
    {GreatHealColumn, 100, [](CVorEffect& e) { MakeHealColumn(e, "effect\\ring_white.tga", 1); }},
    {HealRings, 100, [](CVorEffect& e) { MakeHealRings(e, "effect\\alpha_down.tga", 0); }},
    {SmallHealRings, 100, [](CVorEffect& e) { MakeHealRings(e, "effect\\alpha_down.tga", 1); }},
    {WarpRings, 200, [](CVorEffect& e) { MakeWarpRings(e, "effect\\ring_purple.tga"); }},
    {TeleportRings, 200, [](CVorEffect& e) { MakeTeleportRings(e, "effect\\Magic_Violet.tga", 0); }},
    {Portal, 100, MakePortal},
    {ReadyPortal, 200, MakeReadyPortal},
    {SafetyWall, 9999, [](CVorEffect& e) { return MakeGlassWall(e, "effect\\alpha_down.tga"); }},
    {GlassWallPillars, 9999, MakeGlassWallWithRing},
    {MagicCircle, 9999, [](CVorEffect& e) { MakeMagicCircle(e, 0); }},
    {MagicCircle3, 9999, [](CVorEffect& e) { MakeMagicCircle(e, 3); }},
    {MagicCircle2, 2000, [](CVorEffect& e) { MakeMagicCircle2(e, 0); }},
    {MagicCircle2b, kEndless, [](CVorEffect& e) { MakeMagicCircle2(e, 1); }},
    {ParticleFountain, kEndless, [](CVorEffect& e) { MakeParticleFountain(e, "effect\\ring_blue.tga"); }},
};

} // namespace

void MakeHealRings(CVorEffect& effect, std::string_view texture, int kind)
{
    FollowOwner(effect);
    const bool quick = kind == 1;
    if (effect.m_frame == 0) {
        CEffectPrim& prim = LaunchRings(effect, 60, texture, quick ? 5.0f : 9.0f);
        if (quick) {
            // The draws are taken in separate statements, which fixes their order; C++ leaves open
            // the order in which the arguments of one call are worked out.
            const int height = RandBelow(20);
            const int angle = RandomAngle();
            const int scale = RandBelow(100);
            const RingRow first = Turning(40.0f + height, angle, 4.5f + 0.005f * scale, 90, 30);
            // The second ring shares the height of the first but gets its own angle and is 0.2
            // wider in scale. A scale draw of 50 gives 4.75 for the first ring and 4.95 for the
            // second.
            RingRow second = first;
            second.angle = RandomAngle();
            second.scale += 0.2f;
            SetRings(prim, {first, second});
        } else {
            SetRings(prim, {Turning(40, RandomAngle(), 4.6f, 90, 60), Turning(40, RandomAngle(), 4.8f, 90, 60)});
        }
        PlaySoundAtEffect(effect, kHealSound);
    }
    // Tick 0 is left out, so the showers fall at 6, 12, 18 and 24 for the quick kind, and at 6, 12
    // and so on up to 48 for the other: four showers against eight.
    if (IsDuring(effect, 1, quick ? 25 : 50) && IsDue(effect.m_frame, 6))
        MakeSparkleShower(effect, quick ? kQuickShower : kHealRingsShower);
}

void MakeHealColumn(CVorEffect& effect, std::string_view texture, int kind)
{
    FollowOwner(effect);
    // Kind 0 is the plain column, with a longer hold and lower inner rings. Kind 1 adds a second
    // set of rings and more sparkles. Kind 2 has the measures of kind 1 but a smaller size, no
    // heal sound and no sparkles.
    const bool great = kind == 1;
    const bool silent = kind == 2;
    if (effect.m_frame == 0) {
        const int hold = kind == 0 ? 60 : 40;
        const float inner = kind == 0 ? 12.0f : 18.0f;
        SetRings(LaunchRings(effect, 60, texture, silent ? 4.0f : 9.0f),
                 {Turning(60, 0, 4.6f, 90, hold), Turning(60, 180, 5.0f, 90, hold),
                  Turning(inner, RandomAngle(), 5.0f, 50, hold), Turning(inner, RandomAngle(), 5.2f, 48, hold)});
        if (!silent)
            PlaySoundAtEffect(effect, kHealSound);
    }
    if (!silent && IsDuring(effect, 1, 50) && IsDue(effect.m_frame, 6))
        MakeSparkleShower(effect, great ? kGreatColumnShower : kColumnShower);
    if (!great)
        return;
    // The first primitive already has all four parts in use, so the further rings need a primitive
    // of their own, laid one tick later.
    if (effect.m_frame == 1)
        SetRings(LaunchRings(effect, 60, "effect\\alpha_down.tga", 9.0f),
                 {Turning(90, 0, 4.2f, 90, 40), Turning(90, 90, 4.3f, 90, 40), Turning(10, RandomAngle(), 5.3f, 46, 30),
                  Turning(10, RandomAngle(), 5.4f, 44, 30)});
    // Falls at ticks 2, 11, 20, 29, 38 and 47. None of these is a multiple of 6, so the two kinds
    // of shower never start in the same tick.
    if (effect.m_frame <= 50 && effect.m_frame % 9 == 2)
        MakeSparkleShower(effect, kGreatColumnSecondShower);
}

void MakeWarpRings(CVorEffect& effect, std::string_view texture)
{
    if (!FollowAndStart(effect))
        return;
    PlaySoundAtEffect(effect, kTeleportSound);
    CEffectPrim& prim = LaunchRings(effect, 60, texture, 4.0f);
    // From part 3 down to part 0 the rings get higher and narrower, from height 20 at scale 2.4 to
    // height 180 at scale 1.8, each a quarter turn further on. Part 0 also holds two ticks less
    // than the others.
    SetRing(prim.m_parts[3], Turning(20, 0, 2.4f, 84, 60));
    SetRing(prim.m_parts[2], Turning(45, 90, 2.2f, 86, 60));
    SetRing(prim.m_parts[1], Turning(70, 180, 2.0f, 88, 60));
    SetRing(prim.m_parts[0], Turning(180, 270, 1.8f, 90, 58));
}

// The rings stay where the owner stood when they were laid.
void MakeTeleportRings(CVorEffect& effect, std::string_view texture, int spread)
{
    if (effect.m_frame != 0)
        return;
    FollowOwner(effect);
    PlaySoundAtEffect(effect, kTeleportSound);
    CEffectPrim& prim = LaunchRings(effect, 57, texture, 4.0f);
    struct Ring {
        float height;
        int angle, alpha;
        float scale;
    };
    static constexpr Ring kRings[] = {{100, 180, 100, 1.5f}, {70, 270, 80, 3}, {40, 0, 60, 4}, {15, 90, 40, 5}};
    for (int i = 0; i < kPartCount; ++i) {
        const Ring& ring = kRings[i];
        // Each step of `spread` lifts a ring by 60 and takes 2 off its scale. The last ring, 15
        // high at scale 5, becomes 75 high at scale 3 with a spread of 1.
        RingRow row = Turning(60.0f * spread + ring.height, ring.angle, ring.scale - 2.0f * spread, 90 - i, 0);
        row.alpha = ring.alpha;
        PRIM_PART& part = SetRing(prim.m_parts[i], row);
        // Reads the radius back from the part, so it has to follow SetRing, which fills it.
        part.m_vertexFlags[1] = static_cast<int8_t>(ToInt(part.m_radius));
    }
}

void MakePortal(CVorEffect& effect)
{
    if (!FollowAndStart(effect))
        return;
    PlaySoundAtEffect(effect, "effect\\EF_Portal.wav", -150);
    SetRings(LaunchRings(effect, 60, "effect\\ring_blue.tga", 4.0f),
             {Turning(30, RandomAngle(), 3.7f, 90, 1400, 2), Turning(30, RandomAngle(), 3.4f, 90, 1400, 2),
              Turning(4, RandomAngle(), 3.6f, 10, 1400, 2), Turning(4, RandomAngle(), 3.7f, 5, 1400, 2)});
}

// The sound comes again every 14 ticks, and only then does the effect move to its owner.
void MakeReadyPortal(CVorEffect& effect)
{
    if (!IsDue(effect.m_frame, 14))
        return;
    PlaySoundAtOwner(effect, "effect\\EF_ReadyPortal.wav");
    // Tick 0 is due as well, so the rings start together with the first sound. They come after the
    // sound call because that is what brings the effect to its owner.
    if (effect.m_frame == 0)
        MakeRisingRings(effect, "effect\\ring_blue.tga", 5.0f, 100, 10, 1);
}

// Stays where it was launched.
void MakeGlassWallRing(CVorEffect& effect)
{
    if (IsDue(effect.m_frame, 100))
        MakeRisingRings(effect, "effect\\ring_white.tga", 16.0f, 100, 10, 1);
}

bool MakeGlassWall(CVorEffect& effect, std::string_view texture)
{
    if (FollowAndStart(effect)) {
        PlaySoundAtEffect(effect, kGlassWallSound);
        SetRings(LaunchRings(effect, 60, texture, 10.0f),
                 {Turning(34, RandomAngle(), 3.6f, 90, 5500), Turning(37, RandomAngle(), 3.3f, 90, 3080),
                  Turning(40, RandomAngle(), 3.0f, 90, 3080)});
    }
    effect.ProcessStrAnim(kUsualStrOffset);
    // False only in the tick that equals the lifetime, and true in all others.
    return effect.m_frame != effect.m_lifeTime;
}

bool MakeGlassWallPillars(CVorEffect& effect, std::string_view texture, int /*kind*/)
{
    // One set of three rings, laid in the tick given. The sets start 30 ticks apart and grow in
    // height from 13 to 80, and only the middle one sounds.
    struct Pillar {
        int tick;
        bool sounds;
        float radii[3];
        float scales[3];
        int lean;
    };
    static constexpr Pillar kPillars[] = {
        {0, false, {13, 14, 15}, {3.6f, 3.3f, 3.0f}, 25},
        {30, true, {34, 37, 40}, {3.6f, 3.3f, 3.0f}, 90},
        {60, false, {74, 77, 80}, {1.3f, 1.0f, 0.7f}, 90},
    };
    FollowOwner(effect);
    // The ticks in the table differ, so at most one row matches in a call, and in most ticks
    // nothing is launched.
    for (const Pillar& pillar : kPillars) {
        if (effect.m_frame != pillar.tick)
            continue;
        if (pillar.sounds)
            PlaySoundAtEffect(effect, kGlassWallSound);
        CEffectPrim& prim = LaunchRings(effect, 60, texture, 16.0f);
        for (int i = 0; i < 3; ++i)
            SetRing(prim.m_parts[i], Turning(pillar.radii[i], RandomAngle(), pillar.scales[i], pillar.lean, 3080));
    }
    return effect.m_frame != effect.m_lifeTime;
}

void MakeMagicCircle(CVorEffect& effect, int kind)
{
    const bool red = kind == 3;
    const float size = red ? 10.0f : 4.0f;
    // The first rings are laid where the effect was launched; from then on it goes with its owner.
    if (effect.m_frame != 0)
        FollowOwner(effect);
    if (effect.m_frame == 0) {
        // The circle is built up over ticks 0, 1 and 2, one primitive in each: standing rings,
        // then rising ones, then clouds. The later two are launched after FollowOwner has run in
        // the same tick.
        SetRings(LaunchRings(effect, 60, red ? "effect\\ring_red.tga" : "effect\\magic_violet.tga", size),
                 {Turning(50, RandomAngle(), 4, 90, 1400, 1), Turning(50, RandomAngle(), 3, 90, 1400, 1),
                  Turning(50, RandomAngle(), 2, 90, 1400, 1)});
    } else if (effect.m_frame == 1) {
        // `kind` ends up as the hold of the unused fourth part, so that part carries 0 for the
        // violet circle and 3 for the red one.
        MakeRisingRings(effect, red ? "effect\\ring_red.tga" : "effect\\ring_blue.tga", size, 3111, red ? 20 : 10,
                        kind);
    } else if (effect.m_frame == 2) {
        MakeCircleClouds(effect, size,
                         {Drifting(1.5f, 0, 9, 0), Drifting(3.5f, 90, 7.5f, 0), Drifting(5.5f, 180, 6, 0),
                          Drifting(7.5f, 270, 4.5f, 0)});
    }
}

void MakeMagicCircle2(CVorEffect& effect, int kind)
{
    if (effect.m_frame == 0) {
        // Kind 1 belongs to the row with the endless lifetime and passes -1 in place of a number
        // of ticks.
        const int hold = kind == 0 ? 1400 : -1;
        SetRings(LaunchRings(effect, 60, "effect\\magic_violet.tga", 4.0f),
                 {Turning(80, RandomAngle(), 7, 90, hold, 3), Turning(80, RandomAngle(), 5.5f, 90, hold, 3),
                  Turning(80, RandomAngle(), 4, 90, hold, 3)});
    } else if (effect.m_frame == 2) {
        MakeCircleClouds(
            effect, 4.0f,
            {Drifting(2.5f, 0, 13, 3), Drifting(5, 90, 11, 3), Drifting(7.5f, 180, 9, 3), Drifting(10, 270, 8, 3)});
    }
}

void LaunchNestedRings(CVorEffect& effect, int primId, std::string_view texture, float size, int layer)
{
    struct Layer {
        int angle; // of part 0; each next part a quarter turn on
        float scale;
        int leans[4];
    };
    static constexpr Layer kLayers[] = {
        {270, 2.5f, {53, 60, 55, 50}},
        {271, 2.7f, {52, 59, 54, 49}},
    };
    // Any layer other than 0 takes the second row, so the index cannot leave the table.
    const Layer& row = kLayers[layer == 0 ? 0 : 1];
    CEffectPrim& prim = LaunchRings(effect, primId, texture, size);
    for (int i = 0; i < kPartCount; ++i) {
        // The same value serves as height and as scale, so the rings widen as they rise. For part
        // 2 of the first layer it is 2.5 + 5 = 7.5, and the angle is 270 + 180 = 450, wrapped to
        // 90.
        const float scale = row.scale + 2.5f * i;
        SetRing(prim.m_parts[i], Turning(scale, (row.angle + 90 * i) % 360, scale, row.leans[i], 0));
    }
}

void MakeParticleFountain(CVorEffect& effect, std::string_view texture)
{
    // Winds the counter back one tick before the endless lifetime is reached. This has to stand
    // before the tests below, so that the same call runs as tick 0 and lays the column again, with
    // the nested rings following in ticks 1 and 2.
    if (effect.m_frame == kEndless - 1)
        effect.m_frame = 0;
    FollowOwner(effect);
    if (effect.m_frame == 1)
        LaunchNestedRings(effect, 65, texture, 11.0f, 0);
    else if (effect.m_frame == 2)
        LaunchNestedRings(effect, 65, texture, 4.0f, 1);
    if (effect.m_frame == 0) {
        CEffectPrim& column = effect.LaunchPrim(12);
        column.m_lifetime = kEndless;
        column.m_flags |= 1;
        column.m_distance = 15;
        column.m_anchorOffset.y -= 1.5f;
        column.m_pitch = 90;
        FadeInOver(column, 10, 128);
        FadeOutOver(column, 10);
        column.InitTrail();
        column.SetTexture("effect\\alpha_down.tga");
    }
    // A new particle starts every 10 ticks from tick 0 on. As each is launched for 70 ticks, about
    // seven are in the air at once.
    if (!IsDue(effect.m_frame, 10))
        return;
    constexpr int kParticleLife = 70;
    CEffectPrim& particle = LaunchFor(effect, 7, kParticleLife);
    // The division is between whole numbers, so it gives 0 or 1 and the distance is either 4.5 or
    // 5.25, with nothing in between.
    particle.m_distance = 4.5f + 0.75f * static_cast<float>(RandBelow(200) / 100);
    particle.m_distanceSpeed = 0.0005f;
    const int angle = RandBelow(360);
    particle.m_angle = angle;
    const bool forward = RandBelow(2) == 0;
    const float turn = 0.1f * RandBelow(11);
    // `turn` runs from 0 to 1, so a particle circles at 1.5 to 2.5 a tick, one way or the other,
    // and never stands still.
    particle.m_angleSpeed = forward ? 2.5f - turn : turn - 2.5f;
    particle.m_backSpeed = -0.3f;
    // The two minus signs make this positive, against the speed: 0.3 / 70 / 1.5 is about 0.00286.
    // Over 70 ticks that adds up to 0.2, which slows the particle from -0.3 to -0.1 without
    // turning it round.
    particle.m_backAccel = particle.m_backSpeed / kParticleLife / -1.5f;
    particle.m_matrix = TurnedBy(angle);
    // Turns a point straight ahead at the particle's distance by its start angle, so both the
    // distance and the matrix must be set before this line.
    particle.m_anchorOffset = C3dVector{0, 0, particle.m_distance} * particle.m_matrix;
    particle.m_size = 0.7f;
    // Whole-number division again: 70 / 3 gives a fade of 23 ticks.
    FadeOutOver(particle, kParticleLife / 3);
    particle.SetSprAndAct("이팩트\\particle1"_ko);
    particle.InitTrail();
}
