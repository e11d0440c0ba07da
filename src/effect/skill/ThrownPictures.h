// Thrown and falling item pictures, which other effects show too.
#pragma once

#include <string_view>

class CVorEffect;

// A burst that starts after -startTick ticks; kinds 1 to 4 and 10 choose its colour. Acts in the first tick only.
void MakeExplosionPicture(CVorEffect& effect, std::string_view texture, int startTick, int kind);
