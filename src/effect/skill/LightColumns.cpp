// Holy, lightning and wind skills: columns of white light that rise from the owner, lightning strands, showers of
// sparks and puffs, white flares and streaks, and whirls of wind and cloud.
#include "effect/skill/LightColumns.h"

#include "actor/CGameActor.h"
#include "effect/skill/Building.h"

namespace {

using enum EffectId;

// Fills primitives whose four parts are each a column, strand, spark, puff or ring of their own.
// The rows at the end call one or more builders in each tick; a builder tests the tick itself and,
// when it is due, launches a primitive and sets up its parts. Where some parts may stay unused,
// all are switched off first and the wanted ones switched on again. Most builders follow the owner
// before that, because parts copy the effect's position. The builders behind the unnamed namespace
// are open to other effects too.
constexpr std::string_view kColumnTexture = "effect\\white02.bmp";
constexpr std::string_view kStrandTexture = "effect\\elec1.tga";

// Zeroes all but the first of the part's values and flags.
void ClearTail(PRIM_PART& part)
{
    // The first entries are left alone because the callers set them themselves. Later entries must
    // be written after this call or they are lost; m_extra is not touched.
    std::fill(part.m_values.begin() + 1, part.m_values.end(), 0.0f);
    std::fill(part.m_vertexFlags.begin() + 1, part.m_vertexFlags.end(), int8_t{0});
}

// How the four parts of one column of light start. Each random number is drawn afresh for each part.
struct Column {
    int firstTick, lastTick; // on which the builder launches, one primitive a tick
    int delay, delaySpan;    // the part starts delay + a draw below delaySpan ticks late
    float radius;
    int alphaSpan;
    int width, widthSpan;
    // Below zero means unset because zero is a usable growth. A growth of 0.6 gives each part 0.6
    // to 1.2.
    float growth = -1; // and a tenth of a draw below 7; below 0 none is set
    // At 0 the part's m_extra[1] is left as the launch made it.
    float length = 0;
};

// Null outside the column's ticks.
CEffectPrim* LaunchColumn(CVorEffect& effect, int primId, const Column& column, int kind)
{
    // Both ends count, so ticks 0 to 3 give four primitives and sixteen parts.
    if (!IsDuring(effect, column.firstTick, column.lastTick))
        return nullptr;
    CEffectPrim& prim = LaunchStandard(effect, primId, {kColumnTexture});
    prim.m_size = 0;
    SwitchOffParts(prim);
    for (PRIM_PART& part : prim.m_parts) {
        part.m_active = 1;
        // A negative tick is the delay: the part has to count up to zero before it starts. With 30
        // and 41 it waits 30 to 70 ticks.
        part.m_tick = -(column.delay + RandBelow(column.delaySpan));
        part.m_radius = column.radius;
        // The largest span in use, 121, gives 125 to 245, which stays below 255.
        part.m_alpha = 125 + RandBelow(column.alphaSpan);
        part.m_count = RandBelow(360); // which way it leans
        part.m_scale = static_cast<float>(column.width + RandBelow(column.widthSpan));
        part.m_values[0] = 0;
        if (column.growth >= 0)
            part.m_extra[0] = column.growth + 0.1f * static_cast<float>(RandBelow(7));
        // Copies the position of this tick, so the caller must have followed the owner first.
        part.m_offset = effect.m_pos;
        if (column.length > 0)
            part.m_extra[1] = column.length;
        ClearTail(part);
        part.m_vertexFlags[0] = 0;
        part.m_hold = kind;
    }
    return &prim;
}

void MakeWhiteSparks(CVorEffect& effect, int kind)
{
    FollowOwner(effect);
    // Growth and length keep their defaults here, so neither is written to the parts.
    LaunchColumn(effect, 70, {0, 3, 0, 26, 0.1f, 51, 6, 8}, kind);
}

// The column has grown for ten ticks before it is first drawn: its height moves up the points as it rises.
void PreGrow(CEffectPrim& prim, int points)
{
    // Ten steps of 6 reach 60, well under the cap of 180. With three points the values end as 60,
    // 60, 54 and 48. This relies on the values starting at zero, as LaunchColumn leaves them.
    constexpr int kSteps = 10;
    constexpr float kRise = 6, kHighest = 180;
    for (PRIM_PART& part : prim.m_parts) {
        for (int step = 0; step < kSteps; ++step) {
            part.m_values[0] = std::min(part.m_values[0] + kRise, kHighest);
            // Runs from the last point down, so that each takes its neighbour's old value;
            // upwards, the newest height would be copied into all of them.
            for (int k = points; k >= 1; --k)
                part.m_values[k] = part.m_values[k - 1];
        }
    }
}

// Only kinds 1 and 3 have a column; any other shows nothing.
void MakeWhiteColumn(CVorEffect& effect, int kind)
{
    FollowOwner(effect);
    if (kind == 1) {
        // Null after tick 1, so just the two primitives launched here are grown in advance.
        if (CEffectPrim* prim = LaunchColumn(effect, 100, {0, 1, 0, 11, 0.1f, 51, 5, 5, 0.6f, 3}, kind))
            PreGrow(*prim, 3);
    } else if (kind == 3) {
        // Five primitives, whose parts wait 30 to 70 ticks before they show.
        LaunchColumn(effect, 100, {0, 4, 30, 41, 0.07f, 121, 6, 6, 0.6f, 4}, kind);
    }
}

void MakeWhiteColumnLate(CVorEffect& effect, int kind)
{
    FollowOwner(effect);
    // Four primitives from tick 6 to tick 9. Kind 3 halves the radius.
    LaunchColumn(effect, 100, {6, 9, 0, 31, kind == 3 ? 0.05f : 0.1f, 121, 6, 6, 0.8f, 4}, kind);
}

// The columns lean away from the target.
void MakeWhiteColumnTurned(CVorEffect& effect, int kind)
{
    FollowOwner(effect);
    const Column column =
        kind == 3 ? Column{0, 2, 25, 21, 0.06f, 121, 6, 7, 0.8f, 3} : Column{0, 2, 15, 26, 0.07f, 121, 6, 7, 0.8f, 3};
    CEffectPrim* prim = LaunchColumn(effect, 100, column, kind);
    // Later ticks launch nothing and have no parts to turn.
    if (!prim)
        return;
    prim->m_offset = effect.m_targetPos;
    prim->m_pos = effect.m_pos;
    // Measured from the target to the effect, which makes it the direction away from the target.
    const int away = GroundDirAngle(effect.m_targetPos, effect.m_pos);
    for (PRIM_PART& part : prim->m_parts)
        part.m_count = Wrap(away + RandBelow(121) - 60, 360);
}

// Four strands fanned 45 degrees apart from the angle base, one primitive in each of four ticks from the first.
void LaunchStrands(CVorEffect& effect, int firstTick, int kind, int angleBase, float lift = 0)
{
    // Runs ahead of the tick test, so the effect keeps following after the last strand is
    // launched.
    FollowOwner(effect);
    if (!IsDuring(effect, firstTick, firstTick + 3))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 101, {kStrandTexture});
    prim.m_size = 0;
    SwitchOffParts(prim);
    for (int i = 0; i < kPartCount; ++i) {
        PRIM_PART& part = prim.m_parts[i];
        part.m_active = 1;
        part.m_tick = 0;
        part.m_radius = 0.1f;
        part.m_alpha = 0;
        // Base 0 gives 0, 45, 90 and 135 degrees; base 180 gives the opposite four, so two calls
        // fill the circle.
        part.m_count = 45 * i + angleBase;
        part.m_scale = 0;
        part.m_values[0] = 0;
        part.m_extra[0] = 0.01f * static_cast<float>(RandBelow(11));
        part.m_offset = effect.m_pos;
        // Negative y is up. The position has to be copied first, or it would overwrite the lift.
        part.m_offset.y -= lift;
        part.m_extra[1] = 20;
        ClearTail(part);
        part.m_vertexFlags[0] = 0;
        part.m_hold = kind;
        part.m_spin = 0;
    }
}

