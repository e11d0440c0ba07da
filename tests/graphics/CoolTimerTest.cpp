// The clock wipes: how far round they are, which way they turn, their last minute and where they are queued.
#include "graphics/CCooltimerMgr.h"
#include "graphics/CRenderer.h"
#include "replay/CReplayMgr.h"
#include "support/InGame.h"
#include "support/SteppedClock.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using testing::ElementsAre;

// Draws clock wipes through CCooltimerMgr and counts the queued vertices, three for each triangle
// of a square cut into eighths. A slot wipe starts whole and loses triangles as its time runs,
// while a status wipe gains them and starts a fresh orange round for its last minute. Time comes
// from a stepped clock, so each angle is exact. The last test uses the client's own manager to
// check which clock wipes follow during a playback.
constexpr Argb kDark{0xAA000000}, kLight{0xAAFFFFFF}, kOrange{0xAAFF6633};
constexpr CCooltimerMgr::Placement kSlot{
    .halfWidth = 12, .halfHeight = 12, .limitY = 37, .offsetX = 100, .offsetY = 200};
constexpr CCooltimerMgr::Placement kIcon{.halfWidth = 16, .halfHeight = 16};

class Wipes : public testing::Test {
protected:
    // Without rasterising, the primitives can be read from the queue and no pixels need to be
    // drawn.
    Wipes() { m_renderer.SetRasterising(false); }

    // Draws it once, and gives what was queued for it: nothing, or its vertices.
    std::vector<ScreenVertex> Draw(COOLTIME_INFO& wipe, const CCooltimerMgr::Placement& placement)
    {
        // Cleared first, so the vertices returned belong to this drawing alone.
        m_renderer.ClearRenderLists();
        m_wipes.DrawCoolTime(placement, wipe);
        // Slot and status wipes wait in separate batches, and nothing reaches the renderer's queue
        // until the matching one is flushed.
        if (wipe.mode == COOLTIME_INFO::kSlot)
            m_wipes.FlushQuads();
        else
            m_wipes.FlushOverlayQuads();
        const std::vector<QueuedPrimitive> queued = m_renderer.QueuedPrimitives();
        return queued.empty() ? std::vector<ScreenVertex>{} : queued.back().vertices;
    }

    // Members are built in this order and destroyed in reverse, so the clock outlives the renderer
    // and the manager.
    SteppedClock m_clock;
    CRenderer m_renderer{1024, 768};
    CCooltimerMgr m_wipes;
};

TEST_F(Wipes, SlotWipeLosesATriangleEveryEighthOfItsTime)
{
    COOLTIME_INFO wipe(3, 5, 4, 8000, Now(), 0, COOLTIME_INFO::kSlot);
    std::vector<size_t> counts;
    // Elapsed times are 0, 999, 1000, 4000, 7999 and 8999 of 8000. One eighth is 1000, so 4000
    // leaves 8 - 4 = 4 triangles, or 12 vertices. Past the end the wipe stays in its last octant
    // and keeps one triangle.
    for (uint32_t step : {0, 999, 1, 3000, 3999, 1000}) {
        m_clock.Advance(step);
        counts.push_back(Draw(wipe, kSlot).size());
    }
    EXPECT_THAT(counts, ElementsAre(24, 24, 21, 12, 3, 3)) << "an exact eighth falls into the next octant";
    EXPECT_EQ(wipe.octant, 7);
    EXPECT_EQ(wipe.colour, kDark);
}

TEST_F(Wipes, SlotWipeLiesOnItsSlotAndItsHandTurnsClockwiseFromTwelve)
{
    COOLTIME_INFO wipe(0, 5, 4, 8000, Now(), 0, COOLTIME_INFO::kSlot);
    m_clock.Advance(500); // 22.5 degrees
    const std::vector<ScreenVertex> vertices = Draw(wipe, kSlot);
    ASSERT_EQ(vertices.size(), 24u);
    // The first vertex is the centre: offset plus slot position plus half the square, giving 117
    // and 216.
    EXPECT_EQ(vertices[0].x, 100 + 5 + 12);
    EXPECT_EQ(vertices[0].y, 200 + 4 + 12);
    // The last vertex is the tip of the hand. At 22.5 degrees it meets the top edge about 4.97
    // pixels right of the centre.
    EXPECT_NEAR(vertices[23].x - vertices[0].x, 12 * std::tan(22.5 * std::numbers::pi / 180), 1e-3);
    EXPECT_EQ(vertices[23].y, vertices[0].y - 12) << "on the top edge";
    EXPECT_EQ(vertices[0].colour, kDark);

    // Drawn again with another square, it keeps the edges of its first drawing.
    Draw(wipe, {.halfWidth = 20, .halfHeight = 20, .limitY = 37, .offsetX = 100, .offsetY = 200});
    EXPECT_EQ(wipe.edges[0]->halfLength, 12);
}

