// Effects of small act sprites that drift, fall or fly as separate particles: cherry petals and maple leaves in the
// air, ghosts and bats, angels and feathers, spark streams that arc away from the owner, and spikes of stone and ice.
#include "effect/skill/LightColumns.h"
#include "effect/skill/Pacing.h"
#include "gamemode/GameMsg.h"

namespace {

using enum EffectId;

// Drawn over the owner rather than in the scene's order.
constexpr int kOverOwner = 0x200;

// A petal or a leaf that falls from a start point in m_extra 3 to 5, turning by its four values.
struct FallingSprite {
    int primId;
    float radiusStep;
    int radiusSpan; // the speed of the fall is radiusStep × (2 + a draw below radiusSpan)
    int sizeBase;
    float sizeDivisor;
    int8_t style; // m_vertexFlags 0
    int alpha;
};

constexpr FallingSprite kPetal{40, 0.1f, 2, 22, 100, 0, 200};
constexpr FallingSprite kLeaf{40, 0.03f, 4, 35, 100, 1, 200};
constexpr FallingSprite kArrowPetal{124, 0.15f, 3, 22, 70, 0, 250};

// Leaves the start point at the effect's place, for the caller to move.
CEffectPrim& LaunchFalling(CVorEffect& effect, const FallingSprite& kind)
{
    CEffectPrim& prim = LaunchFor(effect, kind.primId, effect.m_lifeTime);
    PRIM_PART& part = prim.m_parts[0];
    part.m_active = 1;
    part.m_radius = kind.radiusStep * static_cast<float>(2 + RandBelow(kind.radiusSpan));
    prim.m_size = static_cast<float>(kind.sizeBase + RandBelow(6)) / kind.sizeDivisor;
    for (int v = 0; v < 4; ++v)
        part.m_values[v] = static_cast<float>(RandBelow(360));
    part.m_extra.points[1] = effect.m_pos;
    part.m_vertexFlags[0] = kind.style;
    prim.m_alpha = static_cast<float>(kind.alpha);
    return prim;
}

// Sets up its act, which stays still or plays the given action.
void FinishSprite(CEffectPrim& prim, int action, PlayMode mode)
{
    prim.SetMotionSpeed(action, mode);
    prim.InitTrail();
    for (int i = 1; i < kPartCount; ++i)
        prim.m_parts[i].m_active = 0;
}

// Somewhere in a square of 300 units, 200 above the owner.
void PlaceHighAbove(const CVorEffect& effect, PRIM_PART& part)
{
    constexpr float kHeight = 200;
    part.m_extra[3] = effect.m_pos.x + static_cast<float>(RandBelow(300) - 150);
    part.m_extra[4] = effect.m_pos.y - kHeight;
    part.m_extra[5] = effect.m_pos.z + static_cast<float>(RandBelow(300) - 150);
}

const std::string_view kSakura = "이팩트\\sakura01"_ko;

// One in every second tick, for as long as the owner keeps the weather.
void MakeCherryPetals(CVorEffect& effect)
{
    constexpr int kShower = 300;
    FollowOwner(effect);
    RestartBeforeEnd(effect);
    if (effect.m_frame % 2 != 0 || effect.m_frame >= kShower)
        return;
    CEffectPrim& petal = LaunchFalling(effect, kPetal);
    PlaceHighAbove(effect, petal.m_parts[0]);
    petal.SetSprAndAct(kSakura);
    FinishSprite(petal, RandBelow(3), PlayMode::Loop);
}

void MakeMapleLeaves(CVorEffect& effect)
{
    constexpr int kShower = 200;
    FollowOwner(effect);
    RestartBeforeEnd(effect);
    if (effect.m_frame % 2 != 0 || effect.m_frame >= kShower)
        return;
    CEffectPrim& leaf = LaunchFalling(effect, kLeaf);
    PlaceHighAbove(effect, leaf.m_parts[0]);
    leaf.SetAct("이팩트\\단풍.act"_ko);
    leaf.SetSpr("이팩트\\단풍.spr"_ko);
    FinishSprite(leaf, 0, PlayMode::Loop);
}

// Petals whirl up from a small circle around the owner while the arrows whistle.
void MakePetalArrow(CVorEffect& effect)
{
    constexpr int kLastPetal = 19;
    FollowOwner(effect);
    if (effect.m_frame > kLastPetal)
        return;
    if (IsDuring(effect, 12, 15))
        PlaySoundAtEffect(effect, fmt::format("effect\\EF_FireArrow{}.wav", 1 + RandBelow(3)));
    CEffectPrim& petal = LaunchFalling(effect, kArrowPetal);
    const int around = RandBelow(360);
    PRIM_PART& part = petal.m_parts[0];
    part.m_extra[3] = effect.m_pos.x + 8 * GetCos(around);
    part.m_extra[5] = effect.m_pos.z + 8 * GetSin(around);
    petal.SetSprAndAct(kSakura);
    FinishSprite(petal, RandBelow(3), PlayMode::Loop);
}

void MakeGhostsAndBats(CVorEffect& effect, int kind)
{
    constexpr int kFlock = 10;
    constexpr int kSwarming = 2; // the first one flies wide
    FollowOwner(effect);
    if (effect.m_frame >= kFlock)
        return;
    CEffectPrim& flier = LaunchFor(effect, 84, effect.m_lifeTime);
    PRIM_PART& part = flier.m_parts[0];
    part.m_tick = 0;
    part.m_active = 1;
    flier.m_size = 1.5f;
    part.m_offset = effect.m_pos;
    part.m_angle = 0;
    part.m_count = 0;
    part.m_vertexFlags[0] = kind == kSwarming ? 2 : 1;
    part.m_values[1] = kind == kSwarming && effect.m_frame == 0 ? 250 : static_cast<float>(30 - 3 * effect.m_frame);
    part.m_vertexFlags[2] = static_cast<int8_t>(kind);
    part.m_scale = 16;
    part.m_radius = 4;
    flier.m_alpha = 0;
    if (kind == 0)
        flier.SetSprAndAct("이팩트\\유령"_ko);
    else if (kind > 0)
        flier.SetSprAndAct("이팩트\\박쥐"_ko);
    flier.m_actDelay = 2;
    flier.m_renderFlags |= kOverOwner;
    FinishSprite(flier, 0, PlayMode::Once);
}

// Three sparks that arc out at the rolls -90, 0 and 90 and come back.
void LaunchStreamSpark(CVorEffect& effect, int roll, bool fromTarget)
{
    constexpr int kSparkLife = 60;
    CEffectPrim& spark = LaunchFor(effect, 8, kSparkLife);
    const C3dVector& from = effect.m_pos;
    const C3dVector& target = effect.m_targetPos;
    if (fromTarget) {
        spark.m_anchorOffset = {target.x - from.x, -10, target.z - from.z};
        spark.m_distance = spark.GetDistance((from.x + target.x) / 2, (from.z + target.z) / 2);
        spark.TurnTo(2 * from.x - target.x, 2 * from.z - target.z); // away from the target
    } else {
        spark.m_anchorOffset = {0, -10, 0};
        spark.m_distance = spark.GetDistance(from.x, from.z);
        const auto x = static_cast<float>(RandBelow(7) - 3);
        const auto z = static_cast<float>(RandBelow(7) - 3);
        spark.TurnTo(from.x + x, from.z + z);
    }
    spark.m_angle = -spark.m_heading;
    const auto life = static_cast<float>(spark.m_lifetime);
    spark.m_speed = 2 * spark.m_distance / life;
    spark.m_backSpeed = 2;
    spark.m_backAccel = -2 * spark.m_backSpeed / life;
    spark.m_pitchSpeed = -2;
    spark.m_pitchAccel = -2 * spark.m_pitchSpeed / life;
    spark.m_roll = static_cast<float>(roll);
    spark.m_matrix = TurnedBy(ToInt(spark.m_angle));
    spark.m_sway = C3dVector{0, 0, 1} * spark.m_matrix;
    spark.m_axis = spark.m_sway;
    if (fromTarget) {
        const int red = 160 + RandBelow(81);
        SetColour(spark, red, 160 + RandBelow(81), 255);
        spark.m_size = 1.5f + 0.1f * static_cast<float>(RandBelow(6));
    } else {
        const int red = 160 + RandBelow(81);
        SetColour(spark, red, 255, 160 + RandBelow(81));
        spark.m_size = 1 + 0.1f * static_cast<float>(RandBelow(6));
    }
    spark.SetSprAndAct("이팩트\\particle1"_ko);
    spark.m_trailLength = 7;
    spark.InitTrail();
}

void LaunchStreamSparks(CVorEffect& effect, bool fromTarget)
{
    for (int roll : {-90, 0, 90})
        LaunchStreamSpark(effect, roll, fromTarget);
}

// From the target, in the first tick. Like the next, it stays where the effect was launched.
void MakeParticleStream(CVorEffect& effect)
{
    if (effect.m_frame == 0)
        LaunchStreamSparks(effect, true);
}

// From the effect, in each of the first five ticks.
void MakeParticleStream2(CVorEffect& effect)
{
    constexpr int kLastTick = 4;
    if (effect.m_frame <= kLastTick)
        LaunchStreamSparks(effect, false);
}

void MakeStreamWithGlow(CVorEffect& effect)
{
    MakeParticleStream(effect);
    if (IsDuring(effect, 55, 65))
        TintOwner(effect, 100, 100, 255, kLookAdditive);
}

void MakeStream2WithGlow(CVorEffect& effect)
{
    MakeParticleStream2(effect);
    if (IsDuring(effect, 50, 80)) {
        const int fading = 2 * (125 - effect.m_frame);
        TintOwner(effect, fading, fading, 250, kLookGlow);
    }
}

struct AngelSprite {
    int kind;
    std::string_view stem; // under the sprite folder
    int renderFlags;
    float lift; // above the owner's foot
};

const AngelSprite kAngelSprites[] = {
    {0, "이팩트\\천사"_ko, RenderFlags::kOwnBlend, 40},
    {1, "이팩트\\천사날개"_ko, RenderFlags::kOwnBlend, 40},
    {2, "이팩트\\깃털1"_ko, RenderFlags::kOwnBlend, 40},
    {3, "이팩트\\깃털2"_ko, RenderFlags::kOwnBlend, 40},
    {4, "이팩트\\깃털3"_ko, RenderFlags::kOwnBlend, 40},
    {10, "이팩트\\한복천사"_ko, 1 | kOverOwner, 30},
    {11, "이팩트\\한복천사(날개)"_ko, RenderFlags::kOwnBlend, 30},
};

void LaunchAngelRings(CVorEffect& effect, int turn)
{
    CEffectPrim& rings = LaunchStandard(effect, 75, {"effect\\ring_blue.tga"});
    rings.m_size = 4;
    for (int i = 0; i < kPartCount; ++i) {
        PRIM_PART& part = rings.m_parts[i];
        part.m_active = 1;
        part.m_tick = 0;
        part.m_radius = 2;
        part.m_scale = 2;
        part.m_angle = 90 * i + turn;
        part.m_alpha = 0;
        part.m_values[0] = 1;
        part.m_vertexFlags[0] = 0;
    }
}

// Wings flap anew every third tick up to 18; an angel leaves two bursts of blue rings as it goes.
void MakeAngel(CVorEffect& effect, int kind)
{
    constexpr int kLastFlap = 18;
    FollowOwner(effect);
    const bool isWings = kind == 1 || kind == 11;
    const int tick = effect.m_frame;
    if (tick == 0 || (isWings && tick <= kLastFlap && tick % 3 == 0)) {
        CEffectPrim& angel = LaunchFor(effect, 85, effect.m_lifeTime);
        PRIM_PART& part = angel.m_parts[0];
        part.m_tick = 0;
        part.m_active = 1;
        angel.m_size = 1;
        part.m_offset = effect.m_pos - C3dVector{0, 40, 0};
        part.m_vertexFlags[0] = static_cast<int8_t>(kind);
        part.m_vertexFlags[1] = static_cast<int8_t>(tick);
        angel.m_alpha = 0;
        if (const AngelSprite* sprite = FindRow(kAngelSprites, &AngelSprite::kind, kind)) {
            angel.SetSprAndAct(sprite->stem);
            angel.m_renderFlags = sprite->renderFlags;
            part.m_offset.y = effect.m_pos.y - sprite->lift;
        }
        FinishSprite(angel, 0, PlayMode::Once);
        angel.m_actLoop = true;
        angel.m_curAction = 0;
    }
    if (kind != 0 && kind != 10)
        return;
    if (tick == 65)
        LaunchAngelRings(effect, 0);
    else if (tick == 66)
        LaunchAngelRings(effect, 45);
}

// Stone and ice thrust up through the ground where the effect was launched, and the camera quakes.
void MakeEarthSpike(CVorEffect& effect)
{
    if (effect.m_frame != 0)
        return;
    ShakeCamera(1);
    SendToGame(GameMsg::ShakeParams, 1.0f, 0.24f, 0.2f);
    for (int i = 0; i < 4; ++i) {
        CEffectPrim& spike = LaunchFor(effect, 117, effect.m_lifeTime);
        spike.m_flags = 1;
        spike.m_anchorOffset = {0, 10, 0};
        spike.m_size = RandFraction(300, 50, 100);
        spike.m_height = 18;
        spike.m_angle = static_cast<float>(RandBelow(360));
        spike.m_pitch = static_cast<float>(60 + RandBelow(40));
        RotateXY(spike);
        spike.m_matrix2 = spike.m_matrix;
        spike.m_speed = 1;
        spike.m_accel = 0.01f;
        spike.m_alpha = 20;
        spike.m_period = 15;
        spike.m_changeTick = 12;
        spike.m_nextSpeed = -1.2f;
        spike.m_nextAccel = 0;
        FadeOutOver(spike, 10);
        spike.SetTexture(i < 2 ? "effect\\stone.bmp" : "effect\\ice.tga");
    }
}

void MakeArrowOfPetals(CVorEffect& effect)
{
    MakePetalArrow(effect);
    MakeCenterGlowPillar(effect, "effect\\alpha_center.tga", 0, 2);
    MakeCenterGlowPillar(effect, "effect\\alpha_center.tga", 1, 2);
}

const EffectRows kRows{
    {CherryPetals, kEndless, MakeCherryPetals},
    {MapleLeaves, kEndless, MakeMapleLeaves},
    {PetalArrow, 300, MakeArrowOfPetals},
    {Ghosts, 4000, [](CVorEffect& effect) { MakeGhostsAndBats(effect, 0); }},
    {Bats, 4000, [](CVorEffect& effect) { MakeGhostsAndBats(effect, 1); }},
    {Bats2, 4000, [](CVorEffect& effect) { MakeGhostsAndBats(effect, 2); }},
    {ParticleStream, 200, MakeStreamWithGlow},
    {ParticleStream2, 200, MakeStream2WithGlow},
    {Angel, 200,
     [](CVorEffect& effect) {
         for (int kind : {0, 1, 2, 3})
             MakeAngel(effect, kind);
     }},
    {AngelPair, 200,
     [](CVorEffect& effect) {
         MakeAngel(effect, 11);
         MakeAngel(effect, 10);
     }},
    {EarthSpike, 2000, MakeEarthSpike},
};

} // namespace
