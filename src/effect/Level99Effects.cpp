// The level-99 aura: halo, ribbons and the two kinds of rising lights.
#include "effect/Level99Effects.h"

#include "base/Random.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/Particles.h"

#include <algorithm>

namespace {

// Animates a pulsing halo with turning ribbons and, as separate effects, two looks of small lights
// that rise, drift and fade. Init takes the particles and sets their starting values; each Update
// copies the effect's position into them, rewrites their matrices and ages them before Render
// draws. Ribbon corners are laid out once and afterwards turned by matrix. Both kinds of light
// share one stepping routine, and their offsets are kept in an array of the effect, found through
// m_index and m_subIndex.
constexpr int kHalos = 2;
constexpr float kHaloScale = 9;
constexpr int kHaloPulseStep = 3; // degrees per step
constexpr float kHaloPulseDepth = 0.1f;

constexpr int kRibbonArc = 315;
constexpr int kRibbonTurn = 3; // degrees per step; each later ring turns one more

constexpr int kLightGroups = 4;
constexpr float kLightRise = 0.15f;        // per step, upwards
constexpr float kLightRestartHeight = -30; // above the effect
// At 0.15 per step a light needs about 67 steps from here to the restart height, and a fade of 4
// per step takes 64 steps from 255. It is therefore already invisible when it jumps back; a slower
// fade or a faster rise would make the jump show.
constexpr float kLightFadeHeight = -20;
constexpr int kLightFade = 4;

const EffectTypes<CLevel99Effect> kLevel99Types{200};
const EffectTypes<CLevel99Orb1Effect> kOrb1Types{976};
const EffectTypes<CLevel99Orb2Effect> kOrb2Types{977};

} // namespace

void CLevel99Effect::Init()
{
    BuildHalo();
    BuildRibbons();
}

void CLevel99Effect::BuildHalo()
{
    for (int k = 0; k < kHalos; ++k) {
        CParticle* particle = AllocParticle(m_pos.x, m_pos.y, m_pos.z, RenderFlags::kOwnBlend);
        if (!particle)
            continue;
        particle->SetTexture("effect\\pikapika2.bmp");
        particle->m_effectType = m_typeId;
        particle->m_index = k;
        particle->m_subIndex = 0;
        particle->m_kind = 1;
        particle->m_alpha = 200;
        particle->m_angle = static_cast<float>(22 * k);
        particle->m_iparam[1] = 180 * k; // the two pulse in opposite phase
        particle->m_scale = kHaloScale;
        particle->MakeUnitQuad();
        m_halo.push_back(particle);
    }
}

void CLevel99Effect::BuildRibbons()
{
    for (int ring = 0; ring < kRings; ++ring) {
        for (int segment = 0; segment < kSegments; ++segment) {
            CParticle* particle = AllocParticle(m_pos.x, m_pos.y, m_pos.z, RenderFlags::kOwnBlend);
            if (!particle)
                continue;
            particle->SetTexture("effect\\ring_blue.tga");
            particle->m_effectType = m_typeId;
            particle->m_index = segment;
            particle->m_subIndex = ring;
            particle->m_kind = 3;
            particle->SetColor(100, 100, 255);
            particle->m_alpha = 120;
            particle->m_angle = static_cast<float>(90 * ring);
            particle->m_iparam[2] = kRibbonArc;
            // Later rings are lower, wider and less tilted: ring 0 has 15, 3.9 and 55, ring 1 has
            // 13, 4.1 and 50.
            particle->m_speed = static_cast<float>(15 - 2 * ring);
            particle->m_scale = 3.9f + 0.2f * static_cast<float>(ring);
            particle->m_iparam[1] = 55 - 5 * ring; // tilt
            particle->m_fparam[0] = 0;
            particle->MakeUnitQuad();
            m_ribbons.push_back(particle);
            // Comes after the fields are set, because the height is worked out from m_index and
            // m_speed.
            PlaceRibbonSegment(*particle);
        }
    }
}

