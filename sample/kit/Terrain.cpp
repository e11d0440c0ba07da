// Sampling a plan's heights, and baking its light.
#include "sample/kit/Terrain.h"

#include "base/Numeric.h"

#include <algorithm>

namespace sample {
namespace {

// Turns a plan's height function into quads of ground and the walls between them, then works out
// how much light falls on them. Heights are negated on the way in, so y grows downward and the
// highest thing has the least y. The baker's constructor draws walls and props into a grid seen
// along the sun's rays, keeping the least y per texel. Brightness and Bake read that grid
// afterwards, so all casting has to be done before them. The baker keeps a reference to the plan,
// which must outlive it; the terrain is needed just during construction.
constexpr float kShadowTexel = 1.25f; // world units
// Marks a texel that no triangle covers. It lies far below any ground, so the comparison in
// Brightness finds no shadow there.
constexpr float kNothing = 1e9f;

void CollectTriangles(const MODEL_NODE& node, const C3dMatrix& parent, std::vector<C3dVector>& corners)
{
    // Vectors multiply from the left, so a corner is turned first, then moved, then taken through
    // the parent's matrix.
    const C3dMatrix matrix = C3dMatrix().MakeRotation(node.rotation).AppendTranslate(node.position) * parent;
    for (const MODEL_FACE& face : node.mesh.faces) {
        for (const uint16_t vertex : face.vertices)
            corners.push_back(node.mesh.vertices[vertex] * matrix);
    }
    for (const MODEL_NODE& child : node.children)
        CollectTriangles(child, matrix, corners);
}

// Twice the signed area. Cast divides one such area by another, so both the factor of two and the
// sign of the winding cancel out.
float Area(Vec a, Vec b, Vec c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

} // namespace

C3dVector PointOn(const Quad& quad, float across, float along)
{
    return Lerp(Lerp(quad[0], quad[1], across), Lerp(quad[2], quad[3], across), along);
}

Terrain::Terrain(const MapPlan& plan) : m_side(plan.side / 2)
{
    // One ground cell covers two by two plan cells. The plan's side must be even: with 5, rows of
    // 3 quads would be stored while Top counts 2 to a row.
    for (int y = 0; y < plan.side; y += 2) {
        for (int x = 0; x < plan.side; x += 2) {
            Quad& top = m_tops.emplace_back();
            for (int i = 0; i < 4; ++i) {
                const Vec corner = ToVec({x, y}) + ToVec(kCorners[i]) * 2;
                // Half the plan's side in plan cells equals m_side, so this puts the middle of the
                // map at the origin. With a side of 100, corner 0 lies at -50 * 5 = -250.
                const Vec flat = (corner - ToVec({m_side, m_side})) * kCellSize;
                // The second argument is the middle of the ground cell, so two neighbours may get
                // different heights at a corner they share. Wall looks for that difference.
                top[i] = {flat.x, 0 - plan.height(corner, ToVec({x + 1, y + 1})), flat.y};
            }
        }
    }
}

std::optional<Quad> Terrain::Wall(Point groundCell, Point step) const
{
    const Point next = groundCell + step;
    if (next.x >= m_side || next.y >= m_side)
        return std::nullopt;
    // A step in x joins corners 1 and 3 of this cell to 0 and 2 of the next; a step in y joins 2
    // and 3 to 0 and 1. Entries 0 and 2 of the wall, and 1 and 3, thus stand one above the other.
    const int across = step.x ? 1 : 2;
    const Quad wall{Top(groundCell)[across], Top(groundCell)[3], Top(next)[0], Top(next)[3 - across]};
    return wall[0].y == wall[2].y && wall[1].y == wall[3].y ? std::nullopt : std::optional(wall);
}

C3dVector Terrain::SurfaceAt(Vec place) const
{
    // The place is in plan cells: (4.5, 2.4) gives cell (2, 1) and (0.25, 0.2) within it. The
    // clamp lets a place on the far edge use the last cell, with 1 as its share.
    const Point cell{std::clamp(ToInt(place.x / 2), 0, m_side - 1), std::clamp(ToInt(place.y / 2), 0, m_side - 1)};
    const Vec within = place * 0.5f - ToVec(cell);
    return PointOn(Top(cell), within.x, within.y);
}

LightBaker::LightBaker(const MapPlan& plan, const Terrain& terrain)
    : m_plan(plan), m_size(ToInt(static_cast<float>(plan.side) * kCellSize / kShadowTexel)),
      m_highest(size_t(m_size) * m_size, kNothing)
{
    for (int y = 0; y < terrain.Side(); ++y) {
        for (int x = 0; x < terrain.Side(); ++x) {
            for (const Point step : {Point{1, 0}, Point{0, 1}}) {
                if (const std::optional<Quad> wall = terrain.Wall({x, y}, step)) {
                    // The two triangles share the diagonal from 1 to 2 and together fill the wall.
                    Cast((*wall)[0], (*wall)[1], (*wall)[2]);
                    Cast((*wall)[3], (*wall)[1], (*wall)[2]);
                }
            }
        }
    }
    for (const Placement& placement : plan.props) {
        const C3dVector position = terrain.SurfaceAt(placement.at);
        if (placement.prop->footprint.x > 1) // anything thinner slips between the texels, and leaves only a blot
            Cast(placement, position);
        if (placement.prop->glowReach > 0)
            m_lamps.push_back({position, placement.prop->glow, placement.prop->glowReach * kCellSize});
    }
}

Vec LightBaker::SeenFromSun(const C3dVector& point) const
{
    const C3dVector& sun = m_plan.light.direction;
    // Slides the point along the sun's ray to y = 0, so all points on one ray land on the same
    // spot. For a sun of (1, 2, 0), the point (10, -20, 0) slides to x = 10 + 10 = 20. The sun's y
    // must not be zero.
    const float slide = point.y / sun.y, middle = static_cast<float>(m_size) / 2;
    return {(point.x - sun.x * slide) / kShadowTexel + middle, (point.z - sun.z * slide) / kShadowTexel + middle};
}

void LightBaker::Cast(const C3dVector& a, const C3dVector& b, const C3dVector& c)
{
    const Vec p = SeenFromSun(a), q = SeenFromSun(b), r = SeenFromSun(c);
    const float area = Area(p, q, r);
    // A triangle edge-on to the sun covers next to nothing, and dividing by its area would blow up
    // the shares.
    if (std::abs(area) < 0.001f)
        return;
    const auto [left, right] = std::minmax({p.x, q.x, r.x});
    const auto [top, bottom] = std::minmax({p.y, q.y, r.y});
    for (int y = std::max(ToInt(top), 0); y <= std::min(ToInt(bottom), m_size - 1); ++y) {
        for (int x = std::max(ToInt(left), 0); x <= std::min(ToInt(right), m_size - 1); ++x) {
            const Vec texel = ToVec({x, y});
            // The shares weigh corners a and b, and c gets the rest. A texel is inside when none
            // of the three is negative. Heights of -10, -20 and 0 with shares 0.5 and 0.25 give -5
            // - 5 = -10.
            const float shareA = Area(texel, q, r) / area, shareB = Area(p, texel, r) / area;
            if (shareA < 0 || shareB < 0 || shareA + shareB > 1)
                continue;
            float& highest = m_highest[y * m_size + x];
            highest = std::min(highest, c.y + (a.y - c.y) * shareA + (b.y - c.y) * shareB);
        }
    }
}

// The client stands a model on the middle of its bounds' underside, and so must its shadow.
void LightBaker::Cast(const Placement& placement, const C3dVector& position)
{
    std::vector<C3dVector> corners;
    // The model needs a first node with at least one face in its tree, since the bounds below
    // can't be taken of an empty list.
    CollectTriangles(placement.prop->model.nodes.front(), {}, corners);
    const auto [west, east] = std::ranges::minmax(corners, {}, &C3dVector::x);
    const auto [south, north] = std::ranges::minmax(corners, {}, &C3dVector::z);
    const float bottom = std::ranges::max(corners, {}, &C3dVector::y).y;
    // The order matters: the middle of the underside goes to the origin first, so that scaling and
    // turning leave it there and the last step sets it on the position.
    const C3dMatrix toWorld = C3dMatrix()
                                  .MakeTranslate(-(west.x + east.x) / 2, -bottom, -(south.z + north.z) / 2)
                                  .AppendScale(placement.scale, placement.scale, placement.scale)
                                  .AppendYRotation(ToRadians(placement.degrees))
                                  .AppendTranslate(position);
    for (size_t i = 0; i < corners.size(); i += 3)
        Cast(corners[i] * toWorld, corners[i + 1] * toWorld, corners[i + 2] * toWorld);
}

float LightBaker::Brightness(const C3dVector& point) const
{
    constexpr float kBias = 2.5f; // keeps a wall out of its own shadow
    const Vec seen = SeenFromSun(point);
    const Point first{ToInt(seen.x), ToInt(seen.y)};
    // One texel is held back at the far sides because the loop below also reads the next column
    // and row.
    if (!Rect{0, 0, m_size - 1, m_size - 1}.Contains(first))
        return m_plan.openLight;
    const Vec within = seen - ToVec(first);
    float shadow = 0;
    for (const Point corner : kCorners) {
        // Each neighbour is compared before blending, as blending the heights themselves would mix
        // in kNothing. If just the right-hand upper one is in shadow and within is (0.25, 0.5),
        // shadow becomes 0.25 * 0.5 = 0.125.
        if (m_highest[(first.y + corner.y) * m_size + first.x + corner.x] < point.y - kBias)
            shadow += (corner.x ? within.x : 1 - within.x) * (corner.y ? within.y : 1 - within.y);
    }
    return m_plan.openLight * (1 - m_plan.shadowDepth * shadow);
}

GND_LIGHTMAP LightBaker::Bake(const Quad& quad) const
{
    constexpr int kSide = GND_LIGHTMAP::kSide;
    std::vector<Lamp> near;
    for (const Lamp& lamp : m_lamps) {
        // Distance is measured from one corner, so 20 units are added for the rest of the quad.
        // The far corner of a flat top is about 14.1 away.
        if ((lamp.position - quad[0]).Length() < lamp.reach + 4 * kCellSize)
            near.push_back(lamp);
    }

    GND_LIGHTMAP lightmap;
    for (int texel = 0; texel < kSide * kSide; ++texel) {
        // The outermost texels are a border, half a step beyond the quad's edges. If kSide were 8,
        // texel 1 would sit at 0.5 / 6 = 0.083 and texel 0 at -0.083.
        const Vec within = (ToVec({texel % kSide, texel / kSide}) - Vec{0.5f, 0.5f}) * (1.0f / (kSide - 2));
        const C3dVector point = PointOn(quad, within.x, within.y);
        float brightness = Brightness(point);
        Ink glow;
        for (const Lamp& lamp : near) {
            const float nearness = std::max(0.0f, 1 - (lamp.position - point).Length() / lamp.reach);
            // Colour falls off with the square of nearness, brightness in a straight line. Halfway
            // to the lamp's reach the colour has a quarter of its strength, while brightness gains
            // half of what open light lacks.
            const float share = nearness * nearness * lamp.glow.a;
            glow = {glow.r + lamp.glow.r * share, glow.g + lamp.glow.g * share, glow.b + lamp.glow.b * share};
            brightness += nearness * (1 - m_plan.openLight);
        }
        // Several lamps can add up to more than 1, which would not fit the byte.
        lightmap.shadow[texel] = static_cast<uint8_t>(std::min(brightness, 1.0f) * 255);
        if (!near.empty())
            lightmap.colour[texel] = Rgb(glow.Packed());
    }
    return lightmap;
}

} // namespace sample
