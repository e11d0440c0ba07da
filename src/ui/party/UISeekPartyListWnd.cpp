// The search list of calls for party members, and its help window.
#include "ui/party/UISeekPartyListWnd.h"

#include <algorithm>

#include "base/Numeric.h"
#include "net/Send.h"
#include "resource/SoundMgr.h"
#include "script/CLuaBridge.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UIComboBox.h"
#include "ui/controls/UIComboControls.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/controls/UIStatic.h"
#include "ui/controls/UITextButton.h"
#include "ui/controls/UITextViewer.h"
#include "ui/framework/CLanguage.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/MessageBoxStyle.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

#include <fmt/format.h>

namespace {

// Asks the server for calls that match a level, a map and a job, and lists what the booking store
// then holds. A search packs the fields into one request, remembers them in m_lastSearch and gives
// them to the store as its filter; drawing reads the rows back from the store, so no copy of them
// is kept here. The choice is held as a row key and turned into an index when it is acted on.
// Whisper button and double click share one path, which either opens a whisper or asks for the
// next page. A second window shows a help text fetched from Lua.
constexpr int kMsgTitle = 1689;
constexpr int kMsgAlarm = 1694;
constexpr int kMsgHint = 1834;
constexpr int kMsgRegister = 1763;
constexpr int kMsgRegisterTooltip = 1764;
constexpr int kMsgSearchTitle = 1765;
constexpr int kMsgAnyJob = 1766;
constexpr int kMsgNewCall = 1753;
constexpr int kMsgLevelRange = 2601;
constexpr int kMsgHelpTitle = 1716;
// Read in step with kColumnX: title i is drawn at kColumnX[i], so a new column needs an entry in
// both.
constexpr int kColumnTitles[] = {1697, 407, 408, 1698};
constexpr int kColumnX[] = {33, 106, 220, 365};
constexpr uint16_t kSearchPacket = 0x0804;
// Ten per request, which is two views of the five visible rows.
constexpr int kRowsWanted = 10;

// The link reports itself with TextClicked, so this id is handled in OnMsg, while the two below
// are handled in OnCommand.
constexpr ButtonId kRegisterLink{341};
constexpr ButtonId kNextPage{343};
constexpr ButtonId kWhisper{344};

constexpr Bgr kRowFrame{0xCECECE};
constexpr Bgr kSelectedRow{0xEF9C73};
constexpr Bgr kLinkColour{0xEFB700};
constexpr int kRowWidth = 510;

CPartyBookingData& Booking()
{
    return Session().PartyBooking();
}

} // namespace

void UISeekPartyListWnd::OnCreate(int width, int height)
{
    m_title = AddChild<UIStaticText>({16, 2, width - 32, 15}, GetMsgString(kMsgTitle));
    m_title->m_hasShadow = true;
    MakeCloseBtn();
    MakeMiniBtn();
    m_fields.level = AddBookingLevelEdit(*this);
    m_enterButton = ButtonId::Find; // Return in the level searches rather than emptying the line
    m_scroller.Attach(*this, {515, kListTop}, 200);

    // Under the find button, which overlaps its right end.
    m_alarm = AddChild<UICheckBox>({430, 43, 100, 12}, ButtonId::CheckBox, Booking().alarmOn, GetMsgString(kMsgAlarm));
    AddButtons(
        {{.picture = "btn_ok", .id = ButtonId::Close, .at = {width - 45, height - 24}},
         {.picture = "btn_find", .id = ButtonId::Find, .at = {480, 37}},
         {.picture = "basic_interface\\direct_chat", .id = kWhisper, .at = {70, height - 24}, .endings = kOnePicture},
         {.picture = "battle_field\\btn_help", .id = ButtonId::Help, .at = {width - 110, height - 24}}});
    auto* link = AddChild(std::make_unique<UITextButton>());
    link->SetText(GetMsgString(kMsgRegister), {.colour = kLinkColour});
    link->m_hoverColour = kLinkColour;
    link->SetToolTip(GetMsgString(kMsgRegisterTooltip));
    link->SetId(kRegisterLink);
    link->Move({10, height - 22});

    // Added from the bottom up, so that each list opens over the fields below it.
    const ComboStyle style{.listHeight = BookingFields::kComboListHeight};
    m_category = AddChild<UIComboBoxDefWnd>({50, 68, 150, 18}, style);
    m_job = AddChild<UIComboBoxDefWnd>({220, 68, 200, 18}, style);
    m_fields.region = AddChild<UIComboBoxDefWnd>({50, 43, 150, 18}, style);
    m_fields.map =
        AddChild<UIComboBoxDefWnd>({220, 43, 200, 18}, ComboStyle{.background = kEditGrey,
                                                                  .frameColour = Bgr::Of(100, 100, 100),
                                                                  .listHeight = BookingFields::kComboListHeight});

    constexpr int kFirstRegion = 1; // "anywhere"
    m_fields.maps = BookingMapList::Read(kFirstRegion);
    m_fields.FillRegions();
    FillJobLists();
    UpdateScrollBar();
}

