// Flat pictures that float over or around a character, which other effects show too.
#pragma once

#include <string_view>

class CVorEffect;

// One picture, placed, sized and turned by its kind. Acts in the first tick only.
void MakePicturePlate(CVorEffect& effect, std::string_view texture, int kind);
// Two words of four letters each, which come up letter by letter from ticks 1 and 21.
void MakeSoulLetters(CVorEffect& effect);
