// Builds the ground mesh and bakes its light.
#include "world/C3dGround.h"

#include "base/Numeric.h"
#include "graphics/CTexMgr.h"
#include "resource/GndRes.h"
#include "world/Lighting.h"

#include <bit>

namespace {

constexpr Point kCornerOffsets[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

constexpr int kLightmapSide = GND_LIGHTMAP::kSide;
constexpr int kLightmapsAcross = 32;
constexpr int kLightmapsPerPage = kLightmapsAcross * kLightmapsAcross;
constexpr int kPageSide = kLightmapsAcross * kLightmapSide;
constexpr Point kSampleTexels[4] = {{2, 2}, {5, 2}, {2, 5}, {5, 5}}; // the middle of each quarter of the shown part
constexpr int kFirstSample = kSampleTexels[0].y * kLightmapSide + kSampleTexels[0].x;

Argb TexelOf(const GND_LIGHTMAP& lightmap, Point at)
{
    const int index = at.y * kLightmapSide + at.x;
    return ToArgb(lightmap.colour[index], lightmap.shadow[index]);
}

Point PlaceInPage(int lightmap)
{
    const int slot = lightmap % kLightmapsPerPage;
    return {slot % kLightmapsAcross * kLightmapSide, slot / kLightmapsAcross * kLightmapSide};
}

Image PaintPage(std::span<const GND_LIGHTMAP> lightmaps)
{
    Image page({kPageSide, kPageSide});
    for (int i = 0; i < CountOf(lightmaps); ++i) {
        const Point origin = PlaceInPage(i);
        const GND_LIGHTMAP& lightmap = lightmaps[i];
        for (int y = 0; y < kLightmapSide; ++y) {
            // TexelOf, in a form that the compiler does for a whole row at once.
            Argb* row = page.Row(origin.y + y) + origin.x;
            for (int x = 0; x < kLightmapSide; ++x) {
                const int index = y * kLightmapSide + x;
                row[x] = Argb(uint32_t{lightmap.shadow[index]} << 24 | (lightmap.colour[index].value & 0xFFFFFF));
            }
        }
    }
    return page;
}

} // namespace

// What is needed only while the surfaces are made.
class C3dGround::Builder {
public:
    Builder(C3dGround& ground, const GroundData& data, const WORLD_LIGHT& light)
        : m_ground(ground), m_data(data), m_light(light), m_textures(data.textureNames.size()),
          m_cornerLights(2 * static_cast<size_t>(data.width + 1))
    {
        m_normals.reserve(data.cells.size());
        for (int y = 0; y < data.height; ++y) {
            for (int x = 0; x < data.width; ++x)
                m_normals.push_back(FaceNormals({x, y}));
        }
    }

    Cell MakeCell(Point at)
    {
        const GND_CELL& cell = m_data.cells[IndexOf(at)];
        Cell made{.heights = cell.heights,
                  .top = AddTop(at),
                  .nextColumnWall = AddWall(cell.nextColumnWall, at, {1, 0}),
                  .nextRowWall = AddWall(cell.nextRowWall, at, {0, 1})};
        for (int corner = 0; corner < 4; ++corner)
            made.corners[corner] = {CornerOf(at, corner).x, 0, CornerOf(at, corner).z};
        if (const GND_SURFACE* top = TopRecord(at)) {
            const Rgb sample = m_data.lightmaps[top->lightmapIndex].colour[kFirstSample];
            made.colour =
                Rgb::Of(std::min(2 * sample.R(), 255), std::min(2 * sample.G(), 255), std::min(2 * sample.B(), 255));
        }
        return made;
    }

    // How many surfaces the cells make, so that they take one allocation: each use of a record makes one.
    size_t CountSurfaces() const
    {
        size_t count = 0;
        for (int y = 0; y < m_data.height; ++y) {
            for (int x = 0; x < m_data.width; ++x) {
                const GND_CELL& cell = m_data.cells[IndexOf({x, y})];
                count += (TopRecord({x, y}) != nullptr) + (WallRecord(cell.nextColumnWall, {x, y}, {1, 0}) != nullptr) +
                         (WallRecord(cell.nextRowWall, {x, y}, {0, 1}) != nullptr);
            }
        }
        return count;
    }

private:
    int IndexOf(Point at) const { return at.y * m_data.width + at.x; }

    const GND_SURFACE* TopRecord(Point at) const
    {
        return m_ground.Contains(at) ? ElementAt(m_data.surfaces, m_data.cells[IndexOf(at)].topSurface) : nullptr;
    }

    C3dVector CornerOf(Point at, int corner) const
    {
        const Point grid = at + kCornerOffsets[corner] - Point{m_data.width / 2, m_data.height / 2};
        return {static_cast<float>(grid.x) * m_data.cellSize, m_data.cells[IndexOf(at)].heights[corner],
                static_cast<float>(grid.y) * m_data.cellSize};
    }

