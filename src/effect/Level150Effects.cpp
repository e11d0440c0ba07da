// The level-150 auras.
#include "effect/Level150Effects.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Random.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/Particles.h"
#include "graphics/CTexMgr.h"

namespace {

// Builds and animates an aura of bubble rings with flat shock rings, and a separate effect of
// upright waves that grow and restart. Init takes the particles and gives each its starting size,
// phase and opacity; each Update then moves them to the effect's position, runs a step function
// that rewrites the matrix, and ages them for Render to draw. Between steps a particle's state
// lives in its own m_iparam, m_fparam, m_scale and m_alpha, so Init and the step functions must
// agree on what each slot holds.
constexpr int kBlueAura = 978;
constexpr int kYellowAura = 1022;
constexpr int kBlueWaves = 979;
constexpr int kYellowWaves = 1023;
constexpr float kQuarterTurn = 1.570796f;
constexpr float kRingTurn = 2.7925262f; // radians
constexpr int kBubbleLift = 5;          // below the owner's feet, where the bubbles start

// Both ids of a pair share one class, which compares m_typeId with the yellow id while Init runs;
// an id other than the yellow one comes out blue.
const EffectTypes<CLevel150Effect> kAuraTypes{kBlueAura, kYellowAura};
const EffectTypes<CLevel150SubEffect> kWaveTypes{kBlueWaves, kYellowWaves};

CParticle* TakeParticle(const C3dVector& at)
{
    return AllocParticle(at.x, at.y, at.z, RenderFlags::kOwnBlend);
}

// (g, g, 255) for blue, (255, 255, g) for yellow.
void Tint(CParticle& particle, bool isYellow, int grey)
{
    if (isYellow)
        particle.SetColor(255, 255, grey);
    else
        particle.SetColor(grey, grey, 255);
}

// The width of a bubble segment swells and shrinks around the ring.
float BubbleLength(const CParticle& particle)
{
    // Over 22 segments the angle runs from 0 to 189 degrees: index 0 gives m_speed itself, index
    // 10 gives 1.15 times m_speed, and index 21 falls slightly below it. A positive m_speed keeps
    // the result positive, so StepBubble can divide by it.
    return GetSin(9 * particle.m_index) * particle.m_speed * 0.15f + particle.m_speed;
}

// Scale decides the direction of the fade. A bubble starts at 3.5, so it loses 3 of opacity from
// its first step on, still growing, and drops back to 2.87 when it is gone. It then gains 10 per
// step for about nine steps, until the scale is back at 3.5.
void StepBubble(CParticle& particle)
{
    int heightAngle = particle.m_iparam[1] - 1;
    int alpha = particle.m_alpha;
    if (heightAngle < 10) {
        heightAngle = 10;
        alpha = 0;
    }
    float scale = particle.m_scale + 0.07f;
    if (scale < 3.5f) {
        alpha += 10;
    } else {
        alpha -= 3;
        // Restarts the bubble without letting the opacity go negative. Ring 0 of the first set
        // begins at 180, gets here after 60 steps with its height angle down at 20, and goes back
        // to 74.
        if (alpha <= 0) {
            alpha = 0;
            scale = 2.87f;
            heightAngle = 74;
        }
    }
    particle.m_scale = scale;
    particle.m_alpha = alpha;
    particle.m_iparam[1] = heightAngle;
    // m_speed cancels out, which leaves sin(heightAngle) / (1 + 0.15 * sin(9 * index)) as the
    // height factor. For segment 0 it sinks from about 0.98 at 80 degrees to 0.34 at 20.
    particle.m_matrix.MakeScale(scale / 2, GetSin(heightAngle) * particle.m_speed / BubbleLength(particle), scale / 2);
}

// Lies flat with a fixed orientation and pulses once every 120 steps.
void StepShockRing(CParticle& particle)
{
    int phase = particle.m_iparam[1] + 3;
    // The phase begins at 0 or 180 and moves by 3, so it lands exactly on 360 and one subtraction
    // is enough.
    if (phase >= 360)
        phase -= 360;
    particle.m_iparam[1] = phase;
    const float size = particle.m_fparam[1];
    // Size 11 swings between 8.7 and 10.9, size 18 between 13.6 and 17.2.
    const float t = size * 0.1f * GetSin(phase) + 1 + size * 0.8f;
    const float turn = GetRadian(23 * particle.m_index) - kRingTurn - GetRadian(ToInt(CameraLongitudeDegrees()));
    particle.m_matrix = C3dMatrix().MakeScale(t, t, 1).AppendXRotation(kQuarterTurn).AppendYRotation(turn);
}

// Grows by 2 % per step, fades once past size 20, and starts again at size 10 in a new direction.
void StepWave(CParticle& particle)
{
    // Holds a wave back until its age turns positive: wave 0 starts at age 0 and first grows on
    // the second Update, wave 3 starts at -60 and first grows on the 62nd.
    if (particle.m_age <= 0)
        return;
    float size = particle.m_fparam[0] * 1.02f;
    // From 10 the size passes 20 on step 36; 66 steps then take the opacity from 200 to 2 while
    // the wave grows on to about 74. The next step finds less than 4 left and restarts, so the
    // subtraction cannot go below zero.
    if (size > 20) {
        if (particle.m_alpha >= 4) {
            particle.m_alpha -= 3;
        } else {
            particle.m_angle = static_cast<float>(Rand() % 360);
            particle.m_alpha = 200;
            size = 10;
        }
    }
    particle.m_fparam[0] = size;
    // The shift comes last so that the lift stays the same while the wave grows and turns.
    particle.m_matrix = C3dMatrix()
                            .MakeScale(size / 2, size / 2, 1)
                            .AppendYRotation(GetRadian(ToInt(particle.m_angle) - ToInt(CameraLongitudeDegrees())))
                            .AppendTranslate({0, -particle.m_fparam[1], 0});
}

void Recolour(const std::vector<CParticle*>& particles, int r, int g, int b)
{
    for (CParticle* particle : particles)
        particle->SetColor(r, g, b);
}

void ChangeDestBlend(const std::vector<CParticle*>& particles, int blend)
{
    // -1 means keep the blend each particle already has.
    if (blend == -1)
        return;
    for (CParticle* particle : particles)
        particle->m_destBlend = blend;
}

} // namespace

