// Decodes wav, ADPCM and mp3 files held in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// Interleaved 16-bit samples, mono or stereo.
struct PcmClip {
    int channels = 1;
    int rate = 0;
    std::vector<int16_t> samples;
};

// Reads a sound file piece by piece.
class SoundDecoder {
public:
    // Null unless `file` is a mono or stereo sound.
    static std::unique_ptr<SoundDecoder> Open(std::vector<uint8_t> file);
    ~SoundDecoder();

    // Up to `frames` further frames; none at the end.
    PcmClip Read(int frames);
    bool Rewind();

private:
    struct Source;
    explicit SoundDecoder(std::unique_ptr<Source> source);

    std::unique_ptr<Source> m_source;
};

// A whole sound effect; nothing for a file that is broken, silent or absurdly long.
std::optional<PcmClip> DecodeSound(std::span<const uint8_t> file);
