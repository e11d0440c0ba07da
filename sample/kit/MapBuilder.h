// Turns the plan of a map into its files: ground with blended textures and baked shadows, walking grid and minimap.
//
// Places are in attribute cells with y running north, so cell (3, 4) spans (3, 4) to (4, 5). Heights are world units
// and grow upwards.
#pragma once

#include "resource/Attr.h"
#include "resource/ModelRes.h"
#include "resource/WorldRes.h"
#include "sample/generator/Folder.h"
#include "sample/kit/Canvas.h"

#include <optional>

namespace sample {

constexpr int kMaterialSide = 128; // pixels

// What the ground is covered with. Its picture tiles, and spans two ground cells each way.
struct Material {
    std::string name;
    Image picture;
    float raggedness = 0.5f; // of its border with another
    float mottling = 0.1f;   // how much its brightness drifts across the map
};

struct Prop {
    std::string file; // under "model\"
    ModelData model;
    Vec footprint; // the cells that it blocks, before it is turned
    Ink onMinimap; // none leaves it off
    float animationSpeed = 0;
    Ink glow;            // the light that it throws on the ground
    float glowReach = 0; // cells
};

struct Placement {
    const Prop* prop;
    Vec at;
    float degrees = 0; // clockwise from above; at 0 a front faces south
    float scale = 1;
};

// A map effect that the world file places, standing `lift` above the ground (negative is up).
struct EffectPlacement {
    int effectId;
    Vec at;
    float lift = 0;
};

struct MapPlan {
    std::string name;
    int side = 0; // cells; even
    // Of a corner of the ground cell whose centre is `cell`. Where neighbours disagree there is a wall.
    std::function<float(Vec corner, Vec cell)> height;
    std::function<const Material&(Vec corner)> material;
    // Steep slopes, the tops of walls, deep water and props are blocked without being asked.
    std::function<CellType(Vec cell)> type = [](Vec) { return CellType::Open; };
    const Material* wall = nullptr;
    std::optional<float> waterHeight;
    WORLD_LIGHT light;
    float shadowDepth = 0; // the share of the light that a shadow takes away
    float openLight = 1;   // what is left of it outside the shadows
    std::vector<Placement> props;
    std::vector<EffectPlacement> effects;
    std::vector<Point> landmarks; // it throws unless all of them can be walked to from the first
};

// The props' own files, and the pictures of the materials, are the caller's to add.
void AddMap(Folder& folder, const MapPlan& plan);
std::string TextureOf(const Material& material); // under "texture\"

} // namespace sample
