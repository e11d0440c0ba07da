// Composite primitives whose parts wander, bob, fall, home in, glow or count down by themselves.
#pragma once

#include <string_view>

class CVorEffect;

// Two layers half a turn apart, on the first tick. The kind sets their size.
void MakeTurningLayers(CVorEffect& effect, std::string_view texture, int kind);
