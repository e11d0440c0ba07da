// The emitters: their table of particles in use, the emission rate, and the flight and fade of each particle.
#include "effect/EmitterEffects.h"

#include "base/Numeric.h"
#include "base/Random.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/EffectKernels.h"
#include "effect/Particles.h"
#include "graphics/CTexMgr.h"

#include <algorithm>

namespace {

// Keeps a fixed set of particles for each emitter and uses them again and again instead of
// allocating in flight. Init allocates them and enters them in the slot table as free; Update then
// acquires some by the emission rate, moves those in use and releases the expired ones. A
// particle's place in m_particles is also its order number in the slot table, so the two are
// filled and emptied together. The animated emitter runs on the same cycle and adds a sequence of
// textures chosen by the particle's age.
constexpr int kEmitter = 974;
constexpr int kAnimatedEmitter = 1073;
constexpr float kSpawnLift = 10; // new particles start this far above the emitter's centre
constexpr int kFadeSteps = 60;   // a particle fades out over its last second
constexpr int kStepsPerSecond = 60;

const EffectTypes<CEmitterEffect> kTypes{kEmitter};
const EffectTypes<CAnimatedEmitterEffect> kAnimatedTypes{kAnimatedEmitter};

} // namespace

// Numbers particles in the order they are added and enters them as free. Null and repeated
// pointers are ignored, so m_orderOf and m_byOrder stay exact inverses of each other.
void CParticleSlots::Add(CParticle* particle)
{
    if (!particle || m_orderOf.contains(particle))
        return;
    const int order = Size();
    m_orderOf.emplace(particle, order);
    m_byOrder.push_back(particle);
    m_isActive.push_back(0);
    m_free.insert(particle);
}

// A particle is either in m_free or marked active, never both; taking it out of the set and
// marking it here keep that rule. Null means that all are in use.
CParticle* CParticleSlots::Acquire()
{
    if (m_free.empty())
        return nullptr;
    CParticle* particle = m_free.extract(m_free.begin()).value();
    m_isActive[m_orderOf.at(particle)] = 1;
    ++m_inUse;
    return particle;
}

void CParticleSlots::Release(CParticle* particle)
{
    if (const auto entry = m_orderOf.find(particle); entry != m_orderOf.end())
        ReleaseAt(entry->second);
}

void CParticleSlots::ReleaseAt(int order)
{
    // Without this test a second release would lower m_inUse twice for one particle.
    if (!m_isActive[order])
        return;
    m_isActive[order] = 0;
    --m_inUse;
    m_free.insert(m_byOrder[order]);
}

bool CParticleSlots::IsActive(CParticle* particle) const
{
    const auto entry = m_orderOf.find(particle);
    return entry != m_orderOf.end() && m_isActive[entry->second];
}

// Keeps the particles and their order numbers and only makes them all free again, whereas Clear
// forgets them.
void CParticleSlots::FreeAll()
{
    std::ranges::fill(m_isActive, 0);
    m_free = {m_byOrder.begin(), m_byOrder.end()};
    m_inUse = 0;
}

void CParticleSlots::Clear()
{
    m_orderOf.clear();
    m_byOrder.clear();
    m_isActive.clear();
    m_free.clear();
    m_inUse = 0;
}

// These values hold until a script replaces them. Lives are in seconds: 5 to 10 means 300 to 600
// steps.
CEmitterEffect::CEmitterEffect() : CEffect(kEmitter)
{
    m_settings.dirMin = {-2, 2, -2};
    m_settings.dirMax = {2, -1, 2};
    m_settings.accel = {0.7f, -2, 1};
    m_settings.spread = {-1, 2, -1};
    m_settings.sizeMin = 3, m_settings.sizeMax = 8;
    m_settings.lifeMin = 5, m_settings.lifeMax = 10;
    m_settings.rateMin = 20, m_settings.rateMax = 100;
    m_settings.srcBlend = 5;
    m_settings.destBlend = 2;
    m_settings.keepDepth = true;
    m_slots.FreeAll();
}

CEmitterEffect::~CEmitterEffect() = default;

void CEmitterEffect::Init()
{
    // A negative count would turn into a huge size_t, so it is raised to 0 for the reserve; the
    // loop then does not run.
    m_particles.reserve(static_cast<size_t>(std::max(m_particleCount, 0)));
    for (int i = 0; i < m_particleCount; ++i) {
        CParticle* particle = AllocParticle(m_pos.x, m_pos.y, m_pos.z, -1);
        // A failed allocation only leaves the emitter with fewer particles.
        if (!particle)
            continue;
        // Set here because InitParticle leaves the speed alone. InitParticle in turn sets alpha to
        // 0, which keeps the particle invisible while it waits in the free set.
        particle->m_speed = m_startSpeed;
        InitParticle(*particle);
        m_slots.Add(particle);
        m_particles.push_back(particle);
    }
}

