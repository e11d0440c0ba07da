// The sound output on OpenAL Soft.
#include "platform/Audio.h"

#include "base/Clock.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <numbers>
#include <thread>

namespace {

// Plays sounds through OpenAL: short clips on a fixed pool of voices, long ones as streams whose
// pieces are pulled from a callback and queued some buffers ahead. Open makes the context and the
// State around it. For speakers, a feeder thread then refills both streams until the device is
// destroyed; a capture device has no thread and is fed by Capture as it mixes. Calls that touch
// the streams share streamMutex with the feeder, while voices are used without it because the
// feeder leaves them alone.
constexpr int kStreamBufferCount = 8;
constexpr auto kFeedInterval = std::chrono::milliseconds(15);
constexpr int kCaptureStepFrames = 1024;

// Not a member: losing the display makes Xlib call exit(), and the thread must end before OpenAL shuts itself down.
std::jthread g_feeder;

ALint SourceValue(ALuint source, ALenum name)
{
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

// OpenAL copies the samples, so the clip may go once this returns. It refuses new data for a
// buffer still attached to a source, so callers detach or unqueue the buffer first.
void Upload(ALuint buffer, const PcmClip& clip)
{
    alBufferData(buffer, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)), clip.rate);
}

PcmClip MixToMono(const PcmClip& stereo)
{
    PcmClip mono{.channels = 1, .rate = stereo.rate, .samples = std::vector<int16_t>(stereo.samples.size() / 2)};
    // The sum is made in int, so loud pairs do not wrap: 30000 and 20000 add up to 50000 and give
    // 25000.
    for (size_t i = 0; i < mono.samples.size(); ++i)
        mono.samples[i] = static_cast<int16_t>((stereo.samples[2 * i] + stereo.samples[2 * i + 1]) / 2);
    return mono;
}

// One source with the buffers that only it plays, so that no sound outlives its data.
template <int BufferCount> struct Channel {
    ALuint source = 0;
    std::array<ALuint, BufferCount> buffers{};

    Channel()
    {
        alGenSources(1, &source);
        alGenBuffers(BufferCount, buffers.data());
    }
    Channel(const Channel&) = delete;
    ~Channel()
    {
        // A buffer in use cannot be deleted, so the source that holds it goes first.
        alDeleteSources(1, &source);
        alDeleteBuffers(BufferCount, buffers.data());
    }

    bool IsPlaying() const { return SourceValue(source, AL_SOURCE_STATE) == AL_PLAYING; }

    void Silence()
    {
        // The stop comes first because a playing source refuses a change of its buffer. Buffer 0
        // then detaches whatever it holds, a whole queue included.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
    }
};

using Voice = Channel<1>;

struct Fade {
    float from = 1;
    float to = 1;
    uint32_t start = 0;
    uint32_t durationMs = 0;

    float Gain() const
    {
        const uint32_t elapsed = ElapsedSince(start);
        // A fade from 1 to 0 over 1000 ms gives 0.75 after 250 ms. A duration of 0 goes straight
        // to the target and avoids dividing by it.
        return elapsed < durationMs ? std::lerp(from, to, static_cast<float>(elapsed) / durationMs) : to;
    }
};

struct StreamChannel : Channel<kStreamBufferCount> {
    PcmSource next; // Empty once it has given its last piece.
    std::vector<ALuint> idleBuffers;
    Fade fade;

    // The fade is left as it was, so a new source starts at the gain last set for this stream.
    void Restart(PcmSource pcm)
    {
        Silence();
        alSourceRewind(source); // a stopped source counts new buffers as played
        next = std::move(pcm);
        idleBuffers.assign(buffers.begin(), buffers.end());
    }

    // Takes back the buffers already heard, then fills idle ones until none is left or the source
    // gives an empty piece. Callers hold streamMutex, also while `next` runs, so a source must not
    // call the device's stream methods.
    void Feed()
    {
        alSourcef(source, AL_GAIN, fade.Gain());
        for (ALint played = SourceValue(source, AL_BUFFERS_PROCESSED); played > 0; --played)
            alSourceUnqueueBuffers(source, 1, &idleBuffers.emplace_back());
        while (next && !idleBuffers.empty()) {
            const PcmClip piece = next();
            if (piece.samples.empty()) {
                next = nullptr;
                break;
            }
            Upload(idleBuffers.back(), piece);
            alSourceQueueBuffers(source, 1, &idleBuffers.back());
            idleBuffers.pop_back();
        }
        // Starts the stream, or restarts one that ran dry. One that has just ended must not sound its tail again.
        const bool mayStart = next || SourceValue(source, AL_SOURCE_STATE) != AL_STOPPED;
        // IsOpen keeps out a stream that was just stopped: it is rewound, not AL_STOPPED, but has
        // nothing to play.
        if (mayStart && !IsPlaying() && IsOpen())
            alSourcePlay(source);
    }

    bool IsOpen() const { return next || SourceValue(source, AL_BUFFERS_QUEUED) > 0; }
};

struct Context {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    explicit Context(AudioOutput output)
    {
        // Pairs of attribute and value, ended by 0. They match the interleaved 16-bit stereo that
        // Capture returns.
        constexpr ALCint kCaptureFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                             ALC_STEREO_SOFT,
                                             ALC_FORMAT_TYPE_SOFT,
                                             ALC_SHORT_SOFT,
                                             ALC_FREQUENCY,
                                             AudioDevice::kCaptureRate,
                                             0};
        const bool isCapture = output == AudioOutput::Capture;
        device = isCapture ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (device)
            context = alcCreateContext(device, isCapture ? kCaptureFormat : nullptr);
        if (context)
            alcMakeContextCurrent(context);
    }
    Context(const Context&) = delete;
    ~Context()
    {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }
};

} // namespace

