// Movie decoding on FFmpeg.
#include "platform/MovieDecoder.h"

#include "base/Numeric.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <vector>

namespace {

// No playlists, which would make the file name further files and addresses to open.
constexpr const char* kContainers = "bink,avi,matroska,mov,ogg";
// Applies to the decoders opened for probing as well as to our own.
constexpr int64_t kMaxPixels = 4096 * 4096;
constexpr int64_t kMaxFrameGapMs = 1000;
constexpr int kSoundRate = 44100;
// A damaged header can claim a rate of a few samples a second, which resampling would stretch into gigabytes.
constexpr int kLeastSourceRate = 4000;
constexpr int kMostSourceRate = 384000;
// Counts both channels: 8192 values are 4096 per channel, about 93 ms at 44100 Hz. A piece may run
// over by part of a frame.
constexpr size_t kSoundPieceSamples = 8192;

// The library opens a decoder of each stream to look into the file, and some set aside room for a whole picture as
// they open: each gets the same limit as ours.
bool FindStreamInfo(AVFormatContext& file)
{
    // The library expects an array with one dictionary for each stream.
    std::vector<AVDictionary*> probes(file.nb_streams, nullptr);
    for (AVDictionary*& probe : probes)
        av_dict_set_int(&probe, "max_pixels", kMaxPixels, 0);
    const bool found = avformat_find_stream_info(&file, probes.data()) >= 0;
    // The call leaves the options it did not use in the dictionaries, so they must be freed
    // whether it worked or not.
    for (AVDictionary*& probe : probes)
        av_dict_free(&probe);
    return found;
}

// FFmpeg's release functions take the address of a pointer, so this passes the address of its own
// copy.
template <auto release> struct Releaser {
    template <class T> void operator()(T* object) const { release(&object); }
};
template <class T, auto release> using Owned = std::unique_ptr<T, Releaser<release>>;

// Gives sws_freeContext, which takes a plain pointer, the form that Releaser calls.
void FreeScaler(SwsContext** scaler)
{
    sws_freeContext(*scaler);
}

// One stream of a file, frame by frame.
class Track {
public:
    // Opens the container, looks for streams, picks the best one of the type, then opens its
    // decoder. After false the track may be half set up, and Advance, Frame and Stream must not be
    // called; what was opened is released with the track.
    bool Open(const std::string& diskPath, AVMediaType type)
    {
        av_log_set_level(AV_LOG_FATAL);
        AVDictionary* options = nullptr;
        av_dict_set(&options, "format_whitelist", kContainers, 0);
        AVFormatContext* file = nullptr;
        // The "file:" prefix keeps a path with a colon in it from being read as some other
        // protocol. On failure the pointer is left null.
        avformat_open_input(&file, ("file:" + diskPath).c_str(), nullptr, &options);
        av_dict_free(&options);
        m_file.reset(file);
        if (!file || !FindStreamInfo(*file))
            return false;

        const AVCodec* codec = nullptr;
        m_index = av_find_best_stream(file, type, -1, -1, &codec, 0);
        if (m_index < 0)
            return false;
        m_codec.reset(avcodec_alloc_context3(codec));
        if (!m_codec || avcodec_parameters_to_context(m_codec.get(), Stream().codecpar) < 0)
            return false;
        // Must be set before avcodec_open2, since some decoders allocate while opening.
        m_codec->max_pixels = kMaxPixels;
        return avcodec_open2(m_codec.get(), codec, nullptr) == 0;
    }

    // False at the end, and at the first damage.
    bool Advance()
    {
        int status = 0;
        // Asks for a frame first and feeds only when the decoder wants more, since one packet can
        // yield several frames or none. After the last frame the status is end of file, which
        // gives false.
        while ((status = avcodec_receive_frame(m_codec.get(), m_frame.get())) == AVERROR(EAGAIN)) {
            if (!FeedPacket())
                return false;
        }
        return status == 0;
    }

    // The one frame is reused: the next Advance overwrites it.
    AVFrame& Frame() const { return *m_frame; }
    const AVStream& Stream() const { return *m_file->streams[m_index]; }

private:
    bool FeedPacket()
    {
        // Skips the packets of other streams. Each packet must be let go before the next is read
        // into the same place.
        do {
            av_packet_unref(m_packet.get());
            if (av_read_frame(m_file.get(), m_packet.get()) < 0)
                return avcodec_send_packet(m_codec.get(), nullptr) == 0; // drains the frames held back
        } while (m_packet->stream_index != m_index);
        return avcodec_send_packet(m_codec.get(), m_packet.get()) == 0;
    }

