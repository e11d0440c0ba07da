// The trap and poison-cloud effects.
#include "effect/TrapEffects.h"

#include "base/CodePage.h"
#include "base/Numeric.h"
#include "base/Random.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/EffectKernels.h"
#include "effect/Particles.h"

#include <algorithm>

namespace {

// Runs two ground effects: a single flat picture, and a cloud made of many short-lived sprites.
// The static EffectTypes objects tie the type numbers to the classes. The picture is made once in
// Init and only placed again in Update, whereas the cloud effect makes, moves and frees its
// sprites in Update, and stops making them once its owner has gone. Sprites keep their life in
// seconds but their age in steps.
constexpr int kBindTraps[] = {1069, 1070, 1071};
constexpr int kCloudKill = 1080;
constexpr float kQuarterTurn = 1.570796f;
constexpr int kStepsPerSecond = 60;

const EffectTypes<CBindTrapEffect> kBindTrapTypes{kBindTraps[0], kBindTraps[1], kBindTraps[2]};
const EffectTypes<CCloudKillEffect> kCloudKillTypes{kCloudKill};

// Moving along z then means rising.
C3dMatrix Upward()
{
    return C3dMatrix().MakeXRotation(GetRadian(90));
}

// Brightens by the rate in fparam 0 up to 254, and from the age in fparam 1 fades to 0 by `endAge`.
void RampAlpha(CSpriteParticle& particle, int endAge)
{
    float rate = particle.m_fparam[0];
    const float fadeStart = particle.m_fparam[1];
    float alpha = static_cast<float>(particle.m_alpha);
    // True at just one age, so the new rate is kept in fparam 0 for the steps after it. A puff
    // with alpha 254 at age 8, ending at 10, gets -254 / 2 = -127 and is at 0 two steps later.
    if (static_cast<float>(particle.m_age) == fadeStart)
        rate = -alpha / (static_cast<float>(endAge) - fadeStart);
    alpha = std::clamp(alpha + rate, 0.0f, 254.0f);
    particle.m_alpha = ToInt(alpha);
    particle.m_fparam[0] = rate;
}

// What a puff and a cloud of the ring differ in. Both rise, turn and brighten alike.
struct CloudStart {
    float rise;    // a step, at first
    float slowing; // the steps over which the rise loses half of itself
    float scale;
    int alpha;
    int fadeStart; // age
    int life;      // steps
};

void StartCloud(CSpriteParticle& cloud, const CloudStart& start)
{
    // Overwrites the heading that AddCloudRing keeps here for a while, so the base offset must be
    // worked out before this call.
    cloud.m_auxMatrix = Upward();
    cloud.m_frameDelay = start.rise;
    // A rise of 0.25 with a slowing of 10 changes by -0.0125 a step, and is 0.125 after 10 steps.
    cloud.m_frameDelayStep = start.rise / start.slowing * -0.5f;
    cloud.m_scale = start.scale;
    cloud.m_spin = 3;
    cloud.m_alpha = start.alpha;
    cloud.m_fparam[0] = 25.4f;
    cloud.m_fparam[1] = static_cast<float>(start.fadeStart);
    cloud.SetSpr("이팩트\\particle3.spr"_ko);
    cloud.SetAct("이팩트\\particle3.act"_ko);
    cloud.m_life = static_cast<float>(start.life) / kStepsPerSecond;
}

} // namespace

CBindTrapEffect::CBindTrapEffect() : CEffect(-1)
{
    m_life = 8000;
}

void CBindTrapEffect::Init()
{
    const auto* type = std::ranges::find(kBindTraps, m_typeId);
    if (type == std::end(kBindTraps))
        return;
    // The place in kBindTraps gives scales of 9, 15 and 21, so the order of that list matters.
    const int sizeStep = static_cast<int>(type - std::begin(kBindTraps));
    CParticle* particle = AllocParticle(m_pos.x, m_pos.y, m_pos.z, RenderFlags::kOwnBlend);
    if (!particle)
        return;
    particle->SetTexture("effect\\hero_011.tga");
    MarkParticle(*particle, m_typeId, 0, 0);
    particle->m_alpha = 255;
    particle->m_angle = 0;
    particle->m_iparam[1] = 0;
    particle->m_scale = static_cast<float>(9 + 6 * sizeStep);
    particle->MakeUnitQuad();
    m_particles.push_back(particle);
}

void CBindTrapEffect::Update()
{
    for (CParticle* particle : m_particles) {
        particle->m_pos = m_pos;
        // Built anew at each step, so the scale does not pile up. The quad is scaled while
        // upright, then laid flat, and the world-fixed matrix comes last.
        particle->m_matrix =
            C3dMatrix().MakeScale(particle->m_scale, particle->m_scale, 1).AppendXRotation(kQuarterTurn) *
            WorldFixedMatrix();
        ++particle->m_age;
    }
}

