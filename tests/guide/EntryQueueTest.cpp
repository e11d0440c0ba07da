// The battle-field queue: its rows from the script, the apply checks, the server's answers and the two windows of a
// waiting player.
#include "guide/CEntryQueueMgr.h"
#include "replay/ReplaySaveData.h"
#include "session/CGuildInfo.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UITextViewer.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/party/UIEntryQueueWnd.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Button ids count from 0 within each window, so the same number recurs below and means something
// only together with the window given to ClickButton.
constexpr ButtonId kApplyIndividual{0};
constexpr ButtonId kApplyParty{1};
constexpr ButtonId kApplyGuild{2};
constexpr ButtonId kCancelWaiting{0};
constexpr ButtonId kEnter{0};

// The sample world's two battle fields.
constexpr std::string_view kMeadow = "Meadow Skirmish";
// These are the names shown to the player. Packets carry the short names "meadow" and "ridge"
// instead.
constexpr std::string_view kRidge = "Ridge Siege";

// Plays the server through Receive and the player through clicks, then checks the packets sent,
// the boxes, chat lines and sounds, and the state of the queue manager. That manager keeps the
// selected row, the waiting flag and the two names apart from the windows, so tests check windows
// and manager separately.
class EntryQueue : public InGame {
protected:
    EntryQueue()
    {
        // Only the queue's own windows are made for real here. Message boxes are answered at once
        // with m_boxAnswer, and their texts collect in m_boxTexts.
        m_realWindows = {WindowId::EntryQueue, WindowId::EntryQueueStandBy, WindowId::EntryQueueRequest,
                         WindowId::EntryQueueHelp};
    }

    static CEntryQueueMgr& Queue() { return EntryQueueMgr(); }
    static bool IsOpen(WindowId id) { return WindowMgr().IsOpen(id); }
    // Opening the list also selects its first row, the meadow, which many tests rely on. A queue
    // state packet closes the list, so a test that needs it afterwards calls this again.
    static UIEntryQueueWnd& List() { return *WindowMgr().MakeWindow<UIEntryQueueWnd>(WindowId::EntryQueue); }

    // Names travel in fixed fields of 24 bytes, here after the one-byte result.
    void AckApply(int result, std::string_view name = "meadow") { Receive(Packet(0x08d8).U8(result).Text(name, 24)); }
    void QueueState(std::string_view name, int value) { Receive(Packet(0x08d9).Text(name, 24).U32(value)); }
    // The first name is the queue, the second the entry that has to be sent back with the answer.
    void Ready() { Receive(Packet(0x08df).Text("meadow", 24).Text("east camp", 24)); }
};

TEST_F(EntryQueue, ApplyingAloneAsksAndSendsTheQueueName)
{
    List();
    // Set before the click, because the box is answered while the click is being handled.
    m_boxAnswer = ButtonId::Yes;
    ClickButton(*this, WindowId::EntryQueue, kApplyIndividual);
    EXPECT_THAT(m_boxTexts, ElementsAre("Meadow Skirmish - apply alone?"));
    const PacketView sent = LastSent(0x08d7);
    // Two bytes of packet id, two for the kind of application and 24 for the name.
    EXPECT_EQ(sent.Size(), 28u);
    EXPECT_EQ(sent.U16(2), entry_queue::kIndividual);
    EXPECT_EQ(sent.Text(4, 24), "meadow");

    m_boxAnswer = ButtonId::No;
    ClickButton(*this, WindowId::EntryQueue, kApplyIndividual);
    // Still the one packet from the first click.
    EXPECT_EQ(Sent(0x08d7).size(), 1u) << "a refused question sends nothing";
}

