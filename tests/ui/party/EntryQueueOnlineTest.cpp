// The battle-field queue played against the sample server: the player applies, waits, is called and enters.
#include "guide/CEntryQueueMgr.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"

#include <gmock/gmock.h>

using testing::Contains;

namespace {

// Plays the battle-field queue through its windows while the sample server answers. Join applies
// alone and returns once the queue window has given way to the stand-by window; both tests start
// from that state. One then asks again, is called and enters, the other cancels and leaves. The
// three button ids can all be zero because each is used with a different window.
constexpr ButtonId kApplyIndividual{0};
constexpr ButtonId kCancelWaiting{0};
constexpr ButtonId kEnter{0};

class EntryQueueOnline : public Online {
protected:
    void Join()
    {
        EnterWorld();
        ClickButton(*this, WindowId::ButtonStrip, ButtonId::Battlefield);
        UntilOpen(WindowId::EntryQueue);
        Play(100);
        EXPECT_THAT(TextsOf(WindowId::EntryQueue), Contains("Meadow Skirmish"));
        Screenshot("/tmp/entryqueue-online.png");
        // Prepared before the click, because the click brings up the question.
        WhenBox(*this, ButtonId::Yes, "Meadow Skirmish - apply alone?");
        ClickButton(*this, WindowId::EntryQueue, kApplyIndividual);
        UntilOpen(WindowId::EntryQueueStandBy);
        // The stand-by window opening does not prove that the queue window has gone, so both are
        // awaited.
        Until([] { return !WindowMgr().IsOpen(WindowId::EntryQueue); });
        Play(100);
    }
};

TEST_F(EntryQueueOnline, APlayerJoinsIsCalledAndEnters)
{
    Join();
    EXPECT_TRUE(EntryQueueMgr().IsWaiting());
    EXPECT_THAT(TextsOf(WindowId::EntryQueueStandBy), Contains("Your place in the queue: 1"));
    EXPECT_THAT(SoundNames(), Contains("se_btg_request.wav"));
    Screenshot("/tmp/entryqueue-standby-online.png");

    // While waiting, the battle-field button asks the server, which calls the player in.
    ClickButton(*this, WindowId::ButtonStrip, ButtonId::Battlefield);
    UntilOpen(WindowId::EntryQueueRequest);
    Play(100);
    EXPECT_THAT(TextsOf(WindowId::EntryQueueRequest), Contains("Meadow Skirmish is ready."));
    Screenshot("/tmp/entryqueue-request-online.png");

    ClickButton(*this, WindowId::EntryQueueRequest, kEnter);
    Until([this] { return RequestCount(0x08e0) == 1; });
    // The sound must have played exactly once before the stand-by window is checked.
    Until([this] { return std::ranges::count(SoundNames(), "se_btg_forward.wav") == 1; });
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::EntryQueueStandBy));
}

TEST_F(EntryQueueOnline, APlayerLeavesTheQueue)
{
    Join();
    ClickButton(*this, WindowId::EntryQueueStandBy, kCancelWaiting);
    // The box is met while the wait below runs, so its answer can be prepared after the click.
    WhenBox(*this, ButtonId::Ok, "You have left the queue.");
    Until([] { return !WindowMgr().IsOpen(WindowId::EntryQueueStandBy); });
    EXPECT_FALSE(EntryQueueMgr().IsWaiting());
}

} // namespace
