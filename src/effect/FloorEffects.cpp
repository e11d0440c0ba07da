// The floor and ring effects: turning floor pictures, ribbons of cloud that rise around the owner, a picture that
// steps through its frames, and a ring wall that rises, turns and sinks.
#include "effect/FloorEffects.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Random.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/Particles.h"
#include "effect/skill/EffectTable.h"
#include "graphics/CTexMgr.h"

namespace {

// The constructors of the magic floor and the common floor in the header pass these two numbers to
// CEffect as literals, so an id changed here has to change there as well.
constexpr int kMagicFloor = 1025;
constexpr int kCommonFloor = 1056;
constexpr int kEvilsPaw = 1039;
constexpr int kFriggSong = 1059;
constexpr int kFriggSongLife = 350; // ticks
constexpr int kDestAlpha = 7;       // blend number: the destination's alpha
constexpr int kInverseSrcAlpha = 6;
constexpr float kHalfTurn = 3.1415925f;

// Each object pairs an effect id with the class that plays it. No function below reads them, so
// whatever they do happens while they are constructed.
const EffectTypes<CMagicFloorEffect> kMagicFloorTypes{kMagicFloor};
const EffectTypes<CCommonFloorEffect> kCommonFloorTypes{kCommonFloor};
const EffectTypes<CEvilsPawEffect> kEvilsPawTypes{kEvilsPaw};
const EffectTypes<CFriggSongEffect> kFriggSongTypes{kFriggSong};

// The Frigg song's time stands in the lifetime table of all effect ids.
const EffectRows kLifetimes{{EffectId{kFriggSong}, kFriggSongLife}};

// Callers test the result for null and skip that particle, so a list can end up shorter than
// planned. Code that needs a particle's place therefore reads m_index, not its position in the
// list.
CParticle* TakeParticle(const C3dVector& at, int renderFlags = RenderFlags::kOwnBlend)
{
    return AllocParticle(at.x, at.y, at.z, renderFlags);
}

// Turns a whole-degree angle by `step` and keeps it within 0..359.
float TurnFloor(float angle, float step)
{
    // A single correction is enough while the old angle lies in 0..359 and the step is at most a
    // full turn: 359 + 2 = 361 becomes 1, and 0 - 1 = -1 becomes 359.
    int turned = ToInt(angle + step);
    if (turned >= 360)
        turned -= 360;
    else if (turned < 0)
        turned += 360;
    return static_cast<float>(turned);
}

// The particle defaults that the map's tuning script has written.
void RestartFloor(const std::vector<CParticle*>& particles, const CEffect& effect,
                  const EFFECT_PARTICLE_DEFAULTS& defaults)
{
    // Texture, colour, m_speed and m_index are left alone, so a restarted floor keeps its picture
    // and turns at its old rate. Position comes from the effect, the rest from the defaults or
    // from fixed values.
    for (CParticle* particle : particles) {
        particle->m_renderFlags = RenderFlags::kOwnBlend;
        particle->m_pos = effect.Position();
        particle->m_scale = defaults.particleScale;
        particle->m_angle = static_cast<float>(defaults.particleAngle);
        particle->m_iparam[1] = ToInt(static_cast<float>(particle->m_subIndex) * defaults.particleAngleStep);
        particle->m_alpha = defaults.particleAlpha;
        particle->m_srcBlend = 5;
        particle->m_destBlend = kDestAlpha;
        particle->MakeUnitQuad();
        particle->m_age = 0;
    }
}

} // namespace

