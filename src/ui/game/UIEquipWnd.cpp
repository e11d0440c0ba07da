// The equipment window: its slots, its figure, and the buttons for the cart and the mount.
#include "ui/game/UIEquipWnd.h"

#include "base/Numeric.h"
#include "script/Messages.h"
#include "session/ActorOption.h"
#include "session/CSession.h"
#include "session/ItemRules.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITextButton.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/ItemDrawing.h"
#include "ui/framework/ItemNameDrawing.h"
#include "ui/framework/SpriteDrawing.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/ItemMoves.h"

namespace {

constexpr int kMsgTitle = 104;
constexpr int kMsgStatus = 105;
constexpr int kMsgNameAndCount = 183;
constexpr int kMsgCartItems = 237;
constexpr int kMsgCloseShopFirst = 525;
constexpr int kMsgOthersTitle = 1361;
constexpr int kMsgPublic = 1362;
constexpr int kMsgNormalPage = 1805;
constexpr int kMsgCostumePage = 2419;

constexpr ButtonId kRemoveRide{211};
constexpr ButtonId kCartItems{212};
constexpr ButtonId kStatusButton{329};

constexpr int kSlotsTop = 37;
constexpr int kSlotsBottom = 167;
constexpr int kRowHeight = 26;
constexpr int kIconSize = 24;
constexpr int kDraggedAlpha = 128;
constexpr int kFootHeight = 20; // the own window's bottom bar

constexpr int kLowerHeadSlot = 0;
constexpr int kRobeSlot = 2;
constexpr int kUpperHeadSlot = 8;
constexpr int kMiddleHeadSlot = 9;

// One side of the window. The index in slots is the row, and both drawing and pointing go by it,
// so a change of order here moves a slot in both.
struct Column {
    int iconX;
    int nameX;
    int lightX;
    std::array<int, 5> slots; // from the top
};

// The two rows of numbers are slot numbers, not positions: the top row holds slot 8 on the left
// and slot 9 on the right.
constexpr Column kColumns[] = {{6, 33, 4, {8, 0, 1, 2, 3}}, {251, 172, 248, {9, 4, 5, 6, 7}}};

// What the remove button would take away.
struct Ride {
    int tooltip;
    GameMsg request;
};

// Gives one ride at a time, in this order. A player with both a cart and a mount is offered the
// cart first, and the mount once the cart is gone.
std::optional<Ride> CurrentRide()
{
    const CSession& session = Session();
    const uint32_t option = session.m_player.option;
    if (session.m_cart.type > 0)
        return Ride{223, GameMsg::RemoveCart};
    if (CSession::IsOptionBit4(option))
        return Ride{441, GameMsg::RemoveFalcon};
    // The three jobs differ only in their tooltip; the request is the same.
    if (CSession::IsOptionBit5(option)) // some jobs ride a griffon
        return Ride{IsOneOf(session.GetJobWithMount(), 4082, 4083, 4110) ? 2096 : 442, GameMsg::Dismount};
    if (HasAnyOption(option, kOptionsDragon))
        return Ride{1463, GameMsg::Dismount};
    if (CSession::IsOptionBit22(option))
        return Ride{1464, GameMsg::Dismount};
    return std::nullopt;
}

void ToggleCartWnd()
{
    UIWindowMgr& windows = WindowMgr();
    // The order of the tests matters. DeleteWindow closes an open cart window, and its success
    // ends the chain, so the same click does not open it again. While the merge window is open the
    // cart window is left as it is, and opening it needs a cart and, in a replay, permission to
    // show items.
    if (!windows.IsOpen(WindowId::MergeItem) && !windows.DeleteWindow(WindowId::Cart) && Session().m_cart.type > 0 &&
        windows.Replay().Allows(ReplayWindowFlag::Item))
        windows.MakeWindow(WindowId::Cart);
}

// The slot by which the mode knows a worn item.
int FirstSlotOf(const ITEM_INFO& item, int pointedSlot)
{
    // An item may cover up to three slots. Taking the first gives the same number whichever of
    // them was pointed at; a negative one means that no slot is known, and the pointed slot is
    // used.
    const int slot = GetEquipSlotIndexes(item.m_wearLocation)[0];
    return slot >= 0 ? slot : pointedSlot;
}

} // namespace

