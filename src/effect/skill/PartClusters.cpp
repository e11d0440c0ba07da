// Flashes and wandering notes aimed at the target point, bobbing icons, falling bits of stone or lightning, motes that
// home in on the owner, glows of a kind, turning layers, and rings of frames that count, scroll or count down.
#include "effect/skill/PartClusters.h"

#include "effect/skill/Building.h"
#include "effect/skill/HealAndPortalRings.h"

namespace {

using enum EffectId;

// Launches composite primitives and fills in the starting values of their parts. The steps in the
// tables run on every tick; the Make functions they call first let the effect follow its owner,
// then return unless this is a launching tick. LaunchCluster makes the primitive and switches its
// parts on, after which the caller writes the slots of m_values, m_vertexFlags and m_extra. The
// same slot can serve different ends under different primitive ids, so values cannot be carried
// from one builder to another. MakeTurningLayers, the one builder offered to other files, launches
// its primitive directly.
enum class Parts { First, All };

// With its texture; the parts asked for are on and at their start.
CEffectPrim& LaunchCluster(CVorEffect& effect, int primId, std::string_view texture, Parts parts)
{
    CEffectPrim& prim = LaunchStandard(effect, primId, {texture});
    for (PRIM_PART& part : prim.m_parts) {
        // Parts that are not asked for are switched off explicitly, and their tick is left alone.
        // Callers that need another start tick must set it after this function returns.
        const bool on = parts == Parts::All || prim.IndexOf(part) == 0;
        part.m_active = on ? 1 : 0;
        if (on)
            part.m_tick = 0;
    }
    return prim;
}

int16_t ToTarget(const CVorEffect& effect)
{
    // Measured once, at launch, from the positions of that moment; the result is in degrees and
    // fits the 16-bit m_count that receives it.
    return static_cast<int16_t>(GroundDirAngle(effect.m_pos, effect.m_targetPos));
}

float Hundredths(int span)
{
    // The draw stays below span, so a span of 21 gives 0 to 0.20 in steps of 0.01.
    return 0.01f * static_cast<float>(RandBelow(span));
}

void MakeFlashSprite(CVorEffect& effect, int kind, std::string_view texture)
{
    // Guards the launch: the step calls this on every tick, but only the start may create a
    // primitive.
    if (!FollowAndStart(effect))
        return;
    PRIM_PART& part = LaunchCluster(effect, 154, texture, Parts::First).m_parts[0];
    part.m_scale = 100;
    part.m_values[0] = 50;
    part.m_radius = 5;
    part.m_values[2] = 80;
    part.m_count = ToTarget(effect);
    part.m_alpha = 0;
    // The kind is narrowed to int8_t here and in the other builders, so new kinds must stay within
    // -128 to 127.
    part.m_vertexFlags[0] = static_cast<int8_t>(kind);
}

// A heading near the target and its goal, then a pitch of 180 and its goal. The angles are brought into 0..360 as the
// sparks' own step keeps them: 360 stays, which their steering tells from 0.
void AimSpark(PRIM_PART& part, int first)
{
    // The caller must have set m_count to the target's angle before this. Five slots are written
    // from first on, so two sparks in one part need starts at least five apart.
    const int toward = part.m_count;
    part.m_values[first] = static_cast<float>(toward);
    for (int i = 1; i <= 2; ++i) {
        const int angle = toward - 45 + RandBelow(91);
        // The draw moves the angle by -45 to 45. Toward 20 with the lowest draw gives -25, stored
        // as 335; toward 350 with the highest gives 395, stored as 35; toward 315 with the highest
        // stays 360.
        part.m_values[first + i] = static_cast<float>(angle < 0 ? angle + 360 : angle > 360 ? angle - 360 : angle);
    }
    part.m_values[first + 3] = part.m_values[first + 4] = 180;
}

// Two sparks a part, on ticks 0, 10 and 20; the wide ones fly slower in all four parts.
void LaunchWanderingSparks(CVorEffect& effect, std::string_view texture, int kind, bool wide)
{
    // Comes before the tick test, so that the effect keeps following its owner between and after
    // the launches.
    FollowOwner(effect);
    if (!IsOneOf(effect.m_frame, 0, 10, 20))
        return;
    CEffectPrim& prim = LaunchCluster(effect, wide ? 170 : 155, texture, wide ? Parts::All : Parts::First);
    for (PRIM_PART& part : prim.m_parts) {
        // Matters for the narrow sparks, where LaunchCluster has switched on the first part alone.
        if (!part.IsActive())
            continue;
        // Gives 0.40 to 0.42 for the wide sparks and 0.80 to 1.00 for the others.
        part.m_radius = wide ? 0.4f + 0.001f * static_cast<float>(RandBelow(21)) : 0.8f + Hundredths(21);
        part.m_scale = 3 + 0.1f * static_cast<float>(RandBelow(21));
        part.m_count = ToTarget(effect);
        // Both points start at the same place, 5 above the origin, since negative y is up.
        part.m_extra.points[1] = part.m_offset = {0, -5, 0};
        // The first spark takes slots 0 to 4 and the second takes 5 to 9. Both read m_count, so
        // this has to follow the line that sets it.
        AimSpark(part, 0);
        AimSpark(part, 5);
        part.m_values[12] = part.m_values[13] = 0;
        part.m_vertexFlags[0] = static_cast<int8_t>(kind);
    }
}

void MakeWanderingSparks(CVorEffect& effect, std::string_view texture, int kind)
{
    LaunchWanderingSparks(effect, texture, kind, false);
}

void MakeWideWanderingSparks(CVorEffect& effect, std::string_view texture, int kind)
{
    LaunchWanderingSparks(effect, texture, kind, true);
}

void MakeBobbingIcon(CVorEffect& effect, std::string_view texture, int flag)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchCluster(effect, 156, texture, Parts::First);
    prim.m_size = 0;
    PRIM_PART& part = prim.m_parts[0];
    part.m_scale = 6;
    part.m_values[8] = 0;
    part.m_alpha = 120;
    // The position is split: x and z go into m_offset, while the height goes into m_extra[4], the
    // y of the second point in m_extra, 6 above the effect.
    part.m_offset.x = effect.m_pos.x;
    part.m_offset.z = effect.m_pos.z;
    part.m_extra[4] = effect.m_pos.y - 6;
    part.m_angle = static_cast<int16_t>(RandBelow(360));
    part.m_spin = 45;
    part.m_vertexFlags[0] = 0;
    // Reduces the argument to 0 or 1; a value other than 1 counts as 0.
    part.m_vertexFlags[1] = flag == 1 ? 1 : 0;
}