// Builds two separate lists: up to six flat pictures, and two sets of four cloud rings. Update
// moves and turns them, and Render draws the pictures before the ribbons.
void CMagicFloorEffect::Init()
{
    constexpr std::string_view kFloorTextures[kFloorImages] = {"effect\\hero_011.tga", "effect\\hero_001.tga",
                                                               "effect\\hero_021.tga", "effect\\hero_002.tga",
                                                               "effect\\hero_031.tga", "effect\\hero_003.tga"};
    for (int i = 0; i < kFloorImages; ++i) {
        CParticle* particle = TakeParticle(m_pos);
        if (!particle)
            continue;
        particle->SetTexture(kFloorTextures[i]);
        // The index i later selects the turning step in Update, so the order of kFloorTextures and
        // that of kSteps belong together.
        MarkParticle(*particle, m_typeId, i, 0);
        particle->m_alpha = 255;
        particle->m_angle = 0;
        particle->m_iparam[1] = 0;
        particle->m_scale = 30;
        particle->MakeUnitQuad();
        m_floorParticles.push_back(particle);
    }

    const CTexture* cloud = TexMgr().GetTexture("effect\\cloud11.tga");
    struct RibbonSet {
        int firstSpeed;
        float scale;
    };
    // The sets differ in height and radius. The first has radius 11 and heights 48, 43, 38 and 33;
    // the second has radius 22 and heights 28, 23, 18 and 13.
    for (const RibbonSet set : {RibbonSet{48, 11}, RibbonSet{28, 22}}) {
        for (int ring = 0; ring < kRingsPerSet; ++ring) {
            // Drawn once per ring, because the segments of a ring have to share one start angle to
            // join into a continuous ribbon.
            const int startAngle = Rand() % 360;
            for (int j = 0; j < kRibbonSegments; ++j) {
                CParticle* particle = TakeParticle(m_pos);
                if (!particle)
                    continue;
                particle->SetTexture(cloud);
                MarkParticle(*particle, m_typeId, j, ring);
                particle->m_alpha = 200;
                // The sweep handed to RibbonAngle. StepRibbon widens it by 3 per step up to 180,
                // so a ribbon needs (180 - 30) / 3 = 50 steps to unroll fully.
                particle->m_iparam[2] = 30;
                particle->m_angle = static_cast<float>(startAngle);
                // Drawn per segment, so the upper edge is uneven: the tilt lies in 80..100
                // degrees, where 90 points straight up, less leans outward and more leans inward.
                const int tilt = Rand() % 21;
                particle->m_iparam[1] = 80 + tilt;
                particle->m_fparam[0] = 1.0f;
                particle->SetColor(255, 100, 100);
                // Here m_speed is a height, not a velocity: StepRibbon puts the inner edge at y =
                // -m_speed, as up is negative y.
                particle->m_speed = static_cast<float>(set.firstSpeed - 5 * ring);
                particle->m_scale = set.scale;
                particle->MakeUnitQuad();
                m_ribbonParticles.push_back(particle);
            }
        }
    }
}

void CMagicFloorEffect::Update()
{
    for (CParticle* particle : m_floorParticles) {
        particle->m_pos = m_pos;
        // Degrees per step by image: the first pair turns slowly, the second twice as fast and the
        // third backwards. The range test below keeps an index outside the table from reading past
        // it.
        constexpr float kSteps[kFloorImages] = {1, 1, 2, 2, -1, -1};
        if (InRange(particle->m_index, 0, kFloorImages - 1))
            particle->m_angle = TurnFloor(particle->m_angle, kSteps[particle->m_index]);
        else
            particle->m_angle = 0;
        particle->m_matrix = FloorMatrix(particle->m_scale, particle->m_angle);
        ++particle->m_age;
    }
    // The list must be walked in the order Init built it, since each segment joins on to the edge
    // that the one before it left in m_joint.
    for (CParticle* particle : m_ribbonParticles) {
        particle->m_pos = m_pos;
        StepRibbon(*particle);
        ++particle->m_age;
    }
}

// The ribbon brightens for 11 steps of every 300, holds, and fades from step 101 on.
void CMagicFloorEffect::StepRibbon(CParticle& particle)
{
    // Five degrees per step make one full turn in 72 steps.
    particle.m_angle = static_cast<float>(ToInt(particle.m_angle + 5) % 360);
    particle.m_iparam[2] = std::min(particle.m_iparam[2] + 3, 180);
    // Alpha starts a cycle at 51, reaches 62 at cycle 11 and holds until 100. It then loses 1 per
    // step and is 0 from cycle 162 until the next cycle sets 51 again. At age 0 this also replaces
    // the 200 given in Init.
    const int cycle = particle.m_age % 300;
    if (cycle == 0)
        particle.m_alpha = 51;
    else if (cycle <= 11)
        ++particle.m_alpha;
    else if (cycle > 100)
        particle.m_alpha = std::max(particle.m_alpha - 1, 0);

    // The outer point is the unit direction scaled by the ribbon's length, which rounds unlike RibbonPointsAt.
    const int theta = RibbonAngle(particle.m_index, particle.m_iparam[2], particle.m_angle);
    const int phi = particle.m_iparam[1];
    const C3dVector inner{particle.m_scale * GetCos(theta), -particle.m_speed, particle.m_scale * GetSin(theta)};
    const C3dVector outward{GetCos(phi) * GetCos(theta), -GetSin(phi), GetCos(phi) * GetSin(theta)};
    // Segment 0 passes false because it has no predecessor in its own ring; it only leaves its
    // edge for segment 1.
    m_joint.Join(particle, inner, inner + outward * particle.m_fparam[0], particle.m_index != 0);
}

