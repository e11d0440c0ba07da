// Calls for party members: the rows that the store makes of the server's records, its paging, the alarm, and the
// windows' requests and refusals.
#include "graphics/CDC.h"
#include "script/CLuaBridge.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UIComboControls.h"
#include "ui/framework/UIPicture.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/party/CPartyBookingData.h"
#include "ui/party/UISeekPartyListWnd.h"
#include "ui/party/UISeekPartyWnd.h"

#include <ctime>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr ButtonId kFind{328}, kWhisper{344};
// A map number holds the region in its high byte and the map's place within the region in the low
// one: this is 256, and the second map of the same region is 257.
constexpr int kTarnwick = 1 << 8; // the first map of the first region

// A call with usable defaults, so that a test names only the fields that matter to it.
struct Call {
    uint32_t key = 1;
    std::string_view leader = "Brenna";
    int level = 10;
    int map = kTarnwick;
    // Six slots, where -1 marks an empty one.
    std::array<int, 6> jobs{1, -1, -1, -1, -1, -1};
    uint32_t time = 0;
};

// Writes one call in the server's order: key, leader in a field of 24 bytes, time, level, map and
// the six jobs. Pages and announcements share this layout. The packet is returned so that the call
// can be chained.
Packet& AppendCall(Packet& packet, const Call& call)
{
    packet.U32(call.key).Text(call.leader, 24).U32(call.time).U16(call.level).U16(call.map);
    for (int job : call.jobs)
        packet.U16(job);
    return packet;
}

// Goes through a real packet, so the record is read just as from the server. Sub(2) skips the
// packet's two-byte number, which is not part of the record.
PARTY_BOOKING_RECORD Record(const Call& call)
{
    Packet packet(0x0809);
    return PARTY_BOOKING_RECORD::Read(ByteView(AppendCall(packet, call).Build()).Sub(2));
}

class Booking : public InGame {
protected:
    Booking()
    {
        m_realWindows = {WindowId::SeekPartyList, WindowId::SeekPartyForm, WindowId::SeekParty, WindowId::JobList};
    }

    static CPartyBookingData& Store() { return Session().PartyBooking(); }

    // Delivers one page of search results. The first byte tells whether the server holds more; the
    // calls follow one after another without a count.
    void Page(std::initializer_list<Call> calls, bool more)
    {
        Packet packet(0x0805);
        packet.U8(more);
        for (const Call& call : calls)
            AppendCall(packet, call);
        Receive(packet);
    }
    // Delivers a single new call, as the server does when someone posts one.
    void Announce(const Call& call)
    {
        Packet packet(0x0809);
        Receive(AppendCall(packet, call));
    }

    // The keys come out in ascending order, since the map is sorted by them, whatever the order of
    // arrival.
    static std::vector<uint32_t> Keys(const std::map<uint32_t, PARTY_BOOKING_INFO>& rows)
    {
        std::vector<uint32_t> keys;
        for (const auto& [key, row] : rows)
            keys.push_back(key);
        return keys;
    }

    // Expects the list to be closed: making a window of this kind while it is open closes it, and
    // there would be nothing to return.
    UISeekPartyListWnd& OpenList()
    {
        WindowMgr().MakeWindow(WindowId::SeekPartyList);
        Frames();
        return *WindowMgr().GetWindow<UISeekPartyListWnd>(WindowId::SeekPartyList);
    }
};

