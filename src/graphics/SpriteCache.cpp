// Packing sprite images into pages, and freeing the pages.
#include "graphics/SpriteCache.h"

#include "base/Clock.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

constexpr int kGutter = 1; // transparent, so that smoothing never reaches a neighbour
constexpr int kShelfStep = 8;

// An image in colour looks the same under every palette.
uint64_t KeyOf(const SPR_IMG& image, const SpritePalette& palette)
{
    // The image's serial fills the high half and the palette's the low one. A true-colour image
    // leaves the low half zero, so one entry serves it under every palette.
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
    // Rounded up to a multiple of the step: heights 17 to 24 all go on shelves of 24, and only a
    // shelf of exactly that height is tried.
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
    // An image larger than a usual page gets a page of its own. The extra step leaves room for the
    // shelf's rounding: a height of 2050 needs a shelf of 2056 and the page is 2058 high, so the
    // reservation below cannot fail.
    const Size pageSize{std::max(kPageSide, size.width), std::max(kPageSide, size.height + kShelfStep)};
    Page& page = *m_pages.emplace_back(std::make_unique<Page>(pageSize));
    return {&page, *page.Reserve(size)};
}

SpriteCache::Entry& SpriteCache::SlotOf(uint64_t key)
{
    constexpr uint64_t kSpread = 0x9E3779B97F4A7C15; // the serials are consecutive; the high bits of this mix them
    const size_t mask = m_entries.size() - 1;
    // The shift keeps as many high bits as the table's length needs: 1024 slots leave 10 bits, 0
    // to 1023. The probe ends because Insert keeps at least half the slots empty; the table must
    // have slots before this is called.
    for (size_t slot = (key * kSpread) >> (64 - std::countr_zero(m_entries.size()));; slot = (slot + 1) & mask) {
        if (m_entries[slot].key == key || m_entries[slot].key == kNoKey)
            return m_entries[slot];
    }
}

void SpriteCache::Insert(const Entry& entry)
{
    constexpr size_t kFewestSlots = 1024;
    // With 1024 slots, the 513th entry doubles the table. Entries are placed anew because their
    // slots depend on its length, and the larger table has room for them without growing again.
    if (2 * (m_entryCount + 1) > m_entries.size()) {
        std::vector<Entry> entries(std::max(kFewestSlots, 2 * m_entries.size()));
        std::swap(entries, m_entries);
        m_entryCount = 0;
        for (const Entry& kept : entries) {
            if (kept.key != kNoKey)
                Insert(kept);
        }
    }
    Entry& slot = SlotOf(entry.key);
    // Only a slot that was empty adds to the count; the same key again just overwrites its entry.
    m_entryCount += slot.key == kNoKey;
    slot = entry;
}

SpriteTexture SpriteCache::Find(const SPR_IMG& image, const SpritePalette& palette)
{
    // SlotOf cannot probe a table without slots, as it is before the first Insert and after Clear.
    if (m_entries.empty())
        return {};
    const Entry& found = SlotOf(KeyOf(image, palette));
    if (found.key == kNoKey)
        return {};
    // Tells the next Age that the page is still in use.
    found.page->isUsed = true;
    return found.place;
}

SpriteTexture SpriteCache::Add(const SPR_IMG& image, const SpritePalette& palette)
{
    if (const SpriteTexture known = Find(image, palette))
        return known;

    const Image block = ColouredWithGutter(image, palette);
    const auto [page, at] = Reserve(block.Extent());
    page->texture.Update(at, block);
    page->isUsed = true;

    // The place leaves out the gutter, so drawing covers the image's own pixels only.
    const Rect area{at.x + kGutter, at.y + kGutter, image.width, image.height};
    const SpriteTexture place{&page->texture, UvOf(area, page->texture.Extent()), area};
    Insert({.key = KeyOf(image, palette), .page = page, .place = place});
    return place;
}

void SpriteCache::Age()
{
    const uint32_t now = Now();
    for (const auto& page : m_pages) {
        // A page is stamped with the time of this ageing, not of the Find or Add that marked it.
        if (std::exchange(page->isUsed, false))
            page->lastUse = now;
    }
    while (!m_pages.empty()) {
        // Ages are compared rather than times, so the order holds when the unsigned clock wraps
        // round.
        const auto oldest = std::max_element(m_pages.begin(), m_pages.end(), [now](const auto& a, const auto& b) {
            return now - a->lastUse < now - b->lastUse;
        });
        // The oldest page decides for all: if it may stay and the count is within the limit, so
        // may the rest. Beyond the limit it goes even if it was used just now.
        if (now - (*oldest)->lastUse <= kPageLifetimeMs && m_pages.size() <= kMostPages)
            return;
        // Open addressing leaves no hole behind: the entries that stay are placed again.
        std::vector<Entry> entries = std::exchange(m_entries, {});
        // The entries are sorted out before the page is erased, since they hold plain pointers to
        // it and the test reads its address.
        m_entryCount = 0;
        for (const Entry& entry : entries) {
            if (entry.key != kNoKey && entry.page != oldest->get())
                Insert(entry);
        }
        m_pages.erase(oldest);
    }
}

void SpriteCache::Clear()
{
    // Entries point into the pages, so the two are emptied together.
    m_entries.clear();
    m_entryCount = 0;
    m_pages.clear();
}
