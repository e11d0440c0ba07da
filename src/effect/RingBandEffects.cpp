// The pillar, the casting rings, the spreading rings and the red columns.
#include "effect/RingBandEffects.h"

#include "base/CodePage.h"
#include "base/Numeric.h"
#include "base/Random.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/Particles.h"

#include <algorithm>
#include <array>

namespace {

// Builds ring-shaped bands out of narrow quads, one particle per segment. Each Init fills
// m_particles ring by ring, and each Update walks that list in order, because a segment's quad is
// joined to the edge that the segment before it left in m_ribbon. Step changes values such as
// height, tilt, radius and alpha with the particle's age, then places the edge, and Render queues
// the quads. In these classes m_scale is the radius, m_speed the band height, m_iparam[1] the tilt
// in degrees and m_angle the start angle on the circle.
constexpr int kRings = 4;
// Indices 0 to 20, so that 9 * index, as the casting rings use it in GetSin, runs from 0 to 180
// degrees: 0 at both ends and 1 at index 10.
constexpr int kSegments = 21;
constexpr int kClosedSegments = 22; // the last one meets the first

} // namespace

CParticle* CRingBandEffect::AddParticle(int index, int ring, std::string_view texture, int kind)
{
    return TakeParticle(m_particles, *this, index, ring, texture, kind);
}

void CRingBandEffect::ReleaseParticles()
{
    FreeParticles(m_particles);
}

void CMappillarEffect::Init()
{
    for (int ring = 0; ring < kRings; ++ring) {
        for (int i = 0; i < kClosedSegments; ++i) {
            CParticle* particle = AddParticle(i, ring, "effect\\ring_blue.tga");
            if (!particle)
                continue;
            particle->m_alpha = 70;
            particle->SetColor(100, 100, 255);
            particle->m_iparam[2] = 360;
            particle->m_iparam[1] = 89;
            particle->m_angle = static_cast<float>(90 * ring);
            particle->m_speed = 120;
            particle->m_scale = 0.5f * static_cast<float>(ring) + 11;
            particle->m_age = 30 * ring; // each ring runs 30 steps ahead of the one before
            PlacePoint(*particle);
        }
    }
}

// Edges 18 degrees apart, the 20th closing the ring at its start; the first and the last particle keep the unit quad.
void CMappillarEffect::PlacePoint(CParticle& particle)
{
    constexpr int kEdgeStep = 18;
    const int i = particle.m_index;
    // Index 20 would come to 360 + angle, so it takes the angle as it is: in ring 1 both index 0
    // and index 20 land on 90 degrees and the ring closes.
    const int at = i == 20 ? static_cast<int>(particle.m_angle)
                           : static_cast<int>(static_cast<float>(i * kEdgeStep) + particle.m_angle) % 360;
    const RibbonPoints points = RibbonPointsAt(particle.m_scale, 0, at, particle.m_iparam[1], particle.m_speed);
    if (i >= 1 && i <= 20) {
        m_ribbon.Join(particle, points.inner, points.outer, true);
    } else {
        // Index 0 has no neighbour in its ring, so it just leaves its edge for index 1. Without
        // this, index 1 would be joined to the last edge of the ring before.
        m_ribbon.prevInner = points.inner;
        m_ribbon.prevOuter = points.outer;
    }
}

void CMappillarEffect::Update()
{
    for (CParticle* particle : m_particles) {
        particle->m_pos = m_pos;
        Step(*particle);
        ++particle->m_age;
    }
}

// Grows from step 200 to 290 and sinks from step 800, turning a degree a step.
void CMappillarEffect::Step(CParticle& particle)
{
    constexpr int kLastAge = 999;
    if (particle.m_subIndex == kRings - 1 && particle.m_index == kClosedSegments - 1 && particle.m_age > kLastAge)
        return;
    const int age = particle.m_age;
    const int turn = static_cast<int>(particle.m_angle - static_cast<float>(age));
    // The height of 120 loses 1 a step and reaches 0 at age 919; the clamp keeps the band from
    // growing downwards after that.
    if (age >= 800)
        particle.m_speed = std::max(0.0f, particle.m_speed - 1);
    float growth = 0;
    if (age >= 200)
        growth = age <= 290 ? particle.m_speed * GetSin(age - 200) : particle.m_speed;
    particle.m_fparam[0] = std::max(0.0f, growth);
    // The growth is applied as a vertical scale: 0 before age 200, which flattens the band, and
    // 120 / 100 * 1.1 = 1.32 when fully grown.
    particle.m_matrix = C3dMatrix().MakeScale(1, particle.m_fparam[0] / 100 * 1.1f, 1) *
                        C3dMatrix().MakeYRotation(ToRadians(static_cast<float>(turn)));
    PlacePoint(particle);
}

