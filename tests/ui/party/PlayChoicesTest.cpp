// Windows of play: the choices after death, the memorial dungeon, the collection draw and the store search.
#include "base/Clock.h"
#include "base/CodePage.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/party/CUICollectionSystemWnd.h"
#include "ui/party/UISerachStoreInfoWnd.h"

namespace {

using testing::Contains;
using testing::IsEmpty;

constexpr ButtonId kFind{328};

// Opens the windows either directly or by the server's packet, then checks what they send, show
// and leave behind in the session.
class PlayChoices : public InGame {
protected:
    PlayChoices()
    {
        m_realWindows = {WindowId::Rebirth, WindowId::MemorialDungeon, WindowId::CollectionSystem,
                         WindowId::SearchStore};
    }

    // Returns null when no child is at the point, and also when the first child found there is no
    // edit field.
    static UIEditCtrl* EditAt(UIWindow& window, Point at)
    {
        for (UIWindow* child : window.Children()) {
            if (child->Position() == at)
                return dynamic_cast<UIEditCtrl*>(child);
        }
        return nullptr;
    }
};

TEST_F(PlayChoices, EachChoiceAfterDeathSendsItsRequestAndCloses)
{
    // Restart and the way back to character selection share one request and differ only in its
    // byte, 0 or 1.
    const struct {
        ButtonId button;
        Packet request;
    } cases[] = {
        {ButtonId::Revive, Packet(0x0292)},
        {ButtonId::Restart, Packet(0x00B2).U8(0)},
        {ButtonId::SelectChar, Packet(0x00B2).U8(1)},
        {ButtonId::Quit, Packet(0x018A).U16(0)},
    };
    for (const auto& [button, request] : cases) {
        ClearRecords();
        ClickButton(*this, WindowMgr().MakeWindow(WindowId::Rebirth), button);
        EXPECT_TRUE(WasSent(request)) << static_cast<int>(button);
        EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Rebirth));
    }
    ClearRecords();
    WindowMgr().MakeWindow(WindowId::Rebirth);
    Frames();
    Press(Key::Return);
    // Return stands for character selection, not for reviving.
    EXPECT_TRUE(WasSent(Packet(0x00B2).U8(1)));
}

TEST_F(PlayChoices, TheDungeonWindowStaysOnTheScreenAndOffersOkOnlyWhenItHasVanished)
{
    MemorialDungeon& dungeon = Session().m_dungeon;
    // The name must be set before the window is made, since a dungeon without one has no window.
    dungeon.name = "Sunken Vault";
    dungeon.queueRank = 3;
    UIWindow* window = WindowMgr().MakeWindow(WindowId::MemorialDungeon);
    EXPECT_EQ(window->Position(), (Point{0, 310}));
    EXPECT_THAT(TextsOf(window), Contains(FormatMsg(1342, 3)));
    window->Move({2000, 100});
    // A coordinate off the screen falls back to its starting value, here x to 0 and below y to
    // 310, while the other one is kept.
    EXPECT_EQ(window->X(), 0);
    window->Move({40, 2000});
    EXPECT_EQ(window->Position(), (Point{40, 310}));

    // There is no Ok yet while the dungeon is queued, so Return must not close the window.
    Press(Key::Return);
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::MemorialDungeon));
    dungeon.phase = DungeonPhase::InProgress;
    window->SendMsg(nullptr, WindowMsg::Command, ButtonId::Cancel);
    EXPECT_TRUE(WasSent(Packet(0x02CF).U32(0)));

    dungeon.phase = DungeonPhase::Vanished;
    // The window takes up the new phase when it is refreshed.
    window->SendMsg(nullptr, WindowMsg::Refresh);
    EXPECT_THAT(TextsOf(window), Contains(GetMsgString(1340)));
    Frames();
    Press(Key::Return);
    Frames();
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::MemorialDungeon));
    // Closing after the dungeon has vanished also clears the session's name for it.
    EXPECT_TRUE(dungeon.name.empty());
    EXPECT_EQ(WindowMgr().MakeWindow(WindowId::MemorialDungeon), nullptr) << "no dungeon to show";
}