void CLevel150Effect::Init()
{
    // The frames must be loaded before the bubble sets are built, because AddBubbleSet hands them
    // to the segments.
    for (int frame = 0; frame < kBubbleFrames; ++frame)
        m_bubbleFrames[frame] = TexMgr().GetTexture(FormatString("effect\\W_bubble%02d.tga", frame + 1));
    AddBubbleSet(45);
    AddBubbleSet(25);
    AddShockRings(2);
    AddShockRings(3);
}

void CLevel150Effect::AddBubbleSet(int alphaBase)
{
    const bool isYellow = m_typeId == kYellowAura;
    for (int ring = 0; ring < kRings; ++ring) {
        const int ringAngle = (180 + 90 * ring) % 360;
        // The starting opacity staggers the rings: with base 45 they get 180, 135, 90 and 45, so
        // their first fades last 60, 45, 30 and 15 steps and they restart at different times.
        const int ringAlpha = alphaBase + 135 - 45 * ring;
        for (int c = 0; c < kSegments; ++c) {
            CParticle* particle = TakeParticle(m_pos);
            if (!particle)
                continue;
            particle->SetTexture(m_bubbleFrames[c]);
            MarkParticle(*particle, m_typeId, c, ring, 4);
            particle->m_alpha = ringAlpha;
            particle->m_angle = static_cast<float>(ringAngle);
            particle->m_iparam[2] = 360;
            particle->m_speed = static_cast<float>(30 - ring);
            particle->m_scale = 3.5f;
            particle->m_iparam[1] = 80;
            particle->m_fparam[0] = 0;
            particle->m_age = 0;

            // Needs the index, speed, angle and scale set above. The corners are worked out only
            // here; later movement comes from the matrix that StepBubble writes.
            const int theta = RibbonAngle(c, particle->m_iparam[2], particle->m_angle);
            const RibbonPoints points =
                RibbonPointsAt(particle->m_scale, kBubbleLift, theta, particle->m_iparam[1], BubbleLength(*particle));
            // The flag is false for segment 0, so a new ring does not connect to the end of the
            // one before, although both go through the same joint.
            m_joint.Join(*particle, points.inner, points.outer, c != 0);
            if (isYellow)
                particle->SetColor(255, 255, 100);
            else
                particle->SetColor(100, 100, 255);
            m_bubbles.push_back(particle);
        }
    }
}