TEST_F(Wipes, NothingIsQueuedOutsideTheShownRowsOrWithoutTimeOrPlace)
{
    const auto queued = [&](int x, int y, uint32_t total) {
        COOLTIME_INFO wipe(0, x, y, total, Now(), 0, COOLTIME_INFO::kSlot);
        return !Draw(wipe, kSlot).empty();
    };
    EXPECT_TRUE(queued(5, 36, 1000));
    EXPECT_FALSE(queued(5, 37, 1000)) << "at the limit";
    // A column of 0 counts as having no place, and a total of 0 has no fraction to show.
    EXPECT_FALSE(queued(0, 4, 1000));
    EXPECT_FALSE(queued(5, 4, 0));

    COOLTIME_INFO quick(0, 5, 5, 1000, Now(), 0, COOLTIME_INFO::kSlot);
    EXPECT_FALSE(Draw(quick, {.halfWidth = 12, .halfHeight = 12}).empty()) << "the quick slots' limit is 6";
}

TEST_F(Wipes, StatusWipeGrowsAndTurnsOrangeForItsLastMinute)
{
    struct Case {
        uint32_t total, elapsed;
        size_t vertices;
        Argb colour;
    };
    // With 10 seconds in all, the wipe begins 50 seconds into its last minute: 50 / 60 of 8 is
    // 6.67, so seven triangles stand. With 90 seconds the first round is measured against the
    // whole duration: 29,999 gives 2.67 and three triangles. At 30,000 exactly a minute is left,
    // and the round starts over in orange.
    for (const Case& row : {Case{10'000, 0, 21, kOrange}, Case{10'000, 9'999, 24, kOrange}, Case{90'000, 0, 3, kLight},
                            Case{90'000, 29'999, 9, kLight}, Case{90'000, 30'000, 3, kOrange}}) {
        m_wipes.SetCoolTime(7, static_cast<int>(row.total), static_cast<int>(Now() - row.elapsed), 0);
        COOLTIME_INFO& wipe = *m_wipes.FindCoolTime(7);
        wipe.x = 300;
        wipe.y = 10;
        EXPECT_EQ(Draw(wipe, kIcon).size(), row.vertices) << row.total << " " << row.elapsed;
        EXPECT_EQ(wipe.colour, row.colour) << row.total << " " << row.elapsed;
    }
}

TEST_F(Wipes, StatusWipeCompletesTheTriangleItsHandLeavesAndStartsTheNextFlat)
{
    m_wipes.SetCoolTime(7, 90'000, static_cast<int>(Now()), 0);
    COOLTIME_INFO& wipe = *m_wipes.FindCoolTime(7);
    wipe.x = 300;
    wipe.y = 100;
    // An eighth of 90 seconds is 11,250 milliseconds. The first drawing, at 5,000, lies before it
    // and the second, at 12,000, beyond it.
    m_clock.Advance(5'000);
    ASSERT_EQ(Draw(wipe, kIcon).size(), 3u);
    m_clock.Advance(7'000); // past an eighth
    const std::vector<ScreenVertex> vertices = Draw(wipe, kIcon);
    ASSERT_EQ(vertices.size(), 6u);
    // The finished triangle is stretched to its corner at 45 degrees and not left where the hand
    // was last drawn. The next begins with two equal vertices, so it covers no area yet.
    EXPECT_EQ(vertices[2].x, 300 + 16) << "at the top right corner";
    EXPECT_EQ(vertices[2].y, 100 - 16);
    EXPECT_EQ(vertices[5].x, vertices[4].x);
    EXPECT_EQ(vertices[5].y, vertices[4].y);
}

// A status reported with more time left than its whole duration starts with an elapsed time that has wrapped round.
TEST_F(Wipes, AStatusWipeWhoseElapsedTimeWrappedIsWhole)
{
    // The last argument is -99,990. As an unsigned number it is far larger than the total of 10,
    // so the wipe is held at its last octant with all eight triangles.
    m_wipes.SetCoolTime(7, 10, static_cast<int>(Now()), 10 - 100'000);
    COOLTIME_INFO& wipe = *m_wipes.FindCoolTime(7);
    wipe.x = 300;
    wipe.y = 100;
    EXPECT_EQ(Draw(wipe, kIcon).size(), 24u);
    EXPECT_EQ(wipe.octant, 7);
}

// The client's own manager, as start-up made it.
using ClientWipes = InGame;

TEST_F(ClientWipes, DuringAPlaybackWipesFollowThePlayClock)
{
    // Moves the ordinary clock away from zero, so that it can be told apart from a playback that
    // has only just begun.
    m_clock.Advance(5'000);
    ASSERT_NE(Now(), 0u);
    ReplayMgr().SetState(kReplayPlaying);
    EXPECT_EQ(CCooltimerMgr::Clock(), static_cast<uint32_t>(ReplayMgr().ElapsedPlayTime()));
    EXPECT_NE(CCooltimerMgr::Clock(), Now());
    // Back in the idle state the wipes must return to the ordinary clock.
    ReplayMgr().SetState(kReplayIdle);
    EXPECT_EQ(CCooltimerMgr::Clock(), Now());
}

} // namespace
