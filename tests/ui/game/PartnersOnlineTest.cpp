// The sample server's other characters: Brin trades, Odile comes into the player's chat room, and both answer a
// whisper.
#include "gamemode/CGameMode.h"
#include "session/CSession.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/framework/WindowRecords.h"
#include "ui/game/chat/UIChatRoomWnd.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr int kFindATrader = 5;
// The bag index under which the tonics are put and later offered; it is not their item id, which
// is 501.
constexpr int kTonicIndex = 2;
constexpr int kApple = 512;

class Partners : public Online {
protected:
    // From the guide's trader to an open trade, with Brin's two apples on his side.
    void OpenTradeWithBrin()
    {
        // The player must be in the world already. Each step waits for the window that the next
        // one acts on, and Return accepts the trade request.
        AskGuide(kFindATrader);
        UntilOpen(WindowId::ExchangeAccept);
        Press(Key::Return);
        UntilOpen(WindowId::Exchange);
        // The trade window can be open before Brin's offer has arrived. Waiting for his entry lets
        // the tests read it at once; the two apples are one entry with a count of 2.
        Until([] { return Session().CountOtherExchangeItems() == 1; });
    }
};

// Dereferences the current game mode without a check, so it is for use only after EnterWorld.
CGameMode& Mode()
{
    return *GameMode();
}

// Adds up every stack of the item. The name field of an item holds its id as decimal text, so 512
// is compared with "512"; an item that is not in the bag gives 0.
int CountInBag(int itemId)
{
    int count = 0;
    for (int position = 0; position < Session().GetInventoryCount(); ++position) {
        const ITEM_INFO item = Session().GetInventoryItemByPos(position);
        count += item.m_itemName == std::to_string(itemId) ? item.m_count : 0;
    }
    return count;
}

TEST_F(Partners, BrinLocksWhenThePlayerLocksAndTheTradeMovesBothOffers)
{
    EnterWorld();
    constexpr int kTonic = 501, kTonics = 5;
    sample::PutInBag(ServerSide(), kTonicIndex, {.itemId = kTonic, .count = kTonics});
    // The tonics were put in on the server's side, and the client must have heard of them before
    // it can offer one.
    Until([] { return CountInBag(kTonic) == kTonics; });
    OpenTradeWithBrin();
    EXPECT_EQ(Session().GetOtherExchangeItem(0).m_count, 2);
    const int money = Session().m_status.money;

    Mode().SendMsg(GameMsg::TradeAdd, kTonicIndex, 1);
    Until([] { return Session().CountMyExchangeItems() == 1; });
    // Index 0 stands for money, and the last number is then the sum; with an item's index it is
    // the count.
    Mode().SendMsg(GameMsg::TradeAdd, 0, 100);
    // The sum leaves the purse as soon as the offer is accepted, not at the end of the trade.
    Until([money] { return Session().m_status.money == money - 100; });
    EXPECT_EQ(Session().GetMyExchangeItem(0).m_count, 1);

    Mode().SendMsg(GameMsg::TradeOk);
    Mode().SendMsg(GameMsg::TradeCommit);
    Until([] { return !WindowMgr().IsOpen(WindowId::Exchange) && !Mode().m_isTrading; });
    Play(200);
    // Of 5 tonics 4 remain, and Brin's two apples have come in. The money is still only 100 lower,
    // so finishing the trade must not take the offer a second time.
    EXPECT_EQ(Session().GetInventoryItem(kTonicIndex).m_count, kTonics - 1);
    EXPECT_EQ(CountInBag(kApple), 2);
    EXPECT_EQ(Session().m_status.money, money - 100);
}

// The window has no default button: Return in the money field must not throw away the sum that OK is to offer.
TEST_F(Partners, ReturnInTheMoneyFieldKeepsTheSumThatOkOffers)
{
    EnterWorld();
    OpenTradeWithBrin();
    const int money = Session().m_status.money;
    // Typed without a click first, so the money field must have the focus when the window opens.
    Type("1234");
    Press(Key::Return);
    Play(100);
    ClickButton(*this, WindowId::Exchange, ButtonId::Ok);
    // The trade must still be going on, with no request left unanswered, before the sums are
    // compared.
    Until([] { return Mode().m_isTrading && WindowMgr().IsOpen(WindowId::Exchange) && !Mode().m_pending.trade; });
    Play(200);
    EXPECT_EQ(Session().m_status.money, money - 1234);
    EXPECT_EQ(Session().m_trade.mine.money, 1234);
}

