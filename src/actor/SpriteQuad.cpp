// A sprite image on its way to the screen.
#include "actor/SpriteQuad.h"

#include "base/Numeric.h"
#include "graphics/CRenderer.h"
#include "resource/ActRes.h"

#include <algorithm>

// Works out the screen extent of sprite quads and hands them to the renderer as primitives.
// QueueSprite picks the path: upright quads go straight to AddSpriteQuad, while under an
// upside-down overlay AddSpriteQuadScreenFx first turns them half round the anchor and then calls
// it as well. The extent tests take the smaller and larger of left and right, since mirrored quads
// have them swapped. GetAttachOffset stands apart and finds the shift that joins a part to its
// base.
bool SPRITE_QUAD::IsOnScreen() const
{
    const Size screen = Renderer().ScreenSize();
    return top < screen.height && bottom > 0 && std::min(left, right) < screen.width && std::max(left, right) > 0;
}

ScreenBox ScreenBox::Empty(float depth)
{
    const Size screen = Renderer().ScreenSize();
    // Left and top start at the far side of the screen, so the first visible quad pulls them in to
    // its own edges.
    return {.left = static_cast<float>(screen.width), .top = static_cast<float>(screen.height), .depth = depth};
}

void ScreenBox::Grow(const SPRITE_QUAD& quad)
{
    // The box is kept in whole pixels: each edge of a layer is truncated, so a part pixel at the right or the bottom
    // is not in it.
    const auto whole = [](float edge) { return static_cast<float>(ToInt(edge)); };
    left = std::min({left, whole(quad.left), whole(quad.right)});
    right = std::max({right, whole(quad.left), whole(quad.right)});
    top = std::min(top, whole(quad.top));
    bottom = std::max(bottom, whole(quad.bottom));
}

void AddSpriteQuad(const SPRITE_QUAD& quad, const SpritePalette& palette, int flags, float shiftX, float shiftY)
{
    if (!quad.image)
        return;
    const SpriteTexture sprite = Renderer().GetSpriteTexture(*quad.image, palette);
    if (!sprite.texture)
        return;

    constexpr float kHalfPixel = 0.5f;
    // Cut to whole degrees, so a turn of less than one degree counts as none, and the shift is
    // then not applied.
    const int angle = ToInt(quad.angle);
    const SPRITE_QUAD at =
        angle == 0 ? quad.Moved(kHalfPixel, kHalfPixel) : quad.Moved(kHalfPixel + shiftX, kHalfPixel + shiftY);
    PRIM_QUAD primitive = PRIM_QUAD::OfRect(at.left, at.top, at.right, at.bottom);
    primitive.SetTexture(sprite.texture, sprite.uv).SetColour(quad.colour).SetDepths(quad.topDepth, quad.bottomDepth);
    // Turns about the centre of the shifted rectangle, so the shift alone decides where a turned
    // quad lands.
    if (angle != 0)
        primitive.Rotate(angle, (at.left + at.right) / 2, (at.top + at.bottom) / 2);
    // kOwnBlend adds the sprite's light to what is behind it; any other flag lets the sprite cover
    // it by its alpha.
    primitive.blend = {Blend::SrcAlpha, flags == RenderFlags::kOwnBlend ? Blend::One : Blend::InvSrcAlpha};
    Renderer().AddPrimitive(primitive, flags);
}

void AddSpriteQuadScreenFx(const SPRITE_QUAD& quad, const SpritePalette& palette, int flags, float x, float y)
{
    SPRITE_QUAD turned = quad;
    turned.angle = 180;
    // A half turn about a point takes a centre c to 2x - c, a shift of 2x - left - right. With x =
    // 100 and edges 110 and 130, it is -40, and the centre goes from 120 to 80.
    AddSpriteQuad(turned, palette, flags, 2 * x - quad.left - quad.right, 2 * y - quad.top - quad.bottom);
}

void QueueSprite(const SPRITE_QUAD& quad, const SpritePalette& palette, int flags, const SpriteAnchor& anchor)
{
    if (Renderer().Overlay().IsUpsideDown())
        AddSpriteQuadScreenFx(quad, palette, flags, anchor.x, anchor.y);
    else
        AddSpriteQuad(quad, palette, flags);
}

bool GetAttachOffset(const ACT_MOTION& base, const ACT_MOTION& part, C2dVector& offset)
{
    // The first point of the base whose kind the part shares wins. Without a match the offset is
    // left untouched.
    for (const ACT_ATTACH_POINT& point : base.attachPoints) {
        if (const ACT_ATTACH_POINT* match = FindRow(part.attachPoints, &ACT_ATTACH_POINT::kind, point.kind)) {
            // Adding this to the part lays its point on the base's: (10, -30) less (4, -20) gives
            // (6, -10).
            offset = {static_cast<float>(point.x) - match->x, static_cast<float>(point.y) - match->y};
            return true;
        }
    }
    return false;
}
