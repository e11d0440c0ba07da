// The healing rings, the magic zone, the rainbow and the sphere winds.
#include "effect/HealZoneAndArcEffects.h"

#include "base/Random.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/Particles.h"
#include "effect/prim/PrimMaps.h"
#include "graphics/CTexMgr.h"

#include <algorithm>

namespace {

constexpr int kHealLife = 100;
// Index 0 only starts a strip, so 21 points give 20 segments.
constexpr int kHealSegments = 21;
constexpr int kSparksPerCall = 4;
constexpr int kFoggyMapAlpha = 100; // sparks stay fainter on the map with thin fog
constexpr int kSparkTurn = 5;

// An effect id, compared with m_typeId in StepSpark: the sparks of this effect keep their first
// texture.
constexpr int kNoSparkTwinkle = 312;

// One row per kind of upright ring. BuildRingsA uses the kind directly as the row number, so rows
// may not be reordered or removed without changing the kinds in RunSequencer.
struct RingALook {
    std::string_view texture;
    float speed; // 0: drawn per call
    float scaleBase, scaleStep;
    bool randomAngle; // the per-ring random angle instead of 0 and 180
    bool green;       // otherwise white
    int fadeAge;
};

// Kinds 3 and 4 draw their heights or sizes per particle.
constexpr RingALook kRingsA[] = {
    {"effect\\ring_white.tga", 60, 4.6f, 0.4f, false, true, 60},
    {"effect\\ring_white.tga", 60, 4.6f, 0.4f, false, true, 40},
    {"effect\\alpha_down.tga", 90, 4.2f, 0.1f, false, true, 40},
    {"effect\\alpha_down.tga", 0, 4.5f, 0.2f, true, false, 30},
    {"effect\\alpha_down.tga", 0, 4.6f, 0.2f, true, true, 60},
    {"effect\\ring_blue.tga", 60, 4.6f, 0.4f, false, false, 40},
};

// Unlike the rows of kRingsA, these carry their kind, because kinds 3 and 4 have no ring of this
// sort. The two tilts are degrees for ring 0 and ring 1.
struct RingBLook {
    int kind;
    std::string_view texture;
    float speed;
    float scaleBase, scaleStep;
    int tilt0, tilt1;
    bool blue;
    int fadeAge;
};

constexpr RingBLook kRingsB[] = {
    {0, "effect\\ring_white.tga", 12, 5, 0.2f, 50, 48, false, 60},
    {1, "effect\\ring_white.tga", 18, 5, 0.2f, 50, 48, false, 40},
    {2, "effect\\alpha_down.tga", 10, 5.3f, 0.1f, 46, 44, false, 30},
    {5, "effect\\ring_blue.tga", 18, 5, 0.2f, 50, 48, true, 40},
};

void Fade(CParticle& particle, int fadeAge)
{
    // Brightening covers the ages 0 to 15, 16 steps of 5, so a ring that starts at 0 peaks at 80,
    // below the cap of 180. Fading by 2 then takes 40 steps: with a fade age of 60 the ring is
    // gone at age 99. A negative fade age turns fading off.
    if (fadeAge >= 0 && particle.m_age >= fadeAge)
        particle.m_alpha = std::max(0, particle.m_alpha - 2);
    else if (particle.m_age < 16)
        particle.m_alpha = std::min(180, particle.m_alpha + 5);
}

// The rings ripple and rise during their first 90 steps.
float Rising(float height, int age)
{
    // The sine grows from 0 at age 0 to 1 at age 90, so the height passes to its full value
    // without a jump.
    return std::max(0.0f, age <= 90 ? height * GetSin(age) : height);
}

float HeightA(const CParticle& particle)
{
    const float h = particle.m_speed;
    // Neighbouring segments are 34 degrees apart in the wave. Ring 0 runs at 4 degrees per step
    // and ring 1 at 3, so their ripples drift against each other.
    const int wave = ((4 - particle.m_subIndex) * particle.m_age + 34 * particle.m_index) % 360;
    // The wave swings between half and full height: for h = 60 between 30 and 60, before Rising
    // scales it.
    return Rising(GetSin(wave) * (h * 0.25f) + h * 0.75f, particle.m_age);
}

float HeightB(const CParticle& particle)
{
    const float h = particle.m_speed;
    // The doubling gives 2 degrees per step and again 34 degrees between neighbours. The ring
    // number plays no part, so both rings ripple together.
    const int wave = ((particle.m_age + 17 * particle.m_index) * 2) % 360;
    return Rising(GetSin(wave) * (h * 0.25f) + h * 0.75f, particle.m_age);
}

} // namespace