struct AudioDevice::State {
    explicit State(std::unique_ptr<Context> opened) : context(std::move(opened)) {}

    StreamChannel& operator[](Stream stream) { return streams[static_cast<size_t>(stream)]; }

    void FeedUntil(const std::stop_token& stop)
    {
        std::condition_variable_any never;
        std::unique_lock lock(streamMutex);
        while (!stop.stop_requested()) {
            for (StreamChannel& stream : streams)
                stream.Feed();
            // The wait gives up the mutex for the interval, so other threads get at the streams,
            // and a stop request ends it early.
            never.wait_for(lock, stop, kFeedInterval, [] { return false; });
        }
    }

    // Declared first and so destroyed last: voices and streams need a current context to create
    // and to delete their sources.
    std::unique_ptr<Context> context;
    std::array<Voice, kVoiceCount> voices;
    std::array<StreamChannel, 2> streams;
    std::mutex streamMutex;
};

AudioDevice::AudioDevice(std::unique_ptr<State> state) : m_state(std::move(state)) {}

AudioDevice::~AudioDevice()
{
    // Assigning an empty thread stops and joins the old one before m_state is destroyed, to which
    // that thread holds a bare pointer.
    g_feeder = {};
}

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioOutput output)
{
    if (output == AudioOutput::None)
        return nullptr;
    auto context = std::make_unique<Context>(output);
    if (!context->context)
        return nullptr;

    auto state = std::make_unique<State>(std::move(context));
    if (output == AudioOutput::Speakers)
        g_feeder = std::jthread([fed = state.get()](const std::stop_token& stop) { fed->FeedUntil(stop); });
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(state)));
}

bool AudioDevice::PlayVoice(const PcmClip& clip, float gain, const VoicePlace* place)
{
    // A voice is free as soon as its source no longer plays, so finished sounds need no clean-up.
    const auto voice = std::ranges::find_if_not(m_state->voices, &Voice::IsPlaying);
    if (voice == m_state->voices.end())
        return false;

    voice->Silence();
    if (place && clip.channels == 2)
        Upload(voice->buffers[0], MixToMono(clip)); // only mono sounds have a direction
    else
        Upload(voice->buffers[0], clip);

    const VoicePlace where = place ? *place : VoicePlace{};
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(voice->buffers[0]));
    alSourcef(voice->source, AL_GAIN, gain);
    alSourcef(voice->source, AL_REFERENCE_DISTANCE, where.fullVolumeDistance);
    // A world z of 5 becomes -5, straight ahead of a listener at 0 degrees.
    alSource3f(voice->source, AL_POSITION, where.x, -where.y, -where.z);
    alSourcePlay(voice->source);
    return true;
}

void AudioDevice::StopVoices()
{
    for (Voice& voice : m_state->voices)
        voice.Silence();
}

void AudioDevice::SetListenerAngle(float degrees)
{
    // OpenAL's y points up and its z backwards.
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    // At 0 degrees the look is (0, 0, -1), at 90 it is (1, 0, 0); the last three values point up.
    const std::array<ALfloat, 6> lookAndUp = {std::sin(angle), 0, -std::cos(angle), 0, 1, 0};
    alListenerfv(AL_ORIENTATION, lookAndUp.data());
}

void AudioDevice::PlayStream(Stream stream, PcmSource source)
{
    // The first pieces are pulled here, on the caller's thread, so the sound need not wait for the
    // feeder.
    const std::lock_guard lock(m_state->streamMutex);
    (*m_state)[stream].Restart(std::move(source));
    (*m_state)[stream].Feed();
}

void AudioDevice::StopStream(Stream stream)
{
    PlayStream(stream, nullptr);
}

void AudioDevice::SetStreamGain(Stream stream, float gain, uint32_t fadeMs)
{
    const std::lock_guard lock(m_state->streamMutex);
    StreamChannel& channel = (*m_state)[stream];
    // The present gain is read before the old fade is overwritten, so a fade from 1 to 0 broken
    // off at 40% goes on from 0.6 without a jump.
    channel.fade = {.from = channel.fade.Gain(), .to = gain, .start = Now(), .durationMs = fadeMs};
    channel.Feed();
}

bool AudioDevice::IsStreamOpen(Stream stream) const
{
    const std::lock_guard lock(m_state->streamMutex);
    return (*m_state)[stream].IsOpen();
}

std::vector<int16_t> AudioDevice::Capture(int frames)
{
    std::vector<int16_t> mixed(static_cast<size_t>(frames) * 2);
    const std::lock_guard lock(m_state->streamMutex);
    // Feeding between steps keeps the queues filled during a long request: 2500 frames are mixed
    // as 1024, 1024 and 452.
    for (int done = 0; done < frames; done += kCaptureStepFrames) {
        for (StreamChannel& stream : m_state->streams)
            stream.Feed();
        alcRenderSamplesSOFT(m_state->context->device, &mixed[static_cast<size_t>(done) * 2],
                             std::min(kCaptureStepFrames, frames - done));
    }
    return mixed;
}
