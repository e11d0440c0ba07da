// Offers an object to the pointer for the next frame.
#pragma once

#include "actor/SpriteQuad.h"
#include "world/CActorPickNode.h"

struct PickOffer {
    uint32_t id = 0;
    int job = 0;
    PickKind kind = PickKind::Actor;
    int tag = 0;
    float priority = 0;  // the highest wins, and among equals the nearest
    int minimumSize = 0; // pixels of a 640 pixel screen; a smaller box is widened about its centre
};

void AddToPickTree(const ScreenBox& box, const PickOffer& offer);
