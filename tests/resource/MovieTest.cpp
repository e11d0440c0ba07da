// The opening movie.
#include "platform/MovieDecoder.h"
#include "platform/Window.h"
#include "resource/MoviePlayer.h"
#include "support/Client.h"

namespace {

using testing::HasSubstr;

TEST_F(Client, TheOpeningMovieIsSeenAndHeard)
{
    m_setup.audio = AudioOutput::Capture;
    ASSERT_TRUE(Start());
    int loudest = 0;
    // PlayOpening returns only when the movie is over, so the test listens from within the event
    // source, taking a sixtieth of a second of sound at each call.
    MainWindow().SetEventSource([&] {
        for (int level : SoundMgr().Device()->Capture(AudioDevice::kCaptureRate / 60))
            loudest = std::max(loudest, level);
    });

    const uint32_t start = Now();
    CMoviePlayer::PlayOpening(false);
    EXPECT_NEAR(ElapsedSince(start), 2950, 100);
    EXPECT_GT(loudest, 1000);
    const Image last = Pixels();
    // This point lies near the upper edge, where a picture wider than the window leaves black.
    EXPECT_EQ(last.At({512, 20}), Argb(0xFF000000)) << "a wide picture has bars";
    EXPECT_GT(last.At({100, 640}).G(), 140) << "the hills are in daylight";
}

TEST_F(Client, TheOpeningMovieCanBeSkippedAndComesByItselfOnlyOnce)
{
    const auto playingTime = [](bool onlyOnce) {
        const uint32_t start = Now();
        CMoviePlayer::PlayOpening(onlyOnce);
        return ElapsedSince(start);
    };
    int frames = 0;
    MainWindow().SetEventSource([&] {
        // The count runs on from one playing to the next, so Escape comes at the 6th call, the
        // 12th and so on.
        if (++frames % 6 == 0)
            MainWindow().PostEvent(KeyDownEvent{{.key = Key::Escape}});
    });
    EXPECT_EQ(playingTime(true), 80u);
    // The opening has been shown by now, so a call with onlyOnce returns at once, while one
    // without it plays again.
    EXPECT_EQ(playingTime(true), 0u);
    EXPECT_EQ(playingTime(false), 80u);

    m_folder.Write("cut.bik", m_folder.Read("openning.bik").substr(0, 100));
    EXPECT_FALSE(CMoviePlayer::Play("cut.bik"));
    EXPECT_THAT(Reports(), testing::Contains(HasSubstr("cut.bik")));
}

// The library opens a decoder of each stream to look into the file, and some decoders set aside room for a whole
// picture as they open.
TEST_F(Client, AMovieOfAbsurdDimensionsIsRefusedBeforeRoomIsMadeForIt)
{
    std::string movie = m_folder.Read("openning.bik");
    const size_t pictureFormat = movie.find("strf", movie.find("vids"));
    // One check covers both searches: if "vids" is absent, the outer search starts at npos and
    // fails as well.
    ASSERT_NE(pictureFormat, std::string::npos);
    ByteWriter format;
    // Behind the chunk's eight-byte header and the four bytes of the format's own size come width,
    // height, planes, bit depth and codec. These 16 bytes replace as many, so the chunk lengths
    // around them still hold. At three bytes a pixel, such a picture takes 768 MB.
    format.U32(16000).U32(16000).U16(1).U16(24).Append("ZMBV");
    movie.replace(pictureFormat + 12, format.Size(), AsText(format.Data()));
    m_folder.Write("huge.bik", movie);

    const std::string path = m_folder.Path() + "/huge.bik";
    const std::unique_ptr<MovieDecoder> pictures = MovieDecoder::Open(path);
    // Refusal may come on opening or at the first picture; either will do.
    EXPECT_FALSE(pictures && pictures->Advance());
    const PcmSource sound = MovieDecoder::OpenSound(path);
    ASSERT_TRUE(sound);
    EXPECT_THAT(sound().samples, testing::Not(testing::IsEmpty()));
}

TEST_F(Client, AMovieWhoseSoundClaimsAFewSamplesASecondShowsItsPicturesSilently)
{
    // Stretched to the output's rate, each tenth of a second of sound at 1 Hz would take gigabytes.
    std::string movie = m_folder.Read("openning.bik");
    const size_t soundFormat = movie.find("strf", movie.find("auds"));
    ASSERT_NE(soundFormat, std::string::npos);
    // The rate lies 12 bytes in: eight of chunk header, two of format tag, two of channel count.
    // The explicit length keeps the three zeros, without which the replacement would be shorter
    // and shift all that follows.
    movie.replace(soundFormat + 12, 4, std::string("\x01\0\0\0", 4));
    m_folder.Write("slow.bik", movie);
    const std::string path = m_folder.Path() + "/slow.bik";

    const PcmSource sound = MovieDecoder::OpenSound(path);
    ASSERT_TRUE(sound);
    EXPECT_THAT(sound().samples, testing::IsEmpty());
    const std::unique_ptr<MovieDecoder> pictures = MovieDecoder::Open(path);
    ASSERT_TRUE(pictures);
    EXPECT_TRUE(pictures->Advance());
}

} // namespace