void CHealEffect::Init()
{
    // No particles are made here. The first Update runs the sequencer with a step count of 0, and
    // that builds the rings.
    m_life = kHealLife;
}

void CHealEffect::RunSequencer()
{
    // The script of the effect: the type id chooses which kinds of rings and sparks are built, and
    // the step count chooses when. Update calls this once per step, before it raises the count, so
    // step 0 is seen exactly once.
    const int c = m_stepCount;
    const bool isEarly = c <= 50;
    switch (m_typeId) {
    case 253:
        if (c == 0) {
            BuildRingsA(5);
            BuildRingsB(5);
        }
        break;
    case 312:
    case 313: {
        // Effect 312 plays kind 4, which has no B rings; effect 313 plays kind 0 with both sorts.
        const int kind = m_typeId == 312 ? 4 : 0;
        if (c == 0) {
            BuildRingsA(kind);
            if (kind == 0)
                BuildRingsB(0);
        }
        // Steps 0, 6, 12 and so on to 48 qualify, which makes 9 calls of 4 sparks, 36 in all.
        if (isEarly && c % 6 == 0)
            BuildSparks(kind);
        break;
    }
    case 320:
        if (c == 0)
            BuildRingsA(3);
        // The shorter window leaves the steps 0, 6, 12, 18 and 24, so 20 sparks.
        if (c <= 25 && c % 6 == 0)
            BuildSparks(3);
        break;
    case 325:
        // Step 0 builds kind 1 and step 1 builds kind 2, so the second group runs one step behind
        // the first.
        if (c == 0 || c == 1) {
            BuildRingsA(c + 1);
            BuildRingsB(c + 1);
        }
        if (isEarly && c % 6 == 0)
            BuildSparks(1);
        // The remainder 2 shifts these sparks away from the rings' first steps: they come at 2,
        // 11, 20, 29, 38 and 47.
        if (isEarly && c % 9 == 2)
            BuildSparks(2);
        break;
    default:
        break;
    }
}

void CHealEffect::BuildRingsA(int kind)
{
    const RingALook& look = kRingsA[kind];
    // Used by kind 3 alone, where it gives both rings one height of 40 to 59. It is drawn for the
    // other kinds too, so removing the draw for them would shift the random numbers that follow.
    const int sharedHeight = 40 + Rand() % 20;
    for (int ring = 0; ring < 2; ++ring) {
        const int randomAngle = Rand() % 360;
        for (int i = 0; i < kHealSegments; ++i) {
            CParticle* particle = TakeParticle(m_ringsA, *this, i, ring, look.texture);
            if (!particle)
                continue;
            particle->m_iparam[2] = 360;
            // Starts invisible; Fade brings the ring up during its first steps.
            particle->m_alpha = 0;
            particle->m_iparam[1] = 90;
            particle->m_fparam[0] = 0;
            particle->m_angle = static_cast<float>(look.randomAngle ? randomAngle : 180 * ring);
            const float r = static_cast<float>(ring);
            if (kind == 3) {
                // Drawn per segment, so the radius varies by up to 99 * 0.005 = 0.495 and the ring
                // is not a perfect circle.
                const int spread = Rand() % 100;
                particle->m_scale = static_cast<float>(spread) * 0.005f + look.scaleBase + look.scaleStep * r;
                particle->m_speed = static_cast<float>(sharedHeight);
            } else if (kind == 4) {
                const int extra = Rand() % 20;
                // The factor r cancels the random part for ring 0, which stays at 40 throughout;
                // in ring 1 the segments get heights of 40 to 59.
                particle->m_speed = static_cast<float>(extra) * r + 40;
                particle->m_scale = look.scaleBase + look.scaleStep * r;
            } else {
                particle->m_speed = look.speed;
                particle->m_scale = look.scaleBase + look.scaleStep * r;
            }
            if (look.green)
                particle->SetColor(140, 210, 140);
            else if (kind == 5)
                particle->SetColor(100, 100, 255);
        }
    }
    // One fade age serves the whole list, so after several calls the last one decides for rings
    // built earlier as well.
    m_fadeAgeA = look.fadeAge;
}

