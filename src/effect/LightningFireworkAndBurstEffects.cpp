// The lightning bolts, the fireworks and the thrown sprites.
#include "effect/LightningFireworkAndBurstEffects.h"

#include "base/CodePage.h"
#include "base/Random.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/Particles.h"
#include "graphics/CTexMgr.h"
#include "world/Scene.h"

#include <algorithm>

namespace {

// Three particle effects run through the same cycle here: a particle list is filled, Update moves
// each entry by one step, Render draws it, and ReleaseParticles gives the list back. The bolts are
// made in Update, and their segments hand ends and heading on through members, so the order of the
// list matters. The rockets keep trail and state in an array beside the particles, the thrown
// sprites their travelled offset; both find their entry by numbers stored in the particle.
// Negative y is up.
constexpr int kElectricLife = 300;
constexpr int kFirstBoltStep = 20;
constexpr int kLastBoltStep = 23;
constexpr int kSoundStep = 25;
constexpr int kArcStep = 9; // degrees of arch between the ends of a segment

} // namespace

void CElectricEffect::Init()
{
    m_life = kElectricLife;
}

void CElectricEffect::Update()
{
    // Four steps in a row each add a fresh set of bolts: two calls of 4 arms, 20 segments and 4
    // sides ask for 640 particles a step, 2560 in all. The loop below steps the new ones in the
    // same call, so they are placed before they are drawn.
    if (m_stepCount >= kFirstBoltStep && m_stepCount <= kLastBoltStep) {
        Bolts(0);
        Bolts(180);
    }
    if (m_stepCount == kSoundStep)
        PlayEffectSound("effect\\T_전기.wav"_ko, m_pos);
    ++m_stepCount;
    for (CParticle* particle : m_particles) {
        particle->m_pos = m_pos;
        ++particle->m_age;
        Step(*particle);
    }
}

void CElectricEffect::Bolts(int startAngle)
{
    for (int arm = 0; arm < kArms; ++arm) {
        // Arms lie 45 degrees apart, so the start angles 0 and 180 together cover eight
        // directions, 0 to 315.
        const int direction = startAngle + 45 * arm;
        // One height factor, 0 to 0.10, is drawn per arm; a draw per segment would break the arch
        // into pieces of different height.
        const float arch = static_cast<float>(Rand() % 11) * 0.01f;
        for (int s = 0; s < kSegments; ++s) {
            for (int q = 0; q < kSides; ++q) {
                CParticle* particle = TakeParticle(m_particles, *this, s, arm, "effect\\elec1.tga", q);
                if (!particle)
                    continue;
                particle->m_speed = 0.1f; // tube width
                particle->m_alpha = 0;
                particle->m_iparam[1] = direction;
                particle->m_scale = 0;
                particle->m_angle = arch;
                particle->m_iparam[2] = 0;
                // The phases are filled from the centre outwards: slot 20 holds 9, slot 19 holds
                // 18, slot 11 holds 90, slot 1 holds 180, and the cap keeps slot 0 at 180 instead
                // of 189. Segment s lies between slots s and s + 1, which is why 20 segments need
                // 21 slots.
                particle->m_fparam[20] = kArcStep;
                for (int m = 19; m >= 0; --m)
                    particle->m_fparam[static_cast<size_t>(m)] =
                        std::min(particle->m_fparam[static_cast<size_t>(m) + 1] + kArcStep, 180.0f);
            }
        }
    }
}

void CElectricEffect::Step(CParticle& particle)
{
    // The arch spreads by 0.4 a step and passes 15 at the 38th step; from there alpha falls by 2 a
    // step. Adding 5 to 8 at each age from 1 to 25 lets a side peak between 125 and 200.
    particle.m_scale += 0.4f;
    if (particle.m_scale > 15)
        particle.m_alpha -= 2;
    if (particle.m_age <= 25)
        particle.m_alpha += Rand() % 4 + 5;
    // A negative alpha would wrap to a nearly opaque byte in PackedColour, so the fade stops at 0.
    particle.m_alpha = std::max(0, particle.m_alpha);
    particle.m_matrix = WorldFixedMatrix();
    PlaceSegment(particle);
}

