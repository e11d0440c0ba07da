// XML, the digest and the cipher, text helpers, dates, the frame timer and the scheduler.
#include "base/CodePage.h"
#include "core/Cipher.h"
#include "core/DateTime.h"
#include "core/FrameTimer.h"
#include "core/TextUtil.h"
#include "core/TimeScheduler.h"
#include "core/Xml.h"
#include "support/SteppedClock.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

TEST(Xml, NamesAndTextsKeepTheirCodePage)
{
    CXmlNode parsed;
    // The declared latin1 does not match the Korean bytes, which must come back unchanged in names
    // and texts. GetText joins the node's own text from both sides of the inner b and leaves out
    // the x.
    ASSERT_TRUE(parsed.Parse("<?xml version='1.0' encoding='latin1'?><말><a>안<b>x</b>녕</a><c/><a>&lt;</a></말>"_ko));
    const CXmlNode document = std::move(parsed);
    const CXmlNode* first = document.FindChild("말"_ko)->FindChild("a");
    EXPECT_EQ(first->GetText(), "안녕"_ko);
    EXPECT_EQ(first->FindNextSibling("a")->GetText(), "<");
    EXPECT_FALSE(first->FindNextSibling("a")->FindNextSibling("a"));
    // FindChild looks at direct children, and a is a grandchild here.
    EXPECT_FALSE(document.FindChild("a"));
}

TEST(Xml, NamesMayBeginWithADigit)
{
    CXmlNode document;
    // A name like 28 is not legal XML but has to be read as an element. Inside the comment and the
    // CDATA section the same form must stay plain characters.
    ASSERT_TRUE(document.Parse("<castskill><!-- <1> --><28>Heal!</28><28/><![CDATA[<29>]]><a>x</a></castskill>"));
    const CXmlNode* skill = document.FindChild("castskill");
    EXPECT_EQ(skill->FindChildren("28").size(), 2u);
    EXPECT_EQ(skill->FindChild("28")->GetText(), "Heal!");
    EXPECT_EQ(skill->FindChild("a")->GetText(), "x");
    EXPECT_EQ(skill->GetText(), "<29>");
    EXPECT_FALSE(skill->FindChild("1") || skill->FindChild("29"));
}

TEST(Xml, EmptyBrokenAndBottomlessDocuments)
{
    CXmlNode document;
    // A failed parse keeps what was read before the break, whereas empty input succeeds and clears
    // the earlier tree.
    EXPECT_FALSE(document.Parse("<a><b>kept</b><c"));
    EXPECT_EQ(document.FindChild("a")->FindChild("b")->GetText(), "kept");
    EXPECT_TRUE(document.Parse({}));
    EXPECT_FALSE(document.FindChild("a"));

    std::string deep;
    // The tags balance, so the nesting depth is the reason to refuse; unlimited recursion could
    // exhaust the stack.
    for (const char* tag : {"<a>", "</a>"}) {
        for (int level = 0; level < 100000; ++level)
            deep += tag;
    }
    EXPECT_FALSE(document.Parse(deep));
}

