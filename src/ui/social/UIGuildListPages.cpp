// The expelled-member, notice and summary pages of the guild window.
#include "ui/social/UIGuildListPages.h"

#include "gamemode/GameMsg.h"
#include "script/Messages.h"
#include "session/CGuildInfo.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Fills three pages of the guild window from g_guildInfo: two scrolling tables and the notice
// form. The tables share selection, wheel and scrolling through a common base, while each supplies
// its row count and the texts for its visible rows. Those texts are controls tied to places on the
// screen, not to entries, so they must be filled again after each scroll or refresh. The grid and
// the selection are painted in OnDraw. The notice page offers its send button to the master once
// both subject and body have been touched.
constexpr int kExpelledX[] = {5, 88};
// One pixel separates the columns: 5 + 82 + 1 is 88, where the second begins. The summary columns
// keep the same gap, so starts and widths must change together.
constexpr int kExpelledWidth[] = {82, 292};
constexpr int kExpelledHeaders[] = {407, 462};
constexpr GuildTable kExpelledTable{
    .columnX = kExpelledX, .columnWidth = kExpelledWidth, .rowPitch = 19, .visibleRows = 11, .bodyMargin = 88};

constexpr int kSummaryX[] = {5, 157, 240, 311};
constexpr int kSummaryWidth[] = {151, 82, 70, 70};
constexpr int kSummaryHeaders[] = {517, 518, 519, 520};
// Twelve rows under the header, the last without cells behind it.
constexpr GuildTable kSummaryTable{
    .columnX = kSummaryX, .columnWidth = kSummaryWidth, .rowPitch = 19, .visibleRows = 12, .bodyMargin = 69};

constexpr Bgr kEditBackground = Bgr::Of(242, 242, 242);
constexpr int kMsgSubject = 515, kMsgBody = 516;

} // namespace

void UIGuildListPage::OnLBtnDown(Point at)
{
    UIGuildWnd::OnLBtnDown(at);
    // The selection is an index into the whole list, not a row on the screen, so it stays with the
    // same index while the page scrolls.
    SelectGuildRow(*this, m_selected, GuildTableRowAt(*this, m_table, m_scroller.First(), RowCount(), at));
}

// A page less one row, three at most, and nothing while every entry is in view.
void UIGuildListPage::OnWheel(int notches)
{
    // Both tables here come out at three: the smaller of 10 and 3, and of 11 and 3.
    m_scroller.WheelRows(notches, std::min(m_table.visibleRows - 1, 3));
}

void UIGuildListPage::OnScrolled()
{
    // A repaint alone would leave the old entries in the text controls.
    PlaceRowTexts();
    Invalidate();
}

// Expelled members

UIGuildBanishedMemberWnd::UIGuildBanishedMemberWnd() : UIGuildListPage(kExpelledTable) {}

int UIGuildBanishedMemberWnd::RowCount() const
{
    return static_cast<int>(g_guildInfo.m_expelledList.size());
}

void UIGuildBanishedMemberWnd::OnCreate(int width, int height)
{
    MakeTabs();
    RequestGuildInfoIfUnknown();
    g_guildInfo.m_expelledRequested = true;
    SendToGame(GameMsg::RequestGuildPage, 4);
    // The scroller and the text rows must exist before the two calls at the end, which use them.
    // The list may still be empty then; the Refresh handler fills the page later.
    m_scroller.Attach(*this, {width - 15, 63}, height - 87);
    m_names.Make(*this, m_table.visibleRows, {78, 15}, [](int row) { return Point{8, 63 + 19 * row}; });
    m_reasons.Make(*this, m_table.visibleRows, {288, 15}, [](int row) { return Point{143, 63 + 19 * row}; });
    UpdateScrollBar();
    PlaceRowTexts();
}

void UIGuildBanishedMemberWnd::PlaceRowTexts()
{
    // Hiding every row first keeps old texts from staying below the end of a list that has become
    // shorter.
    m_names.HideAll();
    m_reasons.HideAll();
    const auto& expelled = g_guildInfo.m_expelledList;
    const int end = ShownEnd();
    for (int index = m_scroller.First(); index < end; ++index) {
        // The list index less the first visible one gives the screen row: when the page starts at
        // entry 4, entry 6 stands in row 2.
        const int row = index - m_scroller.First();
        m_names.Show(row, {8, m_table.TextY(row)}, expelled[static_cast<size_t>(index)].m_name, true);
        m_reasons.Show(row, {91, m_table.TextY(row)}, expelled[static_cast<size_t>(index)].m_reason);
    }
}

void UIGuildBanishedMemberWnd::OnDraw()
{
    UIGuildWnd::OnDraw();
    DrawGuildTable(*this, m_table, kExpelledHeaders);
    const int end = ShownEnd();
    for (int index = m_scroller.First(); index < end; ++index) {
        const int row = index - m_scroller.First();
        if (index == m_selected)
            DrawGuildTableSelection(*this, m_table, row);
    }
}

MsgArg UIGuildBanishedMemberWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::Refresh) {
        // The scroll bar is adjusted to the new list first, because PlaceRowTexts takes its range
        // of entries from the scroller.
        UpdateScrollBar();
        PlaceRowTexts();
        InvalidateAll();
        return {};
    }
    return UIGuildListPage::OnMsg(sender, msg, args);
}

// Summary

UIGuildTotalInfoWnd::UIGuildTotalInfoWnd() : UIGuildListPage(kSummaryTable) {}

int UIGuildTotalInfoWnd::RowCount() const
{
    return static_cast<int>(g_guildInfo.m_summaryList.size());
}