// Each arm is an arch from twice its scale out, over a crest, back towards the centre; the three later sides of a
// segment form a thin tube around it.
void CElectricEffect::PlaceSegment(CParticle& particle)
{
    const int s = particle.m_index;
    const int q = particle.m_kind;
    const int direction = particle.m_iparam[1];
    // Side 0 works out the ends and the heading that sides 1 to 3 of the same segment then read
    // from the members. The particles must therefore be stepped in the order in which Bolts made
    // them.
    if (q == 0) {
        std::array<C3dVector, 2> ends;
        for (int end = 0; end < 2; ++end) {
            const float phi = particle.m_fparam[static_cast<size_t>(s + end)];
            // Phase 180 lies at twice the scale from the centre, phase 90 at the scale itself,
            // where the sine puts the crest: with scale 10 and arch 0.05 that point is 10 out and
            // 0.5 up, before the jitter.
            const float reach = phi / 90 * particle.m_scale;
            C3dVector point{reach * GetCos(direction),
                            -(GetSin(static_cast<int>(phi)) * particle.m_scale * particle.m_angle),
                            reach * GetSin(direction)};
            // The jitter is drawn anew on each step, which makes the bolts flicker. Separate
            // statements fix the order of the draws: z, y, then x.
            const int dz = Rand() % 7;
            const int dy = Rand() % 7;
            const int dx = Rand() % 7;
            point.z += static_cast<float>(dz) * 0.1f - 0.3f;
            point.y += static_cast<float>(dy) * 0.1f - 0.3f;
            point.x += static_cast<float>(dx) * 0.1f - 2.3f;
            ends[static_cast<size_t>(end)] = point;
        }
        m_segStart = ends[0];
        m_segEnd = ends[1];
        // The heading is turned 90 degrees from the segment's run over the ground, so that the
        // tube's cross-section stands across it.
        m_heading = static_cast<int16_t>(
            (WholeDegreeDirection(m_segStart.x - m_segEnd.x, m_segStart.z - m_segEnd.z) + 90) % 360);
    }
    // Segment 0 has both ends at phase 180 and so no length but its jitter. Render must leave out
    // the same segments, 0 and 19, as their corners are not placed here.
    if (s < 1 || s > 18)
        return;
    const float width = particle.m_speed;
    // Side 0 gives the edge at 0 degrees; sides 1 to 3 give 120, 240 and 360, so the last one
    // closes the tube on the first edge.
    const int side = 120 * q;
    const C3dVector across{GetCos(side) * width * GetCos(m_heading), GetSin(side) * width,
                           GetCos(side) * width * GetSin(m_heading)};
    m_tube.Join(particle, m_segEnd + across, m_segStart + across, q >= 1);
}

void CElectricEffect::Render()
{
    for (CParticle* particle : m_particles) {
        const int s = particle->m_index;
        if (s < 1 || s > 18 || particle->m_kind < 1)
            continue;
        const int alpha = particle->m_alpha;
        // The alpha is lowered for drawing only and put back below, because Step goes on counting
        // from it. Segment 18, near the centre, loses 90 and has red and green at 108; segment 1
        // loses 5 and is almost pure blue.
        particle->m_alpha = std::max(0, alpha - 5 * s);
        particle->SetColor(6 * s, 6 * s, 255);
        const RibbonSpan span = RibbonU(s);
        particle->BuildQuadFrom({.vTop = span.uLeft, .vBottom = span.uRight});
        particle->m_alpha = alpha;
    }
}

void CElectricEffect::ReleaseParticles()
{
    FreeParticles(m_particles);
}

namespace {

constexpr int kRocketGroups = 4;
constexpr int kRocketsPerGroup = 160;
constexpr C3dVector kLaunchPoint{-15, 0, 0};
constexpr int kBurstAge = 155;
constexpr int kRelaunchAge = 2001;

constexpr std::array<std::array<int, 3>, 5> kRocketColours{{
    {70, 70, 255},
    {255, 70, 70},
    {70, 255, 70},
    {255, 255, 90},
    {255, 70, 255},
}};

float BurstSpeed()
{
    return static_cast<float>(Rand() % 100) * 0.004f + 0.4f;
}

} // namespace

// Numbers the rockets 0 to 639 by group and place: group 2, place 5 gives 325. The position in the
// list cannot serve for this, because a particle that was not to be had leaves a gap in the
// numbers.
size_t CPokJukEffect::Slot(const CParticle& rocket)
{
    return static_cast<size_t>(rocket.m_subIndex * kRocketsPerGroup + rocket.m_index) % kRockets;
}