void CMappillarEffect::Render()
{
    for (CParticle* particle : m_particles) {
        const RibbonSpan span = RibbonU(particle->m_index);
        particle->BuildQuadFrom({.uLeft = span.uLeft, .uRight = span.uRight});
    }
}

namespace {

// One row per ring; Init copies the fields to m_scale, m_iparam[1], m_fparam[1] and m_angle. Tilt
// and start angle are in degrees.
struct FlowerRing {
    float radius;
    int tilt;
    float baseHeight;
    int startAngle;
};

constexpr FlowerRing kFlowerRings[2][kRings] = {
    {{4.5f, 85, 27, 0}, {5.0f, 80, 28, 90}, {5.5f, 70, 29, 180}, {5.0f, 75, 30, 270}},
    {{5.5f, 50, 30, 90}, {6.0f, 55, 29, 180}, {6.5f, 65, 28, 270}, {6.0f, 60, 27, 0}},
};

constexpr int kFlowerLife = 400;

} // namespace

void CFlowerCastingEffect::Init()
{
    m_life = kFlowerLife;
    PlayEffectSound("effect\\T_안락한마법.wav"_ko, m_pos);
    for (const auto& set : kFlowerRings) {
        for (int ring = 0; ring < kRings; ++ring) {
            for (int i = 0; i < kSegments; ++i) {
                CParticle* particle = AddParticle(i, ring, "effect\\ring_blue.tga");
                if (!particle)
                    continue;
                particle->m_iparam[2] = 315;
                particle->m_alpha = 0;
                particle->SetColor(100, 100, 255);
                particle->m_fparam[0] = 0;
                particle->m_fparam[1] = set[ring].baseHeight;
                particle->m_scale = set[ring].radius;
                particle->m_iparam[1] = set[ring].tilt;
                particle->m_angle = static_cast<float>(set[ring].startAngle);
            }
        }
    }
}

void CFlowerCastingEffect::Update()
{
    for (CParticle* particle : m_particles) {
        Step(*particle);
        ++particle->m_age;
    }
}

// A swell with a period of 90 steps; each ring rises into a petal during the first 90.
void CFlowerCastingEffect::Step(CParticle& particle)
{
    const int age = particle.m_age;
    if (age < 1)
        return;
    // Four degrees for each of 90 steps is a full circle, so the swell repeats without a jump. A
    // base height of 27 swings between about 24.5 and 29.5.
    particle.m_speed = GetSin(4 * (age % 90)) * 2.5f + particle.m_fparam[1];
    if (age > 110)
        particle.m_alpha = std::max(0, particle.m_alpha - 1);
    else if (age < 20)
        particle.m_alpha = std::min(180, particle.m_alpha + 5);
    const float rising = age <= 90 ? GetSin(age) : 1;
    // The sine over the index gives the petal its outline: no height at index 0 and 20, full
    // height at index 10.
    PlaceRingPoint(m_ribbon, particle, std::max(0.0f, GetSin(9 * particle.m_index) * particle.m_speed * rising));
}

void CFlowerCastingEffect::Render()
{
    for (CParticle* particle : m_particles)
        DrawRingSegment(*particle);
}

