// Preparing a texture's pixels for drawing, and sending them to the device.
#include "graphics/CTexture.h"

#include "graphics/Resample.h"
#include "graphics/ScreenDraw.h"
#include "graphics/TextureStore.h"

#include <algorithm>

namespace {

Rect Union(const Rect& a, const Rect& b)
{
    if (a.IsEmpty())
        return b;
    return Rect::FromEdges(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.Right(), b.Right()),
                           std::max(a.Bottom(), b.Bottom()));
}

// Smoothing mixes the colour of a transparent texel into its neighbours, so each takes a visible neighbour's colour.
// Without this, every cut-out would have a dark or magenta fringe.
void BleedIntoHoles(Image& pixels, const Rect& area)
{
    constexpr Point kNeighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (int y = area.y; y < area.Bottom(); ++y) {
        for (int x = area.x; x < area.Right(); ++x) {
            Argb& pixel = pixels.Row(y)[x];
            if (pixel != Argb{})
                continue;
            for (Point step : kNeighbours) {
                if (const Argb neighbour = pixels.At(Point{x, y} + step); neighbour.A() != 0) {
                    pixel = neighbour.WithAlpha(0);
                    break;
                }
            }
        }
    }
}

} // namespace

CTexture::CTexture(Size size, TextureKind kind) : m_store(std::make_shared<TextureStore>())
{
    m_store->pixels = Image(size);
    m_store->kind = kind;
}

CTexture::CTexture(Image pixels, TextureKind kind, std::string name) : m_store(std::make_shared<TextureStore>())
{
    m_store->pixels = std::move(pixels);
    m_store->kind = kind;
    m_store->name = std::move(name);
    Adopt(m_store->pixels.Bounds());
}

CTexture::~CTexture() = default;

const Image& CTexture::Pixels() const
{
    return m_store->pixels;
}

const std::string& CTexture::Name() const
{
    return m_store->name;
}

void CTexture::Update(Point at, const Image& pixels, bool skipKey)
{
    const Rect area = Rect::Of(at, pixels.Extent()).Intersection(Pixels().Bounds());
    if (area.IsEmpty())
        return;
    if (m_store->kind == TextureKind::Window && !skipKey)
        return UpdateWindowRows(at, pixels, area);
    for (int y = area.y; y < area.Bottom(); ++y)
        CopyRow(pixels.Row(y - at.y) + (area.x - at.x), m_store->pixels.Row(y) + area.x, area.width, skipKey);
    Adopt(area);
}

// Gives newly written pixels the meaning that the texture's kind asks for.
void CTexture::Adopt(const Rect& area)
{
    const TextureKind kind = m_store->kind;
    m_store->changed = Union(m_store->changed, area);
    if (kind == TextureKind::Lightmap)
        return;

    for (int y = area.y; y < area.Bottom(); ++y) {
        for (Argb& pixel : std::span(m_store->pixels.Row(y) + area.x, area.width)) {
            if (IsColourKey(pixel))
                pixel = {};
            else if (kind == TextureKind::Window)
                pixel.value |= 0xFF000000;
            else if (pixel.A() != 255)
                m_hasAlpha = true;
        }
    }
    if (kind != TextureKind::Window)
        BleedIntoHoles(m_store->pixels, area);
}

// A window surface comes back whole after each redraw, and mostly as it was: each pixel is written as Adopt would leave
// it, in one pass, and only the rows that differ are sent to the device again.
void CTexture::UpdateWindowRows(Point at, const Image& pixels, const Rect& area)
{
    int firstChanged = area.Bottom();
    int lastChanged = area.y - 1;
    for (int y = area.y; y < area.Bottom(); ++y) {
        const Argb* from = pixels.Row(y - at.y) + (area.x - at.x);
        Argb* to = m_store->pixels.Row(y) + area.x;
        uint32_t difference = 0;
        for (int x = 0; x < area.width; ++x) {
            const uint32_t value = IsColourKey(from[x]) ? 0 : from[x].value | 0xFF000000;
            difference |= value ^ to[x].value;
            to[x].value = value;
        }
        if (difference != 0) {
            firstChanged = std::min(firstChanged, y);
            lastChanged = y;
        }
    }
    if (lastChanged >= firstChanged)
        m_store->changed = Union(m_store->changed, {area.x, firstChanged, area.width, lastChanged - firstChanged + 1});
}

void CTexture::SetReduction(int divisor)
{
    m_store->reduction = std::max(divisor, 1);
}

void CTexture::DrawSurfaceStretch(int x, int y, int width, int height) const
{
    DrawScreenTexture(x, y, width, height, Argb(0xFFFFFFFF), this);
}

bool TextureStore::Upload(GlDevice& device)
{
    const Size size{std::max(pixels.Width() / reduction, 1), std::max(pixels.Height() / reduction, 1)};
    if (!device.Holds(onDevice, size)) {
        device.Allocate(onDevice, size);
        changed = pixels.Bounds();
    }
    if (changed.IsEmpty())
        return false;

    if (size == pixels.Extent())
        device.Upload(onDevice, pixels, changed);
    else
        device.Upload(onDevice, Resample(pixels, size), Rect::Of({}, size));
    changed = {};
    return true;
}