void MakeLightningStrikeLate(CVorEffect& effect, int kind, int angleBase)
{
    LaunchStrands(effect, 20, kind, angleBase);
}

void MakeLightningStrikeMid(CVorEffect& effect, int kind, int angleBase)
{
    LaunchStrands(effect, 11, kind, angleBase);
}

// These strands start a little higher.
void MakeLightningStrikeEarly(CVorEffect& effect, int kind, int angleBase)
{
    constexpr float kLift = 5;
    LaunchStrands(effect, 0, kind, angleBase, kLift);
}

void MakeLightningBeam(CVorEffect& effect, int kind)
{
    // Follows the owner in every tick, but lets only the start through.
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 102, {kStrandTexture});
    prim.m_size = 0;
    // Unlike the fans, every part points the same way, from the effect to its target.
    const int towards = GroundDirAngle(effect.m_pos, effect.m_targetPos);
    for (int i = 0; i < kPartCount; ++i) {
        PRIM_PART& part = prim.m_parts[i];
        part.m_active = 1;
        part.m_tick = 0;
        part.m_radius = 0.1f;
        part.m_alpha = 0;
        part.m_count = towards;
        part.m_scale = 0;
        // Gives 0, 180, 0 and 180, so the parts start on two opposite sides.
        part.m_values[0] = static_cast<float>(180 * i % 360); // the two strands twist about each other
        part.m_extra[0] = 0.2f + 0.01f * static_cast<float>(RandBelow(6));
        part.m_offset = effect.m_pos;
        part.m_extra[1] = 20;
        ClearTail(part);
        part.m_hold = kind;
    }
}

