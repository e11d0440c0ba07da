// The key frames that move, turn and scale the nodes of a scenery model.
#pragma once

#include "graphics/Math3d.h"

#include <vector>

template <class Value> struct AnimationKey {
    int time = 0;
    Value value;
};

// Keys are in order of time. The first and the last hold beyond their ends; no keys give the identity.
struct PosKeyList {
    std::vector<AnimationKey<C3dVector>> keys;
    C3dMatrix GetMatrix(int time) const;
};

struct RotKeyList {
    std::vector<AnimationKey<C3dQuaternion>> keys;
    C3dMatrix GetMatrix(int time) const;
};

struct ScaleKeyList {
    std::vector<AnimationKey<C3dVector>> keys;
    C3dMatrix GetMatrix(int time) const;
};
