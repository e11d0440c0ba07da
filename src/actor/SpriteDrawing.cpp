// Draws a sprite object: its shadow, and its body layer by layer.
#include "actor/CRenderObject.h"
#include "actor/Surroundings.h"
#include "base/Clock.h"
#include "base/Numeric.h"
#include "base/Random.h"
#include "core/ResMgr.h"
#include "graphics/CRenderer.h"
#include "resource/SprRes.h"
#include "script/CChampionMonsterMgr.h"
#include "session/CSession.h"
#include "session/SpritePaths.h"
#include "world/C3dGround.h"

#include <algorithm>

namespace {

// Its picture is painted on the ground: it casts no shadow, and stays behind whatever stands on it.
constexpr int kFlatJob = 565;

// The rectangle of a layer whose pixels are `size` screen pixels large, without depth or colour.
SPRITE_QUAD PlaceLayer(const SpriteAnchor& anchor, const ACT_LAYER& layer, const SPR_IMG& image, float size,
                       C2dVector offset)
{
    const float scaleX = layer.scaleX * size;
    const float scaleY = layer.scaleY * size;
    const float x = offset.x + layer.x;
    const float y = offset.y + layer.y;
    // The layer's own position is scaled along with its image: with an anchor at 100, x = -10, a
    // width of 20 and a scale of 2, left is 80 and right is 100 + 10 * 2 + 1 = 121.
    SPRITE_QUAD quad{.top = anchor.y + y * scaleY,
                     .left = anchor.x + x * scaleX,
                     .bottom = anchor.y + (y + image.DrawnHeight()) * scaleY + 1,
                     .right = anchor.x + (x + image.DrawnWidth()) * scaleX + 1,
                     .image = &image};
    // A mirrored quad has its left edge to the right of its right edge, so code that needs the
    // true extent must take the smaller and larger of the two.
    if (layer.isMirrored)
        std::swap(quad.left, quad.right);
    return quad;
}

// Leans the quad about its anchor: each pixel further down lies `slope` world units further away.
void Lean(SPRITE_QUAD& quad, const SpriteAnchor& anchor, float slope, float lift)
{
    const auto depthAt = [&](float y) {
        // Depth is one over distance, so nearer is larger: at distance 200 and slope 0.5, a point
        // 40 pixels below the anchor gets 1 / 220. The lower limit on the distance keeps the depth
        // below that of the near plane.
        return 1 / std::max(anchor.distance + (y - anchor.y) * slope, kNearPlane + 1);
    };
    quad.topDepth = depthAt(quad.top) + lift;
    quad.bottomDepth = depthAt(quad.bottom) + lift;
}

// As a share of the sprite's height.
float HopHeight(int count)
{
    // Rises along a quarter sine to 0.3 at count 18, stays there to 20, then falls by 0.1 a count
    // and is back on the ground at 23.
    if (count <= 18)
        return GetSin(5 * count) * 0.3f;
    if (count <= 20)
        return 0.3f;
    return count <= 23 ? (23 - count) * 0.1f : 0;
}

float SquashedHeight(int count)
{
    // Shrinks from 1 to 0.4 over counts 0 to 3, then trembles between 0.35 and 0.4 up to count 33,
    // and is at full height from 34 on.
    if (count < 4)
        return (100 - 20 * count) * 0.01f;
    return count < 34 ? 0.4f - RandBelow(6) * 0.01f : 1;
}

Argb Shade(Argb layer, Argb object, const C3dVector& light)
{
    // A channel of 255 and a light of 1 leave the other colour as it is. Light above 1 can
    // overshoot, hence the cap: 204 * 255 * 1.5 / 255 = 306 becomes 255. Alpha takes no light.
    const auto channel = [](int a, int b, float factor) { return std::min(ToInt(a * b * factor / 255), 255); };
    return {layer.A() * object.A() / 255, channel(layer.R(), object.R(), light.x),
            channel(layer.G(), object.G(), light.y), channel(layer.B(), object.B(), light.z)};
}

SpriteAnchor Project(const C3dVector& point, const C3dMatrix& view)
{
    SpriteAnchor anchor;
    anchor.distance = view.DepthOf(point);
    Renderer().ProjectPoint(point, view, anchor.x, anchor.y, anchor.depth);
    // Needs the depth that ProjectPoint has just filled in, so the order of these two calls
    // matters.
    anchor.size = Renderer().GetProjectedSize(anchor.depth);
    return anchor;
}

std::string SubstituteStem()
{
    constexpr int kJobsByDay[] = {1312, 1389, 1272};
    // The remainder of the day of the month picks the row: the 7th gives 7 mod 3 = 1, the second
    // entry. All objects thus share one substitute until local midnight.
    const int job = kJobsByDay[Wrap(LocalTime().tm_mday, CountOf(kJobsByDay))];
    return GetNpcSpriteStem(job);
}

} // namespace

