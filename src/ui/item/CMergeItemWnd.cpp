// The grid of the stacks that may merge, their boxes, and the request.
#include "ui/item/CMergeItemWnd.h"

#include "base/Numeric.h"
#include "core/Input.h"
#include "net/Send.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/ItemRules.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UICheckBox.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/ItemDrawing.h"
#include "ui/framework/UIPicture.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Shows the stacks that may merge as a scrolling grid with a check box for each, and sends the
// inventory indexes of the ticked ones. A change of size runs from ApplySizeRule through Arrange
// and UpdateScrollBar to PlaceBoxes, each step using what the one before has set. Entries hold
// only an index and a box, and the item is read from the inventory when needed, so a stack that
// has left shows as an empty cell. A click on an icon and one on a box both lead to TickAlike.
constexpr int kMsgTitle = 2169;
constexpr int kMsgPickTwo = 2170;
constexpr int kMsgTooltip = 183;

constexpr uint16_t kMergeRequest = 0x096e;
constexpr uint16_t kCancelMerge = 0x0974;

constexpr Point kGridOrigin{10, 20};
constexpr Point kIconInset{5, 2};
constexpr int kBoxDrop = 20;   // below the cell's top
constexpr int kHitRadius = 10; // around the icon's centre
constexpr Point kIconCentre{15, 12};

// The origins are the 20 and 50 that Arrange takes off before it counts cells, so change them
// together. A width of 195 is 20 plus five steps and 370 is 20 plus ten; a height of 155 is 50
// plus three steps and 260 is 50 plus six.
constexpr ResizeRule kSizeRule{.width = SideRule{.least = 195, .most = 370, .origin = 20, .step = 35},
                               .height = SideRule{.least = 155, .most = 260, .origin = 50, .step = 35}};

int ItemIdAt(int index)
{
    return Session().GetInventoryItem(index).GetItemId();
}

} // namespace

void CMergeItemWnd::OnCreate(int width, int height)
{
    AddButtons({{"btn_ok", ButtonId::Ok}, {"btn_cancel", ButtonId::Cancel}});
    MakeCloseBtn();
    MakeResizer();
    m_scroller.Attach(*this, {width - 15, kTitleBarHeight}, std::max(height - 38, 0));
    // This comes last because Arrange moves the buttons and the bar without checking that they
    // exist.
    ApplySizeRule(width, height);
}

void CMergeItemWnd::ApplySizeRule(int width, int height)
{
    if (height <= 0)
        return;
    ResizeByRule(kSizeRule, MsgArgs(ResizeEdge::BottomRight, width, height));
    Arrange();
    WindowMgr().UpdateSnapRect(this);
}

void CMergeItemWnd::Arrange()
{
    // The counts must be set before UpdateScrollBar, which divides by the columns and passes the
    // rows to the scroller.
    m_columns = (Width() - 20) / kCellSize;
    m_rows = (Height() - 50) / kCellSize;
    FindButton(ButtonId::Ok)->Move({Width() - 110, Height() - 25});
    FindButton(ButtonId::Cancel)->Move({Width() - 60, Height() - 25});
    FindButton(ButtonId::Close)->Move({Width() - 14, 3});
    m_scroller.PlaceBar({Width() - 15, kTitleBarHeight}, Height() - 38);
    UpdateScrollBar();
}

// A last row that is only partly filled counts, and so does a row after full ones.
void CMergeItemWnd::UpdateScrollBar()
{
    // With five columns, 12 entries have two full rows and give 3, and so do 10 entries; 4 entries
    // give 0, as they fit in a single row. The check keeps a window without columns from dividing
    // by zero.
    const int fullRows = m_columns > 0 ? CountOf(m_entries) / m_columns : 0;
    m_scroller.SetRows(fullRows > 0 ? fullRows + 1 : 0, m_rows);
    // The boxes follow the scroller's first row, so they are placed after it has the new row
    // count.
    PlaceBoxes();
    Invalidate();
}

