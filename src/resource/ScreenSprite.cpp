// A sprite drawn flat on the screen.
#include "resource/ScreenSprite.h"

#include "core/ResMgr.h"
#include "graphics/CRenderer.h"
#include "resource/SprRes.h"

namespace {

// Draws one motion of an act file as textured quads, placed directly in screen pixels. Each layer
// in turn finds its image in the spr file, is scaled and moved to the given point, tinted and
// queued. Tinting multiplies channel by channel, so 255 changes nothing: 128 with 255 stays 128.
Argb Modulate(Argb a, Argb b)
{
    return {a.A() * b.A() / 255, a.R() * b.R() / 255, a.G() * b.G() / 255, a.B() * b.B() / 255};
}

void DrawLayer(const ACT_LAYER& layer, const CSprRes& sprite, Point at, float zoom, Argb colour)
{
    const SPR_IMG* image = sprite.GetImage(layer);
    if (!image)
        return;
    SpriteTexture place = Renderer().GetSpriteTexture(*image, sprite.Palette());
    // Swapping the texture's edges mirrors the picture while the quad stays in place.
    if (layer.isMirrored)
        std::swap(place.uv.left, place.uv.right);

    // The offset grows with the picture: a point at 100, an offset of 10, a scale of 2 and a zoom
    // of 1.5 give 130.
    const float x = at.x + layer.x * layer.scaleX * zoom;
    const float y = at.y + layer.y * layer.scaleY * zoom;
    const float width = image->DrawnWidth() * layer.scaleX * zoom;
    const float height = image->DrawnHeight() * layer.scaleY * zoom;
    PRIM_QUAD quad = PRIM_QUAD::OfPixels(x, y, width, height);
    quad.SetTexture(place.texture, place.uv).SetColour(Modulate(layer.colour, colour));
    // Turns about the middle of the quad, not about the given point.
    Renderer().AddPrimitive(quad.Rotate(layer.angle, x + width / 2, y + height / 2), RenderFlags::kScreen);
}

} // namespace

ScreenSprite::ScreenSprite(const std::string& stem)
    : m_act(ResMgr().Get<CActRes>(stem + ".act")), m_sprite(ResMgr().Get<CSprRes>(stem + ".spr"))
{
}

void ScreenSprite::DrawActMotion(Point at, int action, int motion, float zoom, Argb colour) const
{
    if (!m_act || !m_sprite)
        return;
    for (const ACT_LAYER& layer : m_act->GetMotion(action, motion).layers)
        DrawLayer(layer, *m_sprite, at, zoom, colour);
}
