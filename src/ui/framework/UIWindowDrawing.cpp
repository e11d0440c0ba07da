// What a window can paint on its surface: fills, pictures, sprites and text.
#include "base/Numeric.h"
#include "base/Text.h"
#include "graphics/CDC.h"
#include "graphics/CRenderer.h"
#include "graphics/CTextDC.h"
#include "graphics/Math3d.h"
#include "resource/BitmapRes.h"
#include "ui/framework/PaintObserver.h"
#include "ui/framework/UIWindow.h"

#include <algorithm>

namespace {

PaintObserver* g_observer = nullptr;

constexpr Point kOutlineOffsets[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr int kSysBoxTile = 14;

struct PriceLook {
    int64_t from = 0;
    Bgr colour;
    std::optional<Bgr> boldColour = {};
};

constexpr Bgr kRed{0x0000FF};
constexpr Bgr kBlue{0xFF0000};
constexpr Bgr kCyan{0xFFFF00};

constexpr PriceLook kPriceLooks[] = {
    {.from = 1'000'000'000, .colour = Bgr(0x7F00FF), .boldColour = kRed},
    {.from = 100'000'000, .colour = Bgr(0x64C8C8), .boldColour = kBlack},
    {.from = 10'000'000, .colour = kRed},
    {.from = 1'000'000, .colour = Bgr(0x00FF00), .boldColour = kBlack},
    {.from = 100'000, .colour = kBlue},
    {.from = 10'000, .colour = Bgr(0xFF1EFF)},
    {.from = 1'000, .colour = Bgr(0x00FFFF), .boldColour = kRed},
    {.from = 100, .colour = kCyan, .boldColour = kBlue},
    {.from = 10, .colour = Bgr(0xC800C8), .boldColour = kBlue},
    {.from = INT64_MIN, .colour = kCyan, .boldColour = kBlack},
};

TextStyle InColour(TextStyle style, Bgr colour)
{
    style.colour = colour;
    return style;
}

CTextDC Pen(CDC& surface, const TextStyle& style)
{
    CTextDC pen(surface);
    pen.SelectFont(style.font, style.height, style.bold);
    pen.SetTextColor(style.colour);
    return pen;
}

enum class Direction { Rightwards, Leftwards };

// Calls draw(point, text, style) for each stretch of one colour.
template <class Draw>
Bgr DrawColorRuns(Point at, std::string_view text, TextStyle style, Direction direction, Draw draw)
{
    const std::string tag(FindCharsetTag(text));
    for (const ColorRun& run : SplitColorRuns(text, style.colour)) {
        style.colour = run.colour;
        if (run.text.empty())
            continue;
        const std::string piece = tag + std::string(run.text);
        const int width = GetTextWidth(piece, style);
        if (direction == Direction::Leftwards)
            at.x -= width;
        draw(at, piece, style);
        if (direction == Direction::Rightwards)
            at.x += width;
    }
    return style.colour;
}

} // namespace

void SetPaintObserver(PaintObserver* observer)
{
    g_observer = observer;
}

CDC* UIWindow::Surface()
{
    return m_surface.get();
}

void UIWindow::ClearDC(Bgr colour)
{
    if (m_surface)
        m_surface->Clear(colour);
}

void UIWindow::ClearDCRect(Bgr colour, int left, int top, int right, int bottom)
{
    if (m_surface)
        m_surface->Clear({left, top, right - left, bottom - top}, colour);
}

void UIWindow::FillRect(const Rect& rect, Bgr colour)
{
    if (m_surface)
        m_surface->Clear(rect, colour);
}

void UIWindow::DrawBox(const Rect& rect, Bgr colour)
{
    FillRect({rect.x, rect.y, rect.width, 1}, colour);
    FillRect({rect.x, rect.Bottom() - 1, rect.width, 1}, colour);
    FillRect({rect.x, rect.y, 1, rect.height}, colour);
    FillRect({rect.Right() - 1, rect.y, 1, rect.height}, colour);
}

void UIWindow::DrawRoundBox(const Rect& rect, Bgr colour)
{
    constexpr int kCorner = 3;
    const int right = rect.Right() - 1;
    const int bottom = rect.Bottom() - 1;
    for (int y : {rect.y, bottom})
        FillRect({rect.x + kCorner, y, rect.width - 2 * kCorner, 1}, colour);
    for (int x : {rect.x, right})
        FillRect({x, rect.y + kCorner, 1, rect.height - 2 * kCorner}, colour);
    for (Point inset : {Point{1, 1}, {2, 1}, {1, 2}}) {
        for (int x : {rect.x + inset.x, right - inset.x}) {
            FillRect({x, rect.y + inset.y, 1, 1}, colour);
            FillRect({x, bottom - inset.y, 1, 1}, colour);
        }
    }
}

void UIWindow::DrawFilledRoundBox(const Rect& rect, Bgr colour)
{
    FillRect({rect.x + 1, rect.y + 1, rect.width - 2, rect.height - 2}, colour);
    DrawRoundBox(rect, colour);
}

void UIWindow::DrawTriangle(Point a, Point b, Point c, Bgr colour)
{
    if (m_surface)
        m_surface->FillTriangle(a, b, c, colour);
}

Size UIWindow::DrawPicture(Point at, std::string_view name, Blit blit)
{
    const CBitmapRes* bitmap = FindPicture(name);
    DrawBitmap(at, bitmap, blit);
    return bitmap ? bitmap->Extent() : Size{};
}

void UIWindow::DrawBitmap(Point at, const CBitmapRes* bitmap, Blit blit)
{
    if (g_observer && bitmap)
        g_observer->OnPicture(*this, at, bitmap->GetName());
    if (m_surface && bitmap)
        m_surface->PutPixels(at, bitmap->Pixels(), blit == Blit::Keyed);
}

void UIWindow::DrawBitmapScaled(const Rect& rect, const CBitmapRes* bitmap, Blit blit)
{
    if (g_observer && bitmap)
        g_observer->OnPicture(*this, rect.Origin(), bitmap->GetName());
    if (m_surface && bitmap)
        m_surface->BltPixels(rect, bitmap->Pixels(), blit == Blit::Keyed);
}

void UIWindow::DrawTintedBitmap(Point at, CBitmapRes* bitmap, BitmapTint tint, Blit blit)
{
    if (!m_surface || !bitmap)
        return;
    if (g_observer)
        g_observer->OnPicture(*this, at, bitmap->GetName());
    bitmap->FreeTintedCopy(); // it may be of another tint
    m_surface->PutPixels(at, bitmap->MakeTintedCopy(tint), blit == Blit::Keyed);
}

void UIWindow::DrawSysBox(const Rect& rect)
{
    DrawSysBoxNamed("sysbox_", rect, BodyColour());
}

void UIWindow::DrawSysBoxNamed(std::string_view stem, Rect rect, Bgr inside)
{
    if (rect.width == 0)
        rect.width = Width();
    if (rect.height == 0)
        rect.height = Height();

    // A piece lies against the right and bottom edges where its name says so, and repeats where it says "m".
    const Rect inner{rect.x + kSysBoxTile, rect.y + kSysBoxTile, rect.width - 2 * kSysBoxTile,
                     rect.height - 2 * kSysBoxTile};
    for (std::string_view piece : {"mu", "lu", "ru", "lm", "rm", "md", "ld", "rd"}) {
        const CBitmapRes* bitmap = FindPicture(std::string(stem).append(piece).append(".bmp"));
        if (!bitmap)
            continue;
        const Size size = bitmap->Extent();
        const Point at{piece[0] == 'r' ? rect.Right() - size.width : rect.x,
                       piece[1] == 'd' ? rect.Bottom() - size.height : rect.y};
        if (piece[0] == 'm') {
            for (int x = inner.x; x < inner.Right(); x += kSysBoxTile)
                DrawBitmap({x, at.y}, bitmap);
        } else if (piece[1] == 'm') {
            for (int y = inner.y; y < inner.Bottom(); y += kSysBoxTile)
                DrawBitmap({at.x, y}, bitmap);
        } else {
            DrawBitmap(at, bitmap);
        }
    }
    FillRect(inner, inside);
}

void UIWindow::DrawSprite(Point at, const SpriteLayer& layer, const SpritePalette& palette, Argb colour, float scale,
                          float angle)
{
    if (!layer.image)
        return;
    const SpriteTexture picture = Renderer().GetSpriteTexture(*layer.image, palette);
    if (!picture.texture)
        return;

    // Offset, then scale, then the layer's own factor: in single precision the order shows in the last bit.
    float left = layer.offset.x * scale * layer.scaleX;
    float right = (layer.offset.x + layer.image->DrawnWidth() - 1) * scale * layer.scaleX;
    const float top = layer.offset.y * scale * layer.scaleY;
    const float bottom = (layer.offset.y + layer.image->DrawnHeight() - 1) * scale * layer.scaleY;
    if (layer.isMirrored && angle == 0)
        std::swap(left, right);

    // Each corner is placed from the base point and then moved by half a pixel, in that order.
    constexpr float kPixelCentre = 0.5f;
    const auto baseX = static_cast<float>(m_position.x + at.x);
    const auto baseY = static_cast<float>(m_position.y + at.y);
    PRIM_QUAD quad = PRIM_QUAD::OfRect(left, top, right, bottom);
    const int degrees = ToInt(angle);
    const float c = angle == 0 ? 1 : GetCos(degrees);
    const float s = angle == 0 ? 0 : GetSin(degrees);
    for (ScreenVertex& corner : quad.vertices) {
        const float cx = corner.x, cy = corner.y;
        corner.x = (angle == 0 ? baseX + cx : baseX + cx * c - cy * s) + kPixelCentre;
        corner.y = (angle == 0 ? baseY + cy : baseY + cx * s + cy * c) + kPixelCentre;
    }
    quad.SetTexture(picture.texture, picture.uv).SetColour(colour);
    m_spriteQuads.push_back(quad);
}

void UIWindow::SubmitSpriteQuads()
{
    for (const PRIM_QUAD& quad : m_spriteQuads)
        Renderer().AddPrimitive(quad, RenderFlags::kScreen);
    m_spriteQuads.clear();
}

void UIWindow::TextOut(Point at, std::string_view text, const TextStyle& style)
{
    if (g_observer)
        g_observer->OnText(*this, at, text);
    if (m_surface)
        Pen(*m_surface, style).TextOut(at.x, at.y, text);
}

void UIWindow::TextOutRight(Point topRight, std::string_view text, const TextStyle& style, size_t length)
{
    const std::string_view drawn = length == 0 ? text : text.substr(0, length);
    TextOut({topRight.x - GetTextWidth(text, style), topRight.y}, drawn, style);
}

void UIWindow::TextOutCentered(Point at, std::string_view text, int boxWidth, const TextStyle& style)
{
    // The half of the spare room is cut toward zero: a text wider than its box overhangs its left edge by the smaller
    // half.
    if (boxWidth != 0)
        at.x += static_cast<int>((boxWidth - GetTextWidth(text, style)) / 2.0f);
    TextOut(at, text, style);
}

void UIWindow::TextOutVertical(Point at, std::string_view text, const TextStyle& style)
{
    // The column is as wide as the widest character of the whole text, the charset tag's own characters included,
    // although drawing starts after the tag.
    int columnWidth = 0;
    for (std::string_view character : Characters(text))
        columnWidth = std::max(columnWidth, GetTextWidth(character, style));
    const std::string_view shown = AfterCharsetTag(text);
    for (std::string_view character : Characters(shown)) {
        const Size size = GetTextSize(character, style);
        TextOut({at.x + (columnWidth - size.width) / 2, at.y}, character, style);
        at.y += size.height;
    }
}

void UIWindow::TextOutWithBk(Point at, std::string_view text, const TextStyle& style, Bgr background)
{
    if (!m_surface)
        return;
    if (g_observer)
        g_observer->OnText(*this, at, text);
    TextStyle plain = style; // never bold
    plain.bold = false;
    CTextDC pen = Pen(*m_surface, plain);
    pen.SetBkMode(BkMode::Opaque);
    pen.SetBkColor(background);
    pen.TextOut(at.x, at.y, text);
}

void UIWindow::TextOutShadow(Point at, std::string_view text, const TextStyle& style, Bgr shadow)
{
    TextOut(at + Point{1, 1}, text, InColour(style, shadow));
    TextOut(at, text, style);
}

void UIWindow::TextOutOutline(Point at, std::string_view text, const TextStyle& style, Bgr outline)
{
    for (Point offset : kOutlineOffsets)
        TextOut(at + offset, text, InColour(style, outline));
    TextOut(at, text, style);
}

void UIWindow::TextOutOutlineEx(Point at, std::string_view text, const TextStyle& style, Bgr outline)
{
    TextOutOutline({at.x + GetTextHeight(text, style), at.y}, text, style, outline);
}

void UIWindow::TextOutBold(Point at, std::string_view text, const TextStyle& style, Bgr second)
{
    TextOut(at, text, style);
    TextOut({at.x - 1, at.y}, text, InColour(style, second));
}

void UIWindow::TextOutPrice(Point at, std::string_view text, int64_t amount)
{
    const PriceLook& look =
        *std::ranges::find_if(kPriceLooks, [=](const PriceLook& row) { return amount >= row.from; });
    if (look.boldColour)
        TextOutBold(at, text, {.colour = look.colour}, *look.boldColour);
    else
        TextOut(at, text, {.colour = look.colour});
}

Bgr UIWindow::TextOutColor(Point at, std::string_view text, const TextStyle& style)
{
    return DrawColorRuns(at, text, style, Direction::Rightwards, [this](auto&... run) { TextOut(run...); });
}

Bgr UIWindow::TextOutColorOutline(Point at, std::string_view text, const TextStyle& style, Bgr outline)
{
    return DrawColorRuns(at, text, style, Direction::Rightwards,
                         [&](auto&... run) { TextOutOutline(run..., outline); });
}

Bgr UIWindow::TextOutColorRtl(Point topRight, std::string_view text, const TextStyle& style)
{
    return DrawColorRuns(topRight, text, style, Direction::Leftwards, [this](auto&... run) { TextOut(run...); });
}