void UIEquipWnd::OnCreate(int width, int height)
{
    // Whose equipment is shown must be settled before the window is created, since it decides the
    // height and which controls exist.
    if (!m_isViewingOther) {
        // Grown before the controls are made, because they are placed from the bottom edge by
        // Height().
        Resize({width, height + kFootHeight});
        MakeOwnControls();
    }
    MakeBaseBtn();
    MakeCloseBtn("Alt+Q");
    MakeMiniBtn("Ctrl+Q");
    m_tabs = AddChild<UITabControl>({0, kTitleBarHeight});
    m_tabs->Init({.style = TabStyle::OpensDown,
                  .thickness = 17,
                  .margin = 20,
                  .selectedFill = BodyColour(),
                  .fill = GetColorChip(14, 2)});
    m_tabs->AddTab(GetMsgString(kMsgNormalPage));
    m_tabs->AddTab(GetMsgString(kMsgCostumePage));
}

void UIEquipWnd::MakeOwnControls()
{
    // The whole strip to the right edge takes the click, not only the box and its word.
    m_publicBox = AddChild<UICheckBox>({Width() - 80, Height() - 15, 80, 12}, ButtonId::CheckBox,
                                       Session().m_options.equipOpen, GetMsgString(kMsgPublic));
    m_removeButton = AddButton({.picture = "basic_interface\\btn_off", .id = kRemoveRide, .endings = kOnePicture});
    m_cartButton = AddButton({.picture = "basic_interface\\btn_items", .id = kCartItems, .endings = kOffOn});
    // The two ride buttons have no place until this call.
    PlaceRideButtons();

    UITextButton* status = AddChild(std::make_unique<UITextButton>());
    status->SetText(GetMsgString(kMsgStatus));
    status->m_hoverColour = Bgr(0xEFB700);
    status->SetToolTip(GetMsgString(kMsgStatus));
    status->SetId(kStatusButton);
    status->Move({15, Height() - 15});
    // The status window comes with the own equipment window and is put below it by PlaceStatusWnd.
    WindowMgr().MakeWindow(WindowId::Status);
}

void UIEquipWnd::PlaceRideButtons()
{
    constexpr int kPutAway = 230; // below the window, out of sight
    const std::optional<Ride> ride = CurrentRide();
    const bool hasCart = Session().m_cart.type > 0;
    // Moved away instead of hidden: y is 127 with a ride and 357 without one.
    m_removeButton->Place({Width() / 2 - 18, kSlotsBottom - 40 + (ride ? 0 : kPutAway)});
    m_removeButton->SetToolTip(ride ? GetMsgString(ride->tooltip) : "");
    // The cart button has its own condition, since a ride need not be a cart: y is 107 with a cart
    // and 337 without.
    m_cartButton->Place({Width() / 2 - 14, kSlotsBottom - 60 + (hasCart ? 0 : kPutAway)});
    m_cartButton->SetToolTip(hasCart ? GetMsgString(kMsgCartItems) : "");
}

void UIEquipWnd::RemoveRide()
{
    // An open shop keeps everything as it is, and the player gets a message instead.
    if (WindowMgr().IsOpen(WindowId::VendingMyShop))
        return ShowAndPrintChatMsg(kMsgCloseShopFirst, kChatRed);
    // Asked again at the time of the click, so the request fits the ride of this moment and not
    // that of the last placing.
    if (const std::optional<Ride> ride = CurrentRide())
        SendToGame(ride->request);
    // Placed by what the session knows now; a later Refresh message places them again.
    PlaceRideButtons();
    Invalidate();
}

UIWindow* UIEquipWnd::StatusWnd() const
{
    // Null for another player's equipment, and when no status window is open; callers test for it.
    return m_isViewingOther ? nullptr : WindowMgr().GetWindow(WindowId::Status);
}

void UIEquipWnd::PlaceStatusWnd() const
{
    // Put directly under the lower edge, so it depends on the current height and has to be placed
    // again when that or the position changes.
    if (UIWindow* status = StatusWnd())
        status->Move(Position() + Point{0, Height()});
}

void UIEquipWnd::ToggleStatusWnd()
{
    m_isStatusShown = !m_isStatusShown;
    if (m_isStatusShown)
        WindowMgr().MakeWindow(WindowId::Status);
    else
        WindowMgr().DeleteWindow(WindowId::Status);
    // Placed after it is made, or the new window would not hang below this one.
    PlaceStatusWnd();
    Invalidate();
}

void UIEquipWnd::Move(Point to)
{
    // The base moves this window first, because the status window's place is worked out from the
    // new position.
    UIFrameWnd::Move(to);
    PlaceStatusWnd();
}

