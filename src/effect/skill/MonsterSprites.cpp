// Act sprites of the later skills: swarms of mavkas, rings of monsters summoned round the owner, a character sprite,
// volleys of fireballs and sprites that fly out in pairs.
#include "base/Format.h"
#include "effect/skill/Flights.h"
#include "world/Scene.h"

namespace {

using enum EffectId;

// Every sprite here starts its act once and keeps a trail.
void StartSprite(CEffectPrim& sprite, int action = 0)
{
    // The sprite and its act must be set before this runs, so callers leave this call until last.
    sprite.SetMotionSpeed(action, PlayMode::Once);
    sprite.InitTrail();
}

// Ten sprites, one a tick; kind 2 fades in to 100, kind 0 only to 10.
void MakeMavkaSwarm(CVorEffect& effect, int kind)
{
    // The follow comes before the return, so it still runs on the ticks after the last launch.
    FollowOwner(effect);
    if (effect.m_frame > 9)
        return;
    CEffectPrim& swarm = LaunchStandard(effect, 152);
    swarm.m_size = 0.3f;
    for (PRIM_PART& part : swarm.m_parts) {
        part.m_tick = 0;
        part.m_active = 1;
        part.m_offset.x = part.m_offset.y = 0;
        part.m_extra[3] = part.m_extra[4] = part.m_extra[6] = part.m_extra[7] = 0;
        part.m_angle = 0;
        part.m_count = 0;
        part.m_scale = 2;
        // Only the first twelve values get a random angle, in whole degrees from 0 to 359.
        for (float& angle : std::span(part.m_values).first(12))
            angle = static_cast<float>(RandBelow(360));
        // This byte is the one thing in which the two kinds differ here; all else is set alike for
        // both.
        part.m_vertexFlags[0] = static_cast<int8_t>(kind);
    }
    swarm.m_alpha = 0;
    swarm.SetSprAndAct("몬스터\\mavka"_ko);
    swarm.m_actDelay = 8;
    swarm.m_renderFlags |= RenderFlags::kLateBit;
    StartSprite(swarm);
}

struct Placing {
    float size;
    int angle; // degrees
    float distance;
};

// Where the sprite of tick `f` stands, and how large it is.
Placing PlaceMonster(int kind, int f)
{
    const bool even = f % 2 == 0;
    const auto jitter = [] { return static_cast<float>(RandBelow(11)); };
    // The angle step times the number from SpriteCount makes one full turn: 36 degrees for 10
    // sprites, 18 for 20, 12 for 30. Change one and the other must follow, or the ring gets a gap
    // or overlaps itself.
    switch (kind) {
    case 0:
    case 1: {
        const int angle = RandBelow(360);
        // No ring but a scatter: any direction, 5 to 49 units out.
        return {0.7f, angle, static_cast<float>(5 + RandBelow(45))};
    }
    case 2:
        return {0.6f, 36 * f, 40};
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
        return {1, 36 * f, 40};
    case 9:
        // Odd and even ticks make two rings of ten, at 12 and 24 units. Within a ring the sprites
        // stand 36 degrees apart, and the outer ones fall midway between the inner ones.
        return {even ? 0.85f : 0.95f, 18 * f, even ? 12.0f : 24.0f};
    case 13:
        // Three rings of ten, at 8, 15 and 22 units, with sizes 0.9, 1 and 1.1. Tick 4 has
        // remainder 1, so it stands at 48 degrees, 15 units out.
        return {0.9f + 0.1f * static_cast<float>(f % 3), 12 * f, static_cast<float>(8 + 7 * (f % 3))};
    case 14:
        return {0.5f + 0.15f * static_cast<float>(f % 3), 12 * f, static_cast<float>(8 + 6 * (f % 3))};
    case 15:
        // The jitter is a whole number from 0 to 10, so even sprites measure 2 to 2.5 and odd ones
        // 1.5 to 2.
        return {(even ? 2 : 1.5f) + 0.05f * jitter(), 18 * f, even ? 10.0f : 4.0f};
    default:
        // Kinds 10 to 12 of the table land here; even sprites measure 0.5 to 0.8, odd ones 0.4 to
        // 0.7.
        return {(even ? 0.5f : 0.4f) + 0.03f * jitter(), 18 * f, even ? 12.0f : 6.0f};
    }
}

struct MonsterLook {
    std::string_view sprite; // under the monster folder
    int delay;               // ticks a frame, to which some add up to two
    bool slowed;
    int action; // the first action, to which a random direction is added when `turned`
    bool turned;
};

MonsterLook LookOf(int kind)
{
    switch (kind) {
    case 0:
    case 1:
        return {"geographer", 4, false, 0, false};
    case 2:
        return {"워그"_ko, 6, true, 0, true};
    case 3:
        return {"violy", 6, true, 0, true};
    case 4:
        // The action 0 is not used for this kind: MakeMonsterSpriteRing replaces it with 40, 48 or
        // 56 before it adds the direction.
        return {"succubus", 6, true, 0, true};
    case 5:
        return {"mineral", 6, true, 0, true};
    case 6:
        return {"ktullanux", 6, true, 0, true};
    case 7:
        return {"garm", 6, true, 0, true};
    case 8:
        return {"miyabi_ningyo", 6, true, 48, true};
    case 9:
        return {"garden_keeper", 4, false, 16, true};
    case 13:
        return {"ginseng_bullet", 3, false, 0, true};
    case 14:
        return {"nepenthes2_bullet", 4, false, 0, false};
    case 15:
        return {"imp", 4, false, 0, true};
    default:
        return {"ifrit", 4, false, 32, true};
    }
}

// The style goes into the first part's flags. Kinds 10, 11 and 12 share sprite, placing and count,
// and differ only in the 4, 6 or 8 given here. A kind without a case is its own style.
int StyleOf(int kind)
{
    switch (kind) {
    case 5:
    case 10:
        return 4;
    case 11:
        return 6;
    case 12:
    case 14:
    case 15:
        return 8;
    default:
        return kind;
    }
}

int SpriteCount(int kind)
{
    // Kinds 13 and 14 must be picked out first, since the last line would give them 20.
    if (kind == 13 || kind == 14)
        return 30;
    if (kind <= 1)
        return 50;
    return kind <= 8 ? 10 : 20;
}

// One monster a tick round the owner, standing on the ground.
void MakeMonsterSpriteRing(CVorEffect& effect, int kind)
{
    FollowOwner(effect);
    const int f = effect.m_frame;
    if (f >= SpriteCount(kind))
        return;
    CEffectPrim& monster = LaunchStandard(effect, 153);
    // Each sprite lives for what is left of the effect, so all of them end together: with a
    // lifetime of 400, the sprite of tick 0 gets 400 and that of tick 9 gets 391.
    monster.m_lifetime = effect.m_lifeTime - f;
    PRIM_PART& first = monster.m_parts[0];
    first.m_active = 1;
    first.m_tick = 0;
    const Placing placing = PlaceMonster(kind, f);
    monster.m_size = placing.size;
    monster.m_pos = effect.Owner().m_pos;
    monster.m_pos.x += GetSin(placing.angle) * placing.distance;
    monster.m_pos.z += GetCos(placing.angle) * placing.distance;
    // The height is looked up at the shifted x and z, so this has to come after both; the owner's
    // own height, copied above, is dropped.
    monster.m_pos.y = GroundHeight(monster.m_pos.x, monster.m_pos.z);
    first.m_vertexFlags[0] = static_cast<int8_t>(StyleOf(kind));
    first.m_vertexFlags[2] = kind == 15 ? 1 : 0;
    monster.m_parts[1].m_vertexFlags[1] = static_cast<int8_t>(RandBelow(3));
    monster.m_alpha = 0;
    const MonsterLook look = LookOf(kind);
    monster.SetSprAndAct(FormatString("몬스터\\%s"_ko, look.sprite));
    // A slowed sprite gets a delay of 6 to 8, which keeps neighbours from moving in step.
    monster.m_actDelay = look.delay + (look.slowed ? RandBelow(3) : 0);
    int action = look.action;
    if (kind == 4) {
        constexpr int kSuccubusActions[] = {56, 48, 40};
        action = kSuccubusActions[RandBelow(3)];
    }
    // Directions come in blocks of eight actions, so a base of 48 gives 48 to 55.
    if (look.turned)
        action += RandBelow(8);
    StartSprite(monster, action);
}

void MakeCharEffectSprite(CVorEffect& effect, int kind)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& sprite = LaunchStandard(effect, 168);
    // The sprite gets the rest of the effect's lifetime, so the two end together.
    sprite.m_lifetime = effect.m_lifeTime - effect.m_frame;
    sprite.m_flags |= kPrimActColours;
    PRIM_PART& first = sprite.m_parts[0];
    first.m_active = 1;
    first.m_tick = 0;
    first.m_vertexFlags[0] = static_cast<int8_t>(kind);
    sprite.m_size = 1;
    sprite.m_pos = effect.m_pos;
    sprite.m_alpha = 0;
    sprite.m_parts[1].m_vertexFlags[1] = static_cast<int8_t>(RandBelow(3));
    sprite.SetSprAndAct("이팩트\\charEffect"_ko);
    sprite.m_actDelay = 4;
    StartSprite(sprite);
}

