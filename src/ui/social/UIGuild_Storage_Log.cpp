// The guild storage log window.
#include "ui/social/UIGuild_Storage_Log.h"

#include "base/Numeric.h"
#include "script/Messages.h"
#include "session/GuildStorageLog.h"
#include "ui/controls/UIStatic.h"
#include "ui/controls/UITab.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Shows one list of the guild storage log at a time, cut into pages of ten rows. The constructor
// counts entries and pages for each tab, OnCreate builds a fixed grid of text cells, and FillRows
// rewrites that grid whenever the tab or page changes or a refresh arrives. OnDraw paints the
// rest: the headers, the page number and one icon for each direction that FillRows noted. The
// entries themselves stay in the shared GuildStorageLog(), which the destructor empties.
constexpr int kMsgTitle = 2547, kMsgHint = 2548, kMsgFirstTab = 2544;
// Five headers stand over four text columns: the first, at x = 6, heads the icons that OnDraw
// paints.
constexpr struct {
    int x;
    int message;
} kHeaders[] = {{6, 2542}, {70, 2538}, {150, 2539}, {200, 2540}, {320, 2541}};
constexpr struct {
    int x;
    int width;
} kCells[UIGuild_Storage_Log::kColumns] = {{50, 100}, {150, 20}, {190, 80}, {280, 130}};

constexpr int kFirstRowY = 60, kRowPitch = 15;
constexpr Bgr kSelectedTab{0xC89623};
constexpr Bgr kRed = Bgr::Of(255, 0, 0);
constexpr Bgr kHintColour{0x0000FF};
constexpr ButtonId kPreviousPage = ButtonId::Back;
constexpr ButtonId kNextPage = ButtonId::Next;

const std::vector<GUILD_STORAGE_LOG>& ListOf(int tab)
{
    return GuildStorageLog().lists[static_cast<size_t>(tab)];
}

} // namespace

UIGuild_Storage_Log::UIGuild_Storage_Log()
{
    for (size_t tab = 0; tab < GuildStorageLogs::kListCount; ++tab) {
        m_entryCounts[tab] = static_cast<int>(ListOf(static_cast<int>(tab)).size());
        // Rounds up, so a partly filled page counts: 23 entries give (23 + 9) / 10 = 3 pages, and
        // an empty list gives 0.
        m_pageCounts[tab] = (m_entryCounts[tab] + kRowsPerPage - 1) / kRowsPerPage;
    }
}

UIGuild_Storage_Log::~UIGuild_Storage_Log()
{
    GuildStorageLog().Clear();
}

void UIGuild_Storage_Log::OnCreate(int, int)
{
    for (int row = 0; row < kRowsPerPage; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const auto& [x, width] = kCells[column];
            m_cells[static_cast<size_t>(row)][static_cast<size_t>(column)] =
                AddChild<UIStaticText>({x, kFirstRowY + kRowPitch * row, width, kRowPitch});
        }
    }
    AddButtons({{.picture = "basic_interface\\stickon", .id = kPreviousPage, .at = {160, 229}},
                {.picture = "basic_interface\\stickoff", .id = kNextPage, .at = {215, 229}},
                {.picture = "basic_interface\\btn_close", .id = ButtonId::Ok, .at = {350, 225}}});
    m_tabs = AddChild<UITabControl>({0, kTitleBarHeight});
    m_tabs->Init({.style = TabStyle::OpensDown, .thickness = 20, .margin = 50});
    // Tabs are added in the order of the lists, since the selected tab's number is used directly
    // as the list's index.
    for (int tab = 0; tab < GuildStorageLogs::kListCount; ++tab)
        m_tabs->AddTab(GetMsgString(kMsgFirstTab + tab));
    // Must come last, as it writes into the cells made above.
    FillRows();
}

// The rows of the page follow from the tab and the page.
void UIGuild_Storage_Log::FillRows()
{
    const std::vector<GUILD_STORAGE_LOG>& list = ListOf(m_tab);
    m_directions.clear();
    for (int row = 0; row < kRowsPerPage; ++row) {
        // A failure that empties the log meanwhile leaves fewer entries than were counted.
        const int index = (m_page - 1) * kRowsPerPage + row;
        // Two limits apply: the count taken at opening keeps later entries out, and ElementAt
        // covers a list that has become shorter. On page 2, row 3 is index 13.
        const GUILD_STORAGE_LOG* entry =
            index < m_entryCounts[static_cast<size_t>(m_tab)] ? ElementAt(list, index) : nullptr;
        // Entries fill a page from the top without gaps, so the position in m_directions is also
        // the row of the icon.
        if (entry)
            m_directions.push_back(entry->m_direction);
        const std::string texts[kColumns] = {entry ? entry->m_itemDisplayName : "",
                                             entry ? std::to_string(entry->m_amount) : "", entry ? entry->m_text1 : "",
                                             entry ? entry->m_text2 : ""};
        for (int column = 0; column < kColumns; ++column) {
            UIStaticText& cell = *m_cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
            // The cells are reused from page to page, so colour and text are set even for an empty
            // row; otherwise the previous page would show through.
            cell.SetTextColor(entry && entry->m_highlight ? kRed : kBlack);
            cell.SetTextWithEllipsis(texts[column]);
        }
    }
    InvalidateAll();
}

void UIGuild_Storage_Log::OnDraw()
{
    DrawBodyBg(DrawTitleBar(GetMsgString(kMsgTitle), false));
    DrawButtonBar(2, 1);
    for (int tab = 0; tab < GuildStorageLogs::kListCount; ++tab)
        m_tabs->SetTabFill(tab, tab == m_tab ? std::optional(kSelectedTab) : std::nullopt);
    TextOut({234, 23}, GetMsgString(kMsgHint), {.colour = kHintColour, .height = 11});
    for (const auto& [x, message] : kHeaders)
        TextOut({x, 47}, GetMsgString(message));
    const int pages = PageCount(m_tab);
    // An empty list outside the first tab reads "01 / 01", while the first tab prints its real
    // count, "01 / 00".
    TextOut({175, 228}, m_tab != 0 && pages == 0 ? fmt::format("{:02d} / 01", m_page)
                                                 : fmt::format("{:02d} / {:02d}", m_page, pages));
    for (size_t row = 0; row < m_directions.size(); ++row) {
        const bool putIn = m_directions[row] == GUILD_STORAGE_LOG::kPutIn;
        DrawPicture({6, kFirstRowY + kRowPitch * static_cast<int>(row)},
                    putIn ? "basic_interface\\in.bmp" : "basic_interface\\out.bmp", Blit::Keyed);
    }
}

void UIGuild_Storage_Log::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Ok) {
        // Page steps stop at both ends. With no pages at all, 1 < 0 fails and the next button does
        // nothing.
        WindowMgr().DeleteWindow(WindowId::GuildStorageLog);
    } else if (id == kNextPage && m_page < PageCount(m_tab)) {
        ++m_page;
        FillRows();
    } else if (id == kPreviousPage && m_page > 1) {
        --m_page;
        FillRows();
    }
}

MsgArg UIGuild_Storage_Log::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::TabSelected:
        // The tab indexes the lists and the count arrays, so it is brought into range before it is
        // stored.
        m_tab = std::clamp(args[0].Int(), 0, GuildStorageLogs::kListCount - 1);
        // The other list may have fewer pages than the one being left, so the old page number
        // cannot be kept.
        m_page = 1;
        FillRows();
        return {};
    case WindowMsg::Refresh:
        // Tab, page and the counts from the opening stay; only the rows are read again.
        FillRows();
        return {};
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
}
