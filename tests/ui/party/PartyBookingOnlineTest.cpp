// With the sample server: a search for calls for party members pages through the board, and the player posts a
// call of his own, changes its jobs and withdraws it.
#include "session/CSession.h"
#include "session/ChatCommands.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/party/CPartyBookingData.h"
#include "ui/party/UISeekPartyListWnd.h"
#include "ui/party/UISeekPartyWnd.h"

namespace {

using testing::Contains;

constexpr ButtonId kFind{328}, kPostLink{341};

class PartyBooking : public Online {
protected:
    // Enters the text as a chat line and lets the game run on, so that the command has taken
    // effect when the caller goes on.
    void Command(std::string_view text)
    {
        SubmitChatLine(text);
        Play(100);
    }
};

TEST_F(PartyBooking, ASearchPagesThroughTheBoard)
{
    EnterWorld();
    Command("/booking");
    UntilOpen(WindowId::SeekPartyList);
    ClickButton(*this, WindowId::SeekPartyList, kFind);
    const CPartyBookingData& booking = Session().PartyBooking();
    // Ten calls and the more row make the 11 rows.
    Until([&] { return booking.RowCount() == 11; });
    EXPECT_TRUE(booking.HasMoreRow());

    auto* list = WindowMgr().GetWindow<UISeekPartyListWnd>(WindowId::SeekPartyList);
    // Two pages down bring the more row into the view, so that it can be double-clicked.
    for (int i = 0; i < 2; ++i)
        list->SendMsg(nullptr, WindowMsg::PageDown);
    Play(100);
    // Rows begin at y 125 and are 40 high, so this is the middle of the fifth visible row: 125 +
    // 160 + 20 = 305.
    DoubleClick(list->GetGlobalCoor({100, 125 + 40 * 4 + 20}));
    // The second page brings the remaining four calls: 10 + 4 = 14, and no more row after them.
    Until([&] { return booking.Entries().size() == 14; });
    EXPECT_FALSE(booking.HasMoreRow());
    // One request came from the find button and one from the more row.
    EXPECT_EQ(RequestCount(0x0804), 2u);
}

TEST_F(PartyBooking, AnOwnCallIsPostedChangedAndWithdrawn)
{
    EnterWorld();
    Command("/booking");
    UntilOpen(WindowId::SeekPartyList);
    ClickButton(*this, WindowId::SeekPartyList, kPostLink);
    UntilOpen(WindowId::SeekPartyForm);
    UIWindow* form = WindowMgr().GetWindow(WindowId::SeekPartyForm);
    Click(form->GetGlobalCoor({58, 104})); // Attack
    Click(form->GetGlobalCoor({58, 129})); // Defence
    // The double click selects the level already in the field, so the typed one replaces it.
    DoubleClick(form->GetGlobalCoor({60, 28}));
    Type("30");
    ClickButton(*this, form, ButtonId::Ok);
    UntilOpen(WindowId::SeekParty);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::SeekPartyForm));
    // The title's range runs 15 levels up from the posted one: 30 to 45.
    EXPECT_THAT(TextsOf(WindowId::SeekParty), Contains("Recruiting - 30~45"));
    Play(3000);

    ClickButton(*this, WindowId::SeekParty, ButtonId::Rewrite);
    UntilOpen(WindowId::JobList);
    UIWindow* jobs = WindowMgr().GetWindow(WindowId::JobList);
    // Both jobs start ticked. This click unticks the first, so job 1 ends as false and job 2 stays
    // true.
    Click(jobs->GetGlobalCoor({15, 32}));
    ClickButton(*this, jobs, ButtonId::Ok);
    Until([&] { return RequestCount(0x0808) == 1; });
    EXPECT_EQ(Session().PartyBooking().recruitedJobs, (std::map<int16_t, bool>{{1, false}, {2, true}}));

    ClickButton(*this, WindowId::SeekParty, ButtonId::Close);
    // The window is waited for, since withdrawing goes by way of the server.
    Until([] { return !WindowMgr().IsOpen(WindowId::SeekParty); });
    EXPECT_FALSE(Session().PartyBooking().postedWindowOpen);
}

} // namespace