void CMagicFloorEffect::Render()
{
    for (CParticle* particle : m_floorParticles)
        RenderFloorParticle(*particle);
    for (CParticle* particle : m_ribbonParticles)
        RenderRibbonParticle(*particle);
}

void CMagicFloorEffect::RenderFloorParticle(CParticle& particle)
{
    particle.BuildQuad();
}

void CMagicFloorEffect::RenderRibbonParticle(CParticle& particle)
{
    if (particle.m_index <= 0)
        return;
    // The horizontal texture range depends on the segment number, while the vertical one spans the
    // whole picture from 0 to 1.
    const RibbonSpan span = RibbonU(particle.m_index);
    particle.BuildQuad(false, 0, 1, span.uLeft, span.uRight);
}

void CMagicFloorEffect::ReleaseParticles()
{
    // Init fills both lists, so both have to be given back; a further list in this class needs its
    // own call here.
    FreeParticles(m_floorParticles);
    FreeParticles(m_ribbonParticles);
}

void CMagicFloorEffect::Restart()
{
    // The ribbons are not restarted: they keep their age, angle and sweep and go on with their
    // cycle.
    RestartFloor(m_floorParticles, *this, m_particleDefaults);
}

void CCommonFloorEffect::Init()
{
    // Two copies of one picture, half a turn apart at 0 and 180 degrees. Both turn by the same
    // m_speed, here 6 degrees per step, so they stay opposite and complete a turn in 60 steps.
    for (int n = 0; n < 2; ++n) {
        CParticle* particle = TakeParticle(m_pos);
        if (!particle)
            continue;
        particle->SetTexture("effect\\ra_unlimit.tga");
        MarkParticle(*particle, m_typeId, n, 0);
        particle->m_alpha = 90;
        particle->m_angle = static_cast<float>(180 * n);
        particle->m_iparam[1] = 180 * n;
        particle->m_speed = 6;
        particle->m_scale = 5;
        particle->MakeUnitQuad();
        m_particles.push_back(particle);
    }
}

void CCommonFloorEffect::Update()
{
    for (CParticle* particle : m_particles) {
        particle->m_pos = m_pos;
        particle->m_angle = TurnFloor(particle->m_angle, particle->m_speed);
        particle->m_matrix = FloorMatrix(particle->m_scale, particle->m_angle);
        ++particle->m_age;
    }
}

void CCommonFloorEffect::Render()
{
    BuildQuads(m_particles);
}

void CCommonFloorEffect::ReleaseParticles()
{
    FreeParticles(m_particles);
}

void CCommonFloorEffect::Restart()
{
    RestartFloor(m_particles, *this, m_particleDefaults);
}

void CCommonFloorEffect::SetColor(int r, int g, int b)
{
    // Reaches only particles that already exist, so it has an effect only after Init. RestartFloor
    // does not touch colour, so the choice outlasts a restart.
    for (CParticle* particle : m_particles)
        particle->SetColor(r, g, b);
}

void CCommonFloorEffect::SetTextureName(std::string_view name)
{
    for (CParticle* particle : m_particles)
        particle->SetTexture(name);
}

void CEvilsPawEffect::Init()
{
    if (CParticle* particle = TakeParticle(m_pos)) {
        ShowAsNew(*particle);
        particle->m_srcBlend = 5;
        particle->m_destBlend = kInverseSrcAlpha;
        particle->MakeUnitQuad();
        m_particles.push_back(particle);
    }
    // Emptied first so that a second Init does not append to the old names.
    m_imageNames.clear();
    // The loops make 2 * 10 = 20 names, "effect\1-1.tga" to "effect\2-10.tga". That has to match
    // kImages, because the loop below reads that many entries.
    for (int k = 1; k <= 2; ++k) {
        for (int i = 1; i <= 10; ++i)
            m_imageNames.push_back(FormatString("effect\\%d-%d.tga", k, i));
    }
    for (int i = 0; i < kImages; ++i)
        m_images[i] = TexMgr().GetTexture(m_imageNames[i]);
}

void CEvilsPawEffect::ShowAsNew(CParticle& particle) const
{
    particle.SetColor(255, 255, 255);
    particle.m_alpha = 255;
    // The size is taken over only here, so a changed setting shows after a Restart. Update reads
    // the offset and framesPerImage directly, so changes to those need no restart.
    particle.m_scale = static_cast<float>(m_settings.size);
    particle.m_moveOffset = m_settings.offset;
}