void MakeFallingBits(CVorEffect& effect, std::string_view texture)
{
    FollowOwner(effect);
    // One primitive on every tenth tick, with all its parts on. The limit of 1000 stops new
    // launches in an effect that lives longer; FallingStones ends well before it.
    if (effect.m_frame >= 1000 || !IsDue(effect.m_frame, 10))
        return;
    CEffectPrim& prim = LaunchCluster(effect, 157, texture, Parts::All);
    for (PRIM_PART& part : prim.m_parts) {
        // Each part draws its own values: a radius of 2.50 to 3.00, a scale of 7 to 10 and one of
        // three styles, so the bits of one launch differ.
        part.m_radius = 2.5f + Hundredths(51);
        part.m_scale = 7 + 0.1f * static_cast<float>(RandBelow(31));
        part.m_spin = static_cast<int16_t>(RandBelow(360));
        part.m_values[0] = static_cast<float>(RandBelow(33));
        // Gives -80 to -60, which is 60 to 80 up, as y grows downwards.
        part.m_offset.y = static_cast<float>(RandBelow(21) - 80);
        part.m_alpha = 0;
        part.m_vertexFlags[0] = static_cast<int8_t>(RandBelow(3));
    }
}

// Each mote starts 70 away in a random direction, up to 100 ticks late.
void MakeHomingMotes(CVorEffect& effect, std::string_view texture, int kind)
{
    constexpr float kStart = 70;
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchCluster(effect, 159, texture, Parts::All);
    for (PRIM_PART& part : prim.m_parts) {
        // Replaces the 0 from LaunchCluster. A start of -40 means the part has 40 ticks to wait
        // before it reaches tick 0.
        part.m_tick = -RandBelow(101);
        part.m_scale = 4;
        part.m_alpha = 0;
        const int up = RandBelow(360);
        const int around = RandBelow(360);
        // The two angles are kept as well as the position made from them below, so a change to one
        // must be made to the other.
        part.m_count = static_cast<int16_t>(up);
        part.m_angle = static_cast<int16_t>(around);
        part.m_values[0] = -5;
        part.m_values[1] = 0.5f;
        part.m_values[4] = 0;
        part.m_vertexFlags[0] = part.m_vertexFlags[1] = 0;
        part.m_vertexFlags[2] = static_cast<int8_t>(kind);
        // A point on a sphere of radius 70, whose centre lies 5 above the origin. With up at 0 and
        // around at 90 it is (0, 65, 0); with up at 90 it is (0, -5, 70), whatever around is.
        part.m_offset = {kStart * GetCos(up) * GetCos(around), kStart * GetCos(up) * GetSin(around) - 5,
                         kStart * GetSin(up)};
    }
}

