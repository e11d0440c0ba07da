// The grid of the item windows: its cells, its hit tests and its frame.
#include "ui/item/UIItemBaseWnd.h"

#include "base/Chunks.h"
#include "base/Numeric.h"
#include "core/Input.h"
#include "replay/CReplayMgr.h"
#include "session/ItemRules.h"
#include "session/JobRules.h"
#include "ui/controls/UIScrollBar.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/ItemDrawing.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/ItemMoves.h"

namespace {

constexpr int kBorderWidth = 20;
constexpr int kBorderTile = 8;
constexpr int kTooltipRise = 16;

} // namespace

bool IsHiddenItem(const ITEM_INFO& item)
{
    return item.m_stateFlag && IsMercenaryJob(item.GetItemId());
}

// Clears the list first and refills it in the order of the source. An empty `accepts` tests false,
// so without a filter it takes what has an index. The scroll range is left alone: RefreshItems
// calls UpdateScrollBar right after Reload, and code that fills the list elsewhere must do the
// same.
void UIItemBaseWnd::SetItems(const ItemList& source, const std::function<bool(const ITEM_INFO&)>& accepts)
{
    m_itemList.clear();
    for (const ITEM_INFO& item : source) {
        if (item.m_itemIndex != 0 && (!accepts || accepts(item)))
            m_itemList.push_back(item);
    }
}

void UIItemBaseWnd::SetGrid(int columns, int rows)
{
    // At least one column, because ShownCells divides by this number. Zero rows are allowed:
    // ShownCells then stops before its first cell.
    m_columnCount = std::max(columns, 1);
    m_rowCount = std::max(rows, 0);
    UpdateScrollBar();
}

void UIItemBaseWnd::UpdateScrollBar()
{
    m_scroller.SetCells(CountOf(m_itemList), m_columnCount, m_rowCount);
}

// Both the drawing and the hit tests take their cells from here, so a click lands on the icon that
// is seen. `position` counts list entries and `cell` counts places; a hidden item advances the
// first and not the second, so later items close the gap. With 7 columns, cell 9 lies in column 2
// of row 1.
std::vector<UIItemBaseWnd::Cell> UIItemBaseWnd::ShownCells() const
{
    std::vector<Cell> cells;
    // First() counts rows, so it is multiplied by the columns to give a list position.
    for (int position = m_columnCount * m_scroller.First(); position < CountOf(m_itemList); ++position) {
        const int cell = CountOf(cells);
        if (cell == m_columnCount * m_rowCount)
            break;
        if (!IsHiddenItem(m_itemList[position])) {
            cells.push_back(
                {position,
                 {m_gridLeft + cell % m_columnCount * kCellSize, kGridOrigin.y + cell / m_columnCount * kCellSize}});
        }
    }
    return cells;
}

int UIItemBaseWnd::PositionInCell(int column, int y) const
{
    // Without this test a point up to 31 pixels above the grid would count for row 0, since
    // integer division rounds toward zero.
    if (IsOnTitleBar({0, y}))
        return -1;
    const std::vector<Cell> cells = ShownCells();
    // With 7 columns, a point 40 pixels below the grid's top in column 2 gives 40 / 32 * 7 + 2 =
    // 9. A cell past the last shown item finds no element and yields -1.
    const Cell* cell = ElementAt(cells, (y - kGridOrigin.y) / kCellSize * m_columnCount + column);
    return cell ? cell->position : -1;
}

ITEM_INFO UIItemBaseWnd::GetItemAt(Point at) const
{
    const int x = at.x - m_gridLeft - m_hitShift;
    // The negative case has to go before the division, as -5 / 32 is 0 and would hit the first
    // column. The right border is ruled out apart from the columns, since m_hitShift can move the
    // last cell's hit area onto it.
    if (x < 0 || x >= m_columnCount * kCellSize || at.x >= Width() - kBorderWidth)
        return {};
    return GetItemByPos(PositionInCell(x / kCellSize, at.y));
}

int UIItemBaseWnd::GetItemPosAt(Point at) const
{
    const int x = at.x - m_gridLeft - m_hitShift;
    // With 3 columns, an x of 130 gives column 4, which becomes 2. Points left of the grid have no
    // such nearest cell and give -1.
    return x < 0 ? -1 : PositionInCell(std::min(x / kCellSize, m_columnCount - 1), at.y);
}