void CHealEffect::BuildRingsB(int kind)
{
    // A kind without a row builds nothing and leaves m_fadeAgeB as it was.
    const auto look = std::ranges::find(kRingsB, kind, &RingBLook::kind);
    if (look == std::end(kRingsB))
        return;
    for (int ring = 0; ring < 2; ++ring) {
        // One start angle per ring, shared by its segments so that they line up.
        const int start = Rand() % 360;
        for (int i = 0; i < kHealSegments; ++i) {
            CParticle* particle = TakeParticle(m_ringsB, *this, i, ring, look->texture);
            if (!particle)
                continue;
            particle->m_iparam[2] = 360;
            particle->m_alpha = 0;
            particle->m_fparam[0] = 0;
            particle->m_angle = static_cast<float>(start);
            particle->m_speed = look->speed;
            particle->m_scale = look->scaleBase + look->scaleStep * static_cast<float>(ring);
            particle->m_iparam[1] = ring == 0 ? look->tilt0 : look->tilt1;
            if (look->blue)
                particle->SetColor(100, 100, 255);
            else
                particle->SetColor(140, 210, 140);
        }
    }
    // Effect 325 calls this for kind 1 and then kind 2, so from step 1 on the fade age of 30 holds
    // for the rings of both.
    m_fadeAgeB = look->fadeAge;
}

void CHealEffect::BuildSparks(int kind)
{
    // The two textures are looked up at the first call and kept; StepSpark switches between them.
    if (!m_sparkLooks[0])
        m_sparkLooks = {TexMgr().GetTexture("effect\\pok1.tga"), TexMgr().GetTexture("effect\\pok3.tga")};
    for (int j = 0; j < kSparksPerCall; ++j) {
        // The index j, 0 to 3, also sets the age at which the spark twinkles.
        CParticle* spark = TakeParticle(m_sparks, *this, j, 0, {});
        if (!spark)
            continue;
        spark->SetTexture(m_sparkLooks[0]);
        spark->m_alpha = 0;
        spark->m_angle = 0;
        spark->m_iparam[2] = 0; // turn
        // Whole offsets from -6 to 6 on both axes scatter the sparks over a square around the
        // owner.
        const int x = Rand() % 13 - 6;
        const int z = Rand() % 13 - 6;
        spark->m_moveOffset = {static_cast<float>(x), 0, static_cast<float>(z)};
        spark->SetColor(220, 250, 220);
        // Kind 2 mixes small and large sparks, from 0.4 to 4.3; the other kinds stay between 2.0
        // and 2.9.
        const int size = kind == 2 ? Rand() % 40 : Rand() % 10;
        spark->m_scale = kind == 2 ? static_cast<float>(size) * 0.1f + 0.4f : static_cast<float>(size) * 0.1f + 2;
        const int rise = Rand() % 40;
        // The lift per step is this base plus 0 to 0.39, so kind 1 rises fastest, at 0.6 to 0.99.
        const float base = kind == 1 ? 0.6f : kind == 4 ? 0.3f : 0.4f;
        spark->m_fparam[0] = static_cast<float>(rise) * 0.01f + base;
    }
}