// The time text holds at most 127 bytes; cut inside a two-byte character, it would swallow the colour code after it.
TEST_F(PlayChoices, ALongTimeFormatIsCutAtAWholeCharacter)
{
    // 126 letters and one two-byte character are 128 bytes, one too many. A plain cut at 127 would
    // leave half a character, so the whole character has to go and 126 bytes remain.
    const std::string shortened(126, 'a');
    std::string messages;
    // Rebuilds the whole table in the order of the numbers, with # behind each entry, so that only
    // message 1260 differs.
    for (int id = 0; id < kMessageCount; ++id)
        messages += (id == 1260 ? shortened + "\xB0\xA1" : GetMsgString(id)) + "#";
    m_folder.Write("data/msgStringTable.txt", messages);
    LoadMsgStringTable();
    const CodePage before = ServiceCodePage();
    // Whether 0xB0 opens a two-byte character depends on the code page, so it is set before the
    // window makes its text.
    SetServiceCodePage(CodePage::SimplifiedChinese);
    MemorialDungeon& dungeon = Session().m_dungeon;
    dungeon.name = "Sunken Vault";
    dungeon.phase = DungeonPhase::InProgress;
    dungeon.timeLimit = 1900000000;
    UIWindow* window = WindowMgr().MakeWindow(WindowId::MemorialDungeon);
    window->Resize({1000, window->Height()}); // wide enough to show the whole line
    EXPECT_THAT(TextsOf(window), Contains(shortened));
    // Put back for the tests that follow; no assertion above can leave the test before this line.
    SetServiceCodePage(before);
}

TEST_F(PlayChoices, TheReelsStopWhereTheServerSaysAndTheWindowCloses)
{
    auto* window = WindowMgr().MakeWindow<CUICollectionSystemWnd>(WindowId::CollectionSystem);
    // Gives the window the number that its request has to carry back.
    window->SendMsg(nullptr, WindowMsg::SetDrawState, 0, 4242);
    Frames();
    Click(MiddleOf(*window));
    // The second click comes while the first draw is under way and must not send another request.
    Click(MiddleOf(*window));
    EXPECT_EQ(Sent(0x08B5).size(), 1u);
    EXPECT_EQ(LastSent(0x08B5).U32(2), 4242u);

    // The server's answer decides where the reels stop: result 0 ends on frame 3.
    Receive(Packet(0x08B6).U8(0));
    Frames(60);
    EXPECT_TRUE(window->IsStopped());
    EXPECT_EQ(window->Frame(), 3);
    // The stopped reels stay in view for a while: the window is still open 160 frames after the
    // answer and gone after 200.
    Frames(100);
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::CollectionSystem));
    Frames(40);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::CollectionSystem));
}

TEST_F(PlayChoices, AStoreSearchIsCheckedBeforeItIsSent)
{
    // The server's packet opens the window, so the test does not make it.
    Receive(Packet(0x083A).U16(0).U8(5));
    auto* window = WindowMgr().GetWindow<UISerachStoreInfoWnd>(WindowId::SearchStore);
    ASSERT_TRUE(window);
    Frames();
    UIEditCtrl* item = EditAt(*window, {100, 36});
    UIEditCtrl* lowest = EditAt(*window, {275, 36});
    UIEditCtrl* highest = EditAt(*window, {364, 36});
    ASSERT_TRUE(item && lowest && highest);

    // An unknown name has its own message. The prices fail together when the lowest exceeds the
    // highest, on a leading zero, on a number beyond 32 bits and on a letter. An empty price sets
    // no limit.
    const struct {
        std::string_view item, lowest, highest;
        int status; // 0 when it is sent
    } cases[] = {
        {"Nothing like it", "", "", 1799},   {"Rosehip Tonic", "500", "100", 1804},
        {"Rosehip Tonic", "0500", "", 1804}, {"Rosehip Tonic", "99999999999", "", 1804},
        {"Rosehip Tonic", "", "12z", 1804},  {"Rosehip Tonic", "500", "", 0},
    };
    for (const auto& [name, low, high, status] : cases) {
        ClearRecords();
        item->SetText(name);
        Frames();
        lowest->SetText(low);
        highest->SetText(high);
        ClickButton(*this, window, kFind);
        if (status != 0) {
            EXPECT_EQ(window->StatusText(), GetMsgString(status)) << name << low << high;
            EXPECT_THAT(Sent(0x0819), IsEmpty());
        } else {
            ASSERT_EQ(Sent(0x0819).size(), 1u);
            // The lowest price sits at offset 9 of the request.
            EXPECT_EQ(LastSent(0x0819).U32(9), 500u);
        }
    }
    Frames();
    ClickButton(*this, window, kFind);
    EXPECT_EQ(Sent(0x0819).size(), 2u) << "Find stays usable while a search is under way";

    ClickButton(*this, window, ButtonId::Close);
    // Closing also tells the server that the search is over.
    EXPECT_EQ(Sent(0x083B).size(), 1u);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::SearchStore));
}