// A spark flies off in a random direction and falls back, in part 0 or, for kind 1, in all four parts.
void MakeLightBurst(CVorEffect& effect, std::string_view texture, int kind)
{
    FollowOwner(effect);
    // Kind 0 bursts at tick 35, together with the puffs of MakePopCloud, and kind 1 at once. For
    // other kinds the number itself is the tick.
    const int tick = kind == 0 ? 35 : kind == 1 ? 0 : static_cast<int16_t>(kind);
    if (effect.m_frame != tick)
        return;
    CEffectPrim& prim = LaunchStandard(effect, 96, {texture});
    prim.m_size = 0;
    SwitchOffParts(prim);
    if (kind != 0 && kind != 1)
        return;
    const bool isSmall = kind == 1;
    for (int i = 0; i < (isSmall ? kPartCount : 1); ++i) {
        PRIM_PART& part = prim.m_parts[i];
        part.m_active = 1;
        part.m_radius = isSmall ? 0.08f + 0.005f * static_cast<float>(RandBelow(11))
                                : 0.1f + 0.01f * static_cast<float>(RandBelow(16));
        part.m_scale =
            isSmall ? 2 + 0.05f * static_cast<float>(RandBelow(11)) : 3 + 0.1f * static_cast<float>(RandBelow(11));
        // Spreads the starts over 26 ticks, so that a burst does not leave as one shell.
        part.m_tick = -RandBelow(26);
        part.m_alpha = 0;
        // Entries 3, 4 and 5 are the starting push along x, y and z. Negative y is up, so sparks
        // leave level or rising by up to 7.
        part.m_extra[4] = static_cast<float>(-RandBelow(8));
        const int heading = RandBelow(360);
        const float speed = isSmall ? 3.5f : 2.5f;
        part.m_extra[3] = speed * GetCos(heading);
        part.m_extra[5] = speed * GetSin(heading);
        // Four separate random angles, so that no two sparks look turned alike.
        for (int v = 0; v < 4; ++v)
            part.m_values[v] = static_cast<float>(RandBelow(360));
        part.m_vertexFlags[0] = isSmall ? 2 : 1;
    }
}

// Puffs that spread over a quarter turn from the angle base. Stays where the effect was left.
void MakePopCloud(CVorEffect& effect, std::string_view texture, int angleBase)
{
    // The same tick as the kind 0 burst, so sparks and puffs appear together; change both at once.
    constexpr int kPopTick = 35;
    if (effect.m_frame != kPopTick)
        return;
    CEffectPrim& prim = LaunchStandard(effect, 94, {texture});
    prim.m_size = 0;
    for (PRIM_PART& part : prim.m_parts) {
        part.m_active = 1;
        part.m_scale = 2.5f + 0.2f * static_cast<float>(RandBelow(11));
        part.m_alpha = 0;
        // Bases up to 270 stay within 359. The wrap is for larger ones, and a single subtraction
        // is enough below 630.
        int heading = angleBase + RandBelow(90);
        if (heading > 359)
            heading -= 360;
        part.m_tick = -RandBelow(11);
        part.m_count = heading;
        part.m_radius = 0.03f;
        part.m_extra[3] = 4 * GetCos(heading);
        part.m_extra[5] = 4 * GetSin(heading);
        part.m_extra[4] = 0;
        part.m_offset.y = -4;
        for (int v = 0; v < 4; ++v)
            part.m_values[v] = static_cast<float>(RandBelow(360));
    }
}

