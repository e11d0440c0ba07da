// Rings and discs laid on the ground around a character that other effects build on as well.
#pragma once

#include <string_view>

class CVorEffect;

// A glittering disc of two layers, turned half a round against each other. Acts in the first tick only.
void MakeSparkleDisc(CVorEffect& effect, std::string_view texture);