TEST_F(Booking, ARecordBecomesARowOfTexts)
{
    // The fields count from 1900 and from January as 0, so this is 2 January 2027. It is local
    // time, and the -1 lets mktime find out about daylight saving, so the expected 09 : 05 does
    // not depend on the time zone.
    std::tm morning{.tm_min = 5, .tm_hour = 9, .tm_mday = 2, .tm_mon = 0, .tm_year = 127, .tm_isdst = -1};
    const auto time = static_cast<uint32_t>(std::mktime(&morning));
    // The upper level is 15 more, but at most 175: 165 gives 175, 10 gives 25, and 5 is written as
    // 05. Empty job slots are skipped wherever they stand. Jobs 1 and 2 take messages 1712 and
    // 1713, while 5 and 7 take 1629 and 1631.
    const struct {
        Call call;
        std::string level;
        std::string jobs;
    } cases[] = {
        {{.level = 165, .jobs = {2, -1, 7, -1, -1, -1}}, "165~175", GetMsgString(1713) + "," + GetMsgString(1631)},
        {{.level = 10, .jobs = {-1, -1, -1, -1, -1, 5}}, "10~25", GetMsgString(1629)},
        {{.level = 5, .map = 2 << 8}, "05~20", GetMsgString(1712)},
    };
    for (const auto& [call, level, jobs] : cases) {
        Call timed = call;
        timed.time = time;
        const std::optional<PARTY_BOOKING_INFO> row = Store().MakeEntry(Record(timed));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->levelRange, level);
        EXPECT_EQ(row->jobs, jobs);
        EXPECT_EQ(row->time, " 09 : 05 ");
        EXPECT_EQ(row->whisperName, "Brenna");
    }
    // The location is the region's name followed by the map's, which are the same word here.
    EXPECT_EQ(Store().MakeEntry(Record({}))->location, "Tarnwick Tarnwick");
    // The first region has no third map, and there is no region 9. Such a call yields no row at
    // all.
    for (int unknown : {kTarnwick + 2, 9 << 8})
        EXPECT_FALSE(Store().MakeEntry(Record({.map = unknown}))) << unknown;
}

TEST_F(Booking, AnEmptyNameIsStillARegionOrAMap)
{
    // A query that returns nothing means that there is no such region or map, while an empty name
    // is a real answer. An empty string counts as true in Lua, so the and/or expression gives ''
    // for map 1 and 'Weir' for map 2.
    m_folder.Write(
        "emptynames.lua",
        "function queryRegionInfo(r) if r == 2 then return r, '' elseif r == 3 then return r, 'Fens' end end\n"
        "function queryMapInfo(r, m) if m <= 2 then return r, m, m == 1 and '' or 'Weir', 0, 0, 0 end end");
    ASSERT_TRUE(LuaBridge().LoadFile("emptynames", ScriptPlace::Client));
    // A store of its own, so the session's map list is left as it is.
    CPartyBookingData store;
    store.LoadMapList();
    EXPECT_THAT(store.MapList().regionNames, ElementsAre("", "Fens"));
    ASSERT_TRUE(store.MapList().maps.contains(3));
    // Both maps are counted, the nameless one too.
    EXPECT_EQ(store.MapList().maps.at(3).size(), 2u);
}

TEST_F(Booking, APageWithMoreEndsInAMoreRowThatNoCallCanTake)
{
    OpenList();
    Page({{.key = 3}, {.key = 7}}, true);
    EXPECT_THAT(Keys(Store().Entries()), ElementsAre(3u, 7u));
    EXPECT_TRUE(Store().HasMoreRow());
    // Two calls and the more row.
    EXPECT_EQ(Store().RowCount(), 3u);

    // While the server holds more pages, a new call waits in Pending. Key 8 shows that the more
    // row does not occupy the next free key.
    Announce({.key = 8, .leader = "Oswin"}); // the key that follows the last one
    EXPECT_THAT(Keys(Store().Pending()), ElementsAre(8u));
    Page({{.key = 9}}, false); // the last page: the waiting call comes in
    EXPECT_THAT(Keys(Store().Entries()), ElementsAre(3u, 7u, 8u, 9u));
    EXPECT_THAT(Keys(Store().Pending()), IsEmpty());
}

TEST_F(Booking, WaitingCallsComeInElevenAtATime)
{
    OpenList();
    // Of 30 waiting calls 11 come in and 19 stay, so the more row returns. With exactly 11 none
    // stays and there is no more row. Both rounds end with 3 + 11 = 14 entries.
    for (auto [waiting, left, marked] : {std::tuple{30, 19, true}, {11, 0, false}}) {
        // This has to drop the waiting calls too: the 19 left from the first round would spoil the
        // 0 expected in the second.
        Store().ClearEntries();
        // A page with more to come makes the announcements below wait instead of joining the
        // entries.
        Page({{.key = 1000}}, true);
        for (int key = 0; key < waiting; ++key)
            Announce({.key = static_cast<uint32_t>(key)});
        // Does what the list does when its more row is used, before the next page arrives.
        Store().EraseMoreRow();
        Page({{.key = 2000}, {.key = 2001}}, false);
        EXPECT_EQ(Store().Pending().size(), static_cast<size_t>(left)) << waiting;
        EXPECT_EQ(Store().Entries().size(), 3u + waiting - left) << waiting;
        EXPECT_EQ(Store().HasMoreRow(), marked) << waiting;
    }
}

