// The six bytes that open each of the game's own files: a magic and a version. docs/formats.md has the layouts.
#pragma once

#include <string_view>

struct FileTag {
    std::string_view magic;
    int major = 1;
    int minor = 0; // the newest; older minor versions load too
};

constexpr FileTag kSpriteTag{"VSPR"};
constexpr FileTag kActTag{"VACT"};
constexpr FileTag kPaletteTag{"VPAL"};
constexpr FileTag kLayerOrderTag{"VIMF"};
constexpr FileTag kAttributeTag{"VGAT", 1, 2};
constexpr FileTag kGroundTag{"VGND"};
constexpr FileTag kWorldTag{"VRSW"};
constexpr FileTag kModelTag{"VRSM"};
constexpr FileTag kModelAnimationTag{"VRMA"};
constexpr FileTag kEffectTag{"VSTR"};