void UISeekPartyListWnd::FillJobLists()
{
    // The first category has a single line of its own. The groups follow shifted by one, so
    // category 3 shows the jobs of kBookingJobGroups[2]. The groups' names are appended, so a
    // second run would list them twice.
    m_jobNames[0] = {GetMsgString(kMsgAnyJob)};
    for (size_t group = 0; group < std::size(kBookingJobGroups); ++group) {
        const BookingJobGroup& jobs = kBookingJobGroups[group];
        for (int j = 0; j < jobs.count; ++j)
            m_jobNames[group + 1].push_back(BookingJobName(jobs.first + j));
    }
    m_category->AddItem(GetMsgString(kMsgAnyJob));
    for (const BookingJobGroup& group : kBookingJobGroups)
        m_category->AddItem(GetMsgString(group.nameMessage));
    m_category->SelectItem(0);
    // Takes m_categoryIndex from -1 to 0 and gives the job field its first line.
    SelectJobGroup(0);
}

// Replaces the lines of the job field with those of one category and goes back to the first of
// them, since an item number from the old category would mean a different job in the new one.
void UISeekPartyListWnd::SelectJobGroup(int choice)
{
    // Keeps m_categoryIndex usable as an index into m_jobNames and, less one, into
    // kBookingJobGroups.
    if (choice < 0 || choice >= kCategoryCount)
        return;
    m_job->ClearItems();
    for (const std::string& name : m_jobNames[static_cast<size_t>(choice)])
        m_job->AddItem(name);
    m_job->SelectItem(0);
    m_categoryIndex = choice;
    // Counted from one: item 0 is stored as 1, and Search and SearchTitle take the one off again.
    m_jobItem = 1;
    Invalidate();
}

// OnDraw runs this too, so the bar follows rows that have entered or left the store since the last
// search.
void UISeekPartyListWnd::UpdateScrollBar()
{
    m_scroller.SetRows(static_cast<int>(Booking().RowCount()), kVisibleRows);
}

// Turns a height into a place in the list and adds the first visible row: at y 205 with First() at
// 5, (205 - 120) / 40 gives 2, hence row 7. A place past the last row gives -1, as does an empty
// store.
int UISeekPartyListWnd::HitTestRow(Point at) const
{
    // The bottom 30 pixels are left out because the buttons stand there, from height - 24 down.
    if (at.x < 20 || at.x > Width() - 20 || at.y < kListTop || at.y > Height() - 30)
        return -1;
    const int index = m_scroller.First() + (at.y - kListTop) / kRowHeight;
    return index < static_cast<int>(Booking().RowCount()) ? index : -1;
}