void CHealEffect::Update()
{
    // Runs before the loops so that particles made in this step are also placed in it, before they
    // are first drawn.
    RunSequencer();
    ++m_stepCount;
    // Ring points are placed in list order, because the ribbon state passes from one segment to
    // the next. A and B have a ribbon state and a fade age of their own.
    for (CParticle* particle : m_ringsA) {
        particle->m_pos = m_pos;
        Fade(*particle, m_fadeAgeA);
        PlaceRingPoint(m_ribbonA, *particle, HeightA(*particle));
        ++particle->m_age;
    }
    for (CParticle* particle : m_ringsB) {
        particle->m_pos = m_pos;
        Fade(*particle, m_fadeAgeB);
        PlaceRingPoint(m_ribbonB, *particle, HeightB(*particle));
        ++particle->m_age;
    }
    for (CParticle* spark : m_sparks) {
        spark->m_pos = m_pos;
        StepSpark(*spark);
        ++spark->m_age;
    }
}

// Each spark twinkles once, at the ages 35 - 7j and 36 - 7j, while it rises and fades.
void CHealEffect::StepSpark(CParticle& spark)
{
    // Turns backwards by 5 degrees and folds at once, so 0 becomes 355 and the turn stays in
    // 0..359.
    spark.m_iparam[2] -= kSparkTurn;
    if (spark.m_iparam[2] < 0)
        spark.m_iparam[2] += 360;
    if (spark.m_age <= 10) {
        // Eleven steps of 15, ages 0 to 10, bring alpha to 165. Losing 3 per step from age 11 on,
        // the spark is gone at age 65.
        spark.m_alpha += 15;
    } else {
        if (m_typeId != kNoSparkTwinkle) {
            // For j = 0 to 3 this gives the ages 35, 28, 21 and 14. The earliest lies past age 10,
            // so the test is needed only in this branch.
            const int twinkle = 35 - 7 * spark.m_index;
            const bool isTwinkling = spark.m_age == twinkle || spark.m_age == twinkle + 1;
            spark.SetTexture(m_sparkLooks[isTwinkling ? 1 : 0]);
        }
        spark.m_alpha = std::max(0, spark.m_alpha - 3);
    }
    // Up is negative y, so subtracting lifts the spark.
    spark.m_moveOffset.y -= spark.m_fparam[0];
    // The cap changes the stored alpha, not just the drawn one. Fading therefore starts from 100
    // instead of 165, and the spark is gone at age 44.
    if (IsOnThinFogMap())
        spark.m_alpha = std::min(spark.m_alpha, kFoggyMapAlpha);
    PlaceFacingSquare(spark, spark.m_scale, spark.m_iparam[2], spark.m_moveOffset);
}

void CHealEffect::Render()
{
    // Update has already placed the corners, so drawing changes no state of the effect; the sparks
    // come last, after both sorts of rings.
    for (CParticle* particle : m_ringsA)
        DrawRingSegment(*particle);
    for (CParticle* particle : m_ringsB)
        DrawRingSegment(*particle);
    for (CParticle* spark : m_sparks)
        spark->BuildQuad();
}

void CHealEffect::ReleaseParticles()
{
    FreeParticles(m_ringsA);
    FreeParticles(m_ringsB);
    FreeParticles(m_sparks);
}

namespace {

// A square of half-diagonal d turned by `turn`, at height `lift`; corners 0, 1, 3, 2 = c0, c1, c2, c3.
void PlaceFlatSquare(CParticle& particle, float d, int turn, float lift)
{
    for (int k = 0; k < 4; ++k) {
        // The loop walks around the square, but the corners are numbered edge by edge: 0 and 1
        // form one side, 2 and 3 the opposite one. Without the swap of the last two the quad would
        // cross over itself.
        constexpr int kCornerOf[] = {0, 1, 3, 2};
        SetCorner(particle, kCornerOf[k], {d * GetCos(turn + 90 * k), lift, d * GetSin(turn + 90 * k)});
    }
    // Size, turn and height are already in the corners, so the matrix must not add a turn of its
    // own.
    particle.m_matrix = WorldFixedMatrix();
}

// Between 0.8 and 1.0 of the size, by the phase.
float Breathing(const CParticle& particle, int phase)
{
    // The sine plus 1 runs from 0 to 2, so the added share runs from 0 to 0.2: phase 270 gives 0.8
    // of the size and phase 90 gives all of it.
    return 0.8f * particle.m_scale + (GetSin(phase) + 1) * 0.1f * particle.m_scale;
}

} // namespace