// The band's height waves along the ring, 0 at the first segment and highest at the tenth.
void CLevel99Effect::PlaceRibbonSegment(CParticle& particle)
{
    // In ring 0, with speed 15, index 5 gives a height of about 10.6 and index 10 the full 15.
    PlaceRingPoint(m_ribbon, particle, GetSin(9 * particle.m_index) * particle.m_speed);
}

void CLevel99Effect::Update()
{
    for (CParticle* particle : m_halo) {
        particle->m_pos = m_pos;
        StepHalo(*particle);
        ++particle->m_age;
    }
    for (CParticle* particle : m_ribbons) {
        particle->m_pos = m_pos;
        // Ring 0 turns 3 degrees per step and ring 1 turns 4, so they complete a turn in 120 and
        // 90 steps and slide past each other. The cast keeps the angle a whole number of degrees.
        particle->m_angle = static_cast<float>(static_cast<int>(static_cast<float>(particle->m_subIndex) +
                                                                particle->m_angle + static_cast<float>(kRibbonTurn)));
        // Only the matrix changes here; the segment keeps the corners it got in BuildRibbons.
        particle->m_matrix = C3dMatrix().MakeYRotation(ToRadians(particle->m_angle));
        ++particle->m_age;
    }
}

// Flat on the ground, pulsing between 9 and 10.8.
void CLevel99Effect::StepHalo(CParticle& particle)
{
    particle.m_iparam[1] += kHaloPulseStep;
    // The phase starts at 0 or 180 and moves by 3, so a single subtraction brings it back into
    // range.
    if (particle.m_iparam[1] >= 360)
        particle.m_iparam[1] -= 360;
    // m_scale stays at its base value and the pulse is worked out afresh from it, so the size does
    // not drift over time.
    const float size = particle.m_scale + (GetSin(particle.m_iparam[1]) + 1) * particle.m_scale * kHaloPulseDepth;
    particle.m_matrix = FloorMatrix(size, particle.m_angle);
}

void CLevel99Effect::Render()
{
    for (CParticle* particle : m_halo)
        particle->BuildQuad();
    for (CParticle* particle : m_ribbons)
        DrawRingSegment(*particle);
}

void CLevel99Effect::ReleaseParticles()
{
    FreeParticles(m_halo);
    FreeParticles(m_ribbons);
}

void CLevel99Effect::SetColor(int r, int g, int b)
{
    // The list holds pointers because an initializer list of the vectors themselves would copy
    // them.
    for (const auto* list : {&m_halo, &m_ribbons}) {
        for (CParticle* particle : *list)
            particle->SetColor(r, g, b);
    }
}

// Halo and ribbons both take the one texture, in place of the separate ones they were built with.
// Only particles that already exist are changed, so this has an effect only after Init.
void CLevel99Effect::SetTextureName(std::string_view name)
{
    for (const auto* list : {&m_halo, &m_ribbons}) {
        for (CParticle* particle : *list)
            particle->SetTexture(name);
    }
}

// The two constructors differ only in type id and look; movement, fading and drawing come from the
// shared base.
CLevel99Orb1Effect::CLevel99Orb1Effect()
    : CLevel99OrbEffect(976, {.texture = "effect\\whitelight.tga",
                              .scale = 1.8f,
                              .red = 80,
                              .green = 80,
                              .blue = 255,
                              .upsideDown = false})
{
}

CLevel99Orb2Effect::CLevel99Orb2Effect()
    : CLevel99OrbEffect(977, {.texture = "effect\\freezing_circle.bmp",
                              .scale = 0.55f,
                              .red = 255,
                              .green = 255,
                              .blue = 255,
                              .upsideDown = true})
{
}

namespace {

// Unseen for a random delay of up to 660 steps while it rises to the effect's height.
void StartLight(CParticle& light, C3dVector& offset)
{
    const int height = Rand() % 100;
    offset = {0, static_cast<float>(height), 0};
    // Slots 0 and 1 are the angles that steer the drift along x and z; slots 2 and 3 are passed
    // with them to WanderTowards.
    for (int i = 0; i < 4; ++i) {
        const int angle = Rand() % 360;
        light.m_fparam[i] = static_cast<float>(angle);
    }
}

} // namespace