void UISeekPartyListWnd::Select(int row)
{
    // A row of -1 gives no key, so a click on the empty part of the list clears the choice.
    std::optional<int64_t> key = row >= 0 ? Booking().RowKey(static_cast<size_t>(row)) : std::nullopt;
    if (key == m_selectedKey)
        return;
    m_selectedKey = key;
    Invalidate();
}

void UISeekPartyListWnd::OnLBtnDown(Point at)
{
    // Presses above the list go to the base class; those from kListTop down do nothing but change
    // the choice.
    if (at.y < kListTop)
        return UIFrameWnd::OnLBtnDown(at);
    Select(HitTestRow(at));
}

void UISeekPartyListWnd::OnLBtnDblClk(Point at)
{
    if (at.y < kListTop)
        return;
    Select(HitTestRow(at));
    // Takes the same way as the whisper button. A double click beside the rows has just cleared
    // the choice, so ActOnSelection then returns at once.
    SendMsg(nullptr, WindowMsg::Command, kWhisper);
}

void UISeekPartyListWnd::OnWheel(int notches)
{
    // With five visible rows the step is min(4, 3) = 3. The other limit, one less than the visible
    // rows, would take over if fewer than four were shown.
    constexpr int kLongestStep = 3;
    m_scroller.WheelRows(notches, std::min(kVisibleRows - 1, kLongestStep));
}

bool UISeekPartyListWnd::MatchesFilter(const PARTY_BOOKING_RECORD& record) const
{
    return m_lastSearch.Accepts(record);
}

// Goes by the tick as it stands at the moment; Booking().alarmOn receives it when the window
// closes.
void UISeekPartyListWnd::PlayNewEntryAlarm() const
{
    if (m_alarm->IsChecked())
        SoundAlarm();
}

// Static, so it needs no window and takes no account of the tick.
void UISeekPartyListWnd::SoundAlarm()
{
    SoundMgr().PlayWave("party_alarm.wav", 0, 0, 0, 250, 40, 1.0F);
    PrintChatMsg(kMsgNewCall, kChatCyan, ChatKind::PartySeeking);
}

void UISeekPartyListWnd::OnDraw()
{
    DrawTitleBar({}, true);
    if (IsCollapsed())
        return;
    FillRect({0, kTitleBarHeight, Width(), Height() - 38}, BodyColour());
    DrawBookingLabels(*this);
    for (size_t column = 0; column < std::size(kColumnTitles); ++column)
        TextOut({kColumnX[column], 104}, GetMsgString(kColumnTitles[column]));
    TextOut({100, Height() - 20}, GetMsgString(kMsgHint));

    const CPartyBookingData& booking = Booking();
    if (m_selectedKey && !booking.FindRow(*m_selectedKey))
        m_selectedKey.reset(); // that call has gone
    const int rows = static_cast<int>(booking.RowCount());
    // index walks the store's rows and j the places on the screen. With First() at 5 and eight
    // rows, indexes 5 to 7 are drawn at y 125, 165 and 205.
    for (int index = m_scroller.First(), j = 0; index < rows && j < kVisibleRows; ++index, ++j) {
        const std::optional<int64_t> key = booking.RowKey(static_cast<size_t>(index));
        // Both dereferences rely on index being below the row count and on the store finding a row
        // for a key that it has just given out.
        DrawRow(125 + kRowHeight * j, *booking.FindRow(*key), key == m_selectedKey, index == rows - 1);
    }
    UpdateScrollBar();
    DrawButtonBar(2);
}

