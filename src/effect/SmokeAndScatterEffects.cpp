// Chimney smoke, the single sprite and the scattered petals.
#include "effect/SmokeAndScatterEffects.h"

#include "base/CodePage.h"
#include "base/Random.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/Particles.h"

#include <algorithm>

namespace {

// Drives three effects built from sprite particles: puffs that respawn in a loop, one sprite that
// stays at the effect, and petals that sink while they fade. Init skips an allocation that returns
// null, so the later loops run over whatever m_particles really holds. Update copies the effect's
// position into a particle before its age goes up, which keeps the picture attached to a moving
// effect. Puffs and petals collect their own motion in m_spriteOffset, and their step turns that
// into m_matrix for drawing. Negative y is up in these offsets.
constexpr int kFadingPuffAge = 34; // after this a puff fades
constexpr int kPuffFade = 15;
constexpr float kPuffLift = -9;

constexpr int kSpriteType = 990;
constexpr int kSpriteLife = 100;

constexpr int kPetalsType = 1002;
constexpr int kPetalLife = 300;
constexpr float kPetalStart = -40; // above the effect
constexpr float kPetalDrift = 0.2f;
constexpr int kPetalFade = 3;

const EffectTypes<CSmokeEffect> kSmokeTypes{44};
const EffectTypes<CSpriteEffect> kSpriteTypes{kSpriteType};
const EffectTypes<CScatterEffect> kScatterTypes{kPetalsType};

} // namespace

void CSmokeEffect::Init()
{
    // They get no sprite yet, so nothing is drawn until their first respawn.
    for (int k = 0; k < kPuffs; ++k) {
        CSpriteParticle* puff = AllocSpriteParticle(m_pos.x, m_pos.y, m_pos.z, RenderFlags::kAlpha);
        if (!puff)
            continue;
        puff->m_index = k;
        puff->m_effectType = m_typeId;
        puff->m_subIndex = 0;
        puff->m_kind = 1;
        m_particles.push_back(puff);
    }
}

void CSmokeEffect::Update()
{
    for (CSpriteParticle* puff : m_particles) {
        puff->m_pos = m_pos;
        StepPuff(*puff);
        // The age goes up after the step, so a puff that has just respawned leaves with age 1,
        // moves at ages 1 to 49 and starts again at 50.
        ++puff->m_age;
    }
}

void CSmokeEffect::StepPuff(CSpriteParticle& puff)
{
    if (puff.m_age >= kPuffLife) {
        RespawnPuff(puff);
        // A respawning puff draws the count anew for the whole effect; when several respawn in one
        // step, the last draw holds.
        m_visibleCount = static_cast<int>(RandomStep(1, static_cast<float>(m_particles.size())));
    } else {
        C3dVector rise;
        // m_auxMatrix keeps the direction chosen at respawn, so the vector along z becomes the
        // same step each time. At speed 0.5 a puff covers 24.5 units in its 49 moving steps.
        rise.MatrixMult({0, 0, puff.m_frameDelay}, puff.m_auxMatrix);
        puff.m_spriteOffset += rise;
        puff.m_angle += puff.m_spin;
        // Ages 35 to 49 take 15 off each, which brings alpha from 255 down to 30 before the
        // respawn restores it.
        if (puff.m_age > kFadingPuffAge)
            puff.m_alpha = std::max(0, puff.m_alpha - kPuffFade);
    }
    puff.m_matrix.MakeTranslate(puff.m_spriteOffset.x, puff.m_spriteOffset.y + kPuffLift, puff.m_spriteOffset.z);
}

// The rise direction leans up to 15 degrees off the turn that makes the z axis vertical.
void CSmokeEffect::RespawnPuff(CSpriteParticle& puff)
{
    puff.SetSpr("이팩트\\굴뚝연기.spr"_ko);
    puff.SetAct("이팩트\\굴뚝연기.act"_ko);
    puff.m_scale = 1.5f;
    puff.m_spin = 0.75f;
    puff.m_age = 0;
    const int speed = 3 + Rand() % 3;
    // Gives 0.3, 0.4 or 0.5. StepPuff uses it as the rise speed, while UpdateAndRender truncates
    // it to 0 and therefore moves to the next act frame at every draw.
    puff.m_frameDelay = static_cast<float>(speed) / 10;
    puff.m_spriteOffset = {};
    puff.m_renderFlags = RenderFlags::kAlpha;
    puff.m_alpha = 255;
    const int lean = 75 + Rand() % 30;
    const int heading = Rand() % 360;
    // The lean must come before the turn about y. In the reverse order the heading would send
    // puffs sideways instead of spreading small leans around the vertical.
    puff.m_auxMatrix.MakeXRotation(ToRadians(static_cast<float>(lean)))
        .AppendYRotation(ToRadians(static_cast<float>(heading)));
}

