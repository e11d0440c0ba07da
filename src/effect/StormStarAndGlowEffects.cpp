// The turning storm, the storm gust, the stars and the light sphere.
#include "effect/StormStarAndGlowEffects.h"

#include "base/Format.h"
#include "base/Random.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/Particles.h"
#include "graphics/CTexMgr.h"
#include "session/CSession.h"

#include <algorithm>

namespace {

// Runs four effects: spinning stacks of squares with cloud rings, ice shards that jump out and
// stop, stars that drift and twinkle, and a pulsing glow with streaks shooting from its centre.
// Init takes particles through TakeParticle and skips those it cannot get; Update then advances
// alpha, size and position and writes the matrix or corners that Render draws. Some steps pass
// values from one particle to the next through members of the effect, so the lists must be walked
// in the order they were built.
constexpr float kQuarterTurn = 1.570796f;

// Scales first and then tilts by the camera's latitude; the longitude is not applied here.
C3dMatrix FacingLatitude(float scale)
{
    return C3dMatrix().MakeScale(scale, scale, 1) * C3dMatrix().MakeXRotation(ToRadians(CameraLatitudeDegrees()));
}

} // namespace

void CRotateBgEffect::Init()
{
    for (int group = 0; group < 2; ++group) {
        // One heading per stack of ten. StepStorm reads and advances just the copy in the square
        // with index 0.
        const int heading = Rand() % 360;
        for (int j = 0; j < 10; ++j) {
            CParticle* storm = TakeParticle(m_storms, *this, j, group, "effect\\storm2.tga");
            if (!storm)
                continue;
            storm->m_alpha = 0;
            storm->m_scale = 2;
            storm->SetColor(50, 50, 255);
            storm->m_fparam[0] = 40; // start scale
            storm->m_fparam[1] = 30; // start depth
            storm->m_fparam[2] = 5;  // rise
            storm->m_iparam[1] = heading;
        }
    }
    for (int ring = 0; ring < 4; ++ring) {
        // Drawn once per ring, from 80 to 100, so the 21 segments of a ring agree on their tilt.
        const int tilt = 80 + Rand() % 21;
        for (int i = 0; i < 21; ++i) {
            CParticle* cloud = TakeParticle(m_clouds, *this, i, ring, "effect\\cloud11.tga", 2);
            if (!cloud)
                continue;
            cloud->m_iparam[2] = 30;
            cloud->m_angle = static_cast<float>(90 * ring);
            cloud->m_alpha = 0;
            cloud->m_iparam[1] = tilt;
            cloud->m_fparam[0] = static_cast<float>(28 - 5 * ring); // depth
            cloud->m_fparam[1] = 0;                                 // the band is as high as the tilt makes it
            cloud->m_scale = static_cast<float>(7 - ring);
        }
    }
}

void CRotateBgEffect::Update()
{
    for (CParticle* storm : m_storms) {
        storm->m_pos = m_pos;
        StepStorm(*storm);
        ++storm->m_age;
    }
    for (CParticle* cloud : m_clouds) {
        cloud->m_pos = m_pos;
        m_cloudRings.StepSegment(*cloud);
        ++cloud->m_age;
    }
}

// Ten flat squares, each smaller, higher and turned 45 degrees further than the one below; the stack turns.
void CRotateBgEffect::StepStorm(CParticle& storm)
{
    // The fade follows the age of the effect, not of the particle, so the squares of both stacks
    // change alpha together.
    if (m_age <= 40)
        ++storm.m_alpha;
    else if (m_age > 60)
        storm.m_alpha = std::max(0, storm.m_alpha - 1);
    // A square at alpha 0 skips the placing as well. As the alphas run in step, a whole stack
    // stops at once and no square works from a half-updated stack state.
    if (storm.m_alpha < 1)
        return;
    const int j = storm.m_index;
    // Index 0 restarts the running height, scale and heading, and the squares after it build on
    // them. It therefore has to be stepped before the other nine of its stack, and one stack
    // finished before the next begins.
    if (j == 0) {
        m_stackY = -storm.m_fparam[1];
        m_stackScale = storm.m_fparam[0];
        const int turn = Rand() % 3 + 3;
        m_heading = (turn + storm.m_iparam[1]) % 360;
        storm.m_iparam[1] = m_heading;
    } else {
        m_stackY += storm.m_fparam[2];
        // Takes off 4, 3.6, 3.2 and so on, from 40 at index 0 to 18.4 at index 9. The y offset
        // meanwhile runs from -30 to 15.
        m_stackScale -= (2.2f - 0.2f * static_cast<float>(j)) * storm.m_scale;
    }
    const float size = m_stackScale * 0.5f;
    // The roll about z happens while the square still stands upright; the quarter turn about x
    // then lays it flat, so the roll becomes a spin about the vertical axis.
    storm.m_matrix = C3dMatrix().MakeScale(size, size, 1) *
                     C3dMatrix()
                         .MakeZRotation(ToRadians(static_cast<float>((m_heading + 45 * j) % 360)))
                         .AppendXRotation(kQuarterTurn) *
                     C3dMatrix().MakeTranslate(0, m_stackY, 0);
}

