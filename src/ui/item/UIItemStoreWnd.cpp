// The storage window's controls, and the windows that it keeps beside it.
#include "ui/item/UIItemStoreWnd.h"

#include "base/Chunks.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/controls/UITab.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/ItemMoves.h"

namespace {

// Runs the storage window: its category tab, search field, sorting buttons and one check box for
// each category's side window. The items come from the session through the base class, and refresh
// and sort messages are passed on to the side windows so that they follow. Which categories stand
// open is kept as bits in the layout's subWnd, which the check boxes mirror and ApplyLayout reads
// to open the windows again. The Close button closes the side windows and asks the server, while
// this window waits for the answer.
constexpr int kMsgTitle = 169;
constexpr int kMsgGuildTitle = 2500;
constexpr int kMsgStorageLocked = 2498;
constexpr int kMsgNoPermission = 2501;

constexpr ButtonId kFirstCategoryBox{126};
constexpr int kChromeAndControls = 74;
// The boxes and the scroll bar sit a little lower until the first change of size.
constexpr int kBoxesRise = 52;
constexpr int kBoxesRiseResized = 55;
constexpr int kBarFoot = 69;
constexpr int kCategoryBoxSide = 23; // whatever the size of its pictures
constexpr int kTagOpen = 20900;
constexpr int kTagClose = 20901;

std::string CategoryPicture(int category, bool isChecked)
{
    // The order is that of the category numbers, and the index is not checked here, so it must lie
    // between 0 and kStorageCategoryCount - 1.
    const std::string names[kStorageCategoryCount] = {"소비"_ko,   "캐시"_ko, "방어구"_ko, "무기"_ko,
                                                      "투사체"_ko, "카드"_ko, "기타"_ko};
    return "basic_interface\\" + names[category] + (isChecked ? "-1.bmp" : "-2.bmp");
}

// Why the guild's storage takes nothing from this player.
std::optional<int> GuildRefusal()
{
    const StorageState& storage = Session().m_storage;
    // Storage that is not granted by a guild refuses nothing. With a grant, the restriction counts
    // first; without one, a grantedValue of 0 means no permission.
    if (!storage.granted || (!storage.restricted && storage.grantedValue != 0))
        return std::nullopt;
    return storage.restricted ? kMsgStorageLocked : kMsgNoPermission;
}

void SendToSideWindows(WindowMsg msg)
{
    // A category's window has the id StorageSub + category, and the search window ends the range,
    // so these ids must stay in one run.
    for (WindowId id = WindowId::StorageSub; id <= WindowId::StorageFind; id = id + 1)
        SendToWindow(id, msg);
}

} // namespace

void UIItemStoreWnd::OnCreate(int, int height)
{
    m_title = MakeTitleLabel({}, 70);
    SetTitle(GetMsgString(Session().m_storage.granted ? kMsgGuildTitle : kMsgTitle));
    MakeScrollBarAndGrip();
    AddChild<UITab>({0, kTitleBarHeight, 20, 209}, UITab::Family::ExtendedItems, kStorageCategoryCount);
    m_searchEdit =
        AddChild<UIEditCtrl>({0, 0, 65, 16}, EditStyle{.maxLength = 20, .background = Bgr::Of(202, 202, 202)});
    // The buttons get no place here; Arrange gives them one.
    AddButtons({{"btn_close", ButtonId::Close},
                {"btn_sort", ButtonId::Sort},
                {"btn_find", ButtonId::Find},
                {"btn_back", ButtonId::Back}});
    for (int category = 0; category < kStorageCategoryCount; ++category) {
        // The box's command id carries its category: box 0 sends 126 and box 2 sends 128.
        // OnCommand subtracts the first id to get the number back.
        UICheckBox* box = m_categoryBoxes[category] =
            AddChild<UICheckBox>({45 + 30 * category, height - kBoxesRise, kCategoryBoxSide, kCategoryBoxSide},
                                 kFirstCategoryBox + category);
        box->SetBitmapsAndText(CategoryPicture(category, true), CategoryPicture(category, false), {});
        box->SetToolTip(StorageCategoryName(category));
    }
    m_enterButton = ButtonId::Find;
    // Arrange uses the buttons, the search field and the boxes without checking for null, so it
    // has to follow the making of them all.
    Arrange();
    SendMsg(this, WindowMsg::RefreshItems);
}

ResizeRule UIItemStoreWnd::SizeRule() const
{
    // On a screen 768 pixels high the window can grow to 537, as the division drops the remainder.
    return {ResizeEdge::Bottom, kWidthRule, SideRule{.least = 330, .most = ScreenSize().height * 7 / 10}};
}

void UIItemStoreWnd::Arrange()
{
    // A button that is not wanted is parked off the screen. Sort and Back share one spot, and
    // m_isSorted decides which of them stands there.
    const auto place = [this](ButtonId id, int fromRight, bool isShown) {
        FindButton(id)->Place(isShown ? Point{Width() - fromRight, Height() - 24} : kOffScreen);
    };
    place(ButtonId::Close, 61, true);
    place(ButtonId::Sort, 105, !m_isSorted);
    place(ButtonId::Back, 105, m_isSorted);
    place(ButtonId::Find, 151, true);
    m_searchEdit->Move({Width() - 225, Height() - 23});
    // In a window 330 pixels high the boxes stand at 278 before the first change of size and at
    // 275 after it.
    for (int category = 0; category < kStorageCategoryCount; ++category)
        m_categoryBoxes[category]->Move(
            {45 + 30 * category, Height() - (m_isResized ? kBoxesRiseResized : kBoxesRise)});
    PlaceScrollBar(14, Height() - (m_isResized ? kChromeAndControls : kBarFoot));
    SetGrid(1, (Height() - kChromeAndControls) / kCellSize);
}