// Three volleys of four, straight at the target point and five degrees to either side; `grey` lightens them.
void MakeFireBallVolleys(CVorEffect& effect, int grey)
{
    // Each volley covers its first tick and the three after it: 0 to 3, 6 to 9 and 12 to 15. The
    // spans don't meet, so a tick launches one ball at most.
    static constexpr struct {
        int firstTick;
        float veer;
        int redAndGreen;
    } kVolleys[]{{0, 0, 55}, {6, -5, 30}, {12, 5, 5}};
    if (effect.m_frame == 5)
        PlaySoundAtListener("effect\\EF_FireBall.wav");
    FollowOwner(effect);
    for (const auto& volley : kVolleys) {
        if (!IsDuring(effect, volley.firstTick, volley.firstTick + 3))
            continue;
        CEffectPrim& ball = LaunchFireBall(effect, 1, volley.veer);
        // A plain assignment, unlike the or in MakeMavkaSwarm: flags that the launch may have set
        // in this field are dropped.
        ball.m_renderFlags = RenderFlags::kOwnBlend;
        // Blue stays full while red and green fall from volley to volley: 55, 30 and 5, or 155,
        // 130 and 105 with a grey of 100.
        SetColour(ball, volley.redAndGreen + grey, volley.redAndGreen + grey, 255);
        // Within a volley each ball starts fainter than the one before: 200, 160, 120, then 80.
        ball.m_alpha = static_cast<float>(200 - 40 * (effect.m_frame - volley.firstTick));
        StartSprite(ball);
    }
}