TEST_F(Booking, TheAlarmSoundsForCallsThatTheLastSearchWouldFind)
{
    // No search has been made yet, so a call of any level may sound the alarm.
    Store().alarmOn = true;
    Announce({.key = 1, .level = 80});
    EXPECT_THAT(SoundNames(), Contains("party_alarm.wav"));
    EXPECT_THAT(ChatTexts(), Contains(GetMsgString(1753)));

    // Forgets the first alarm, so that the next check sees only what the next call causes.
    ClearRecords();
    Store().searched = true;
    // With level 10 searched, a call for level 80 stays silent and one for level 20 sounds.
    Store().SetFilter({.level = 10});
    Announce({.key = 2, .level = 80});
    EXPECT_THAT(SoundNames(), IsEmpty());
    Announce({.key = 3, .level = 20});
    EXPECT_THAT(SoundNames(), Contains("party_alarm.wav"));
}

TEST_F(Booking, WithdrawnAndChangedCallsLeaveOrChangeTheirRows)
{
    OpenList();
    Page({{.key = 1}, {.key = 2}}, false);
    // The six jobs replace the old ones as a whole: job 1 is gone and only job 7, message 1631, is
    // left.
    Receive(Packet(0x080a).U32(2).U16(7).U16(-1).U16(-1).U16(-1).U16(-1).U16(-1));
    EXPECT_EQ(Store().Entries().at(2).jobs, GetMsgString(1631));
    Receive(Packet(0x080b).U32(1));
    EXPECT_THAT(Keys(Store().Entries()), ElementsAre(2u));
}

TEST_F(Booking, TheChosenCallStaysChosenWhenOthersComeAndGo)
{
    UISeekPartyListWnd& list = OpenList();
    Page({{.key = 5, .leader = "Tamsin"}, {.key = 9, .leader = "Corvin"}}, false);
    Frames();
    // The second row, ten pixels below its top: 125 + 40 + 10.
    Click(list.GetGlobalCoor({100, 125 + 40 + 10}));
    EXPECT_EQ(list.SelectedKey(), 9);
    // Corvin's call moves from the second row to the third. The choice is kept by key, as a kept
    // row number would now point to Tamsin.
    Announce({.key = 1, .leader = "Ilse"}); // now first in key order
    EXPECT_EQ(list.SelectedKey(), 9);
    EXPECT_EQ(Store().FindRow(*list.SelectedKey())->whisperName, "Corvin");
    Receive(Packet(0x080b).U32(9));
    Frames();
    EXPECT_FALSE(list.SelectedKey());
    // No expectation follows; the click just has to be harmless when no call is chosen.
    ClickButton(*this, list, kWhisper); // nothing to whisper to
}

TEST_F(Booking, ASearchIsSentOnceForTheSameCriteria)
{
    UISeekPartyListWnd& list = OpenList();
    ClickButton(*this, list, kFind);
    // Nothing has changed since the first click, so no second request may go out.
    ClickButton(*this, list, kFind);
    ASSERT_EQ(Sent(0x0804).size(), 1u);
    const PacketView search = LastSent(0x0804);
    // Behind the two-byte number come the level, the map and the job, at 2, 4 and 6. With nothing
    // chosen they are 0, 0 and -1.
    EXPECT_EQ(search.I16(2), 0);
    EXPECT_EQ(search.I16(4), 0);
    EXPECT_EQ(search.I16(6), -1);
    EXPECT_EQ(search.U16(12), 10);
}

// The search list's fields are found by where they sit.
template <typename Control> Control& ControlAt(UIWindow& window, Point at)
{
    // Kind and place must both fit, so another kind of child at the same point is passed over.
    for (UIWindow* child : window.Children()) {
        if (auto* control = dynamic_cast<Control*>(child); control && child->X() == at.x && child->Y() == at.y)
            return *control;
    }
    // A reference cannot be empty, so a field that has moved ends the test here instead of
    // returning something useless.
    throw std::logic_error("no such control");
}