void CRotateBgEffect::Render()
{
    for (CParticle* storm : m_storms)
        storm->BuildQuad();
    for (CParticle* cloud : m_clouds) {
        // The segment's index picks its slice of the texture, so neighbouring segments continue
        // one picture along the ring.
        const RibbonSpan span = RibbonU(cloud->m_index);
        cloud->BuildQuadFrom({.uLeft = span.uLeft, .uRight = span.uRight});
    }
}

void CRotateBgEffect::ReleaseParticles()
{
    FreeParticles(m_storms);
    FreeParticles(m_clouds);
}

void CStormGustEffect::Init()
{
    // With reduced effects switched on no shard is created, and the loops in Update and Render
    // have nothing to do.
    if (Session().m_options.minEffect)
        return;
    constexpr float kTilt = 1.7453289f; // 100 degrees
    for (int i = 0; i < 2; ++i) {
        CParticle* shard = TakeParticle(m_particles, *this, i, 0, "effect\\ice.tga", 1, RenderFlags::kAlpha);
        if (!shard)
            continue;
        shard->m_alpha = 250;
        const int distance = 3 + Rand() % 25;
        const int heading = Rand() % 360;
        const float d = static_cast<float>(distance);
        shard->m_moveOffset = {GetSin(heading) * d, 20, -GetCos(heading) * d};
        const int size = 400 + Rand() % 100;
        shard->m_scale = static_cast<float>(size) / 100;
        shard->m_speed = 1.5f;
        const int turn = Rand() % 360;
        // Tilting z by 100 degrees leaves it 10 degrees off the vertical; the turn about y then
        // picks the side it leans to.
        shard->m_auxMatrix.MakeXRotation(kTilt).AppendYRotation(ToRadians(static_cast<float>(turn)));
    }
}

// Each shard moves along its tilted direction in its first three steps, then stays.
void CStormGustEffect::Update()
{
    for (CParticle* shard : m_particles) {
        // Checked before the move, so ages 0, 1 and 2 move the shard by 1.5 each, 4.5 units in
        // all. m_pos is not refreshed in this loop, so shards do not follow the effect.
        if (shard->m_age == 3)
            shard->m_speed = 0;
        C3dVector move;
        move.MatrixMult({0, 0, shard->m_speed}, shard->m_auxMatrix);
        shard->m_moveOffset += move;
        // Scaling before the translation keeps the offset in plain units; the other way round it
        // would grow with the shard's size.
        shard->m_matrix =
            C3dMatrix().MakeScale(shard->m_scale, shard->m_scale, 1) * C3dMatrix().MakeTranslate(shard->m_moveOffset);
        shard->m_alpha = std::clamp(shard->m_alpha, 0, 254);
        ++shard->m_age;
    }
}

void CStormGustEffect::Render()
{
    for (CParticle* shard : m_particles)
        shard->BuildQuad();
}

void CStormGustEffect::ReleaseParticles()
{
    FreeParticles(m_particles);
}

namespace {

constexpr int kFrameSteps = 14;
constexpr int kFadeInAge = 80;
constexpr float kStarDrift = 0.05f;

// Up by one towards the target; down by one otherwise, drawing a new target once it has been passed.
void WanderStar(float& value, float& target)
{
    int a = static_cast<int>(value);
    const int b = static_cast<int>(target);
    if (a < b) {
        a = std::min(a + 1, 359);
    } else {
        a = std::max(a - 1, 0);
        if (b >= a) {
            // The check for 0 avoids a remainder by zero. Otherwise the target falls between 360 -
            // a and 359: a value of 10 that meets target 10 drops to 9 and draws from 351 to 359.
            const int draw = a == 0 ? 0 : Rand() % a;
            target = static_cast<float>(a == 0 ? 359 : 359 - draw);
        }
    }
    value = static_cast<float>(a);
}

} // namespace

void CStarEffect::Init()
{
    // The frames have to be loaded before the stars are made, because Respawn gives a star the
    // first one. File numbers start at 1, array indices at 0.
    for (int frame = 0; frame < kFrames; ++frame)
        m_frames[static_cast<size_t>(frame)] = TexMgr().GetTexture(FormatString("effect\\star%02d.bmp", frame + 1));
    for (int group = 0; group < kStars / 4; ++group) {
        for (int b = 0; b < 4; ++b) {
            CParticle* star = TakeParticle(m_particles, *this, b, group, {});
            if (star)
                Respawn(*star);
        }
    }
}