void CMapMagicZoneEffect::Init()
{
    struct Circle {
        std::string_view texture;
        int spin, alpha;
        float lift;
    };
    // The heights -0.5 and -0.4 here and -1 for the sparkles keep the flat squares out of a common
    // plane.
    const Circle circles[] = {{"effect\\mjin2.tga", 0, 200, -0.5f}, {"effect\\mjin.tga", 45, 50, -0.4f}};
    for (const Circle& look : circles) {
        CParticle* circle = TakeParticle(m_circles, *this, static_cast<int>(m_circles.size()), 0, look.texture);
        if (!circle)
            continue;
        circle->m_angle = static_cast<float>(look.spin);
        circle->m_alpha = look.alpha;
        circle->m_fparam[0] = look.lift;
        circle->m_scale = 30;
        // The phase stays 0 for the circles, so Breathing always gives 0.9 of the size: a steady
        // 27 from 30.
        circle->m_iparam[1] = 0;
    }
    for (int k = 0; k < 2; ++k) {
        CParticle* sparkle = TakeParticle(m_sparkles, *this, k, 0, "effect\\pikapika2.bmp");
        if (!sparkle)
            continue;
        sparkle->m_scale = 46;
        // Half a cycle apart, so one sparkle grows while the other shrinks.
        sparkle->m_iparam[1] = 180 * k; // phase
        sparkle->m_angle = 0;
        sparkle->m_alpha = 25;
        sparkle->m_fparam[0] = -1;
    }
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < 22; ++i) {
            CParticle* ring = TakeParticle(m_rings, *this, i, k, "effect\\ring_blue.tga", 3);
            if (!ring)
                continue;
            ring->m_alpha = 50;
            // Rings start a quarter turn apart. Going outward from radius 12.9 to 13.3 they get
            // lower, with heights of 15, 13 and 11, and their tilt falls from 55 to 45 degrees.
            ring->m_angle = static_cast<float>(90 * k);
            // A sweep short of 360 leaves the ring open.
            ring->m_iparam[2] = 315;
            ring->m_speed = static_cast<float>(15 - 2 * k);
            ring->m_scale = 0.2f * static_cast<float>(k) + 12.9f;
            ring->m_iparam[1] = 55 - 5 * k;
            ring->m_fparam[0] = 0;
        }
    }
}

void CMapMagicZoneEffect::Update()
{
    for (CParticle* circle : m_circles) {
        circle->m_pos = m_pos;
        ++circle->m_age;
        // One degree per step, folded at 360; the cast keeps the angle whole.
        circle->m_angle = static_cast<float>(static_cast<int>(circle->m_angle + 1) % 360);
        PlaceFlatSquare(*circle, Breathing(*circle, circle->m_iparam[1]), static_cast<int>(circle->m_angle),
                        circle->m_fparam[0]);
    }
    for (CParticle* sparkle : m_sparkles) {
        sparkle->m_pos = m_pos;
        ++sparkle->m_age;
        // Three degrees per step make a breath of 120 steps, in which the size moves between 36.8
        // and 46.
        sparkle->m_iparam[1] = (sparkle->m_iparam[1] + 3) % 360;
        // The turn depends only on the index, so the sparkles lie still at 0 and 23 degrees and
        // change just in size.
        PlaceFlatSquare(*sparkle, Breathing(*sparkle, sparkle->m_iparam[1]), 23 * sparkle->m_index,
                        sparkle->m_fparam[0]);
    }
    for (CParticle* ring : m_rings) {
        ring->m_pos = m_pos;
        ++ring->m_age;
        // The ring number is added to the step, so the rings turn by 3, 4 and 5 degrees and drift
        // apart.
        ring->m_angle = static_cast<float>(static_cast<int>(static_cast<float>(ring->m_subIndex) + ring->m_angle + 3));
        ring->m_matrix = WorldFixedMatrix();
        // The sine is 0 at index 0, 1 at index 10 and 0 again at index 20, so the band is highest
        // in the middle of its arc and runs out flat towards the ends.
        PlaceRingPoint(m_ribbon, *ring, GetSin(9 * ring->m_index) * ring->m_speed);
    }
}

