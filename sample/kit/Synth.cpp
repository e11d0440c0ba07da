// The synthesiser, and sound files through libsndfile.
#include "sample/kit/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <random>
#include <sndfile.h>
#include <stdexcept>

namespace sample {
namespace {

// Synthesises notes into 16-bit mono samples and encodes those as sound files. MixIn adds one note
// after another to a shared float buffer, asking Tone for the wave at each moment; only when all
// are mixed is the sum cut to range and converted. EncodeSound lets libsndfile write to a
// temporary file and reads the bytes back.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kEdgeSeconds = 0.004f; // a note that starts or stops faster clicks

// `age` runs from 0 to 1 over the note.
float Tone(Timbre timbre, float angle, float age, float noise)
{
    const float left = 1 - age;
    switch (timbre) {
    case Timbre::Pure:
        return std::sin(angle);
    case Timbre::Pluck:
        // The overtone fades faster than the base tone, so the sound mellows as it dies away.
        return left * left * left * (0.7f * std::sin(angle) + 0.3f * left * std::sin(2 * angle));
    case Timbre::Bell:
        return left * left * (0.75f * std::sin(angle) + 0.25f * left * left * std::sin(4 * angle));
    case Timbre::Pad:
        // Swells from 0 to full at half the note and back to 0.
        return 4 * age * left * std::sin(angle);
    case Timbre::Noise:
        return left * left * noise;
    }
    return 0;
}

void MixIn(const Note& note, std::vector<float>& mix)
{
    const auto first = static_cast<size_t>(note.start * kSoundRate);
    const auto count = static_cast<size_t>(note.length * kSoundRate);
    // Grows the buffer with silence where needed and leaves it longer if an earlier note ends
    // later.
    mix.resize(std::max(mix.size(), first + count));

    // Seeded alike for each note, so the same notes give the same samples every time.
    std::minstd_rand chance;
    float angle = 0;
    float noise = 0;
    for (size_t i = 0; i < count; ++i) {
        const float age = static_cast<float>(i) / count;
        const float step = 2 * kPi * note.hertz * (1 + (note.slide - 1) * age) / kSoundRate;
        // The angle is summed up step by step, so a sliding pitch bends without jumps. Taking off
        // a whole turn keeps it small and does not disturb overtones at whole multiples.
        angle += angle > kPi ? step - 2 * kPi : step;
        if (note.timbre == Timbre::Noise)
            noise += (static_cast<float>(chance() % 2001) / 500 - 2 - noise) * std::min(step, 0.5f);
        const float edge = std::min(1.0f, std::min(i, count - i) / (kEdgeSeconds * kSoundRate));
        mix[first + i] += note.volume * edge * Tone(note.timbre, angle, age, noise);
    }
}

int FormatBits(SoundFormat format)
{
    if (format == SoundFormat::Mp3)
        return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    return SF_FORMAT_WAV | (format == SoundFormat::AdpcmWave ? SF_FORMAT_IMA_ADPCM : SF_FORMAT_PCM_16);
}

} // namespace

float Pitch(int semitones)
{
    return 440 * std::exp2(static_cast<float>(semitones) / 12);
}

std::vector<int16_t> Synthesise(const std::vector<Note>& notes)
{
    std::vector<float> mix;
    for (const Note& note : notes)
        MixIn(note, mix);
    std::vector<int16_t> samples(mix.size());
    std::ranges::transform(mix, samples.begin(),
                           [](float level) { return static_cast<int16_t>(std::clamp(level, -1.0f, 1.0f) * 32767); });
    return samples;
}

Bytes EncodeSound(const std::vector<int16_t>& samples, SoundFormat format)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> scratch(std::tmpfile(), std::fclose);
    SF_INFO info{};
    info.samplerate = kSoundRate;
    info.channels = 1;
    info.format = FormatBits(format);
    // SF_FALSE leaves the descriptor open on sf_close, so the scratch file can still be read and
    // is closed once, by its owner.
    SNDFILE* file = scratch ? sf_open_fd(fileno(scratch.get()), SFM_WRITE, &info, SF_FALSE) : nullptr;
    if (!file)
        throw std::runtime_error("cannot encode a sound");
    sf_write_short(file, samples.data(), std::ssize(samples));
    // Must precede the reading, as libsndfile completes the header and any pending data on
    // closing.
    sf_close(file);

    std::fseek(scratch.get(), 0, SEEK_END);
    Bytes bytes(static_cast<size_t>(std::ftell(scratch.get())));
    std::rewind(scratch.get());
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), scratch.get()));
    return bytes;
}

} // namespace sample
