// The files of one map.
#include "sample/kit/MapBuilder.h"

#include "base/Numeric.h"
#include "sample/Landmarks.h"
#include "sample/kit/Painter.h"
#include "sample/kit/Terrain.h"
#include "sample/kit/Writers.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace sample {
namespace {

// AddMap derives a terrain from the plan, and from that the walking grid, the ground, the world
// file and the minimap. The grid comes first because the landmark check, the server's text and the
// minimap all read it. GroundBuilder looks up the material of each ground corner once, then turns
// cells into surfaces while sharing textures and lightmaps, and adds border pictures to the folder
// as it meets them. Heights in the built data grow downwards, so the plan's water height is
// negated wherever it meets them.
constexpr int kTileSide = kMaterialSide / 2; // pixels of one ground cell
constexpr float kWallTile = 20;              // world units that a wall's picture covers
constexpr float kHighestStep = 3;            // that can be walked over
constexpr float kSteepestRise = 4.5f;        // within one cell
constexpr float kDeepestFord = 2;
constexpr float kNoWater = 10'000; // below any ground

using CornerMaterials = std::array<const Material*, 4>;

Ink ToInk(Argb pixel)
{
    return Hex(pixel.value);
}

// One ground cell where materials meet. Along an edge only that edge's corners count, so neighbours join up.
Image PaintBorderTile(const CornerMaterials& materials, Point phase)
{
    constexpr float kSharpness = 7, kNoiseScale = 8;
    Image tile({kTileSide, kTileSide});
    for (int y = 0; y < kTileSide; ++y) {
        for (int x = 0; x < kTileSide; ++x) {
            // The tile is a quarter of the material's picture, chosen by the phase: with phase.x
            // 1, column 5 reads column 69. This keeps the pattern running on into plain cells.
            const Point source{phase.x * kTileSide + x, phase.y * kTileSide + y};
            const Vec within = (ToVec({x, y}) + Vec{0.5f, 0.5f}) * (1.0f / kTileSide);
            float weights[4] = {};
            for (int i = 0; i < 4; ++i) {
                // A material at several corners pools its weight in its first slot, so it competes
                // as one. The four corner weights add up to 1, and those of the far corners fade
                // to nothing at an edge.
                weights[std::ranges::find(materials, materials[i]) - materials.begin()] +=
                    (kCorners[i].x ? within.x : 1 - within.x) * (kCorners[i].y ? within.y : 1 - within.y);
            }
            const int first = static_cast<int>(std::ranges::max_element(weights) - weights);
            // Weights are never negative, so -1 takes the winner out of the search for the
            // runner-up.
            const float most = std::exchange(weights[first], -1.0f);
            const int second = static_cast<int>(std::ranges::max_element(weights) - weights);
            const Material &a = *materials[first], &b = *materials[second];

            const float noise = Noise(ToVec(source) * (1 / kNoiseScale), 1, ToInt(kMaterialSide / kNoiseScale)) - 0.5f;
            // The two materials swap roles where the border is crossed. Flipping the noise by name
            // order cancels that swap, so the border wanders as one line instead of jumping.
            const float wander = std::min(a.raggedness, b.raggedness) * (a.name < b.name ? noise : -noise);
            // Without noise, equal weights give 0.5, and a lead of 1/14 or more leaves the leading
            // material pure.
            const float share = std::clamp(0.5f - (most - weights[second] + wander) * kSharpness, 0.0f, 1.0f);
            const Ink mixed = ToInk(a.picture.At(source)).Mix(ToInk(b.picture.At(source)), share);
            // The darkening peaks at 0.175 in the middle of the border, where share is 0.5, and
            // vanishes where one material is pure.
            tile.Row(y)[x] = Argb(mixed.Darker(share * (1 - share) * 0.7f).Packed());
        }
    }
    return tile;
}

// Keeps references to everything it is given, and pointers to the plan's materials, so all of
// these must outlive it. Materials are told apart by address, not by name. Build may run only
// once, because it moves the ground data out; MaterialAt works before and after it.
class GroundBuilder {
public:
    GroundBuilder(Folder& folder, const MapPlan& plan, const Terrain& terrain, const LightBaker& baker)
        : m_folder(folder), m_plan(plan), m_terrain(terrain), m_baker(baker)
    {
        // A ground cell is two attribute cells wide, and the far edge counts too: a side of 100
        // gives 51 corners each way, the row length that MaterialAt relies on.
        for (int y = 0; y <= plan.side; y += 2) {
            for (int x = 0; x <= plan.side; x += 2)
                m_materials.push_back(&plan.material(ToVec({x, y})));
        }
    }

    const Material* MaterialAt(Point corner) const { return m_materials[corner.y * (m_terrain.Side() + 1) + corner.x]; }