TEST(Digest, MatchesThePublishedExample)
{
    EXPECT_EQ(fmt::format("{:02x}", fmt::join(Md5("abc"), "")), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(BlockCipher, RefusesKeysAndBlocksItCannotUse)
{
    // Construction and encryption share one try block, so a single helper reports a bad key, chain
    // or plain text by its message. An exception of another type escapes and fails the test.
    const auto refusal = [](Bytes key, Bytes chain, size_t plainSize) -> std::string {
        try {
            CAES(std::move(key), std::move(chain)).Encrypt(Bytes(plainSize, 7));
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        return "accepted";
    };
    const Bytes block(CAES::kBlockSize, 1);
    EXPECT_EQ(refusal({}, block, 16), "Empty key");
    EXPECT_EQ(refusal(Bytes(20, 1), block, 16), "Incorrect key length");
    EXPECT_EQ(refusal(block, Bytes(8, 1), 16), "Incorrect block length");
    EXPECT_EQ(refusal(block, block, 15), "Incorrect block length");
    for (size_t keySize : {16u, 24u, 32u})
        EXPECT_EQ(refusal(Bytes(keySize, 1), block, 24), "accepted") << keySize;
}

TEST(TextUtil, WordsAndCommaNumbers)
{
    // A single slash belongs to its word, but a double one ends the line, so e and f are dropped.
    EXPECT_THAT(SplitWords(" 가 b/c\td//e f"_ko), ElementsAre("가"_ko, "b/c", "d"));
    EXPECT_THAT(SplitWords(" \t\r"), ElementsAre());
    EXPECT_EQ(ParseCommaNumber("-1,234,567 z"), -1234567);
    // Too large a number stops at the limit instead of wrapping round.
    EXPECT_EQ(ParseCommaNumber("9,999,999,999"), INT32_MAX);
}

TEST(DateTime, IsInTheLocalZone)
{
    // POSIX counts zones westwards, so -9 means nine hours ahead of UTC: 22:13:20 on the 14th
    // becomes 07:13:20 on the 15th.
    setenv("TZ", "EAST-9", 1);
    tzset();
    SteppedClock clock;
    const CDateTime moment(SteppedClock::kStartTime);
    EXPECT_THAT(moment.GetParts(), testing::FieldsAre(2023, 11, 15, 7, 13, 20));
    EXPECT_FALSE(moment.IsPast());
    clock.Advance(1000);
    EXPECT_TRUE(moment.IsPast());
}

TEST(FrameTimer, WholeTicksAreCountedAndTheRestCarriesOver)
{
    SteppedClock clock;
    const bool wasSkipping = IsFrameSkipOn();
    SetFrameSkip(true);
    StartFrameTimer();
    // A tick is 16 ms. 15 ms give none, 1 more completes the first, 40 give two with 8 left, and
    // the next 8 complete another.
    for (auto [milliseconds, ticks] : {std::pair{15u, 0}, {1, 1}, {40, 2}, {8, 1}, {160, 10}}) {
        clock.Advance(milliseconds);
        EXPECT_EQ(GetElapsedFrameTicks(), ticks) << milliseconds;
        EXPECT_EQ(FrameTicks(), ticks);
    }

    // Without frame skipping a slow frame runs one tick, and its time is spent all the same.
    SetFrameSkip(false);
    for (uint32_t milliseconds : {0u, 100u}) {
        clock.Advance(milliseconds);
        EXPECT_EQ(GetElapsedFrameTicks(), 1) << milliseconds;
    }
    SetFrameSkip(true);
    clock.Advance(12);
    EXPECT_EQ(GetElapsedFrameTicks(), 1) << "4 ms were left over from the slow frame";
    SetFrameSkip(wasSkipping);
}

TEST(FrameTimer, FramesComeOneTickApartAndALateOneIsNotMadeUp)
{
    SteppedClock clock;
    StartFrameTimer();
    const uint32_t start = Now();
    const auto waitAfter = [&](uint32_t work) {
        clock.Advance(work);
        WaitForNextFrame();
        return ElapsedSince(start);
    };
    EXPECT_EQ(waitAfter(5), kTickMs);
    // The late frame does not wait, and the next one is timed from its end, giving 16 + 40 + 16
    // ms.
    EXPECT_EQ(waitAfter(40), kTickMs + 40);
    EXPECT_EQ(waitAfter(0), 2 * kTickMs + 40);
}

class Scheduler : public testing::Test {
protected:
    CSchedule& AddReminder(std::time_t secondsLeft, CSchedule::Repeat repeat)
    {
        const auto notice = [this](std::time_t start, std::time_t) {
            m_noticed.push_back(start - WallTime());
            // Processing again inside the notice must not report the same reminder twice.
            TimeScheduler().Process(); // as a modal box would
        };
        auto schedule = std::make_unique<CPartialShutDownSchedule>(notice, 3600, repeat);
        schedule->SetTimes(WallTime() + secondsLeft, 0);
        // The reference is taken before the move, which leaves the local pointer empty.
        CSchedule& added = *schedule;
        TimeScheduler().AddSchedule(std::move(schedule));
        return added;
    }

    void RunFor(int seconds)
    {
        for (int second = 0; second < seconds; ++second) {
            m_clock.Advance(1000);
            TimeScheduler().Process();
        }
    }

    SteppedClock m_clock;
    CTimeScheduler m_scheduler;
    std::vector<std::time_t> m_noticed;
};

TEST_F(Scheduler, RemindersComeWholeHoursBeforeTheLimitAcrossTheClocksWrap)
{
    // This leaves between 5 and 6 seconds before the 32-bit millisecond count wraps, so the wrap
    // falls early in the run.
    m_clock.Advance((UINT32_MAX - SteppedClock::kStartMs) / 1000 * 1000 - 5000);
    AddReminder(3 * 3600 + 100, CSchedule::Repeat::Endless);
    AddReminder(-50, CSchedule::Repeat::Endless);
    RunFor(5 * 3600);
    EXPECT_THAT(m_noticed, ElementsAre(3 * 3600, 2 * 3600, 3600));
}

TEST_F(Scheduler, APausedRunWaitsAndASingleOneIsNotRepeated)
{
    CSchedule& reminder = AddReminder(3 * 3600 + 100, CSchedule::Repeat::Once);
    reminder.SetPaused(true);
    // The three-hour mark passes at second 100 during the pause. The notice comes at second 200,
    // with 10900 - 200 = 10700 seconds left.
    RunFor(199);
    reminder.SetPaused(false);
    RunFor(5 * 3600);
    EXPECT_THAT(m_noticed, ElementsAre(3 * 3600 - 100));
}

} // namespace