void CSmokeEffect::Render()
{
    for (CSpriteParticle* puff : m_particles) {
        if (puff->m_index < m_visibleCount)
            puff->UpdateAndRender();
    }
}

void CSmokeEffect::ReleaseParticles()
{
    FreeParticles(m_particles);
}

void CSpriteEffect::Init()
{
    constexpr int kSpriteFlags = 512;
    CSpriteParticle* sprite = AllocSpriteParticle(m_pos.x, m_pos.y, m_pos.z, kSpriteFlags);
    if (!sprite)
        return;
    sprite->m_index = 1;
    sprite->m_kind = 1;
    sprite->m_effectType = m_typeId;
    sprite->m_subIndex = 0;
    SetupSprite(*sprite);
    m_particles.push_back(sprite);
}

void CSpriteEffect::SetupSprite(CSpriteParticle& sprite)
{
    // With this flag UpdateAndRender takes colour and alpha from the act layers, so the alpha of
    // 255 below lasts only until the first layer is drawn.
    sprite.m_flags |= kParticleFlagActColours;
    sprite.m_frameDelay = 2;
    sprite.m_alpha = 255;
    m_life = kSpriteLife;
    if (m_typeId == kSpriteType) {
        sprite.SetSpr("이팩트\\m_ef03.spr"_ko);
        sprite.SetAct("이팩트\\m_ef03.act"_ko);
        sprite.m_frameDelay = 4; // the act frame moves on while the age is a multiple of 4
        sprite.m_scale = 1.5f;
    }
}

void CSpriteEffect::Update()
{
    for (CSpriteParticle* sprite : m_particles) {
        sprite->m_pos = m_pos;
        ++sprite->m_age;
    }
}

void CSpriteEffect::Render()
{
    for (CSpriteParticle* sprite : m_particles)
        sprite->UpdateAndRender();
}

void CSpriteEffect::ReleaseParticles()
{
    FreeParticles(m_particles);
}

void CScatterEffect::Init()
{
    for (int i = 0; i < kPetals; ++i) {
        CSpriteParticle* petal = AllocSpriteParticle(m_pos.x, m_pos.y, m_pos.z, RenderFlags::kAlpha);
        if (!petal)
            continue;
        petal->m_effectType = m_typeId;
        petal->m_index = i;
        petal->m_subIndex = 0;
        petal->m_kind = 1;
        SetupPetal(*petal);
        m_particles.push_back(petal);
    }
}

void CScatterEffect::SetupPetal(CSpriteParticle& petal)
{
    if (m_typeId != kPetalsType)
        return;
    m_life = kPetalLife;
    petal.SetSpr("이팩트\\sakura01.spr"_ko);
    petal.SetAct("이팩트\\sakura01.act"_ko);
    const int size = 22 + Rand() % 6;
    petal.m_scale = static_cast<float>(size) / 70;
    const int speed = 2 + Rand() % 3;
    // Gives 0.3, 0.45 or 0.6. All are below 1, so as a frame delay they truncate to 0 and the act
    // advances at every draw.
    petal.m_frameDelay = static_cast<float>(speed) * 0.15f; // the fall per step
    const int spin = Rand() % 360;
    petal.m_angle = static_cast<float>(spin);
    petal.m_iparam[1] = Rand() % 360; // drift direction
    petal.m_spriteOffset = {};
    petal.m_alpha = 250;
    petal.m_destBlend = 6;
}

void CScatterEffect::Update()
{
    for (CSpriteParticle* petal : m_particles) {
        petal->m_pos = m_pos;
        StepPetal(*petal);
        ++petal->m_age;
    }
}

void CScatterEffect::StepPetal(CSpriteParticle& petal)
{
    // From 250 the alpha reaches 0 at the 84th step, long before the life of 300 ends. By then a
    // petal has sunk 25.2 to 50.4 units from its start at -40.
    petal.m_alpha = std::max(0, petal.m_alpha - kPetalFade);
    const int drift = petal.m_iparam[1];
    // Petals share one starting point; the differing drift directions alone spread them out, 0.2
    // units a step.
    petal.m_spriteOffset += C3dVector{GetCos(drift) * kPetalDrift, petal.m_frameDelay, GetSin(drift) * kPetalDrift};
    petal.m_matrix.MakeTranslate(petal.m_spriteOffset.x, petal.m_spriteOffset.y + kPetalStart, petal.m_spriteOffset.z);
}

void CScatterEffect::Render()
{
    for (CSpriteParticle* petal : m_particles)
        petal->UpdateAndRender();
}

void CScatterEffect::ReleaseParticles()
{
    FreeParticles(m_particles);
}
