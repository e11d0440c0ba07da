// Sparkles that rise round their owner, one every second tick, in random colours or in pale tints of red or blue.
#include "effect/skill/RisingSparkles.h"

#include "effect/skill/Pacing.h"

namespace {

// With one launch every second tick, up to 25 sparkles are in the air at once. Each spends 20
// ticks appearing and 20 fading, which leaves 10 at full strength.
constexpr int kSparkleLife = 50;

// The colour is chosen by the caller after the rest, so that the chances are drawn in their order.
CEffectPrim* LaunchSparkle(CVorEffect& effect)
{
    // The anchor and the position are brought up to date before the check, so also on the ticks
    // that launch nothing.
    SetScreenAnchor(effect);
    FollowOwner(effect);
    if (!IsDue(effect.m_frame, 2))
        return nullptr;
    CEffectPrim& sparkle = LaunchFor(effect, 16, kSparkleLife);
    sparkle.m_renderFlags = RenderFlags::kOwnBlend;
    sparkle.m_matrix = TurnedBy(RandBelow(360));
    const float distance = static_cast<float>(3 + RandBelow(7));
    // The matrix does two jobs in turn. Here it places the sparkle 3 to 9 from the owner in a
    // random direction; two lines down it is replaced by the tilt the sparkle is drawn with, so
    // the offset must be worked out first.
    sparkle.m_anchorOffset = C3dVector{0, 0, distance} * sparkle.m_matrix;
    sparkle.m_anchorOffset.y -= 20;
    sparkle.m_matrix = C3dMatrix().MakeXRotation(GetRadian(-90));
    sparkle.m_accel = 0.015f;
    sparkle.m_radius = RandFraction(30, 60, 10);
    sparkle.m_height = 0.18f;
    FadeInOver(sparkle, 20, 200);
    FadeOutOver(sparkle, 20);
    return &sparkle;
}

// Each sparkle from LaunchSparkle has to pass through here, because it has neither colour nor
// texture until then.
void Finish(CEffectPrim& sparkle, int red, int green, int blue)
{
    SetColour(sparkle, red, green, blue);
    sparkle.SetTexture("effect\\ac_center2.tga");
    sparkle.m_parts[0].m_active = 0;
}

} // namespace

// The kind has no influence, so the six effects of kSparkleRows share the same colours.
void MakeScreenSparkles(CVorEffect& effect, int /*kind*/)
{
    CEffectPrim* sparkle = LaunchSparkle(effect);
    if (!sparkle)
        return;
    // Full with a chance of one in three. That gives eight colours, from grey at 140 in every
    // channel to white.
    const auto channel = [] { return RandBelow(3) == 0 ? 255 : 140; };
    const int red = channel();
    const int green = channel();
    const int blue = channel();
    Finish(*sparkle, red, green, blue);
}

void MakeScreenSparklesAlt(CVorEffect& effect, int kind)
{
    CEffectPrim* sparkle = LaunchSparkle(effect);
    if (!sparkle)
        return;
    // One draw serves both weaker channels, so the tint runs from the pure colour at 0 to white at
    // 255.
    const int pale = RandBelow(256);
    if (kind == 2)
        Finish(*sparkle, pale, pale, 255);
    else
        Finish(*sparkle, 255, pale, pale);
}

namespace {

struct SparkleRow {
    EffectId id;
    int lifetime;
    int kind;
};

constexpr SparkleRow kSparkleRows[] = {
    {EffectId::Enervation, 100, 0}, {EffectId::Gloom, 100, 1},   {EffectId::Ignorance, 100, 2},
    {EffectId::Laziness, 100, 3},   {EffectId::Unlucky, 100, 4}, {EffectId::Weakness, 100, 5},
};

const EffectRows kRows(kSparkleRows, [](CVorEffect& effect) {
    MakeScreenSparkles(effect, RowOf(kSparkleRows, effect).kind);
    // Runs on every tick, whether or not a sparkle was launched.
    effect.ProcessStrAnim();
});

} // namespace