namespace {

// The textures are one name for each of the two sets of four rings. startAlpha counts for type 342
// alone; other types begin at 0.
struct SaintLook {
    int typeId;
    std::array<std::string_view, 2> textures;
    std::array<int, 2> startAlpha;
    int red = -1, green = -1, blue = -1; // -1 keeps white
};

const SaintLook kSaintLooks[] = {
    {12, {"effect\\ring_yellow.tga", "effect\\ring_yellow.tga"}, {0, 0}, 255, 255, 170},
    {58, {"effect\\ring_white.tga", "effect\\ring_white.tga"}, {0, 0}},
    {342, {"effect\\ring_red.tga", "effect\\ring_red.tga"}, {45, 25}, 255, 89, 182},
    {367, {"effect\\ring_white.tga", "effect\\ring_yellow.tga"}, {0, 0}},
    {441, {"effect\\ring_blue.tga", "effect\\ring_blue.tga"}, {0, 0}, 100, 100, 255},
    {454, {"effect\\ring_black.tga", "effect\\ring_black.tga"}, {0, 0}, 50, 50, 50},
    {564, {"effect\\ring_red.tga", "effect\\ring_red.tga"}, {45, 25}, 255, 89, 182},
    {826, {"effect\\ring_black.tga", "effect\\ring_black.tga"}, {0, 0}, 50, 50, 50},
    {911, {"effect\\ring_white.tga", "effect\\ring_white.tga"}, {0, 0}, 100, 255, 100},
};

constexpr int kPulsingRed = 342; // starts bright, all rings at once
constexpr int kSoftCasting = 367;

// Points into the table, which lives as long as the program. Null for a type without a row; Init
// then makes no particles but still sets the life.
const SaintLook* FindSaintLook(int typeId)
{
    const auto look = std::ranges::find(kSaintLooks, typeId, &SaintLook::typeId);
    return look == std::end(kSaintLooks) ? nullptr : &*look;
}

int SaintLife(int typeId)
{
    // The life also decides when pulses stop: Step allows a new one while the age is below m_life
    // - 30, which for a life of 56 means up to age 25.
    if (IsOneOf(typeId, 12, 58))
        return 56;
    return typeId == kPulsingRed ? 1000 : CEffect::kDefaultLife;
}

} // namespace

void CSaintCastingEffect::Init()
{
    if (IsOneOf(m_typeId, 12, 58, 342, 441, 454, 564, 911))
        PlayEffectSound("effect\\EF_BeginSpell.wav", m_pos);
    if (const SaintLook* look = FindSaintLook(m_typeId)) {
        for (size_t set = 0; set < look->textures.size(); ++set) {
            for (int ring = 0; ring < kRings; ++ring) {
                for (int i = 0; i < kSegments; ++i) {
                    CParticle* particle = AddParticle(i, ring, look->textures[set]);
                    if (!particle)
                        continue;
                    particle->SetColor(look->red, look->green, look->blue);
                    particle->m_iparam[2] = 360;
                    particle->m_iparam[1] = 80;
                    particle->m_angle = static_cast<float>((ring + 2) * 90 % 360);
                    particle->m_scale = 4.1f;
                    particle->m_fparam[0] = 0;
                    particle->m_speed = static_cast<float>((m_typeId == kSoftCasting ? 15 : 20) - ring);
                    if (m_typeId == kPulsingRed) {
                        particle->m_alpha = look->startAlpha[set] + 135 - 45 * ring;
                    } else {
                        particle->m_alpha = 0;
                        particle->m_age = -5 * ring; // each ring starts 5 steps after the one before
                    }
                }
            }
        }
    }
    m_life = SaintLife(m_typeId);
}

void CSaintCastingEffect::Update()
{
    for (CParticle* particle : m_particles) {
        Step(*particle);
        ++particle->m_age;
    }
}

// A ring narrows its tilt and widens; once faded it starts a new pulse, unless the effect is near its end.
void CSaintCastingEffect::Step(CParticle& particle)
{
    const int age = particle.m_age;
    // Ages below 1 are the start delay set in Init: ring 3 begins at -15 and stays untouched, with
    // alpha 0, until its age is 1.
    if (age < 1)
        return;
    const bool isSoft = m_typeId == kSoftCasting;
    // A tilt that would fall below 10 stays at 10 and puts the ring out, so the fading branch
    // below may start a new pulse in the same step.
    if (--particle.m_iparam[1] < 10) {
        particle.m_iparam[1] = 10;
        particle.m_alpha = 0;
    }
    particle.m_scale += 0.07f;
    // Below radius 4 the ring brightens, from there on it fades. A ring that starts at alpha 0
    // goes from 4.1 to 4.17 in its first step and drops straight back to 3.37; then eight or nine
    // steps of 0.07 add 10 alpha each, or 5 for type 367, before the fade takes 3 a step. Type 342
    // starts bright and fades first: an alpha of 180 is used up after 60 steps.
    if (particle.m_scale < 4) {
        particle.m_alpha += isSoft ? 5 : 10;
    } else {
        particle.m_alpha -= 3;
        if (particle.m_alpha <= 0) {
            particle.m_alpha = 0;
            if (age < m_life - 30) {
                particle.m_scale = 3.37f;
                particle.m_iparam[1] = isSoft ? 64 : 74;
            }
        }
    }
    const int ring = particle.m_subIndex;
    const float wave = GetSin((ring < 2 ? 90 * ring + age : 90 * ring + 2 * age) % 360);
    const float height = particle.m_speed;
    // The wave moves the top edge by up to 30 per cent at index 10 and not at all at index 0 and
    // 20, so both ends keep the same height. A height of 20 ranges from 14 to 26.
    PlaceRingPoint(m_ribbon, particle, height + height * GetSin(9 * particle.m_index) * 0.3f * wave);
}

