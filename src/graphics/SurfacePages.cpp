// Packing window surfaces onto shared pages, and sending what they paint.
#include "graphics/SurfacePages.h"

#include "graphics/PixelLanes.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr int kShelfStep = 8; // heights are rounded up to this, so that surfaces of about one height share a shelf

int ShelfHeight(int surfaceHeight)
{
    return (surfaceHeight + kShelfStep - 1) / kShelfStep * kShelfStep;
}

// A window pixel as the device holds it: opaque, or transparent black for the key colour.
PixelLanes AsWindowPixels(PixelLanes pixels)
{
    return (pixels | 0xFF000000) & ~KeyMask(pixels);
}

uint32_t AsWindowPixel(Argb pixel)
{
    return IsColourKey(pixel) ? 0 : pixel.value | 0xFF000000;
}

// Writes the row as window pixels; true when any of them differs from what was there.
bool WriteWindowRow(const Argb* from, Argb* to, int count)
{
    PixelLanes difference{};
    int x = 0;
    for (; x + kLanes <= count; x += kLanes) {
        const PixelLanes value = AsWindowPixels(LoadLanes(from + x));
        difference |= value ^ LoadLanes(to + x);
        StoreLanes(to + x, value);
    }
    uint32_t rest = 0;
    for (; x < count; ++x) {
        const uint32_t value = AsWindowPixel(from[x]);
        rest |= value ^ to[x].value;
        to[x].value = value;
    }
    for (int lane = 0; lane < kLanes; ++lane)
        rest |= difference[lane];
    return rest != 0;
}

} // namespace

// Rows of places of one rounded height, each filled where it has room. A page's device copy is only ever written by
// its places, so no texel outside them is ever drawn.
class SurfacePage {
public:
    explicit SurfacePage(Size size) : texture(size, TextureKind::Window) { texture.KeepOnlyBlocks(); }

    std::optional<Rect> Reserve(Size size);
    void Free(const Rect& area) { m_letGo.push_back(area); }
    void ReleaseLetGo();
    // But for the white texel.
    bool IsEmpty() const { return m_places == (white ? 1 : 0) && m_letGo.empty(); }

    CTexture texture;
    std::optional<Rect> white; // a white texel, on a shared page
    bool isLost = false;

private:
    struct Span {
        int x, width;
    };
    struct Shelf {
        int top, height;
        std::vector<Span> free; // by x, never touching
        bool IsEmpty(int pageWidth) const { return free.size() == 1 && free[0].width == pageWidth; }
    };

    std::optional<Rect> TakeFrom(Shelf& shelf, Size size);
    void Give(const Rect& area);

    std::vector<Shelf> m_shelves; // top to bottom, touching
    std::vector<Rect> m_letGo;    // in this frame, taken again after it
    int m_places = 0;
};

std::optional<Rect> SurfacePage::TakeFrom(Shelf& shelf, Size size)
{
    for (auto span = shelf.free.begin(); span != shelf.free.end(); ++span) {
        if (span->width < size.width)
            continue;
        const Rect area{span->x, shelf.top, size.width, size.height};
        span->x += size.width;
        span->width -= size.width;
        if (span->width == 0)
            shelf.free.erase(span);
        ++m_places;
        return area;
    }
    return std::nullopt;
}

std::optional<Rect> SurfacePage::Reserve(Size size)
{
    const int width = texture.Width();
    const int height = ShelfHeight(size.height);
    if (size.width > width || height > texture.Height())
        return std::nullopt;
    // The lowest shelf that has room and is high enough, but not twice as high: windows of many heights share shelves,
    // and a balloon does not take the room of a window.
    Shelf* lowest = nullptr;
    for (Shelf& shelf : m_shelves) {
        const bool fits = shelf.height >= height && shelf.height <= 2 * height && !shelf.IsEmpty(width) &&
                          std::ranges::any_of(shelf.free, [&](const Span& span) { return span.width >= size.width; });
        if (fits && (!lowest || shelf.height < lowest->height))
            lowest = &shelf;
    }
    if (lowest)
        return TakeFrom(*lowest, size);
    // An empty shelf that is high enough is cut down to the height, and what it leaves is a shelf of its own.
    for (size_t index = 0; index < m_shelves.size(); ++index) {
        Shelf& shelf = m_shelves[index];
        if (shelf.height < height || !shelf.IsEmpty(width))
            continue;
        const int rest = shelf.height - height;
        shelf.height = height;
        const int top = shelf.top;
        if (rest > 0)
            m_shelves.insert(m_shelves.begin() + static_cast<ptrdiff_t>(index) + 1, {top + height, rest, {{0, width}}});
        return TakeFrom(m_shelves[index], size);
    }
    const int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
    if (top + height > texture.Height())
        return std::nullopt;
    m_shelves.push_back({top, height, {{0, width}}});
    return TakeFrom(m_shelves.back(), size);
}

void SurfacePage::ReleaseLetGo()
{
    for (const Rect& area : std::exchange(m_letGo, {}))
        Give(area);
}