void CMapMagicZoneEffect::Render()
{
    for (CParticle* circle : m_circles) {
        // The blend is set at each draw for the circles and for ring segments from index 1 on; the
        // sparkles keep the one they were made with.
        circle->m_destBlend = 6;
        circle->BuildQuad();
    }
    for (CParticle* sparkle : m_sparkles)
        sparkle->BuildQuad();
    for (CParticle* ring : m_rings) {
        if (ring->m_index >= 1)
            ring->m_destBlend = 6;
        DrawRingSegment(*ring);
    }
}

void CMapMagicZoneEffect::ReleaseParticles()
{
    // Init fills three lists, and each has to be given back separately.
    FreeParticles(m_circles);
    FreeParticles(m_sparkles);
    FreeParticles(m_rings);
}

namespace {

constexpr int kRainbowLife = 300;
constexpr float kRainbowRadius = 50;

// Indexed by band, from the outermost inward, so the table needs one colour for each of the kBands
// bands.
constexpr std::array<std::array<int, 3>, CRainbowEffect::kBands> kBandColours{{
    {255, 0, 0},
    {255, 126, 0},
    {255, 255, 0},
    {0, 255, 0},
    {0, 0, 255},
    {115, 50, 200},
    {255, 0, 255},
}};

} // namespace

void CRainbowEffect::Init()
{
    // The camera's longitude is read once, so the arch keeps its bearing when the camera turns
    // later. The remainder turns 360 into 0.
    const int yaw = (360 - static_cast<int>(CameraLongitudeDegrees())) % 360;
    for (int band = 0; band < kBands; ++band) {
        for (int i = 0; i < 21; ++i) {
            CParticle* particle = AddParticle(i, band, "effect\\alpha_center.tga");
            if (!particle)
                continue;
            particle->m_alpha = 0;
            particle->m_scale = kRainbowRadius;
            // Kept at 180 for the half circle; PlaceArcPoint gets the same span from 9 degrees for
            // each of 20 steps.
            particle->m_iparam[2] = 180;
            particle->m_angle = 0;
            particle->m_iparam[1] = yaw;
        }
    }
    m_life = kRainbowLife;
}

void CRainbowEffect::Update()
{
    for (CParticle* particle : m_particles) {
        // Alpha climbs to 181 at age 180 and then falls by 1 per step, so at age 299 it is 181 -
        // 119 = 62. The clamp guards the limits.
        if (particle->m_age <= 180)
            ++particle->m_alpha;
        else if (particle->m_age <= 360)
            --particle->m_alpha;
        particle->m_alpha = std::clamp(particle->m_alpha, 0, 250);
        // Advances the half circle by a degree per step. At first its points have y of 0 or more,
        // which is downward; after 180 steps they have y of 0 or less, so the arch has swung up
        // just as alpha nears its peak.
        particle->m_angle += 1;
        particle->m_matrix = WorldFixedMatrix();
        PlaceArcPoint(*particle);
        ++particle->m_age;
    }
}

