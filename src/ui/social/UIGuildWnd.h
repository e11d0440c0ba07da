// The guild window: one frame that shows one of seven pages at a time, each a class of its own with a window id of
// its own. Switching pages closes the page and opens the other one in its place; the saved record keeps the page.
#pragma once

#include "ui/framework/Popups.h"
#include "ui/framework/UIFrameWnd.h"

#include <functional>
#include <span>

class UIStaticText;

// Where the guild pages set aside the controls that they do not show.
constexpr Point kGuildAside{-200, -200};

class UIGuildWnd : public UIFrameWnd {
public:
    static constexpr int kPageCount = 7;
    static constexpr int kTabCount = 6; // the summary page has no tab
    static constexpr int kTabStripTop = 17;
    static constexpr int kTabStripBottom = 41;

    virtual int GetPageIndex() const = 0;
    // Its own id: the page opened for the whole guild window answers to that one as well.
    WindowId PageId() const { return WindowId::GuildInfo + GetPageIndex(); }

    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void StoreInfo() override;

protected:
    // Called first by every page's OnCreate; it also asks for the rights while they are unknown.
    void MakeTabs();
    // The guild's master name arrives with the page of general information, which every page needs for its rights.
    static void RequestGuildInfoIfUnknown();

    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

    // The menu at the pointer, with this page as the owner.
    template <class Command> void OpenGuildMenu(const ContextMenu<Command>& menu) const { menu.Open(PageId()); }

private:
    void SwitchToPage(int page);

    std::array<UIStaticText*, kTabCount> m_tabs{};
};

// The frame of a tabbed page: the tab strip with the current tab's face lit, the title bar, the body and the button
// bar. The clan window has the same frame with a single tab.
void DrawTabbedFrame(UIFrameWnd& page, int tabCount, int current);

// The grid that the list pages share: a header row over rows of cells, a selected row, and a scroll bar.
struct GuildTable {
    std::span<const int> columnX;
    std::span<const int> columnWidth;
    int rowPitch = 19; // a cell is one pixel less
    int visibleRows = 11;
    int bodyMargin = 88; // the body frame ends this far above the page's bottom

    static constexpr int kTop = 46;
    static constexpr int kHeaderTextY = 49;

    int RowTop(int row) const { return kTop + rowPitch * (row + 1); }
    int TextY(int row) const { return RowTop(row) + 3; }
};

// The body frame, the cells of the header and the visible rows, and the headers' texts.
void DrawGuildTable(UIWindow& page, const GuildTable& table, std::span<const int> headerMessages);
// Fills the row's band in the colour of a selected row.
void DrawGuildTableSelection(UIWindow& page, const GuildTable& table, int row);
// The list index under a point, counted from the first row shown.
std::optional<int> GuildTableRowAt(const UIWindow& page, const GuildTable& table, const RowScroller& scroller,
                                   Point at);
// The same over a list of `count` entries whose first shown one is `first`, whatever the scroll range says.
std::optional<int> GuildTableRowAt(const UIWindow& page, const GuildTable& table, int first, int count, Point at);
// Makes the row, or none (-1), the selected one, and redraws the page when that changes.
void SelectGuildRow(UIWindow& page, int& selected, std::optional<int> row);

// One column of a list page's texts: a control a row, made where the page first puts it and set aside where the
// row is empty. A text wider than its control is clipped, or cut with "..." where the column asks for that.
class GuildRowTexts {
public:
    void Make(UIWindow& page, int rows, Size size, const std::function<Point(int row)>& madeAt);
    void Show(int row, Point at, std::string_view text, bool withEllipsis = false);
    void HideAll();

private:
    std::vector<UIStaticText*> m_texts;
};

// A box of at most three guild or clan names under the information pages' headings, the selected one highlighted.
constexpr int kMostRelationRows = 3;
constexpr int kRelationPitch = 16;
void DrawRelationBox(UIWindow& page, int top, std::span<const std::string> names, int selected);
