/*
 * Plays the mailbox, the auction house and the cash shop against the sample server. Each test
 * enters the world, opens its window through the guide or a button, and waits for the server's
 * data to reach the session or for a window to open before it clicks. Fixed points inside the
 * windows are clicked where a control has no id or text to go by, so a change of layout breaks
 * these tests.
 */
#include "session/CSession.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

using testing::Contains;

// The guide's third and fourth answers open the mailbox and the auction house.
using PostOnline = Online;

TEST_F(PostOnline, TheGuideOpensTheMailboxAndALetterIsReadAndEmptied)
{
    EnterWorld();
    AskGuide(3);
    UntilOpen(WindowId::MailList);
    Until([] { return Session().m_mail.list.size() == 8; });
    Play(100);
    // Eight letters take two pages, and the list opens on the first.
    EXPECT_THAT(TextsOf(WindowId::MailList), Contains("1 / 2"));
    Screenshot("/tmp/mailonline.png");

    ClickText(*this, WindowId::MailList, "News from the mill, part 1");
    UntilOpen(WindowId::MailView);
    Play(100);
    UIWindow& letter = *WindowMgr().GetWindow(WindowId::MailView);
    Click(letter.GetGlobalCoor({160, 345}));
    // The click takes the money out of the letter, and the session shows 0 once that is done.
    Until([] { return Session().m_mail.opened.money == 0; });
    Screenshot("/tmp/letteronline.png");
}

TEST_F(PostOnline, TheAuctionHouseListsLotsAndTakesABid)
{
    EnterWorld();
    AskGuide(4);
    UntilOpen(WindowId::Auction);
    Until([] { return Session().m_auction.list.size() == 2; });
    Play(100);
    Screenshot("/tmp/auctiononline.png");

    UIWindow& house = *WindowMgr().GetWindow(WindowId::Auction);
    RightClick(house.GetGlobalCoor({110, 76}));
    UntilOpen(WindowId::ImgMenu);
    // The first line of the menu, which opens the window for the bid.
    Click(WindowMgr().GetWindow(WindowId::ImgMenu)->GetGlobalCoor({20, 8}));
    UntilOpen(WindowId::AuctionMsg);
    Click(WindowMgr().GetWindow(WindowId::AuctionMsg)->GetGlobalCoor({110, 95})); // the price edit
    Type("13000");
    ClickButton(*this, WindowId::AuctionMsg, ButtonId::Ok);
    Until([this] { return RequestCount(0x024f) == 1; });
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::AuctionMsg));
}

TEST_F(PostOnline, TheCashButtonOpensTheShopAndACartIsBought)
{
    EnterWorld();
    ClickButton(*this, WindowId::CashShopCall, ButtonId::Open);
    UntilOpen(WindowId::CashShop);
    Play(100);
    EXPECT_THAT(TextsOf(WindowId::CashShop), Contains("Cash: 5,000"));

    UIWindow& shop = *WindowMgr().GetWindow(WindowId::CashShop);
    // Dragging from the goods into the cart brings up the question of how many, which OK answers
    // with its preset count.
    Drag(shop.GetGlobalCoor({100, 100}), shop.GetGlobalCoor({520, 100}));
    Play(100);
    ClickButton(*this, WindowId::ItemCount, ButtonId::Ok);
    Play(100);
    Screenshot("/tmp/cashonline.png");
    // The answer to the price question is prepared before Buy is clicked.
    WhenBox(*this, ButtonId::Yes, "100");
    ClickButton(*this, WindowId::CashShop, ButtonId::Buy);
    Until([this] { return RequestCount(0x0848) == 1; });
    Play(200);
    // One purchase at 100 takes the balance from 5,000 to 4,900.
    EXPECT_THAT(TextsOf(WindowId::CashShop), Contains("Cash: 4,900"));
}

} // namespace
