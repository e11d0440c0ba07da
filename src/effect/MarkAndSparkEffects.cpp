// The kiss mark, the pocket and the hopping spark trails.
#include "effect/MarkAndSparkEffects.h"

#include "base/Random.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/EffectKernels.h"
#include "effect/Particles.h"

#include <algorithm>
#include <cmath>

namespace {

// Two kinds of effect are run here: a single picture that bobs above the effect's position, and
// sparks with trails. CFloatingMarkEffect does all the work for the kiss and the pocket, which
// only hand it a look. A spark is twenty particles with the same direction, delay and history;
// Step records the history, TrailPoint turns one slot of it into a point, and Render joins
// neighbouring points into a tube.
constexpr int kHitLineLife = 200;
constexpr int kRounds = 4;
constexpr int kGroups = 4;
constexpr float kHopLength = 14;
constexpr float kHopShrink = 0.7f; // each hop is so much as long and as high as the one before
constexpr float kPhaseStep = 8;    // degrees per step: 22.5 steps per hop
constexpr int kFadingAge = 36;     // from this age a spark fades
constexpr int kSparkFade = 5;      // per step, and per trail piece
constexpr float kTubeRadius = 0.1f;

} // namespace

CFortuneKiss::CFortuneKiss()
    : CFloatingMarkEffect(293, {.texture = "effect\\kiss.bmp",
                                .alpha = 255,
                                .grey = 255,
                                .heightDrift = 0.05f,
                                .widthDrift = 0.02f,
                                .width = 10,
                                .height = 20})
{
}

CRichManKim::CRichManKim()
    : CFloatingMarkEffect(279, {.texture = "effect\\pocket.bmp",
                                .alpha = 200,
                                .grey = 200,
                                .heightDrift = 0.08f,
                                .widthDrift = 0.003f,
                                .width = 2,
                                .height = 5})
{
}

void CFloatingMarkEffect::Init()
{
    CParticle* particle = AllocParticle(m_pos.x, m_pos.y, m_pos.z, RenderFlags::kOwnBlend);
    // Without a particle the list stays empty, and the later calls have nothing to do.
    if (!particle)
        return;
    particle->SetTexture(m_look.texture);
    particle->m_angle = 0;
    particle->m_index = 0;
    particle->m_subIndex = 0;
    particle->m_scale = 1;
    particle->m_iparam[1] = 0;
    particle->m_effectType = m_typeId;
    particle->m_kind = 1;
    particle->m_alpha = m_look.alpha;
    particle->SetColor(m_look.grey, m_look.grey, m_look.grey);
    // A lift of 0 to 4 puts the height at -5 to -9, which is above the position because y grows
    // downwards.
    const int lift = Rand() % 5;
    particle->m_fparam[0] = static_cast<float>(-5 - lift); // height
    particle->m_fparam[1] = 0;                             // change of width
    particle->MakeUnitQuad();
    m_particles.push_back(particle);
    // The random start keeps marks shown together from bobbing in step.
    m_phase = Rand() % 359;
}

void CFloatingMarkEffect::Update()
{
    for (CParticle* particle : m_particles) {
        particle->m_pos = m_pos;
        Step(*particle);
        ++particle->m_age;
    }
}

void CFloatingMarkEffect::Step(CParticle& particle)
{
    if (++m_phase > 360)
        m_phase = 0;
    const float swing = GetCos(m_phase);
    // Adding up the cosine gives a sine wave: at 0.05 a step the height swings over about 5.7
    // units, at 0.02 the width over about 2.3. Both follow the same phase, so the mark is widest
    // when it is highest.
    particle.m_fparam[0] -= swing * m_look.heightDrift;
    particle.m_fparam[1] += swing * m_look.widthDrift;
    // The order matters: the picture is scaled, turned half round about X to stand upright where y
    // grows downwards, and only then lifted, so that the lift is neither scaled nor turned.
    particle.m_matrix = C3dMatrix().MakeScale(particle.m_fparam[1] + m_look.width, m_look.height, 1) *
                        C3dMatrix().AppendXRotation(kPi) * C3dMatrix().MakeTranslate(0, particle.m_fparam[0], 0);
}

void CFloatingMarkEffect::Render()
{
    for (CParticle* particle : m_particles)
        particle->BuildQuad();
}

void CFloatingMarkEffect::ReleaseParticles()
{
    FreeParticles(m_particles);
}

CHitLineEffect::CHitLineEffect() : CEffect(330)
{
    m_life = kHitLineLife;
}