void CMergeItemWnd::SetItems(const std::vector<int>& indexes)
{
    // Entries are added to those already there. Each box starts hidden and without a place; the
    // ApplySizeRule below leads to PlaceBoxes, which shows the ones in view.
    for (const int index : indexes) {
        auto* box = AddChild<UICheckBox>({}, ButtonId::CheckBox, false);
        box->m_secondId = static_cast<int16_t>(index);
        box->SetShow(false);
        m_entries.push_back({index, box});
    }
    ApplySizeRule(Width(), Height());
}

// The boxes of items that have left the inventory stay hidden.
bool CMergeItemWnd::PlaceBoxes()
{
    bool changed = false;
    // Positions count through all entries, cells only through the visible grid. With five columns
    // and the first row scrolled away, position 7 is cell 2, the third in the top row.
    const int first = m_scroller.First() * m_columns;
    for (int position = 0; position < CountOf(m_entries); ++position) {
        UICheckBox* box = m_entries[position].box;
        const int cell = position - first;
        const bool isShown =
            cell >= 0 && cell < m_columns * m_rows && Session().IsInInventory(m_entries[position].index);
        if (isShown)
            box->Move(kGridOrigin + Point{kCellSize * (cell % m_columns), kCellSize * (cell / m_columns) + kBoxDrop});
        // Only a box that appears or vanishes counts as a change, which spares OnProcess a redraw
        // each time it runs.
        if (box->GetShow() != isShown) {
            box->SetShow(isShown);
            changed = true;
        }
    }
    return changed;
}

// Items may leave the inventory while the window is open; their cells then empty.
void CMergeItemWnd::OnProcess()
{
    if (PlaceBoxes())
        Invalidate();
}

void CMergeItemWnd::OnDraw()
{
    DrawTitleBar(GetMsgString(kMsgTitle), false);
    FillRect({0, kTitleBarHeight, Width(), Height() - kTitleBarHeight}, BodyColour());
    for (int cell = 0; cell < m_columns * m_rows; ++cell)
        DrawItemSlotBack(*this, kGridOrigin + Point{kCellSize * (cell % m_columns), kCellSize * (cell / m_columns)});
    const int first = m_scroller.First() * m_columns;
    for (int cell = 0; cell < m_columns * m_rows && first + cell < CountOf(m_entries); ++cell) {
        const ITEM_INFO item = Session().GetInventoryItem(m_entries[first + cell].index);
        // An index of 0 marks an item that is no longer there. Its cell stays empty and the later
        // stacks keep their places, so drawing, boxes and HitTest agree on the positions.
        if (item.m_itemIndex != 0) {
            const Point at = kGridOrigin + Point{kCellSize * (cell % m_columns), kCellSize * (cell / m_columns)};
            DrawItemIconWithCount(*this, at + kIconInset, item);
        }
    }
    DrawButtonBar(2);
}

// Only the cells that are shown take the mouse, so that a click on the buttons ticks nothing out of sight.
int CMergeItemWnd::HitTest(Point at) const
{
    const Point inGrid = at - kGridOrigin;
    // Negative offsets have to be caught before the division, which rounds toward zero and would
    // count a point just left of the grid as column 0.
    if (inGrid.x < 0 || inGrid.y < 0)
        return -1;
    const int column = inGrid.x / kCellSize;
    const int row = inGrid.y / kCellSize;
    if (column >= m_columns || row >= m_rows)
        return -1;
    const Entry* entry = ElementAt(m_entries, column + (m_scroller.First() + row) * m_columns);
    const Point fromCentre = Point{inGrid.x % kCellSize, inGrid.y % kCellSize} - kIconCentre;
    // Only a circle around the icon's centre counts, compared by squares. An offset of 6 and 7
    // gives 85 and hits; 6 and 8 gives 100 and misses.
    if (!entry || fromCentre.x * fromCentre.x + fromCentre.y * fromCentre.y >= kHitRadius * kHitRadius)
        return -1;
    return entry->index;
}

