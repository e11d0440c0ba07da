// The stock sounds.
#include "sample/kit/SoundKinds.h"

namespace sample {
namespace {

// Describes each stock sound as a few notes relative to one base frequency and has the synthesiser
// mix them. The pitch in semitones is turned into hertz first, so a sound keeps its intervals at
// any pitch.
std::vector<Note> Arpeggio(float hertz, std::initializer_list<float> ratios)
{
    std::vector<Note> notes;
    for (float ratio : ratios)
        notes.push_back({0.07f * notes.size(), 0.4f, hertz * ratio, Timbre::Bell, 0.25f});
    return notes;
}

std::vector<Note> NotesOf(SoundKind kind, float hertz)
{
    using enum Timbre;
    switch (kind) {
    case SoundKind::Click:
        return {{0, 0.06f, 2 * hertz, Pluck, 0.5f, 0.7f}};
    case SoundKind::Chime:
        return {{0, 0.5f, hertz, Bell, 0.35f}, {0.15f, 0.6f, 1.5f * hertz, Bell, 0.35f}};
    case SoundKind::Rise:
        return Arpeggio(hertz, {1, 1.25f, 1.5f, 2});
    case SoundKind::Fall:
        return Arpeggio(hertz, {1.5f, 1.2f, 1, 0.75f});
    case SoundKind::Swish:
        return {{0, 0.2f, hertz, Noise, 0.6f, 5}};
    case SoundKind::Thud:
        return {{0, 0.14f, hertz / 3, Pluck, 0.7f, 0.5f}, {0, 0.06f, hertz, Noise, 0.5f}};
    case SoundKind::Clang:
        return {{0, 0.25f, 2 * hertz, Bell, 0.3f}, {0, 0.2f, 2.83f * hertz, Bell, 0.2f}, {0, 0.05f, 4 * hertz, Noise}};
    case SoundKind::Boom:
        return {{0, 0.7f, hertz / 2, Noise, 1.5f, 0.3f}, {0, 0.5f, hertz / 6, Pluck, 0.5f, 0.5f}};
    }
    // Reached only by a value outside the enum; no notes give no samples.
    return {};
}

} // namespace

std::vector<int16_t> Synthesise(SoundKind kind, int semitones)
{
    return Synthesise(NotesOf(kind, Pitch(semitones)));
}

} // namespace sample