void CPokJukEffect::Init()
{
    m_looks = {TexMgr().GetTexture("effect\\pok1.tga"), TexMgr().GetTexture("effect\\pok3.tga"),
               TexMgr().GetTexture("effect\\pok2.tga")};
    for (int group = 0; group < kRocketGroups; ++group) {
        for (int i = 0; i < kRocketsPerGroup; ++i) {
            CParticle* rocket = TakeParticle(m_particles, *this, i, group, {});
            if (!rocket)
                continue;
            // Ages start at -300 to -349 and Step does nothing below 1, so the rockets set off at
            // different times after a long wait.
            rocket->m_age = -(Rand() % 50) - 300;
            rocket->m_angle = static_cast<float>(Rand() % 360); // spin
            rocket->m_alpha = 0;
            rocket->m_speed = 2; // radius
            rocket->m_scale = BurstSpeed();
            rocket->m_iparam[2] = Rand() % 360; // pitch
            rocket->m_iparam[1] = Rand() % 360; // yaw
            const auto& [red, green, blue] = kRocketColours[static_cast<size_t>(Rand() % 5)];
            rocket->SetColor(red, green, blue);
            Rocket& slot = m_rockets[Slot(*rocket)];
            slot = {.trail = {kLaunchPoint, kLaunchPoint, kLaunchPoint, kLaunchPoint},
                    .state = 0,
                    .twinkle = 0,
                    .delay = Rand() % 4 * 20};
        }
    }
}

// The rockets do not follow the effect's position.
void CPokJukEffect::Update()
{
    for (CParticle* rocket : m_particles) {
        Step(*rocket);
        ++rocket->m_age;
    }
}

void CPokJukEffect::Step(CParticle& particle)
{
    const int age = particle.m_age;
    if (age < 1)
        return;
    Rocket& rocket = m_rockets[Slot(particle)];
    // Copying before the move leaves the old head in trail[1], which then lags one to three steps
    // behind. The copy runs from the back because the ranges overlap.
    if (age % 3 == 0)
        std::copy_backward(rocket.trail.begin(), rocket.trail.end() - 1, rocket.trail.end());

    rocket.twinkle = 0;
    // The delay is a multiple of 20, so each window holds one full flicker: with delay 20 it runs
    // from 180 to 200, and ages 195, 197 and 199 give looks 1, 2 and 1.
    if (age >= rocket.delay + 160 && age <= rocket.delay + 180) {
        const int beat = age % 20;
        rocket.twinkle = beat == 15 || beat == 19 ? 1 : beat == 17 ? 2 : 0;
    }
    particle.m_angle = static_cast<float>((static_cast<int>(particle.m_angle) + 5) % 360);

    // The tick that bursts still rises, so that the rocket first shows at its full alpha.
    if (rocket.state == 0) {
        // Ages 1 to 155 lift the rocket 155 times 0.25, or 38.75 units, unseen because its alpha
        // is still 0.
        rocket.trail[0].y -= 0.25f;
        if (age >= kBurstAge) {
            rocket.state = 1;
            particle.m_alpha = 250;
        }
    } else if (rocket.state == 1) {
        const int pitch = particle.m_iparam[2];
        const int yaw = particle.m_iparam[1];
        const float v = particle.m_scale;
        // The burst slows by 2 percent a step, so a speed of 0.5 carries a rocket some 25 units in
        // the end. The 0.02 added to y is not slowed and acts as a steady sinking.
        rocket.trail[0] +=
            C3dVector{GetCos(yaw) * GetCos(pitch) * v, GetSin(pitch) * v + 0.02f, GetSin(yaw) * GetCos(pitch) * v};
        particle.m_scale *= 0.98f;
        const int draw = Rand();
        // At 1 or 2 a step, 250 is used up in 125 to 250 steps, long before the relaunch.
        particle.m_alpha = std::max(0, particle.m_alpha - (draw % 2 == 1 ? 1 : 2));
    }
    // Update adds one after this, so the next flight starts at age 1. Yaw, speed and head are
    // renewed; pitch, colour and delay stay. The older trail points need no reset, as they are
    // shifted out during the unseen climb.
    if (age >= kRelaunchAge) {
        particle.m_age = 0;
        particle.m_iparam[1] = Rand() % 360;
        particle.m_scale = BurstSpeed();
        rocket.trail[0] = kLaunchPoint;
        rocket.state = 0;
    }
}

// Two passes, the head and the point before it, the second smaller and fainter.
void CPokJukEffect::Render()
{
    for (CParticle* particle : m_particles) {
        const int alpha = particle->m_alpha;
        if (alpha <= 0)
            continue;
        const Rocket& rocket = m_rockets[Slot(*particle)];
        particle->SetTexture(m_looks[static_cast<size_t>(rocket.twinkle)]);
        for (int t = 0; t < 2; ++t) {
            const float radius = particle->m_speed - 0.5f * static_cast<float>(t);
            PlaceFacingSquare(*particle, radius, static_cast<int>(particle->m_angle),
                              rocket.trail[static_cast<size_t>(t)]);
            // Each pass starts from the saved alpha: 250 gives 250 and 125, or 125 and 62 while
            // twinkling. The saved value goes back after the loop because Step fades it.
            particle->m_alpha = alpha / (t + 1);
            if (rocket.twinkle != 0)
                particle->m_alpha /= 2;
            particle->m_srcBlend = 5;
            particle->m_destBlend = 2;
            particle->BuildQuad();
        }
        particle->m_alpha = alpha;
    }
}