void MakeWhiteFlare(CVorEffect& effect, std::string_view texture)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 114, {texture});
    prim.m_size = 5;
    // One flare per primitive: the other three parts stay off.
    SwitchOffParts(prim);
    PRIM_PART& part = prim.m_parts[0];
    part.m_active = 1;
    part.m_scale = 1.6f;
    part.m_count = RandBelow(360);
    part.m_angle = RandBelow(360);
    part.m_alpha = 0;
    part.m_values[0] = -12;
    // A draw of 0 to 30 fits the signed byte and gives flares different starts.
    part.m_vertexFlags[0] = static_cast<int8_t>(RandBelow(31));
}

void MakeWhiteSparksTinted(CVorEffect& effect)
{
    MakeWhiteSparks(effect, 2);
    // The tint is set again in each tick from 10 to 20.
    if (IsDuring(effect, 10, 20))
        TintOwner(effect, 255, 120, 50, kLookGlow);
}

// Two fans of strands, back to back.
void StrikeTwice(CVorEffect& effect, void (*strike)(CVorEffect&, int, int))
{
    // The strike runs in every tick and tests the tick itself, so both calls launch in the same
    // ticks.
    strike(effect, 0, 0);
    strike(effect, 0, 180);
}

constexpr std::string_view kBurstTexture = "effect\\whitelight.tga";

void BurstAndPuff(CVorEffect& effect)
{
    // Called thirty times in each tick, but it launches in tick 35 alone. That makes thirty
    // primitives with one spark each.
    Repeat(30, [&] { MakeLightBurst(effect, kBurstTexture, 0); });
    constexpr std::string_view kPuffs[] = {"effect\\peong1.tga", "effect\\peong2.tga", "effect\\peong3.tga",
                                           "effect\\peong2.tga"};
    // Each puff texture covers one quarter, from 0, 90, 180 and 270 degrees, so together they
    // close the circle.
    for (int i = 0; i < 4; ++i)
        MakePopCloud(effect, kPuffs[i], 90 * i);
}

void Dodge(CVorEffect& effect)
{
    SoundAt(effect, 15, "effect\\T_회피.wav"_ko);
    // Thirty primitives with four small sparks each, 120 in all, launched in tick 0.
    Repeat(30, [&] { MakeLightBurst(effect, kBurstTexture, 1); });
}

// Sparks burst off as the owner strikes a held pose.
void DodgeAndStrike(CVorEffect& effect)
{
    constexpr int kPoseTick = 15;
    Dodge(effect);
    // Null when the owner is no actor; then the burst is shown without the pose.
    CGameActor* actor = OwnerActor(effect);
    if (effect.m_frame != kPoseTick || !actor)
        return;
    actor->m_state = ActorState::HeldStrike;
    actor->SetMotionSequence(kPcSkill, 2, 2, kPcSkill, 2, true, 25, false);
}

struct FlashSpray {
    EffectId id;
    int lifetime;
    // The number of primitives. Each has four flashes, so 20 means 80.
    int kind, times;
};

constexpr FlashSpray kFlashSprays[] = {
    {Intimidate, 999, 0, 20},
    {WhiteFlash3, 999, 3, 20},
    {TriangleFlash, 999, 4, 10},
    {WhiteFlashes, 999, 2, 16},
};

void SprayFlashes(CVorEffect& effect)
{
    const FlashSpray& row = RowOf(kFlashSprays, effect);
    // The two ids share both sounds, one at the start and one at tick 35.
    if (row.id == Intimidate || row.id == WhiteFlash3) {
        SoundAt(effect, 0, "effect\\EF_Bash.wav");
        if (effect.m_frame == 35)
            PlaySoundAtEffect(effect, "effect\\rog_intimidate.wav");
    } else if (row.id == TriangleFlash && effect.m_frame == 25) {
        PlaySoundAtEffect(effect, "effect\\triangle.wav");
    }
    // Past tick 0 these calls do nothing, since MakeWhiteFlash tests the tick itself.
    Repeat(row.times, [&] { MakeWhiteFlash(effect, row.kind); });
}