ITEM_INFO UIItemBaseWnd::GetItemByPos(int position) const
{
    const ITEM_INFO* item = ElementAt(m_itemList, position);
    return item ? *item : ITEM_INFO{};
}

MsgArg UIItemBaseWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::RefreshItems:
        // Reload comes first, because the scroll range is computed from the new number of items.
        Reload();
        UpdateScrollBar();
        Invalidate();
        return {};
    case WindowMsg::Resize:
        if (ResizeByRule(SizeRule(), args)) {
            m_isResized = true;
            Arrange();
        } else if (args[0].As<ResizeEdge>() == SizeRule().edge) {
            // The grip keeps the snapping rectangle current even when the size stays.
            WindowMgr().UpdateSnapRect(this);
        }
        return {};
    case WindowMsg::ApplyLayout:
        AdoptLayoutAndSize(args[0], SizeRule().edge);
        return {};
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
}

bool UIItemBaseWnd::IsSavedGroup(const MsgArg& state, int openingTag, int closingTag)
{
    // The reader works on a view, so the bytes stay in a named local that outlives it.
    const Bytes bytes = state.Record<Bytes>();
    ChunkReader reader{ByteView(bytes)};
    if (!reader.Enter(openingTag))
        return false;
    // The chunks between the two tags are passed over unread. A record that ends before the
    // closing tag counts as no group.
    while (const std::optional<TaggedChunk> chunk = reader.Next()) {
        if (chunk->tag == closingTag)
            return true;
    }
    return false;
}

ResizeRule UIItemBaseWnd::SizeRule() const
{
    return {.width = kWidthRule, .height = SideRule{.least = 102, .most = 240}};
}

void UIItemBaseWnd::Arrange()
{
    PlaceScrollBar(kTitleBarHeight, Height() - kChromeHeight);
    // Only whole cells count. With the grid at 40, a window of 280 by 166 gets 240 / 32 = 7
    // columns and 128 / 32 = 4 rows; SetGrid then renews the scroll range.
    SetGrid((Width() - m_gridLeft) / kCellSize, (Height() - kChromeHeight) / kCellSize);
}

void UIItemBaseWnd::MakeScrollBarAndGrip()
{
    m_scroller.Attach(*this, {Width() - 15, kTitleBarHeight}, Height() - kChromeHeight);
    // The edge comes from the virtual SizeRule, so a subclass that overrides the rule also decides
    // where its grip sits.
    MakeResizer(SizeRule().edge);
}

void UIItemBaseWnd::PlaceScrollBar(int top, int length)
{
    m_scroller.PlaceBar({Width() - 15, top}, length);
}

UIStaticText* UIItemBaseWnd::MakeTitleLabel(std::string_view text, int width)
{
    UIStaticText* label = AddChild<UIStaticText>({16, 2, width, 15});
    label->m_hasShadow = true;
    label->SetText(text); // whole; a title wider than its label is clipped
    return label;
}

// Restores in a fixed order: unfolded size, fold, place. The size goes through the Resize message
// and so through the same path as a drag of the grip, which also runs Arrange when the size
// changes. Folding has to follow, since it starts from the full height.
WNDINFO* UIItemBaseWnd::AdoptFoldingLayout(const MsgArg& record)
{
    WNDINFO* layout = AdoptLayout(record);
    if (!layout)
        return nullptr;
    // A copy, so that the saved rectangle stands whatever the messages below do to the record.
    const Rect saved = layout->rect;
    SendMsg(this, WindowMsg::Resize, SizeRule().edge, saved.width, layout->orgHeight);
    if (saved.height != layout->orgHeight)
        SendMsg(this, WindowMsg::Command, ButtonId::Minimize);
    Move(saved.Origin());
    return layout;
}

void UIItemBaseWnd::OnLBtnDown(Point at)
{
    if (IsOnTitleBar(at))
        return UIFrameWnd::OnLBtnDown(at);
    const ITEM_INFO item = GetItemAt(at);
    // Index 0 is an empty cell. Marked items cannot be picked up, and during a replay the mouse
    // starts no drag.
    if (item.m_itemIndex != 0 && !item.m_marked && !g_replayPlaying)
        PickUp(item);
}

void UIItemBaseWnd::OnRBtnDown(Point at)
{
    const ITEM_INFO item = GetItemAt(at);
    if (item.m_itemIndex == 0)
        return;
    if (IsKeyDown(Key::Alt))
        MoveWholeStack(item);
    else
        ShowItemDescription(item);
}