TEST_F(Booking, TheSearchNamesTheChosenMapAndJob)
{
    constexpr Point kRegion{50, 43}, kMap{220, 43}, kCategory{50, 68}, kJob{220, 68};
    // The map is sent as region * 256 + map, so region 1 with map 1 gives 257. The job counts on
    // from its category's first: category 1 starts at 1, so index 3 gives 4, and category 3 starts
    // at 11, so index 1 gives 12. Category 0 sends -1.
    const struct {
        int region, map, category, job;
        int16_t sentMap, sentJob;
    } cases[] = {
        {0, 1, 0, 0, 0, -1},             // the first region stands for anywhere, whatever its map
        {1, 0, 3, 1, kTarnwick, 12},     // the second job of the second jobs
        {2, 0, 1, 3, 2 << 8, 4},         // a role
        {1, 1, 8, 0, kTarnwick | 1, 56}, // the first of the other jobs
    };
    for (const auto& [region, map, category, job, sentMap, sentJob] : cases) {
        // The list of the previous case has to go first, or OpenList would close it instead of
        // opening a fresh one.
        WindowMgr().DeleteWindow(WindowId::SeekPartyList);
        Frames();
        ClearRecords();
        UISeekPartyListWnd& list = OpenList();
        list.SendMsg(&ControlAt<UIComboBoxDefWnd>(list, kRegion), WindowMsg::ComboSelected, region);
        list.SendMsg(&ControlAt<UIComboBoxDefWnd>(list, kMap), WindowMsg::ComboSelected, map);
        // The category goes before the job, because choosing it fills the job field anew and would
        // undo the job.
        list.SendMsg(&ControlAt<UIComboBoxDefWnd>(list, kCategory), WindowMsg::ComboSelected, category);
        list.SendMsg(&ControlAt<UIComboBoxDefWnd>(list, kJob), WindowMsg::ComboSelected, job);
        ClickButton(*this, list, kFind);
        ASSERT_EQ(Sent(0x0804).size(), 1u) << category;
        EXPECT_EQ(LastSent(0x0804).I16(4), sentMap) << category;
        EXPECT_EQ(LastSent(0x0804).I16(6), sentJob) << category;
    }
}

// The map field is 16 bits: from region 128 on its value is negative, in the request and in a call alike.
TEST_F(Booking, ACallOnTheSearchedMapOfAHighRegionPassesTheFilter)
{
    UISeekPartyListWnd& list = OpenList();
    // Region 128 gives 128 * 256 = 0x8000, which is -32768 in a signed 16-bit field.
    list.SendMsg(&ControlAt<UIComboBoxDefWnd>(list, {50, 43}), WindowMsg::ComboSelected, 128);
    ClickButton(*this, list, kFind);
    ASSERT_EQ(LastSent(0x0804).U16(4), 0x8000);
    const PARTY_BOOKING_RECORD call = Record({.map = 0x8000});
    // The list and the store each have their own check. Both must compare the map with the same
    // sign, as 32768 and -32768 would never match.
    EXPECT_TRUE(list.MatchesFilter(call));
    EXPECT_TRUE(Store().Matches(call));
}

TEST_F(Booking, TheListScrollsByTheWheelAndSelectsOnlyInsideItsRows)
{
    UISeekPartyListWnd& list = OpenList();
    // Five pixels into the first row. The point stays the same while the rows move under it, so
    // the hit test tells how far the list has scrolled.
    const Point firstRow = list.GetGlobalCoor({100, 130});
    Page({{.key = 1}, {.key = 2}, {.key = 3}}, false);
    Frames();
    Wheel(firstRow, -1); // everything fits: nothing moves
    EXPECT_EQ(list.HitTestRow({100, 130}), 0);

    // The second page is added to the first, which makes eight rows, more than the view holds.
    Page({{.key = 4}, {.key = 5}, {.key = 6}, {.key = 7}, {.key = 8}}, false);
    Frames();
    Wheel(firstRow, -1);
    // One step of the wheel moves three rows, so the row with index 3 is now on top.
    EXPECT_EQ(list.HitTestRow({100, 130}), 3);
    Wheel(firstRow, 1);
    EXPECT_EQ(list.HitTestRow({100, 130}), 0);

    // One point each to the left of the rows, below them and to their right. The first row is
    // chosen anew before each, so that the loss of the choice can be seen.
    for (Point outside : {Point{10, 130}, Point{100, list.Height() - 29}, Point{list.Width() - 19, 130}}) {
        Click(firstRow);
        ASSERT_EQ(list.SelectedKey(), 1);
        Click(list.GetGlobalCoor(outside));
        EXPECT_FALSE(list.SelectedKey()) << outside.x << "," << outside.y;
    }
}