// Band b lies between 1 - (b + 1) / 20 and 1 - b / 20 of the radius, twice as high as wide.
void CRainbowEffect::PlaceArcPoint(CParticle& particle)
{
    const int band = particle.m_subIndex;
    const int at = static_cast<int>(static_cast<float>(9 * particle.m_index) + particle.m_angle) % 360;
    const int yaw = particle.m_iparam[1];
    const float radius = particle.m_scale;
    // Turns a share of the radius into a point on the upright plane that the yaw fixes: yaw
    // spreads the horizontal part over x and z, while y depends on the arc angle alone.
    const auto point = [&](float share) {
        return C3dVector{GetCos(yaw) * radius * GetCos(at) * share, 2 * radius * GetSin(at) * share,
                         GetSin(yaw) * radius * GetCos(at) * share};
    };
    // Band 0 lies between 0.95 and 1.0 of the radius and band 6 between 0.65 and 0.70. One band's
    // inner edge is the next one's outer edge, so no gaps appear.
    const C3dVector inner = point(1 - static_cast<float>(band + 1) * 0.05f);
    const C3dVector outer = point(1 - static_cast<float>(band) * 0.05f);
    // Point 0 of a band only leaves its edge behind for point 1. The ribbon state is shared by the
    // bands, so particles have to be visited band by band in index order.
    if (particle.m_index >= 1) {
        SetCorner(particle, 0, inner);
        SetCorner(particle, 1, outer);
        SetCorner(particle, 2, m_ribbon.prevInner);
        SetCorner(particle, 3, m_ribbon.prevOuter);
    }
    m_ribbon.prevInner = inner;
    m_ribbon.prevOuter = outer;
    const auto& [red, green, blue] = kBandColours[static_cast<size_t>(band)];
    particle.SetColor(red, green, blue);
}

void CRainbowEffect::Render()
{
    for (CParticle* particle : m_particles) {
        const int i = particle->m_index;
        if (i < 1)
            continue;
        const RibbonSpan span = RibbonU(i);
        // The range along the strip is used as the vertical one here, so the picture's height runs
        // along the arch and its width across the band.
        particle->BuildQuadFrom({.vTop = span.uLeft, .vBottom = span.uRight});
    }
}

namespace {

// With the four steps of 45 degrees in BuildRings these give 20 tilts, 0, 9, 18 and so on to 171,
// each once, so the planes are spread evenly over half a turn.
constexpr int kTiltBases[] = {0, 9, 18, 27, 36};

} // namespace

void CSphereWindRings::BuildRings(const RingLook& look)
{
    int ringNumber = 0;
    for (int base : kTiltBases) {
        for (int r = 0; r < 4; ++r, ++ringNumber) {
            // These five values are drawn once per ring, because the 21 points must agree on them
            // to form one band. The first age is drawn even when the look does not use it, which
            // keeps the sequence of random numbers the same.
            const int firstAge = -(Rand() % 20);
            const int width = Rand() % 11;
            const int start = Rand() % 360;
            const int arc = Rand() % 91 + 180;
            const int spin = Rand() % 4 + 3;
            for (int i = 0; i < 21; ++i) {
                CParticle* particle = AddParticle(i, ringNumber, look.texture);
                if (!particle)
                    continue;
                if (look.takesFirstAge)
                    particle->m_age = firstAge;
                // Half the band's width: the base plus 0 to 2.
                particle->m_speed = static_cast<float>(width) * 0.2f + look.halfWidthBase;
                particle->m_scale = look.scale;
                particle->m_angle = static_cast<float>(start);
                particle->m_iparam[1] = base + 45 * r;
                particle->m_alpha = look.alpha;
                particle->m_iparam[2] = arc;
                particle->m_fparam[0] = look.lift;
                particle->m_fparam[1] = static_cast<float>(spin);
                particle->SetColor(look.red, look.green, look.blue);
            }
        }
    }
}

