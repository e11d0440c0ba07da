// What the guild pages share: the tab strip, the frame, the page switch with its rights, and the table grid.
#include "ui/social/UIGuildWnd.h"

#include "base/Numeric.h"
#include "gamemode/GameMsg.h"
#include "script/Messages.h"
#include "session/CGuildInfo.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Draws the frame that every guild page stands in and moves the player from one page to another. A
// click in the tab strip becomes a SwitchGuildPage message to the page itself, which checks the
// rights in g_guildInfo, stores its layout, closes the window and opens the next page. The free
// functions below do the list pages' shared work: painting the grid, turning a point into a list
// index and keeping the selected row. They hold no state, so each caller passes its own table,
// scroll position and selection.
constexpr int kMsgFirstTab = 340;
constexpr int kTabPitch = 66;
constexpr Size kTabCaption{62, 15};

// The right each page needs; the others open for anyone in the guild.
constexpr int kPageRights[UIGuildWnd::kPageCount] = {0, 0x1, 0x2, 0, 0x10, 0x80, 0};
constexpr int kSummaryPage = 6;

// The page whose tab lies under x; right of the last tab lies the summary page, which no tab opens.
int TabAt(int x)
{
    // Each edge is exclusive and one kTabPitch after the last: x = 70 fails 70 < 66, passes 70 <
    // 132 and gives tab 1.
    constexpr int kRightEdges[] = {66, 132, 198, 264, 330, 396};
    for (int tab = 0; tab < UIGuildWnd::kTabCount; ++tab) {
        if (x < kRightEdges[tab])
            return tab;
    }
    return kSummaryPage;
}

bool MayOpenPage(int page)
{
    if (page == kSummaryPage)
        return false;
    // A number outside the pages needs no right: SwitchToPage then closes the window and opens
    // nothing in its place.
    if (page < 0 || page >= UIGuildWnd::kPageCount)
        return true;
    // All bits of the page's right must be set. Page 4 needs 0x10, so a mask of 0x11 opens it and
    // 0x03 does not; a right of 0 passes with any mask.
    return (g_guildInfo.m_pageMask & kPageRights[page]) == kPageRights[page];
}

} // namespace

void UIGuildWnd::MakeTabs()
{
    // A second call does nothing, so neither the tabs nor the request for the rights is doubled.
    if (m_tabs[0])
        return;
    if (g_guildInfo.m_pageMask == GuildState::kPagesUnknown)
        SendToGame(GameMsg::RequestGuildRights);
    for (int tab = 0; tab < kTabCount; ++tab) {
        m_tabs[static_cast<size_t>(tab)] =
            AddChild<UIStaticText>({3 + kTabPitch * tab, 22, kTabCaption.width, kTabCaption.height});
        m_tabs[static_cast<size_t>(tab)]->SetTextWithEllipsis(GetMsgString(kMsgFirstTab + tab));
    }
    MakeCloseBtn("Alt+G");
}

void UIGuildWnd::RequestGuildInfoIfUnknown()
{
    if (g_guildInfo.m_masterName.empty())
        SendToGame(GameMsg::RequestGuildPage, 0);
}

void DrawTabbedFrame(UIFrameWnd& page, int tabCount, int current)
{
    constexpr int kStripTop = UIGuildWnd::kTabStripTop, kBodyTop = UIGuildWnd::kTabStripBottom;
    page.FillRect({0, kStripTop, page.Width(), kBodyTop - kStripTop}, GetColorChip(10, 2));
    // A face is 64 wide on a pitch of 66, which leaves two pixels of strip between neighbours. The
    // current one has the body's colour and reaches down to kBodyTop, so it runs into the body.
    for (int tab = 0; tab < tabCount; ++tab)
        page.FillRect({1 + kTabPitch * tab, kStripTop + 1, 64, 23},
                      tab == current ? BodyColour() : GetColorChip(14, 6));
    page.DrawTitleBar("", false);
    page.FillRect({0, kBodyTop, page.Width(), page.Height() - kBodyTop}, GetColorChip(14, 6));
    // One pixel narrower on either side than the fill before it, which stays visible as the body's
    // left and right border.
    page.FillRect({1, kBodyTop, page.Width() - 2, page.Height() - kBodyTop}, BodyColour());
    page.DrawButtonBar(2, 1);
}

void UIGuildWnd::OnDraw()
{
    DrawTabbedFrame(*this, kTabCount, GetPageIndex());
}

void UIGuildWnd::OnLBtnDown(Point at)
{
    if (at.y < kTabStripTop)
        return UIFrameWnd::OnLBtnDown(at);
    // Clicks below the strip are dropped here; a page with rows handles them in its own override.
    if (at.y <= kTabStripBottom) {
        if (const int page = TabAt(at.x); page != GetPageIndex())
            SendMsg(this, WindowMsg::SwitchGuildPage, page);
    }
}

