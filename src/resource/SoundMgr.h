// Sound effects and music. Without an audio device everything works but is not heard.
#pragma once

#include "base/Singleton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class AudioDevice;

enum class SoundMode {
    Flat,    // distance changes only the volume
    Spatial, // sounds also come from their direction
};

struct PlayedSound {
    std::string name;
    float x = 0, y = 0, z = 0;
    float volume = 0; // 0..1, after distance and the effect volume
};

// "wav\" holds the effects. The click is the one sound that plays while isTingOnly is set.
const std::string& ButtonSoundName();

class CSoundMgr : public Singleton<CSoundMgr> {
public:
    static constexpr int kMaxVolume = 127;
    static constexpr int kLoopForever = 0;

    explicit CSoundMgr(std::unique_ptr<AudioDevice> device, SoundMode mode = SoundMode::Spatial);
    ~CSoundMgr();

    bool isSoundOn = true;
    bool isTingOnly = false;
    bool isBgmOn = true;
    bool isTempBgm = false; // the music playing is the server's choice, not the map's

    // The position is relative to the listener. Silent from maxDistance on, at full volume within minDistance.
    void PlayWave(std::string_view name, float x = 0, float y = 0, float z = 0, int maxDistance = 250,
                  int minDistance = 40, float factor = 1);
    void StopAllSamples();
    // Turns the listener of the sounds that come from their direction, those playing too.
    void SetListenerAngle(float degrees);

    // Plays a file of the client folder, or without a name the default music, unless that is playing already or music
    // is off. Endless music becomes the default.
    void PlayBgm(std::string_view name = {}, int loopCount = kLoopForever);
    void SetDefaultBgm(std::string_view name);
    void StopBgm();
    // Whether music is on and has played to its end.
    bool IsStreamDone() const;
    // Empty while no music plays.
    std::string_view PlayingBgm() const;

    // All are clamped to 0..kMaxVolume. The stream volume is what plays; each fade-in returns it to the music volume.
    void SetStreamVolume(int volume); // sets both
    void SetBgmVolume(int volume);
    void SetEffectVolume(int volume);
    void Set3dVolume(int volume);
    int GetStreamVolume() const { return m_streamVolume; }
    int GetBgmVolume() const { return m_bgmVolume; }
    int GetEffectVolume() const { return m_effectVolume; }

    // A fade leaves the volumes alone, so the options saved after the last fade-out are still the player's.
    void FadeMusicIn(uint32_t durationMs);
    void FadeMusicOut(uint32_t durationMs);

    // Null without one.
    AudioDevice* Device() const { return m_device.get(); }
    // Told of every effect that is within earshot and switched on, even when its file is missing.
    void SetObserver(std::function<void(const PlayedSound&)> observer) { m_observer = std::move(observer); }

private:
    void ApplyMusicGain(uint32_t fadeMs = 0);

    std::unique_ptr<AudioDevice> m_device;
    SoundMode m_mode;
    std::function<void(const PlayedSound&)> m_observer;
    int m_effectVolume = 100;
    int m_3dVolume = 100;

    int m_bgmVolume = 100;
    int m_streamVolume = 100;
    bool m_isFadedOut = false;
    std::string m_defaultBgm;
    std::string m_playingBgm;
    bool m_isEndless = false;
};

inline CSoundMgr& SoundMgr()
{
    return CSoundMgr::GetInstance();
}
