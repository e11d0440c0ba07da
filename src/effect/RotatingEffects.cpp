// The rotating item and the rotating cloud rings.
#include "effect/RotatingEffects.h"

#include "actor/CGameActor.h"
#include "base/CodePage.h"
#include "base/Random.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/Particles.h"

#include <algorithm>

namespace {

// Circles a small item with its trailing copies around an owner, and stacks rings of cloud
// segments. Init takes pooled particles and numbers them, Update moves them with the effect and
// steps them in list order, and Render queues them. For the item that order carries the motion:
// m_trail passes state from one particle to the next, so index 0 must be stepped first.
constexpr int kItemCopies = 4; // the leader and three copies
constexpr float kItemRadius = 13;
constexpr float kItemHeight = -8;
constexpr int kCopyLag = 5; // degrees behind the particle before

constexpr int kDarkLines = 986;
constexpr int kBlueLines = 1000;

const EffectTypes<CRotateItemEffect> kItemTypes{984};
const EffectTypes<CRotateLineEffect> kLineTypes{kDarkLines, kBlueLines};

// Drops the fraction and keeps the sign: 378.9 gives 18, -5 gives -5.
int Wrapped(float degrees)
{
    return static_cast<int>(degrees) % 360;
}

} // namespace

void CRotateItemEffect::Init()
{
    for (int k = 0; k < kItemCopies; ++k) {
        CParticle* particle = AllocParticle(m_pos.x, m_pos.y, m_pos.z, RenderFlags::kOwnBlend);
        if (!particle)
            continue;
        particle->m_effectType = m_typeId;
        particle->m_index = k;
        particle->m_subIndex = 0;
        particle->m_kind = 1;
        particle->SetTexture("유저인터페이스\\item\\쿠나이_독.bmp"_ko);
        particle->m_scale = 2.5f;
        particle->SetColor(255, 200, 255);
        particle->m_angle = 360;
        particle->m_speed = 0.4f;
        particle->m_alpha = 255;
        particle->m_fparam[0] = kItemRadius;
        particle->m_destBlend = 6;
        m_particles.push_back(particle);
    }
}

void CRotateItemEffect::Update()
{
    for (CParticle* particle : m_particles) {
        particle->m_pos = m_pos;
        StepParticle(*particle);
        ++particle->m_age;
    }
}

// The leader circles 18 degrees a step and turns the owner with it; each copy takes the place the one before had.
void CRotateItemEffect::StepParticle(CParticle& particle)
{
    if (m_age < kStartAge)
        return;
    if (particle.m_index == 0) {
        // 0.4 * 45 is 18 degrees, so the start angle of 360 becomes 378 and wraps to 18.
        const float turn = particle.m_speed * 45;
        particle.m_angle = static_cast<float>(Wrapped(turn + particle.m_angle));
        if (CGameActor* owner = FindOwner())
            owner->m_heading = static_cast<float>(Wrapped(turn + owner->m_heading));
    } else {
        // Reads m_trail before Remember below overwrites it with this particle's own state for the
        // next.
        m_trail.HandOver(particle, false);
    }
    const int at = static_cast<int>(particle.m_angle);
    particle.m_moveOffset = {GetCos(at) * particle.m_fparam[0], kItemHeight, GetSin(at) * particle.m_fparam[0]};
    m_trail.Remember(particle);
    // Set after Remember so that the lagged angle is the one left for the next particle: a leader
    // at 18 leaves 13.
    m_trail.angle = static_cast<float>(Wrapped(particle.m_angle - kCopyLag));
    // Just the matrix is skipped for a particle that cannot be seen; the trail has already been
    // passed on, so those behind it keep moving.
    if (particle.m_alpha <= 0)
        return;

    const C3dMatrix turn = C3dMatrix()
                               .MakeXRotation(ToRadians(CameraLatitudeDegrees()))
                               .AppendYRotation(ToRadians(static_cast<float>(Wrapped(particle.m_angle + 45))));
    // The shift comes last, so that scaling and turning act around the item's own centre and do
    // not change its distance from the owner.
    particle.m_matrix = C3dMatrix().MakeScale(particle.m_scale, particle.m_scale, 1) * turn *
                        C3dMatrix().MakeTranslate(particle.m_moveOffset);
}

void CRotateItemEffect::Render()
{
    for (CParticle* particle : m_particles)
        particle->BuildQuad();
}

void CRotateItemEffect::ReleaseParticles()
{
    FreeParticles(m_particles);
}

void CRotateLineEffect::Init()
{
    for (int ring = 0; ring < kRings; ++ring) {
        // One tilt of 80 to 100 degrees per ring, drawn outside the inner loop so that its
        // segments agree.
        const int tilt = 80 + Rand() % 21;
        for (int segment = 0; segment < kSegments; ++segment) {
            CParticle* particle = AllocParticle(m_pos.x, m_pos.y, m_pos.z, RenderFlags::kOwnBlend);
            if (!particle)
                continue;
            particle->m_effectType = m_typeId;
            particle->m_index = segment;
            particle->m_subIndex = ring;
            particle->m_kind = 1;
            particle->SetTexture("effect\\cloud11.tga");
            particle->m_iparam[2] = 30;
            particle->m_angle = static_cast<float>(90 * ring);
            particle->m_alpha = 50;
            particle->m_iparam[1] = tilt;
            // Ring 0 is the widest and highest, radius 7 at height 28; ring 1 has 6 at 23. With a
            // band height of 3 that leaves about 2 between neighbours.
            particle->m_scale = static_cast<float>(7 - ring);
            particle->m_fparam[0] = static_cast<float>(28 - 5 * ring); // height above the effect
            particle->m_fparam[1] = 3;                                 // band height
            if (m_typeId == kDarkLines) {
                particle->SetColor(50, 50, 50);
                // Additive blending would hardly show this dark grey, hence inverse source alpha.
                particle->m_destBlend = 6;
            } else if (m_typeId == kBlueLines) {
                particle->SetColor(100, 100, 255);
                particle->m_scale += 3;
            }
            m_particles.push_back(particle);
        }
    }
}

void CRotateLineEffect::Update()
{
    for (CParticle* particle : m_particles) {
        particle->m_pos = m_pos;
        m_rings.StepSegment(*particle);
        ++particle->m_age;
    }
}

void CRotateLineEffect::Render()
{
    for (CParticle* particle : m_particles)
        DrawRingSegment(*particle);
}

void CRotateLineEffect::ReleaseParticles()
{
    FreeParticles(m_particles);
}
