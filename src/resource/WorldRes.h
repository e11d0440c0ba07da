// Rsw files: what a map is made of, its light and water, and everything placed on it.
#pragma once

#include "core/Res.h"
#include "graphics/Math3d.h"

#include <array>
#include <string>
#include <vector>

struct WORLD_LIGHT {
    C3dVector direction{0, -1, 0}; // towards the light
    C3dVector diffuse{1, 1, 1};    // red, green and blue, 0 to 1
    C3dVector ambient;
};

struct WORLD_EXTENTS {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};

struct WORLD_WATER {
    float level = 0;
    int type = 0;
    float waveHeight = 1;
    float waveSpeed = 2;       // degrees of phase per tick
    float wavePitch = 50;      // degrees of phase per cell
    int animationInterval = 3; // ticks per picture
};

struct WORLD_MODEL {
    std::string name;
    std::string modelName;
    std::string nodeName;
    C3dVector position;
    C3dVector rotation; // degrees
    C3dVector scale{1, 1, 1};
    int animationType = 0;
    int blockType = 0;
    float animationSpeed = 0;
};

struct WORLD_EFFECT_SOURCE {
    std::string name;
    C3dVector position;
    int effectId = 0;
    float emissionRate = 0;
    std::array<float, 4> parameters{};
};

struct WORLD_SOUND_SOURCE {
    std::string name;
    std::string waveName;
    C3dVector position;
    float volume = 1;
    int width = 0; // of the area that sounds, in world units
    int height = 0;
    float range = 0;
    float cycleSeconds = 0;
};

// One node of the stored quadtree.
struct WORLD_NODE_BOUNDS {
    C3dVector maximum;
    C3dVector minimum;
    C3dVector halfSize;
    C3dVector centre;
};

struct WorldData {
    static constexpr size_t kTreeNodeCount = 1365; // a root and five full levels below it

    std::string attrFile;
    std::string groundFile;
    WORLD_LIGHT light;
    WORLD_EXTENTS extents;
    WORLD_WATER water;
    std::vector<WORLD_MODEL> models;
    std::vector<WORLD_EFFECT_SOURCE> effectSources;
    std::vector<WORLD_SOUND_SOURCE> soundSources;
    std::vector<WORLD_NODE_BOUNDS> storedTree; // empty, or every node: each is followed by its four subtrees
};

class C3dWorldRes : public CRes {
public:
    bool Load(ByteView bytes) override;

    const WorldData& Data() const { return m_data; }

private:
    WorldData m_data;
};