TEST_F(Partners, ACancelledTradeGivesTheOfferBackAndBrinTradesAgain)
{
    EnterWorld();
    OpenTradeWithBrin();
    const int money = Session().m_status.money;
    // An offer of nothing has to be answered like any other, without a complaint in the chat about
    // what can be carried.
    Mode().SendMsg(GameMsg::TradeAdd, 0, 0); // OK with nothing typed
    Until([] { return !Mode().m_pending.trade; });
    Play(100);
    EXPECT_THAT(TextsOf(WindowId::Chat), Not(Contains(HasSubstr("cannot carry"))));
    Mode().SendMsg(GameMsg::TradeAdd, 0, 300);
    Until([money] { return Session().m_status.money == money - 300; });
    Mode().SendMsg(GameMsg::TradeCancel);
    Until([] { return !WindowMgr().IsOpen(WindowId::Exchange); });
    Play(200);
    // The 300 had already left the purse when they were offered, so cancelling has to put them
    // back.
    EXPECT_EQ(Session().m_status.money, money);
    EXPECT_EQ(CountInBag(kApple), 0);

    OpenTradeWithBrin(); // the server forgot the first one
    EXPECT_EQ(Session().CountMyExchangeItems(), 0);
}

TEST_F(Partners, OdileComesIntoTheNewRoomWhichFollowsItsSettingsAndClosesWhenTheOwnerLeaves)
{
    EnterWorld();
    CHAT_ROOM_INFO room{.title = "Tea at the fountain", .type = 1, .userLimit = 10};
    Mode().SendMsg(GameMsg::MakeChatRoom, &room);
    UntilOpen(WindowId::ChatRoom);
    // The reference holds only while the room is open; it is not used after the player leaves.
    auto& window = static_cast<UIChatRoomWnd&>(*WindowMgr().GetWindow(WindowId::ChatRoom));
    // The two members are the player and Odile, who comes in without being asked.
    Until([&window] { return window.Members().size() == 2; });
    EXPECT_THAT(window.Members(), Contains(testing::Key("Odile")));
    EXPECT_THAT(TextsOf(window), Contains(HasSubstr("Tea at the fountain")));

    room.title = "Tea is over";
    Mode().SendMsg(GameMsg::ChangeChatRoom, &room);
    // The new title is read from the mode's own record of the room, so this waits until the change
    // has come back before the kick is sent.
    Until([] { return Mode().m_chatRoomInfo.title == "Tea is over"; });
    Mode().SendMsg(GameMsg::ChatRoomKick, "Odile");
    Until([&window] { return window.Members().size() == 1; });

    Mode().SendMsg(GameMsg::LeaveChatRoom);
    Until([] { return !WindowMgr().IsOpen(WindowId::ChatRoom); });
    Mode().SendMsg(GameMsg::MakeChatRoom, &room); // the server let the first one go
    UntilOpen(WindowId::ChatRoom);
}

TEST_F(Partners, OdileAndBrinAnswerAWhisperAndOthersAreNotOnline)
{
    EnterWorld();
    Press(Key::Return);
    size_t sent = 0;
    for (const char* name : {"Odile", "Brin", "Nobody"}) {
        WindowMgr().SelectWhisperName(name);
        Type(std::string("hello, ") + name); // the same line twice would be a flood
        Press(Key::Return);
        // The count covers all whispers since the start, so it is compared with those sent before
        // plus one. Waiting here keeps one line from running into the next.
        Until([this, &sent] { return RequestCount(0x0096) == sent + 1; });
        ++sent;
        Play(200);
    }
    // Each answer opens its partner's whisper window.
    std::vector<std::string> lines;
    // The partners' answers stand in separate windows, so the texts of every top-level window are
    // gathered. The refusal for Nobody is looked for in the chat window alone.
    for (UIWindow* window : WindowMgr().TopLevelWindows())
        std::ranges::copy(TextsOf(window), std::back_inserter(lines));
    EXPECT_THAT(lines, Contains(HasSubstr("Odile : Hello there!")));
    EXPECT_THAT(lines, Contains(HasSubstr("Brin : Trade with me?")));
    EXPECT_THAT(TextsOf(WindowId::Chat), Contains("(Nobody) is not online."));
}

} // namespace