// A whirl of wind with two rings of cloud, in which the owner may turn.
struct Whirl {
    EffectId id;
    int lifetime;
    int kind;
    std::string_view sound = {}; // at the owner, in the sound tick
    // Has no effect while the sound is empty.
    int soundTick = 5;
    int turn = 0; // degrees a tick, up to the last turning tick
    // The turning tick itself still counts, so 47 means 48 turns.
    int lastTurningTick = 0;
};

const Whirl kWhirls[] = {
    {.id = StormKick,
     .lifetime = 100,
     .kind = 0,
     .sound = "effect\\T_회오리차기.wav"_ko,
     .turn = 30,
     .lastTurningTick = 47},
    {.id = StormSwirl1, .lifetime = 100, .kind = 1, .turn = 14, .lastTurningTick = 50},
    {.id = IceSwirl, .lifetime = 100, .kind = 6, .sound = "ice_titan_attack.wav"},
    {.id = StormSwirlShort, .lifetime = 100, .kind = 3},
    {.id = ReverberationSwirl, .lifetime = 100, .kind = 11, .sound = "effect\\REVERBERATION.wav", .soundTick = 0},
    {.id = StormSwirlLong, .lifetime = 1000, .kind = 2},
};

void Whirls(CVorEffect& effect)
{
    const Whirl& row = RowOf(kWhirls, effect);
    if (!row.sound.empty())
        SoundAt(effect, row.soundTick, row.sound);
    // The swirl and both cloud rings are launched at the start; the later calls just follow the
    // owner.
    MakeStormSwirl(effect, "effect\\storm2.tga", row.kind);
    MakeCloudSwirl(effect, 2);
    MakeCloudSwirl(effect, 3);
    // StormKick turns 48 times by 30 degrees, 1440 in all, so the owner ends four full turns later
    // facing the same way. StormSwirl1 turns 51 times by 14, 714 in all, and ends 6 degrees short
    // of two turns.
    if (row.turn && effect.m_frame <= row.lastTurningTick) {
        float& heading = effect.Owner().m_heading;
        heading += static_cast<float>(row.turn);
        // One subtraction is enough because a turn is far below 360: 350 plus 30 becomes 20.
        if (heading > 360)
            heading -= 360;
    }
}

const EffectRows kFlashSprayRows(kFlashSprays, SprayFlashes);
const EffectRows kWhirlRows(kWhirls, Whirls);
const EffectRows kRows{
    {WhiteSparks, 200, [](CVorEffect& effect) { MakeWhiteSparks(effect, 0); }},
    {WhiteSparks8, 200, [](CVorEffect& effect) { MakeWhiteSparks(effect, 8); }},
    {TintedWhiteSparks, 200, MakeWhiteSparksTinted},
    {WhiteColumn, 200, [](CVorEffect& effect) { MakeWhiteColumn(effect, 0); }},
    {WhiteColumn3, 200, [](CVorEffect& effect) { MakeWhiteColumn(effect, 3); }},
    {WhiteColumn1, 50, [](CVorEffect& effect) { MakeWhiteColumn(effect, 1); }},
    {WhiteColumnLate, 200, [](CVorEffect& effect) { MakeWhiteColumnLate(effect, 3); }},
    {WhiteColumnTurned, 200, [](CVorEffect& effect) { MakeWhiteColumnTurned(effect, 3); }},
    {LightningStrikeLate, 300,
     [](CVorEffect& effect) {
         // The sound comes five ticks after the first strands, which start at tick 20.
         SoundAt(effect, 25, "effect\\T_전기.wav"_ko);
         StrikeTwice(effect, MakeLightningStrikeLate);
     }},
    {LightningStrikeMid, 150, [](CVorEffect& effect) { StrikeTwice(effect, MakeLightningStrikeMid); }},
    {MagneticField, 300,
     [](CVorEffect& effect) {
         SoundAt(effect, 5, "effect\\MAGNETICFIELD.wav");
         StrikeTwice(effect, MakeLightningStrikeEarly);
     }},
    {LightningBeam, 300, [](CVorEffect& effect) { Repeat(2, [&] { MakeLightningBeam(effect, 0); }); }},
    {PopCloud, 300, BurstAndPuff},
    {DodgeBurst, 200, Dodge},
    {MotionSequence, 300, DodgeAndStrike},
    {WhiteFlare, 29999, [](CVorEffect& effect) { MakeWhiteFlare(effect, kColumnTexture); }},
    {SwirlGlow, 1999,
     [](CVorEffect& effect) {
         // Kind 10 is the narrow form of the swirl, which leaves room for the glow disc.
         MakeStormSwirl(effect, "effect\\storm2.tga", 10);
         MakeGlowDisc(effect, "effect\\white01.bmp");
     }},
};