// Each picture shows for framesPerImage + 1 steps.
void CEvilsPawEffect::Update()
{
    for (CParticle* particle : m_particles) {
        particle->m_pos = m_pos;
        particle->SetTexture(m_images[m_imageIndex]);
        // Scales first, then gives the picture half a turn in its own plane, and tilts it last by
        // the camera's latitude so that it leans with the view.
        particle->m_matrix = C3dMatrix()
                                 .MakeScale(particle->m_scale, particle->m_scale, 1)
                                 .AppendZRotation(kHalfTurn)
                                 .AppendXRotation(ToRadians(CameraLatitudeDegrees()));
        particle->m_pos = m_pos + m_settings.offset;
        ++particle->m_age;
    }
    // The countdown has to fall below 0, which gives the extra step: from 5 it passes 4, 3, 2, 1
    // and 0 and changes the picture on the sixth step. The new picture is set on the particle in
    // the next Update.
    if (--m_frameCountdown < 0) {
        m_imageIndex = (m_imageIndex + 1) % kImages;
        m_frameCountdown = m_settings.framesPerImage;
    }
}

void CEvilsPawEffect::Render()
{
    BuildQuads(m_particles);
}

void CEvilsPawEffect::ReleaseParticles()
{
    FreeParticles(m_particles);
}

void CEvilsPawEffect::Restart()
{
    m_imageIndex = 0;
    m_frameCountdown = m_settings.framesPerImage;
    for (CParticle* particle : m_particles)
        ShowAsNew(*particle);
}

CFriggSongEffect::CFriggSongEffect() : CEffect(kFriggSong)
{
    const EffectRow* row = FindEffectRow(EffectId{kFriggSong});
    // The constant stands in when the lookup finds no row, so the song has a finite life either
    // way.
    m_life = row ? row->lifetime : kFriggSongLife;
}

// A wall of 20 segments, 120 high; the first and last particles only close the strip and keep their unit quads.
void CFriggSongEffect::Init()
{
    for (int i = 0; i < kParticles; ++i) {
        CParticle* particle = TakeParticle(m_pos);
        if (!particle)
            continue;
        particle->SetTexture("effect\\ring_blue.tga");
        MarkParticle(*particle, m_typeId, i, 0);
        particle->m_alpha = 50;
        particle->SetColor(50, 200, 50);
        particle->m_iparam[2] = 360;
        particle->m_iparam[1] = 90;
        particle->m_angle = 0;
        particle->m_speed = 120;
        particle->m_scale = 2.5f;
        particle->m_fparam[0] = 0;
        particle->m_age = 0;

        // The last drawn segment takes the start angle itself instead of a computed one, so that
        // the ring closes exactly where it began.
        const int theta = i == kRibbonSegments - 1 ? ToInt(particle->m_angle)
                                                   : RibbonAngle(i, particle->m_iparam[2], particle->m_angle);
        const RibbonPoints points =
            RibbonPointsAt(particle->m_scale, 0, theta, particle->m_iparam[1], particle->m_speed);
        if (InRange(i, 1, kRibbonSegments - 1))
            m_joint.Join(*particle, points.inner, points.outer, true);
        else
            m_joint.prevInner = points.inner, m_joint.prevOuter = points.outer;
        m_particles.push_back(particle);
    }
}

// The wall grows for 90 steps, sinks a little until step 140, and then shrinks away, turning a degree per step.
void CFriggSongEffect::Update()
{
    for (CParticle* particle : m_particles) {
        particle->m_pos = m_pos;
        const int t = particle->m_age;
        float height = 1;
        if (InRange(t, 20, 140)) {
            height = std::max(0.0f, GetSin(t - 20) * particle->m_speed);
        } else if (t > 140) {
            // From 120 the first step gives 120 - 0.5 - 1.2 = 118.3. The fixed 0.5 brings the
            // value to 0 after about 122 steps; the percentage alone would never get there.
            particle->m_speed = std::max(0.0f, particle->m_speed - 0.5f - 0.01f * particle->m_speed);
            height = particle->m_speed;
        }
        particle->m_fparam[0] = height;
        // The corners made in Init stay as they are; the matrix alone turns and stretches the
        // wall. At age 110 the height is 120, which gives a vertical scale of 120 / 100 * 1.1 =
        // 1.32.
        particle->m_matrix = C3dMatrix()
                                 .MakeYRotation(GetRadian(ToInt(particle->m_angle - static_cast<float>(t))))
                                 .AppendScale(1, height / 100 * 1.1f, 1);
        ++particle->m_age;
    }
}

void CFriggSongEffect::Render()
{
    for (CParticle* particle : m_particles) {
        const RibbonSpan span = RibbonU(particle->m_index);
        particle->BuildQuadFrom({.uLeft = span.uLeft, .uRight = span.uRight});
    }
}

void CFriggSongEffect::ReleaseParticles()
{
    FreeParticles(m_particles);
}