    GroundData Build()
    {
        m_ground.width = m_ground.height = m_terrain.Side();
        for (int y = 0; y < m_ground.height; ++y) {
            for (int x = 0; x < m_ground.width; ++x) {
                const Quad& top = m_terrain.Top({x, y});
                m_ground.cells.push_back({.heights = {top[0].y, top[1].y, top[2].y, top[3].y},
                                          .topSurface = AddTop({x, y}),
                                          .nextRowWall = AddWall({x, y}, {0, 1}),
                                          .nextColumnWall = AddWall({x, y}, {1, 0})});
            }
        }
        return std::move(m_ground);
    }

private:
    // Returns the index of the new surface, which the ground cells store.
    int Add(GND_SURFACE surface, const std::string& texture, const Quad& quad)
    {
        // The count is taken before the insertion, so a new texture gets the index at which its
        // name is pushed.
        const auto [known, isNew] = m_textures.try_emplace(texture, CountOf(m_textures));
        if (isNew)
            m_ground.textureNames.push_back(texture);
        surface.textureIndex = known->second;

        // Most of a map is evenly lit, and shares one lightmap.
        const GND_LIGHTMAP lightmap = m_baker.Bake(quad);
        // Even means one shadow level throughout and no coloured light, so the shadow level alone
        // can serve as the key for sharing.
        const bool isEven = std::ranges::count(lightmap.shadow, lightmap.shadow[0]) == CountOf(lightmap.shadow) &&
                            std::ranges::count(lightmap.colour, Rgb()) == CountOf(lightmap.colour);
        const int next = CountOf(m_ground.lightmaps);
        surface.lightmapIndex = isEven ? m_evenLightmaps.try_emplace(lightmap.shadow[0], next).first->second : next;
        // The index equals next only for a lightmap not yet stored: an uneven one, or the first
        // even one of its level.
        if (surface.lightmapIndex == next)
            m_ground.lightmaps.push_back(lightmap);

        m_ground.surfaces.push_back(surface);
        return CountOf(m_ground.surfaces) - 1;
    }

    int AddTop(Point cell)
    {
        CornerMaterials materials;
        for (int i = 0; i < 4; ++i)
            materials[i] = MaterialAt(cell + kCorners[i]);
        const Point phase{cell.x % 2, cell.y % 2};
        // Red falls fastest and green slowest. With mottling 0.1 and noise 0.5, dimming is 0.05
        // and the colour becomes 0.94, 0.96, 0.95.
        const float dimming = materials[0]->mottling * Noise(ToVec(cell) * 0.4f, 5);
        GND_SURFACE surface{.colour = Argb(Ink{1 - dimming * 1.2f, 1 - dimming * 0.8f, 1 - dimming, 1}.Packed())};

        if (std::ranges::count(materials, materials[0]) < 4) {
            const std::string name = fmt::format("ground\\{}_{}_{}_{}_{}{}.bmp", materials[0]->name, materials[1]->name,
                                                 materials[2]->name, materials[3]->name, phase.x, phase.y);
            // The name holds the four materials in corner order and the phase, which settle the
            // whole picture, so cells with the same name share one file.
            if (!m_folder.Contains("texture\\" + name))
                AddTexture(m_folder, name, PaintBorderTile(materials, phase));
            return Add(surface, name, m_terrain.Top(cell));
        }
        for (int i = 0; i < 4; ++i) {
            // Half a picture per cell: in a cell of phase 1 the coordinates run from 0.5 to 1, and
            // the next cell starts again at 0.
            const Vec uv = ToVec(phase + kCorners[i]) * 0.5f;
            surface.u[i] = uv.x;
            surface.v[i] = uv.y;
        }
        return Add(surface, TextureOf(*materials[0]), m_terrain.Top(cell));
    }

    // Returns -1 where the neighbours meet without a wall.
    int AddWall(Point cell, Point step)
    {
        const std::optional<Quad> wall = m_terrain.Wall(cell, step);
        if (!wall)
            return -1;
        GND_SURFACE surface;
        for (int i = 0; i < 4; ++i) {
            // The picture advances by half for each cell along the wall, while its vertical place
            // follows world height. Walls of different heights therefore line up: a corner at 30
            // gets v 1.5.
            surface.u[i] = static_cast<float>((step.x ? cell.y : cell.x) % 2 + i % 2) / 2;
            surface.v[i] = (*wall)[i].y / kWallTile;
        }
        return Add(surface, TextureOf(*m_plan.wall), *wall);
    }

