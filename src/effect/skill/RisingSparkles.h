// Small coloured sparkles that rise from a ring just above the owner.
#pragma once

#include <string_view>

class CVorEffect;

// Each channel of a sparkle is full or pale on its own.
void MakeScreenSparkles(CVorEffect& effect, int kind);
// Kind 2 is blue-white, the others pale red.
void MakeScreenSparklesAlt(CVorEffect& effect, int kind);
