// Reads gnd files.
#include "resource/GndRes.h"

#include "base/CodePage.h"
#include "base/Numeric.h"
#include "base/Report.h"
#include "resource/Reading.h"

#include <algorithm>

namespace {

// Reads the ground of a map: its size, then its textures, lightmaps and surfaces, then one cell
// for each square. A file without the magic gets no further than a report and leaves the data
// untouched. The size must come before the cells because it gives their count, and the indices in
// the surfaces are checked last, against the complete lists.
constexpr int kMaxSide = 512;
// 64 texels with 1 byte of shadow and 3 of colour each: 64 + 192 = 256.
constexpr size_t kLightmapSize = 256;
constexpr size_t kSurfaceSize = 44;
constexpr size_t kCellSize = 28;

GND_LIGHTMAP ReadLightmap(ByteReader& reader)
{
    GND_LIGHTMAP lightmap;
    std::ranges::copy(reader.Take(lightmap.shadow.size()).Span(), lightmap.shadow.begin());
    const ByteSpan colours = reader.Take(3 * lightmap.colour.size()).Span();
    for (size_t texel = 0; texel < colours.size() / 3; ++texel)
        lightmap.colour[texel] = Rgb::Of(colours[3 * texel], colours[3 * texel + 1], colours[3 * texel + 2]);
    return lightmap;
}

GND_SURFACE ReadSurface(ByteReader& reader)
{
    GND_SURFACE surface;
    ReadFloats(reader, surface.u);
    ReadFloats(reader, surface.v);
    surface.textureIndex = reader.I32();
    surface.lightmapIndex = reader.I32();
    surface.colour = Argb(reader.U32());
    return surface;
}

GND_CELL ReadCell(ByteReader& reader)
{
    GND_CELL cell;
    ReadFloats(reader, cell.heights);
    cell.topSurface = reader.I32();
    cell.nextRowWall = reader.I32();
    cell.nextColumnWall = reader.I32();
    return cell;
}

} // namespace

bool CGndRes::Load(ByteView bytes)
{
    // Only the magic decides here. A file that has it, but with a version that OpenTagged refuses,
    // fails to load.
    m_isCurrentFormat = bytes.Text(0, kGroundTag.magic.size()) == kGroundTag.magic;
    if (!m_isCurrentFormat) {
        ReportOnce("The ground file " + ToUtf8(GetName()) + " is not in the current format");
        return true;
    }

    ByteReader reader = OpenTagged(bytes, kGroundTag);
    m_data = {.width = reader.I32(),
              .height = reader.I32(),
              .cellSize = reader.FiniteF32(),
              .textureNames = ReadTexts(reader),
              .lightmaps = ReadList(reader, kLightmapSize, ReadLightmap),
              .surfaces = ReadList(reader, kSurfaceSize, ReadSurface)};
    Require(reader, InRange(m_data.width, 1, kMaxSide) && InRange(m_data.height, 1, kMaxSide) && m_data.cellSize > 0);
    // Require only marks the reader, so the sides may still be out of range here; in 64 bits their
    // product cannot overflow.
    m_data.cells = ReadArray(reader, int64_t{m_data.width} * m_data.height, kCellSize, ReadCell);
    return reader.Ok() && std::ranges::all_of(m_data.surfaces, [this](const GND_SURFACE& surface) {
               return ElementAt(m_data.textureNames, surface.textureIndex) && GetLightmap(surface.lightmapIndex);
           });
}

const GND_LIGHTMAP* CGndRes::GetLightmap(int index) const
{
    return ElementAt(m_data.lightmaps, index);
}