void CLevel99OrbEffect::Init()
{
    for (int group = 0; group < kLightGroups; ++group) {
        // The group count also serves as the number of lights per group, which makes 16 lights.
        // OffsetOf uses the same constant as its stride, so the two must change together.
        for (int i = 0; i < kLightGroups; ++i) {
            CParticle* light = AllocParticle(m_pos.x, m_pos.y, m_pos.z, RenderFlags::kOwnBlend);
            if (!light)
                continue;
            light->SetTexture(m_look.texture);
            light->m_effectType = m_typeId;
            light->m_index = i;
            light->m_subIndex = group;
            light->m_kind = 2;
            light->m_speed = kLightRise;
            light->m_scale = m_look.scale;
            light->SetColor(m_look.red, m_look.green, m_look.blue);
            light->m_alpha = 0;
            // OffsetOf finds the slot through m_index and m_subIndex, so both must be set before
            // this call.
            StartLight(*light, OffsetOf(*light));
            m_particles.push_back(light);
        }
    }
}

C3dVector& CLevel99OrbEffect::OffsetOf(const CParticle& light)
{
    // Light 2 of group 3 uses slot 2 + 4 * 3 = 14. The remainder keeps an unexpected index inside
    // the array.
    return m_offsets[static_cast<size_t>(light.m_index + kLightGroups * light.m_subIndex) % kLights];
}

const C3dVector& CLevel99OrbEffect::Offset(const CParticle& light) const
{
    return m_offsets[static_cast<size_t>(light.m_index + kLightGroups * light.m_subIndex) % kLights];
}

// Height decides the phase, with negative y pointing up. At 0 or more the light only rises,
// unseen; from there to -20 it drifts at full opacity; beyond -20 it drifts and fades; past -30 it
// starts again with a new delay and new angles.
void CLevel99OrbEffect::StepLight(CParticle& light)
{
    C3dVector& offset = OffsetOf(light);
    const float rise = light.m_speed;
    if (offset.y < kLightRestartHeight) {
        StartLight(light, offset);
        light.m_alpha = 0;
    } else if (offset.y < 0) {
        WanderTowards(light.m_fparam[0], light.m_fparam[2]);
        WanderTowards(light.m_fparam[1], light.m_fparam[3]);
        // The sine limits the drift to the rise speed on each axis, so a light moves at most 0.15
        // sideways in x and in z per step.
        offset.x += rise * GetSin(static_cast<int>(light.m_fparam[0]));
        offset.z += rise * GetSin(static_cast<int>(light.m_fparam[1]));
        if (offset.y >= kLightFadeHeight)
            light.m_alpha = 255;
        else
            light.m_alpha = std::max(0, light.m_alpha - kLightFade);
    }
    // Runs in each phase, also right after a restart, so a light that draws height 0 is already
    // above the start line and shows on the next step.
    offset.y -= rise;

    C3dMatrix turn;
    // The upside-down look gets a half turn about the X axis before the camera's latitude is
    // added; both looks follow the camera's tilt.
    if (m_look.upsideDown)
        turn.MakeXRotation(kPi).AppendXRotation(ToRadians(CameraLatitudeDegrees()));
    else
        turn.MakeXRotation(ToRadians(CameraLatitudeDegrees()));
    // The offset is applied last, so it is neither scaled with the light nor tilted with the
    // camera.
    light.m_matrix = C3dMatrix().MakeScale(light.m_scale, light.m_scale, 1) * turn * C3dMatrix().MakeTranslate(offset);
}

void CLevel99OrbEffect::Update()
{
    for (CParticle* light : m_particles) {
        // The lights follow the effect because their own path is kept apart in the offset.
        light->m_pos = m_pos;
        StepLight(*light);
        ++light->m_age;
    }
}

// Twice each: with the additive blend that doubles the light.
void CLevel99OrbEffect::Render()
{
    for (CParticle* light : m_particles) {
        light->BuildQuad();
        light->BuildQuad();
    }
}

void CLevel99OrbEffect::ReleaseParticles()
{
    // Only the particles have to be given back; the offsets belong to the effect itself.
    FreeParticles(m_particles);
}