TEST_F(EntryQueue, PartyAndGuildApplicationsAreChecked)
{
    struct Case {
        ButtonId button;
        int members; // in the party, all online, or online in the guild
        bool leads;  // the party's leader, or the guild's master
        std::string_view box;
    };
    // The meadow admits five.
    const Case cases[] = {
        {kApplyParty, 0, false, "You are not in a party."},
        {kApplyParty, 3, false, "Only the party leader can apply for the party."},
        {kApplyParty, 6, true, "Your party has too many members for this battle field."},
        {kApplyParty, 5, true, "Meadow Skirmish - apply with your party?"},
        {kApplyGuild, 0, false, "You are not in a guild."},
        {kApplyGuild, 3, false, "Only the guild master can apply for the guild."},
        {kApplyGuild, 6, true, "Your guild has too many members online for this battle field."},
        {kApplyGuild, 2, true, "Meadow Skirmish - apply with your guild?"},
    };
    List();
    // Answering no lets the permitted cases get as far as their question without sending anything,
    // so the check after the loop holds for all of them.
    m_boxAnswer = ButtonId::No;
    for (const Case& given : cases) {
        // Members would otherwise add up from case to case and spoil the counts.
        Session().ClearParty();
        // For a guild case the bound is 0, so the party stays empty.
        for (int member = 0; member < (given.button == kApplyParty ? given.members : 0); ++member)
            Session().AddPartyMember(
                {.m_isValid = true, .m_aid = 10u + member, .m_characterName = std::to_string(member)});
        Session().m_party.isLeader = given.leads;
        // A guild id of 0 means no guild. The party cases get it too, as does the guild case with
        // 0 members.
        g_guildInfo.m_guildId = given.button == kApplyGuild && given.members > 0 ? 7 : 0;
        g_guildInfo.m_isMaster = given.leads;
        // For the guild it is the members online that are held against the limit of five: 6 are
        // refused.
        g_guildInfo.m_onlineCount = given.members;
        m_boxTexts.clear();
        ClickButton(*this, WindowId::EntryQueue, given.button);
        EXPECT_THAT(m_boxTexts, ElementsAre(given.box)) << given.members;
    }
    EXPECT_THAT(Sent(0x08d7), IsEmpty());
}

TEST_F(EntryQueue, TheListShowsTheClickedRowsDetails)
{
    UIEntryQueueWnd& window = List();
    EXPECT_EQ(Queue().GetSelectedRow(), Queue().FindRow(1)) << "the first row is shown at once";
    EXPECT_THAT(TextsOf(window), Contains("5 against 5"));
    EXPECT_THAT(PicturesOf(window), Contains("meadow.bmp"));

    ClickText(*this, WindowId::EntryQueue, kRidge);
    EXPECT_EQ(Queue().GetSelectedRow(), Queue().FindRow(2));
    EXPECT_THAT(TextsOf(window), Contains("Levels 30 to 80"));
    // List positions count from 0, so the second row is 1.
    EXPECT_EQ(window.GetListSelection(), 1);
    Screenshot("/tmp/entryqueue.png");
}

TEST_F(EntryQueue, AnAcceptedApplicationTogglesTheStandByWindow)
{
    List();
    // The same answer twice: the first opens the window, the second closes it, and the player is
    // waiting after both.
    for (const bool opens : {true, false}) {
        AckApply(1);
        EXPECT_EQ(IsOpen(WindowId::EntryQueueStandBy), opens);
        EXPECT_TRUE(Queue().IsWaiting());
    }
    EXPECT_EQ(Queue().QueueName(), "meadow");
    // The sound plays for each answer, also for the one that closes the window.
    EXPECT_THAT(SoundNames(), ElementsAre("se_btg_request.wav", "se_btg_request.wav"));
    EXPECT_THAT(m_chatLines, Contains(ChatLine{"[Meadow Skirmish]You have joined the queue.", Bgr{0x4763FF}}));
}

TEST_F(EntryQueue, RefusedApplicationsShowTheirMessage)
{
    // Results 11 and 14 show no box at all, hence the empty lists.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {2, {"The queue is full. Try again later."}},
        {9, {"Only the guild master may apply for the guild."}},
        {10, {"Only the party leader may apply for the party."}},
        {11, {}},
        {14, {}},
        {15, {"You may not queue again so soon."}},
    };
    for (const auto& [result, boxes] : cases) {
        m_boxTexts.clear();
        AckApply(result);
        EXPECT_EQ(m_boxTexts, boxes) << result;
    }
    // None of the refusals may start the wait.
    EXPECT_FALSE(Queue().IsWaiting());
    EXPECT_FALSE(IsOpen(WindowId::EntryQueueStandBy));
}

