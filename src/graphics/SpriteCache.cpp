// Packing sprite images into pages, and freeing the pages.
#include "graphics/SpriteCache.h"

#include "base/Clock.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kGutter = 1; // transparent, so that smoothing never reaches a neighbour
constexpr int kShelfStep = 8;

// An image in colour looks the same under every palette.
uint64_t KeyOf(const SPR_IMG& image, const SpritePalette& palette)
{
    return uint64_t{image.serial.Value()} << 32 | (image.texture ? 0 : palette.serial.Value());
}

Image ColouredWithGutter(const SPR_IMG& image, const SpritePalette& palette)
{
    Image block({image.width + 2 * kGutter, image.height + 2 * kGutter});
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            block.Row(y + kGutter)[x + kGutter] = image.PixelAt({x, y}, palette);
    }
    return block;
}

UvRect UvOf(const Rect& area, Size page)
{
    const auto share = [](int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); };
    return {share(area.x, page.width), share(area.y, page.height), share(area.Right(), page.width),
            share(area.Bottom(), page.height)};
}

} // namespace

std::optional<Point> SpriteCache::Page::Reserve(Size size)
{
    const int height = (size.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height == height && shelf.usedWidth + size.width <= texture.Width())
            return Point{std::exchange(shelf.usedWidth, shelf.usedWidth + size.width), shelf.top};
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + height > texture.Height() || size.width > texture.Width())
        return std::nullopt;
    shelves.push_back({top, height, size.width});
    return Point{0, top};
}

std::pair<SpriteCache::Page*, Point> SpriteCache::Reserve(Size size)
{
    for (const auto& page : m_pages) {
        if (const auto at = page->Reserve(size))
            return {page.get(), *at};
    }
    const Size pageSize{std::max(kPageSide, size.width), std::max(kPageSide, size.height + kShelfStep)};
    Page& page = *m_pages.emplace_back(std::make_unique<Page>(pageSize));
    return {&page, *page.Reserve(size)};
}

SpriteTexture SpriteCache::Find(const SPR_IMG& image, const SpritePalette& palette)
{
    const auto found = m_entries.find(KeyOf(image, palette));
    if (found == m_entries.end())
        return {};
    found->second.page->isUsed = true;
    return found->second.place;
}

SpriteTexture SpriteCache::Add(const SPR_IMG& image, const SpritePalette& palette)
{
    if (const SpriteTexture known = Find(image, palette))
        return known;

    const Image block = ColouredWithGutter(image, palette);
    const auto [page, at] = Reserve(block.Extent());
    page->texture.Update(at, block);
    page->isUsed = true;

    const Rect area{at.x + kGutter, at.y + kGutter, image.width, image.height};
    const SpriteTexture place{&page->texture, UvOf(area, page->texture.Extent()), area};
    m_entries.emplace(KeyOf(image, palette), Entry{page, place});
    return place;
}

void SpriteCache::Age()
{
    const uint32_t now = Now();
    for (const auto& page : m_pages) {
        if (std::exchange(page->isUsed, false))
            page->lastUse = now;
    }
    while (!m_pages.empty()) {
        const auto oldest = std::max_element(m_pages.begin(), m_pages.end(), [now](const auto& a, const auto& b) {
            return now - a->lastUse < now - b->lastUse;
        });
        if (now - (*oldest)->lastUse <= kPageLifetimeMs && m_pages.size() <= kMostPages)
            return;
        std::erase_if(m_entries, [&](const auto& entry) { return entry.second.page == oldest->get(); });
        m_pages.erase(oldest);
    }
}

void SpriteCache::Clear()
{
    m_entries.clear();
    m_pages.clear();
}