void UIGuildTotalInfoWnd::OnCreate(int width, int height)
{
    MakeTabs();
    RequestGuildInfoIfUnknown();
    SendToGame(GameMsg::RequestGuildPage, 5);
    m_scroller.Attach(*this, {width - 15, 63}, height - 87);
    m_names.Make(*this, m_table.visibleRows, {78, 15}, [](int row) { return Point{8, 63 + 19 * row}; });
    UpdateScrollBar();
    PlaceRowTexts();
}

void UIGuildTotalInfoWnd::PlaceRowTexts()
{
    m_names.HideAll();
    const auto& rows = g_guildInfo.m_summaryList;
    const int end = ShownEnd();
    for (int index = m_scroller.First(); index < end; ++index) {
        const int row = index - m_scroller.First();
        m_names.Show(row, {8, m_table.TextY(row)}, rows[static_cast<size_t>(index)].m_name);
    }
}

// A refresh redraws the rows; the scroll range stays as it was made.
MsgArg UIGuildTotalInfoWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::Refresh)
        PlaceRowTexts();
    // The base class still gets the refresh here, unlike on the expelled page, which ends its
    // handling itself.
    return UIGuildListPage::OnMsg(sender, msg, args);
}

void UIGuildTotalInfoWnd::OnDraw()
{
    UIGuildWnd::OnDraw();
    GuildTable grid = m_table;
    grid.visibleRows = m_table.visibleRows - 1; // the cells stop one row short of the texts
    DrawGuildTable(*this, grid, kSummaryHeaders);
    const auto& rows = g_guildInfo.m_summaryList;
    const int end = ShownEnd();
    for (int index = m_scroller.First(); index < end; ++index) {
        const int row = index - m_scroller.First();
        // Only the figures are painted here; the names are controls set by PlaceRowTexts. Both
        // take their height from m_table and not from the shortened grid, which keeps them level
        // and leaves the twelfth row its texts.
        const int y = m_table.TextY(row);
        const GUILD_SUMMARY_INFO& entry = rows[static_cast<size_t>(index)];
        if (index == m_selected)
            DrawGuildTableSelection(*this, m_table, row);
        TextOut({160, y}, std::to_string(entry.m_values[0]));
        TextOut({243, y}, fmt::format("{}/{}", entry.m_values[1], entry.m_values[2]));
        TextOut({314, y}, std::to_string(entry.m_values[3]));
    }
}

// Notice

void UIGuildNoticeWnd::OnCreate(int width, int)
{
    MakeTabs();
    RequestGuildInfoIfUnknown();
    m_subject =
        AddChild<UIEditCtrlVarId>({50, 66, width - 60, 16}, EditStyle{.maxLength = 60, .background = kEditBackground});
    m_subject->SetId(kSubject);
    for (int line = 0; line < kBodyLines; ++line) {
        UIEditCtrlVarId*& edit = m_body[static_cast<size_t>(line)];
        edit = AddChild<UIEditCtrlVarId>({5, 104 + 19 * line, width - 10, 16},
                                         EditStyle{.maxLength = 120, .background = kEditBackground});
        // All body lines share one id, so OnCommand learns that the body was touched but not in
        // which line.
        edit->SetId(kBody);
    }
    m_subject->SetText(g_guildInfo.m_noticeSubject);
    // The notice is a single string with no record of separate lines, so the first line is given
    // all of it.
    m_body[0]->SetText(g_guildInfo.m_noticeText);
    WindowMgr().SetFocusEdit(m_subject);
    // Must be created before PlaceSendButton, which moves it without a null check.
    m_send = AddButton({.picture = "btn_send", .id = kSend});
    PlaceSendButton();
}

void UIGuildNoticeWnd::PlaceSendButton()
{
    // Touching one field is not enough, even for the master.
    const bool canSend = g_guildInfo.m_isMaster && m_subjectTouched && m_bodyTouched;
    m_send->Move(canSend ? Point{Width() - 46, Height() - 24} : kGuildAside);
    InvalidateAll();
}

void UIGuildNoticeWnd::OnDraw()
{
    UIGuildWnd::OnDraw();
    TextOut({5, 67}, GetMsgString(kMsgSubject) + ":");
    TextOut({5, 86}, GetMsgString(kMsgBody));
}

std::string UIGuildNoticeWnd::JoinedBody() const
{
    std::string joined;
    for (UIEditCtrlVarId* line : m_body) {
        // Empty lines are dropped and each kept line is followed by a space: "Hello", an empty
        // line and "all" become "Hello all " with a space at the end.
        if (const std::string text = line->GetText(); !text.empty())
            joined += text + " ";
    }
    return joined;
}

void UIGuildNoticeWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    if (id == kSubject || id == kBody) {
        (id == kSubject ? m_subjectTouched : m_bodyTouched) = true;
        // Until both fields are touched the button cannot come into view, so there is nothing to
        // place.
        if (m_subjectTouched && m_bodyTouched && g_guildInfo.m_isMaster)
            PlaceSendButton();
    } else if (id == kSend) {
        // The right is tested again at the click, as the flag may have changed since the button
        // was placed. The marks are cleared in either case, which puts the button aside until both
        // fields are touched anew.
        if (g_guildInfo.m_isMaster)
            SendToGame(GameMsg::GuildNotice, g_guildInfo.m_guildId, m_subject->GetText(), JoinedBody());
        m_subjectTouched = m_bodyTouched = false;
        PlaceSendButton();
    } else {
        UIGuildWnd::OnCommand(id, args);
    }
}

MsgArg UIGuildNoticeWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::Refresh) {
        // A refresh moves only the button. The fields are not loaded again, so text that the
        // player is typing survives it.
        PlaceSendButton();
        return {};
    }
    return UIGuildWnd::OnMsg(sender, msg, args);
}