void MakeKindGlow(CVorEffect& effect, std::string_view texture, int kind)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchCluster(effect, 160, texture, Parts::First);
    prim.m_size = 0;
    PRIM_PART& part = prim.m_parts[0];
    // Kinds 30 and 31 are large and stand at the effect's own height; other kinds are small and
    // sit 10 above it.
    const bool tree = kind == 30 || kind == 31;
    part.m_scale = tree ? 36 : 5;
    part.m_extra[4] = tree ? effect.m_pos.y : effect.m_pos.y - 10;
    // A second number derived from the kind: 30 gives 19, 31 gives 21 and the rest give 2. The
    // kind itself goes into m_vertexFlags[4] below.
    part.m_vertexFlags[1] = static_cast<int8_t>(kind == 30 ? 19 : kind == 31 ? 21 : 2);
    part.m_values[9] = 0;
    part.m_spin = 135;
    part.m_values[8] = 0;
    part.m_alpha = 0;
    part.m_offset.x = effect.m_pos.x;
    part.m_offset.z = effect.m_pos.z;
    part.m_angle = static_cast<int16_t>(RandBelow(360));
    part.m_vertexFlags[0] = 0;
    part.m_vertexFlags[4] = static_cast<int8_t>(kind);
}

// Rings of frames: the parts of the primitives launched on the first ticks stand 30 degrees apart.
struct FrameParts {
    int primId;
    // A radius of 0 means that the part keeps the radius it was launched with.
    float scale, radius;
    int alpha;
};

constexpr FrameParts kCounted{162, 100, 0, 255};
constexpr FrameParts kFrames{163, 50, 0, 255};
constexpr FrameParts kCountdown{164, 100, 15, 255};
constexpr FrameParts kDoubleCountdown{165, 0, 15, 0};
constexpr FrameParts kScrollingSmall{166, 6, 0, 205};
// Uses the same primitive id as the small one; the two differ in scale and alpha, and in the speed
// and band added by MakeScrollingFrameParts.
constexpr FrameParts kScrollingLarge{166, 10.5f, 0, 255};

