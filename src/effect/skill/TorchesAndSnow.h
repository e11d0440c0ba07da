// Flickering pictures on the ground, which other effects show too.
#pragma once

class CVorEffect;

// Four snow flakes at the effect's target point, each with a picture, a size and a turn of its own. Acts in the first
// tick only.
void MakeSnowFlakes(CVorEffect& effect, int kind);