// On the plane turned about Z by the tilt, the band `m_speed` wide on each side.
void CSphereWindRings::PlaceTiltedPoint(CParticle& particle)
{
    // The step is cut to whole degrees, so the real arc can be a little shorter than drawn: 189
    // gives 9 degrees and an arc of 180, and 270 gives 13 and an arc of 260.
    const int edgeStep = static_cast<int>(static_cast<float>(particle.m_iparam[2]) / 20.0f);
    const int at = static_cast<int>(static_cast<float>(particle.m_index * edgeStep) + particle.m_angle) % 360;
    const int tilt = particle.m_iparam[1];
    const float radius = particle.m_scale;
    const C3dVector middle{radius * GetCos(tilt) * GetCos(at),
                           radius * GetSin(tilt) * GetCos(at) + particle.m_fparam[0], radius * GetSin(at)};
    // This direction is at right angles to the ring's plane, so the band stands like the wall of a
    // drum. For tilt 0 it is straight up, and the band reaches m_speed above and below its middle
    // line.
    const C3dVector across = C3dVector{GetSin(tilt), -GetCos(tilt), 0} * particle.m_speed;
    m_ribbon.Join(particle, middle - across, middle + across, particle.m_index >= 1);
}

void CSphereWindRings::Spin(CParticle& particle)
{
    particle.m_angle += particle.m_fparam[1];
    // One subtraction is enough, because the spin is at most 6 degrees per step.
    if (particle.m_angle >= 360)
        particle.m_angle -= 360;
}

void CSphereWind2Effect::Init()
{
    // The rings start invisible and with first ages of -19 to 0, so they appear one after another.
    BuildRings({.takesFirstAge = true,
                .halfWidthBase = 2,
                .scale = 5,
                .alpha = 0,
                .lift = -10,
                .texture = "effect\\fire_ivy.bmp",
                .red = 255,
                .green = 89,
                .blue = 182});
    PlayEffectSound("effect\\EF_Blessing.wav", m_pos);
    m_life = 200;
}

void CSphereWind2Effect::Update()
{
    for (CParticle* particle : m_particles) {
        const int age = particle->m_age;
        // A ring waits, unseen at alpha 0, until its age has passed 0.
        if (age > 0) {
            // Ages 1 to 25 raise alpha to 50, it holds until 70, and from 71 on it loses 2 per
            // step and is 0 at age 95. Even a ring that started at -19 gets there well within 200
            // steps.
            if (age <= 25)
                particle->m_alpha += 2;
            else if (age > 70)
                particle->m_alpha = std::max(0, particle->m_alpha - 2);
            // The growth compounds: after 95 steps the radius of 5 has become about 12.9.
            particle->m_scale *= 1.01f;
            // The tilt advances as well, so the planes roll about the z axis while the bands run
            // along them.
            particle->m_iparam[1] = (particle->m_iparam[1] + 1) % 360;
            Spin(*particle);
            PlaceTiltedPoint(*particle);
        }
        ++particle->m_age;
    }
}

void CSphereWind2Effect::Render()
{
    for (CParticle* particle : m_particles) {
        if (particle->m_age > 0)
            DrawRingSegment(*particle);
    }
}

void CSphereWindEffect::Init()
{
    RingLook look{.takesFirstAge = false,
                  .halfWidthBase = 4,
                  .scale = 14,
                  .alpha = 100,
                  .lift = -14,
                  .texture = {},
                  .red = -1,
                  .green = -1,
                  .blue = -1};
    if (m_typeId == 346)
        look = {false, 4, 14, 100, -14, "effect\\blue_ivy.bmp", 100, 100, 255};
    else if (m_typeId == 394)
        look = {false, 4, 14, 100, -14, "effect\\fire_ivy.bmp", 255, 100, 100};
    BuildRings(look);
}

void CSphereWindEffect::Update()
{
    for (CParticle* particle : m_particles) {
        // Tilt, radius and alpha stay as built, unlike in CSphereWind2Effect; only the angle moves
        // on, by the 3 to 6 degrees drawn for the ring.
        Spin(*particle);
        particle->m_matrix = WorldFixedMatrix();
        PlaceTiltedPoint(*particle);
        ++particle->m_age;
    }
}

void CSphereWindEffect::Render()
{
    for (CParticle* particle : m_particles)
        DrawRingSegment(*particle);
}
