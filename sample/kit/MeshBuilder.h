// Puts scenery models together from simple solids. Points are (east, height, north): here, and only here, up is up.
#pragma once

#include "resource/ModelRes.h"
#include "sample/kit/Shape.h"

namespace sample {

struct Skin {
    std::string texture; // under "texture\"
    float tile = 20;     // world units that one copy covers; 0 stretches it over each face
};

struct LatheStyle {
    int sides = 8;
    bool isSmooth = false;
    float roughness = 0; // the share by which each point may stray from its radius
};

class MeshBuilder {
public:
    // Flat and convex, in either order; it faces away from `behind`. Give its lower edge first.
    MeshBuilder& Polygon(const Skin& skin, const std::vector<C3dVector>& corners, const C3dVector& behind);
    // `base` is the middle of the underside, which is left open.
    MeshBuilder& Box(const Skin& skin, const C3dVector& base, const C3dVector& size);
    // A pitched roof whose ridge runs east to west, over a box of this size, with the walls under its ends.
    MeshBuilder& Roof(const Skin& skin, const Skin& gable, const C3dVector& base, const C3dVector& size, float eaves);
    // Turns a line of (radius, height) about the vertical. It faces outwards where it rises, and up where it narrows.
    MeshBuilder& Lathe(const Skin& skin, const C3dVector& base, const std::vector<Vec>& profile, LatheStyle style = {});

    // In the world's own axes.
    MODEL_NODE Node(std::string name) const;

private:
    void AddFace(const Skin& skin, const std::array<C3dVector, 3>& corners, const std::array<Vec, 3>& uvs);
    uint16_t VertexAt(const C3dVector& point);

    MODEL_NODE m_node;
    int m_group = 0;
};

} // namespace sample