void CStarEffect::Respawn(CParticle& star)
{
    star.m_age = 0;
    star.m_alpha = 0;
    // Two pairs of value and target for WanderStar: 0 and 1 steer the drift along x, 2 and 3 the
    // drift along z.
    for (int i = 0; i < 4; ++i) {
        const int angle = Rand() % 360;
        star.m_fparam[static_cast<size_t>(i)] = static_cast<float>(angle);
    }
    const int fadeAge = 300 + Rand() % 200;
    star.m_fparam[4] = static_cast<float>(fadeAge);
    star.m_fparam[5] = 1; // frame number
    const int size = 20 + Rand() % 20;
    star.m_fparam[6] = static_cast<float>(size);
    const int phase = Rand() % 360;
    star.m_fparam[7] = static_cast<float>(phase);
    star.SetTexture(m_frames[0]);
    const int o = Rand() % 200;
    const int t = Rand() % 10;
    const int v = Rand() % 200;
    // x and z get a distance of 25 to 224 and then a random sign, so no star starts within 25
    // units of the effect on either axis. The height is 80 to 89.
    float x = static_cast<float>(v + 25);
    const float y = static_cast<float>(t + 80);
    float z = static_cast<float>(o + 25);
    if (Rand() % 2 == 0)
        x = -x;
    if (Rand() % 2 == 0)
        z = -z;
    star.m_moveOffset = {x, y, z};
}

void CStarEffect::Update()
{
    for (CParticle* star : m_particles) {
        star->m_pos = m_pos;
        Step(*star);
        ++star->m_age;
    }
}

void CStarEffect::Step(CParticle& star)
{
    if (star.m_age % kFrameSteps == 0) {
        // The frame number counts from 1 and wraps past kFrames. A star of age 0 passes this test
        // too, so after Init the first step already shows frame 2.
        int frame = static_cast<int>(star.m_fparam[5]) + 1;
        if (frame > kFrames)
            frame = 1;
        star.m_fparam[5] = static_cast<float>(frame);
        star.SetTexture(m_frames[static_cast<size_t>(frame - 1)]);
    }
    // Eighty steps from age 0 give alpha 240. A star respawned inside Step has age 1 at its next
    // step and reaches 237.
    if (star.m_age < kFadeInAge)
        star.m_alpha += 3;
    if (star.m_age > static_cast<int>(star.m_fparam[4])) {
        // The exact test works because alpha falls by one at a time. A star at 240 needs 239 steps
        // to get to 1, and the next step restarts it elsewhere.
        if (star.m_alpha == 1)
            Respawn(star);
        else
            --star.m_alpha;
    }
    WanderStar(star.m_fparam[0], star.m_fparam[1]);
    WanderStar(star.m_fparam[2], star.m_fparam[3]);
    // The wandering value is an angle: below 180 the star drifts one way, above it the other, by
    // at most 0.05 a step.
    star.m_moveOffset.x += GetSin(static_cast<int>(star.m_fparam[0])) * kStarDrift;
    star.m_moveOffset.z += GetSin(static_cast<int>(star.m_fparam[2])) * kStarDrift;
    // The height of a star is its own, whatever the height of the effect.
    star.m_pos = {star.m_moveOffset.x + m_pos.x, star.m_moveOffset.y, star.m_moveOffset.z + m_pos.z};

    int phase = static_cast<int>(star.m_fparam[7] + 1);
    if (phase > 359)
        phase -= 360;
    star.m_fparam[7] = static_cast<float>(std::max(0, phase));
    const float base = star.m_fparam[6];
    // Works from the stored base size, so the 5 percent pulse never accumulates: a base of 20
    // swings between 19 and 21 once in 360 steps.
    star.m_scale = base + base * GetSin(static_cast<int>(star.m_fparam[7])) * 0.05f;
    star.m_matrix = FacingLatitude(star.m_scale);
}

void CStarEffect::Render()
{
    for (CParticle* star : m_particles)
        star->BuildQuad();
}

void CStarEffect::ReleaseParticles()
{
    FreeParticles(m_particles);
}

namespace {

constexpr int kGlows = 4;
constexpr int kStreakRows = 4;
constexpr int kStreaksPerRow = 80;
constexpr float kStreakReach = 10; // the streaks start this far above the effect
constexpr int kGlowFadeAge = 299;
constexpr int kStreakFadeAge = 500;

} // namespace

void CLightSphereEffect::Init()
{
    for (int i = 0; i < kGlows; ++i) {
        CParticle* glow = TakeParticle(m_glows, *this, i, 0, "effect\\thunder_center.bmp");
        if (!glow)
            continue;
        glow->m_scale = 3.5f;
        // Starts at 1 rather than 0 because IsAlive counts a particle from alpha 1 upwards.
        glow->m_alpha = 1;
        glow->m_fparam[0] = -kStreakReach; // lift
        glow->m_fparam[1] = 0;             // spin
    }
    BuildStreaks(0);
    BuildStreaks(1);
}