CEffectPrim& LaunchFrameParts(CVorEffect& effect, std::string_view texture, const FrameParts& kind)
{
    CEffectPrim& prim = LaunchCluster(effect, kind.primId, texture, Parts::All);
    for (int k = 0; k < kPartCount; ++k) {
        PRIM_PART& part = prim.m_parts[k];
        // The 4 must match kPartCount, or the primitives of successive ticks would overlap or
        // leave gaps. Tick 0 covers 0 to 90 degrees, tick 1 covers 120 to 210 and tick 2 covers
        // 240 to 330, which closes the circle.
        part.m_count = static_cast<int16_t>(30 * (4 * effect.m_frame + k));
        part.m_values[1] = 0;
        part.m_scale = kind.scale;
        if (kind.radius > 0)
            part.m_radius = kind.radius;
        part.m_alpha = static_cast<int16_t>(kind.alpha);
    }
    return prim;
}

void LaunchFrameRing(CVorEffect& effect, std::string_view texture, const FrameParts& kind)
{
    FollowOwner(effect);
    // Three launching ticks, 0 to 2, make up one full ring.
    if (effect.m_frame > 2)
        return;
    CEffectPrim& prim = LaunchFrameParts(effect, texture, kind);
    // Compares addresses and not contents, so this works only when the caller passes
    // kDoubleCountdown itself. A copy with equal values would not get its slot 10 cleared.
    if (&kind == &kDoubleCountdown) {
        for (PRIM_PART& part : prim.m_parts)
            part.m_values[10] = 0;
    }
}

void MakeCountedParts(CVorEffect& effect, std::string_view texture)
{
    LaunchFrameRing(effect, texture, kCounted);
}

void MakeFrameParts(CVorEffect& effect, std::string_view texture)
{
    LaunchFrameRing(effect, texture, kFrames);
}

void MakeCountdownFrameParts(CVorEffect& effect, std::string_view texture)
{
    LaunchFrameRing(effect, texture, kCountdown);
}

void MakeDoubleCountdownParts(CVorEffect& effect, std::string_view texture)
{
    LaunchFrameRing(effect, texture, kDoubleCountdown);
}

void MakeScrollingFrameParts(CVorEffect& effect, std::string_view texture)
{
    FollowOwner(effect);
    // Two launching ticks here, so the angles of each band run from 0 to 210.
    if (effect.m_frame > 1)
        return;
    // The first entry names std::tuple and thereby fixes the type for the second, whose members
    // must match it: a pointer, a float and an int.
    for (const auto& [kind, speed, band] : {std::tuple{&kScrollingSmall, 0.01f, 0}, {&kScrollingLarge, 0.015f, 1}}) {
        CEffectPrim& prim = LaunchFrameParts(effect, texture, *kind);
        for (PRIM_PART& part : prim.m_parts) {
            part.m_values[2] = speed;
            part.m_values[3] = static_cast<float>(band);
        }
    }
}

void FlashAndNotes(CVorEffect& effect, int kind)
{
    // The three calls keep different times: the flash launches once, at the start, and each melody
    // launches on ticks 0, 10 and 20.
    MakeFlashSprite(effect, kind, "effect\\line3.tga");
    MakeWanderingSparks(effect, "effect\\melody_a.bmp", kind);
    MakeWanderingSparks(effect, "effect\\melody_b.bmp", kind);
}

struct HomingRow {
    EffectId id;
    int lifetime;
    int kind;
    std::string_view sound; // on tick 10, from the owner
};

constexpr HomingRow kHomingMotes[] = {
    {HomingMotes, 500, 0, "effect\\LG_EXEEDBREAK.wav"},
    {HomingMotes1, 500, 1, ""},
    {HomingMotes2, 500, 2, "effect\\LG_BANDING.wav"},
    {HomingMotes3, 500, 3, "effect\\LG_INSPIRATION.wav"},
};

void HomingMotesStep(CVorEffect& effect)
{
    const HomingRow& row = RowOf(kHomingMotes, effect);
    // Runs on every tick, but MakeHomingMotes launches at the start alone, so the effect gets 40
    // primitives in all and not 40 a tick.
    for (int i = 0; i < 40; ++i)
        MakeHomingMotes(effect, "effect\\alpha_center.tga", row.kind);
    if (effect.m_frame == 10 && !row.sound.empty())
        PlaySoundAtOwner(effect, row.sound);
}