void CLevel150Effect::AddShockRings(int variant)
{
    const bool isWide = variant == 3;
    for (int k = 0; k < 2; ++k) {
        CParticle* particle = TakeParticle(m_pos);
        if (!particle)
            continue;
        MarkParticle(*particle, m_typeId, k, 0);
        // Half a pulse apart, so one ring of the pair is widest while the other is narrowest.
        particle->m_iparam[1] = 180 * k;
        particle->m_alpha = 200;
        particle->m_fparam[0] = -1.0f;
        particle->m_age = 0;
        particle->SetTexture(isWide ? "effect\\cir0002.tga" : "effect\\emp shock.tga");
        particle->m_fparam[1] = isWide ? 18.0f : 11.0f;
        Tint(*particle, m_typeId == kYellowAura, isWide ? 35 : 105);
        m_shockRings.push_back(particle);
    }
}

void CLevel150Effect::Update()
{
    for (CParticle* particle : m_bubbles) {
        particle->m_pos = m_pos;
        StepBubble(*particle);
        ++particle->m_age;
    }
    for (CParticle* particle : m_shockRings) {
        particle->m_pos = m_pos;
        StepShockRing(*particle);
        ++particle->m_age;
    }
}

// The bubbles run through a 27-frame animation; segment 0 only starts its ring.
void CLevel150Effect::Render()
{
    for (CParticle* particle : m_bubbles) {
        if (particle->m_index < 1)
            continue;
        // Replaces the frame set at creation. The bubbles are created at age 0 and age together,
        // so the drawn segments show the same frame.
        particle->SetTexture(m_bubbleFrames[Wrap(particle->m_age, kBubbleFrames)]);
        const RibbonSpan span = RibbonU(particle->m_index + 1);
        particle->BuildQuadFrom({.uLeft = span.uLeft, .uRight = span.uRight});
    }
    BuildQuads(m_shockRings);
}

void CLevel150Effect::ReleaseParticles()
{
    FreeParticles(m_bubbles);
    FreeParticles(m_shockRings);
}

void CLevel150Effect::SetColor(int r, int g, int b)
{
    Recolour(m_bubbles, r, g, b);
    Recolour(m_shockRings, r, g, b);
}

void CLevel150Effect::SetDestBlend(int blend)
{
    ChangeDestBlend(m_bubbles, blend);
    ChangeDestBlend(m_shockRings, blend);
}

void CLevel150SubEffect::Init()
{
    constexpr int kGreys[kWaves] = {105, 5, 55, 155};
    for (int wave = 0; wave < kWaves; ++wave) {
        for (int k = 0; k < 2; ++k) {
            CParticle* particle = TakeParticle(m_pos);
            if (!particle)
                continue;
            particle->SetTexture("effect\\emp shock.tga");
            particle->m_angle = static_cast<float>(Rand() % 360);
            particle->m_alpha = 200;
            // Slot 0 is the size that StepWave grows and resets; slot 1 is the lift, which stays
            // at 10.
            particle->m_fparam[0] = particle->m_fparam[1] = 10;
            MarkParticle(*particle, m_typeId, k, wave);
            particle->m_age = -20 * wave; // the waves start 20 steps apart
            Tint(*particle, m_typeId == kYellowWaves, kGreys[wave]);
            m_particles.push_back(particle);
        }
    }
}

void CLevel150SubEffect::Update()
{
    for (CParticle* particle : m_particles) {
        particle->m_pos = m_pos;
        StepWave(*particle);
        ++particle->m_age;
    }
}

void CLevel150SubEffect::Render()
{
    BuildQuads(m_particles);
}

void CLevel150SubEffect::ReleaseParticles()
{
    FreeParticles(m_particles);
}

void CLevel150SubEffect::SetColor(int r, int g, int b)
{
    Recolour(m_particles, r, g, b);
}

void CLevel150SubEffect::SetDestBlend(int blend)
{
    ChangeDestBlend(m_particles, blend);
}
