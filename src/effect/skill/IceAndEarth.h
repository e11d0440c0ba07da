// Blocks of ice and stone that stand in the ground.
#pragma once

#include "graphics/Math3d.h"

#include <string_view>

class CEffectPrim;
class CVorEffect;

struct Block {
    int lifetime;
    C3dVector start; // from the effect
    float size, height;
    int angle, pitch;
};

// Stands still until the caller sets it moving.
CEffectPrim& LaunchBlock(CVorEffect& effect, std::string_view texture, const Block& shape);