void GlowWithGlassWall(CVorEffect& effect)
{
    // Kind 30 picks the large glow at foot height.
    MakeKindGlow(effect, "effect\\ef_epitree.tga", 30);
    MakeGlassWallRing(effect);
    MakeGlassWallPillars(effect, "effect\\alpha_down.tga", 1);
}

const EffectRows kHomingRows(kHomingMotes, HomingMotesStep);

const EffectRows kRows{
    {MelodyFlash, 300, [](CVorEffect& e) { FlashAndNotes(e, 0); }},
    {MelodyFlash1, 300, [](CVorEffect& e) { FlashAndNotes(e, 1); }},
    {LineFlash, 300, [](CVorEffect& e) { MakeFlashSprite(e, 2, "effect\\line3.tga"); }},
    {WanderingNotes, 200,
     [](CVorEffect& e) {
         // Two rounds of two textures make four primitives on each of the ticks 0, 10 and 20,
         // twelve in all.
         for (int i = 0; i < 2; ++i) {
             MakeWideWanderingSparks(e, "effect\\melody_a.bmp", 1);
             MakeWideWanderingSparks(e, "effect\\melody_b.bmp", 1);
         }
     }},
    {BobbingNote, 29999, [](CVorEffect& e) { MakeBobbingIcon(e, "effect\\melody_a.bmp", 0); }},
    {BobbingNote1, 29999, [](CVorEffect& e) { MakeBobbingIcon(e, "effect\\melody_a.bmp", 1); }},
    {FallingLightning, 1000, [](CVorEffect& e) { MakeFallingBits(e, "effect\\번개1.bmp"_ko); }},
    {FallingStones, 100,
     [](CVorEffect& e) {
         // Plays once, one tick after the first stones are launched on tick 0.
         if (e.m_frame == 1)
             PlaySoundAtListener("effect\\매직 크래쉬.wav"_ko);
         MakeFallingBits(e, "effect\\stone_part.bmp");
     }},
    {TreeGlow, 9999, GlowWithGlassWall},
    {CountedGlows, 500, [](CVorEffect& e) { MakeCountedParts(e, "effect\\alpha_center.tga"); }},
    {ShockFrames, 500, [](CVorEffect& e) { MakeFrameParts(e, "effect\\shockwave_c.bmp"); }},
    {ShockCountdown, 500, [](CVorEffect& e) { MakeCountdownFrameParts(e, "effect\\shockwave_c.bmp"); }},
    {ShockDoubleCountdown, 5000, [](CVorEffect& e) { MakeDoubleCountdownParts(e, "effect\\shockwave_c.bmp"); }},
    {ShockScroll, 5000, [](CVorEffect& e) { MakeScrollingFrameParts(e, "effect\\shockwave_c.bmp"); }},
};

} // namespace

void MakeTurningLayers(CVorEffect& effect, std::string_view texture, int kind)
{
    if (!FollowAndStart(effect))
        return;
    // Does not go through LaunchCluster, which can switch on one part or all of them, whereas this
    // needs exactly two.
    CEffectPrim& prim = LaunchStandard(effect, 161, {texture});
    // Kinds 1, 2 and 3 give 15, 17 and 18, and other kinds give 4. Kind 3 also gets larger parts
    // below, 24 instead of 15.
    prim.m_size = kind == 1 ? 15 : kind == 2 ? 17 : kind == 3 ? 18 : 4;
    for (int k = 0; k < 2; ++k) {
        PRIM_PART& part = prim.m_parts[k];
        part.m_active = 1;
        part.m_scale = kind == 3 ? 24 : 15;
        part.m_tick = 0;
        // Puts the layers at 0 and 180 degrees.
        part.m_count = static_cast<int16_t>(180 * k);
        part.m_alpha = 200;
        part.m_values[0] = -1;
    }
}
