// The storm kick whirlwind.
#include "effect/StormKickEffect.h"

#include "base/CodePage.h"
#include "base/Random.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/Particles.h"

#include <algorithm>

namespace {

// Builds and animates a whirlwind from two particle lists: ten flat squares stacked as a funnel,
// and two sets of four ribbon rings. Init creates everything at alpha 0 and sets the life. Update
// moves both lists to the effect's position and lets the step methods handle fading and turning by
// particle age. The squares get their corners once and are then turned by a matrix, while the ring
// segments are placed again at every step through the shared m_ribbon. Negative y is up.
constexpr int kLife = 100;
constexpr float kTopRadius = 40;
constexpr float kNarrowing = 2; // times the shrinking sum of the funnel
constexpr float kTopHeight = 50;
constexpr float kSquareSpacing = 5;
constexpr int kSquareTurn = 45; // each square is turned further than the one above

constexpr int kFunnelFadeIn = 41;  // steps
constexpr int kFunnelFadeOut = 60; // after this age
constexpr int kRingFadeIn = 12;
constexpr int kRingGrowth = 13; // from this age
constexpr int kRingFadeOut = 50;
constexpr int kWidestArc = 180;

const EffectTypes<CStormKickEffect> kTypes{435};

// Drops the fraction and keeps the sign: 362.5 gives 2 and -362 gives -2, so the result lies
// between -359 and 359.
int Wrapped(float degrees)
{
    return static_cast<int>(degrees) % 360;
}

C3dVector OnCircle(float radius, float height, int degrees)
{
    return {radius * GetCos(degrees), height, radius * GetSin(degrees)};
}

} // namespace

void CStormKickEffect::Init()
{
    PlayEffectSound("effect\\T_회오리차기.wav"_ko, m_pos);
    BuildFunnel(0);
    BuildRings(0);
    BuildRings(1);
    m_life = kLife;
}

void CStormKickEffect::BuildFunnel(int set)
{
    for (int k = 0; k < kSquares; ++k) {
        CParticle* square = AllocParticle(m_pos.x, m_pos.y, m_pos.z, RenderFlags::kOwnBlend);
        if (!square)
            continue;
        square->SetTexture("effect\\storm2.tga");
        square->m_effectType = m_typeId;
        square->m_index = k;
        square->m_subIndex = 0;
        square->m_kind = 1;
        // For a square m_speed is the corner radius of the top one and m_scale the factor on the
        // narrowing; PlaceSquare reads both.
        square->m_speed = kTopRadius;
        square->m_alpha = 0;
        square->m_angle = static_cast<float>(Rand() % 360);
        square->m_scale = kNarrowing;
        square->m_fparam[0] = kTopHeight;
        square->m_fparam[1] = kSquareSpacing;
        square->m_fparam[2] = static_cast<float>(set);
        square->SetColor(50, 50, 255);
        square->MakeUnitQuad();
        m_funnel.push_back(square);
        // Comes last because it reads the index, angle, scale and parameters set above, and
        // replaces the corners of the unit quad.
        PlaceSquare(*square);
    }
}

// Flat, from 51 above the ground at the top to 6 at the bottom, its corner radius shrinking from 40 to 18.4.
void CStormKickEffect::PlaceSquare(CParticle& square)
{
    const int k = square.m_index;
    const float height = square.m_fparam[1] * static_cast<float>(k) - square.m_fparam[0] - 1;
    float narrowing = 0;
    // The terms are 2.0, 1.8, 1.6 and so on, so the radius drops quickly at first: 40, 36, 32.4,
    // and 18.4 for the tenth square.
    for (int i = 1; i <= k; ++i)
        narrowing += 2.2f - 0.2f * static_cast<float>(i);
    const float radius = square.m_speed - square.m_scale * narrowing;
    const int e = Wrapped(static_cast<float>(kSquareTurn * k) + square.m_angle);
    // The order runs in a Z: corners 0 and 3 lie opposite each other, as do 1 and 2. Going round
    // the circle in sequence would make the quad cross itself.
    const int cornerAngles[] = {e + 270, e + 180, e, e + 90};
    for (int corner = 0; corner < 4; ++corner)
        SetCorner(square, corner, OnCircle(radius, height, cornerAngles[corner] % 360));
}