void UIItemStoreWnd::Reload()
{
    UIStorageListWnd::Reload();
    SendToSideWindows(WindowMsg::RefreshItems);
}

void UIItemStoreWnd::OnDraw()
{
    DrawTitleBar({}, false);
    if (IsCollapsed())
        return;
    DrawFrame();
    DrawRows(180, 12);
}

void UIItemStoreWnd::DragAndDrop(Point at, const DRAG_INFO& drag)
{
    // Asked before the base class sees the drop. The refusal has to end the drag itself, since the
    // base class is then not reached.
    if (const std::optional<int> refusal = GuildRefusal()) {
        PrintChatMsg(*refusal, kChatRed);
        EndDrag();
    } else {
        UIStorageListWnd::DragAndDrop(at, drag);
    }
}

std::vector<uint8_t> UIItemStoreWnd::GetSaveData()
{
    // Two marks with nothing between them are enough, because RestoreState checks for them and
    // then reloads the items from the session.
    return ChunkWriter().Mark(kTagOpen).Mark(kTagClose).Take();
}

MsgArg UIItemStoreWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::TabSelected:
        // A number outside the categories is brought to the nearest one, so m_curTab stays valid
        // for AcceptsItem.
        m_curTab = std::clamp(args[0].Int(), 0, kStorageCategoryCount - 1);
        return SendMsg(this, WindowMsg::RefreshItems);
    case WindowMsg::ApplyLayout:
        // Placed before it takes the saved size, so that the place does not snap by a size it did not have there.
        if (const WNDINFO* layout = AdoptLayout(args[0])) {
            Move(layout->rect.Origin());
            SendMsg(this, WindowMsg::Resize, ResizeEdge::Bottom, layout->rect.width, layout->rect.height);
        }
        // One bit for each category: a subWnd of 5 opens the windows of categories 0 and 2 again.
        for (int category = 0; m_layout && category < kStorageCategoryCount; ++category) {
            if (m_layout->subWnd & (1 << category))
                ShowCategory(category, true);
        }
        return {};
    case WindowMsg::StorageCategoryClosed:
        // Clears the box and the layout's bit without deleting a window, unlike ShowCategory.
        SetCategoryCheck(args[0].Int(), false);
        return {};
    case WindowMsg::Closing:
        CloseSideWindows();
        return {};
    case WindowMsg::RestoreState:
        return IsSavedGroup(args[0], kTagOpen, kTagClose) ? SendMsg(this, WindowMsg::RefreshItems) : MsgArg();
    default:
        return UIStorageListWnd::OnMsg(sender, msg, args);
    }
}

void UIItemStoreWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    if (InRange(id - kFirstCategoryBox, 0, kStorageCategoryCount - 1)) {
        ShowCategory(id - kFirstCategoryBox, args[1].Bool());
    } else if (id == ButtonId::Close) {
        CloseSideWindows();
        SendToGame(GameMsg::StoreClose); // the window goes with the server's answer
    } else if (id == ButtonId::Sort || id == ButtonId::Back) {
        SetSorted(id == ButtonId::Sort);
    } else if (id == ButtonId::Find) {
        Search();
    }
}

void UIItemStoreWnd::SetCategoryCheck(int category, bool isOpen)
{
    // The number may come straight from a message, so one that has no box is ignored.
    if (!ElementAt(m_categoryBoxes, category))
        return;
    m_categoryBoxes[category]->SetCheck(isOpen);
    // With a subWnd of 4, opening category 0 gives 5 and closing it gives 4 again. Without a
    // layout just the box changes.
    if (m_layout)
        m_layout->subWnd = isOpen ? m_layout->subWnd | 1 << category : m_layout->subWnd & ~(1 << category);
}

void UIItemStoreWnd::ShowCategory(int category, bool show)
{
    if (show)
        WindowMgr().MakeWindow(WindowId::StorageSub + category);
    else
        WindowMgr().DeleteWindow(WindowId::StorageSub + category);
    SetCategoryCheck(category, show);
}

// Those that go with the storage come back with it.
void UIItemStoreWnd::CloseSideWindows()
{
    // StorageCategoryClosed clears a category's bit, so the bits are read before the windows go
    // and written back afterwards. Otherwise closing the storage could make it forget what was
    // open.
    const int openCategories = m_layout ? m_layout->subWnd : 0;
    for (WindowId id = WindowId::StorageSub; id <= WindowId::StorageFind; id = id + 1)
        WindowMgr().DeleteWindow(id);
    if (m_layout)
        m_layout->subWnd = openCategories;
}

void UIItemStoreWnd::SetSorted(bool isSorted)
{
    const WindowMsg order = isSorted ? WindowMsg::SortStorage : WindowMsg::UnsortStorage;
    SendMsg(this, order);
    SendToSideWindows(order);
    // Comes after the order messages, because it picks the Sort or the Back button by m_isSorted.
    Arrange();
}

void UIItemStoreWnd::Search()
{
    const std::string text = m_searchEdit->GetText();
    // An empty search does nothing and leaves the results window as it is.
    if (text.empty())
        return;
    if (auto* results = WindowMgr().MakeWindow<UIItemStoreFindWnd>(WindowId::StorageFind))
        results->SetSearchText(text);
    m_searchEdit->SetText({});
}
