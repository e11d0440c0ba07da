// Building screen quads.
#include "graphics/Primitives.h"

#include "graphics/Math3d.h"

// Builds four-corner quads as plain values: OfRect starts one white, at screen depth, with the
// whole texture across it, and the setters overwrite parts of it in place. Each setter returns the
// same quad, so calls can be chained.
PRIM_QUAD PRIM_QUAD::OfRect(float left, float top, float right, float bottom)
{
    constexpr Argb kWhite{0xFFFFFFFF};
    return {{{{left, top, kScreenZ, kScreenRhw, kWhite, 0, 0},
              {right, top, kScreenZ, kScreenRhw, kWhite, 1, 0},
              {left, bottom, kScreenZ, kScreenRhw, kWhite, 0, 1},
              {right, bottom, kScreenZ, kScreenRhw, kWhite, 1, 1}}}};
}

PRIM_QUAD PRIM_QUAD::OfPixels(float x, float y, float width, float height)
{
    // The half-pixel shift puts the edges between whole coordinates: x 10 and width 4 give 9.5 to
    // 13.5, around columns 10 to 13.
    return OfRect(x - 0.5f, y - 0.5f, x + width - 0.5f, y + height - 0.5f);
}

PRIM_QUAD& PRIM_QUAD::SetTexture(const CTexture* picture, const UvRect& uv)
{
    texture = picture;
    vertices[0].u = vertices[2].u = uv.left;
    vertices[1].u = vertices[3].u = uv.right;
    vertices[0].v = vertices[1].v = uv.top;
    vertices[2].v = vertices[3].v = uv.bottom;
    return *this;
}

PRIM_QUAD& PRIM_QUAD::SetColour(Argb colour)
{
    for (ScreenVertex& vertex : vertices)
        vertex.colour = colour;
    return *this;
}

PRIM_QUAD& PRIM_QUAD::SetDepths(float topRhw, float bottomRhw)
{
    vertices[0].rhw = vertices[1].rhw = topRhw;
    vertices[2].rhw = vertices[3].rhw = bottomRhw;
    // Depth must follow the new rhw: 1/10, the near plane, gives 0 and 1/1500, the far plane,
    // gives 1.
    for (ScreenVertex& vertex : vertices)
        vertex.z = CalcZDepth(vertex.rhw);
    return *this;
}

PRIM_QUAD& PRIM_QUAD::Rotate(int degrees, float centreX, float centreY)
{
    const float c = GetCos(degrees), s = GetSin(degrees);
    for (ScreenVertex& vertex : vertices) {
        // Both offsets are taken before either coordinate is overwritten, since each result needs
        // both.
        const float x = vertex.x - centreX, y = vertex.y - centreY;
        vertex.x = centreX + x * c - y * s;
        vertex.y = centreY + x * s + y * c;
    }
    return *this;
}