void CSaintCastingEffect::Render()
{
    const bool isDark = IsOneOf(m_typeId, 454, 826);
    for (CParticle* particle : m_particles) {
        // The default blend of 2 adds to the picture, where dark colours hardly show; 6, inverse
        // source alpha, lets them cover it.
        if (isDark && particle->m_index >= 1)
            particle->m_destBlend = 6;
        DrawRingSegment(*particle);
    }
}

namespace {

// fadeIn is added to alpha at ages 0 to 10, fadeOut is taken off at every later step.
struct VolcanoLook {
    int typeId;
    std::string_view texture;
    int fadeIn, fadeOut;
};

const VolcanoLook kVolcanoLooks[] = {
    {223, "effect\\ring_white.tga", 20, 8},  {225, "effect\\ring_red.tga", 20, 2},
    {236, "effect\\ring_blue.tga", 20, 2},   {237, "effect\\magic_green.tga", 20, 2},
    {238, "effect\\ring_white.tga", 20, 2},  {261, "effect\\ring_yellow.tga", 20, 2},
    {263, "effect\\ring_yellow.tga", 10, 2}, {773, "effect\\ring_purple.tga", 10, 2},
    {886, "effect\\ring_blue.tga", 20, 5},   {934, "effect\\ring_white.tga", 20, 5},
    {936, "effect\\ring_red.tga", 20, 5},    {937, "effect\\ring_yellow.tga", 20, 5},
    {938, "effect\\ring_brown.tga", 20, 5},
};

constexpr int kLowVolcano = 223;
constexpr int kSlowVolcano = 261;
constexpr int kBlueVolcano = 886;

const VolcanoLook* FindVolcanoLook(int typeId)
{
    const auto look = std::ranges::find(kVolcanoLooks, typeId, &VolcanoLook::typeId);
    return look == std::end(kVolcanoLooks) ? nullptr : &*look;
}

} // namespace

void CVolcanoEffect::Init()
{
    const VolcanoLook* look = FindVolcanoLook(m_typeId);
    if (!look)
        return;
    for (int ring = 0; ring < kRings; ++ring) {
        for (int i = 0; i < kClosedSegments; ++i) {
            CParticle* particle = AddParticle(i, ring, look->texture);
            if (!particle)
                continue;
            // Starts at 1, not 0, because IsAlive looks for an alpha of at least 1 and would end
            // the effect before its first step.
            particle->m_alpha = 1;
            particle->m_iparam[2] = 360;
            particle->m_angle = static_cast<float>(90 * ring);
            particle->m_scale = static_cast<float>(ring) + 1;
            particle->m_fparam[0] = 0;
            particle->m_iparam[1] = m_typeId == kLowVolcano ? 70 : 80;
            particle->m_speed = m_typeId == kLowVolcano ? 15 : 25;
            if (m_typeId == kBlueVolcano)
                particle->SetColor(0, 0, 255);
        }
    }
}

void CVolcanoEffect::Update()
{
    for (CParticle* particle : m_particles) {
        Step(*particle);
        ++particle->m_age;
    }
}

void CVolcanoEffect::Step(CParticle& particle)
{
    const VolcanoLook* look = FindVolcanoLook(m_typeId);
    if (!look)
        return;
    const bool isSlow = m_typeId == kSlowVolcano;
    particle.m_scale += isSlow ? 0.1f : 0.3f;
    particle.m_iparam[1] = std::max(particle.m_iparam[1] - 1, isSlow ? 30 : 40);
    particle.m_angle = static_cast<float>(static_cast<int>(particle.m_angle) + (isSlow ? 3 : 5));
    // With a fade-in of 20, eleven steps lift alpha from 1 to 221; at 2 a step it then takes 111
    // more to reach 0. That count is the effect's life, as IsAlive watches alpha.
    particle.m_alpha += particle.m_age <= 10 ? look->fadeIn : -look->fadeOut;
    particle.m_alpha = std::max(0, particle.m_alpha);
    PlaceRingPoint(m_ribbon, particle, GetSin(9 * particle.m_index) * particle.m_speed);
}