void UIGuildWnd::StoreInfo()
{
    UIFrameWnd::StoreInfo();
    if (m_layout)
        m_layout->curTab = GetPageIndex();
}

// This page is among those closed: it must not touch itself afterwards.
void UIGuildWnd::SwitchToPage(int page)
{
    if (!MayOpenPage(page))
        return;
    // The layout is stored while the page still exists; closing comes next, and only the parameter
    // `page` is used after that.
    StoreInfo();
    WindowMgr().DeleteWindow(WindowId::Guild);
    if (page >= 0 && page < kPageCount)
        WindowMgr().MakeWindow(WindowId::GuildInfo + page);
}

MsgArg UIGuildWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::Refresh:
        InvalidateAll();
        return {};
    case WindowMsg::SwitchGuildPage:
        SwitchToPage(args[0].Int());
        return {};
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
}

void UIGuildWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Close)
        WindowMgr().DeleteWindow(WindowId::Guild);
}

void DrawGuildTable(UIWindow& page, const GuildTable& table, std::span<const int> headerMessages)
{
    page.FillRect({4, 45, page.Width() - 22, page.Height() - table.bodyMargin}, GetColorChip(14, 6));
    // Row 0 is the header, hence <=: with 11 visible rows, 12 bands are painted. Each cell is a
    // pixel short of the pitch, and the frame's colour shows through as the grid line.
    for (int row = 0; row <= table.visibleRows; ++row) {
        const int top = GuildTable::kTop + table.rowPitch * row;
        for (size_t column = 0; column < table.columnX.size(); ++column)
            page.FillRect({table.columnX[column], top, table.columnWidth[column], table.rowPitch - 1}, BodyColour());
    }
    for (size_t column = 0; column < headerMessages.size() && column < table.columnX.size(); ++column)
        page.TextOut({table.columnX[column] + 3, GuildTable::kHeaderTextY}, GetMsgString(headerMessages[column]));
}

void DrawGuildTableSelection(UIWindow& page, const GuildTable& table, int row)
{
    // The band covers the cells, so it belongs after DrawGuildTable and before the row's texts.
    // `row` counts from the first row shown, not from the start of the list.
    page.FillRect({5, table.RowTop(row), page.Width() - 24, table.rowPitch - 1}, GetColorChip(6, 2));
}

std::optional<int> GuildTableRowAt(const UIWindow& page, const GuildTable& table, const RowScroller& scroller, Point at)
{
    return GuildTableRowAt(page, table, scroller.First(), scroller.Total(), at);
}

std::optional<int> GuildTableRowAt(const UIWindow& page, const GuildTable& table, int first, int count, Point at)
{
    if (at.x <= 3 || at.x > page.Width() - 14)
        return std::nullopt;
    const int below = at.y - table.RowTop(0);
    // Points above the first row must go before the division, which rounds toward zero: -5 / 19 is
    // 0 and would pass for the first row.
    if (below < 0 || below >= table.rowPitch * table.visibleRows)
        return std::nullopt;
    // With the default pitch the rows start at 65, so y = 100 gives 35 / 19 = 1; with `first` at 4
    // that is entry 5, which exists only if count is at least 6.
    const int index = first + below / table.rowPitch;
    return index < count ? std::optional(index) : std::nullopt;
}

void SelectGuildRow(UIWindow& page, int& selected, std::optional<int> row)
{
    const int wanted = row.value_or(-1);
    if (std::exchange(selected, wanted) != wanted)
        page.Invalidate();
}

void GuildRowTexts::Make(UIWindow& page, int rows, Size size, const std::function<Point(int row)>& madeAt)
{
    // Controls are appended, so the index in m_texts equals the row only if this runs once per
    // column.
    for (int row = 0; row < rows; ++row)
        m_texts.push_back(page.AddChild<UIStaticText>(Rect::Of(madeAt(row), size)));
}

void GuildRowTexts::Show(int row, Point at, std::string_view text, bool withEllipsis)
{
    if (UIStaticText* const* control = ElementAt(m_texts, row)) {
        if (withEllipsis)
            (*control)->SetTextWithEllipsis(text);
        else
            (*control)->SetText(text);
        (*control)->Move(at);
    }
}

void GuildRowTexts::HideAll()
{
    // The texts stay in the controls; Show sets a new one and moves the control back into view.
    for (UIStaticText* control : m_texts)
        control->Move(kGuildAside);
}

void DrawRelationBox(UIWindow& page, int top, std::span<const std::string> names, int selected)
{
    constexpr int kLeft = 200, kTextLeft = 204;
    page.FillRect({kLeft, top, 168, 48}, GetColorChip(14, 6));
    for (int row = 0; row < kMostRelationRows && row < static_cast<int>(names.size()); ++row) {
        const int y = top + 2 + kRelationPitch * row;
        if (row == selected)
            page.FillRect({kTextLeft, y, 80, kRelationPitch}, GetColorChip(6, 2));
        page.TextOut({kTextLeft, y}, names[static_cast<size_t>(row)]);
    }
}