void CPokJukEffect::ReleaseParticles()
{
    FreeParticles(m_particles);
}

namespace {

constexpr int kStealLife = 50;
constexpr float kStealLift = -10;
constexpr float kBounce = -1.5f; // keeps two thirds of the speed, upwards

} // namespace

CSteal::CSteal() : CEffect(18)
{
    m_life = kStealLife;
}

void CSteal::Init()
{
    // The changes per step are fractions of this life, so it must not be zero, and a longer life
    // stretches the whole flight.
    const float life = static_cast<float>(m_life);
    for (int i = 0; i < kSprites; ++i) {
        CSpriteParticle* sprite = AllocSpriteParticle(m_pos.x, m_pos.y, m_pos.z, RenderFlags::kAlpha);
        if (!sprite)
            continue;
        // The number ties the sprite to its entry in m_offsets, even when an earlier sprite could
        // not be had.
        sprite->m_index = i;
        sprite->m_subIndex = 0;
        sprite->m_kind = 1;
        sprite->m_effectType = m_typeId;
        const int heading = Rand() % 360;
        const int pitch = Rand() % 100 - 50;
        const float speed = static_cast<float>(Rand() % 50 + 50) / 100;
        const float rise = -static_cast<float>(Rand() % 90 + 60) / 100;
        const float size = static_cast<float>(Rand() % 100 + 100) / 100;
        const int distance = Rand() % 4 + 4;
        const C3dVector start = C3dVector{0, 0, static_cast<float>(distance)} *
                                C3dMatrix().MakeYRotation(GetRadian(heading)).AppendXRotation(GetRadian(pitch));
        // The start point, 4 to 7 units out and then lifted by 10, is kept apart from the
        // travelled offset. Step adds both to the effect's position, so the sprites follow the
        // effect.
        sprite->m_spriteOffset = {start.x, start.y + kStealLift, start.z};
        m_offsets[static_cast<size_t>(i)] = {};
        sprite->m_scale = size;
        sprite->m_frameDelay = speed;
        // Over 50 steps this takes away half the speed: 0.8 loses 0.008 a step and ends at 0.4.
        sprite->m_fparam[0] = speed / life * -0.5f; // speed change per step
        sprite->m_fparam[1] = static_cast<float>(heading);
        sprite->m_fparam[2] = static_cast<float>(pitch);
        sprite->m_fparam[3] = rise;
        // A rise of -1 gains 0.04 a step, so it comes to rest after 25 steps and falls at 1 after
        // 50, back near its starting height if it met no ground.
        sprite->m_fparam[4] = rise / life * -2.0f; // fall acceleration
        sprite->m_fparam[5] = -(size / life);      // size change
        sprite->SetSpr("이팩트\\particle7.spr"_ko);
        sprite->SetAct("이팩트\\particle7.act"_ko);
        sprite->m_alpha = 255;
        m_particles.push_back(sprite);
    }
}

void CSteal::Update()
{
    for (CSpriteParticle* sprite : m_particles) {
        Step(*sprite);
        ++sprite->m_age;
    }
}

// A sprite that meets the ground while falling turns upwards; one still rising passes through raised ground.
void CSteal::Step(CSpriteParticle& sprite)
{
    C3dVector& offset = m_offsets[static_cast<size_t>(sprite.m_index) % kSprites];
    // m_frameDelay carries the horizontal speed from step to step; the floor at 0 keeps a sprite
    // from running backwards.
    const float speed = std::max(0.0f, sprite.m_fparam[0] + sprite.m_frameDelay);
    offset += C3dVector{0, 0, speed} * C3dMatrix().MakeYRotation(GetRadian(static_cast<int>(sprite.m_fparam[1])));
    float fall = sprite.m_fparam[4] + sprite.m_fparam[3];
    offset.y += fall;
    const C3dVector world = offset + sprite.m_spriteOffset + m_pos;
    // A ground height smaller than world.y means the sprite is below the ground. A fall of 0.6
    // becomes a rise of 0.4, and the test for falling keeps the next step from turning it down
    // again while it is still below.
    if (fall > 0 && GroundHeight(world.x, world.z) < world.y)
        fall /= kBounce;
    sprite.m_scale += sprite.m_fparam[5];
    sprite.m_frameDelay = speed;
    sprite.m_fparam[3] = fall;
    sprite.m_pos = world;
}

void CSteal::Render()
{
    for (CSpriteParticle* sprite : m_particles)
        sprite->UpdateAndRender();
}

void CSteal::ReleaseParticles()
{
    FreeParticles(m_particles);
}
