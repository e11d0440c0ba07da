// The shape of a planned map in the world's own axes, and the light that falls on it. For the map builder.
#pragma once

#include "resource/GndRes.h"
#include "sample/kit/MapBuilder.h"

namespace sample {

constexpr float kCellSize = 5; // world units
constexpr Point kCorners[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

using Quad = std::array<C3dVector, 4>; // in the order of kCorners

inline Vec ToVec(Point point)
{
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

C3dVector PointOn(const Quad& quad, float across, float along);

class Terrain {
public:
    explicit Terrain(const MapPlan& plan);

    int Side() const { return m_side; } // ground cells
    const Quad& Top(Point groundCell) const { return m_tops[groundCell.y * m_side + groundCell.x]; }
    // Between a ground cell and the next one in x or y; nothing where they meet.
    std::optional<Quad> Wall(Point groundCell, Point step) const;
    C3dVector SurfaceAt(Vec place) const;

private:
    int m_side;
    std::vector<Quad> m_tops;
};

// Shadows of walls and props, and the glow of lamps.
class LightBaker {
public:
    LightBaker(const MapPlan& plan, const Terrain& terrain);

    float Brightness(const C3dVector& point) const;
    GND_LIGHTMAP Bake(const Quad& quad) const;

private:
    struct Lamp {
        C3dVector position;
        Ink glow;
        float reach;
    };

    Vec SeenFromSun(const C3dVector& point) const;
    void Cast(const C3dVector& a, const C3dVector& b, const C3dVector& c);
    void Cast(const Placement& placement, const C3dVector& position);

    const MapPlan& m_plan;
    int m_size;
    std::vector<float> m_highest; // as the sun sees the map: the least y along each of its rays
    std::vector<Lamp> m_lamps;
};

} // namespace sample
