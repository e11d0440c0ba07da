// Placing the current frame of a primitive's act on the screen.
#include "effect/prim/PrimSprites.h"

#include "graphics/CRenderer.h"

// Projects one point of the world and lays the layers of the current act frame around it as screen
// quads. The constructor hands out layers only if the sprite, the act, the depth and the projected
// numbers are all usable; otherwise m_layers stays empty and ForEachLayer draws nothing. Place
// works out each quad or drops it, and Queue sends one on with the sprite's palette, so it needs a
// sprite to be there.
SpritePlacement::SpritePlacement(const CEffectPrim& prim, const C3dMatrix& view, const C3dVector& position, float size,
                                 Product product)
    : m_spr(prim.GetSpr()), m_roll(prim.m_roll), m_distance(view.DepthOf(position)), m_size(size), m_product(product)
{
    const CActRes* act = prim.GetAct();
    // The negated comparison also turns away a depth that is NaN.
    if (!m_spr || !act || !(m_distance >= kNearPlane))
        return;
    float rhw = 0;
    Renderer().ProjectPoint(position, view, m_x, m_y, rhw);
    m_projected = Renderer().GetProjectedSize(rhw);
    // One infinity or NaN among the terms spoils the whole sum, so a single test covers them all.
    if (std::isfinite(m_x + m_y + m_projected * size + m_roll))
        m_layers = act->GetMotion(prim.m_curAction, prim.m_curMotion).layers;
}

std::optional<SPRITE_QUAD> SpritePlacement::Place(const ACT_LAYER& layer) const
{
    const SPR_IMG* image = m_spr->GetImage(layer);
    if (!image)
        return std::nullopt;

    const auto reach = [&](float offset, float zoom) {
        return m_product == Product::OffsetFirst ? offset * m_size * zoom * m_projected
                                                 : m_projected * m_size * zoom * offset;
    };
    const float x = static_cast<float>(layer.x), y = static_cast<float>(layer.y);
    SPRITE_QUAD quad{.top = m_y + reach(y, layer.scaleY),
                     .left = m_x + reach(x, layer.scaleX),
                     .bottom = m_y + reach(y + image->DrawnHeight(), layer.scaleY),
                     .right = m_x + reach(x + image->DrawnWidth(), layer.scaleX),
                     .colour = layer.colour,
                     .angle = layer.angle + m_roll,
                     .image = image};
    if (!(quad.top < Renderer().Height() && quad.bottom > 0 && quad.left < Renderer().Width() && quad.right > 0))
        return std::nullopt;
    // The swap has to follow the screen test, which expects left to be the smaller edge.
    if (layer.isMirrored)
        std::swap(quad.left, quad.right);

    const float slope = Renderer().GetSpriteFactors().uprightSlope;
    // Each edge gets its own depth from its height above or below the projected point. The lower
    // bound keeps the divisor from reaching 0 or turning negative.
    quad.topDepth = 1 / std::max(kNearPlane, m_distance + slope * (quad.top - m_y));
    quad.bottomDepth = 1 / std::max(kNearPlane, m_distance + slope * (quad.bottom - m_y));
    return quad;
}

void SpritePlacement::Queue(const SPRITE_QUAD& quad, int renderFlags) const
{
    AddSpriteQuad(quad, m_spr->Palette(), renderFlags);
}
