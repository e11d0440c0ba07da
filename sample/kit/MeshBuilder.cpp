// The solids of the mesh builder.
#include "sample/kit/MeshBuilder.h"

#include "base/Numeric.h"
#include "sample/kit/Canvas.h"

#include <algorithm>

namespace sample {
namespace {

// Collects triangles for one model node from solids described with y growing upwards. Box and Roof
// are made of Polygon calls, and Polygon and Lathe hand their triangles to AddFace, which turns
// heights and winding over for the model. Vertices and texture names are reused when exactly
// equal, through a linear search that gets slower as the lists grow. The running smoothing group
// decides which faces are shaded as one surface, so a shape must advance it before adding faces.
template <class T> int IndexIn(std::vector<T>& list, const T& value)
{
    const int index = static_cast<int>(std::ranges::find(list, value) - list.begin());
    if (index == CountOf(list))
        list.push_back(value);
    return index;
}

} // namespace

uint16_t MeshBuilder::VertexAt(const C3dVector& point)
{
    return static_cast<uint16_t>(IndexIn(m_node.mesh.vertices, {point.x, -point.y, point.z}));
}

// The front is where Cross(b - a, c - a) points.
void MeshBuilder::AddFace(const Skin& skin, const std::array<C3dVector, 3>& corners, const std::array<Vec, 3>& uvs)
{
    // Drops triangles without area, such as those where a lathe's radius is 0, before they can
    // leave a vertex or texture name behind.
    if (Cross(corners[1] - corners[0], corners[2] - corners[0]).Length() < 0.0001f)
        return;
    MODEL_FACE face{.textureIndex = IndexIn(m_node.textureNames, skin.texture), .smoothingGroup = m_group};
    for (int i = 0; i < 3; ++i) {
        // Turning the heights over turns the winding over too.
        face.vertices[2 - i] = VertexAt(corners[i]);
        // Texture vertices are not shared. Each face takes three, so the 16-bit index lasts for
        // 21,845 faces.
        face.textureVertices[2 - i] = static_cast<uint16_t>(m_node.mesh.textureVertices.size());
        m_node.mesh.textureVertices.push_back({.u = uvs[i].x, .v = uvs[i].y});
    }
    m_node.mesh.faces.push_back(face);
}

// Corners must be flat, convex and at least three, the first three not in line, as triangles fan
// out from the first. They may run either way round, because `behind`, a point on the back side,
// settles the front.
MeshBuilder& MeshBuilder::Polygon(const Skin& skin, const std::vector<C3dVector>& corners, const C3dVector& behind)
{
    ++m_group;
    const C3dVector along = (corners[1] - corners[0]).Normalized();
    const C3dVector normal = Cross(along, corners[2] - corners[0]).Normalized();
    const auto flat = [&](const C3dVector& point) {
        return Vec{Dot(point - corners[0], along), Dot(point - corners[0], Cross(normal, along))};
    };
    // Without a tile size the picture is stretched from the first edge up to the third corner. On
    // a wall 4 wide and 2 high, that corner gets (1, 0); with a tile of 2 it gets (2, 0).
    const Vec span = skin.tile > 0 ? Vec{skin.tile, skin.tile} : Vec{flat(corners[1]).x, flat(corners[2]).y};
    const auto uv = [&](size_t i) { return Vec{flat(corners[i]).x / span.x, 1 - flat(corners[i]).y / span.y}; };

    const bool isReversed = Dot(normal, corners[0] - behind) < 0;
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        const size_t b = isReversed ? i + 1 : i, c = isReversed ? i : i + 1;
        AddFace(skin, {corners[0], corners[b], corners[c]}, {uv(0), uv(b), uv(c)});
    }
    return *this;
}