void CHitLineEffect::Init()
{
    for (int round = 0; round < kRounds; ++round) {
        for (int group = 0; group < kGroups; ++group) {
            // These three are drawn once per spark, outside the loop over its pieces. The twenty
            // particles must agree in them, because each keeps its own copy of the whole history
            // and draws just one piece of the trail.
            const int delay = Rand() % 26;
            const int intensity = 125 + Rand() % 51;
            const int direction = Rand() % 360;
            for (int s = 0; s < kTrail; ++s) {
                CParticle* particle = AllocParticle(m_pos.x, m_pos.y, m_pos.z, RenderFlags::kOwnBlend);
                if (!particle)
                    continue;
                particle->SetTexture("effect\\white02.bmp");
                particle->m_effectType = m_typeId;
                particle->m_index = s;
                particle->m_subIndex = group;
                particle->m_kind = 4;
                // A negative age holds the spark back; Step and Render pass over it until the age
                // is above 0.
                particle->m_age = -delay;
                particle->m_scale = kTubeRadius;
                particle->m_iparam[0] = intensity;
                particle->m_iparam[1] = direction;
                particle->m_speed = kHopLength;
                // Render reads slots that Step has not reached yet, so they must start at zero.
                // That puts them at the effect's position, where the unused pieces have no length.
                particle->m_bparam.fill(0);
                particle->m_fparam.fill(0);
                particle->MakeUnitQuad();
                m_particles.push_back(particle);
            }
        }
    }
}

void CHitLineEffect::Update()
{
    for (CParticle* particle : m_particles) {
        particle->m_pos = m_pos;
        Step(*particle);
        ++particle->m_age;
    }
}

// The newest hop phase and count go to slot 0, the older ones move down the history.
void CHitLineEffect::Step(CParticle& particle)
{
    if (particle.m_age <= 0)
        return;
    // An intensity of 125 to 175 lasts 25 to 35 steps from here.
    if (particle.m_age >= kFadingAge)
        particle.m_iparam[0] = std::max(0, particle.m_iparam[0] - kSparkFade);
    // Slots 0 to 19 move to 1 to 20, so both arrays need at least 21 entries. Copying from the
    // back moves each slot on before it is overwritten. Phase and count must shift together, since
    // a point is worked out from both.
    std::copy_backward(particle.m_fparam.begin(), particle.m_fparam.begin() + kTrail,
                       particle.m_fparam.begin() + kTrail + 1);
    std::copy_backward(particle.m_bparam.begin(), particle.m_bparam.begin() + kTrail,
                       particle.m_bparam.begin() + kTrail + 1);
    particle.m_fparam[0] += kPhaseStep;
    // Phase 176 goes to 184 and becomes phase 4 of the next hop. Exactly 180 stays in the old hop,
    // which is the same landing point as phase 0 of the next, so the path has no jump.
    if (particle.m_fparam[0] > 180) {
        ++particle.m_bparam[0];
        particle.m_fparam[0] -= 180;
    }
}

// Adds up the finished hops and the part done of the current one. With speed 14 the first hop is
// 28 long and 21 high, the second 19.6 and 14.7; one finished hop and phase 90 thus give a
// distance of 37.8 and a height of -14.7. The shrinking lengths keep the whole way below 94 units.
C3dVector CHitLineEffect::TrailPoint(const CParticle& particle, int slot)
{
    const int hops = particle.m_bparam[static_cast<size_t>(slot)];
    const float phase = particle.m_fparam[static_cast<size_t>(slot)];
    const float speed = particle.m_speed;
    float distance = 0;
    float hop = 1;
    for (int k = 0; k < hops; ++k, hop *= kHopShrink)
        distance += 2 * speed * hop;
    if (phase > 0)
        distance += phase / 90 * speed * hop;
    const float height = -speed * 1.5f * GetSin(static_cast<int>(phase)) * hop;
    const int direction = particle.m_iparam[1];
    return {distance * GetCos(direction), height, distance * GetSin(direction)};
}

// Piece s of a trail joins history slots s (newer) and s + 1 as a three-sided tube.
void CHitLineEffect::Render()
{
    for (CParticle* particle : m_particles) {
        const int intensity = particle->m_iparam[0];
        if (intensity <= 0 || particle->m_age <= 0)
            continue;
        const int s = particle->m_index;
        const C3dVector newer = TrailPoint(*particle, s);
        const C3dVector older = TrailPoint(*particle, s + 1);
        const C3dVector along = newer - older;
        const int across = (WholeDegreeDirection(along.x, along.z) + 90) % 360;
        // Piece 19 is 95 fainter than piece 0, so as the intensity falls the trail vanishes from
        // its tail forwards.
        const int alpha = intensity - kSparkFade * s;
        particle->SetColor(255, 200, 10 + 7 * s);
        // Round 0 only places the edge at 0 degrees; rounds 1 to 3 each draw the side between the
        // edge before and their own, and 360 closes the tube. Because round 0 sets the edge
        // members afresh, nothing carries over from another piece.
        for (int k = 0; k < 4; ++k) {
            const int edge = 120 * k;
            const C3dVector offset =
                C3dVector{GetCos(edge) * GetCos(across), GetSin(edge), GetCos(edge) * GetSin(across)} *
                particle->m_scale;
            if (k > 0 && alpha > 0) {
                SetCorner(*particle, 0, m_prevEdgeB);
                SetCorner(*particle, 1, older + offset);
                SetCorner(*particle, 2, m_prevEdgeA);
                SetCorner(*particle, 3, newer + offset);
                // The alpha needs no restoring here, as the fade is kept in m_iparam[0].
                particle->m_alpha = alpha;
                particle->BuildQuad();
            }
            m_prevEdgeA = newer + offset;
            m_prevEdgeB = older + offset;
        }
    }
}

void CHitLineEffect::ReleaseParticles()
{
    FreeParticles(m_particles);
}
