// The sound manager.
#include "resource/SoundMgr.h"

#include "base/CodePage.h"
#include "base/Report.h"
#include "base/Text.h"
#include "core/File.h"
#include "core/ResMgr.h"
#include "platform/Audio.h"
#include "resource/WaveRes.h"

#include <algorithm>
#include <cmath>

namespace {

// Plays short sounds as voices and music as a single stream, through an audio device that may be
// absent. PlayWave filters by switches and distance, tells the observer, then passes the clip on.
// PlayBgm remembers the name and gives the device a source that decodes piece by piece; whether
// that stream is still open decides what counts as playing. Music loudness reaches the device
// through ApplyMusicGain, which combines the stream volume with the fade state.
constexpr auto kMusic = AudioDevice::Stream::Music;
constexpr int kMusicPieceFrames = 4096;

int ClampVolume(int volume)
{
    return std::clamp(volume, 0, CSoundMgr::kMaxVolume);
}

float GainOf(int volume)
{
    return static_cast<float>(volume) / CSoundMgr::kMaxVolume;
}

// Empty when the file cannot be played.
PcmSource OpenMusic(const std::string& name, int loopCount)
{
    std::optional<Bytes> file = LoadFile(name, FileRoot::Client);
    const std::shared_ptr<SoundDecoder> decoder = file ? SoundDecoder::Open(std::move(*file)) : nullptr;
    if (!decoder) {
        ReportOnce("Cannot play the music " + ToUtf8(name));
        return nullptr;
    }
    return [decoder, loopsLeft = loopCount]() mutable {
        PcmClip piece = decoder->Read(kMusicPieceFrames);
        // An empty piece marks the end of the file. A count of 2 rewinds at the first end and
        // drops to 1, so the second end is passed on; a count of 0 never reaches 1 and repeats for
        // good.
        if (!piece.samples.empty() || loopsLeft == 1 || !decoder->Rewind())
            return piece;
        if (loopsLeft > 1)
            --loopsLeft;
        // Reads on at once, so that the join between loops does not look like the end.
        return decoder->Read(kMusicPieceFrames);
    };
}

} // namespace

const std::string& ButtonSoundName()
{
    return "버튼소리.wav"_ko;
}

CSoundMgr::CSoundMgr(std::unique_ptr<AudioDevice> device, SoundMode mode) : m_device(std::move(device)), m_mode(mode)
{
    // Gives the device the starting volume before any music plays.
    ApplyMusicGain();
}

CSoundMgr::~CSoundMgr() = default;

void CSoundMgr::PlayWave(std::string_view name, float x, float y, float z, int maxDistance, int minDistance,
                         float factor)
{
    if (name.empty() || !isSoundOn || (isTingOnly && name != ButtonSoundName()))
        return;
    const float distance = std::sqrt(x * x + y * y + z * z);
    if (!(distance <= static_cast<float>(maxDistance))) // heard up to the maximum distance itself
        return;

    // At least 1, which keeps the division below from meeting a zero.
    const float fullVolumeDistance = static_cast<float>(std::max(minDistance, 1));
    const float master = GainOf(m_mode == SoundMode::Spatial ? m_3dVolume : m_effectVolume);
    const float gain = std::min(1.0f, std::max(0.0f, factor * master));
    // Full up to that distance, then falling in inverse proportion: with 50 as the full distance,
    // 200 away gives 0.25.
    const float falloff = fullVolumeDistance / std::max(distance, fullVolumeDistance);
    const PlayedSound sound{std::string(name), x, y, z, gain * falloff};
    // Told before the device and the wave are looked up, so it hears of sounds that neither can
    // play.
    if (m_observer)
        m_observer(sound);

    const CWaveRes* wave = m_device ? ResMgr().Get<CWaveRes>(name) : nullptr;
    if (!wave)
        return;
    // A placed voice gets the gain without the falloff, along with the distance to work it out
    // from; applying both would fade it twice. At distance 0 there is no direction, and the
    // falloff is 1 anyway.
    if (m_mode == SoundMode::Spatial && distance > 0) {
        const VoicePlace place{.x = x, .y = y, .z = z, .fullVolumeDistance = fullVolumeDistance};
        m_device->PlayVoice(wave->Clip(), gain, &place);
    } else {
        m_device->PlayVoice(wave->Clip(), sound.volume);
    }
}

void CSoundMgr::SetListenerAngle(float degrees)
{
    if (m_device)
        m_device->SetListenerAngle(degrees);
}

void CSoundMgr::StopAllSamples()
{
    if (m_device)
        m_device->StopVoices();
}

void CSoundMgr::PlayBgm(std::string_view name, int loopCount)
{
    const std::string music(name.empty() ? m_defaultBgm : name);
    // Only endless music becomes the default that an empty name brings back. It is noted even
    // while music is off.
    const bool isEndless = loopCount <= kLoopForever;
    if (isEndless)
        m_defaultBgm = music;
    // Asking again for the music that is playing lets it run on instead of starting over.
    if (!isBgmOn || music.empty() || EqualsNoCase(music, PlayingBgm()))
        return;

    m_playingBgm = music;
    m_isEndless = isEndless;
    if (m_device)
        m_device->PlayStream(kMusic, OpenMusic(music, loopCount));
}

void CSoundMgr::SetDefaultBgm(std::string_view name)
{
    PlayBgm(name, kLoopForever);
}

void CSoundMgr::StopBgm()
{
    // Forgetting the name keeps IsStreamDone from taking stopped music for music that ran out.
    m_playingBgm.clear();
    if (m_device)
        m_device->StopStream(kMusic);
}

bool CSoundMgr::IsStreamDone() const
{
    return isBgmOn && !m_playingBgm.empty() && PlayingBgm().empty();
}

std::string_view CSoundMgr::PlayingBgm() const
{
    // Without a device, music that has an end is over at once.
    const bool isPlaying = m_device ? m_device->IsStreamOpen(kMusic) : m_isEndless;
    return isPlaying ? m_playingBgm : std::string_view();
}

void CSoundMgr::SetStreamVolume(int volume)
{
    m_streamVolume = m_bgmVolume = ClampVolume(volume);
    ApplyMusicGain();
}

void CSoundMgr::SetBgmVolume(int volume)
{
    // Only stored: it is heard from the next FadeMusicIn, whereas SetStreamVolume acts at once.
    m_bgmVolume = ClampVolume(volume);
}

void CSoundMgr::SetEffectVolume(int volume)
{
    m_effectVolume = ClampVolume(volume);
}

void CSoundMgr::Set3dVolume(int volume)
{
    m_3dVolume = ClampVolume(volume);
}

void CSoundMgr::FadeMusicIn(uint32_t durationMs)
{
    m_isFadedOut = false;
    m_streamVolume = m_bgmVolume;
    ApplyMusicGain(durationMs);
}

void CSoundMgr::FadeMusicOut(uint32_t durationMs)
{
    // The stream volume stays as it was, and changes to it remain silent until FadeMusicIn clears
    // this flag.
    m_isFadedOut = true;
    ApplyMusicGain(durationMs);
}

void CSoundMgr::ApplyMusicGain(uint32_t fadeMs)
{
    if (m_device)
        m_device->SetStreamGain(kMusic, m_isFadedOut ? 0 : GainOf(m_streamVolume), fadeMs);
}