void CBindTrapEffect::Render()
{
    BuildQuads(m_particles);
}

void CBindTrapEffect::ReleaseParticles()
{
    FreeParticles(m_particles);
}

CCloudKillEffect::CCloudKillEffect() : CEffect(kCloudKill)
{
    // A far end, which Update replaces once the owner has gone.
    m_life = 9999;
}

// The first step makes a puff and a ring at once.
void CCloudKillEffect::Update()
{
    // New sprites are added before StepAll runs, so they get their first step, and their place
    // from it, at once.
    if (m_emitting && m_age % 5 == 0)
        AddPuff();
    StepAll(m_puffs, false, m_puffLife);
    if (m_emitting && m_age % 9 == 0)
        AddCloudRing();
    StepAll(m_clouds, true, m_cloudLife);
    // The end is set once: set again at every step it would never come.
    if (m_emitting && !IsOwnerAlive()) {
        m_emitting = false;
        // kAfterOwner is longer than both sprite lives, 10 and 40 steps, so the last ring fades
        // out before the effect ends.
        m_life = m_age + kAfterOwner;
    }
}

void CCloudKillEffect::StepAll(std::list<CSpriteParticle*>& particles, bool areClouds, int endAge)
{
    for (auto at = particles.begin(); at != particles.end();) {
        CSpriteParticle& particle = **at;
        // A life of 0 means no end. Otherwise 10 steps are stored as 10 / 60 of a second, and the
        // sprite is freed when its age reaches 10, before it is moved again.
        if (particle.m_life != 0 && !(particle.m_life * kStepsPerSecond > static_cast<float>(particle.m_age))) {
            FreeParticle(&particle);
            at = particles.erase(at);
            continue;
        }
        particle.m_frameDelay += particle.m_frameDelayStep;
        particle.m_spriteOffset += C3dVector{0, 0, particle.m_frameDelay} * particle.m_auxMatrix;
        // The rise gathers in m_spriteOffset while the place is rebuilt from m_pos, so the sprites
        // move along with the effect.
        particle.m_pos = m_pos + (areClouds ? particle.m_baseOffset : C3dVector{}) + particle.m_spriteOffset;
        particle.m_angle += particle.m_spin;
        RampAlpha(particle, endAge);
        ++particle.m_age;
        ++at;
    }
}

void CCloudKillEffect::AddPuff()
{
    CSpriteParticle* puff = AllocSpriteParticle(m_pos.x, m_pos.y, m_pos.z, RenderFlags::kAlpha);
    if (!puff)
        return;
    const int speed = 20 + Rand() % 20;
    StartCloud(*puff, {.rise = static_cast<float>(speed) / 80,
                       .slowing = 10,
                       .scale = 0.8f,
                       .alpha = 70,
                       .fadeStart = 8,
                       .life = m_puffLife});
    m_puffs.push_back(puff);
}

// 36 clouds on a 4-unit grid, each moved 2 to 7 units in a random horizontal direction.
void CCloudKillEffect::AddCloudRing()
{
    constexpr int kGrid[] = {-10, -6, -2, 2, 6, 10};
    for (int z : kGrid) {
        for (int x : kGrid) {
            CSpriteParticle* cloud = AllocSpriteParticle(m_pos.x, m_pos.y, m_pos.z, RenderFlags::kAlpha);
            // A failed allocation leaves a gap in the grid; the other clouds are still tried.
            if (!cloud)
                continue;
            const int heading = Rand() % 360;
            // Serves here as the heading: the jitter of 2 to 7 along z is turned about the y axis
            // and added to the grid place.
            cloud->m_auxMatrix = C3dMatrix().MakeYRotation(GetRadian(heading));
            const int jitter = 2 + Rand() % 6;
            cloud->m_baseOffset = C3dVector{static_cast<float>(x), 0, static_cast<float>(z)} +
                                  C3dVector{0, 0, static_cast<float>(jitter)} * cloud->m_auxMatrix;
            // The rise starts at 0.30 to 0.59 a step and halves over 40 steps, the cloud's whole
            // life.
            const int speed = 30 + Rand() % 30;
            const int size = 40 + Rand() % 50;
            StartCloud(*cloud, {.rise = static_cast<float>(speed) / 100,
                                .slowing = 40,
                                .scale = static_cast<float>(size) / 170,
                                .alpha = 0,
                                .fadeStart = 32,
                                .life = m_cloudLife});
            m_clouds.push_back(cloud);
        }
    }
}

void CCloudKillEffect::Render()
{
    for (CSpriteParticle* puff : m_puffs)
        puff->UpdateAndRender();
    for (CSpriteParticle* cloud : m_clouds)
        cloud->UpdateAndRender();
}

void CCloudKillEffect::ReleaseParticles()
{
    FreeParticles(m_puffs);
    FreeParticles(m_clouds);
}
