// The impact flash, the glass wall and the magnum break.
#include "effect/BurstAndWallEffects.h"

#include "actor/CGameActor.h"
#include "base/CodePage.h"
#include "base/Random.h"
#include "effect/CEZ2STREffect.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/EffectKernels.h"
#include "effect/Particles.h"
#include "graphics/CRenderer.h"
#include "session/CSession.h"
#include "world/Scene.h"

#include <algorithm>

namespace {

// Draws three effects, each in its own way: CBash paints straight onto the screen round a point
// projected once, CGlassWall stands panels in the world round a nested animation, and CMagnumBreak
// spreads rings and a ball of patches from one point. Init takes the particles and writes their
// constants into numbered m_fparam slots, Update advances those slots, and Render works the
// corners out of them, so a slot's meaning must match in all three. The same slot means something
// else for another kind of particle. A particle that cannot be had is skipped and leaves a gap.
constexpr int kBashLife = 40;
constexpr int kWedges = 10;
constexpr float kWedgeReach = 100; // pixels
constexpr int kRays = 20;
constexpr int kFewerRays = 10;   // with the minimal effects
constexpr float kFlashLift = 40; // pixels above the effect's point

constexpr int kGlassWallLife = 9999;
constexpr int kSafetyWallAnimation = 13;

constexpr int kMagnumBreakLife = 30;
constexpr int kRingParticles = 10;
// Starting elevations of the rows; with 36 degrees each they reach from -90 to 90, so the patches
// close a whole ball, 5 rows of 10.
constexpr int kDomeRows[] = {-90, -54, -18, 18, 54};
constexpr int kDomeStep = 36; // degrees

struct ScreenCorner {
    float x, y, u, v;
};

// Pre-transformed vertices at screen depth, under the particle's flags, texture and blend.
void QueueOnScreen(const CParticle& particle, const std::array<ScreenCorner, 4>& corners)
{
    PRIM_QUAD quad;
    for (size_t i = 0; i < corners.size(); ++i)
        quad.vertices[i] = {.x = corners[i].x,
                            .y = corners[i].y,
                            .z = kScreenZ,
                            .rhw = kScreenRhw,
                            .colour = particle.PackedColour(),
                            .u = corners[i].u,
                            .v = corners[i].v};
    quad.texture = particle.m_texture;
    quad.blend = {BlendOfNumber(particle.m_srcBlend, Blend::SrcAlpha), BlendOfNumber(particle.m_destBlend, Blend::One)};
    Renderer().AddPrimitive(quad, particle.m_renderFlags);
}

// The last three arguments are slot numbers in m_fparam, not values, since wedges, rays and panels
// keep these settings in different slots: 0, 1, 2 for wedges, but 7, 8, 6 for rays.
void FadeByParams(CParticle& particle, int age, int life, size_t step, size_t fadeAge, size_t most)
{
    FadeOutLinearly(particle.m_alpha, particle.m_fparam[step], age, static_cast<int>(particle.m_fparam[fadeAge]), life,
                    static_cast<int>(particle.m_fparam[most]));
}

} // namespace

CBash::CBash() : CEffect(16)
{
    m_life = kBashLife;
}