// The base is the centre of the underside, which gets no face.
MeshBuilder& MeshBuilder::Box(const Skin& skin, const C3dVector& base, const C3dVector& size)
{
    const float x = size.x / 2, z = size.z / 2;
    const C3dVector up{0, size.y, 0}, middle = base + up / 2;
    const C3dVector foot[] = {base + C3dVector{-x, 0, -z}, base + C3dVector{x, 0, -z}, base + C3dVector{x, 0, z},
                              base + C3dVector{-x, 0, z}};
    for (int i = 0; i < 4; ++i)
        Polygon(skin, {foot[i], foot[(i + 1) % 4], foot[(i + 1) % 4] + up, foot[i] + up}, middle);
    return Polygon(skin, {foot[0] + up, foot[1] + up, foot[2] + up, foot[3] + up}, middle);
}

MeshBuilder& MeshBuilder::Roof(const Skin& skin, const Skin& gable, const C3dVector& base, const C3dVector& size,
                               float eaves)
{
    // Carries the slope on past the wall: with a half depth of 4, a height of 3 and eaves of 1,
    // the edge hangs 0.75 lower.
    const float x = size.x / 2, z = size.z / 2, drop = eaves * size.y / z;
    const auto at = [&](float east, float height, float north) { return base + C3dVector{east, height, north}; };
    for (const float side : {-1.0f, 1.0f}) {
        const float end = x + eaves, edge = side * (z + eaves);
        Polygon(skin, {at(-end, -drop, edge), at(end, -drop, edge), at(end, size.y, 0), at(-end, size.y, 0)}, base);
        Polygon(gable, {at(side * x, 0, -z), at(side * x, 0, z), at(side * x, size.y, 0)}, base);
    }
    return *this;
}

// Profile points are radius and height. No point behind is given, so the order of the profile
// decides which side is the front. The skin needs a tile size above 0, as it is divided by.
MeshBuilder& MeshBuilder::Lathe(const Skin& skin, const C3dVector& base, const std::vector<Vec>& profile,
                                LatheStyle style)
{
    const int seed = ++m_group;
    const auto pointAt = [&](int ring, int side) {
        // The last side wraps to the first and gets the same scatter, which closes the ring even
        // when rough.
        side %= style.sides;
        const float radius = profile[ring].x * (1 + style.roughness * (2 * Scatter(ring, side, seed) - 1));
        // The half step sets the flat sides of a four-sided lathe square to the axes.
        const Vec flat = Polar({}, radius, 360 * (static_cast<float>(side) + 0.5f) / static_cast<float>(style.sides));
        return base + C3dVector{flat.x, profile[ring].y, flat.y};
    };
    const float widest = std::ranges::max(profile, {}, &Vec::x).x;
    // Rounds to whole pictures around the widest ring so that the seam matches: radius 1 and tile
    // 2 give 3.14, so 3.
    const float uStep = std::max(1.0f, std::round(2 * kPi * widest / skin.tile)) / static_cast<float>(style.sides);

    float v = 1;
    for (int ring = 0; ring + 1 < CountOf(profile); ++ring) {
        const float nextV = v - (profile[ring + 1] - profile[ring]).Length() / skin.tile;
        const bool isLevel = profile[ring].y == profile[ring + 1].y;
        for (int side = 0; side < style.sides; ++side) {
            // When not smooth, each side gets a group of its own and keeps its hard edges.
            m_group += !style.isSmooth;
            const C3dVector p[] = {pointAt(ring, side), pointAt(ring + 1, side), pointAt(ring + 1, side + 1),
                                   pointAt(ring, side + 1)};
            const float u = static_cast<float>(side) * uStep;
            Vec uv[] = {{u, v}, {u, nextV}, {u + uStep, nextV}, {u + uStep, v}};
            // Level rings are mapped from above, since their sides would pinch the picture towards
            // the middle.
            for (int i = 0; isLevel && i < 4; ++i)
                uv[i] = Vec{p[i].x, p[i].z} * (1 / skin.tile);
            AddFace(skin, {p[0], p[1], p[2]}, {uv[0], uv[1], uv[2]});
            AddFace(skin, {p[0], p[2], p[3]}, {uv[0], uv[2], uv[3]});
        }
        v = nextV;
    }
    return *this;
}

// Hands out a copy, so the builder can go on growing or give the same mesh under another name.
MODEL_NODE MeshBuilder::Node(std::string name) const
{
    MODEL_NODE node = m_node;
    node.name = std::move(name);
    return node;
}

} // namespace sample
