// What the town's guide starts against the sample server: the search of the stalls, her net and the old crypt.
#include "actor/CGameActor.h"
#include "gamemode/CGameMode.h"
#include "session/CSession.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/Scene.h"

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

namespace {

using GuideErrands = Online;

constexpr int kTonic = 501;
// The guide's answers.
constexpr int kWhereIsTheInn = 2, kFindATrader = 5, kShowYourWares = 8, kSearchStall = 9;
constexpr int kOpenCrypt = 11, kLendNet = 12;

TEST_F(GuideErrands, HerPictureGoesWhenHerTalkIsClosed)
{
    EnterWorld();
    AskGuide(kWhereIsTheInn);
    UntilOpen(WindowId::Illust);
    Play(1000);
    ClickButton(*this, WindowId::SayDialog, ButtonId::Next); // the answer button, which now reads Close
    Until([] { return !WindowMgr().IsOpen(WindowId::Illust); });
}

// Her questions stand in front of her talk: Return answers them rather than closing the talk behind them.
TEST_F(GuideErrands, ReturnAnswersTheQuestionInFrontOfHerTalk)
{
    EnterWorld();
    for (auto [answer, question, reply] : {std::tuple{kFindATrader, WindowId::ExchangeAccept, uint16_t{0x00e6}},
                                           {kShowYourWares, WindowId::ChooseSellBuy, uint16_t{0x00c5}}}) {
        AskGuide(answer);
        UntilOpen(question);
        Play(500);
        ASSERT_TRUE(WindowMgr().IsOpen(WindowId::SayDialog));
        Press(Key::Return);
        Play(100);
        EXPECT_EQ(RequestCount(reply), 1u) << "answer " << answer;
        EXPECT_FALSE(WindowMgr().IsOpen(question) && WindowMgr().GetWindow(question)->GetShow());
        if (WindowMgr().IsOpen(WindowId::SayDialog))
            ClickButton(*this, WindowId::SayDialog, ButtonId::Next); // her Close
        Until([] { return !WindowMgr().IsOpen(WindowId::SayDialog); });
        if (question == WindowId::ExchangeAccept) { // the trader took the trade up: nobody talks while trading
            UntilOpen(WindowId::Exchange);
            GameMode()->SendMsg(GameMsg::TradeCancel);
            Until([] { return !GameMode()->m_isTrading; });
        }
    }
}

TEST_F(GuideErrands, TheStallSearchFindsATonicOnTwoPagesOpensAStallAndEndsWhenClosed)
{
    EnterWorld();
    AskGuide(kSearchStall);
    UntilOpen(WindowId::SearchStore);
    UIWindow& search = *WindowMgr().GetWindow(WindowId::SearchStore);
    EXPECT_THAT(TextsOf(search), Contains(HasSubstr("5")));
    Click(search.GetGlobalCoor({110, 44}));
    Type("Rosehip Tonic");
    ClickButton(*this, search, ButtonId::Find);
    Until([] { return Session().m_storeSearch.results.size() == 10; });
    Frames(2);
    EXPECT_EQ(RequestCount(0x0819), 1u);
    EXPECT_THAT(TextsOf(search), IsSupersetOf({"Brin's Barrow", "Well Corner"}));
    Screenshot("/tmp/stall_search.png");

    ClickButton(*this, search, ButtonId{280}); // the next page, which the server still holds
    Until([] { return Session().m_storeSearch.results.size() == 12; });
    EXPECT_EQ(RequestCount(0x0835), 1u);
    EXPECT_FALSE(Session().m_storeSearch.moreOnServer);

    // The first stall of the second page sells the tonic three times over.
    DoubleClick(search.GetGlobalCoor({100, 100 + 10}));
    UntilOpen(WindowId::VendingShop);
    EXPECT_EQ(ByteView(m_server.Requests().back()).U32(6), Session().m_storeSearch.results[10].storeId);
    EXPECT_EQ(Session().GetStoreListCount(), 3);
    EXPECT_EQ(Session().GetStoreListItem(1).m_price, 100);
    EXPECT_EQ(Session().GetStoreListItem(3).m_count, 11);
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::VendingPurchase));
    Frames(2);
    EXPECT_THAT(TextsOf(WindowId::VendingShop), Contains(HasSubstr("Rosehip Tonic")));
    Screenshot("/tmp/stall_found.png");

    // Two of the three tonics at 100 each, bought through the confirmation.
    const int money = Session().m_status.money;
    const int tonics = Session().FindInventoryItemById(kTonic).m_count;
    const UIWindow& stall = *WindowMgr().GetWindow(WindowId::VendingShop);
    Drag(stall.GetGlobalCoor({56, 33}), MiddleOf(*WindowMgr().GetWindow(WindowId::VendingPurchase)));
    Type("2");
    ClickButton(*this, WindowId::ItemCount, ButtonId::Ok);
    ClickButton(*this, WindowId::VendingPurchase, ButtonId::Ok);
    ClickButton(*this, WindowId::VendingConfirm, ButtonId::Ok);
    Until([money] { return Session().m_status.money == money - 200; });
    EXPECT_EQ(Session().FindInventoryItemById(kTonic).m_count, tonics + 2);
    EXPECT_EQ(RequestCount(0x0801), 1u);

    ClickButton(*this, search, ButtonId::Close);
    Until([this] { return RequestCount(0x083b) == 1; });
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::SearchStore));
}