    // Of the triangles (0, 1, 2) and (3, 2, 1).
    std::array<C3dVector, 2> FaceNormals(Point at) const
    {
        const C3dVector a = CornerOf(at, 0), b = CornerOf(at, 1), c = CornerOf(at, 2), d = CornerOf(at, 3);
        return {Cross(b - a, c - a).Normalized(), Cross(c - d, b - d).Normalized()};
    }

    // Smooth across the cells that meet here, but not across a step.
    C3dVector CornerNormal(Point at, int corner) const
    {
        constexpr float kSameHeight = 0.01f;
        const float height = m_data.cells[IndexOf(at)].heights[corner];
        C3dVector sum;
        for (int theirs = 0; theirs < 4; ++theirs) {
            const Point other = at + kCornerOffsets[corner] - kCornerOffsets[theirs];
            if (!TopRecord(other) || std::abs(m_data.cells[IndexOf(other)].heights[theirs] - height) > kSameHeight)
                continue;
            const std::array<C3dVector, 2>& normals = m_normals[IndexOf(other)];
            sum += theirs == 0 ? normals[0] : theirs == 3 ? normals[1] : (normals[0] + normals[1]) / 2;
        }
        return sum.Normalized();
    }

    // Each use of a record gets a surface of its own, so cells may share records.
    int Add(const GND_SURFACE& record, Surface surface)
    {
        const CTexture*& texture = m_textures[record.textureIndex];
        if (!texture)
            texture = TexMgr().GetTexture(m_data.textureNames[record.textureIndex]);
        surface.texture = texture;
        surface.lightmap = record.lightmapIndex;
        for (int corner = 0; corner < 4; ++corner)
            surface.uvs[corner] = {record.u[corner], record.v[corner]};
        m_ground.m_surfaces.push_back(surface);
        return CountOf(m_ground.m_surfaces) - 1;
    }

    int AddTop(Point at)
    {
        const GND_SURFACE* record = TopRecord(at);
        if (!record)
            return kNoSurface;
        Surface surface;
        for (int corner = 0; corner < 4; ++corner) {
            // A cell's colour belongs to its first corner, so colours blend from cell to cell.
            const GND_SURFACE* owner = TopRecord(at + kCornerOffsets[corner]);
            surface.positions[corner] = CornerOf(at, corner);
            surface.colours[corner] = Modulate(owner ? owner->colour : Argb(), LightAt(at, corner));
        }
        return Add(*record, surface);
    }

    // The light at a corner depends only on its point of the grid and its height, and most corners share both with a
    // corner of a cell made just before; so each point of the two rows of points in use keeps the last light it gave.
    const C3dVector& LightAt(Point at, int corner)
    {
        const Point point = at + kCornerOffsets[corner];
        const float height = m_data.cells[IndexOf(at)].heights[corner];
        CornerLight& known = m_cornerLights[static_cast<size_t>(point.y % 2 * (m_data.width + 1) + point.x)];
        if (known.row != point.y || std::bit_cast<uint32_t>(known.height) != std::bit_cast<uint32_t>(height))
            known = {.row = point.y, .height = height, .light = LightOn(CornerNormal(at, corner), m_light)};
        return known.light;
    }

    // Null where the wall has no record or no cell to lead to.
    const GND_SURFACE* WallRecord(int recordIndex, Point at, Point step) const
    {
        return m_ground.Contains(at + step) ? ElementAt(m_data.surfaces, recordIndex) : nullptr;
    }

    int AddWall(int recordIndex, Point at, Point step)
    {
        const GND_SURFACE* record = WallRecord(recordIndex, at, step);
        if (!record)
            return kNoSurface;
        const int across = step.x ? 1 : 2; // the corner one step on from corner 0
        Surface surface{.positions = {CornerOf(at, across), CornerOf(at, 3), CornerOf(at + step, 0),
                                      CornerOf(at + step, 3 - across)}};
        const auto& corners = surface.positions;
        const bool isAboveNext = corners[0].y + corners[1].y < corners[2].y + corners[3].y;
        const C3dVector onwards{static_cast<float>(step.x), 0, static_cast<float>(step.y)};
        surface.colours.fill(Modulate(record->colour, LightOn(isAboveNext ? onwards : -onwards, m_light)));
        return Add(*record, surface);
    }

    struct CornerLight {
        int row = -1; // of points
        float height = 0;
        C3dVector light;
    };

    C3dGround& m_ground;
    const GroundData& m_data;
    const WORLD_LIGHT& m_light;
    std::vector<const CTexture*> m_textures;
    std::vector<std::array<C3dVector, 2>> m_normals;
    std::vector<CornerLight> m_cornerLights;
};

C3dGround::C3dGround(const CGndRes& file, const WORLD_LIGHT& light, const C3dAttr& attr)
    : m_attr(attr), m_isCurrentFormat(file.IsCurrentFormat()), m_width(file.Data().width), m_height(file.Data().height),
      m_cellSize(file.Data().cellSize)
{
    const GroundData& data = file.Data();
    BuildLightmapAtlas(data);
    Builder builder(*this, data, light);
    m_cells.reserve(data.cells.size());
    m_surfaces.reserve(builder.CountSurfaces());
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x)
            m_cells.push_back(builder.MakeCell({x, y}));
    }
    BuildCellLightColors();
}