    Owned<AVFormatContext, avformat_close_input> m_file;
    Owned<AVCodecContext, avcodec_free_context> m_codec;
    Owned<AVPacket, av_packet_free> m_packet{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> m_frame{av_frame_alloc()};
    int m_index = -1;
};

class SoundTrack {
public:
    bool Open(const std::string& diskPath) { return m_track.Open(diskPath, AVMEDIA_TYPE_AUDIO); }

    // Decodes until the piece is full or the track gives out; from then on the pieces have no
    // samples.
    PcmClip NextPiece()
    {
        PcmClip piece{.channels = 2, .rate = kSoundRate, .samples = {}};
        // The size is tested first, or a frame already decoded would be lost when the piece is
        // full.
        while (piece.samples.size() < kSoundPieceSamples && m_track.Advance() && Append(m_track.Frame(), piece)) {
        }
        return piece;
    }

private:
    bool Append(AVFrame& frame, PcmClip& piece)
    {
        if (!InRange(frame.sample_rate, kLeastSourceRate, kMostSourceRate))
            return false;
        // Some files give only a number of channels; the resampler gets the usual layout for that
        // number.
        if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&frame.ch_layout, frame.ch_layout.nb_channels);
        const Owned<AVFrame, av_frame_free> stereo(av_frame_alloc());
        av_channel_layout_default(&stereo->ch_layout, piece.channels);
        stereo->format = AV_SAMPLE_FMT_S16;
        stereo->sample_rate = piece.rate;
        // Allocates the output and, on the first frame, sets the resampler up from both frames. A
        // later frame of another rate, format or layout makes it fail, which ends the piece.
        if (swr_convert_frame(m_resampler.get(), stereo.get(), &frame) < 0)
            return false;
        const auto* samples = reinterpret_cast<const int16_t*>(stereo->data[0]);
        // nb_samples counts per channel, so 1024 of them are 2048 values here.
        piece.samples.insert(piece.samples.end(), samples, samples + stereo->nb_samples * piece.channels);
        return true;
    }

    Track m_track;
    Owned<SwrContext, swr_free> m_resampler{swr_alloc()};
};

} // namespace

// dueMs is the time of the latest picture; it starts at 0 and never goes back.
struct MovieDecoder::State {
    Track track;
    Owned<SwsContext, FreeScaler> scaler;
    int64_t dueMs = 0;
};

MovieDecoder::MovieDecoder(std::unique_ptr<State> state) : m_state(std::move(state)) {}

MovieDecoder::~MovieDecoder() = default;

std::unique_ptr<MovieDecoder> MovieDecoder::Open(const std::string& diskPath)
{
    auto state = std::make_unique<State>();
    if (!state->track.Open(diskPath, AVMEDIA_TYPE_VIDEO))
        return nullptr;
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<MovieDecoder>(new MovieDecoder(std::move(state)));
}

std::optional<uint32_t> MovieDecoder::Advance()
{
    Track& track = m_state->track;
    if (!track.Advance())
        return std::nullopt;
    // A garbled time stamp must not freeze the picture.
    const int64_t stamp = av_rescale_q(track.Frame().best_effort_timestamp, track.Stream().time_base, {1, 1000});
    // After 5000 ms, a stamp of 1200 gives 5000 and one of 90000 gives 6000.
    m_state->dueMs = std::clamp(stamp, m_state->dueMs, m_state->dueMs + kMaxFrameGapMs);
    return static_cast<uint32_t>(m_state->dueMs);
}

// Call it only after Advance has given a time. An empty image means that the conversion failed.
Image MovieDecoder::Picture()
{
    const AVFrame& frame = m_state->track.Frame();
    auto& scaler = m_state->scaler;
    // The library reuses the old scaler while size and format stay the same and otherwise frees it
    // itself, so ownership is handed over first and the result taken back.
    scaler.reset(sws_getCachedContext(scaler.release(), frame.width, frame.height,
                                      static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                      AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    // Into a frame of the library's own, since its vector code writes past the ends of rows.
    const Owned<AVFrame, av_frame_free> colour(av_frame_alloc());
    colour->width = frame.width;
    colour->height = frame.height;
    colour->format = AV_PIX_FMT_RGB32;
    if (!scaler || sws_scale_frame(scaler.get(), colour.get(), &frame) < 0)
        return {};

    Image picture({frame.width, frame.height});
    // Row by row, since linesize may include padding behind the pixels.
    for (int y = 0; y < frame.height; ++y)
        std::copy_n(reinterpret_cast<const Argb*>(colour->data[0] + y * colour->linesize[0]), frame.width,
                    picture.Row(y));
    return picture;
}

// Opens the file a second time, so reading sound does not move the pictures. Copies of the
// returned function share one track, and with it one position.
PcmSource MovieDecoder::OpenSound(const std::string& diskPath)
{
    const auto track = std::make_shared<SoundTrack>();
    if (!track->Open(diskPath))
        return nullptr;
    return [track] { return track->NextPiece(); };
}