TEST_F(EntryQueue, TheQueueStateFillsTheStandByWindowAndClosesTheList)
{
    List();
    // List has selected the meadow, and a selection outlasts the packet, as the end of this test
    // shows. Only without one is the row looked up by the packet's name.
    Queue().SetSelectedRow(nullptr);
    QueueState("ridge", 3);
    EXPECT_EQ(Queue().GetSelectedRow(), Queue().FindRow(2)) << "found by its name";
    EXPECT_FALSE(IsOpen(WindowId::EntryQueue));
    EXPECT_THAT(TextsOf(WindowId::EntryQueueStandBy),
                testing::IsSupersetOf({"Queue: ridge", "Players per battle: 20", "Your place in the queue: 3"}));
    Frames(1);
    Screenshot("/tmp/entryqueue-standby.png");

    QueueState("meadow", 2);
    EXPECT_EQ(Queue().GetSelectedRow(), Queue().FindRow(2)) << "a selection stays";
}

TEST_F(EntryQueue, EachStandByLineHoldsAtMost259Bytes)
{
    auto* standBy = WindowMgr().MakeWindow<UIEntryQueueStandByWnd>(WindowId::EntryQueueStandBy);
    // The name alone is longer than a line may be, so the limit has to cut it.
    standBy->SetInfo(std::string(300, 'x'), 20, 1);
    size_t shown = 0;
    for (UIWindow* child : standBy->Children())
        if (const auto* viewer = dynamic_cast<const UITextViewer*>(child))
            shown += static_cast<size_t>(std::ranges::count(viewer->GetText(), 'x'));
    // The 259 bytes include the seven of "Queue: ", which leaves 252 for the name. The fixed words
    // on the other lines contain no x, so counting over all viewers is exact.
    EXPECT_EQ(shown, 259u - std::string_view("Queue: ").size());
}

TEST_F(EntryQueue, AnUnknownQueueOpensAnEmptyStandByWindow)
{
    // No list was opened, so no row is selected, and this name matches none. The wait begins all
    // the same.
    QueueState("nowhere", 3);
    EXPECT_EQ(Queue().GetSelectedRow(), nullptr);
    EXPECT_TRUE(Queue().IsWaiting());
    EXPECT_THAT(TextsOf(WindowId::EntryQueueStandBy), testing::Not(Contains("Your place in the queue: 3")));
}

TEST_F(EntryQueue, QueueResultsEndTheWaitOrOnlyTellIt)
{
    List();
    AckApply(1);
    // Result 3 shows its box and drops the selected row, but the wait and its window go on.
    Receive(Packet(0x08db).U8(3));
    EXPECT_THAT(m_boxTexts, ElementsAre("There is no such queue."));
    EXPECT_THAT(ChatTexts(), Contains("[Meadow Skirmish]You are no longer waiting."));
    EXPECT_EQ(Queue().GetSelectedRow(), nullptr);
    EXPECT_TRUE(Queue().IsWaiting());
    EXPECT_TRUE(IsOpen(WindowId::EntryQueueStandBy));

    // Without a row the queue's own name still goes out.
    ClickButton(*this, WindowId::EntryQueueStandBy, kCancelWaiting);
    // With the row gone, the name comes from the accepted application.
    EXPECT_EQ(LastSent(0x08da).Text(2, 24), "meadow");

    Receive(Packet(0x08db).U8(1));
    EXPECT_THAT(m_boxTexts, Contains("You have left the queue."));
    // The brackets are empty because result 3 already dropped the row that supplied the shown
    // name.
    EXPECT_THAT(ChatTexts(), Contains("[]You are no longer waiting."));
    EXPECT_FALSE(Queue().IsWaiting());
    EXPECT_FALSE(IsOpen(WindowId::EntryQueueStandBy));
}

TEST_F(EntryQueue, WithoutAnyNameNothingIsSent)
{
    // No row is selected and no queue name has arrived, so none of the three requests has a name
    // to send.
    Queue().SendCancel();
    Queue().SendQueueName();
    Queue().SendEntryAnswer(entry_queue::kNo);
    EXPECT_THAT(SentIds(), IsEmpty());
}