struct CloudRing {
    float radius, radiusStep;
    float width, widthStep; // and, for kinds 0 and 1, a draw below 101 of `jitter`
    float jitter;
};

// The row is the kind. Each of the four parts adds one step: kind 2 has radii 48, 43, 38 and 33
// with widths 14, 12, 10 and 8.
constexpr CloudRing kCloudRings[] = {
    {5, 2, 4.5f, 0, 0.03f},
    {3, 2, 2.5f, 0, 0.01f},
    {48, -5, 14, -2, 0},
    {28, -5, 6, -1, 0},
};

} // namespace

void MakeThunderFlash(CVorEffect& effect, std::string_view texture)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 81, {texture});
    prim.m_actFrameCount = 2; // the second picture is never given
    for (PRIM_PART& part : prim.m_parts) {
        part.m_active = 1;
        part.m_tick = 0;
        part.m_alpha = 40;
        part.m_scale = 1;
        part.m_values[3] = 10;
        part.m_count = RandBelow(360);
        part.m_angle = RandBelow(360);
        part.m_spin = RandBelow(360);
        part.m_radius = static_cast<float>(1 + RandBelow(2));
        // One draw decides all three values, so a part gets 105, 105, 255 or 55, 55, 225 and no
        // mixture.
        const bool isBright = RandBelow(2) == 0;
        part.m_values[0] = part.m_values[1] = isBright ? 105 : 55;
        part.m_values[2] = isBright ? 255 : 225;
    }
}

// The effect stays where its owner stood in the first tick, a little lower.
void MakeWhiteFlash(CVorEffect& effect, int kind)
{
    // This test comes before the follow, unlike in most builders, and that is why the effect does
    // not move with its owner later.
    if (effect.m_frame != 0)
        return;
    FollowOwner(effect);
    effect.m_pos.y -= 9;
    CEffectPrim& prim = LaunchStandard(effect, 43, {kind == 4 ? "effect\\white03.bmp" : "effect\\white01.bmp"});
    for (PRIM_PART& part : prim.m_parts) {
        part.m_active = 1;
        part.m_offset = effect.m_targetPos;
        switch (kind) {
        case 2:
            // The spread of delays keeps the flashes from showing at once. Kind 2 waits 0 to 50
            // ticks in steps of two, kind 3 waits 70 to 99, kind 4 waits 30 to 49.
            part.m_tick = -2 * RandBelow(26);
            part.m_vertexFlags[0] = 2;
            part.m_values[1] = 2.5f;
            break;
        case 3:
        case 4:
            part.m_tick = kind == 3 ? -70 - RandBelow(30) : -30 - RandBelow(20);
            // A random flag of 3, 4 or 5 for each part, where kind 2 and the default use a fixed
            // one.
            part.m_vertexFlags[0] = static_cast<int8_t>(3 + RandBelow(3));
            part.m_values[1] = kind == 3 ? 4.0f : 3.0f;
            break;
        default:
            part.m_tick = -70 - RandBelow(30);
            part.m_vertexFlags[0] = 0;
            part.m_values[1] = 3.5f;
        }
        part.m_scale = 12;
        part.m_values[0] = 1.5f;
        part.m_count = RandBelow(360);
        part.m_spin = RandBelow(360);
        part.m_angle = RandBelow(360);
        part.m_values[2] = static_cast<float>(RandBelow(360));
        part.m_alpha = 0;
    }
}

