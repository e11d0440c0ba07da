// The cherry blossom and map chain effects.
#include "effect/BlossomAndChainEffects.h"

#include "base/Numeric.h"
#include "base/Random.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/Particles.h"
#include "graphics/CTexMgr.h"

#include <algorithm>

namespace {

// Drives two effects that hang on m_pos: sixteen petals rising through a band, and ribbons of
// links circling in five upright planes. Init takes the particles and stores their settings in
// them, Update moves them to the effect's current position and recomputes their shape, and Render
// queues quads from that. Upwards is negative y. A particle is identified by the indexes marked on
// it, not by its place in the list, because a failed allocation leaves that list shorter.
constexpr int kCherryBlossom = 1013;
// The constructors in the header pass the same two numbers as literals, so a change must be made
// in both places.
constexpr int kMapChain = 1024;
constexpr float kHalfTurn = 3.1415925f;
constexpr float kBandTop = -30;  // a petal that rises past this starts again below
// From here to the top are 10 units, or about 67 steps at 0.15, and a fall of 4 per step takes 64
// steps from 255 to 0, so a petal is gone before it restarts.
constexpr float kFadeFrom = -20; // a petal fades once it has risen past this
constexpr int kInverseSrcAlpha = 6;
constexpr int kDestAlpha = 7;
constexpr int kPulse = 600;         // steps of a pulse of the bright arcs
constexpr int kPulseBrighten = 251; // of them, brightening

const EffectTypes<CCherryBlossomEffect> kBlossomTypes{kCherryBlossom};
const EffectTypes<CMapChainEffect> kChainTypes{kMapChain};

CParticle* TakeParticle(const C3dVector& at)
{
    return AllocParticle(at.x, at.y, at.z, RenderFlags::kOwnBlend);
}

// Below the band again, at a random depth, with new sway angles and their targets.
void StartPetal(CParticle& petal, C3dVector& offset)
{
    // 0 to 99 units below the band, which spreads the arrivals: a depth of 30 takes 200 steps to
    // reach it.
    const int depth = Rand() % 100;
    offset = {0, static_cast<float>(depth), 0};
    for (int j = 0; j < 4; ++j)
        petal.m_fparam[j] = static_cast<float>(Rand() % 360);
}

// The arcs of the second six of a band pulse, and draw over what lies behind.
bool IsBrightArc(const CParticle& particle)
{
    return particle.m_subIndex >= 6;
}

} // namespace

void CCherryBlossomEffect::Init()
{
    const CTexture* petalTexture = TexMgr().GetTexture("effect\\cherry_circle.bmp");
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i < 4; ++i) {
            CParticle* petal = TakeParticle(m_pos);
            if (!petal)
                continue;
            petal->SetTexture(petalTexture);
            MarkParticle(*petal, m_typeId, i, row, 2);
            petal->m_speed = 0.15f;
            petal->m_scale = 0.55f;
            petal->m_alpha = 0;
            StartPetal(*petal, m_offsets[4 * row + i]);
            m_particles.push_back(petal);
        }
    }
}

void CCherryBlossomEffect::Update()
{
    for (CParticle* petal : m_particles) {
        petal->m_pos = m_pos;
        StepPetal(*petal, m_offsets[4 * petal->m_subIndex + petal->m_index]);
        ++petal->m_age;
    }
}

// A petal sways only inside the band, and rises 0.15 per step all the time.
void CCherryBlossomEffect::StepPetal(CParticle& petal, C3dVector& offset) const
{
    const float speed = petal.m_speed;
    // A petal still below the band skips this and keeps the alpha of 0 it was given on starting,
    // so its rise there goes unseen.
    if (offset.y < 0) {
        if (offset.y < kBandTop) {
            StartPetal(petal, offset);
            petal.m_alpha = 0;
        } else {
            WanderTowards(petal.m_fparam[0], petal.m_fparam[2]);
            WanderTowards(petal.m_fparam[1], petal.m_fparam[3]);
            offset.x += GetSin(ToInt(petal.m_fparam[0])) * speed;
            offset.z += GetSin(ToInt(petal.m_fparam[1])) * speed;
            petal.m_alpha = offset.y >= kFadeFrom ? 255 : std::max(petal.m_alpha - 4, 0);
        }
    }
    offset.y -= speed;
    // The offset is appended last so that neither the scale nor the turns towards the camera's
    // tilt touch it.
    petal.m_matrix = C3dMatrix()
                         .MakeScale(petal.m_scale, petal.m_scale, 1)
                         .AppendXRotation(kHalfTurn)
                         .AppendXRotation(ToRadians(CameraLatitudeDegrees()))
                         .AppendTranslate(offset);
}

// Twice, for twice the added brightness.
void CCherryBlossomEffect::Render()
{
    BuildQuads(m_particles);
    BuildQuads(m_particles);
}

void CCherryBlossomEffect::ReleaseParticles()
{
    FreeParticles(m_particles);
}