// Far from the player the emitter stops emitting, but it counts as culled only once its last
// particle in flight has been released, so none vanishes midway.
bool CEmitterEffect::CheckCulled()
{
    const bool isNear = IsNearPlayer();
    m_farFromPlayer = !isNear;
    m_culled = !isNear && m_slots.CountInUse() == 0;
    return isNear;
}

int CEmitterEffect::EmitCount()
{
    const int rate = ToInt(RandomStep(m_settings.rateMin, m_settings.rateMax));
    const float wanted = m_timeStep * static_cast<float>(rate);
    int count = ToInt(wanted);
    // The fraction is carried over: at a time step of 0.02 and a rate of 70, 1.4 are wanted, so 1
    // is emitted and 0.4 kept. On the third such step the carry reaches 1.2, which gives 2
    // particles and leaves 0.2.
    m_emitCarry += wanted - static_cast<float>(count);
    if (m_emitCarry > 1) {
        const int whole = ToInt(m_emitCarry);
        count += whole;
        m_emitCarry -= static_cast<float>(whole);
    }
    return count;
}

void CEmitterEffect::Update()
{
    if (!m_farFromPlayer)
        Emit();
    // Worked out once per step, after emission and before the loop, since MoveParticle puts it
    // into each particle's matrix. The degrees are turned into radians here.
    m_facing.MakeXRotation(CameraLatitudeDegrees() * kPi / 180);
    for (int order = 0; order < CountOf(m_particles); ++order)
        UpdateParticle(*m_particles[order], order);
}

// A script may ask for a huge rate: the loop ends with the first particle that cannot be had, and what is not
// emitted is not owed later.
void CEmitterEffect::Emit()
{
    const int count = EmitCount();
    for (int i = 0; i < count; ++i) {
        CParticle* particle = m_slots.Acquire();
        if (!particle)
            break;
        // Needed for a used particle too: it went on ageing while free and still has its old
        // offset and direction.
        InitParticle(*particle);
    }
}

void CEmitterEffect::InitParticle(CParticle& particle)
{
    const EMITTER_SETTINGS& s = m_settings;
    particle.m_pos = m_pos;
    particle.SetTexture(m_textureFile);
    particle.m_life = RandomStep(s.lifeMin, s.lifeMax);
    particle.m_scale = RandomStep(s.sizeMin, s.sizeMax);
    const float dirX = RandomStep(s.dirMin.x, s.dirMax.x);
    const float dirY = RandomStep(s.dirMin.y, s.dirMax.y);
    const float dirZ = RandomStep(s.dirMin.z, s.dirMax.z);
    particle.m_dir = {dirX, dirY, dirZ};
    const float offsetX = RandomStep(-s.spread.x, s.spread.x);
    // Up is towards negative y, so the lift is subtracted: a spread of 2 puts the start between
    // -12 and -8.
    const float offsetY = RandomStep(-s.spread.y, s.spread.y) - kSpawnLift;
    const float offsetZ = RandomStep(-s.spread.z, s.spread.z);
    particle.m_moveOffset = {offsetX, offsetY, offsetZ};
    particle.m_alpha = 0;
    particle.m_age = 0;
    // -1 leaves the particle's own blend mode as it is.
    if (s.srcBlend != -1)
        particle.m_srcBlend = s.srcBlend;
    if (s.destBlend != -1)
        particle.m_destBlend = s.destBlend;
}

// Free particles age too, and are drawn, faded out.
void CEmitterEffect::UpdateParticle(CParticle& particle, int order)
{
    particle.m_pos = m_pos;
    if (m_slots.IsActiveAt(order)) {
        // With a life of 5 seconds the particle moves at ages 0 to 299 and gives its slot back at
        // age 300, without a further move.
        if (particle.m_life == 0 || particle.m_life * kStepsPerSecond > static_cast<float>(particle.m_age))
            MoveParticle(particle);
        else
            m_slots.ReleaseAt(order);
    }
    ++particle.m_age;
}

void CEmitterEffect::MoveParticle(CParticle& particle) const
{
    particle.SetColor(m_red, m_green, m_blue);
    const float remaining = particle.m_life * kStepsPerSecond - static_cast<float>(particle.m_age);
    const float fade = m_timeStep * 255;
    const float alpha = static_cast<float>(particle.m_alpha);
    // The cut to whole numbers makes the two fades uneven. At a time step of 1/60 the change is
    // 4.25: rising from 0 gains 4 a step, falling from 255 loses 5 and reaches 0 after 51 steps,
    // inside the 60 left for it.
    if (remaining >= kFadeSteps)
        particle.m_alpha = std::min(255, ToInt(alpha + fade));
    else
        particle.m_alpha = std::max(0, ToInt(alpha - fade));
    particle.m_matrix = C3dMatrix().MakeScale(particle.m_scale, particle.m_scale, 1) * m_facing;
    // The offset gathers the whole path, and m_pos was just reset to the emitter's place, so
    // particles in flight follow a moved emitter. The direction changes after the move and so
    // counts from the next step.
    particle.m_moveOffset += particle.m_dir * particle.m_speed * m_timeStep;
    particle.m_pos += particle.m_moveOffset;
    particle.m_dir += m_settings.accel * m_timeStep;
}