void CStormKickEffect::BuildRings(int set)
{
    for (int ring = 0; ring < kRings; ++ring) {
        for (int s = 0; s < kSegments; ++s) {
            CParticle* segment = AllocParticle(m_pos.x, m_pos.y, m_pos.z, RenderFlags::kOwnBlend);
            if (!segment)
                continue;
            segment->SetTexture("effect\\cloud11.tga");
            segment->m_effectType = m_typeId;
            segment->m_index = s;
            segment->m_subIndex = ring;
            segment->m_kind = 1;
            segment->m_alpha = 0;
            segment->m_iparam[2] = 30;
            segment->m_angle = static_cast<float>(90 * ring);
            segment->m_iparam[1] = 80 + Rand() % 21;
            segment->m_fparam[0] = 1; // tilt length
            const float g = static_cast<float>(ring);
            // Set 0 has heights 48, 43, 38, 33 with radii 14, 12, 10, 8; set 1 has heights 28, 23,
            // 18, 13 with radii 6, 5, 4, 3.
            segment->m_speed = set == 0 ? 48 - 5 * g : 28 - 5 * g; // height
            segment->m_scale = set == 0 ? 14 - 2 * g : 6 - g;      // radius
            segment->MakeUnitQuad();
            m_rings.push_back(segment);
        }
    }
}

void CStormKickEffect::Update()
{
    for (CParticle* square : m_funnel) {
        square->m_pos = m_pos;
        StepSquare(*square);
        ++square->m_age;
    }
    for (CParticle* segment : m_rings) {
        segment->m_pos = m_pos;
        StepRingSegment(*segment);
        ++segment->m_age;
    }
}

// Fades in over 41 steps and out after 60; turns 3 to 5 degrees a step.
void CStormKickEffect::StepSquare(CParticle& square)
{
    int alpha = square.m_alpha;
    if (square.m_age > kFunnelFadeOut)
        alpha = std::max(0, alpha - 1);
    // Counting ages from 0, alpha climbs to 41, holds until age 60, and ages 61 to 99 bring it
    // back to 2 as the life runs out.
    square.m_alpha = alpha + (square.m_age < kFunnelFadeIn ? 1 : 0);
    const int turn = 3 + Rand() % 3;
    square.m_angle = static_cast<float>(Wrapped(square.m_angle - static_cast<float>(turn)));
    // The corners already contain the starting angle; from here on this matrix alone turns the
    // square. The random turn is drawn per square, so the squares slide against each other.
    square.m_matrix.MakeYRotation(ToRadians(square.m_angle));
}

void CStormKickEffect::StepRingSegment(CParticle& segment)
{
    segment.m_angle = static_cast<float>(Wrapped(segment.m_angle + 5));
    // From 30 the value reaches its limit of 180 after 50 steps.
    segment.m_iparam[2] = std::min(segment.m_iparam[2] + 3, kWidestArc);
    if (segment.m_age > kRingFadeOut)
        segment.m_alpha = std::max(0, segment.m_alpha - 1);
    if (segment.m_age < kRingFadeIn)
        ++segment.m_alpha;
    // Ages 13 to 99 add 8.7 in total, so the widest ring grows from 14 to 22.7.
    if (segment.m_age >= kRingGrowth)
        segment.m_scale += 0.1f;

    // m_ribbon is shared by all segments, so Update walks them in the order BuildRings made them.
    // The height is negated because up is negative y.
    PlaceRingPoint(m_ribbon, segment, segment.m_fparam[0], -segment.m_speed);
}

void CStormKickEffect::Render()
{
    for (CParticle* square : m_funnel) {
        square->m_destBlend = 2;
        square->BuildQuad();
    }
    for (CParticle* segment : m_rings)
        DrawRingSegment(*segment);
}

void CStormKickEffect::ReleaseParticles()
{
    FreeParticles(m_funnel);
    FreeParticles(m_rings);
}
