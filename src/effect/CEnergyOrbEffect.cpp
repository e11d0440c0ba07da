// The energy orbs, with the look of each type id.
#include "effect/CEnergyOrbEffect.h"

#include "base/Numeric.h"
#include "base/Random.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/EffectKernels.h"
#include "effect/Particles.h"
#include "graphics/CTexMgr.h"

#include <algorithm>

namespace {

// Keeps a flat list of layer particles, two to an orb, and turns their age, angle and phase into a
// matrix on each step. The orb count starts at 0, so Init makes nothing until SetOrbCount has
// given a number and run it again. Init fills in a common look first, and ApplyLook then overrides
// it from the table row of the type id. Update moves the particles with the effect before stepping
// them, and Render builds quads from the result.
constexpr int kThunderOrbs = 228;
constexpr int kFogOrbs = 1005;
constexpr int kInverseSrcAlpha = 6;
constexpr int kFadeInSteps = 200;
constexpr float kHalfTurn = 3.141592f;

// fparam of an orb's particle
enum Orb { kRadius, kPhaseRate, kHeight };

struct OrbLook {
    int typeId;
    std::string_view texture;
    float scale;
};

const OrbLook kLooks[] = {
    {kThunderOrbs, "effect\\thunder_center.bmp", 0.8f},
    {735, "effect\\FireOrb.bmp", 2.3f},
    {736, "effect\\LightningOrb.bmp", 2.3f},
    {737, "effect\\WaterOrb.bmp", 1.3f},
    {738, "effect\\StoneOrb.bmp", 2.3f},
    {kFogOrbs, "effect\\fog1.tga", 6.0f},
};

const EffectTypes<CEnergyOrbEffect> kTypes{228, 735, 736, 737, 738, 1005};

// An id without a row keeps the look that Init gave.
void ApplyLook(CParticle& particle, int typeId)
{
    const OrbLook* look = FindRow(kLooks, &OrbLook::typeId, typeId);
    if (!look)
        return;
    particle.SetTexture(look->texture);
    particle.m_scale = look->scale;
    if (typeId == kThunderOrbs) {
        // Layer 0, the larger under-layer, is blue and the one over it yellow.
        if (particle.m_index == 0)
            particle.SetColor(0, 0, 255);
        else
            particle.SetColor(255, 255, 0);
    } else if (typeId == kFogOrbs) {
        particle.m_speed = 0.05f;
        particle.m_fparam[kRadius] = 4;
        // A rate of 0 freezes the random starting phase, so a fog ball circles without bobbing or
        // pulsing.
        particle.m_fparam[kPhaseRate] = 0;
        particle.m_fparam[kHeight] = -8;
        particle.m_destBlend = kInverseSrcAlpha;
    }
}

} // namespace

void CEnergyOrbEffect::Init()
{
    const CTexture* glow = TexMgr().GetTexture("effect\\thunder_center.bmp");
    // Whole degrees leave a remainder: 7 orbs stand 51 apart, the last at 306, with a gap of 54
    // back to the first.
    const int spacing = Divide(360, m_orbCount);
    const int orbsMade = std::clamp(m_orbCount, 0, kMostOrbs);
    m_particles.reserve(static_cast<size_t>(orbsMade * m_layersPerOrb));
    for (int orb = 0; orb < orbsMade; ++orb) {
        // Drawn once per orb, outside the layer loop, so that both layers bob and pulse together.
        const int phase = Rand() % 360;
        const int rate = Rand() % 3;
        for (int layer = 0; layer < m_layersPerOrb; ++layer) {
            CParticle* particle = AllocParticle(m_pos.x, m_pos.y, m_pos.z, RenderFlags::kOwnBlend);
            if (!particle)
                continue;
            MarkParticle(*particle, m_typeId, layer, orb);
            particle->m_angle = static_cast<float>(orb * spacing);
            particle->SetTexture(glow);
            particle->m_alpha = 0;
            particle->m_scale = 0.8f;
            particle->m_speed = 0.15f;
            particle->m_fparam[kRadius] = 8;
            particle->m_iparam[1] = phase;
            particle->m_fparam[kPhaseRate] = static_cast<float>(rate);
            particle->m_fparam[kHeight] = -12;
            if (layer == 0)
                particle->m_destBlend = kInverseSrcAlpha;
            ApplyLook(*particle, m_typeId);
            m_particles.push_back(particle);
        }
    }
}

void CEnergyOrbEffect::SetOrbCount(int count)
{
    if (count == m_orbCount)
        return;
    // Init appends to the list, so the old orbs must go first. The new ones fade in from alpha 0
    // again.
    ReleaseParticles();
    m_orbCount = count;
    Init();
}

void CEnergyOrbEffect::Update()
{
    for (CParticle* particle : m_particles) {
        particle->m_pos = m_pos;
        StepParticle(*particle);
        ++particle->m_age;
    }
}

// Orbs circle at 0.75 degrees per step and bob with their phase; the under-layer is drawn a tenth larger.
void CEnergyOrbEffect::StepParticle(CParticle& particle) const
{
    // Ages 0 to 200 are 201 steps, so the alpha climbs from 0 to 201 and stays there.
    if (particle.m_age <= kFadeInSteps)
        ++particle.m_alpha;
    particle.m_angle += particle.m_speed * 5;
    if (particle.m_angle > 360)
        particle.m_angle -= 360;
    const float rate = particle.m_fparam[kPhaseRate];
    particle.m_iparam[1] = ToInt(static_cast<float>(particle.m_iparam[1]) + rate) % 360;

    const int phase = particle.m_iparam[1];
    // The pulse is a tenth of the scale either way. At scale 0.8 the upper layer runs from 0.72 to
    // 0.88 and the under-layer from 0.8 to 0.96.
    float pulse = GetSin(phase) * particle.m_scale * 0.1f;
    if (m_layersPerOrb > 1 && particle.m_index == 0)
        pulse += particle.m_scale * 0.1f;
    const float bob = GetSin(phase) * 0.6f;
    const float radius = particle.m_fparam[kRadius] + bob;
    const int angle = ToInt(particle.m_angle);
    const float size = particle.m_scale + pulse;
    // Scale and tilt come before the move, so they act on the quad and not on the circle's radius.
    // The rate also multiplies the vertical bob: at rate 2 it reaches 1.2, at rate 0 the height is
    // fixed.
    particle.m_matrix = C3dMatrix().MakeScale(size, size, size) *
                        C3dMatrix().MakeXRotation(ToRadians(CameraLatitudeDegrees())).AppendXRotation(kHalfTurn) *
                        C3dMatrix().MakeTranslate(radius * GetCos(angle), bob * rate + particle.m_fparam[kHeight],
                                                  radius * GetSin(angle));
}

void CEnergyOrbEffect::Render()
{
    BuildQuads(m_particles);
}

void CEnergyOrbEffect::ReleaseParticles()
{
    FreeParticles(m_particles);
}