void CLightSphereEffect::BuildStreaks(int set)
{
    for (int j = 0; j < kStreakRows; ++j) {
        for (int i = 0; i < kStreaksPerRow; ++i) {
            CParticle* streak = TakeParticle(m_streaks, *this, i, j, "effect\\white02.bmp");
            if (!streak)
                continue;
            streak->m_alpha = 40;
            streak->m_scale = 1;
            // Tilt and heading are fixed here for good, so a streak changes its length but never
            // its direction.
            streak->m_iparam[1] = Rand() % 360; // tilt
            const int heading = Rand() % 360;
            streak->m_angle = static_cast<float>(heading);
            streak->m_iparam[2] = Rand() % 360; // phase
            streak->m_fparam[0] = kStreakReach;
            streak->m_fparam[1] = static_cast<float>(set);
            // The value serves for red and green alike, which gives two shades of blue.
            const int green = Rand() % 2 == 1 ? 55 : 105;
            streak->SetColor(green, green, 255);
        }
    }
}

void CLightSphereEffect::Update()
{
    for (CParticle* glow : m_glows) {
        glow->m_pos = m_pos;
        // Alpha reaches 255 after 254 steps and holds there; from age 300 it takes 255 steps to
        // get to 0, the last one at age 554.
        if (glow->m_age > kGlowFadeAge)
            glow->m_alpha = std::max(0, glow->m_alpha - 1);
        else
            glow->m_alpha = std::min(255, glow->m_alpha + 1);
        glow->m_fparam[1] = static_cast<float>((static_cast<int>(glow->m_fparam[1]) + 2) % 360);
        // The pulse is computed from m_scale without changing it: 3.5 swings between 3.325 and
        // 3.675, one cycle in 180 steps.
        const float size = glow->m_scale + glow->m_scale * GetSin(static_cast<int>(glow->m_fparam[1])) * 0.05f;
        glow->m_matrix = FacingLatitude(size) * C3dMatrix().MakeTranslate(0, glow->m_fparam[0], 0);
        ++glow->m_age;
    }
    for (CParticle* streak : m_streaks) {
        streak->m_pos = m_pos;
        // Growth from 1 passes 10 after 117 steps and stops at about 10.1.
        if (streak->m_scale < 10)
            streak->m_scale *= 1.02f;
        if (streak->m_age > kStreakFadeAge)
            streak->m_alpha = std::max(0, streak->m_alpha - 1);
        const int step = Rand() % 2 + 1;
        streak->m_iparam[2] = (streak->m_iparam[2] + step) % 360;

        // A thin wedge from the centre, 10 above the effect, out to its point; the two sets cross at right angles.
        const float length = streak->m_scale + GetSin(streak->m_iparam[2]) * streak->m_scale;
        const int tilt = streak->m_iparam[1];
        const int heading = static_cast<int>(streak->m_angle);
        const C3dVector tip{length * GetCos(tilt) * GetCos(heading), length * GetSin(tilt) - kStreakReach,
                            length * GetCos(tilt) * GetSin(heading)};
        // Two corners on the same point turn the quad into a triangle.
        SetCorner(*streak, 0, tip);
        SetCorner(*streak, 1, tip);
        const bool isCrossing = streak->m_fparam[1] == 1;
        // The base is one unit wide, along z for set 1 and along x for set 0, so a streak seen
        // edge-on in one set has a counterpart type that shows its width.
        SetCorner(*streak, 2, isCrossing ? C3dVector{0, -kStreakReach, -0.5f} : C3dVector{-0.5f, -kStreakReach, 0});
        SetCorner(*streak, 3, isCrossing ? C3dVector{0, -kStreakReach, 0.5f} : C3dVector{0.5f, -kStreakReach, 0});
        ++streak->m_age;
    }
}

void CLightSphereEffect::Render()
{
    for (CParticle* glow : m_glows)
        glow->BuildQuad();
    for (CParticle* streak : m_streaks)
        streak->BuildQuad();
}

void CLightSphereEffect::ReleaseParticles()
{
    FreeParticles(m_glows);
    FreeParticles(m_streaks);
}

// The effect ends by brightness, not by a life span. Streaks go from 40 to 0 over ages 501 to 540,
// so the glows, dark after age 554, decide the end. With both lists empty the answer is false at
// once.
bool CLightSphereEffect::IsAlive()
{
    const auto isSeen = [](const CParticle* particle) { return particle->m_alpha >= 1; };
    return std::ranges::any_of(m_glows, isSeen) || std::ranges::any_of(m_streaks, isSeen);
}