void CBash::Init()
{
    // Projected here and not again, so the flash keeps its place on the screen when the camera or
    // the owner moves. Screen y grows downwards, hence the minus that lifts it.
    ScreenVertex projected;
    Renderer().ProjectVertex(m_pos, CameraViewMatrix(), projected);
    m_screenX = projected.x;
    m_screenY = projected.y - kFlashLift;

    for (int n = 0; n < kWedges; ++n) {
        CParticle* wedge = AllocParticle(m_pos.x, m_pos.y, m_pos.z, RenderFlags::kAlpha);
        if (!wedge)
            continue;
        wedge->m_effectType = m_typeId;
        wedge->m_index = n;
        wedge->m_kind = 1;
        wedge->m_subIndex = 0;
        wedge->m_angle = static_cast<float>(36 * n);
        wedge->m_scale = kWedgeReach;
        wedge->m_speed = 28.333334f;
        // A sixth of the 170 below, for a rise in six steps; the fade age comes to 30 of the 40
        // steps.
        wedge->m_fparam[0] = 28.333334f;                      // alpha step
        wedge->m_fparam[1] = static_cast<float>(m_life - 10); // fade age
        wedge->m_fparam[2] = 170;                             // most alpha
        wedge->m_alpha = 0;
        wedge->SetTexture("effect\\alpha_down.tga");
        m_wedges.push_back(wedge);
    }

    const int rays = Session().m_options.minEffect ? kFewerRays : kRays;
    for (int n = 0; n < rays; ++n) {
        CParticle* ray = AllocParticle(m_pos.x, m_pos.y, m_pos.z, RenderFlags::kAlpha);
        if (!ray)
            continue;
        const float life = static_cast<float>(m_life);
        const int angle = Rand() % 360;
        // Drawn in tenths, as are the half width and the growth: 10 to 69 becomes 1.0 to 6.9
        // degrees per step, finer than whole random numbers would give.
        const int turn = 10 + Rand() % 60;
        const int halfWidth = 5 + Rand() % 25;
        const int length = 20 + Rand() % 40;
        const int growth = 20 + Rand() % 30;
        ray->m_fparam[0] = static_cast<float>(angle);
        ray->m_fparam[1] = static_cast<float>(turn) / 10;      // turn per step
        ray->m_fparam[2] = ray->m_fparam[1] / life / -1.5f;    // change of the turn
        // Over the whole life the turn loses two thirds: 6 degrees per step changes by 6 / 40 /
        // -1.5 = -0.1, and 40 steps later is 2.
        ray->m_fparam[3] = static_cast<float>(halfWidth) / 10; // degrees
        ray->m_fparam[4] = static_cast<float>(length);
        ray->m_fparam[5] = static_cast<float>(growth) / 10;
        ray->m_fparam[6] = 200;                                     // most alpha
        ray->m_fparam[7] = 20;                                      // alpha step
        ray->m_fparam[8] = static_cast<float>(m_life - m_life / 3); // fade age
        ray->m_alpha = 0;
        ray->SetTexture("EFFECT\\alpha_center.tga");
        m_rays.push_back(ray);
    }
}

void CBash::Update()
{
    for (CParticle* wedge : m_wedges) {
        FadeByParams(*wedge, m_age, m_life, 0, 1, 2);
        ++wedge->m_age;
    }
    for (CParticle* ray : m_rays) {
        ray->m_fparam[1] += ray->m_fparam[2];
        ray->m_fparam[4] += ray->m_fparam[5];
        ray->m_fparam[0] += ray->m_fparam[1];
        FadeByParams(*ray, m_age, m_life, 7, 8, 6);
        ++ray->m_age;
    }
}

void CBash::Render()
{
    // Degrees run anticlockwise from the right, with the sine subtracted because screen y points
    // down.
    const auto at = [&](float reach, int degrees) {
        return std::pair{m_screenX + reach * GetCos(degrees), m_screenY - reach * GetSin(degrees)};
    };
    for (const CParticle* wedge : m_wedges) {
        const int t = static_cast<int>(wedge->m_angle);
        // A wedge shows a quarter of the texture, so four wedges use it up and the fifth begins
        // again at 0.
        const float u = static_cast<float>(wedge->m_index % 4) * 0.25f;
        const auto [x0, y0] = at(kWedgeReach, t);
        const auto [x1, y1] = at(kWedgeReach, t + 36);
        QueueOnScreen(*wedge, {{{x0, y0, u, 0},
                                {x1, y1, u + 0.25f, 0},
                                {m_screenX, m_screenY, u, 1},
                                {m_screenX, m_screenY, u + 0.25f, 1}}});
    }
    for (const CParticle* ray : m_rays) {
        const float length = ray->m_fparam[4];
        // The edges fall on whole degrees: an angle of 100.4 with a half width of 2.3 gives 98 and
        // 102.
        const auto [x0, y0] = at(length, static_cast<int>(ray->m_fparam[0] - ray->m_fparam[3]));
        const auto [x1, y1] = at(length, static_cast<int>(ray->m_fparam[0] + ray->m_fparam[3]));
        QueueOnScreen(
            *ray, {{{m_screenX, m_screenY, 0.5f, 0}, {m_screenX, m_screenY, 0.5f, 0}, {x0, y0, 1, 1}, {x1, y1, 0, 1}}});
    }
}

void CBash::ReleaseParticles()
{
    FreeParticles(m_wedges);
    FreeParticles(m_rays);
}

CGlassWall::CGlassWall() : CEffect(13)
{
    m_life = kGlassWallLife;
}

CGlassWall::~CGlassWall()
{
    // Covers a wall destroyed without ReleaseParticles, which otherwise has already emptied the
    // pointer; the animation's particles are handed back before the object goes.
    if (m_strEffect)
        m_strEffect->ReleaseParticles();
}

