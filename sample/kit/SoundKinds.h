// The stock sounds, which rows name by kind and pitch.
#pragma once

#include "sample/kit/Synth.h"

namespace sample {

enum class SoundKind { Click, Chime, Rise, Fall, Swish, Thud, Clang, Boom };

std::vector<int16_t> Synthesise(SoundKind kind, int semitones);

} // namespace sample
