// The rows of the shop windows, and the foot of the lists of picks.
#include "ui/item/UIShopListWnd.h"

#include "replay/CReplayMgr.h"
#include "script/Messages.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/ItemDrawing.h"
#include "ui/framework/ItemNameDrawing.h"
#include "ui/framework/UIPicture.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/ShopMoney.h"

#include <fmt/format.h>

namespace {

// Shop windows share this drawing, selection and dragging of item rows, and derived classes adjust
// it through virtual hooks for the foot, the price unit, the name width and the target of a double
// click. A press selects a row and starts a drag; a double click does the same and hands that drag
// straight to the target window. Lists of picks add a total line and two buttons, which have to be
// placed again as the size changes.
constexpr int kMsgPieces = 588;
constexpr Size kSelectionBar{191, 28}; // the same on every width
constexpr int kTotalLeft = 12;
constexpr int kTotalRise = 20; // above the bottom edge; one more as made

} // namespace

// Returns a reference into the window manager's layout, so writing through it changes the setting
// for every shop list at once.
int& UIShopListWnd::MovesWholeStacks()
{
    return WindowMgr().m_layout.dragAll;
}

ResizeRule UIShopListWnd::SizeRule() const
{
    return {.width = kWidthRule, .height = SideRule{.least = 120, .most = 336}};
}

void UIShopListWnd::Arrange()
{
    const int rowsHeight = Height() - kTitleBarHeight - FootHeight();
    PlaceScrollBar(14, rowsHeight);
    // The division drops a remainder, so only rows that fit whole are shown.
    SetGrid(1, rowsHeight / kCellSize);
}

void UIShopListWnd::OnDraw()
{
    DrawTitleBar({}, false);
    if (IsCollapsed())
        return;
    DrawFrame(true, BodyFootHeight());
    DrawCellBacks();
    DrawRowGround();
    const std::string unit = PriceUnit();
    for (const Cell& cell : ShownCells()) {
        const ITEM_INFO& item = m_itemList[cell.position];
        // Filled before the icon and the name, which would otherwise be covered.
        if (cell.position == m_selectedPos)
            FillRect({72, cell.at.y + 2, kSelectionBar.width, kSelectionBar.height}, GetColorChip(6, 2));
        DrawItemIconWithCount(*this, cell.at + kIconInset, item);
        if (NameWidth() > 0)
            DrawItemNameColored(*this, {76, cell.at.y + 12}, NameWidth(), item);
        else
            DrawItemName(*this, {76, cell.at.y + 12}, item);
        if (!unit.empty())
            TextOutRight({Width() - 18, cell.at.y + 12}, " " + PriceText(item, unit));
    }
}

void UIShopListWnd::FillNameColumn(int rows)
{
    constexpr int kLeft = 72;
    // Rounds down to whole cells, then leaves out the one with the icon. If 250 pixels were
    // available and cells were 32 wide, 7 cells would give 224, less 32 is 192.
    const int width = (Width() - kGridOrigin.x) / kCellSize * kCellSize - kCellSize;
    FillRect({kLeft, kGridOrigin.y, width, rows * kCellSize}, BodyColour());
}

std::string UIShopListWnd::TooltipOf(const ITEM_INFO& item) const
{
    // The count brings its own trailing space, so name and price stay one space apart when it is
    // left out.
    const std::string count = TellsCount() ? fmt::format("{} {} ", item.m_count, GetMsgString(kMsgPieces)) : "";
    return fmt::format("{} {}{}", item.GetDisplayName(), count, PriceText(item, CurrencyOf(m_isCashShop).word));
}

void UIShopListWnd::OnLBtnDown(Point at)
{
    if (IsOnTitleBar(at))
        UIFrameWnd::OnLBtnDown(at);
    // Selection changes before the replay check below, so it is still shown during a replay, where
    // no drag may start.
    if (const int position = GetItemPosAt(at); position != m_selectedPos) {
        m_selectedPos = position;
        Invalidate();
    }
    const ITEM_INFO item = GetItemByPos(m_selectedPos);
    if (item.m_itemIndex == 0 || g_replayPlaying)
        return;
    if (GetItemAt(at).m_itemIndex == 0)
        ShowItemDescription(item, true);
    PickUp(item);
}