TEST_F(EntryQueue, ASecondEntryNoticeOnlyClosesTheCall)
{
    List();
    Ready();
    EXPECT_TRUE(IsOpen(WindowId::EntryQueueRequest));
    EXPECT_THAT(SoundNames(), ElementsAre("se_btg_ready.wav"));
    // The chat line takes the shown name from the selected row, though the packet only said
    // "meadow".
    EXPECT_THAT(ChatTexts(), ElementsAre("[Meadow Skirmish]The battle field is ready for you."));
    Frames(1);
    Screenshot("/tmp/entryqueue-request.png");

    // The second notice replaces both names but closes the window the first one opened, with no
    // further sound.
    Receive(Packet(0x08df).Text("ridge", 24).Text("west camp", 24));
    EXPECT_FALSE(IsOpen(WindowId::EntryQueueRequest));
    EXPECT_EQ(SoundNames().size(), 1u);
    EXPECT_EQ(Queue().QueueName(), "ridge");
    EXPECT_EQ(Queue().EntryName(), "west camp");
}

// With a real box up the call cannot close yet; the second notice still plays nothing and writes nothing.
class EntryQueueUnderABox : public EntryQueue {
protected:
    // Real message boxes stay up until they get a result, which the test below needs.
    EntryQueueUnderABox() { m_allWindowsReal = true; }
};

TEST_F(EntryQueueUnderABox, ASecondEntryNoticeWhileABoxIsUpStaysSilent)
{
    List();
    Ready();
    const size_t lines = ChatTexts().size();
    // Has to be set up before ErrorMsg, since the block runs while that box is open.
    WhenModal([&] {
        Receive(Packet(0x08df).Text("ridge", 24).Text("west camp", 24));
        EXPECT_EQ(SoundNames().size(), 1u);
        EXPECT_EQ(ChatTexts().size(), lines);
        // Gives the box its result, so that ErrorMsg can return.
        WindowMgr().SetModalResult(ButtonId::Ok);
    });
    WindowMgr().ErrorMsg("busy");
    EXPECT_EQ(Queue().EntryName(), "west camp");
}

TEST_F(EntryQueue, EnteringAnswersYesAndClosesBothWindows)
{
    List();
    AckApply(1);
    Ready();
    // Closing is ignored; only an answer ends the call.
    ClickButton(*this, WindowId::EntryQueueRequest, ButtonId::Close);
    EXPECT_TRUE(IsOpen(WindowId::EntryQueueRequest)) << "the player has to answer";

    ClickButton(*this, WindowId::EntryQueueRequest, kEnter);
    const PacketView answer = LastSent(0x08e0);
    // Two bytes of id, one for the answer at offset 2, then the names at 3 and 27: 2 + 1 + 24 + 24
    // = 51.
    EXPECT_EQ(answer.Size(), 51u);
    EXPECT_EQ(answer.U8(2), entry_queue::kYes);
    EXPECT_EQ(answer.Text(3, 24), "meadow");
    EXPECT_EQ(answer.Text(27, 24), "east camp");
    EXPECT_FALSE(IsOpen(WindowId::EntryQueueRequest));
    EXPECT_FALSE(IsOpen(WindowId::EntryQueueStandBy));
    // Answering yes closes the stand-by window but does not end the wait, unlike a no, which the
    // next test covers.
    EXPECT_TRUE(Queue().IsWaiting());
    EXPECT_THAT(ChatTexts(), Contains("You are entering the battle field."));
}

