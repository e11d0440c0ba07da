// The inventory: its four tabs, using and wearing by a double click, and the drops that end in it.
#include "ui/item/UIItemWnd.h"

#include "base/Numeric.h"
#include "core/Mouse.h"
#include "net/Send.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/ItemRules.h"
#include "session/PetTables.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UITab.h"
#include "ui/framework/ItemDrawing.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/ItemMoves.h"

namespace {

// Shows the session's inventory through four tabs and turns double clicks and drops into requests
// to the game or the server. Changing the tab sets m_curTab and reloads, and AcceptsItem then
// picks the rows. A drop from elsewhere goes through DragAndDrop to a FinishDrop message, whose
// handler reads the current drag again and asks for the move. The check boxes write straight to
// the session's options, while the chosen tab is kept in the window's layout.
constexpr int kMsgTitle = 106;
constexpr int kMsgNameAndCount = 183;
constexpr int kMsgUseCashItem = 1226;
constexpr int kMsgNoDrop = 2052;
constexpr int kMsgUseIrreversibly = 2373;
constexpr int kMsgPreview = 2491;
// In the order of UIItemWnd::Tab, because the index of the selected tab becomes m_curTab.
constexpr int kTabMessages[] = {1465, 2050, 1471, 2051};

constexpr ButtonId kPreviewBox{419};
constexpr int kCardType = 6;
constexpr int kCashType = 18;
constexpr int kItemThatAsks = 12802;

// The question runs whole frames, so the index may name another item afterwards.
void UseAfterAsking(const ITEM_INFO& item, const std::string& question)
{
    if (AskPlayer(question) && Session().GetInventoryItem(item.m_itemIndex).m_itemName == item.m_itemName)
        SendToGame(GameMsg::UseItem, item.m_itemIndex);
}

bool CanPutOn(const ITEM_INFO& item)
{
    // Equipment needs a place to be worn and must not be worn already. A pet accessory is let
    // through without either test, but it too has to be identified.
    return item.m_isIdentified &&
           ((item.m_location != 0 && item.m_wearLocation == 0) || IsPetAccessory(item.GetItemId()));
}

void Activate(const ITEM_INFO& item)
{
    // The first branch that fits the type decides, and a type that fits none does nothing. The
    // item itself is not changed here; the branches just send requests.
    const int type = item.m_itemType;
    if (type == kCashType) {
        // Without a player slot, shown by a negative number, a cash item is neither asked about
        // nor used.
        if (Session().m_player.slot >= 0)
            UseAfterAsking(item, FormatMsg(kMsgUseCashItem, item.GetDisplayName()));
    } else if (IsUsableItemType(type)) {
        if (item.GetItemId() == kItemThatAsks)
            UseAfterAsking(item, GetMsgString(kMsgUseIrreversibly));
        else
            SendToGame(GameMsg::UseItem, item.m_itemIndex);
    } else if (type == kCardType) {
        SendToGame(GameMsg::RequestCardTargets, item.m_itemIndex);
    } else if (IsAmmunitionType(type)) {
        // Ammunition that is already worn sends nothing.
        if (item.m_wearLocation == 0)
            SendToGame(GameMsg::WearEquipArrow, item.m_itemIndex, item.m_location);
    } else if (IsEquipItemType(type) && CanPutOn(item)) {
        SendToGame(GameMsg::WearEquip, item.m_itemIndex, item.m_location);
    }
}

void FinishDrop()
{
    // The drop may be finished later than it was made, so the source, slot and count are taken
    // from the current drag, not from arguments.
    const DRAG_INFO drag = CurrentDrag();
    if (IsOneOf(drag.m_dragType, DragSource::Equip, DragSource::Costume))
        SendToGame(GameMsg::TakeOffEquip, drag.m_slot, drag.m_dragType == DragSource::Costume);
    else if (drag.m_dragType == DragSource::Mail)
        SendToWindow(WindowId::MailList, WindowMsg::DetachMailItem, drag.m_index, drag.m_count);
    // Reached for every source, but the table names requests for storage and cart alone; equipment
    // and mail have had theirs above.
    RequestDraggedMove(
        {{DragSource::Storage, GameMsg::StoreToInventory}, {DragSource::Cart, GameMsg::CartToInventory}});
}

} // namespace