void CVolcanoEffect::Render()
{
    for (CParticle* particle : m_particles) {
        if (particle->m_index >= 1)
            particle->m_destBlend = 6;
        DrawRingSegment(*particle);
    }
}

bool CVolcanoEffect::IsAlive()
{
    return std::ranges::any_of(m_particles, [](const CParticle* particle) { return particle->m_alpha >= 1; });
}

void CRedLineEffect::Init()
{
    constexpr int kRedLineLife = 999;
    BuildLines(false);
    BuildLines(true);
    m_life = kRedLineLife;
}

void CRedLineEffect::BuildLines(bool wide)
{
    for (int line = 0; line < kRings; ++line) {
        // Drawn once per column and shared by its 22 particles, which have to agree on time,
        // radius and foot to form one tube. A first age of 60 to 99 leaves 40 down to 1 flat steps
        // before the rise; the radius is 0.15 to 0.3.
        const int firstAge = 60 + Rand() % 40;
        const float radius = static_cast<float>(Rand() % 11) * 0.015f + 0.15f;
        const int footAngle = Rand() % 360;
        const C3dVector foot{5 * GetCos(footAngle), 0, 5 * GetSin(footAngle)};
        for (int i = 0; i < kClosedSegments; ++i) {
            CParticle* particle = AddParticle(i, line, "effect\\ring_red.tga", 3);
            if (!particle)
                continue;
            particle->m_iparam[2] = 360;
            particle->m_angle = static_cast<float>(90 * line);
            particle->m_alpha = 150;
            particle->m_speed = 120;
            particle->m_iparam[1] = 90;
            particle->m_scale = radius;
            particle->m_moveOffset = foot;
            particle->m_age = firstAge;
            particle->m_fparam[0] = wide ? 1 : 0;
        }
    }
}

void CRedLineEffect::Update()
{
    for (CParticle* particle : m_particles) {
        Step(*particle);
        ++particle->m_age;
    }
}

// A column stays flat until its age is 100, shoots up over 15 steps, and fades after 124.
void CRedLineEffect::Step(CParticle& particle)
{
    particle.m_angle += 1;
    if (particle.m_angle >= 360)
        particle.m_angle -= 360;
    const int age = particle.m_age;
    // Alpha 150 is gone after ten steps, at age 134, while the height has come down from 120 to
    // 70, so a column fades out before it could sink.
    if (age > 124) {
        particle.m_alpha = std::max(0, particle.m_alpha - 15);
        particle.m_speed = std::max(0.0f, particle.m_speed - 5);
    }
    float height = 0;
    // Six degrees a step make a quarter sine in 15 steps: at age 105 the height is 120 * 0.5 = 60,
    // at 115 the full 120.
    if (age >= 100)
        height = age <= 115 ? particle.m_speed * GetSin(6 * (age - 100)) : particle.m_speed;
    height = std::max(0.0f, height);

    const int at = static_cast<int>(static_cast<float>(particle.m_index * 18) + particle.m_angle) % 360;
    const float widening = particle.m_fparam[0] == 1 ? 1.5f : 1;
    const float rx = particle.m_scale * GetCos(at) * widening;
    const float rz = particle.m_scale * GetSin(at) * widening;
    const int tilt = particle.m_iparam[1];
    const C3dVector foot = particle.m_moveOffset + C3dVector{rx, 0, rz};
    // World y grows downwards, so the height is subtracted. At the tilt of 90 the cosine is 0 and
    // the top stands right above the foot.
    const C3dVector top =
        particle.m_moveOffset + C3dVector{height * GetCos(tilt) * GetCos(at) + rx, -(height * GetSin(tilt)) + 0.0f,
                                          height * GetCos(tilt) * GetSin(at) + rz};
    // Index 0 opens the column and has no segment to join; Render skips it for the same reason.
    m_ribbon.Join(particle, foot, top, particle.m_index >= 1);
}

void CRedLineEffect::Render()
{
    for (CParticle* particle : m_particles) {
        if (particle->m_index < 1)
            continue;
        // The wide set adds its lighter red as a glow, while the narrow set covers what is behind
        // it with a deeper red.
        if (particle->m_fparam[0] == 1) {
            particle->m_destBlend = 2;
            particle->SetColor(255, 100, 100);
        } else {
            particle->m_destBlend = 6;
            particle->SetColor(255, 10, 10);
        }
        DrawRingSegment(*particle);
    }
}