TEST_F(EntryQueue, UnansweredTheCallSaysNoOnceAfterNineteenSeconds)
{
    List();
    AckApply(1);
    Ready();
    // 17 seconds are still inside the time limit, and the next wait brings the total to 22, past
    // it. Exactly one packet by then shows that the no is not repeated.
    Wait(17'000);
    EXPECT_THAT(Sent(0x08e0), IsEmpty());
    EXPECT_THAT(TextsOf(WindowId::EntryQueueRequest), Contains(testing::EndsWith(" seconds left")));
    Wait(5'000);
    ASSERT_EQ(Sent(0x08e0).size(), 1u);
    EXPECT_EQ(LastSent(0x08e0).U8(2), entry_queue::kNo);
    EXPECT_FALSE(IsOpen(WindowId::EntryQueueRequest));
    EXPECT_FALSE(Queue().IsWaiting());
}

TEST_F(EntryQueue, TheForwardSoundAndTheClearingPacket)
{
    for (const int kind : {0, 2, 1})
        Receive(Packet(0x08e1).U8(kind));
    // The three packets together give a single sound.
    EXPECT_THAT(SoundNames(), ElementsAre("se_btg_forward.wav"));

    List();
    AckApply(1);
    // Clears the manager's row and waiting flag only; the stand-by window stays up with nothing
    // behind it.
    Receive(Packet(0x090e));
    EXPECT_EQ(Queue().GetSelectedRow(), nullptr);
    EXPECT_FALSE(Queue().IsWaiting());
    EXPECT_TRUE(IsOpen(WindowId::EntryQueueStandBy)) << "no window changes";
}

TEST_F(EntryQueue, ASavedPlaceOffTheScreenGivesWayToTheDefault)
{
    WNDINFO& saved = WindowMgr().m_layout[LayoutId::Battlefield];
    // The position must be in the record before the window is made, because that is when it is
    // read.
    saved.rect = {2000, 40, 280, 360};
    WindowMgr().DeleteWindow(WindowId::EntryQueue);
    UIEntryQueueWnd& window = List();
    EXPECT_EQ(window.Bounds(), (Rect{350, 150, 350, 350})) << "the record's size is not taken";
    // The default position is written back, while the record keeps its own size of 280 by 360,
    // which differs from the window's 350 by 350.
    EXPECT_EQ(saved.rect, (Rect{350, 150, 280, 360}));
}

TEST_F(EntryQueue, TheHelpButtonTogglesTheHelpPage)
{
    List();
    // The help button follows the three apply buttons, ids 0 to 2.
    ClickButton(*this, WindowId::EntryQueue, ButtonId{3});
    EXPECT_THAT(TextsOf(WindowId::EntryQueueHelp), Contains("Choose a battle field from the list."));
    Screenshot("/tmp/entryqueue-help.png");
    ClickButton(*this, WindowId::EntryQueueHelp, ButtonId{0});
    EXPECT_FALSE(IsOpen(WindowId::EntryQueueHelp));
}

// The script's rows: repeated ids and names, and arguments of the wrong type.
class EntryQueueRows : public EntryQueue {
protected:
    EntryQueueRows()
    {
        // Written in the constructor, so the script is in place before a test body asks for a row.
        // The arguments run id, name, shown name, limitA, limitB, extraByte1 and so on. Id 5 comes
        // before 3 to test the sorting, and its row stops early to test missing arguments.
        m_folder.Write("data/LuaFiles514/Lua Files/EntryQueue/EntryQueueList.lua",
                       "function ReadEntryQueueList()\n"
                       "  AddEntryQueue(5, 'late', 'Twin', '7', {}, 260, 1, 1, 1, 1, 2.9, -2.9, 42)\n"
                       "  AddEntryQueue(3, 'early', 'Twin', 1, 1, 0, 0, 0, 0, 0, 0, 0, '', '', '', '', '')\n"
                       "  AddEntryQueue(3, 'again', 'Other', 1, 1, 0, 0, 0, 0, 0, 0, 0, '', '', '', '', '')\n"
                       "  AddEntryQueue(-1, 'last', ('x'):rep(300), 1, 1, 0, 0, 0, 0, 0, 0, 0)\n"
                       "  AddEntryQueue(9, '', 'Nameless', 1, 1, 0, 0, 0, 0, 0, 0, 0)\n"
                       "end\n");
    }
};

TEST_F(EntryQueueRows, AScriptsRowsAreReadByPosition)
{
    const ENTRY_QUEUE_INFO* late = Queue().FindRow(5);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->limitA, 7) << "a text that holds a number";
    // The script passes a table here, which counts as 0.
    EXPECT_EQ(late->limitB, 0);
    // 260 is 256 + 4, and only the 4 fits into a byte.
    EXPECT_EQ(late->extraByte1, 4) << "the low byte";
    EXPECT_EQ(late->infoValue1, 2);
    // Fractions are cut towards zero: -2.9 gives -2, not -3.
    EXPECT_EQ(late->infoValue2, -2);
    // The reverse of limitA: a number given where a text is wanted becomes its digits.
    EXPECT_EQ(late->detailText1, "42");
    EXPECT_EQ(late->imageName, "");
    EXPECT_EQ(Queue().FindRow(3)->name, "early") << "a repeated id keeps the first row";
    const CEntryQueueMgr* first = &Queue();
    EXPECT_EQ(CEntryQueueMgr::CreateInstance(), nullptr) << "a second manager is refused";
    EXPECT_EQ(&Queue(), first);
    // The script gives 300 letters, and the row keeps only as many as the limit allows.
    EXPECT_EQ(Queue().FindRow(-1)->displayName.size(), entry_queue::kTextLength);

    // Ids in unsigned order, each display name once, under its smaller id.
    UIEntryQueueWnd& window = List();
    // Unsigned, -1 is the largest id, so the order is 3, 5, 9, -1 and row 3 is the one selected on
    // opening.
    EXPECT_EQ(Queue().GetSelectedRow(), Queue().FindRow(3));
    ClickText(*this, WindowId::EntryQueue, "Twin");
    // Ids 3 and 5 share the name "Twin"; the single line stands for 3, at position 0.
    EXPECT_EQ(Queue().GetSelectedRow(), Queue().FindRow(3));
    EXPECT_EQ(window.GetListSelection(), 0);
}

// The selected row's name goes out as it is, even when the script gave it none.
TEST_F(EntryQueueRows, ARowWithAnEmptyNameStillMakesItsRequests)
{
    // What counts is that a row is selected, not that its name has letters. With no row and no
    // name the same three calls send nothing.
    Queue().SetSelectedRow(Queue().FindRow(9));
    Queue().SendCancel();
    Queue().SendQueueName();
    Queue().SendEntryAnswer(entry_queue::kYes);
    EXPECT_THAT(SentIds(), ElementsAre(0x08da, 0x090a, 0x08e0));
    EXPECT_EQ(LastSent(0x08da).Text(2, 24), "");
}

} // namespace