C3dGround::~C3dGround() = default;

void C3dGround::BuildLightmapAtlas(const GroundData& data)
{
    const std::span<const GND_LIGHTMAP> all = data.lightmaps;
    m_lightmaps.reserve(all.size());
    for (int i = 0; i < CountOf(all); ++i) {
        if (i % kLightmapsPerPage == 0) {
            Image page = PaintPage(all.subspan(i, std::min(kLightmapsPerPage, CountOf(all) - i)));
            m_lightmapPages.push_back(TexMgr().CreateTextureFromPixels(std::move(page), TextureKind::Lightmap));
        }
        Lightmap entry{.page = m_lightmapPages.back().get()};
        for (int corner = 0; corner < 4; ++corner) {
            // Inside the border, so that filtering never reaches a neighbour.
            constexpr int kShown = kLightmapSide - 2;
            const Point offset = kCornerOffsets[corner];
            const Point texel = PlaceInPage(i) + Point{1 + offset.x * kShown, 1 + offset.y * kShown};
            entry.coords[corner] = {static_cast<float>(texel.x) / kPageSide, static_cast<float>(texel.y) / kPageSide};
            entry.samples[corner] = TexelOf(all[i], kSampleTexels[corner]);
        }
        m_lightmaps.push_back(entry);
    }
}

// Each attribute cell mixes its own lightmap sample with those of its four neighbours, so every sample is looked up
// once, into a grid with a border of the white that lies off the ground.
void C3dGround::BuildCellLightColors()
{
    const Size cells{2 * m_width, 2 * m_height};
    const ptrdiff_t across = cells.width + 2;
    std::vector<Argb> samples(static_cast<size_t>(across * (cells.height + 2)), Argb(0xFFFFFFFF));
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (const Surface* top = TopOf({x, y})) {
                const std::array<Argb, 4>& four = m_lightmaps[top->lightmap].samples;
                const ptrdiff_t first = (2 * y + 1) * across + 2 * x + 1;
                std::copy_n(four.begin(), 2, samples.begin() + first);
                std::copy_n(four.begin() + 2, 2, samples.begin() + first + across);
            }
        }
    }
    const CellLightMeans means;
    std::vector<float> lowest(m_width); // of the ground cells under a row of attribute cells
    m_cellLightColours.reserve(static_cast<size_t>(cells.width) * cells.height);
    for (int y = 0; y < cells.height; ++y) {
        if (y % 2 == 0) {
            for (int x = 0; x < m_width; ++x)
                lowest[x] = GetCellHeightRange({x, y / 2}).minimum;
        }
        const ATTR_CELL* walked = m_attr.GetCell(0, y);
        const std::span<const ATTR_CELL> row(walked, walked ? std::min(cells.width, m_attr.Width()) : 0);
        for (int x = 0; x < cells.width; ++x) {
            const std::array<float, 4> heights = x < CountOf(row) ? row[x].heights : std::array<float, 4>{};
            m_cellLightColours.push_back(ComputeCellLightColor(
                heights, lowest[x / 2], &samples[static_cast<size_t>((y + 1) * across + x + 1)], across, means));
        }
    }
}

C3dGround::CellLightMeans::CellLightMeans()
{
    // The mean of five samples, over the full light of each channel.
    constexpr float kSampleCount = 5;
    for (int sum = 0; sum < CountOf(shadow); ++sum) {
        shadow[sum] = static_cast<float>(sum) / kSampleCount / 255;
        colour[sum] = static_cast<float>(sum) / kSampleCount / 128;
    }
}

// `sample` points at the cell's own sample in a grid of rows `across` long, with its neighbours all round it.
C3dVector C3dGround::ComputeCellLightColor(const std::array<float, 4>& heights, float groundTop, const Argb* sample,
                                           ptrdiff_t across, const CellLightMeans& means)
{
    constexpr float kShadowReach = 2.5f; // somebody higher above the ground, as on a bridge, is out of its shadow
    const float meanHeight = (heights[0] + heights[1] + heights[2] + heights[3]) / 4;
    if (groundTop - kShadowReach > meanHeight)
        return {1, 1, 1};

    int shadow = 0, red = 0, green = 0, blue = 0;
    for (const Argb mixed : {sample[0], sample[-across], sample[across], sample[1], sample[-1]}) {
        shadow += mixed.A();
        red += mixed.R();
        green += mixed.G();
        blue += mixed.B();
    }
    const auto channel = [&](int sum) { return means.shadow[shadow] + means.colour[sum]; };
    const C3dVector colour{channel(red), channel(green), channel(blue)};
    // Dividing by one changes nothing, and most cells are that light.
    const float brightest = std::max({1.0f, colour.x, colour.y, colour.z});
    return brightest > 1 ? colour / brightest : colour;
}