void UIItemWnd::OnCreate(int, int height)
{
    MakeScrollBarAndGrip();
    MakeBaseBtn();
    MakeMiniBtn("Ctrl+E");
    MakeCloseBtn("Alt+E");

    const SessionOptions& options = Session().m_options;
    m_noDropBox = AddChild<UICheckBox>({20, height - 16, 120, 12}, ButtonId::CheckBox, options.lockItemDrop,
                                       GetMsgString(kMsgNoDrop));
    m_tabs = AddChild<UITabControl>({3, 18});
    m_tabs->Init({.thickness = 17, .margin = 4, .selectedFill = BodyColour(), .fill = GetColorChip(14, 2)});
    for (int message : kTabMessages)
        m_tabs->AddTab(GetMsgString(message));
    m_previewBox =
        AddChild<UICheckBox>({140, height - 16, 80, 12}, kPreviewBox, options.compareItems, GetMsgString(kMsgPreview));

    // Arrange places both check boxes through their pointers, so it comes after they are made.
    Arrange();
    SendMsg(this, WindowMsg::RefreshItems);
}

// The window is never lower than its column of tabs.
ResizeRule UIItemWnd::SizeRule() const
{
    // Before OnCreate there are no tabs, and the chrome alone counts. If chrome and tabs take 90
    // pixels, the least height is 102 and the origin 90; if they take 150, both are 150.
    const int least = kChromeHeight + (m_tabs ? m_tabs->Height() : 0);
    return {.width = kWidthRule, .height = SideRule{.least = std::max(least, 102), .most = 240, .origin = least}};
}

void UIItemWnd::Arrange()
{
    UIItemBaseWnd::Arrange();
    PlaceCheckBoxes();
}

// The preview box moves ten pixels right with the first resize request, even one that keeps the size.
void UIItemWnd::PlaceCheckBoxes()
{
    m_noDropBox->Move({20, Height() - 16});
    m_previewBox->Move({m_isResized ? 150 : 140, Height() - 16});
}

void UIItemWnd::StoreInfo()
{
    UIItemBaseWnd::StoreInfo();
    // ApplyLayout reads curTab back to reopen the same tab; without a layout there is nowhere to
    // keep it.
    if (m_layout) {
        m_layout->curTab = m_curTab;
        m_layout->curRadio = {3, 3, 4}; // once filters within the tabs; these mean "everything"
    }
}

bool UIItemWnd::AcceptsItem(const ITEM_INFO& item) const
{
    // A flagged item shows under favourites and in no other tab, whatever its type. An item
    // without the flag falls through to the type tests, none of which fits the favourites tab.
    if (item.m_tabFlag)
        return m_curTab == kFavourites;
    return (m_curTab == kUsable && IsUsableItemType(item.m_itemType)) ||
           (m_curTab == kEquipment && IsEquipItemType(item.m_itemType)) ||
           (m_curTab == kOther && IsEtcItemType(item.m_itemType));
}

void UIItemWnd::Reload()
{
    SetItems(Session().m_items.inventory, [this](const ITEM_INFO& item) { return AcceptsItem(item); });
}

void UIItemWnd::ShowTab(int tab)
{
    // Set before the refresh, because the reload filters by m_curTab. The tab control is told as
    // well, since the call may come from a saved layout and not from a click.
    m_curTab = tab;
    m_tabs->SetSelected(tab);
    SendMsg(this, WindowMsg::RefreshItems);
}

void UIItemWnd::ClearNewMarks()
{
    // The window's list holds its own copies of the items, so the marks are cleared in both
    // places. Clearing the session's alone would leave them on show until the next reload.
    for (ITEM_INFO& item : Session().m_items.inventory)
        item.m_mergeFlag = false;
    for (ITEM_INFO& item : m_itemList)
        item.m_mergeFlag = false;
}

MsgArg UIItemWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::TabSelected:
        ShowTab(args[0].Int());
        return {};
    case WindowMsg::ApplyLayout:
        if (const WNDINFO* layout = AdoptFoldingLayout(args[0]))
            ShowTab(layout->curTab);
        return {};
    case WindowMsg::Resize:
        // Set before the base class handles the request, so that a layout done there already sees
        // it. PlaceCheckBoxes then runs once more for a request that changes no size.
        m_isResized = m_isResized || args[0].As<ResizeEdge>() == SizeRule().edge;
        UIItemBaseWnd::OnMsg(sender, msg, args);
        PlaceCheckBoxes();
        return {};
    case WindowMsg::FinishDrop:
        FinishDrop();
        return {};
    case WindowMsg::Closing:
        ClearNewMarks();
        return {};
    default:
        return UIItemBaseWnd::OnMsg(sender, msg, args);
    }
}

void UIItemWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    SessionOptions& options = Session().m_options;
    if (id == ButtonId::Close) {
        Close();
    } else if (id == ButtonId::Minimize) {
        ToggleCollapsed();
        WindowMgr().BringToTop(this);
    } else if (id == ButtonId::CheckBox) {
        // The box was made with this option's value, so flipping the option with each command
        // keeps the two in step.
        options.lockItemDrop = !options.lockItemDrop;
    } else if (id == kPreviewBox) {
        options.compareItems = m_previewBox->IsChecked();
    }
}

void UIItemWnd::OnDraw()
{
    DrawTitleBar(GetMsgString(kMsgTitle), true);
    if (IsCollapsed())
        return;
    DrawFrame(Height() > 120);
    FillRect({20, kTitleBarHeight, 1, Height() - kChromeHeight}, Bgr(0xC0C0C0));
    FillRect({18, Height() - 21, 2, 1}, kWhite);
    DrawCellBacks();
    // The marks go down before the icons, which are drawn over them.
    for (const Cell& cell : ShownCells()) {
        if (m_itemList[cell.position].m_mergeFlag)
            DrawNewItemMark(*this, cell.at);
    }
    DrawIcons();
}

void UIItemWnd::OnLBtnDblClk(Point at)
{
    // A double click on the title bar takes the same way as the fold button. Elsewhere an index of
    // 0 means that there is no item under the pointer.
    if (IsOnTitleBar(at))
        SendMsg(this, WindowMsg::Command, ButtonId::Minimize);
    else if (const ITEM_INFO item = GetItemAt(at); item.m_itemIndex != 0)
        Activate(item);
}

void UIItemWnd::PickUp(const ITEM_INFO& item)
{
    // Looked up again by its index, so that the drag starts with the session's present count and
    // not with that of the row's copy.
    const ITEM_INFO current = Session().GetInventoryItem(item.m_itemIndex);
    StartItemDrag(DragSource::Inventory, current, current.m_count);
}

void UIItemWnd::MoveWholeStack(const ITEM_INFO& item)
{
    if (IsNpcTalkOpen())
        return;
    // A drag is started although nothing is being dragged by hand, so that RefuseBlockedDrag can
    // judge this move like any other. It is ended once the request has been made.
    PickUp(item);
    if (RefuseBlockedDrag())
        return;
    RequestStackMove(Session().GetInventoryItem(item.m_itemIndex), {{WindowId::Storage, GameMsg::StoreFromInventory},
                                                                    {WindowId::Exchange, GameMsg::TradeAdd},
                                                                    {WindowId::Cart, GameMsg::CartFromInventory}});
    EndDrag();
}

std::string UIItemWnd::TooltipOf(const ITEM_INFO& item) const
{
    return FormatMsg(kMsgNameAndCount, item.GetDisplayName(), item.m_count);
}

// The tabs pass a drop on with their own point, so only the pointer tells whether it was theirs.
void UIItemWnd::DropOnTabs(Point at, const DRAG_INFO& drag) const
{
    // The last byte is 0 for a drop on the favourites tab and 1 for any other hit.
    if (m_tabs->Contains(m_tabs->ToLocal(Mouse().Position())))
        SendPacket(Packet(0x0907).U16(drag.m_index).U8(m_tabs->HitTestTab(at) != kFavourites));
}

void UIItemWnd::DragAndDrop(Point at, const DRAG_INFO& drag)
{
    // During a trade the source counts as None, so the drop reaches the default case and the drag
    // just ends.
    switch (IsTrading() ? DragSource::None : drag.m_dragType) {
    case DragSource::Equip:
    case DragSource::Costume:
        // Taking off needs no count, so this goes straight to FinishDrop. The drag is not ended
        // before that, because FinishDrop reads it.
        SendMsg(this, WindowMsg::FinishDrop);
        return;
    case DragSource::Storage:
    case DragSource::Cart:
    case DragSource::Mail:
        return FinishDropOrAsk(*this, drag, CountPurpose::Inventory);
    case DragSource::Inventory:
        DropOnTabs(at, drag);
        break;
    case DragSource::CraftMaterial:
        SendToWindow(WindowId::MakeTargetProcess, WindowMsg::ReturnMaterial, drag.m_name);
        break;
    default:
        break;
    }
    EndDrag();
}