// Free particles are drawn too, faded out.
void CEmitterEffect::Render()
{
    for (CParticle* particle : m_particles)
        RenderParticle(*particle);
}

void CEmitterEffect::RenderParticle(CParticle& particle) const
{
    particle.BuildQuad(false, 0, 1, 0, 1, 0, m_settings.keepDepth);
}

void CEmitterEffect::ReleaseParticles()
{
    FreeParticles(m_particles);
    // The table is keyed by pointers, so it must not outlive the particles just freed.
    m_slots.Clear();
}

bool CEmitterEffect::IsAlive()
{
    // A limit of 0 means none. With 100 the emitter still lives at age 100 and ends at 101.
    if (m_lifeLimit > 0 && m_age > m_lifeLimit)
        return false;
    return IsOwnerAlive();
}

void CEmitterEffect::Restart()
{
    // Slots keep their state: particles in use start again from the emitter, free ones stay free
    // at alpha 0.
    for (CParticle* particle : m_particles)
        InitParticle(*particle);
}

void CEmitterEffect::SetColorAlpha(int r, int g, int b, int a)
{
    m_red = r, m_green = g, m_blue = b, m_alpha = a;
}

void CEmitterEffect::SetParticleSpeed(float speed)
{
    if (speed == m_startSpeed)
        return;
    m_startSpeed = speed;
    // InitParticle does not set the speed, so existing particles need it here; m_startSpeed serves
    // those that a later Init allocates.
    for (CParticle* particle : m_particles)
        particle->m_speed = speed;
}

void CEmitterEffect::SetParticleCount(int count)
{
    count = std::min(count, kMostParticles);
    // Setting the same count again must not throw away the particles in flight, as the rebuild
    // below does.
    if (count == m_particleCount)
        return;
    m_particleCount = count;
    // Init appends to the list and the slot table, so both have to be emptied first.
    ReleaseParticles();
    Init();
}

// Runs after the base constructor, whose blend modes and depth setting stay in force. With no
// spread, each particle starts exactly 10 above the centre.
CAnimatedEmitterEffect::CAnimatedEmitterEffect()
{
    m_settings.dirMin = {-3, -1, -3};
    m_settings.dirMax = {3, 1, 3};
    m_settings.accel = {};
    m_settings.spread = {};
    m_settings.sizeMin = 10, m_settings.sizeMax = 20;
    m_settings.lifeMin = 3, m_settings.lifeMax = 4;
    m_settings.rateMin = 1, m_settings.rateMax = 3;
    m_particleCount = 4;
}

void CAnimatedEmitterEffect::Init()
{
    m_frameNames[0] = {"EFFECT\\shockwave_a.bmp", "EFFECT\\shockwave_b.bmp", "EFFECT\\shockwave_c.bmp",
                       "EFFECT\\shockwave_d.bmp", "EFFECT\\shockwave_e.bmp"};
    // Only three different pictures, so the first two are repeated to fill five frames: a, b, c,
    // a, b.
    m_frameNames[1] = {"EFFECT\\plazma_a.bmp", "EFFECT\\plazma_b.bmp", "EFFECT\\plazma_c.bmp", "EFFECT\\plazma_a.bmp",
                       "EFFECT\\plazma_b.bmp"};
    for (size_t list = 0; list < m_frameNames.size(); ++list) {
        for (int frame = 0; frame < kFrames; ++frame)
            m_frames[list][frame] = TexMgr().GetTexture(m_frameNames[list][frame]);
    }
    CEmitterEffect::Init();
}

void CAnimatedEmitterEffect::InitParticle(CParticle& particle)
{
    // Draws one of the two picture lists anew on each start; UpdateParticle reads it back as 0 or
    // not 0.
    particle.m_fparam[0] = static_cast<float>(Rand() % 2);
    CEmitterEffect::InitParticle(particle);
}

void CAnimatedEmitterEffect::UpdateParticle(CParticle& particle, int order)
{
    const int list = particle.m_fparam[0] != 0 ? 1 : 0;
    // Replaces the texture that the base InitParticle set. The age is 0 at the start, so the
    // sequence begins with frame 0; after five frames of kStepsPerFrame steps it begins again.
    particle.SetTexture(m_frames[list][(particle.m_age / kStepsPerFrame) % kFrames]);
    CEmitterEffect::UpdateParticle(particle, order);
}