void UIShopListWnd::OnLBtnDblClk(Point at)
{
    const WindowId targetId = QuickMoveTarget();
    if (targetId == WindowId::None || !MovesWholeStacks())
        return;
    OnLBtnDown(at);
    // A copy, so the target still gets the full drag even if the current one ends while the drop
    // is handled.
    const DRAG_INFO drag = CurrentDrag();
    RecordReplayItemMsg(at, drag, targetId);
    // The list it names need not be open.
    if (UIWindow* target = WindowMgr().GetWindow(targetId))
        target->DragAndDrop(at, drag);
}

// The argument reaches FinishDrop only on the direct way; when a count is asked for, it is not
// used.
void UIShopListWnd::TakeOrAsk(const DRAG_INFO& drag, CountPurpose purpose, int argument)
{
    if (drag.m_count == 1 || MovesWholeStacks())
        SendMsg(this, WindowMsg::FinishDrop, argument);
    else
        AskForCount(purpose);
}

MsgArg UIPickedListWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg != WindowMsg::Resize)
        return UIShopListWnd::OnMsg(sender, msg, args);
    const Size before = Extent();
    UIShopListWnd::OnMsg(sender, msg, args);
    // The total hangs from the bottom edge and has to follow a changed size. Some lists also move
    // it when the size stayed the same, provided the dragged edge is the one from their size rule.
    if (Extent() != before || (MovesTotalOnEveryResize() && args[0].As<ResizeEdge>() == SizeRule().edge))
        m_totalText->Move({kTotalLeft, Height() - kTotalRise});
    return {};
}

ResizeRule UIPickedListWnd::SizeRule() const
{
    ResizeRule rule = UIShopListWnd::SizeRule();
    rule.edge = ResizeEdge::Bottom;
    return rule;
}

// The buttons must exist before Arrange looks them up, and the total before RefreshItems can write
// to it. At a height of 200 the total starts at 179 and moves to 180 with the first resize that
// places it. The title is returned so that the caller can change it later.
UIStaticText* UIPickedListWnd::MakeControls(int titleMessage, std::string_view actionPicture, int titleWidth)
{
    m_totalText = AddChild<UIStaticText>({0, 0, 160, 15});
    UIStaticText* title = MakeTitleLabel(GetMsgString(titleMessage), titleWidth);
    MakeScrollBarAndGrip();
    AddButtons({{actionPicture, ButtonId::Ok}, {"btn_cancel", ButtonId::Cancel}});
    m_totalText->Move({kTotalLeft, Height() - kTotalRise - 1});
    Arrange();
    SendMsg(this, WindowMsg::RefreshItems);
    return title;
}

void UIPickedListWnd::Arrange()
{
    UIShopListWnd::Arrange();
    FindButton(ButtonId::Ok)->Move({Width() - 106, Height() - 24});
    FindButton(ButtonId::Cancel)->Move({Width() - 61, Height() - 24});
}

void UIPickedListWnd::ShowTotal()
{
    WriteTotal(TotalText(TotalPrice(m_itemList), CurrencyOf(m_isCashShop)));
}

void UIPickedListWnd::ShowZeroTotal()
{
    WriteTotal(TotalText(0, CurrencyOf(m_isCashShop)));
}

void UIPickedListWnd::WriteTotal(std::string_view text)
{
    if (FitsTotalToText())
        m_totalText->SetTextAndResize(text);
    else
        m_totalText->SetText(text);
}

void UIPickedListWnd::ReopenSource(WindowId id, bool isSelling)
{
    // The mode goes first, so that the refresh already runs in it.
    WindowMgr().MakeAndSend(id, WindowMsg::SetShopMode, isSelling);
    WindowMgr().MakeAndSend(id, WindowMsg::RefreshItems);
}