// Return in the item's name is the Find, where it emptied the typed name and searched nothing.
TEST_F(PlayChoices, ReturnInAStoreSearchFinds)
{
    Receive(Packet(0x083A).U16(0).U8(5));
    auto* window = WindowMgr().GetWindow<UISerachStoreInfoWnd>(WindowId::SearchStore);
    ASSERT_TRUE(window);
    Frames();
    // A point inside the item field, whose corner is at (100, 36).
    Click(window->GetGlobalCoor({120, 44}));
    Type("Rosehip Tonic");
    Press(Key::Return);
    EXPECT_EQ(Sent(0x0819).size(), 1u);
}

// The previous page's text ends 20 pixels left of the middle, where its wider button used to.
TEST_F(PlayChoices, TheStorePageLinksFlankTheMiddle)
{
    Receive(Packet(0x083A).U16(0).U8(5));
    auto* window = WindowMgr().GetWindow<UISerachStoreInfoWnd>(WindowId::SearchStore);
    ASSERT_TRUE(window);
    // A missing link gives (-1, -1), which fails the comparison instead of stopping on a null.
    const auto linkAt = [&](int id) {
        for (UIWindow* child : window->Children()) {
            if (static_cast<int>(child->Id()) == id)
                return child->Position();
        }
        return Point{-1, -1};
    };
    const int middle = window->Width() / 2, y = window->Height() - 21;
    // The left link's start depends on its text's width, so that its end stays 20 pixels from the
    // middle in any wording.
    EXPECT_EQ(linkAt(279), (Point{middle - GetTextWidth(GetMsgString(1053)) - 20, y}));
    EXPECT_EQ(linkAt(280), (Point{middle + 20, y}));
}

TEST_F(PlayChoices, StoreResultsComeTenToAPageAndAStoreOpensOnADoubleClick)
{
    Receive(Packet(0x083A).U16(0).U8(5));
    auto* window = WindowMgr().GetWindow<UISerachStoreInfoWnd>(WindowId::SearchStore);
    StoreSearchState& search = Session().m_storeSearch;
    // 25 results fill pages of 10, 10 and 5. Store and owner numbers rise with the index, so a
    // request shows which row it came from.
    for (uint32_t i = 0; i < 25; ++i) {
        ITEM_INFO item;
        item.SetItemId(501);
        search.results.push_back({.storeId = 10 + i, .ownerId = 900 + i, .storeName = "Stall", .item = item});
    }
    search.moreOnServer = true;
    window->SendMsg(nullptr, WindowMsg::StoreSearchResult, 0);
    Frames();
    // Pages 2 and 3 come from the results at hand. Page 4 is past them, so only that step asks the
    // server, once.
    for (int page : {2, 3, 4}) {
        window->SendMsg(nullptr, WindowMsg::TextClicked, ButtonId{280});
        EXPECT_EQ(window->Page(), page);
    }
    EXPECT_EQ(Sent(0x0835).size(), 1u);
    // Three steps lead from page 4 to page 1, and the fourth must stay there.
    for (int i = 0; i < 4; ++i)
        window->SendMsg(nullptr, WindowMsg::TextClicked, ButtonId{279});
    EXPECT_EQ(window->Page(), 1);

    // Rows begin at y 100 and are 25 high, so this is the second one: owner 901 and store 11.
    DoubleClick(window->GetGlobalCoor({100, 100 + 25 + 10}));
    EXPECT_TRUE(WasSent(Packet(0x0838).U32(901).U32(11).U16(501)));
    EXPECT_EQ(search.storeOwner, 901u);

    search.kind = 1; // a cash search asks first
    // Without this the request of the first double click would still be counted below.
    ClearRecords();
    m_boxAnswer = ButtonId::No;
    DoubleClick(window->GetGlobalCoor({100, 100 + 10}));
    EXPECT_THAT(m_boxTexts, Contains(GetMsgString(1785)));
    EXPECT_THAT(Sent(0x0838), IsEmpty());
    m_boxAnswer = ButtonId::Yes;
    DoubleClick(window->GetGlobalCoor({100, 100 + 10}));
    // After Yes the first row's store is asked for, with owner 900 and store 10.
    EXPECT_TRUE(WasSent(Packet(0x0838).U32(900).U32(10).U16(501)));
}

} // namespace
