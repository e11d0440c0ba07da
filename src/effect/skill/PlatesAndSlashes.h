// Builders that serve a few effects each, which other effects use too.
#pragma once

#include <string_view>

class CVorEffect;

// Four glows that light up 10 to 34 ticks after the launch. Acts in the first tick only.
void MakeLensGlow(CVorEffect& effect, std::string_view texture, int kind);