void CRenderObject::Render(const C3dMatrix& view)
{
    // A hidden object does not reach FinishDrawing, so this call neither marks it as drawn nor
    // refreshes its screen position.
    if (!m_visible)
        return;
    RenderShadow(view);
    RenderBody(view);
}

void CRenderObject::SetScreenPos(float x, float y)
{
    // Far enough to be off any screen, near enough for sums of positions not to overflow.
    constexpr int kFarthest = 1 << 20;
    m_screenPos = {std::clamp(ToInt(x), -kFarthest, kFarthest), std::clamp(ToInt(y), -kFarthest, kFarthest)};
}

// Refreshes the position without drawing: no pick box is added and m_screenScale keeps its value.
void CRenderObject::UpdateScreenPos(const C3dMatrix& view)
{
    const SpriteAnchor anchor = Project(m_pos, view);
    SetScreenPos(anchor.x, anchor.y);
}

void CRenderObject::RenderShadow(const C3dMatrix& view, float sizeFactor)
{
    if (m_sprJob == kFlatJob || !m_hasShadow || m_shadowScale == 0 || m_zoom == 0)
        return;
    // Asked for at every drawing and not held, so that the cache may let the pair go when no figure is drawn.
    const CActRes* act = ResMgr().Get<CActRes>("shadow.act");
    const CSprRes* spr = ResMgr().Get<CSprRes>("shadow.spr");
    // Projected from the ground below the object and not from the object itself, so the shadow
    // stays down when the object is raised.
    const SpriteAnchor anchor = Project(OnGround(m_pos), view);
    if (!act || !spr || anchor.distance < kNearPlane)
        return;
    const ACT_LAYER& layer = act->GetMotion(0, 0).GetLayer(0);
    const SPR_IMG* image = spr->GetImage(layer);
    if (!image)
        return;

    SPRITE_QUAD quad = PlaceLayer(anchor, layer, *image, anchor.size * m_zoom * m_shadowScale * sizeFactor, {});
    if (!quad.IsOnScreen())
        return;
    constexpr float kAboveGround = 0.00001f;
    // With the ground's slope negated, pixels lower on the screen are nearer, so the shadow lies
    // along the ground; the small lift keeps it from fighting the ground over depth.
    Lean(quad, anchor, -Renderer().GetSpriteFactors().groundSlope, kAboveGround);
    QueueSprite(quad.Moved(m_xOffset, 0).Coloured(layer.colour), spr->Palette(), RenderFlags::kBody, anchor);
}

SpriteAnchor CRenderObject::ProjectAnchor(const C3dMatrix& view, float sizeFactor)
{
    SpriteAnchor anchor = Project(m_pos, view);
    // The factor must go in before m_screenScale is taken from the size, and m_screenScale before
    // xOffset, which is built from it. RenderSprite reads m_screenScale again for its depth.
    anchor.size *= sizeFactor;
    m_screenScale = anchor.size / Renderer().GetYRatio(); // the same on any screen
    anchor.xOffset = Renderer().GetXRatio() * m_xOffset * m_zoom * m_screenScale;
    // With the light map off or no ground loaded, the anchor keeps its default light.
    if (const C3dGround* ground = CurrentGround(); ground && Session().m_options.lightMap)
        anchor.light = ground->GetCellLightColor(WorldToCell(m_pos.x, m_pos.z));
    return anchor;
}

void CRenderObject::ApplyLookScale(float& size) const
{
    // Eases from 1 down to 0.5 in 45 steps.
    const auto shrinking = [](int step) { return step < 45 ? (GetSin(4 * step + 90) + 1) * 0.25f + 0.5f : 0.5f; };
    if (m_lookFlags & kLookShrink)
        size *= shrinking(m_zoomStep);
    // Mirrors the same curve about 1, growing from 1 to 1.5. With both flags set the two factors
    // multiply, each with its own step.
    if (m_lookFlags & kLookGrow)
        size *= 2 - shrinking(m_zoomStep2);
}