// Five bands of twelve arcs of 21 segments: 1,260 particles.
void CMapChainEffect::Init()
{
    constexpr int kTilts[kBands] = {25, 50, 95, 120, 165};
    const CTexture* link = TexMgr().GetTexture("effect\\hero_005.tga");
    for (int tilt : kTilts) {
        for (int arc = 0; arc < kArcsPerBand; ++arc) {
            for (int b = 0; b < kRibbonSegments; ++b) {
                CParticle* particle = TakeParticle(m_pos);
                if (!particle)
                    continue;
                particle->SetTexture(link);
                MarkParticle(*particle, m_typeId, b, arc);
                particle->m_speed = 10;
                particle->m_scale = 14;
                // Six arcs of 60 degrees close a circle, and the second six start at the same
                // angles, so a bright arc lies on a plain one.
                particle->m_angle = static_cast<float>(60 * (arc % 6));
                particle->m_iparam[1] = tilt;
                particle->m_alpha = 255;
                particle->m_iparam[2] = 60;
                particle->m_fparam[0] = -14;
                particle->m_fparam[1] = 1;
                particle->MakeUnitQuad();
                if (IsBrightArc(*particle)) {
                    particle->m_srcBlend = 5;
                    particle->m_destBlend = kDestAlpha;
                } else {
                    particle->m_destBlend = kInverseSrcAlpha;
                }
                m_particles.push_back(particle);
            }
        }
    }
}

void CMapChainEffect::Update()
{
    for (CParticle* particle : m_particles) {
        particle->m_pos = m_pos;
        StepLink(*particle);
        ++particle->m_age;
    }
}

// A band 2 x speed wide along a circle in an upright plane turned by the tilt about the vertical axis.
void CMapChainEffect::StepLink(CParticle& particle)
{
    particle.m_angle += particle.m_fparam[1];
    if (particle.m_angle >= 360)
        particle.m_angle -= 360;
    if (IsBrightArc(particle)) {
        // Starting from 255, the first 251 steps change nothing, then 85 steps bring alpha to 0,
        // where it waits for step 600; later pulses take 85 steps to climb back.
        const int step = particle.m_age % kPulse < kPulseBrighten ? 3 : -3;
        particle.m_alpha = std::clamp(particle.m_alpha + step, 0, 255);
    }
    particle.m_matrix = WorldFixedMatrix();

    const int theta = RibbonAngle(particle.m_index, particle.m_iparam[2], particle.m_angle);
    const int phi = particle.m_iparam[1];
    const float s = particle.m_scale, v = particle.m_speed, lift = particle.m_fparam[0];
    const float across = s * GetSin(phi) * GetCos(theta);
    const float along = s * GetCos(phi) * GetCos(theta);
    // With Init's values the lift of -14 offsets the radius of 14, so heights run from -28 to 0
    // and the circle stands on the owner's point.
    const float height = s * GetSin(theta) + lift;
    const C3dVector inner{across + v * GetCos(phi), height, along - v * GetSin(phi)};
    const C3dVector outer{across - v * GetCos(phi), height, along + v * GetSin(phi)};
    // Joins to the point pair of the particle before, so the list must stay in segment order;
    // segment 0 starts a new arc and joins to nothing.
    m_joint.Join(particle, inner, outer, particle.m_index != 0);
}

void CMapChainEffect::Render()
{
    for (CParticle* particle : m_particles) {
        if (particle->m_index <= 0)
            continue; // the first point pair of its arc
        // Restart gives the plain arcs the bright arcs' blend too; this puts theirs back before
        // drawing.
        if (!IsBrightArc(*particle))
            particle->m_destBlend = kInverseSrcAlpha;
        const RibbonSpan span = RibbonU(particle->m_index);
        particle->BuildQuadFrom({.uLeft = span.uLeft, .uRight = span.uRight, .primOption = 1});
    }
}

void CMapChainEffect::ReleaseParticles()
{
    FreeParticles(m_particles);
}

void CMapChainEffect::Restart()
{
    // Reuses the particles: speed, scale, alpha, lift and turn come from the defaults instead of
    // Init's constants, while tilt, arc span and current angle stay as they were. Age 0 starts the
    // pulse over.
    const EFFECT_PARTICLE_DEFAULTS& defaults = m_particleDefaults;
    for (CParticle* particle : m_particles) {
        particle->m_renderFlags = RenderFlags::kOwnBlend;
        particle->m_pos = m_pos;
        particle->m_speed = defaults.particleSpeed;
        particle->m_scale = defaults.particleScale;
        particle->m_alpha = defaults.particleAlpha;
        particle->m_fparam[0] = defaults.particleParams[0];
        particle->m_fparam[1] = defaults.particleParams[1];
        particle->m_srcBlend = 5;
        particle->m_destBlend = kDestAlpha;
        particle->MakeUnitQuad();
        particle->m_age = 0;
    }
}
