// Sprite images and their serial numbers.
#include "graphics/Sprite.h"

#include "base/Numeric.h"

#include <atomic>

namespace {

std::atomic<uint32_t> g_lastSerial;

} // namespace

// Raised before it is read, so the first serial is 1 and 0 stays free for the cache's empty slots.
Serial::Serial() : m_value(++g_lastSerial) {}

Serial& Serial::operator=(const Serial&) noexcept
{
    // The contents change, so nothing cached under the old number may match.
    m_value = ++g_lastSerial;
    return *this;
}

Argb SPR_IMG::PixelAt(Point at, const SpritePalette& palette) const
{
    if (texture)
        return texture->Pixels().At(at);
    // Without this, an x past the width would read from the next row.
    if (!Rect{0, 0, width, height}.Contains(at))
        return {};
    const uint8_t* index = ElementAt(indices, int64_t{at.y} * width + at.x);
    return index && *index != 0 ? palette.colours[*index].WithAlpha(255) : Argb{};
}