TEST_F(Booking, TheMoreRowAsksForTheNextPageFromTheLastCall)
{
    UISeekPartyListWnd& list = OpenList();
    Page({{.key = 3}, {.key = 7}}, true);
    Frames();
    // The more row is the third one, after two calls: 125 + 80 + 10.
    DoubleClick(list.GetGlobalCoor({100, 125 + 2 * 40 + 10}));
    ASSERT_EQ(Sent(0x0804).size(), 1u);
    // The request carries the last call's key, from which the server goes on.
    EXPECT_EQ(LastSent(0x0804).U32(8), 7u);
    EXPECT_FALSE(Store().HasMoreRow());

    // With nothing more on the server, the more row stands for the calls still waiting.
    Store().ClearEntries();
    Page({{.key = 1000}}, true);
    for (uint32_t key = 0; key < 30; ++key)
        Announce({.key = key});
    // Eleven of the 30 waiting calls come in with this page, which makes 13 entries and leaves 19
    // waiting.
    Page({{.key = 2000}}, false);
    Frames();
    ClearRecords();
    // The first double click brings 11 more: 13 + 11 = 24, with 8 left. The second brings those 8,
    // and 32 is everything: 30 announced calls and two from pages.
    for (auto [shown, waiting, marked] : {std::tuple{24u, 8u, true}, {32u, 0u, false}}) {
        // 100 rows is far more than there are, so the list stops at its end with the more row as
        // the fifth visible one.
        list.SendMsg(nullptr, WindowMsg::ScrollRows, 100); // to the more row at the bottom
        Frames();
        DoubleClick(list.GetGlobalCoor({100, 125 + 40 * 4 + 10}));
        Frames();
        EXPECT_EQ(Store().Entries().size(), shown);
        EXPECT_EQ(Store().Pending().size(), waiting);
        EXPECT_EQ(Store().HasMoreRow(), marked);
    }
    // Both steps were served from the store, so the server was not asked.
    EXPECT_THAT(Sent(0x0804), IsEmpty());
}

TEST_F(Booking, TheListAnnouncesNewCallsOnlyWithItsAlarmTicked)
{
    UISeekPartyListWnd& list = OpenList();
    Page({{.key = 1}}, false);
    // With no more pages on the server, the call joins the entries at once, alarm or not.
    Announce({.key = 2});
    EXPECT_THAT(SoundNames(), IsEmpty());
    EXPECT_THAT(Keys(Store().Entries()), ElementsAre(1u, 2u));

    // Two pixels inside the check box, whose corner is at (430, 43).
    Click(list.GetGlobalCoor({432, 45}));
    ASSERT_TRUE(ControlAt<UICheckBox>(list, {430, 43}).IsChecked());
    Announce({.key = 3});
    EXPECT_THAT(SoundNames(), Contains("party_alarm.wav"));

    WindowMgr().MakeWindow(WindowId::SeekPartyList); // its key closes it, and the store keeps the alarm
    EXPECT_TRUE(Store().alarmOn);
    UISeekPartyListWnd& reopened = OpenList();
    // The new window's box shows the state that the store kept, not a default.
    ASSERT_TRUE(ControlAt<UICheckBox>(reopened, {430, 43}).IsChecked());

    ClearRecords();
    // With more on the server, a call on a known map would now wait in Pending, so an empty
    // Pending shows that this one was dropped.
    Page({{.key = 4}}, true);
    Announce({.key = 5, .map = 9 << 8}); // on a map that the list does not know
    EXPECT_THAT(Keys(Store().Pending()), IsEmpty());
    EXPECT_THAT(SoundNames(), IsEmpty());
}