void UISeekPartyListWnd::DrawRow(int y, const PARTY_BOOKING_INFO& row, bool isSelected, bool isLast)
{
    FillRect({20, y - 1, kRowWidth, kRowHeight}, kRowFrame);
    // The top line of the next row's frame closes this one, so the white covers 39 of the 40
    // pixels. The last row has no neighbour below and takes 38, leaving a bottom line of its own.
    FillRect({21, y, kRowWidth - 2, isLast ? kRowHeight - 2 : kRowHeight - 1}, kWhite);
    // Returns before the selection colour is laid on, so the further-results row looks the same
    // when it is chosen.
    if (row.isMoreRow) {
        DrawPicture({22, y + 1}, "basic_interface\\more_info.bmp");
        return;
    }
    if (isSelected)
        FillRect({20, y - 1, kRowWidth, kRowHeight}, kSelectedRow);
    TextOut({22, y + 2}, row.time);
    TextOut({76, y + 2}, FitTextToWidth(row.leaderName, 130));
    TextOut({215, y + 2}, row.levelRange);
    TextOut({280, y + 2}, row.location);
    TextOut({22, y + 22}, row.jobs);
}

MsgArg UISeekPartyListWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    // The sender tells which field changed. A new region refills the map field and a new category
    // the job field; the list itself waits for the next search.
    if (msg == WindowMsg::ComboSelected && sender) {
        const int item = args[0].Int();
        if (sender == m_fields.region)
            m_fields.FillMapCombo(item);
        else if (sender == m_fields.map)
            m_fields.mapIndex = item;
        else if (sender == m_category)
            SelectJobGroup(item);
        else if (sender == m_job)
            m_jobItem = item + 1;
        Invalidate();
        return {};
    }
    // Does not return: the base class still has to see the message once the tick is stored.
    if (msg == WindowMsg::Closing) // by its button, its key or Esc alike
        Booking().alarmOn = m_alarm->IsChecked();
    // The message is compared first, so args[0] is read as a button id just for a clicked text. A
    // second click on the link closes the form again.
    if (msg == WindowMsg::TextClicked && args[0].As<ButtonId>() == kRegisterLink) {
        WindowMgr().ToggleWindow(WindowId::SeekPartyForm);
        return {};
    }
    if (msg == WindowMsg::ApplyLayout) {
        // The saved place and the saved size.
        if (const WNDINFO* record = AdoptLayout(args[0])) {
            Resize(record->rect.Extent());
            Move(record->rect.Origin());
        }
        return {};
    }
    return UIFrameWnd::OnMsg(sender, msg, args);
}

void UISeekPartyListWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == kNextPage)
        return Search(true);
    if (id == kWhisper)
        return ActOnSelection();
    switch (id) {
    case ButtonId::Close:
        WindowMgr().DeleteWindow(WindowId::SeekPartyList);
        break;
    case ButtonId::Minimize:
        ToggleCollapsed();
        break;
    case ButtonId::Rewrite:
        Invalidate();
        break;
    case ButtonId::Help:
        WindowMgr().MakeWindow(WindowId::PartyBookingHelp);
        break;
    case ButtonId::Find:
        Search(false);
        break;
    default:
        break;
    }
}

