// The sound output: voices for effects and streams for music.
#pragma once

#include "platform/SoundDecoder.h"

#include <functional>
#include <memory>
#include <vector>

enum class AudioOutput {
    Speakers,
    Capture, // Mixed only on request, by AudioDevice::Capture.
    None,
};

// Where a voice stands from the listener, along the world's axes: y points down, as in the world.
struct VoicePlace {
    float x = 0;
    float y = 0;
    float z = 0;
    float fullVolumeDistance = 1; // Beyond it the volume falls as one over the distance.
};

// Gives the next piece of a stream, an empty one at its end. Called on the device's own thread.
using PcmSource = std::function<PcmClip()>;

class AudioDevice {
public:
    static constexpr int kVoiceCount = 48;
    static constexpr int kCaptureRate = 44100;

    enum class Stream { Music, Movie };

    // Null when there is no such output. One device at a time.
    static std::unique_ptr<AudioDevice> Open(AudioOutput output);
    ~AudioDevice();

    // Plays without a direction when `place` is null. False when every voice is busy.
    bool PlayVoice(const PcmClip& clip, float gain, const VoicePlace* place = nullptr);
    void StopVoices();
    // Turns the listener, and with it the voices that are playing. At 0 degrees it looks along z, at 90 along x.
    void SetListenerAngle(float degrees);

    // Streams go on playing while the main thread is busy loading.
    void PlayStream(Stream stream, PcmSource source);
    void StopStream(Stream stream);
    // Slides to the gain over `fadeMs`.
    void SetStreamGain(Stream stream, float gain, uint32_t fadeMs = 0);
    // False once the stream's last sample was heard.
    bool IsStreamOpen(Stream stream) const;

    // Mixes the next `frames` stereo frames of a capture device.
    std::vector<int16_t> Capture(int frames);

private:
    struct State;
    explicit AudioDevice(std::unique_ptr<State> state);

    std::unique_ptr<State> m_state;
};