namespace {

TEST_F(EntryQueue, AReplayKeepsTheQueueAndItsWindows)
{
    List();
    ClickText(*this, WindowId::EntryQueue, kRidge);
    AckApply(1, "ridge");
    Receive(Packet(0x08df).Text("ridge", 24).Text("west camp", 24));
    QueueState("ridge", 4);
    // The queue state has just closed the list. It is opened again and the ridge clicked, so that
    // the list's selection is part of what gets saved.
    List();
    ClickText(*this, WindowId::EntryQueue, kRidge);
    const Bytes saved = SaveReplayGroup6500(Session());

    // From here everything saved is wiped, so that the checks at the end can only be met by the
    // restore: first the row and the waiting flag, then both names, then the windows.
    Receive(Packet(0x090e));
    Queue().RestoreQueueName("");
    Queue().RestoreEntryName("");
    WindowMgr().DeleteWindow(WindowId::EntryQueueStandBy);
    WindowMgr().DeleteWindow(WindowId::EntryQueue);
    Frames(1);
    // Both windows are made again before the restore, which then has to fill them.
    WindowMgr().MakeWindow(WindowId::EntryQueueStandBy);
    UIEntryQueueWnd& window = List();
    // The restore returns the number of bytes it read, and none may be left over.
    EXPECT_EQ(RestoreReplayGroup6500(Session(), saved), static_cast<int>(saved.size()));

    EXPECT_EQ(Queue().GetSelectedRow(), Queue().FindRow(2));
    EXPECT_TRUE(Queue().IsWaiting());
    EXPECT_EQ(Queue().QueueName(), "ridge");
    EXPECT_EQ(Queue().EntryName(), "west camp");
    EXPECT_EQ(window.GetListSelection(), 1);
    EXPECT_THAT(TextsOf(WindowId::EntryQueueStandBy), Contains("Your place in the queue: 4"));
}

} // namespace