void MakeStormSwirl(CVorEffect& effect, std::string_view texture, int kind)
{
    constexpr int kTight = 10;
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 103, {texture});
    prim.m_size = 0;
    SwitchOffParts(prim);
    PRIM_PART& part = prim.m_parts[0];
    part.m_active = 1;
    part.m_tick = 0;
    part.m_radius = 40;
    part.m_alpha = 0;
    part.m_angle = RandBelow(360);
    part.m_scale = 2;
    part.m_values[0] = 50;
    part.m_values[1] = 5;
    part.m_vertexFlags[0] = 10;
    // The kind is kept in a signed byte, so it must not exceed 127.
    part.m_vertexFlags[4] = static_cast<int8_t>(kind);
    part.m_vertexFlags[5] = 0;
    // Overrides some of the values above, so it has to come after them. The tight form starts with
    // radius 14 instead of 40 and with scale 0.
    if (kind == kTight) {
        part.m_radius = 14;
        part.m_values[0] = 70;
        part.m_vertexFlags[0] = 14;
        part.m_scale = 0;
        part.m_vertexFlags[5] = 1;
    } else if (kind == 2) {
        part.m_vertexFlags[5] = 10;
    }
}

void MakeCloudSwirl(CVorEffect& effect, int kind)
{
    // Following comes first, so even a kind outside the table keeps the effect on its owner. The
    // range covers exactly the four rows and guards the lookup below.
    if (!FollowAndStart(effect) || !InRange(kind, 0, 3))
        return;
    const CloudRing& ring = kCloudRings[kind];
    CEffectPrim& prim = LaunchStandard(effect, 62, {"effect\\cloud11.tga"});
    prim.m_size = kind == 1 ? 8 : 5;
    for (int i = 0; i < kPartCount; ++i) {
        const auto step = static_cast<float>(i);
        // A random number is drawn only where there is jitter. Kind 0 adds up to 3 to a width of
        // 4.5, kind 1 up to 1 to 2.5.
        const float jitter = ring.jitter * static_cast<float>(ring.jitter > 0 ? RandBelow(101) : 0);
        SetRing(prim.m_parts[i], {.spin = 30,
                                  .radius = ring.radius + ring.radiusStep * step,
                                  .angle = 90 * i,
                                  .scale = ring.width + ring.widthStep * step + jitter,
                                  .count = 80 + RandBelow(21),
                                  .hold = kind <= 1 ? 1 : 2,
                                  .values = 1});
    }
}

void MakeGlowDisc(CVorEffect& effect, std::string_view texture)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 136, {texture});
    prim.m_size = 0;
    prim.m_pos = effect.m_pos;
    // The disc needs a single part, so the rest stay off.
    SwitchOffParts(prim);
    PRIM_PART& part = prim.m_parts[0];
    part.m_active = 1;
    part.m_tick = 0;
    part.m_scale = 1;
    part.m_values[8] = 0;
    part.m_alpha = 0;
    part.m_offset = effect.m_pos;
    part.m_angle = 0;
    part.m_values[1] = 0;
    // From 0.1 to 0.29, so the value is above zero for every draw.
    part.m_values[2] = 0.01f * static_cast<float>(RandBelow(20)) + 0.1f;
    part.m_spin = 45;
    part.m_vertexFlags[0] = 0; // the first texture
    part.m_vertexFlags[1] = 1;
    part.m_vertexFlags[2] = 1;
    part.m_values[7] = 0;
}

void MakeCenterGlowPillar(CVorEffect& effect, std::string_view texture, int slot, int kind)
{
    constexpr int kRisingDelay = 24;
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 89, {texture});
    // These kinds start at once; the others wait 24 ticks.
    const bool isPrompt = kind == 2 || kind == 3 || kind == 6;
    const int slotTurn = kind == 3 ? 7 : 22;
    for (int i = 0; i < kPartCount; ++i) {
        PRIM_PART& part = prim.m_parts[i];
        part.m_active = 1;
        part.m_values[4] = static_cast<float>(kind);
        part.m_tick = isPrompt ? 0 : -kRisingDelay;
        part.m_scale = 2;
        // The four parts stand 90 degrees apart and the slot turns them together. Slot 2 gives 44,
        // 134, 224 and 314, so slots 0 to 3 at 22 degrees fill the gaps between the parts. Kind 3
        // sets its slots just 7 degrees apart.
        part.m_count = static_cast<int16_t>(slotTurn * slot + 90 * i);
        part.m_angle = RandBelow(360);
        part.m_alpha = 0;
        part.m_values[0] = -12;
    }
}
