// The range markers.
#include "effect/RangeMarkerEffects.h"

#include "actor/CGameActor.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/EffectKernels.h"
#include "effect/Particles.h"
#include "graphics/CTexMgr.h"
#include "world/Scene.h"

#include <algorithm>

namespace {

// Draws marks around an owner. Init takes the particles from the pool, Update rewrites their place
// and matrix from the effect's position, Render queues their quads and ReleaseParticles hands them
// back. The type id picks the look, so an effect made under another id keeps the plain one from
// Init.
constexpr int kCellRange = 1007;
constexpr int kSquareRange = 991;
constexpr float kMarkerLift = 1.2f; // world y grows downwards: this is above the ground
constexpr float kHalfTurn = 3.1415925f;
constexpr float kQuarterTurn = 1.570796f;
constexpr int kInverseSrcAlpha = 6;

const EffectTypes<CCellRangeEffect> kCellRangeTypes{kCellRange};
const EffectTypes<CSquareRangeEffect> kSquareRangeTypes{kSquareRange};

} // namespace

void CCellRangeEffect::Init()
{
    const CGameActor* owner = FindOwner();
    if (!owner)
        return;
    // A value of 0 gives one marker, 2 gives 5 by 5, and a negative number gives none because the
    // loops never start. The cap of 32 holds the grid to 65 by 65, 4225 particles.
    const int reach = std::min(owner->GetStatePoint(), kMostReach);
    m_marker = TexMgr().GetTexture("effect\\makibishi.bmp");
    for (int row = -reach; row <= reach; ++row) {
        for (int column = -reach; column <= reach; ++column) {
            CParticle* particle = AllocParticle(m_pos.x, m_pos.y, m_pos.z, -1);
            if (!particle)
                continue;
            // Update reads m_index as cells along x and m_subIndex as cells along z, so column and
            // row must keep this order.
            MarkParticle(*particle, m_typeId, column, row);
            particle->m_alpha = 255;
            particle->SetColor(255, 255, 255);
            particle->SetTexture("torch_violet08.bmp");
            particle->m_scale = 8;
            m_particles.push_back(particle);
        }
    }
}

void CCellRangeEffect::Update()
{
    for (CParticle* particle : m_particles) {
        const float x = static_cast<float>(particle->m_index) * m_cellSize + m_pos.x;
        const float z = static_cast<float>(particle->m_subIndex) * m_cellSize + m_pos.z;
        // The ground is sampled under each marker rather than once at the centre, so the grid
        // follows a slope.
        particle->m_pos = {x, GroundHeight(x, z) - kMarkerLift, z};
        // BuildQuad turns the quad to the camera after this matrix, so the tilt depends on the
        // camera's latitude and has to be rebuilt each step.
        particle->m_matrix = C3dMatrix()
                                 .MakeScale(particle->m_scale, particle->m_scale, 1)
                                 .AppendXRotation(ToRadians(CameraLatitudeDegrees()))
                                 .AppendXRotation(kHalfTurn);
        ++particle->m_age;
    }
}

// The look is set while drawing, so a marker's first frame may still have the larger scale.
void CCellRangeEffect::Render()
{
    for (CParticle* particle : m_particles) {
        if (m_typeId == kCellRange) {
            particle->SetTexture(m_marker);
            particle->m_scale = 2.5f;
            particle->m_destBlend = kInverseSrcAlpha;
        }
        particle->BuildQuad();
    }
}

void CCellRangeEffect::ReleaseParticles()
{
    FreeParticles(m_particles);
}

void CSquareRangeEffect::Init()
{
    // The size has to be known before the scale is worked out below: 7 * 2.5 = 17.5 for type 991,
    // 2.5 for the rest.
    SetSizeByType();
    CParticle* particle = AllocParticle(m_pos.x, m_pos.y, m_pos.z, RenderFlags::kOwnBlend);
    if (!particle)
        return;
    particle->m_alpha = 255;
    particle->SetColor(255, 255, 255);
    particle->SetTexture("effect\\SquareRange.tga");
    particle->m_scale = m_size * 2.5f;
    // Must follow the white default, which would otherwise overwrite the grey.
    ApplyTypeLook(*particle);
    m_particles.push_back(particle);
}

void CSquareRangeEffect::SetSizeByType()
{
    if (m_typeId == kSquareRange)
        m_size = 7;
}

void CSquareRangeEffect::ApplyTypeLook(CParticle& particle)
{
    if (m_typeId != kSquareRange)
        return;
    m_life = 300;
    particle.SetColor(92, 92, 92);
    particle.m_destBlend = kInverseSrcAlpha;
}

void CSquareRangeEffect::Update()
{
    for (CParticle* particle : m_particles) {
        particle->m_pos = m_pos;
        particle->m_matrix =
            C3dMatrix().MakeScale(particle->m_scale, particle->m_scale, 1).AppendXRotation(kQuarterTurn);
        ++particle->m_age;
    }
}

void CSquareRangeEffect::Render()
{
    BuildQuads(m_particles);
}

void CSquareRangeEffect::ReleaseParticles()
{
    FreeParticles(m_particles);
}

bool CSquareRangeEffect::IsAlive()
{
    return m_typeId != kSquareRange || !IsExpired();
}
