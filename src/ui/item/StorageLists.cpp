// Listing, sorting and searching the storage, and the moves into and out of it.
#include "ui/item/StorageLists.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/ItemNameDrawing.h"
#include "ui/framework/UIPicture.h"
#include "ui/item/ItemMoves.h"

#include <fmt/format.h>

namespace {

// Fills, sorts and filters the rows of the storage lists and turns drags and clicks on them into
// move requests. The base list asks the virtual AcceptsItem about each item, so a category window
// and the search window differ mainly in that answer. Changes of order or filter are messages that
// end in RefreshItems, while Reload rebuilds the rows from the session and sorts them again if
// needed. Sorting and searching share the same full name.
constexpr int kMsgSearchTitle = 1095;
constexpr int kMsgFirstCategory = 1465;

// By item type.
constexpr int kCategories[] = {0, 0, 0, 6, 2, 3, 5, 6, 3, 3, 4, 2, 2, 2, 2, 3, 4, 4, 1, 4};

// The side lists grow a row only when their grip has gone this much further.
constexpr int kGripLag = 15;

} // namespace

bool IsInStorageCategory(const ITEM_INFO& item, int category)
{
    // The item type is the position in the table: type 4 gives category 2. A type without an entry
    // belongs to no category.
    const int* own = ElementAt(kCategories, item.m_itemType);
    return own && *own == category;
}

const std::string& StorageCategoryName(int category)
{
    // The names are consecutive messages, so category 6 reads message 1471.
    return GetMsgString(kMsgFirstCategory + category);
}

// Unlike the other item windows, the storage's cut their titles with dots when too wide.
void UIStorageListWnd::SetTitle(std::string_view title)
{
    m_title->SetTextWithEllipsis(title);
    Invalidate();
}

std::string UIStorageListWnd::FullNameOf(const ITEM_INFO& item)
{
    return JoinNameParts(BuildItemNameParts(*this, item, true));
}

void UIStorageListWnd::Reload()
{
    // The rows come back in the storage's order, so a sorted list has to be sorted again after
    // each reload.
    SetItems(Session().m_items.storage, [this](const ITEM_INFO& item) { return AcceptsItem(item); });
    if (m_isSorted)
        SortByName();
}

void UIStorageListWnd::SortByName()
{
    // The names are built once per item before the sort, which then compares only the stored
    // texts. Being stable, it keeps items of equal name in the storage's order.
    for (ITEM_INFO& item : m_itemList)
        item.SetExtraText(FullNameOf(item));
    std::ranges::stable_sort(m_itemList, &ITEM_INFO::ExtraTextLess);
}

MsgArg UIStorageListWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::SortStorage:
    case WindowMsg::UnsortStorage:
        // The flag is set before the refresh below. FilterStorage enters after this line and so
        // keeps the current order.
        m_isSorted = msg == WindowMsg::SortStorage;
        [[fallthrough]];
    case WindowMsg::FilterStorage:
        return SendMsg(this, WindowMsg::RefreshItems);
    case WindowMsg::SetItemTotals:
        m_countText = fmt::format("{}/{}", args[0].Int(), args[1].Int());
        Invalidate();
        return {};
    case WindowMsg::FinishDrop:
        // The drag is read afresh here, because this message may come from the count prompt, well
        // after the drop.
        RequestDraggedMove(
            {{DragSource::Inventory, GameMsg::StoreFromInventory}, {DragSource::Cart, GameMsg::CartToStore}});
        return {};
    default:
        return UIItemBaseWnd::OnMsg(sender, msg, args);
    }
}

void UIStorageListWnd::DrawRows(int nameWidth, int countLeft)
{
    DrawCellBacks();
    // The ground of the name column is laid again over the rows, up to 16 pixels short of the right edge.
    constexpr int kNameGroundLeft = 72;
    FillRect({kNameGroundLeft, kGridOrigin.y, (Width() - kGridOrigin.x) / kCellSize * kCellSize - kCellSize,
              kCellSize * RowCount()},
             BodyColour());
    // Icons and names come after the fill, which would otherwise paint over the names.
    DrawIcons();
    for (const Cell& cell : ShownCells())
        DrawItemNameColored(*this, cell.at + Point{40, 12}, nameWidth, m_itemList[cell.position]);
    TextOut({countLeft, Height() - 20}, m_countText);
}

