// What is heard, through a capture device.
#include "base/CodePage.h"
#include "core/ResMgr.h"
#include "platform/Audio.h"
#include "resource/SoundMgr.h"
#include "resource/WaveRes.h"
#include "sample/kit/Synth.h"
#include "support/Client.h"
#include "support/SteppedClock.h"
#include "support/TempFolder.h"

namespace {

using sample::SoundFormat;

// Plays synthesised tones through CSoundMgr and measures the mean level in each ear. The Sound
// fixture writes the files into a temporary client folder, Open() starts a manager on a chosen
// output, and Listen() captures the next stretch of what it plays. The tests count on capturing to
// move playback on and on the stepped clock to move fades, so the order of listens and clock steps
// matters. ClientSound listens to a whole client instead.
Bytes Tone(float seconds, SoundFormat format = SoundFormat::Wave)
{
    return sample::EncodeSound(sample::Synthesise({{.length = seconds, .timbre = sample::Timbre::Pure}}), format);
}

struct Heard {
    double left = 0, right = 0; // mean levels
    double Both() const { return left + right; }
};

constexpr double kSilence = 5; // the mixer dithers
constexpr double kAudible = 1000;

Heard Listen(AudioDevice& device, int milliseconds = 200)
{
    // Multiplies first, since 200 / 1000 is 0 in whole numbers. At a rate of 44100, say, 200 ms
    // would make 8820 frames.
    const int frames = AudioDevice::kCaptureRate * milliseconds / 1000;
    const std::vector<int16_t> samples = device.Capture(frames);
    Heard heard;
    for (int frame = 0; frame < frames; ++frame) {
        // Left and right samples alternate. The levels are means over the whole stretch, so
        // silence after a short tone pulls them down.
        heard.left += std::abs(samples[2 * frame]) / double(frames);
        heard.right += std::abs(samples[2 * frame + 1]) / double(frames);
    }
    return heard;
}

class Sound : public testing::Test {
protected:
    Sound()
    {
        m_resources.RegisterType<CWaveRes>("wav", "wav\\");
        m_folder.Write("data/wav/tone.wav", Tone(0.1f));
        m_folder.Write("data/wav/long.wav", Tone(1));
        m_folder.Write("data/wav/packed.wav", Tone(0.1f, SoundFormat::AdpcmWave));
        m_folder.Write("data/wav/버튼소리.wav", Tone(0.1f));
        // A header that promises 0x7fffffff bytes but ends after 16, before the format chunk's own
        // length.
        m_folder.Write("data/wav/broken.wav", "RIFF\xff\xff\xff\x7fWAVEfmt ");
        m_folder.Write("bgm/map.mp3", Tone(0.3f, SoundFormat::Mp3));
        m_folder.Write("bgm/jingle.mp3", Tone(0.3f, SoundFormat::Mp3));
    }

    CSoundMgr& Open(SoundMode mode = SoundMode::Spatial, AudioOutput output = AudioOutput::Capture)
    {
        // The new device is opened before emplace() destroys the old manager, so without this
        // reset both would exist at once.
        m_sound.reset();
        return m_sound.emplace(AudioDevice::Open(output), mode);
    }

    Heard Listen(int milliseconds = 200) { return ::Listen(*m_sound->Device(), milliseconds); }