std::optional<SPRITE_QUAD> CRenderObject::RenderSprite(const SpriteAnchor& anchor, const ACT_LAYER& layer,
                                                       const SPR_IMG& image, const LayerPlacement& placement) const
{
    // Builds the quad without queuing it, so that RenderBody can add the copies of the looks
    // around it first. An empty result means that nothing of the layer is to be drawn.
    SPRITE_QUAD quad = PlaceLayer(anchor, layer, image, anchor.size * m_zoom, placement.offset);
    if (anchor.distance < kNearPlane || !quad.IsOnScreen())
        return std::nullopt;

    if (m_lookFlags & kLookHop)
        quad = quad.Moved(0, (quad.top - quad.bottom) * HopHeight(m_lookCount));
    if (m_lookFlags & kLookSquash)
        quad.top = quad.bottom - (quad.bottom - quad.top) * SquashedHeight(m_lookCount);

    const SpriteFactors& factors = Renderer().GetSpriteFactors();
    if (m_fixedDepth) {
        // A flat depth close to the near plane's, regardless of distance. Each layer gets one step
        // more than the one before it, which keeps their order.
        quad.topDepth = quad.bottomDepth = 1 / kNearPlane + (placement.index + m_depthBias - 20) * factors.layerStep;
    } else {
        constexpr float kShallowSlope = 0.06f;
        const float upright = placement.isShallow ? kShallowSlope : factors.uprightSlope;
        // Later layers get a greater lift and so cover earlier ones. With m_farDepth the quad lies
        // along the ground as a shadow does, instead of standing up.
        Lean(quad, anchor, m_farDepth ? -factors.groundSlope : upright,
             (m_depthBias + placement.depthOrder + 3) * factors.layerStep + m_screenScale * factors.scaleDepth);
    }

    // An override replaces the layer's colour, the object's colour and the ground's light
    // together. The value kNoOverride counts as none even when the flag is set.
    const bool isOverridden = m_useOverrideColour && m_overrideColour != kNoOverride;
    quad.colour = isOverridden ? m_overrideColour : Shade(layer.colour, m_colour, anchor.light);
    quad.angle = m_lookFlags & kLookSpin ? GetLookAngle() : static_cast<float>(layer.angle) + m_layerAngle;
    return quad.Moved(anchor.xOffset, 0);
}

const SpritePalette& CRenderObject::GetBodyPalette(const CSprRes& spr) const
{
    const CPaletteRes* named = m_usePalName ? ResMgr().Get<CPaletteRes>(m_palName) : nullptr;
    // A named palette that is not found falls back to the sprite's own.
    return named ? named->Palette() : spr.Palette();
}

void CRenderObject::FinishDrawing(const SpriteAnchor& anchor, const ScreenBox& box, bool anyDrawn)
{
    // The box counts only when something was drawn, so callers may pass an empty one otherwise.
    if (anyDrawn)
        AddPickBox(box, anchor.x, anchor.y); // which stores the screen position of whatever can be picked
    else
        SetScreenPos(anchor.x, anchor.y);
    m_drawn = true;
}

void CRenderObject::RenderBody(const C3dMatrix& view, bool substitute)
{
    const CActRes* act = GetAct();
    const CSprRes* spr = GetSpr();
    // Act and sprite are swapped as a pair, because the layers of the one refer to images of the
    // other. The size factor still follows the object's own m_sprJob.
    if (substitute && IsSpriteSubstitutionOn()) {
        const std::string stem = SubstituteStem();
        act = ResMgr().Get<CActRes>(stem + ".act");
        spr = ResMgr().Get<CSprRes>(stem + ".spr");
    }

    SpriteAnchor anchor = ProjectAnchor(view, ChampionMonsterMgr().GetSizeFactor(m_sprJob));
    // Comes after ProjectAnchor has stored m_screenScale, so shrinking or growing changes the
    // drawn size but not the depth lift or the sideways offset.
    ApplyLookScale(anchor.size);
    ScreenBox box = ScreenBox::Empty(anchor.depth);
    if (!act || !spr) {
        // The screen position is still brought up to date when there is nothing to show.
        FinishDrawing(anchor, box, false);
        return;
    }

    const ACT_MOTION& motion = act->GetMotion(m_curAction, m_curMotion);
    const SpritePalette& palette = GetBodyPalette(*spr);
    bool anyDrawn = false;
    for (int index = 0; index < motion.LayerCount(); ++index) {
        const ACT_LAYER& layer = motion.layers[index];
        const SPR_IMG* image = spr->GetImage(layer);
        if (!image)
            continue;
        std::optional<SPRITE_QUAD> quad = RenderSprite(anchor, layer, *image, {.index = index, .depthOrder = index});
        if (!quad)
            continue;
        anyDrawn = true;
        // Taken before the looks change the quad, so that shaking does not disturb the area that
        // can be picked.
        box.Grow(*quad);
        // May alter the quad and queues its copies first; the returned flags are for the layer
        // itself. The flash copies follow the layer and use the altered quad.
        const int flags = RenderLayerExtras(*quad, palette, static_cast<float>(layer.angle) + m_layerAngle);
        if (m_sprJob == kFlatJob)
            *quad = quad->Nearer(-0.0000003f); // its flash lies on it too
        QueueSprite(*quad, palette, flags, anchor);
        RenderFlashCopies(*quad, palette);
    }
    FinishDrawing(anchor, box, anyDrawn);
}
