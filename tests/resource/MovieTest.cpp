// The opening movie.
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
    MainWindow().SetEventSource([&] {
        for (int level : SoundMgr().Device()->Capture(AudioDevice::kCaptureRate / 60))
            loudest = std::max(loudest, level);
    });

    const uint32_t start = Now();
    CMoviePlayer::PlayOpening(false);
    EXPECT_NEAR(ElapsedSince(start), 2950, 100);
    EXPECT_GT(loudest, 1000);
    const Image last = Pixels();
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
        if (++frames % 6 == 0)
            MainWindow().PostEvent(KeyDownEvent{{.key = Key::Escape}});
    });
    EXPECT_EQ(playingTime(true), 80u);
    EXPECT_EQ(playingTime(true), 0u);
    EXPECT_EQ(playingTime(false), 80u);

    m_folder.Write("cut.bik", m_folder.Read("openning.bik").substr(0, 100));
    EXPECT_FALSE(CMoviePlayer::Play("cut.bik"));
    EXPECT_THAT(Reports(), testing::Contains(HasSubstr("cut.bik")));
}

} // namespace
