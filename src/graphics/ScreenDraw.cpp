// Boxes, pictures and text laid straight on the screen.
#include "graphics/ScreenDraw.h"

#include "graphics/CDC.h"
#include "graphics/CRenderer.h"
#include "graphics/CTextDC.h"

// From the windows' white texel where there is one, so that a box joins the draws of the windows around it.
void DrawScreenBox(int x, int y, int width, int height, Argb colour)
{
    UvRect uv;
    const CTexture* white = Renderer().SurfaceWhite(uv);
    if (colour.A() != 0)
        Renderer().AddPrimitive(PRIM_QUAD::OfPixels(x, y, width, height).SetTexture(white, uv).SetColour(colour),
                                RenderFlags::kScreen);
}

void DrawScreenTexture(int x, int y, int width, int height, Argb colour, const CTexture* texture)
{
    if (colour.A() != 0)
        Renderer().AddPrimitive(PRIM_QUAD::OfPixels(x, y, width, height).SetTexture(texture).SetColour(colour),
                                RenderFlags::kScreen);
}

void DrawScreenTextureRotated(float x1, float y1, float x2, float y2, float width, const CTexture* texture, Argb colour)
{
    if (colour.A() == 0)
        return;
    C2dVector across{y1 - y2, x2 - x1};
    across.Normalize();
    across = across * (width / 2);

    const C2dVector from{x1, y1}, to{x2, y2};
    const C2dVector corners[] = {from - across, to - across, from + across, to + across};
    PRIM_QUAD quad = PRIM_QUAD::OfRect(0, 0, 0, 0).SetTexture(texture).SetColour(colour);
    for (size_t i = 0; i < quad.vertices.size(); ++i) {
        quad.vertices[i].x = corners[i].x;
        quad.vertices[i].y = corners[i].y;
    }
    Renderer().AddPrimitive(quad, RenderFlags::kScreen);
}

void DrawScreenText(int x, int y, std::string_view text, Bgr colour)
{
    constexpr int kMargin = 4; // for the marks that reach outside the line
    const Size size = GetScreenTextExtent(text);
    if (size.IsEmpty())
        return;

    // Lettered in white and tinted, so that magenta text is not taken for the key colour.
    CDCBitmap surface(size.width + 2 * kMargin, size.height + 2 * kMargin);
    CTextDC letters(surface);
    letters.SetTextColor(Bgr(0xFFFFFF));
    letters.TextOut(kMargin, kMargin, text);
    surface.DrawToScreen(x - kMargin, y - kMargin, surface.Width(), surface.Height(), ToArgb(colour));
}

Size GetScreenTextExtent(std::string_view text, int fontType, int height, bool isBold)
{
    CTextDC letters;
    letters.SelectFont(fontType, height, isBold);
    return letters.GetTextExtent(text);
}