MsgArg UIEquipWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::TabSelected:
        m_isCostumePage = args[0].Bool();
        Invalidate();
        return {};
    case WindowMsg::ApplyLayout:
        if (AdoptLayout(args[0])) {
            // A saved height other than the original one means that the window was collapsed. This
            // comes before Move, so that the status window is placed by the final height.
            if (m_layout->rect.height != m_layout->orgHeight)
                ToggleCollapsed();
            Move(m_layout->rect.Origin());
        }
        return {};
    case WindowMsg::Refresh:
        // The box and the ride buttons exist only in the own window; their pointers must not be
        // used when another player is viewed.
        if (!m_isViewingOther) {
            m_publicBox->SetCheck(Session().m_options.equipOpen);
            PlaceRideButtons();
        }
        InvalidateAll();
        return {};
    // The status button is a text button, and its click arrives as this message rather than as a
    // command.
    case WindowMsg::TextClicked:
        if (args[0].As<ButtonId>() == kStatusButton)
            ToggleStatusWnd();
        return {};
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
}

void UIEquipWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Close) {
        Close();
    } else if (id == ButtonId::Minimize) {
        ToggleCollapsed();
        WindowMgr().BringToTop(this);
    } else if (id == ButtonId::CheckBox && m_publicBox) {
        // Sends the wish to the game. The box itself is set from the session again at the next
        // Refresh.
        SendToGame(GameMsg::SetEquipOpen, m_publicBox->IsChecked());
    } else if (id == kRemoveRide) {
        RemoveRide();
    } else if (id == kCartItems) {
        ToggleCartWnd();
    }
}

ITEM_INFO UIEquipWnd::ItemIn(int slot) const
{
    const CSession& session = Session();
    // The viewed player's items are kept apart from the own ones, and both have a normal and a
    // costume set. Drawing, pointing and the figure all come through here, so they follow the page
    // together.
    if (m_isViewingOther)
        return m_isCostumePage ? session.GetViewCostumeItem(slot) : session.GetViewEquipItem(slot);
    return m_isCostumePage ? session.GetCostumeItem(slot) : session.GetEquipItem(slot);
}

// Drawn on both pages, though only the normal page lets it be pointed at.
ITEM_INFO UIEquipWnd::Ammunition()
{
    // Reads the normal set whatever page is open.
    return Session().GetEquipItem(kAmmunitionSlot);
}

std::optional<int> UIEquipWnd::SlotAt(Point at) const
{
    // Also keeps the row below in range: y is at most 165, and (165 - 37) / 26 = 4 is the last of
    // five slots.
    if (!InRange(at.y, kSlotsTop, kSlotsBottom - 2))
        return std::nullopt;
    for (const Column& column : kColumns) {
        // Only the icons count, not the names beside them. The point (10, 90) is in the left
        // column, row 53 / 26 = 2, which is slot 1.
        if (InRange(at.x, column.iconX, column.iconX + kIconSize - 1))
            return column.slots[(at.y - kSlotsTop) / kRowHeight];
    }
    const bool isOnAmmunition = Rect{Width() / 2 - 24, 65, 23, 23}.Contains(at);
    return isOnAmmunition ? std::optional(kAmmunitionSlot) : std::nullopt;
}

// Gives an empty item where there is no slot. A count above 0 therefore also tells the mouse
// handlers that SlotAt has a value, and they dereference it on that ground.
ITEM_INFO UIEquipWnd::ItemAt(Point at) const
{
    const std::optional<int> slot = SlotAt(at);
    return slot ? ItemIn(*slot) : ITEM_INFO{};
}

CharacterLook UIEquipWnd::Look() const
{
    const auto viewIn = [this](int slot) {
        const ITEM_INFO item = ItemIn(slot);
        // An empty slot gives 0, so nothing is drawn there on the figure.
        return item.m_count > 0 ? GetItemViewClassRaw(item.GetItemId()) : 0;
    };
    CharacterLook look = m_isViewingOther ? Session().m_viewPlayer.look : Session().m_player.look;
    // For another player the job and robe stay as the session has them; for the own one they come
    // from the mount and the robe slot.
    if (!m_isViewingOther) {
        look.job = Session().GetJobWithMount();
        look.robe = viewIn(kRobeSlot);
    }
    // The headgear comes from the slots for both players, so the figure wears costumes while the
    // costume page is open.
    look.accessory = viewIn(kLowerHeadSlot);
    look.accessory2 = viewIn(kUpperHeadSlot);
    look.accessory3 = viewIn(kMiddleHeadSlot);
    return look;
}

std::string UIEquipWnd::Title() const
{
    return m_isViewingOther ? FormatMsg(kMsgOthersTitle, Session().m_viewPlayer.name) : GetMsgString(kMsgTitle);
}