void CMergeItemWnd::OnLBtnDown(Point at)
{
    if (IsOnTitleBar(at))
        return UIFrameWnd::OnLBtnDown(at);
    const int index = HitTest(at);
    for (const Entry& entry : m_entries) {
        if (entry.index == index && index >= 0)
            entry.box->SetCheck(!entry.box->IsChecked());
    }
    // The clicked box must be switched before this call, because TickAlike reads its new state.
    TickAlike(index);
}

// All stacks of the clicked one's item go together, and all others are cleared.
void CMergeItemWnd::TickAlike(int index)
{
    if (!IsKeyDown(Key::Control))
        return;
    // A click that hit nothing looks for id -1. When no entry has that id, tick is false and all
    // boxes are cleared.
    const int itemId = index >= 0 ? ItemIdAt(index) : -1;
    // The answer is yes if the clicked box has just been ticked or another stack of the same item
    // is still unticked. Take three alike, all ticked: a click unticks one, nothing is left to
    // tick, and all are cleared. Had one of the others been unticked, all three would be ticked,
    // the clicked one included.
    const bool tick = std::ranges::any_of(m_entries, [&](const Entry& entry) {
        return ItemIdAt(entry.index) == itemId &&
               (entry.index == index ? entry.box->IsChecked() : !entry.box->IsChecked());
    });
    for (const Entry& entry : m_entries)
        entry.box->SetCheck(tick && ItemIdAt(entry.index) == itemId);
    Invalidate();
}

void CMergeItemWnd::OnMouseHover(Point at)
{
    const int index = HitTest(at);
    if (index < 0)
        return;
    const ITEM_INFO item = Session().GetInventoryItem(index);
    if (item.m_itemIndex != 0)
        ShowTooltip(FormatMsg(kMsgTooltip, item.GetDisplayName(), item.m_count), at, ToRgb(GetItemNameColor(item)));
}

std::vector<int> CMergeItemWnd::CheckedIndexes() const
{
    std::vector<int> indexes;
    // Ticked entries count even when they are scrolled out of view.
    for (const Entry& entry : m_entries) {
        if (entry.box->IsChecked())
            indexes.push_back(entry.index);
    }
    return indexes;
}

void CMergeItemWnd::RequestMerge() const
{
    const std::vector<int> indexes = CheckedIndexes();
    // A merge needs two stacks or more; with fewer the player is told and nothing is sent.
    if (indexes.size() < 2)
        return PrintChatMsg(kMsgPickTwo, kChatRed);
    Packet request(kMergeRequest);
    // Each index goes out as 16 bits, in the order of the entries.
    for (const int index : indexes)
        request.U16(index);
    SendPacket(request);
}

MsgArg CMergeItemWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::CheckBoxClicked:
        TickAlike(args[0].Int());
        return {};
    case WindowMsg::SetMergeItems:
        // The message carries a pointer to the list, and a null one is ignored. Only the indexes
        // are copied into the entries.
        if (const auto* indexes = args[0].Ptr<const std::vector<int>>())
            SetItems(*indexes);
        return {};
    case WindowMsg::PageUp:
    case WindowMsg::PageDown:
        return {}; // the grid turns by its bar's arrows and the wheel, not by pages
    case WindowMsg::Resize:
        if (args[0].As<ResizeEdge>() == ResizeEdge::BottomRight)
            ApplySizeRule(args[1].Int(), args[2].Int());
        return {};
    case WindowMsg::MergeResult: {
        ITEM_INFO item = Session().GetInventoryItem(args[0].Int());
        if (item.m_itemIndex == 0)
            return {};
        // The item is a copy, so it outlasts the removal. Taking out the whole old count first
        // makes the second argument the new total: for a stack of 30 that becomes 80, 30 go out
        // and 80 come in.
        Session().RemoveInventoryItem(item.m_itemIndex, item.m_count);
        item.m_count = args[1].Int();
        Session().AddInventoryItem(item);
        return {};
    }
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
}

void CMergeItemWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Ok) {
        // Ok leaves the window open, whether or not a request went out.
        RequestMerge();
    } else if (id == ButtonId::Cancel || id == ButtonId::Close) {
        // Both ways of leaving send the cancel packet before the window closes.
        SendPacket(Packet(kCancelMerge));
        Close();
    }
}
