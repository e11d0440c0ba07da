// Window surfaces share large textures, so that the windows, balloons and labels over a crowd take few draws. A surface
// is copied texel for pixel into its place on a page and drawn with the nearest texel, so it shows exactly as it would
// from a texture of its own.
#pragma once

#include "graphics/CTexture.h"
#include "graphics/Primitives.h"

#include <memory>
#include <vector>

class SurfacePage;

// A surface's place on a page, held for as long as the surface lives. It keeps what it last sent, in the meaning that
// the device holds, so that a surface painted again sends only the rows that changed.
class SurfacePlace {
public:
    SurfacePlace() = default;
    SurfacePlace(std::shared_ptr<SurfacePage> page, const Rect& area);
    SurfacePlace(SurfacePlace&&) noexcept = default;
    SurfacePlace& operator=(SurfacePlace&& other) noexcept;
    ~SurfacePlace();

    // False for none, and for a place whose page the device has lost: the surface must take a new one.
    bool IsValid() const;
    bool HasSent() const;
    const CTexture* Texture() const;
    // The top left part of the surface of that size, where it lies on the page.
    UvRect UvOf(Size shown) const;
    // Writes the surface's pixels into the place; only the rows that differ from the last ones reach the device.
    void Send(const Image& pixels);

private:
    void Free();

    std::shared_ptr<SurfacePage> m_page;
    Rect m_area;
    std::shared_ptr<Image> m_sent; // as the device holds it; none until the first send
    // The rows of the block that was sent last, and the page's count of sendings to the device at the time: while
    // that block still waits, the next one covers its rows too and takes its place.
    int m_waitingFirst = 0, m_waitingLast = -1;
    uint64_t m_waitingSendings = 0;
};

class SurfacePages {
public:
    static constexpr Size kPageSize{2048, 1024};
    static constexpr int kLargestSharedHeight = 512; // a taller surface gets a page of its own

    SurfacePages();
    ~SurfacePages();

    SurfacePlace Take(Size size);
    // A white texel on the first page, so that plain boxes under and between the windows join their draws. Null while
    // no surface has a page.
    const CTexture* WhiteTexture(UvRect& uv) const;

    // Places let go in a frame are taken again only after that frame has been drawn.
    void EndFrame();
    // The device that held the pages is gone: their places are given up, and the surfaces take new ones.
    void Forget();

private:
    std::vector<std::shared_ptr<SurfacePage>> m_pages; // shared ones first
};