void UIItemBaseWnd::MoveWholeStack(const ITEM_INFO& item)
{
    ShowItemDescription(item);
}

void UIItemBaseWnd::OnMouseHover(Point at)
{
    const ITEM_INFO item = GetItemAt(at);
    const std::string text = item.m_itemIndex != 0 ? TooltipOf(item) : "";
    if (text.empty())
        return;
    const Point inGrid = at - kGridOrigin;
    // Dividing and multiplying again rounds down to the cell's corner: 70 pixels into the grid
    // becomes 64. The tooltip thus stays put while the mouse moves within one cell.
    const Point cell = kGridOrigin + Point{inGrid.x / kCellSize * kCellSize, inGrid.y / kCellSize * kCellSize};
    ShowTooltip(text, cell - Point{0, kTooltipRise}, ToRgb(GetItemNameColor(item)));
}

// A page less one row, three at most: with one row in view the wheel moves nothing.
void UIItemBaseWnd::OnWheel(int notches)
{
    m_scroller.WheelRows(notches, std::min(m_rowCount - 1, 3));
}

void UIItemBaseWnd::OnDraw()
{
    DrawTitleBar({}, false);
    // A collapsed window shows its title bar alone. Otherwise the order matters: ground, cell
    // backs, then icons, each painted over the one before.
    if (IsCollapsed())
        return;
    DrawFrame();
    DrawCellBacks();
    DrawIcons();
}

void DrawItemWindowBorders(UIFrameWnd& window, bool withLeftBorder, int footHeight)
{
    constexpr std::string_view kLeft = "basic_interface\\itemwin_left.bmp";
    constexpr std::string_view kRight = "basic_interface\\itemwin_right.bmp";
    constexpr int kTop = UIFrameWnd::kTitleBarHeight;
    const int bodyHeight = window.Height() - kTop - footHeight;
    const int right = window.Width() - PictureSize(kRight).width;
    // The last tile may start less than 8 pixels above the body's end. A body of 100 pixels takes
    // 13 tiles, the last one 96 pixels down.
    for (int y = kTop; y < kTop + bodyHeight; y += kBorderTile) {
        if (withLeftBorder)
            window.DrawPicture({0, y}, kLeft);
        window.DrawPicture({right, y}, kRight);
    }
}

void DrawItemWindowBody(UIFrameWnd& window, int buttonBarStyle, bool withLeftBorder, int footHeight)
{
    constexpr int kTop = UIFrameWnd::kTitleBarHeight;
    constexpr int kCell = UIItemBaseWnd::kCellSize;
    const int width = window.Width();
    const int bodyHeight = window.Height() - kTop - footHeight;
    DrawItemWindowBorders(window, withLeftBorder, footHeight);
    // The ground shows left of the first column and below the last whole row, where it runs over the right border to
    // 4 pixels from the edge; the cells cover the rest.
    window.FillRect({kBorderWidth, kTop, (width - 60) % kCell, bodyHeight}, BodyColour());
    // A body of 145 pixels holds four rows, 128 pixels, and leaves 17 to fill. The button bar is
    // drawn after both fills and lies on top.
    window.FillRect({kBorderWidth, kTop + kCell * (bodyHeight / kCell), width - 24, bodyHeight % kCell}, BodyColour());
    window.DrawButtonBar(buttonBarStyle);
}

void UIItemBaseWnd::DrawFrame(bool withLeftBorder, int footHeight)
{
    DrawItemWindowBody(*this, m_altButtonBar, withLeftBorder, footHeight);
}

void UIItemBaseWnd::DrawCellBacks()
{
    // Empty cells get a back too, so this walks the whole grid and not ShownCells.
    for (int row = 0; row < m_rowCount; ++row) {
        for (int column = 0; column < m_columnCount; ++column)
            DrawItemSlotBack(*this, {m_gridLeft + column * kCellSize, kGridOrigin.y + row * kCellSize});
    }
}

void UIItemBaseWnd::DrawIcons()
{
    for (const Cell& cell : ShownCells()) {
        if (m_showCount)
            DrawItemIconWithCount(*this, cell.at + kIconInset, m_itemList[cell.position]);
        else
            DrawItemIcon(*this, cell.at + kIconInset, m_itemList[cell.position]);
    }
}
