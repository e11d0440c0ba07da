// Scenery and soft lights of layered pictures, which other effects build on too.
#pragma once

#include <string_view>

class CVorEffect;

// Four puffs that rise from the owner to a point above and behind it, which becomes the effect's target. Acts in the
// first tick only.
void MakeCloudPuff(CVorEffect& effect, std::string_view texture, int kind);
