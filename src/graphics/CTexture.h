// A picture that the renderer can draw. Its pixels stay readable, unless it keeps no copy, and reach the device only
// when it is first drawn.
#pragma once

#include "base/Image.h"

#include <memory>
#include <string>

// Opaque magenta marks the transparent pixels of pictures and window surfaces.
constexpr Argb kColourKey{0xFFFF00FF};

// Whatever the alpha byte holds.
constexpr bool IsColourKey(Argb pixel)
{
    return (pixel.value | 0xFF000000) == kColourKey.value;
}

enum class TextureKind {
    Picture,  // smoothed; key-coloured pixels become transparent
    Sprite,   // the same without mipmaps, which would mix the neighbours on an atlas page
    Lightmap, // smoothed; alpha is shadow, and no colour is special
    Window,   // texel for pixel; opaque but for the key colour
};

struct TextureStore;

// May be made and destroyed on any thread, also while primitives that use it are queued.
class CTexture {
public:
    explicit CTexture(Size size, TextureKind kind = TextureKind::Picture); // transparent
    explicit CTexture(Image pixels, TextureKind kind = TextureKind::Picture, std::string name = {});
    CTexture(const CTexture&) = delete;
    CTexture& operator=(const CTexture&) = delete;
    ~CTexture();

    // Textures are never padded: coordinates 0 to 1 cover exactly the picture.
    int Width() const { return Extent().width; }
    int Height() const { return Extent().height; }
    Size Extent() const;
    // Empty for a texture that keeps no copy, once it has been drawn.
    const Image& Pixels() const;
    const std::string& Name() const;

    // Whether it needs blending. Key-coloured holes do not count: the opaque lists cut those out.
    bool HasAlpha() const { return m_hasAlpha; }

    // Writes a block, clipped. With `skipKey`, key-coloured pixels leave what was there.
    void Update(Point at, const Image& pixels, bool skipKey = false);
    // The device keeps the picture at its size divided by this.
    void SetReduction(int divisor);
    // From its first upload on, the device holds the only copy of the pixels, and Update sends the blocks that it is
    // given; nothing can read them back, and they are lost with the device. For a large page that is written a piece
    // at a time and never read, such as the sprite cache's.
    void KeepNoCopy();
    // The same from the start: the device's copy holds only what the blocks write, so what none of them covers must
    // never be drawn. For the pages that window surfaces share.
    void KeepOnlyBlocks();
    // For a texture that keeps only blocks: sends rows of pixels placed at `at`, which already have the meaning that
    // the texture's kind gives them. They are read when the texture is next uploaded, so their latest state is sent.
    void SendRows(Point at, std::shared_ptr<const Image> pixels, int firstRow, int rowCount);
    // How many times blocks have been sent to the device.
    uint64_t BlockSendings() const;

    // Queues the whole picture over a rectangle of the screen.
    void DrawSurfaceStretch(int x, int y, int width, int height) const;

    const std::shared_ptr<TextureStore>& Store() const { return m_store; }

private:
    static bool GiveMeaning(Image& pixels, const Rect& area, TextureKind kind);
    void Adopt(const Rect& area);
    void AddBlock(Point at, const Image& pixels, const Rect& area);

    std::shared_ptr<TextureStore> m_store;
    bool m_hasAlpha = false;
};
