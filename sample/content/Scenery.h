// What the sample maps are made of: the materials of their ground and the props that stand on it.
#pragma once

#include "sample/kit/MapBuilder.h"

namespace sample {

struct Materials {
    Material grass, meadow, dirt, sand, cobbles, flagstones, bricks, masonry, rock, caveFloor, planks, carpet,
        panelling, darkness;
};

struct Props {
    Prop cottages[3], inn, windmill, tower, fountain, lamp, stall, bench, barrel, crate, fence, oak, autumnOak, pine,
        bush, boulder, caveMouth, stalagmite, glowcap, table, counter, hearth;
};

// Each adds the files of what it answers.
Materials AddMaterials(Folder& folder);
void AddPropTextures(Folder& folder);
Props AddProps(Folder& folder, const Materials& materials);

} // namespace sample