// A snapshot of what the window paints from the session. OnPreDraw compares it with the last
// painted one, so something new that OnDraw shows has to be added here too, or a change of it
// would not cause a repaint by itself.
UIEquipWnd::Shown UIEquipWnd::WhatIsShown() const
{
    Shown shown{.title = Title(), .look = Look()};
    // Two columns of five slots and the ammunition make 11 items at most.
    shown.items.reserve(std::size(kColumns) * kColumns[0].slots.size() + 1);
    for (const Column& column : kColumns) {
        for (int slot : column.slots)
            shown.items.push_back(ItemIn(slot));
    }
    if (!m_isViewingOther)
        shown.items.push_back(Ammunition());
    return shown;
}

void UIEquipWnd::OnAnimationFrame()
{
    // Only notes that a check is due; the comparison itself waits for OnPreDraw.
    m_isAnimationDue = true;
}

// The figure stands in its first pose, so the window is painted again only when something that it shows has changed;
// asked when the window is drawn, since the frame's packets come after its mouse.
void UIEquipWnd::OnPreDraw()
{
    // The exchange clears the mark even when nothing has changed. It comes first, so the costly
    // snapshot is made only when an animation frame has passed.
    if (std::exchange(m_isAnimationDue, false) && WhatIsShown() != m_painted)
        Invalidate();
}

void UIEquipWnd::OnDraw()
{
    // Taken before the collapsed case returns, so a collapsed window also has something to be
    // compared with.
    m_painted = WhatIsShown();
    ClearDC();
    DrawPicture({}, "basic_interface\\titlebar_fix.bmp");
    TextOutShadow({16, 3}, m_painted->title);
    if (IsCollapsed())
        return;
    DrawBodyBg();
    FillRect({m_tabs->Width(), 34, Width() - m_tabs->Width(), 1}, Bgr(0xC3C3C3));
    DrawPicture({0, kSlotsTop},
                m_isViewingOther ? "basic_interface\\equipwin_bg.bmp" : "basic_interface\\equipwin_bg2.bmp");
    DrawSlots();
    DrawCharacter(*this, {Width() / 2 + 1, kSlotsBottom - 18}, Look(), 0, HeadgearOrder::PaperDoll);
    if (!m_isViewingOther)
        DrawOwnParts();
}

// The lit slots lie under the costume page's picture, the items over it.
void UIEquipWnd::DrawSlots()
{
    constexpr int kNameWidth = 70;
    // Runs the same walk for both passes, so lights and items share their rows: y is 38, 64, 90
    // and so on, in steps of 26.
    const auto eachSlot = [](auto draw) {
        for (const Column& column : kColumns) {
            int y = kSlotsTop + 1;
            for (int slot : column.slots) {
                draw(column, slot, y);
                y += kRowHeight;
            }
        }
    };
    eachSlot([this](const Column& column, int slot, int y) {
        // Negative entries of m_dropSlots match no slot and light nothing.
        if (std::ranges::count(m_dropSlots, slot) != 0)
            DrawPicture({column.lightX, y + 7}, "basic_interface\\item_invert.bmp", Blit::Keyed);
    });
    if (m_isCostumePage)
        DrawPicture({0, 34}, "basic_interface\\equipwin_special.bmp");
    eachSlot([this](const Column& column, int slot, int y) {
        if (const ITEM_INFO item = ItemIn(slot); item.m_count == 1) {
            DrawItemIcon(*this, {column.iconX, y}, item);
            DrawItemNameColored(*this, {column.nameX, y + 7}, kNameWidth, item);
        }
    });
}

void UIEquipWnd::DrawOwnParts()
{
    if (const ITEM_INFO ammunition = Ammunition(); ammunition.m_count > 0) {
        DrawItemIcon(*this, {Width() / 2 - 25, 64}, ammunition);
        DrawItemName(*this, {Width() / 2 - 25, 88}, ammunition);
    }
    DrawPicture({0, Height() - kFootHeight}, "basic_interface\\equipwin_bg3.bmp");
    // Closes the window's lower edge when no status window hangs below it.
    if (!m_isStatusShown)
        FillRect({0, Height() - 1, Width(), 1}, Bgr(0xC0C0C0));
    DrawPicture({5, Height() - 17}, m_isStatusShown ? "basic_interface\\viewoff.bmp" : "basic_interface\\viewon.bmp",
                Blit::Keyed);
}