TEST_F(Booking, TheRecruitingTitleEndsAtTheHighestLevel)
{
    // 30 + 15 gives 45, 161 + 15 would be 176 and is held at 175, and 175 has only itself left.
    for (auto [level, title] : {std::pair{30, "30~45"}, {161, "161~175"}, {175, "175~175"}}) {
        Store().recruitedLevel = level;
        WindowMgr().DeleteWindow(WindowId::SeekParty);
        Frames();
        WindowMgr().MakeWindow(WindowId::SeekParty);
        EXPECT_THAT(TextsOf(WindowId::SeekParty), Contains(GetMsgString(1754) + " - " + title));
    }
    // Set by opening the window; the test never sets it.
    EXPECT_TRUE(Store().postedWindowOpen);
}

TEST_F(Booking, TheJobListMarksTheJobsAsTickedAndSendsThemOnlyWithOne)
{
    // The first -1 ends the jobs: 3 and 12 are taken, and the 5 behind the gap is not.
    const int16_t jobs[] = {3, 12, -1, 5};
    UISeekPartyWnd::SetRecruitJobs(jobs);
    WindowMgr().MakeWindow(WindowId::SeekParty);
    ClickButton(*this, WindowId::SeekParty, ButtonId::Rewrite);
    UIWindow* list = WindowMgr().GetWindow(WindowId::JobList);
    ASSERT_TRUE(list);
    const Point first = list->GetGlobalCoor({15, 32}), second = list->GetGlobalCoor({15, 57});
    // Both jobs start ticked, so the two clicks leave none.
    Click(first);
    Click(second);
    ClickButton(*this, list, ButtonId::Ok);
    EXPECT_THAT(m_boxTexts, ElementsAre(GetMsgString(1767)));
    EXPECT_THAT(Sent(0x0808), IsEmpty());
    // The marks are stored although the request was refused.
    EXPECT_EQ(Store().recruitedJobs, (std::map<int16_t, bool>{{3, false}, {12, false}}));

    Click(second);
    ClickButton(*this, list, ButtonId::Ok);
    // An unticked job leaves -1 in its own slot, so job 12 stays in the second one.
    EXPECT_TRUE(WasSent(Packet(0x0808).U16(-1).U16(12).U16(-1).U16(-1).U16(-1).U16(-1)));
    EXPECT_EQ(Store().recruitedJobs, (std::map<int16_t, bool>{{3, false}, {12, true}}));
}

TEST_F(Booking, TheFormPostsOnlyAWantedLevelAndSomeJobs)
{
    // A level needs at least one job with it and must lie within 1 to 175. "x1" is no number and
    // has its own message. "1/0" begins with a number and is sent as level 1.
    const struct {
        std::string_view level;
        bool ticks;
        int refusal; // 0 when it is sent
    } cases[] = {
        {"30", false, 1768}, {"0", true, 2601}, {"176", true, 2601}, {"x1", true, 1770}, {"1/0", true, 0},
    };
    for (const auto& [level, ticks, refusal] : cases) {
        ClearRecords();
        WindowMgr().DeleteWindow(WindowId::SeekPartyForm);
        Frames();
        UIWindow* form = WindowMgr().MakeWindow(WindowId::SeekPartyForm);
        Frames();
        if (ticks)
            Click(form->GetGlobalCoor({58, 129})); // Defence
        DoubleClick(form->GetGlobalCoor({60, 28}));
        Type(level);
        ClickButton(*this, form, ButtonId::Ok);
        if (refusal != 0) {
            EXPECT_THAT(m_boxTexts, ElementsAre(FormatMsg(refusal, 175))) << level;
            EXPECT_THAT(Sent(0x0365), IsEmpty()) << level;
        } else {
            // Here the ticked jobs are packed to the front: Defence is job 2 and fills the first
            // slot, although the job before it is not ticked.
            EXPECT_TRUE(WasSent(Packet(0x0365).U16(1).U16(kTarnwick).U16(2).U16(-1).U16(-1).U16(-1).U16(-1).U16(-1)));
        }
    }
}

