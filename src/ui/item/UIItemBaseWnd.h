// The base of the windows that show items as a grid of icons, or as a list of one column.
#pragma once

#include "session/ItemList.h"
#include "ui/framework/UIFrameWnd.h"

#include <functional>

class UIStaticText;

// The body of an item window under its title bar: the side borders, the ground where no cell lies and the button bar.
// Lists that are no item grid wear it too.
// `footHeight` is what the body leaves free above the bottom edge: by default the plain button bar.
void DrawItemWindowBody(UIFrameWnd& window, int buttonBarStyle, bool withLeftBorder = true, int footHeight = 21);
// The side borders alone, every 8 pixels down the body.
void DrawItemWindowBorders(UIFrameWnd& window, bool withLeftBorder = true, int footHeight = 21);

// The egg of a pet that is out stays in its list but takes no cell.
bool IsHiddenItem(const ITEM_INFO& item);

// A subclass makes the controls, and fills the list in Reload from one of the session's lists.
class UIItemBaseWnd : public UIFrameWnd {
public:
    static constexpr int kCellSize = 32;
    static constexpr int kChromeHeight = 38; // the title bar and the plain button bar

    const std::vector<ITEM_INFO>& Items() const { return m_itemList; }
    int ColumnCount() const { return m_columnCount; }
    int RowCount() const { return m_rowCount; }

    // Copies, with the index 0 where there is no item.
    ITEM_INFO GetItemAt(Point at) const;
    ITEM_INFO GetItemByPos(int position) const;
    // The list position, or -1. A point to the right of the grid counts for the last column.
    int GetItemPosAt(Point at) const;

    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnRBtnDown(Point at) override;
    void OnMouseHover(Point at) override;
    void OnWheel(int notches) override;

protected:
    static constexpr Point kGridOrigin{40, kTitleBarHeight};
    static constexpr Point kIconInset{4, 4};
    static constexpr SideRule kWidthRule{.least = 232, .most = 320, .origin = 280};

    struct Cell {
        int position; // in the list
        Point at;     // its top left corner
    };

    // RefreshItems reloads, and Resize follows SizeRule.
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

    virtual void Reload() {}
    virtual ResizeRule SizeRule() const;
    // Fits the grid and the controls to the size. It runs after every change of it.
    virtual void Arrange();

    // What the mouse does with an item.
    virtual void PickUp(const ITEM_INFO&) {}
    virtual void MoveWholeStack(const ITEM_INFO& item); // Alt and the secondary button; by default it describes
    virtual std::string TooltipOf(const ITEM_INFO&) const { return {}; }

    // Copies the entries that have an index and pass the test.
    void SetItems(const ItemList& source, const std::function<bool(const ITEM_INFO&)>& accepts = {});
    void SetGrid(int columns, int rows);
    // For lists that count their rows themselves and keep their own scroll range.
    void SetRowCount(int rows) { m_rowCount = rows; }
    void UpdateScrollBar();
    std::vector<Cell> ShownCells() const;

    // The scroll bar and the grip, to be placed by Arrange.
    void MakeScrollBarAndGrip();
    void PlaceScrollBar(int top, int length);
    UIStaticText* MakeTitleLabel(std::string_view text, int width);
    // For windows whose record keeps the unfolded height apart: takes that size, folds when the saved height is
    // another, and moves. Null when there is no record.
    WNDINFO* AdoptFoldingLayout(const MsgArg& record);

    // Whether the argument of RestoreState opens with the one chunk and holds the other.
    static bool IsSavedGroup(const MsgArg& state, int openingTag, int closingTag);

    // The borders, the ground and the button bar.
    void DrawFrame(bool withLeftBorder = true, int footHeight = kChromeHeight - kTitleBarHeight);
    void DrawCellBacks();
    void DrawIcons();

    std::vector<ITEM_INFO> m_itemList;
    bool m_showCount = true;
    int m_altButtonBar = 0; // the style of the bottom button bar: 0 for the plain one
    int m_gridLeft = kGridOrigin.x;
    int m_hitShift = 0;       // how far right of their pictures the cells take the mouse
    bool m_isResized = false; // a resize request has been taken since the window was made: some controls sit otherwise

private:
    int PositionInCell(int column, int y) const;

    int m_columnCount = 1;
    int m_rowCount = 0;
};