void UIEquipWnd::OnLBtnDown(Point at)
{
    if (IsOnTitleBar(at)) {
        UIFrameWnd::OnLBtnDown(at);
        // The status window moves along in the drag, so it is made half transparent for that time;
        // OnLBtnUp sets it back.
        if (UIWindow* status = StatusWnd())
            status->SetFadeTarget(kDraggedAlpha);
    } else if (const ITEM_INFO item = ItemAt(at); item.m_count > 0 && !m_isViewingOther) {
        // The source tells the receiver which page the item comes from, since both pages use the
        // same slot numbers.
        StartItemDrag(m_isCostumePage ? DragSource::Costume : DragSource::Equip, item, item.m_count,
                      FirstSlotOf(item, *SlotAt(at)));
    }
}

void UIEquipWnd::OnLBtnUp(Point at)
{
    UIFrameWnd::OnLBtnUp(at);
    // Runs after every release over this window, also when no drag went before; 255 is fully
    // opaque.
    if (UIWindow* status = StatusWnd())
        status->SetFadeTarget(255);
}

void UIEquipWnd::OnLBtnDblClk(Point at)
{
    // Sent as a command to itself, so a double click on the title takes the same way as the
    // minimize button.
    if (IsOnTitleBar(at))
        SendMsg(this, WindowMsg::Command, ButtonId::Minimize);
    else if (const ITEM_INFO item = ItemAt(at); item.m_count > 0 && !m_isViewingOther)
        SendToGame(GameMsg::TakeOffEquip, FirstSlotOf(item, *SlotAt(at)), m_isCostumePage);
}

void UIEquipWnd::OnRBtnDown(Point at)
{
    // Reading a description changes nothing, so it also works on another player's items.
    if (const ITEM_INFO item = ItemAt(at); item.m_count > 0)
        ShowItemDescription(item);
}

void UIEquipWnd::OnMouseMove(Point at)
{
    // The base may move the window while it is dragged. Comparing positions places the status
    // window again only when that has happened.
    const Point before = Position();
    UIFrameWnd::OnMouseMove(at);
    if (Position() != before)
        PlaceStatusWnd();
    OnMouseHover(at);
}

void UIEquipWnd::OnMouseHover(Point at)
{
    const ITEM_INFO item = ItemAt(at);
    if (item.m_count == 0)
        return;
    const std::string name = item.GetDisplayName();
    // The tooltip lines up with the left icons in the left third, with the right icons in the
    // right third, and with the middle otherwise.
    const int x = at.x < Width() / 3       ? kColumns[0].iconX
                  : at.x > Width() * 2 / 3 ? kColumns[1].iconX
                                           : Width() / 2 - 20;
    // The count is added only for more than one, as with ammunition.
    ShowTooltip(item.m_count > 1 ? FormatMsg(kMsgNameAndCount, name, item.m_count) : name,
                {x, (at.y - kSlotsTop) / kIconSize * kRowHeight + kTitleBarHeight}, ToRgb(GetItemNameColor(item)));
}

void UIEquipWnd::TrackMouseLeave(Point onScreen)
{
    UIFrameWnd::TrackMouseLeave(onScreen);
    // Stays 0 unless an inventory item is being dragged over this window, so the lights are worked
    // out anew when the pointer leaves or the drag ends.
    int location = 0;
    if (Bounds().Contains(onScreen)) {
        if (const DRAG_INFO drag = CurrentDrag(); drag.m_dragType == DragSource::Inventory)
            location = Session().GetInventoryItem(drag.m_index).m_location;
    }
    // Compared first, so the window is painted again only when other slots are to be lit.
    if (const std::array<int, 3> slots = GetEquipSlotIndexes(location); slots != m_dropSlots) {
        m_dropSlots = slots;
        Invalidate();
    }
}

void UIEquipWnd::DragAndDrop(Point, const DRAG_INFO& drag)
{
    // Only the own window takes items, only from the inventory, and not during a trade.
    if (!m_isViewingOther && !IsTrading() && drag.m_dragType == DragSource::Inventory) {
        const ITEM_INFO item = Session().GetInventoryItem(drag.m_index);
        // Ammunition has its own request and skips the tests below. Other items must have a place
        // to be worn, must not be worn already and must be identified.
        if (IsAmmunitionType(item.m_itemType))
            SendToGame(GameMsg::WearEquipArrow, item.m_itemIndex, item.m_location);
        else if (item.m_location != 0 && item.m_wearLocation == 0 && item.m_isIdentified)
            SendToGame(GameMsg::WearEquip, item.m_itemIndex, item.m_location);
    }
    // Also reached when the item is refused, or the drag would go on after the drop.
    EndDrag();
}