    SteppedClock m_clock;
    TempClientFolder m_folder;
    CResMgr m_resources;
    // Declared last so that it is destroyed first, while the resources, folder and clock still
    // exist.
    std::optional<CSoundMgr> m_sound;
};

TEST_F(Sound, FallsOffWithDistanceInBothModes)
{
    for (SoundMode mode : {SoundMode::Flat, SoundMode::Spatial}) {
        CSoundMgr& sound = Open(mode);
        const auto levelAt = [&](float distance) {
            sound.PlayWave("tone.wav", 0, 0, distance);
            return Listen().Both();
        };
        // Full volume holds up to 40 and then falls as 40 / distance: 40 / 160 = 0.25 and 40 / 250
        // = 0.16. Each 200 ms listen outlasts the 100 ms tone, so no tone runs into the next.
        const double full = levelAt(10);
        EXPECT_GT(full, kAudible);
        EXPECT_NEAR(levelAt(40) / full, 1, 0.05);
        EXPECT_NEAR(levelAt(160) / full, 0.25, 0.05);
        EXPECT_NEAR(levelAt(250) / full, 0.16, 0.05); // a notice's chime plays right at the edge
        EXPECT_LT(levelAt(251), kSilence);
        // Comparisons with NaN are false, so a plain "distance > 250" check would let it through.
        EXPECT_LT(levelAt(NAN), kSilence);
    }
}

TEST_F(Sound, ComesFromItsSideOfTheTurnedListener)
{
    CSoundMgr& sound = Open();
    for (auto [angle, x, z, isRight] : {std::tuple{0, 30, 0, true}, {180, 30, 0, false}, {90, 0, -30, true}}) {
        sound.SetListenerAngle(angle);
        sound.PlayWave("tone.wav", x, 0, z);
        const Heard heard = Listen();
        EXPECT_GT(isRight ? heard.right : heard.left, 2 * (isRight ? heard.left : heard.right)) << angle;
    }

    // A sound that is playing turns with the listener.
    sound.SetListenerAngle(0);
    // Two listens take 400 ms, so the one-second file is still playing after the turn, when the
    // short tone would be over.
    sound.PlayWave("long.wav", 30, 0, 0);
    const Heard ahead = Listen();
    EXPECT_GT(ahead.right, 2 * ahead.left);
    sound.SetListenerAngle(180);
    const Heard turned = Listen();
    EXPECT_GT(turned.left, 2 * turned.right);
}

TEST_F(Sound, ObeysItsSwitchesAndSurvivesBadFiles)
{
    CSoundMgr& sound = Open();
    const struct {
        std::string name;
        bool isOn, isTingOnly, isHeard;
    } cases[] = {
        {"PACKED.wav", true, false, true},     {"tone.wav", false, false, false},  {"tone.wav", true, true, false},
        {ButtonSoundName(), true, true, true}, {"broken.wav", true, false, false}, {"missing.wav", true, false, false},
    };
    for (const auto& row : cases) {
        sound.isSoundOn = row.isOn;
        sound.isTingOnly = row.isTingOnly;
        sound.PlayWave(row.name);
        EXPECT_EQ(Listen().Both() > kSilence, row.isHeard) << ToUtf8(row.name);
    }

    // The last row left sound on and isTingOnly off, so these calls do ask for tones, twice as
    // many as there are voices.
    for (int i = 0; i < 2 * AudioDevice::kVoiceCount; ++i)
        sound.PlayWave("tone.wav");
    sound.StopAllSamples();
    EXPECT_LT(Listen().Both(), kSilence);
}

TEST_F(Sound, MusicLoopsAndAJingleGivesWayToItAgain)
{
    CSoundMgr& sound = Open();
    sound.SetDefaultBgm("bgm\\map.mp3");
    // map.mp3 lasts 0.3 s, so after 2.5 s it can be heard only if it loops.
    Listen(2500);
    EXPECT_GT(Listen().Both(), kAudible);

    sound.PlayBgm("bgm\\jingle.mp3", 1);
    EXPECT_GT(Listen().Both(), kAudible);
    EXPECT_FALSE(sound.IsStreamDone());
    // The listen before took 200 of the jingle's 300 ms, and 500 more carry it past its end. The
    // map's music stays away until PlayBgm() calls it back.
    Listen(500);
    EXPECT_TRUE(sound.IsStreamDone());
    EXPECT_LT(Listen().Both(), kSilence);

    sound.PlayBgm();
    EXPECT_EQ(sound.PlayingBgm(), "bgm\\map.mp3");
    EXPECT_GT(Listen().Both(), kAudible);
}

TEST_F(Sound, AFadeSlidesTheMusicAndKeepsThePlayersVolume)
{
    CSoundMgr& sound = Open();
    m_folder.Write("bgm/long.mp3", Tone(2));
    sound.SetStreamVolume(200);
    sound.PlayBgm("bgm\\long.mp3");
    const double full = Listen().Both();

    sound.FadeMusicOut(200);
    // Half of the 200 ms fade, hence half the level. The audio time that Listen() captures does
    // not count towards the fade.
    m_clock.Advance(100);
    EXPECT_NEAR(Listen().Both() / full, 0.5, 0.1);
    m_clock.Advance(100);
    Listen();
    EXPECT_LT(Listen().Both(), kSilence);
    // The 200 asked for is capped at 127, and fading to silence leaves that setting alone.
    EXPECT_EQ(sound.GetStreamVolume(), 127);

    sound.FadeMusicIn(200);
    m_clock.Advance(200);
    EXPECT_NEAR(Listen().Both() / full, 1, 0.1);
}

TEST_F(Sound, WithoutADeviceTheMusicIsStillRemembered)
{
    CSoundMgr& sound = Open(SoundMode::Spatial, AudioOutput::None);
    sound.PlayWave("tone.wav");
    sound.isBgmOn = false;
    sound.SetDefaultBgm("bgm\\map.mp3");
    EXPECT_EQ(sound.PlayingBgm(), "");

    sound.isBgmOn = true;
    sound.PlayBgm("bgm\\jingle.mp3", 1);
    // With no device a jingle counts as done at once, so code that waits for its end is not held
    // up.
    EXPECT_TRUE(sound.IsStreamDone());
    sound.PlayBgm();
    EXPECT_EQ(sound.PlayingBgm(), "bgm\\map.mp3");
}

struct ClientSound : Client {
    ClientSound()
    {
        m_setup.audio = AudioOutput::Capture;
        m_setup.realModes = true;
    }
};

TEST_F(ClientSound, TheLogInMusicPlaysAndAClickComesFromItsSideOnlyInSpatialSound)
{
    EXPECT_EQ(SoundMgr().PlayingBgm(), "bgm\\01.mp3");
    EXPECT_GT(Listen(*SoundMgr().Device()).Both(), kAudible);

    for (const bool isSpatial : {true, false}) {
        m_folder.Write("settings.ini", isSpatial ? "SOUND3D=1\n" : "SOUND3D=0\n");
        ASSERT_TRUE(Start());
        SoundMgr().StopBgm();
        Listen(*SoundMgr().Device()); // the music's last piece
        SoundMgr().PlayWave(ButtonSoundName(), 30, 0, 0);
        // A longer listen would add silence and lower the mean that is held against kAudible.
        const Heard heard = Listen(*SoundMgr().Device(), 60); // as long as the click
        EXPECT_GT(heard.Both(), kAudible);
        EXPECT_EQ(heard.right > 2 * heard.left, isSpatial) << heard.left << " " << heard.right;
    }
}

} // namespace