// Return in a level searches or posts the call, where it emptied the typed level and sent nothing.
TEST_F(Booking, ReturnInALevelIsTheFindOrTheOk)
{
    for (const WindowId id : {WindowId::SeekPartyList, WindowId::SeekPartyForm}) {
        ClearRecords();
        UIWindow* window = WindowMgr().MakeWindow(id);
        Frames();
        // Without a ticked job the form would refuse to send, whatever the level.
        if (id == WindowId::SeekPartyForm)
            Click(window->GetGlobalCoor({58, 129})); // Defence
        // The level field sits at the same place in both windows.
        DoubleClick(window->GetGlobalCoor({60, 28}));
        Type("40");
        Press(Key::Return);
        if (id == WindowId::SeekPartyList)
            EXPECT_EQ(LastSent(0x0804).I16(2), 40);
        else
            EXPECT_TRUE(WasSent(Packet(0x0365).U16(40).U16(kTarnwick).U16(2).U16(-1).U16(-1).U16(-1).U16(-1).U16(-1)));
        // Both windows use the same level field position, so the first is removed before the
        // second is made.
        WindowMgr().DeleteWindow(id);
        Frames();
    }
}

// The job panel's edges are its rectangle's left and top and the pixels just inside its right and bottom.
TEST_F(Booking, TheFormsJobPanelIsOnePixelOfBlackAroundItsLightInside)
{
    UIWindow* form = WindowMgr().MakeWindow(WindowId::SeekPartyForm);
    Frames();
    // Reads the window's own surface, which holds the panel only after the frames above have drawn
    // it.
    const auto at = [form](int x, int y) { return ToBgr(form->Surface()->Pixels().At({x, y})); };
    for (const Point edge : {Point{50, 200}, {309, 200}, {200, 95}, {200, 292}})
        EXPECT_EQ(at(edge.x, edge.y), kBlack) << edge.x << ", " << edge.y;
    // The panel covers x 50 to 309 and y 95 to 292. These points lie one pixel further in on each
    // side and must already be light.
    for (const Point inside : {Point{51, 200}, {308, 200}, {200, 96}, {200, 291}})
        EXPECT_EQ(at(inside.x, inside.y), Bgr(0xF0F0F0)) << inside.x << ", " << inside.y;
    // The first pixel past the right and the bottom edge already belongs to the window's body.
    for (const Point body : {Point{310, 200}, {200, 293}})
        EXPECT_EQ(at(body.x, body.y), BodyColour()) << body.x << ", " << body.y;
}

// Calls announced while its box is up still wait for the pages that the server holds.
TEST_F(Booking, AnEmptyPageEndsTheFurtherResultsOnlyOnceItsBoxIsClosed)
{
    OpenList();
    Packet empty(0x0805);
    // The byte says that there is more, yet no call follows it.
    empty.U8(1);
    Packet announced(0x0809);
    AppendCall(announced, {.key = 5});
    // Both packets arrive together, so the announcement is handled while the box for the empty
    // page is still up. That is why call 5 waits.
    Arrive({empty, announced});
    EXPECT_THAT(m_boxTexts, ElementsAre(GetMsgString(1827)));
    EXPECT_THAT(Keys(Store().Pending()), ElementsAre(5u));
    // The empty page overrules its own byte: once the box is closed, nothing more is expected from
    // the server.
    EXPECT_FALSE(Store().MoreOnServer());
}

} // namespace

// The group chosen again fills the job field anew, from its first job.
TEST_F(Booking, AJobGroupChosenAgainStartsAtItsFirstJob)
{
    UISeekPartyListWnd& list = OpenList();
    auto& category = ControlAt<UIComboBoxDefWnd>(list, {50, 68});
    auto& job = ControlAt<UIComboBoxDefWnd>(list, {220, 68});
    list.SendMsg(&category, WindowMsg::ComboSelected, 3);
    list.SendMsg(&job, WindowMsg::ComboSelected, 1);
    list.SendMsg(&category, WindowMsg::ComboSelected, 3);
    ClickButton(*this, list, kFind);
    // Group 3 begins with job 11. A leftover choice of its second job would have sent 12.
    EXPECT_EQ(LastSent(0x0804).I16(6), 11);
}