// The first cast catches: the reels stop on the winning frame and the window leaves two seconds later.
TEST_F(GuideErrands, TheGuidesNetIsCastAtAWildThingAndTheServerSaysWhetherItCaught)
{
    EnterWorld();
    AskGuide(kLendNet);
    Until([] { return GameMode() && GameMode()->m_targeting.WaitsForActor(); });
    Until([] { return FindActor(sample::kFirstMonsterId) != nullptr; });
    const Point lair = sample::kFieldMonsterSpots[0];
    SendToGame(GameMsg::RequestMove, lair.x + 3, lair.y + 1);
    Play(2500);
    ASSERT_TRUE(GameMode()->m_targeting.WaitsForActor());
    Click(FindActor(sample::kFirstMonsterId)->m_screenPos - Point{0, 12});
    UntilOpen(WindowId::CollectionSystem);
    Screenshot("/tmp/guide_net.png");
    Click(MiddleOf(*WindowMgr().GetWindow(WindowId::CollectionSystem)));
    Until([this] { return RequestCount(0x08b5) == 1; });
    EXPECT_EQ(ByteView(m_server.Requests().back()).U32(2), sample::kFirstMonsterId);
    Until([] { return !WindowMgr().IsOpen(WindowId::CollectionSystem); });
}

// Nobody can enter the crypt, so it closes once the time to enter has run out.
TEST_F(GuideErrands, TheCryptQueuesThePlayerThenOpensAndClosesUnentered)
{
    EnterWorld();
    AskGuide(kOpenCrypt);
    UntilOpen(WindowId::MemorialDungeon);
    UIWindow& crypt = *WindowMgr().GetWindow(WindowId::MemorialDungeon);
    EXPECT_THAT(TextsOf(crypt), IsSupersetOf({"[Old Crypt]", "Your party is number 1 in the queue."}));
    Screenshot("/tmp/crypt_queue.png");

    Until([] { return Session().m_dungeon.phase == DungeonPhase::Ready; });
    Frames(2);
    EXPECT_THAT(TextsOf(crypt), Contains(" is open"));
    EXPECT_THAT(TextsOf(crypt), Contains(HasSubstr("Enter before")));
    Screenshot("/tmp/crypt_ready.png");

    m_clock.Advance(60'000);
    Until([] { return !WindowMgr().IsOpen(WindowId::MemorialDungeon); });
    Frames(2);
    EXPECT_THAT(TextsOf(WindowId::Chat), Contains("Nobody entered the dungeon in time."));
}

} // namespace