void SurfacePage::Give(const Rect& area)
{
    const int width = texture.Width();
    const auto shelf = std::ranges::find(m_shelves, area.y, &Shelf::top);
    if (shelf == m_shelves.end())
        return;
    --m_places;
    std::vector<Span>& free = shelf->free;
    auto next = std::ranges::find_if(free, [&](const Span& span) { return span.x > area.x; });
    next = free.insert(next, {area.x, area.width});
    if (next + 1 != free.end() && next->x + next->width == (next + 1)->x) {
        next->width += (next + 1)->width;
        free.erase(next + 1);
    }
    if (next != free.begin() && (next - 1)->x + (next - 1)->width == next->x) {
        (next - 1)->width += next->width;
        free.erase(next);
    }
    if (!shelf->IsEmpty(width))
        return;
    // Empty shelves next to each other become one, and an empty shelf at the bottom gives its rows back.
    for (size_t index = 0; index + 1 < m_shelves.size();) {
        if (m_shelves[index].IsEmpty(width) && m_shelves[index + 1].IsEmpty(width)) {
            m_shelves[index].height += m_shelves[index + 1].height;
            m_shelves.erase(m_shelves.begin() + static_cast<ptrdiff_t>(index) + 1);
        } else {
            ++index;
        }
    }
    if (!m_shelves.empty() && m_shelves.back().IsEmpty(width))
        m_shelves.pop_back();
}

SurfacePlace::SurfacePlace(std::shared_ptr<SurfacePage> page, const Rect& area) : m_page(std::move(page)), m_area(area)
{
}

SurfacePlace& SurfacePlace::operator=(SurfacePlace&& other) noexcept
{
    if (this != &other) {
        Free();
        m_page = std::move(other.m_page);
        m_area = other.m_area;
        m_sent = std::move(other.m_sent);
        m_waitingFirst = other.m_waitingFirst;
        m_waitingLast = std::exchange(other.m_waitingLast, -1);
        m_waitingSendings = other.m_waitingSendings;
    }
    return *this;
}

SurfacePlace::~SurfacePlace()
{
    Free();
}

void SurfacePlace::Free()
{
    if (m_page)
        m_page->Free(m_area);
    m_page.reset();
    m_sent.reset();
    m_waitingLast = -1;
}

bool SurfacePlace::IsValid() const
{
    return m_page && !m_page->isLost;
}

bool SurfacePlace::HasSent() const
{
    return m_sent != nullptr;
}

const CTexture* SurfacePlace::Texture() const
{
    return m_page ? &m_page->texture : nullptr;
}

UvRect SurfacePlace::UvOf(Size shown) const
{
    if (!m_page)
        return {};
    const auto share = [](int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); };
    const Size page = m_page->texture.Extent();
    return {share(m_area.x, page.width), share(m_area.y, page.height), share(m_area.x + shown.width, page.width),
            share(m_area.y + shown.height, page.height)};
}

void SurfacePlace::Send(const Image& pixels)
{
    if (!m_page || pixels.Extent() != m_area.Extent())
        return;
    const bool isFirst = !m_sent;
    if (isFirst)
        m_sent = std::make_shared<Image>(m_area.Extent());
    int firstChanged = m_area.height, lastChanged = -1;
    for (int y = 0; y < m_area.height; ++y) {
        if (WriteWindowRow(pixels.Row(y), m_sent->Row(y), m_area.width) || isFirst) {
            firstChanged = std::min(firstChanged, y);
            lastChanged = y;
        }
    }
    if (lastChanged < firstChanged)
        return;
    CTexture& texture = m_page->texture;
    if (m_waitingLast >= 0 && m_waitingSendings == texture.BlockSendings()) {
        firstChanged = std::min(firstChanged, m_waitingFirst);
        lastChanged = std::max(lastChanged, m_waitingLast);
    }
    texture.SendRows(m_area.Origin(), m_sent, firstChanged, lastChanged - firstChanged + 1);
    m_waitingFirst = firstChanged;
    m_waitingLast = lastChanged;
    m_waitingSendings = texture.BlockSendings();
}

SurfacePages::SurfacePages() = default;

SurfacePages::~SurfacePages() = default;

SurfacePlace SurfacePages::Take(Size size)
{
    if (size.IsEmpty())
        return {};
    if (size.height <= kLargestSharedHeight && size.width <= kPageSize.width) {
        for (const auto& page : m_pages) {
            if (!page->white)
                continue;
            if (const auto area = page->Reserve(size))
                return {page, *area};
        }
        const auto page = std::make_shared<SurfacePage>(kPageSize);
        page->white = page->Reserve({1, 1});
        page->texture.SendRows(page->white->Origin(), std::make_shared<const Image>(Size{1, 1}, Argb(0xFFFFFFFF)), 0,
                               1);
        const auto area = page->Reserve(size);
        m_pages.insert(std::ranges::find_if(m_pages, [](const auto& other) { return !other->white; }), page);
        return {page, *area};
    }
    // As high as its one shelf, which is rounded up like any other.
    const auto page = m_pages.emplace_back(std::make_shared<SurfacePage>(Size{size.width, ShelfHeight(size.height)}));
    return {page, *page->Reserve(size)};
}

const CTexture* SurfacePages::WhiteTexture(UvRect& uv) const
{
    if (m_pages.empty() || !m_pages.front()->white)
        return nullptr;
    const SurfacePage& page = *m_pages.front();
    // The texel's centre, wherever the box lies, so that the nearest texel is always the white one.
    const auto centre = [](int texel, int whole) {
        return (static_cast<float>(texel) + 0.5f) / static_cast<float>(whole);
    };
    const float u = centre(page.white->x, page.texture.Width()), v = centre(page.white->y, page.texture.Height());
    uv = {u, v, u, v};
    return &page.texture;
}

void SurfacePages::EndFrame()
{
    for (const auto& page : m_pages)
        page->ReleaseLetGo();
    // The first shared page stays, so that a surface that comes and goes each frame does not make a page each time.
    const SurfacePage* kept = !m_pages.empty() && m_pages.front()->white ? m_pages.front().get() : nullptr;
    std::erase_if(m_pages, [&](const auto& page) { return page.get() != kept && page->IsEmpty(); });
}

void SurfacePages::Forget()
{
    for (const auto& page : m_pages)
        page->isLost = true;
    m_pages.clear();
}