void CGlassWall::Init()
{
    // Without an owner the wall stands as for heading 0. A heading of 270 gives -90, wrapped to
    // 270.
    int h = 180;
    if (const CGameActor* owner = FindOwner()) {
        h = 180 - static_cast<int>(owner->m_heading);
        if (h < 0)
            h += 360;
    }
    struct Panel {
        int angle;
        float scale;
        C3dVector offset;
    };
    // The scale is half a panel's width. At heading 0 the 6.0 wide pair, 5.2 apart, and the 5.2
    // wide pair, 6.0 apart, close into a box; at a slanted heading each panel turns about its own
    // middle.
    const Panel panels[] = {
        {h + 90, 3.0f, {0, 0, 2.6f}}, {h + 90, 3.0f, {0, 0, -2.6f}}, {h, 2.6f, {3.0f, 0, 0}}, {h, 2.6f, {-3.0f, 0, 0}}};
    for (const Panel& look : panels) {
        CParticle* panel = AllocParticle(m_pos.x, m_pos.y, m_pos.z, RenderFlags::kAlpha);
        if (!panel)
            continue;
        panel->m_angle = static_cast<float>(look.angle);
        panel->m_scale = look.scale;
        panel->m_moveOffset = look.offset;
        panel->SetTexture("effect\\ring_blue.tga");
        panel->m_speed = 0.25f;
        panel->m_alpha = 0;
        panel->m_fparam[0] = 40;                             // height
        panel->m_fparam[1] = 30;                             // alpha step
        panel->m_fparam[2] = static_cast<float>(m_life - 6); // fade age
        panel->m_fparam[3] = 180;                            // most alpha
        panel->m_fparam[4] = 50;                             // steps of one swing
        m_panels.push_back(panel);
    }

    // The wall owns this animation and runs it by hand, passing on Update, Render and release.
    // Owner, target, position and type are set before Init; the position is not refreshed later.
    m_strEffect = std::make_unique<CEZ2STREffect>();
    m_strEffect->SetOwner(m_ownerId);
    m_strEffect->SetTarget(m_targetId);
    m_strEffect->SetPosition(m_pos);
    m_strEffect->SetTypeId(kSafetyWallAnimation);
    m_strEffect->Init();
}

// The panels rise and sink in swings of 50 steps; their offsets are not turned.
void CGlassWall::Update()
{
    for (CParticle* panel : m_panels) {
        // One swing moves the top edge by 50 * 0.25 = 12.5 while the foot stays at 0. The flip
        // goes by the effect's age, so the panels change direction together.
        panel->m_fparam[0] += panel->m_speed;
        if (m_age % static_cast<int>(panel->m_fparam[4]) == 0)
            panel->m_speed = -panel->m_speed;
        FadeByParams(*panel, m_age, m_life, 1, 2, 3);
        panel->m_matrix = C3dMatrix().MakeYRotation(GetRadian(static_cast<int>(panel->m_angle))) *
                          C3dMatrix().MakeTranslate(panel->m_pos + panel->m_moveOffset);
    }
    if (m_strEffect)
        m_strEffect->Update();
}

void CGlassWall::Render()
{
    for (CParticle* panel : m_panels) {
        const float height = panel->m_fparam[0];
        SetCorner(*panel, 0, {0, -height, panel->m_scale});
        SetCorner(*panel, 1, {0, -height, -panel->m_scale});
        SetCorner(*panel, 2, {0, 0, panel->m_scale});
        SetCorner(*panel, 3, {0, 0, -panel->m_scale});
        panel->BuildQuad(true);
    }
    if (m_strEffect)
        m_strEffect->Render();
}

void CGlassWall::ReleaseParticles()
{
    FreeParticles(m_panels);
    // Emptying the pointer lets a second call, or the destructor, pass without releasing twice.
    if (m_strEffect) {
        m_strEffect->ReleaseParticles();
        m_strEffect.reset();
    }
}

CMagnumBreak::CMagnumBreak() : CEffect(17)
{
    m_life = kMagnumBreakLife;
}

void CMagnumBreak::Init()
{
    // Both rings get the same values and lie exactly on each other, so the ring is drawn twice.
    BuildRing();
    BuildRing();
    BuildDome();
}

void CMagnumBreak::BuildRing()
{
    constexpr int kRingFlags = 513;
    for (int n = 0; n < kRingParticles; ++n) {
        CParticle* ring = AllocParticle(m_pos.x, m_pos.y, m_pos.z, kRingFlags);
        if (!ring)
            continue;
        ring->m_effectType = m_typeId;
        ring->m_index = n;
        ring->m_kind = 1;
        ring->m_subIndex = 0;
        ring->m_angle = static_cast<float>(36 * n);
        ring->m_scale = 0; // band width
        ring->m_speed = 1.75f;
        // Half the speed is lost over the life: 1.75 falls to 0.875 in 30 steps, when the outer
        // radius is about 38.9.
        ring->m_fparam[0] = 1.75f / static_cast<float>(m_life) * -0.5f; // slow-down
        ring->m_fparam[1] = 12;                                         // widest band
        ring->m_fparam[2] = 0;                                          // outer radius
        ring->SetTexture("effect\\ring_yellow.tga");
        m_rings.push_back(ring);
    }
}

