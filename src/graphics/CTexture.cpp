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

// A block that covers earlier ones still waiting for the device takes their place.
void QueueBlock(TextureStore& store, TextureStore::Block block)
{
    const Rect area = Rect::Of(block.at, block.area.Extent());
    std::erase_if(store.blocks, [&](const TextureStore::Block& earlier) {
        const Rect covered = Rect::Of(earlier.at, earlier.area.Extent());
        return covered.Intersection(area) == covered;
    });
    store.blocks.push_back(std::move(block));
}

} // namespace

CTexture::CTexture(Size size, TextureKind kind) : m_store(std::make_shared<TextureStore>())
{
    m_store->pixels = Image(size);
    m_store->extent = m_store->pixels.Extent();
    m_store->kind = kind;
}

CTexture::CTexture(Image pixels, TextureKind kind, std::string name) : m_store(std::make_shared<TextureStore>())
{
    m_store->pixels = std::move(pixels);
    m_store->extent = m_store->pixels.Extent();
    m_store->kind = kind;
    m_store->name = std::move(name);
    Adopt(m_store->pixels.Bounds());
}

CTexture::~CTexture() = default;

Size CTexture::Extent() const
{
    return m_store->extent;
}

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
    const Rect area = Rect::Of(at, pixels.Extent()).Intersection(Rect::Of({}, Extent()));
    if (area.IsEmpty())
        return;
    if (m_store->keepsNoCopy && m_store->pixels.IsEmpty())
        return AddBlock(at, pixels, area);
    for (int y = area.y; y < area.Bottom(); ++y)
        CopyRow(pixels.Row(y - at.y) + (area.x - at.x), m_store->pixels.Row(y) + area.x, area.width, skipKey);
    Adopt(area);
}

void CTexture::SendRows(Point at, std::shared_ptr<const Image> pixels, int firstRow, int rowCount)
{
    const Rect area = Rect{at.x, at.y + firstRow, pixels->Width(), rowCount}
                          .Intersection(Rect::Of(at, pixels->Extent()))
                          .Intersection(Rect::Of({}, Extent()));
    if (!area.IsEmpty() && m_store->keepsNoCopy && m_store->pixels.IsEmpty())
        QueueBlock(*m_store, {area.Origin(), std::move(pixels), Rect::Of(area.Origin() - at, area.Extent())});
}

// Gives newly written pixels the meaning that the texture's kind asks for; true when some of them need blending.
bool CTexture::GiveMeaning(Image& pixels, const Rect& area, TextureKind kind)
{
    if (kind == TextureKind::Lightmap)
        return false;
    bool hasAlpha = false;
    for (int y = area.y; y < area.Bottom(); ++y) {
        for (Argb& pixel : std::span(pixels.Row(y) + area.x, area.width)) {
            if (IsColourKey(pixel))
                pixel = {};
            else if (kind == TextureKind::Window)
                pixel.value |= 0xFF000000;
            else if (pixel.A() != 255)
                hasAlpha = true;
        }
    }
    if (kind != TextureKind::Window)
        BleedIntoHoles(pixels, area);
    return hasAlpha;
}

void CTexture::Adopt(const Rect& area)
{
    m_store->changed = Union(m_store->changed, area);
    m_hasAlpha |= GiveMeaning(m_store->pixels, area, m_store->kind);
}

// The block takes its meaning on its own. Smoothing reaches one texel beyond it, so the pixels around it must be
// transparent, as the gutters of the sprite pages are: then it comes out as it would have in the page.
void CTexture::AddBlock(Point at, const Image& pixels, const Rect& area)
{
    Image block(area.Extent());
    for (int y = 0; y < area.height; ++y)
        CopyRow(pixels.Row(area.y - at.y + y) + (area.x - at.x), block.Row(y), area.width, false);
    m_hasAlpha |= GiveMeaning(block, block.Bounds(), m_store->kind);
    const Rect bounds = block.Bounds();
    QueueBlock(*m_store, {area.Origin(), std::make_shared<const Image>(std::move(block)), bounds});
}

void CTexture::KeepNoCopy()
{
    m_store->keepsNoCopy = true;
}

void CTexture::KeepOnlyBlocks()
{
    m_store->keepsNoCopy = true;
    m_store->pixels = Image();
}

uint64_t CTexture::BlockSendings() const
{
    return m_store->blockSendings;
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
    if (keepsNoCopy && pixels.IsEmpty() && !extent.IsEmpty())
        return UploadBlocks(device);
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
    if (keepsNoCopy && reduction == 1)
        pixels = Image();
    return true;
}

bool TextureStore::IsCurrentOn(const GlDevice& device) const
{
    if (keepsNoCopy && pixels.IsEmpty() && !extent.IsEmpty())
        return blocks.empty() && device.Holds(onDevice, extent);
    const Size size{std::max(pixels.Width() / reduction, 1), std::max(pixels.Height() / reduction, 1)};
    return changed.IsEmpty() && device.Holds(onDevice, size);
}

// A device that does not hold the texture has lost what was written before; only the blocks since can be sent.
bool TextureStore::UploadBlocks(GlDevice& device)
{
    if (!device.Holds(onDevice, extent))
        device.Allocate(onDevice, extent);
    for (const Block& block : blocks)
        device.Upload(onDevice, *block.pixels, block.area, block.at);
    const bool isSent = !blocks.empty();
    blockSendings += isSent;
    blocks.clear();
    return isSent;
}
