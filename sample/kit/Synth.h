// A small synthesiser for the sample world's sounds and music.
#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <vector>

namespace sample {

enum class Timbre {
    Pure,  // a steady sine
    Pluck, // a string that dies away
    Bell,
    Pad,   // swells and fades
    Noise, // a burst, the duller the lower its pitch
};

struct Note {
    float start = 0;  // seconds
    float length = 0; // seconds
    float hertz = 440;
    Timbre timbre = Timbre::Pluck;
    float volume = 0.5f;
    float slide = 1; // the pitch at the end, as a multiple of that at the start
};

constexpr int kSoundRate = 22050;

// The pitch so many semitones from the A of 440 Hz.
float Pitch(int semitones);

// Mono, as long as the last note lasts.
std::vector<int16_t> Synthesise(const std::vector<Note>& notes);

enum class SoundFormat { Wave, AdpcmWave, Mp3 };

Bytes EncodeSound(const std::vector<int16_t>& samples, SoundFormat format = SoundFormat::Wave);

} // namespace sample
