// The movie player's own frame loop.
#include "resource/MoviePlayer.h"

#include "base/Clock.h"
#include "base/CodePage.h"
#include "base/Report.h"
#include "core/FrameTimer.h"
#include "core/Input.h"
#include "core/Mouse.h"
#include "core/Paths.h"
#include "graphics/CRenderer.h"
#include "graphics/CTexture.h"
#include "platform/MovieDecoder.h"
#include "platform/SettingsStore.h"
#include "platform/Window.h"
#include "resource/SoundMgr.h"

namespace {

// Plays a movie in a frame loop of its own and returns only when the movie has ended or been
// skipped. The decoder gives each picture a due time, and the loop shows the latest one that is
// due by the clock. Meanwhile one object holds the keyboard and another replaces the music with
// the movie's sound; their destructors undo both when Play returns.
constexpr std::string_view kOpeningName = "openning.bik";
constexpr std::string_view kSeenSetting = "OPENINGPLAYED";
constexpr uint32_t kMusicReturnMs = 255;

// Takes the keyboard from the windows for as long as it lives.
class SkipWatch : public KeyboardReceiver {
public:
    SkipWatch() : m_previous(SetKeyboardReceiver(this)) {}
    ~SkipWatch() override
    {
        SetKeyboardReceiver(m_previous);
        // Keeps the click that ended the movie from being left over for whoever reads the mouse
        // next.
        Mouse().ResetButtonState();
    }

    bool WantsToSkip()
    {
        // The loop does not return to the caller between frames, so messages and the mouse have to
        // be read here.
        ProcessMessages();
        Mouse().ReadState();
        return m_wasKeyPressed || Mouse().Left() == ButtonState::Pressed || IsQuitRequested();
    }

    bool OnKeyInput(const KeyPress& press) override
    {
        // Repeats of a key that was already held down do not count as a wish to skip.
        m_wasKeyPressed |= press.isFirstPress;
        return true;
    }

private:
    KeyboardReceiver* m_previous;
    bool m_wasKeyPressed = false;
};

// Puts the movie's sound in the music's place for as long as it lives.
class MovieSound {
public:
    explicit MovieSound(const std::string& diskPath)
    {
        SoundMgr().FadeMusicOut(0);
        if (AudioDevice* device = SoundMgr().Device()) {
            // The cast comes before the division, which would otherwise drop the fraction: half
            // the highest volume gives 0.5.
            const float gain = static_cast<float>(SoundMgr().GetBgmVolume()) / CSoundMgr::kMaxVolume;
            device->SetStreamGain(AudioDevice::Stream::Movie, gain);
            device->PlayStream(AudioDevice::Stream::Movie, MovieDecoder::OpenSound(diskPath));
        }
    }
    ~MovieSound()
    {
        if (AudioDevice* device = SoundMgr().Device())
            device->StopStream(AudioDevice::Stream::Movie);
        SoundMgr().FadeMusicIn(kMusicReturnMs);
    }
};

void Present(const CTexture& picture)
{
    const Rect area = Letterbox(picture.Extent(), Renderer().ScreenSize());
    Renderer().Clear(true);
    picture.DrawSurfaceStretch(area.x, area.y, area.width, area.height);
    if (Renderer().DrawScene())
        Renderer().Flip();
}

} // namespace

void CMoviePlayer::PlayOpening(bool onlyOnce)
{
    if (onlyOnce && SettingsKey().GetInt(kSeenSetting).value_or(0))
        return;
    // A movie that was skipped counts as seen; one that could not be played does not, and is tried
    // again next time.
    if (Play(kOpeningName))
        SettingsKey().SetInt(kSeenSetting, 1);
}

bool CMoviePlayer::Play(std::string_view name)
{
    const std::optional<std::string> path = FindOnDisk(name);
    const std::unique_ptr<MovieDecoder> movie = path ? MovieDecoder::Open(*path) : nullptr;
    // The first picture is asked for before the music is touched, so a failure leaves the music
    // alone.
    std::optional<uint32_t> due = movie ? movie->Advance() : std::nullopt;
    if (!due) {
        Report("Cannot play the movie " + ToUtf8(name));
        return false;
    }

    const MovieSound sound(*path);
    std::optional<CTexture> picture;
    SkipWatch watch;
    // Sets the start back so that the first picture is due at once: at clock 5000 with a due time
    // of 40, the start is 4960.
    for (const uint32_t start = Now() - *due; due && !watch.WantsToSkip(); WaitForNextFrame()) {
        // A slow machine shows fewer pictures, so that they stay with the sound.
        const uint32_t now = ElapsedSince(start);
        Image latest;
        // With pictures due at 0, 40 and 80 and 90 ms gone, the first two are passed over and the
        // third is kept.
        for (; due && *due <= now; due = movie->Advance())
            latest = movie->Picture();
        if (!latest.IsEmpty())
            picture.emplace(std::move(latest), TextureKind::Sprite, std::string(name));
        if (picture)
            Present(*picture);
    }
    return true;
}
