// Snow and sparkle flakes scattered round the effect.
#pragma once

#include <string_view>

class CVorEffect;

// A handful of snow flakes every eighth tick up to tick 96. The kind chooses their drift.
void MakeSnowFlurry(CVorEffect& effect, int kind);