    Folder& m_folder;
    const MapPlan& m_plan;
    const Terrain& m_terrain;
    const LightBaker& m_baker;
    std::vector<const Material*> m_materials; // by ground corner
    GroundData m_ground;
    std::map<std::string, int> m_textures;
    std::map<uint8_t, int> m_evenLightmaps;
};

// The box is centred on the origin before it is turned, so the prop turns about its own middle,
// and only then moved into place.
Shape FootprintOf(const Placement& placement)
{
    const Vec size = placement.prop->footprint * placement.scale;
    return Shape::Box(-size.x / 2, -size.y / 2, size.x, size.y).Turned(-placement.degrees).Moved(placement.at);
}

ATTR_CELL MakeAttrCell(const MapPlan& plan, const Terrain& terrain, Point at)
{
    const Vec centre = ToVec(at) + Vec{0.5f, 0.5f};
    ATTR_CELL cell{.type = plan.type(centre)};
    for (int i = 0; i < 4; ++i) {
        // An attribute cell is a quarter of a ground cell. For at.x 5 that is ground cell 2, from
        // halfway across to its far edge.
        const Vec within = ToVec(Point{at.x % 2, at.y % 2} + kCorners[i]) * 0.5f;
        cell.heights[i] = PointOn(terrain.Top({at.x / 2, at.y / 2}), within.x, within.y).y;
    }

    // Smaller numbers are higher up, so the minimum is the highest corner.
    const auto [highest, lowest] = std::ranges::minmax(cell.heights);
    // Compares the ground just beyond the cell's edge with the ground just inside. Only a drop
    // counts, so the cell on top of a wall is blocked and the one at its foot is not.
    const auto overlooks = [&](Vec way) {
        return terrain.SurfaceAt(centre + way * 0.51f).y - terrain.SurfaceAt(centre + way * 0.49f).y > kHighestStep;
    };
    const Vec outwards = ToVec({at.x % 2 * 2 - 1, at.y % 2 * 2 - 1}); // walls stand between ground cells only
    // Steepness wins over water. With the water at 5, its surface lies at -5, and a lowest corner
    // beyond -3 is more than 2 deep.
    if (lowest - highest > kSteepestRise || overlooks({outwards.x, 0}) || overlooks({0, outwards.y}))
        cell.type = CellType::Wall;
    else if (plan.waterHeight && lowest > kDeepestFord - *plan.waterHeight)
        cell.type = CellType::Cliff;
    return cell;
}

AttrData BuildGrid(const MapPlan& plan, const Terrain& terrain)
{
    AttrData grid{.width = plan.side, .height = plan.side};
    // One pixel stands for one cell, so the alpha tells how much of the cell the props cover.
    Canvas props(plan.side, plan.side);
    for (const Placement& placement : plan.props) {
        if (placement.prop->footprint.x > 0)
            props.Fill(FootprintOf(placement), ink::kBlack);
    }
    const Image covered = props.ToImage();
    for (int y = 0; y < plan.side; ++y) {
        for (int x = 0; x < plan.side; ++x) {
            grid.cells.push_back(MakeAttrCell(plan, terrain, {x, y}));
            // Above 96 of 255, about 38 percent, the cell is blocked whatever the terrain gave it.
            // Props that merely graze a cell leave it open.
            if (covered.At({x, y}).A() > 96)
                grid.cells.back().type = CellType::Wall;
        }
    }
    return grid;
}

// Floods outwards from the first landmark in four directions, so a diagonal gap does not count as
// a way through. The plan needs at least one landmark. The grid is a copy, because reached cells
// are marked in it.
void CheckLandmarks(const MapPlan& plan, AttrData grid)
{
    constexpr CellType kReached{-1};
    const auto typeAt = [&](Point at) -> CellType& { return grid.cells[at.y * grid.width + at.x].type; };
    for (std::vector<Point> open{plan.landmarks.front()}; !open.empty();) {
        const Point at = open.back();
        open.pop_back();
        // The bounds are tested before the cell is read. A marked cell is no longer Open, so it is
        // expanded once and the loop ends.
        if (!Rect{0, 0, grid.width, grid.height}.Contains(at) || typeAt(at) != CellType::Open)
            continue;
        typeAt(at) = kReached;
        open.insert(open.end(), {at + Point{1, 0}, at - Point{1, 0}, at + Point{0, 1}, at - Point{0, 1}});
    }
    for (const Point at : plan.landmarks) {
        if (typeAt(at) != kReached)
            throw std::runtime_error(fmt::format("{}: cell {}, {} cannot be walked to", plan.name, at.x, at.y));
    }
}

std::string DrawGridForServer(const AttrData& grid)
{
    std::string text;
    for (const ATTR_CELL& cell : grid.cells) {
        text += IsOneOf(cell.type, CellType::Wall, CellType::Cliff) ? kBlockedCell : kOpenCell;
        // The text length includes the line breaks, hence width + 1: at width 3, breaks follow at
        // lengths 3 and 7.
        if (std::ssize(text) % (grid.width + 1) == grid.width)
            text += '\n';
    }
    return text;
}

WorldData BuildWorld(const MapPlan& plan, const Terrain& terrain)
{
    const int reach = ToInt(static_cast<float>(plan.side) * kCellSize / 2);
    WorldData world{.attrFile = plan.name + ".gat",
                    .groundFile = plan.name + ".gnd",
                    .light = plan.light,
                    .extents = {-reach, reach, -reach, reach},
                    .water = {.level = plan.waterHeight ? -*plan.waterHeight : kNoWater, .waveHeight = 0.3f}};
    for (const Placement& placement : plan.props) {
        world.models.push_back({.name = fmt::format("prop {}", world.models.size()),
                                .modelName = placement.prop->file,
                                .position = terrain.SurfaceAt(placement.at),
                                .rotation = {0, placement.degrees, 0},
                                .scale = {placement.scale, placement.scale, placement.scale},
                                .animationSpeed = placement.prop->animationSpeed});
    }
    for (const EffectPlacement& effect : plan.effects) {
        world.effectSources.push_back({.name = fmt::format("effect {}", world.effectSources.size()),
                                       .position = terrain.SurfaceAt(effect.at) + C3dVector{0, effect.lift, 0},
                                       .effectId = effect.effectId});
    }
    return world;
}

Ink MeanOf(const Material& material)
{
    Ink mean;
    // A running mean: sample i gets the share 1 / (i + 1), so the first replaces the empty start.
    // As 37 and 128 have no common factor, the samples touch each column and each row once.
    for (int i = 0; i < kMaterialSide; ++i)
        mean = mean.Mix(ToInk(material.picture.At({i, i * 37 % kMaterialSide})), 1 / static_cast<float>(i + 1));
    return mean;
}

Canvas PaintMinimap(const MapPlan& plan, const Terrain& terrain, const GroundBuilder& ground, const AttrData& grid)
{
    constexpr int kSide = 256;
    const float scale = kSide / static_cast<float>(plan.side);
    std::map<const Material*, Ink> inks;
    Canvas canvas(kSide, kSide);
    canvas.Shade([&](Vec pixel) {
        // North is up on the minimap while pixel rows run downwards, so y is turned over here and
        // again for the props below.
        const Vec place = Vec{pixel.x, kSide - pixel.y} * (1 / scale);
        const Material* material = ground.MaterialAt({ToInt(place.x / 2 + 0.5f), ToInt(place.y / 2 + 0.5f)});
        if (!inks.contains(material))
            inks[material] = MeanOf(*material);
        // Ground at -3 under water at 5 is 2 deep. The blue is full from a depth of 10.
        const float depth = plan.waterHeight ? terrain.SurfaceAt(place).y + *plan.waterHeight : 0;
        if (depth > 0)
            return ink::kSky.Mix(ink::kBlue, std::min(depth / 10, 1.0f));
        const bool isOpen = grid.cells[ToInt(place.y) * grid.width + ToInt(place.x)].type == CellType::Open;
        return isOpen ? inks[material].Lighter(0.15f) : inks[material].Darker(0.35f);
    });
    for (const Placement& placement : plan.props) {
        const Prop& prop = *placement.prop;
        // Small props would hardly show at this scale, so they become dots with a radius of 1.7
        // cells.
        const Shape outline = prop.footprint.x > 3 ? FootprintOf(placement) : Shape::Circle(placement.at, 1.7f);
        if (prop.onMinimap.a > 0)
            canvas.Solid(outline.Scaled(scale, -scale).Moved({0, kSide}), prop.onMinimap, 0.5f);
    }
    return canvas;
}

} // namespace

std::string TextureOf(const Material& material)
{
    return "ground\\" + material.name + ".bmp";
}

void AddMap(Folder& folder, const MapPlan& plan)
{
    const Terrain terrain(plan);
    const AttrData grid = BuildGrid(plan, terrain);
    // Comes before the first file is added, so a landmark out of reach throws with the folder
    // untouched.
    CheckLandmarks(plan, grid);
    const LightBaker baker(plan, terrain);
    GroundBuilder ground(folder, plan, terrain, baker);

    folder.Add(plan.name + ".gat", WriteGat(grid));
    folder.AddLoose("server\\" + plan.name + ".txt", DrawGridForServer(grid));
    folder.Add(plan.name + ".gnd", WriteGnd(ground.Build()));
    folder.Add(plan.name + ".rsw", WriteRsw(BuildWorld(plan, terrain)));
    AddTexture(folder, InterfaceFolder("map") + plan.name + ".bmp", PaintMinimap(plan, terrain, ground, grid));
}

} // namespace sample
