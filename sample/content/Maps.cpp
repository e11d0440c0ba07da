// The plans of the sample maps: the town, the meadow south of it, a cave, the inn, and a yard for tests.
#include "base/Numeric.h"
#include "sample/Landmarks.h"
#include "sample/content/Scenery.h"

#include <algorithm>
#include <span>

namespace sample {
namespace {

// Five functions each describe one map as a MapPlan: functions for height, material and cell type,
// plus light, landmarks and, but for the yard, props. Town, field and cave set their shape by
// distances to points and lines, while the inn and the yard use plain rectangles. Town and field
// place their main props by hand and then strew wild ones, which ask the same height and cover
// functions where they may stand. The area at the end makes materials and props first, since the
// plans refer to them, and then adds the maps. Town and field share this daylight, and the cave
// borrows its direction.
const WORLD_LIGHT kDaylight{C3dVector{-0.45f, -0.8f, -0.4f}.Normalized(), {0.95f, 0.92f, 0.85f}, {0.42f, 0.44f, 0.5f}};

// Cell (3, 4) becomes (3.5, 4.5).
Vec CentreOf(Point cell)
{
    return {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f};
}

// The position is turned into a whole cell first, so an area is matched cell by cell and not by
// exact distance.
bool IsIn(Vec at, const Rect& area)
{
    return area.Contains({ToInt(at.x), ToInt(at.y)});
}

// 0 at `from`, 1 at `to`, and easing between them.
float Ease(float value, float from, float to)
{
    // This also works with `from` above `to`, which many callers use to rise as a value falls:
    // Ease(26, 36, 16) has share -10 / -20 = 0.5 and gives 0.5. The two ends must differ, as their
    // difference is the divisor.
    const float share = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return share * share * (3 - 2 * share);
}

// The distance to the nearest point on a chain of straight legs. With fewer than two points there
// is no leg, and the result stays at the huge starting value.
float DistanceTo(Vec at, std::span<const Vec> line)
{
    float least = 1e9f;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const float x = at.x - line[i].x, y = at.y - line[i].y;
        const float legX = line[i + 1].x - line[i].x, legY = line[i + 1].y - line[i].y;
        // How far along the leg the nearest point lies, held to its ends. For (103, 50) and the
        // leg from (100, 30) to (100, 118) it is 20 * 88 / 88² = 0.227, which leaves a distance of
        // 3. Neighbouring points must differ, or the squared length is zero.
        const float share = std::clamp((x * legX + y * legY) / (legX * legX + legY * legY), 0.0f, 1.0f);
        least = std::min(least, std::hypot(x - legX * share, y - legY * share));
    }
    return least;
}

// Nobody walks so near the edge that it would show.
std::function<CellType(Vec)> OpenWithin(const Rect& area)
{
    // The area is captured by value, because the function is stored in a plan and outlives the
    // caller's temporary rectangle.
    return [=](Vec cell) { return IsIn(cell, area) ? CellType::Open : CellType::Wall; };
}

std::vector<Point> LandmarksOf(std::string_view map, Point start, std::span<const Point> spots)
{
    std::vector<Point> landmarks{start};
    landmarks.insert(landmarks.end(), spots.begin(), spots.end());
    // Both ends of a warp count, the cell that leaves this map and the cell where one arrives from
    // another, so Strew keeps props off either.
    for (const Warp& warp : kWarps) {
        if (warp.map == map)
            landmarks.push_back(warp.cell);
        if (warp.toMap == map)
            landmarks.push_back(warp.toCell);
    }
    return landmarks;
}

// The plan keeps a pointer to the prop, so the props must live until the map has been added. One
// angle serves the whole list of places.
void Place(MapPlan& plan, const Prop& prop, std::initializer_list<Vec> places, float degrees = 0)
{
    for (const Vec at : places)
        plan.props.push_back({&prop, at, degrees});
}

// One chance in each square of `spacing` cells; nothing lands near a landmark or another prop.
void Strew(MapPlan& plan, int spacing, float clearance, const std::function<const Prop*(Vec at, float chance)>& choose)
{
    // A copy from before the strewing: new props are tested against those already in the plan, so
    // Place has to be called first. Between strewn ones, the margin of two cells in each square
    // does the spacing.
    const std::vector<Placement> placed = plan.props;
    // A square that would stick out over the far edge is dropped. With side 200 and spacing 7, 28
    // squares cover 196 cells and the last four stay bare.
    for (int y = 0; y + spacing <= plan.side; y += spacing) {
        for (int x = 0; x + spacing <= plan.side; x += spacing) {
            // The number tells the draws of one square apart: 1 and 2 give the position, 3 the
            // choice, 4 the angle and 5 the size.
            const auto draw = [&](int which) { return Scatter(x, y, which); };
            const Vec at = CentreOf({x + ToInt(draw(1) * (spacing - 2)), y + ToInt(draw(2) * (spacing - 2))});
            const Prop* prop = choose(at, draw(3));
            const auto isNearLandmark = [&](Point cell) { return (CentreOf(cell) - at).Length() < clearance; };
            const auto isNearProp = [&](const Placement& other) {
                // Half the footprint's diagonal plus a margin: a prop of 6 by 8 keeps others 10 /
                // 2 + 2.5 = 7.5 cells from its centre.
                return (other.at - at).Length() < other.prop->footprint.Length() / 2 + 2.5f;
            };
            // A null prop means that the square stays empty. What passes gets a random turn and a
            // size that starts at 0.8 and grows by up to 0.4 as the draw nears 1.
            if (prop && std::ranges::none_of(plan.landmarks, isNearLandmark) &&
                std::ranges::none_of(placed, isNearProp))
                plan.props.push_back({prop, at, 360 * draw(4), 0.8f + 0.4f * draw(5)});
        }
    }
}

const Material& Greenery(const Materials& materials, Vec at)
{
    // The small factor stretches the noise, so that meadow comes in patches rather than single
    // cells. The result refers to the member itself, which lets callers compare addresses to see
    // if a place is green.
    return Noise(at * 0.11f, 4) > 0.66f ? materials.meadow : materials.grass;
}

// `woods` is the share of the places that get a tree.
const Prop* WildProp(const Props& props, float chance, float woods)
{
    // Trees split 40, 48 and 12 in a hundred. With woods 0.35, chances below 0.14 give a pine,
    // below 0.308 an oak and below 0.35 an autumn oak.
    if (chance < woods)
        return chance < woods * 0.4f ? &props.pine : chance < woods * 0.88f ? &props.oak : &props.autumnOak;
    // Boulders and bushes take the top fifth of the chances, and what lies between the trees and
    // 0.8 stays empty. Woods above 0.8 would start to eat into the bushes.
    return chance > 0.94f ? &props.boulder : chance > 0.8f ? &props.bush : nullptr;
}

namespace town {

constexpr Vec kPlaza{100, 100};
constexpr Vec kTarn{158, 96};
constexpr Vec kHighStreet[] = {{100, 30}, {100, 118}};
constexpr Vec kCrossStreet[] = {{50, 100}, {100, 100}, {110, 96}, {134, 96}};
constexpr Vec kMillLane[] = {{86, 108}, {85, 144}, {100, 148}, {115, 144}, {114, 108}};
constexpr Rect kFountainCourt{96, 100, 9, 7};
constexpr Rect kWalled{42, 62, 150, 108};
// The ramps end at y 126 + 10 = 136, which is the terrace's edge, and Mill Lane runs up their
// middles at x 85 and 115. Move these together.
constexpr Rect kRamps[] = {{82, 126, 6, 10}, {112, 126, 6, 10}};
constexpr float kTerraceEdge = 136, kTerraceHeight = 12, kWallHeight = 14;

bool IsTownWall(Vec cell)
{
    // The gate is a gap in the low-y wall, within 8 cells of the plaza's x. Without the test on y,
    // the far wall would open too.
    const bool isGate = std::abs(cell.x - kPlaza.x) < 8 && cell.y < kPlaza.y;
    // The wall is the band two cells wide between the walled area and the same area grown by two
    // on each side.
    return IsIn(cell, {kWalled.x - 2, kWalled.y - 2, kWalled.width + 4, kWalled.height + 4}) && !IsIn(cell, kWalled) &&
           !isGate;
}

// 1 at the shore.
float TarnDistance(Vec at)
{
    // An ellipse with radii 22 and 26, its outline roughened by noise. Where the noise is 0.5 it
    // adds nothing, and (180, 96) gives exactly 1.
    return std::hypot((at.x - kTarn.x) / 22, (at.y - kTarn.y) / 26) + 0.2f * (Noise(at * 0.1f, 2) - 0.5f);
}

// `corner` is the point being measured and `cell` the cell that asks. Two cells may therefore
// differ at a corner they share, which is what makes the terrace and the walls rise upright.
float Height(Vec corner, Vec cell)
{
    float height = cell.y > kTerraceEdge ? kTerraceHeight : 0;
    // A ramp replaces the ground height and climbs evenly: at corner y 131 it is 12 * 5 / 10 = 6,
    // and at 136 it meets the terrace.
    for (const Rect& ramp : kRamps) {
        if (IsIn(cell, ramp))
            height = kTerraceHeight * (corner.y - static_cast<float>(ramp.y)) / static_cast<float>(ramp.height);
    }
    // Hills fade in beyond three of the sides. Taking the greatest share instead of the sum keeps
    // the corners from piling up.
    const float beyondWalls = std::max({Ease(corner.x, 36, 16), Ease(corner.y, 52, 30), Ease(corner.y, 176, 196)});
    // The tarn's bed starts to sink at 1.15 and is a full 10 down at 0.6, below the plan's water
    // height of -2.
    height += 16 * beyondWalls * Noise(corner * 0.06f, 1) - 10 * Ease(TarnDistance(corner), 1.15f, 0.6f);
    // The wall stands on whatever ground is there, so on the terrace its top is at 12 + 14 = 26,
    // before any hills.
    return height + (IsTownWall(cell) ? kWallHeight : 0);
}

const Material& Cover(const Materials& materials, Vec at)
{
    // The larger of the two offsets makes the plaza a square, not a circle. The tests below run in
    // order of rank: plaza, shore, wall, streets, and greenery for the rest.
    const float fromPlaza = std::max(std::abs(at.x - kPlaza.x), std::abs(at.y - kPlaza.y));
    if (fromPlaza < 17) {
        const bool isInlay = IsIn(at, kFountainCourt) || (at.x == kPlaza.x && at.y < kPlaza.y);
        return isInlay || fromPlaza > 15 ? materials.bricks : materials.flagstones;
    }
    // Slightly wider than the 1.15 where the ground begins to sink, so the whole bank is sand.
    if (TarnDistance(at) < 1.16f)
        return materials.sand;
    // Looking one cell to either side along the diagonal carries the masonry a little past the
    // wall's foot.
    if (IsTownWall(at - Vec{1, 1}) || IsTownWall(at + Vec{1, 1}))
        return materials.masonry;
    if (DistanceTo(at, kHighStreet) < 3.5f)
        return at.y < 56 ? materials.dirt : materials.cobbles;
    if (DistanceTo(at, kCrossStreet) < 3.5f)
        return materials.cobbles;
    return DistanceTo(at, kMillLane) < 2.6f ? materials.dirt : Greenery(materials, at);
}

MapPlan Plan(const Materials& materials, const Props& props)
{
    // The material function captures `materials` by reference, so the plan must not outlive them.
    MapPlan plan{.name = std::string(kTown),
                 .side = 200,
                 .height = Height,
                 .material = [&](Vec at) -> const Material& { return Cover(materials, at); },
                 .type = OpenWithin({40, 48, 146, 124}),
                 .wall = &materials.masonry,
                 .waterHeight = -2,
                 .light = kDaylight,
                 .shadowDepth = 0.38f,
                 .landmarks = LandmarksOf(kTown, kTownStart, kTownNpcSpots)};
    // Taking the half cell off again puts the fountain on the cell's corner. The effect below uses
    // the same point and has to move with it.
    Place(plan, props.fountain, {CentreOf(kTownFountain) - Vec{0.5f, 0.5f}});
    constexpr int kParticleFountain = 974; // its spray is tuned by the town's effect-tool script
    plan.effects.push_back({kParticleFountain, CentreOf(kTownFountain) - Vec{0.5f, 0.5f}, -4});
    Place(plan, props.inn, {{100.5f, 123}});
    Place(plan, props.windmill, {{100, 156}});
    Place(plan, props.tower, {{94, 61}, {106, 61}});
    Place(plan, props.cottages[0], {{78.5f, 108}, {125.5f, 86}, {68.5f, 122}, {72.5f, 150}});
    Place(plan, props.cottages[1], {{122, 104}, {68, 108}, {126, 120}, {126, 150}, {58, 88}});
    Place(plan, props.cottages[2], {{56.5f, 108}, {73.5f, 88}, {140.5f, 146}});
    Place(plan, props.cottages[0], {{90, 73.5f}}, -90);
    Place(plan, props.cottages[2], {{110, 73.5f}}, 90);
    Place(plan, props.stall, {{110.5f, 111}, {90.5f, 111}});
    Place(plan, props.lamp,
          {{94.5f, 100.5f},
           {105.5f, 100.5f},
           {96.5f, 81.5f},
           {104.5f, 81.5f},
           {96.5f, 118.5f},
           {104.5f, 118.5f},
           {72.5f, 103.5f},
           {128.5f, 99.5f}});
    Place(plan, props.bench, {{86.5f, 94.5f}, {114.5f, 92.5f}}, 90);
    Place(plan, props.barrel, {{113.5f, 110.5f}, {87.5f, 110.5f}, {62.5f, 105.5f}, {109.5f, 119.5f}, {104.5f, 154.5f}});
    Place(plan, props.crate, {{113.5f, 108.5f}, {63.5f, 106.5f}, {117.5f, 102.5f}, {95.5f, 154.5f}}, 20);
    Place(plan, props.fence, {{92, 137.5f}, {96, 137.5f}, {100, 137.5f}, {104, 137.5f}, {108, 137.5f}});
    Place(plan, props.autumnOak, {{81.5f, 82.5f}, {118.5f, 80.5f}});
    Strew(plan, 7, 4, [&](Vec at, float chance) -> const Prop* {
        const bool isGreen = IsOneOf(&Cover(materials, at), &materials.grass, &materials.meadow);
        // Both heights are taken at the same corner, so smooth slopes cancel out and just the
        // steps between cells show. At y 135.5 the cells at 137.5 and 133.5 give 12 and 0, and the
        // place is refused.
        const bool isLevel = std::abs(Height(at, at + Vec{2, 2}) - Height(at, at - Vec{2, 2})) < 1;
        return isGreen && isLevel ? WildProp(props, chance, IsIn(at, kWalled) ? 0.35f : 0.6f) : nullptr;
    });
    return plan;
}

} // namespace town

namespace field {

constexpr Vec kRoad[] = {{80, 160}, {80, 134}, {76, 116}, {82, 96}, {78, 72}, {66, 50}, {72, 22}};
constexpr Vec kCaveTrail[] = {{77, 116}, {100, 112}, {116, 108}, {124, 112}, {124, 119}};
constexpr Vec kBrook[] = {{0, 78}, {30, 84}, {52, 72}, {78, 68}, {108, 74}, {134, 60}, {160, 62}};
constexpr Rect kWalked{18, 18, 124, 131};

bool IsCrag(Vec cell)
{
    // The noise depends on y alone, so each row has one x where the crag begins, somewhere beyond
    // 106. The cave mouth stands at y 121.5, right at its foot.
    return cell.y > 122 && cell.x > 106 + 8 * Noise({0, cell.y * 0.15f}, 3);
}

float Height(Vec corner, Vec cell)
{
    const float fromBrook = DistanceTo(corner, kBrook);
    // Hills flatten to nothing within 4 cells of the brook, which leaves the bed's depth to the
    // next line.
    const float hills = 15 * Noise(corner * 0.045f, 7) * Ease(fromBrook, 4, 22);
    // At x 84 the offset is 7, halfway from 4 to 10, so the bed is 5.6 deep. At the ford it is
    // 3.2, which is 1.2 below the water height of -2.
    const float bed = std::lerp(3.2f, 8.0f, Ease(std::abs(corner.x - 77), 4, 10)); // shallow at the ford
    return hills - bed * Ease(fromBrook, 8, 2) + (IsCrag(cell) ? 20 : 0);
}

const Material& Cover(const Materials& materials, Vec at)
{
    // Sand is tested before the road, so the road gives way to sand where it crosses the brook.
    if (DistanceTo(at, kBrook) < 7)
        return materials.sand;
    if (DistanceTo(at, kRoad) < 2.6f || DistanceTo(at, kCaveTrail) < 1.7f)
        return materials.dirt;
    return Greenery(materials, at);
}

MapPlan Plan(const Materials& materials, const Props& props)
{
    MapPlan plan{.name = std::string(kField),
                 .side = 160,
                 .height = Height,
                 .material = [&](Vec at) -> const Material& { return Cover(materials, at); },
                 .type = OpenWithin(kWalked),
                 .wall = &materials.rock,
                 .waterHeight = -2,
                 .light = kDaylight,
                 .shadowDepth = 0.38f,
                 .landmarks = LandmarksOf(kField, kFieldStart, kFieldMonsterSpots)};
    Place(plan, props.caveMouth, {{124.5f, 121.5f}});
    // The fence leaves a gap around the road at x 80, with a lamp on either side of it.
    Place(plan, props.fence, {{74, 145.5f}, {70, 145.5f}, {86, 145.5f}, {90, 145.5f}});
    Place(plan, props.lamp, {{76.5f, 145.5f}, {83.5f, 145.5f}});
    Strew(plan, 6, 8.5f, [&](Vec at, float chance) -> const Prop* {
        const bool isGreen = IsOneOf(&Cover(materials, at), &materials.grass, &materials.meadow);
        // Where one can walk, the noise thins the trees from 0.6 down to open ground; beyond that
        // the woods are dense.
        const float woods = IsIn(at, kWalked) ? 0.6f * Ease(Noise(at * 0.05f, 9), 0.35f, 0.8f) : 0.8f;
        // Places where the crag begins or ends within two cells are refused, so that nothing hangs
        // over its edge.
        return isGreen && IsCrag(at + Vec{2, 2}) == IsCrag(at - Vec{2, 2}) ? WildProp(props, chance, woods) : nullptr;
    });
    return plan;
}

} // namespace field

namespace cave {

// The tunnel comes back to (40, 40), which closes a loop.
constexpr Vec kTunnel[] = {{40, 10}, {41, 24}, {40, 40}, {22, 52}, {36, 64}, {56, 58}, {54, 44}, {40, 40}};
constexpr Vec kPool{49, 35};

// Negative inside the rock.
float Room(Vec at)
{
    // Half the tunnel's width minus the distance to its middle line. With noise 0.5 it is 5 on the
    // line and 0 five cells away.
    float room = 3.5f + 3 * Noise(at * 0.2f, 6) - DistanceTo(at, kTunnel);
    // The greatest value wins, which joins the tunnel, a round hall of radius 10 at each monster
    // spot and the pool's surroundings into one space.
    for (const Point hall : kCaveMonsterSpots)
        room = std::max(room, 10 - (at - CentreOf(hall)).Length());
    return std::max(room, 7 - (at - kPool).Length());
}

float Height(Vec corner, Vec)
{
    // The cell is ignored here, so the rock climbs as a slope and not as a step: it is 15 higher
    // where Room is -3.5. The pool's bed sinks by 8 between 6 and 2 cells from its centre.
    return 2 * Noise(corner * 0.2f, 2) + 15 * Ease(Room(corner), 0, -3.5f) - 8 * Ease((corner - kPool).Length(), 6, 2);
}

MapPlan Plan(const Materials& materials, const Props& props)
{
    MapPlan plan{.name = std::string(kCave),
                 .side = 80,
                 .height = Height,
                 .material = [&](Vec at) -> const Material& {
                     // Rock goes on to -5, past the top of the slope at -3.5, so darkness begins
                     // on the level part. Cell types use the same zero line as the floor.
                     return Room(at) > 0 ? materials.caveFloor : Room(at) > -5 ? materials.rock : materials.darkness;
                 },
                 .type = [](Vec cell) { return Room(cell) > 0 ? CellType::Open : CellType::Wall; },
                 .wall = &materials.rock,
                 .waterHeight = -1.5f,
                 .light = {kDaylight.direction, {0.75f, 0.82f, 0.92f}, {0.5f, 0.54f, 0.64f}},
                 .shadowDepth = 0.2f,
                 .openLight = 0.8f,
                 .landmarks = LandmarksOf(kCave, kCaveStart, kCaveMonsterSpots)};
    Strew(plan, 3, 3, [&](Vec at, float chance) -> const Prop* {
        // Props keep to a strip along the rock, which leaves the middle of the way clear, and stay
        // off the pool's sinking bed.
        if (Room(at) < 0.5f || Room(at) > 2.2f || (at - kPool).Length() < 6)
            return nullptr;
        return chance < 0.35f ? &props.glowcap : chance < 0.65f ? &props.stalagmite : nullptr;
    });
    constexpr int kParticleFountain = 974; // the pool's mist, tuned by the cave's effect-tool script
    plan.effects.push_back({kParticleFountain, kPool, -1});
    return plan;
}

} // namespace cave

// The south wall is low, or it would hide the room.
MapPlan InnPlan(const Materials& materials, const Props& props)
{
    // Static, so the functions stored in the plan can use them without a capture and after this
    // function has returned. The porch ends at y 22, where the room begins.
    static constexpr Rect kRoom{22, 22, 20, 20}, kPorch{30, 18, 6, 4};
    const auto isFloor = [](Vec cell) { return IsIn(cell, kRoom) || IsIn(cell, kPorch); };
    MapPlan plan{
        .name = std::string(kInn),
        .side = 64,
        .height = [=](Vec, Vec cell) { return isFloor(cell)      ? 0.0f
                                              : cell.y < kRoom.y ? 4
                                                                 : 20; },
        .material = [&](Vec at) -> const Material& {
            // The carpet lies within the planks and so has to be tested first.
            if (IsIn(at, {31, 24, 4, 11}))
                return materials.carpet;
            // Both areas are one cell larger than the floor on the far sides, so its border there
            // is still planks and not darkness.
            return IsIn(at, {22, 22, 21, 21}) || IsIn(at, {30, 18, 7, 5}) ? materials.planks : materials.darkness;
        },
        .type = [=](Vec cell) { return isFloor(cell) ? CellType::Open : CellType::Wall; },
        .wall = &materials.panelling,
        .light = {C3dVector{-0.15f, -0.9f, -0.4f}.Normalized(), {0.9f, 0.8f, 0.65f}, {0.55f, 0.5f, 0.46f}},
        .shadowDepth = 0.25f,
        .openLight = 0.85f,
        .landmarks = LandmarksOf(kInn, kInnStart, kInnNpcSpots)};
    Place(plan, props.counter, {{32, 37.5f}});
    Place(plan, props.hearth, {{25, 41}});
    Place(plan, props.table, {{25.5f, 27}, {38.5f, 27}, {25.5f, 34}, {38.5f, 33}});
    // The benches stand 1.6 cells beyond their tables in y, so a table and its bench move
    // together.
    Place(plan, props.bench, {{25.5f, 28.6f}, {38.5f, 28.6f}, {25.5f, 35.6f}, {38.5f, 34.6f}});
    Place(plan, props.barrel, {{35.5f, 41.3f}, {36.8f, 41.3f}, {40.5f, 41.3f}});
    Place(plan, props.crate, {{38.5f, 41.3f}, {41.3f, 39.5f}});
    return plan;
}

MapPlan YardPlan(const Materials& materials)
{
    // Cells of the wall are flat at 10; elsewhere the ground is level up to the slope's y and then
    // rises one for each cell, so five cells on it is 5 high. The light is ambient alone.
    return {.name = std::string(kYard),
            .side = 64,
            .height = [](Vec corner,
                         Vec cell) { return IsIn(cell, kYardWall) ? 10 : std::max(corner.y - kYardSlope.y, 0.0f); },
            .material = [&](Vec) -> const Material& { return materials.grass; },
            .type = [](Vec cell) { return IsIn(cell, kYardPit) ? CellType::Cliff : CellType::Open; },
            .wall = &materials.masonry,
            .light = {.ambient = {0.4f, 0.4f, 0.4f}},
            .landmarks = {kYardStart}};
}

} // namespace

SAMPLE_AREA(Maps)
{
    // These locals must outlast the loop: the plans hold pointers and references to them, and
    // AddMap is given the plans while both still exist.
    const Materials materials = AddMaterials(folder);
    AddPropTextures(folder);
    const Props props = AddProps(folder, materials);
    // The whole list of plans is built before the first map is added.
    for (const MapPlan& plan : {town::Plan(materials, props), field::Plan(materials, props),
                                cave::Plan(materials, props), InnPlan(materials, props), YardPlan(materials)})
        AddMap(folder, plan);
}

} // namespace sample