void UIStorageListWnd::PickUp(const ITEM_INFO& item)
{
    // The item is looked up again by its index, so the drag carries the count the session holds
    // now, not the row's.
    const ITEM_INFO current = Session().GetStorageItem(item.m_itemIndex);
    StartItemDrag(DragSource::Storage, current, current.m_count);
}

void UIStorageListWnd::MoveWholeStack(const ITEM_INFO& item)
{
    // With both windows open the inventory wins, as it is listed first.
    RequestStackMove(item,
                     {{WindowId::Inventory, GameMsg::StoreToInventory}, {WindowId::Cart, GameMsg::CartFromStore}});
}

void UIStorageListWnd::DragAndDrop(Point, const DRAG_INFO& drag)
{
    // During a trade, or from another source, the drag just ends. A refused drag needs no EndDrag
    // here, since RefuseBlockedDrag has ended it already.
    if (IsTrading() || !IsOneOf(drag.m_dragType, DragSource::Inventory, DragSource::Cart))
        EndDrag();
    else if (!RefuseBlockedDrag())
        FinishDropOrAsk(*this, drag, CountPurpose::Storage);
}

UIItemStoreSubWnd::UIItemStoreSubWnd(int category) : m_category(category)
{
    m_gridLeft = 10;
    m_hitShift = 10;
}

void UIItemStoreSubWnd::OnCreate(int width, int)
{
    // The label must exist before SetTitle writes to it, and the scroll bar before Arrange places
    // it.
    m_title = MakeTitleLabel({}, width - 32);
    SetTitle(StorageCategoryName(m_category));
    MakeScrollBarAndGrip();
    Arrange();
    SendMsg(this, WindowMsg::RefreshItems);
}

ResizeRule UIItemStoreSubWnd::SizeRule() const
{
    return {.width = SideRule{.least = 140, .most = 320},
            .height = SideRule{.least = 145, .most = 336, .origin = 145 + kGripLag, .extra = -kGripLag}};
}

void UIItemStoreSubWnd::Arrange()
{
    PlaceScrollBar(14, Height() - kChromeHeight);
    // Whole rows only: the division drops a remainder too small for another row.
    SetGrid(1, (Height() - kChromeHeight) / kCellSize);
    // Back to the top, since the old position may lie beyond the end once more rows fit.
    m_scroller.ScrollTo(0);
}

MsgArg UIItemStoreSubWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg != WindowMsg::ApplyLayout)
        return UIStorageListWnd::OnMsg(sender, msg, args);
    if (const WNDINFO* layout = AdoptLayout(args[0])) {
        Move(layout->rect.Origin());
        // The lag is added because SizeRule has an extra of -kGripLag: a saved height of 209 is
        // sent as 224.
        SendMsg(this, WindowMsg::Resize, ResizeEdge::BottomRight, layout->rect.width, layout->rect.height + kGripLag);
    }
    return {};
}

// Without the side borders of the storage window.
void UIItemStoreSubWnd::OnDraw()
{
    DrawTitleBar({}, true);
    FillRect({0, kTitleBarHeight, Width(), Height() - kChromeHeight}, BodyColour());
    DrawButtonBar();
    DrawRows(Width() - 76, 16);
}

void UIItemStoreFindWnd::OnCreate(int width, int height)
{
    // Made before the base call, which runs this class's Arrange, and that moves the button
    // through its pointer.
    m_closeButton = MakeCloseBtn();
    UIItemStoreSubWnd::OnCreate(width, height);
    // Replaces the category name that the base call has just set.
    SetTitle(GetMsgString(kMsgSearchTitle));
}

void UIItemStoreFindWnd::Arrange()
{
    UIItemStoreSubWnd::Arrange();
    m_closeButton->Move({Width() - 16, 3});
}

void UIItemStoreFindWnd::SetSearchText(std::string_view text)
{
    // Stored before the message, because the reload it causes filters by this text.
    m_searchText = text;
    SendMsg(this, WindowMsg::FilterStorage);
}

bool UIItemStoreFindWnd::AcceptsItem(const ITEM_INFO& item)
{
    // An empty search text accepts the whole storage.
    return m_searchText.empty() || FindText(FullNameOf(item), m_searchText) != std::string_view::npos;
}

void UIItemStoreFindWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Close)
        Close();
}

void UIItemStoreFindWnd::DragAndDrop(Point, const DRAG_INFO&)
{
    // Search results take no drops, so the drag is only cancelled.
    EndDrag();
}
