// Palette images, coloured and packed into large pages so that a crowd takes few draws.
#pragma once

#include "graphics/Primitives.h"
#include "graphics/Sprite.h"

#include <memory>
#include <vector>

// Where a sprite image can be drawn from. Good until the frame has been drawn.
struct SpriteTexture {
    const CTexture* texture = nullptr;
    UvRect uv;
    Rect area; // the same place in pixels

    explicit operator bool() const { return texture != nullptr; }
};

class SpriteCache {
public:
    static constexpr int kPageSide = 2048;
    static constexpr size_t kMostPages = 8;
    static constexpr uint32_t kPageLifetimeMs = 30'000;

    SpriteTexture Find(const SPR_IMG& image, const SpritePalette& palette);
    SpriteTexture Add(const SPR_IMG& image, const SpritePalette& palette);

    // Frees the pages that have gone unused for their lifetime, and the least recently used beyond the limit.
    void Age();
    void Clear();
    size_t PageCount() const { return m_pages.size(); }

private:
    // A row of images of about one height, filled from the left.
    struct Shelf {
        int top, height, usedWidth;
    };

    struct Page {
        explicit Page(Size size) : texture(size, TextureKind::Sprite) { texture.KeepNoCopy(); }
        std::optional<Point> Reserve(Size size);

        CTexture texture;
        std::vector<Shelf> shelves;
        bool isUsed = true; // since the last ageing
        uint32_t lastUse = 0;
    };

    // A slot of the table of places, a cache line each, so that finding an image reads one line where it is cached.
    struct alignas(64) Entry {
        uint64_t key = kNoKey;
        Page* page = nullptr;
        SpriteTexture place;
    };
    static constexpr uint64_t kNoKey = 0; // no image has serial 0

    std::pair<Page*, Point> Reserve(Size size);
    Entry& SlotOf(uint64_t key); // the entry of the key, or the empty one where it would go
    void Insert(const Entry& entry);

    std::vector<std::unique_ptr<Page>> m_pages;
    std::vector<Entry> m_entries; // open addressing, a power of two long, at most half full
    size_t m_entryCount = 0;
};
