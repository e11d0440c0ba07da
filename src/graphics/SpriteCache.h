// Palette images, coloured and packed into large pages so that a crowd takes few draws.
#pragma once

#include "graphics/Primitives.h"
#include "graphics/Sprite.h"

#include <unordered_map>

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

    struct Entry {
        Page* page;
        SpriteTexture place;
    };

    std::pair<Page*, Point> Reserve(Size size);

    std::vector<std::unique_ptr<Page>> m_pages;
    std::unordered_map<uint64_t, Entry> m_entries;
};