void MakeFireBallSprite(CVorEffect& effect)
{
    MakeFireBallVolleys(effect, 0);
}

// The same volleys in paler blues.
void MakeFireBallSpriteAlt(CVorEffect& effect)
{
    MakeFireBallVolleys(effect, 100);
}

// A pair on each of the first two ticks, half a turn apart, that slide out and end with their act.
void MakeFlyingSprite(CVorEffect& effect, int kind)
{
    FollowOwner(effect);
    if (effect.m_frame > 1)
        return;
    CEffectPrim& sprite = LaunchStandard(effect, 167);
    sprite.m_anchorOffset.y = 0;
    sprite.m_flags |= kPrimActColours;
    sprite.m_actDelay = 4;
    sprite.m_actLoop = false;
    sprite.SetSprAndAct(kind == 20 ? "이팩트\\m_ef05"_ko : "이팩트\\m_ef03"_ko);
    for (int k = 0; k < kPartCount; ++k) {
        PRIM_PART& part = sprite.m_parts[k];
        part.m_active = 1;
        // The frame is 0 or 1 here, so part 1 points to 45 degrees on the first tick and to 225 on
        // the second.
        part.m_angle = static_cast<int16_t>(45 * k + 180 * effect.m_frame);
        part.m_values[0] = 0.3f;
        // The start lies 5 units out along the part's angle, so the angle must be set first.
        part.m_offset = {5 * GetCos(part.m_angle), -5, 5 * GetSin(part.m_angle)};
        part.m_vertexFlags[0] = static_cast<int8_t>(kind == 9 ? 0 : kind == 10 ? 1 : 4);
    }
    StartSprite(sprite);
}

struct MonsterRing {
    EffectId id;
    int lifetime;
    int kind;
};

// A new ring needs a row here and, unless the defaults suit it, a case in PlaceMonster, LookOf,
// StyleOf and SpriteCount.
constexpr MonsterRing kMonsterRings[] = {
    {PlantRing, 400, 0},       {WargRing, 400, 2},           {ViolinistRing, 400, 3},      {SuccubusRing, 400, 4},
    {MineralRing, 400, 5},     {IceBeastRing, 400, 6},       {FrostHoundRing, 400, 7},     {DollRing, 400, 8},
    {KeeperRing, 140, 9},      {FlameSpiritRing1, 2000, 10}, {FlameSpiritRing2, 2000, 11}, {FlameSpiritRing3, 2000, 12},
    {RootBulletRing, 140, 13}, {PitcherBulletRing, 140, 14}, {ImpRing, 9999, 15},
};

constexpr MonsterRing kFlyingSprites[] = {
    {FlyingSprite9, 500, 9},
    {FlyingSprite10, 500, 10},
    {FlyingSprite20, 500, 20},
};

// The handler is given the effect alone, so RowOf finds the table row again to get its kind.
const EffectRows kRingRows(kMonsterRings,
                           [](CVorEffect& e) { MakeMonsterSpriteRing(e, RowOf(kMonsterRings, e).kind); });
const EffectRows kFlyingRows(kFlyingSprites, [](CVorEffect& e) { MakeFlyingSprite(e, RowOf(kFlyingSprites, e).kind); });

const EffectRows kRows{
    {LeafSwarm, 300, [](CVorEffect& e) { MakeMavkaSwarm(e, 0); }},
    {LeafSwarm2, 300, [](CVorEffect& e) { MakeMavkaSwarm(e, 2); }},
    {CharacterSprite, kEndless, [](CVorEffect& e) { MakeCharEffectSprite(e, 0); }},
    {FireBallSprites, 100, MakeFireBallSprite},
    {FireBallSprites2, 100, MakeFireBallSpriteAlt},
};

} // namespace