void CMagnumBreak::BuildDome()
{
    for (int elevation : kDomeRows) {
        for (int azimuth = 0; azimuth < 360; azimuth += kDomeStep) {
            CParticle* patch = AllocParticle(m_pos.x, m_pos.y, m_pos.z, RenderFlags::kAlpha);
            if (!patch)
                continue;
            // The two index fields hold degrees here, not ordinals; Render uses them as angles.
            patch->m_subIndex = elevation;
            patch->m_index = azimuth;
            patch->m_scale = 0; // radius
            patch->m_speed = 1.15f;
            patch->m_fparam[0] = 1.15f / static_cast<float>(m_life) * -0.5f;
            patch->m_fparam[1] = 3; // turn per step
            patch->m_fparam[2] = 0; // turn
            patch->SetTexture("effect\\대폭발.tga"_ko);
            m_dome.push_back(patch);
        }
    }
}

void CMagnumBreak::Update()
{
    constexpr float kQuarterTurn = 1.570796f;
    for (CParticle* ring : m_rings) {
        ring->m_speed = std::max(0.0f, ring->m_speed + ring->m_fparam[0]);
        // Until the width meets its limit of 12 it equals the outer radius, so a full disc grows;
        // at the eighth step the radius is 12.95 and a hole of 0.95 opens.
        ring->m_scale = std::min(ring->m_fparam[1], ring->m_scale + ring->m_speed);
        ring->m_fparam[2] += ring->m_speed;
        ring->m_alpha = m_groupAlpha;
        ring->m_matrix.MakeXRotation(kQuarterTurn); // flat
        ++ring->m_age;
    }
    for (CParticle* patch : m_dome) {
        patch->m_speed += patch->m_fparam[0];
        patch->m_scale += patch->m_speed;
        patch->m_fparam[2] += patch->m_fparam[1];
        patch->m_alpha = m_groupAlpha;
        ++patch->m_age;
    }
    // Comes after the loops, so particles carry the alpha of the step before; one shared value
    // keeps rings and ball fading together.
    FadeOutLinearly(m_groupAlpha, m_fadeStep, m_age, m_fadeAge, m_life, 255);
}

void CMagnumBreak::Render()
{
    for (CParticle* ring : m_rings) {
        const int t = static_cast<int>(ring->m_angle);
        const float outer = ring->m_fparam[2];
        const float inner = outer - ring->m_scale;
        SetCorner(*ring, 0, {inner * GetCos(t), inner * GetSin(t), 0});
        SetCorner(*ring, 1, {inner * GetCos(t + 36), inner * GetSin(t + 36), 0});
        SetCorner(*ring, 2, {outer * GetCos(t), outer * GetSin(t), 0});
        SetCorner(*ring, 3, {outer * GetCos(t + 36), outer * GetSin(t + 36), 0});
        const float u = static_cast<float>(ring->m_index % 4) * 0.25f;
        ring->BuildQuadFrom({.vTop = 1, .vBottom = 0, .uLeft = u, .uRight = u + 0.25f});
    }
    for (CParticle* patch : m_dome) {
        const int e = patch->m_subIndex;
        const int b = patch->m_index;
        const int c = static_cast<int>(patch->m_fparam[2]);
        // The order matters: the point is tipped by its elevation first and then swung about the
        // vertical axis; swapped, the rows would not stay level.
        const auto point = [&](int elevation, int azimuth) {
            return C3dVector{0, 0, patch->m_scale} *
                   C3dMatrix().MakeXRotation(GetRadian(elevation)).AppendYRotation(GetRadian(azimuth));
        };
        SetCorner(*patch, 0, point(e, b + c));
        SetCorner(*patch, 1, point(e, b + kDomeStep + c));
        SetCorner(*patch, 2, point(e + kDomeStep, b + c));
        SetCorner(*patch, 3, point(e + kDomeStep, b + kDomeStep + c));
        // An e of 18 is row 3, so v runs from 0.6 to 0.8; a b of 324 is column 9, so u ends at 1.0
        // and the texture goes round the ball once.
        const float v = static_cast<float>((e + 90) / kDomeStep) * 0.2f;
        const float u = static_cast<float>(b / kDomeStep) * 0.1f;
        patch->BuildQuadFrom({.vTop = v, .vBottom = v + 0.2f, .uLeft = u, .uRight = u + 0.1f});
    }
}

void CMagnumBreak::ReleaseParticles()
{
    FreeParticles(m_rings);
    FreeParticles(m_dome);
}
