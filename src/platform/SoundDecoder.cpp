// Sound decoding on libsndfile.
#include "platform/SoundDecoder.h"

#include <algorithm>
#include <cstring>
#include <sndfile.h>

namespace {

// Decodes a sound held in memory to 16-bit samples, with libsndfile reading the bytes through
// callbacks instead of from disk. Open moves the bytes into a Source and gives the library its
// address, so the Source stays in one place on the heap and only its pointer changes hands. Read
// and Rewind move the library's place in that sound, and DecodeSound repeats Read until a piece
// comes back empty.
constexpr int kMaxRate = 192000;
constexpr int kFramesPerRead = 16384;
constexpr size_t kMaxEffectSamples = 16 << 20; // three minutes of stereo at 44.1 kHz

} // namespace

struct SoundDecoder::Source {
    std::vector<uint8_t> bytes;
    sf_count_t position = 0;
    SF_INFO info{};
    SNDFILE* file = nullptr;

    ~Source()
    {
        // This runs before the members are destroyed, so the bytes and the position are still
        // there for the callbacks while the library closes.
        if (file)
            sf_close(file);
    }

    static sf_count_t Length(void* self) { return std::ssize(static_cast<Source*>(self)->bytes); }
    static sf_count_t Tell(void* self) { return static_cast<Source*>(self)->position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self)
    {
        const sf_count_t origin = whence == SEEK_CUR ? Tell(self) : whence == SEEK_END ? Length(self) : 0;
        // Keeps the position within the file: at 90 of 100 bytes, a seek of +20 from the current
        // place is cut to +10 and lands on 100.
        return static_cast<Source*>(self)->position = origin + std::clamp(offset, -origin, Length(self) - origin);
    }

    static sf_count_t Read(void* out, sf_count_t count, void* self)
    {
        Source& source = *static_cast<Source*>(self);
        // A request past the end gets what is left: 20 bytes asked for at 90 of 100 yield 10, and
        // at 100 none.
        count = std::clamp<sf_count_t>(count, 0, Length(self) - source.position);
        if (count > 0)
            std::memcpy(out, source.bytes.data() + source.position, static_cast<size_t>(count));
        source.position += count;
        return count;
    }
};

SoundDecoder::SoundDecoder(std::unique_ptr<Source> source) : m_source(std::move(source)) {}

SoundDecoder::~SoundDecoder() = default;

std::unique_ptr<SoundDecoder> SoundDecoder::Open(std::vector<uint8_t> file)
{
    auto source = std::make_unique<Source>();
    source->bytes = std::move(file);
    SF_VIRTUAL_IO io{Source::Length, Source::Seek, Source::Read, nullptr, Source::Tell};
    source->file = sf_open_virtual(&io, SFM_READ, &source->info, source.get());

    const SF_INFO& info = source->info;
    // A file that opened but has unsupported channels or rate is closed by the Source's destructor
    // on this return.
    if (!source->file || info.channels < 1 || info.channels > 2 || info.samplerate < 1 || info.samplerate > kMaxRate)
        return nullptr;
    return std::unique_ptr<SoundDecoder>(new SoundDecoder(std::move(source)));
}

PcmClip SoundDecoder::Read(int frames)
{
    const SF_INFO& info = m_source->info;
    // Read as floats: an mp3 overshoots full scale, and the library's own conversion would wrap around.
    std::vector<float> levels(static_cast<size_t>(frames * info.channels));
    // A negative result becomes zero frames, so callers see a failed read as the end of the sound.
    const sf_count_t read = std::max<sf_count_t>(0, sf_readf_float(m_source->file, levels.data(), frames));
    levels.resize(static_cast<size_t>(read * info.channels));

    PcmClip clip{.channels = info.channels, .rate = info.samplerate, .samples = {}};
    clip.samples.reserve(levels.size());
    // Full scale is uneven in 16 bits: -1.0 gives -32768, but 1.0 would give 32768 and is held at
    // 32767.
    for (float level : levels)
        clip.samples.push_back(static_cast<int16_t>(std::max(-32768.0f, std::min(32767.0f, level * 32768.0f))));
    return clip;
}

bool SoundDecoder::Rewind()
{
    return sf_seek(m_source->file, 0, SEEK_SET) == 0;
}

std::optional<PcmClip> DecodeSound(std::span<const uint8_t> file)
{
    const std::unique_ptr<SoundDecoder> decoder = SoundDecoder::Open({file.begin(), file.end()});
    if (!decoder)
        return std::nullopt;

    // The header's frame count is not trusted: the clip grows only by what really decodes.
    PcmClip clip = decoder->Read(kFramesPerRead);
    if (clip.samples.empty())
        return std::nullopt;
    // A clip that passes the limit is refused whole, not cut short; only an empty read inside the
    // loop returns it.
    while (clip.samples.size() <= kMaxEffectSamples) {
        const PcmClip more = decoder->Read(kFramesPerRead);
        if (more.samples.empty())
            return clip;
        clip.samples.insert(clip.samples.end(), more.samples.begin(), more.samples.end());
    }
    return std::nullopt;
}