// Reads the fields, packs them into the codes of the request, and then either starts afresh or
// continues. A fresh search empties the store and asks from key 0; a further page keeps the rows
// and sends the last key held. m_lastSearch changes once a packet has gone out, so a refused level
// leaves it alone.
void UISeekPartyListWnd::Search(bool nextPage)
{
    const std::optional<int> read = ReadBookingLevel(*m_fields.level);
    if (!read)
        return;
    const auto level = static_cast<int16_t>(*read);
    // The cast lets one comparison refuse negative levels as well: -1 becomes 65535. A level of 0
    // passes and is left out of the title.
    if (static_cast<uint16_t>(level) > CPartyBookingData::kHighestLevel)
        return TellPlayer(FormatMsg(kMsgLevelRange, CPartyBookingData::kHighestLevel));
    // The region goes in the high byte and the map in the low one: region 2 with map 3 gives 2 <<
    // 8 | 3 = 515. Region 0 is "anywhere" and is sent as 0 whatever the map field says.
    const auto map =
        static_cast<int16_t>(m_fields.regionIndex == 0 ? 0 : m_fields.regionIndex << 8 | m_fields.mapIndex);
    // "Any job" is sent as -1. Otherwise the category and the item both lose one: category 2 with
    // m_jobItem 3 gives the first job of kBookingJobGroups[1] plus 2.
    const auto job =
        static_cast<int16_t>(m_categoryIndex <= 0 ? -1 : kBookingJobGroups[m_categoryIndex - 1].first + m_jobItem - 1);
    const BookingFilter search{level, map, job};

    CPartyBookingData& booking = Booking();
    uint32_t after = 0;
    if (nextPage) {
        // With nothing more on the server no packet is sent. The store's pending entries are
        // flushed instead, and the further-results row comes back if FlushPending returns true.
        if (!booking.MoreOnServer()) {
            if (booking.FlushPending())
                booking.ShowMoreRow();
            UpdateScrollBar();
            Invalidate();
            return;
        }
        after = static_cast<uint32_t>(booking.LastKey());
    } else {
        // Repeating the same search neither empties the list nor sends anything. The starting
        // values of -5 cannot match, since a negative level has been refused above, so the first
        // search goes out.
        if (search.level == m_lastSearch.level && search.map == m_lastSearch.map && search.job == m_lastSearch.job)
            return;
        booking.ClearEntries();
    }
    SendPacket(Packet(kSearchPacket).U16(level).U16(map).U16(job).U32(after).U16(kRowsWanted));
    m_lastSearch = search;
    m_title->SetText(SearchTitle(level));
    booking.SetFilter(search);
    UpdateScrollBar();
    Invalidate();
}

// Names just the criteria that narrow the search, so one with level 0, any region and any job
// keeps the bare title.
std::string UISeekPartyListWnd::SearchTitle(int level) const
{
    std::string title = GetMsgString(kMsgSearchTitle);
    if (level > 0)
        title += fmt::format(" Level: {}", level);
    if (m_fields.regionIndex != 0)
        title += " Map: " + m_fields.ChosenPlace();
    if (m_categoryIndex > 0)
        title += " Job: " + std::string(m_job->List().LineText(m_jobItem - 1));
    return title;
}

// The further-results row asks for the next page; a call opens a whisper to its leader.
void UISeekPartyListWnd::ActOnSelection()
{
    if (!m_selectedKey)
        return;
    const CPartyBookingData& booking = Booking();
    const std::optional<size_t> index = booking.RowIndex(*m_selectedKey);
    const PARTY_BOOKING_INFO* row = booking.FindRow(*m_selectedKey);
    // A chosen call that has been scrolled off above the first visible row is left alone.
    if (!index || !row || static_cast<int>(*index) < m_scroller.First())
        return;
    if (row->isMoreRow) {
        // The row goes before its page is asked for. Search may put it back through ShowMoreRow,
        // and clearing the key keeps the new one from appearing already chosen.
        Booking().EraseMoreRow();
        m_selectedKey.reset();
        Search(true);
    } else if (row->whisperName != Session().GetPlayerName()) {
        // Reached for other players' calls; the player's own call can be chosen but opens nothing.
        SendToWindowMgr(WindowMgrMsg::OpenWhisper, row->whisperName);
    }
}

void UIPartyBookingHelpWnd::OnCreate(int width, int height)
{
    MakeBaseBtn();
    MakeCloseBtn();
    auto* viewer = AddChild<UITextViewer>({10, 25, width - 20, height - 35});
    std::string help;
    // If the script call fails or returns an empty text, the viewer stays blank. The charset tag
    // has to stand before the text that it applies to.
    if (LuaBridge().Call("GetPartyBookingHelp", {-1}, help) && !help.empty())
        viewer->AddText(Language().GetCharsetTag(true) + help, {.breakAtReturn = true, .wrapToWidth = true});
}

void UIPartyBookingHelpWnd::OnDraw()
{
    DrawTitleBar(GetMsgString(kMsgHelpTitle), true);
    DrawBodyBg();
}

void UIPartyBookingHelpWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Close)
        WindowMgr().DeleteWindow(WindowId::PartyBookingHelp);
}
