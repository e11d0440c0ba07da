// Closing, hiding and removing windows, and the order in which Esc closes them.
#include "base/Numeric.h"
#include "gamemode/GameMsg.h"
#include "session/CSession.h"
#include "ui/framework/GameLinks.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/framework/WindowTable.h"

#include <algorithm>

namespace {

// Window ids, some of which no window has any more.
constexpr int kPersistentIds[] = {
    0,   1,   2,   3,   4,   5,   6,   7,   9,   11,  14,  15,  16,  17,  18,  20,  21,  23,  26,  28,  29,
    31,  32,  33,  34,  35,  36,  39,  42,  45,  49,  50,  56,  60,  61,  62,  63,  64,  65,  66,  70,  73,
    74,  79,  80,  81,  82,  90,  91,  94,  95,  99,  100, 101, 104, 105, 107, 109, 111, 115, 116, 123, 124,
    127, 128, 130, 131, 133, 136, 138, 142, 144, 154, 156, 158, 159, 160, 161, 164, 174, 175, 176, 177, 178,
    179, 182, 183, 186, 187, 190, 196, 198, 199, 200, 203, 204, 206, 227, 268, 270, 274, 275, 436,
};
// IsPersistentWnd looks ids up by binary search, which can miss entries in an unsorted table. An
// id added out of order therefore stops the build here.
static_assert(std::ranges::is_sorted(kPersistentIds));

// Closing the owner closes the dependent too. The table a pair stands in decides whether that
// happens before or after the owner.
struct Cascade {
    WindowId owner;
    WindowId dependent;
};

// Closed first, even when the owner is not open.
constexpr Cascade kClosedBefore[] = {
    {WindowId::Chat, WindowId::ComboBox},
    {WindowId::SkillTree, WindowId::SkillDescribe},
    {WindowId::VendingSetup, WindowId::VendingMirror},
    {WindowId::BuyingStoreSetup, WindowId::BuyingStoreMirror},
};

// Reached only from AfterClosing, so these close only when the owner was really open. Closing
// Equip while it is not open leaves Status alone.
constexpr Cascade kClosedAfter[] = {
    {WindowId::Equip, WindowId::Status},
    {WindowId::Messenger, WindowId::PartySetting},
    {WindowId::Messenger, WindowId::FriendOption},
};

// Goes through DeleteWindow, so a dependent runs its own cascades as well. The loop does not stop
// at the first match because an owner can have several rows, as Messenger does.
void CloseDependents(std::span<const Cascade> cascades, WindowId owner)
{
    for (const Cascade& cascade : cascades) {
        if (cascade.owner == owner)
            WindowMgr().DeleteWindow(cascade.dependent);
    }
}

bool IsBetween(WindowId id, WindowId first, WindowId last)
{
    return InRange(Raw(id), Raw(first), Raw(last));
}

// The next window to use the record may be made before this one is deleted.
bool StoresOnClosing(WindowId id)
{
    return IsBetween(id, WindowId::GuildInfo, WindowId::GuildSummary) ||
           IsOneOf(id, WindowId::SubChatStatus, WindowId::SubChatBattle, WindowId::GuildHelper, WindowId::ClanInfo);
}

// For these ids DeleteWindow returns false although the window has closed, so the id stays in
// m_recent and HideWindows does not count the closing.
bool ClosesUnreported(WindowId id)
{
    return IsOneOf(id, WindowId::MakeTargetList, WindowId::MakeTargetProcess, WindowId::MakeTargetResult,
                   WindowId::KeyStroke, WindowId::ItemRepair, WindowId::WeaponRefine);
}

// The window is already out of m_byId here, so GetWindow no longer finds it; that is why it is
// passed by reference.
void BeforeClosing(WindowId id, UIWindow& window)
{
    window.SendMsg(nullptr, WindowMsg::Closing);
    if (StoresOnClosing(id))
        window.StoreInfo();
    if (IsOneOf(id, WindowId::ItemPurchase, WindowId::ItemSell, WindowId::ChooseSellBuy))
        SendToGame(GameMsg::LeaveNpcShop, 0);
    if (id == WindowId::LimitedPurchase)
        SendToGame(GameMsg::LeaveLimitedShop, 0);
}

// The next dungeon's window starts empty, but where the player last put this one.
void ForgetDungeon(MemorialDungeon& dungeon)
{
    // Members not named here fall back to their defaults. The new value is built completely before
    // it is assigned, so the old position can still be read from the same object.
    dungeon = {.windowX = dungeon.windowX, .windowY = dungeon.windowY, .refresh = dungeon.refresh};
}

// Accepts null, since the window may be neither open nor possible to make. A hidden window is not
// closed, so its state is stored at this point instead.
void ShowOrStore(UIWindow* window, bool show)
{
    if (!window)
        return;
    window->SetShow(show);
    if (show)
        WindowMgr().BringToTop(window);
    else
        window->StoreInfo();
}

void ShowAndRaise(UIWindow* window, bool show)
{
    if (window)
        window->SetShow(show);
    if (show)
        WindowMgr().BringToTop(window);
}

// The BasicInfo window does the work: it receives the command as if its CloseAll button had been
// pressed.
void ClosePlayWindows()
{
    SendToWindow(WindowId::BasicInfo, WindowMsg::Command, ButtonId::CloseAll);
}

} // namespace

// HideWindows hides persistent windows instead of closing them, and PushRecentWnd keeps them out
// of m_recent. One id changes sides: it counts as persistent while closed or hidden, but not while
// it shows.
bool UIWindowMgr::IsPersistentWnd(WindowId id) const
{
    if (id == WindowId::PersistentWhileHidden)
        return !IsOpen(id) || !GetWindow(id)->GetShow();
    return std::ranges::binary_search(kPersistentIds, Raw(id));
}

// Keeps m_recent newest first with each id at most once: pushing C onto {A, B, C} gives {C, A, B}.
void UIWindowMgr::PushRecentWnd(WindowId id)
{
    if (IsPersistentWnd(id))
        return;
    std::erase(m_recent, id);
    m_recent.insert(m_recent.begin(), id);
}

// Only a change of frame counts as recent use. Clicking the same frame again leaves the order
// alone, and an empty id just clears the clicked frame.
void UIWindowMgr::SetClickedFrame(std::optional<WindowId> id)
{
    if (id && id != m_clickedFrame)
        PushRecentWnd(*id);
    m_clickedFrame = id;
}

bool UIWindowMgr::DeleteWindow(WindowId id)
{
    // Taken before closing, while the id still leads to the window. PlaceWindowByLua reads it to
    // reopen a scripted window where it last stood.
    if (const UIWindow* window = GetWindow(id))
        m_closedRects[id] = window->Bounds();
    // A modal box blocks every closing that comes through here, so false does not prove that the
    // window was not open.
    if (m_modal)
        return false;
    // ReplayControl counts as closed even when it was not open, so ToggleWindow does not go on to
    // make it.
    const bool closed = CloseWithCascades(id) || id == WindowId::ReplayControl;
    if (closed)
        std::erase(m_recent, id);
    return closed;
}

bool UIWindowMgr::CloseWithCascades(WindowId id)
{
    if (id == WindowId::Guild) {
        bool closed = false;
        // Every page is tried, since |= does not stop at the first success; the result is true if
        // at least one page closed.
        for (WindowId page = WindowId::GuildInfo; page <= WindowId::GuildSummary; page = page + 1)
            closed |= DeleteWindow(page);
        return closed;
    }
    // This id stands for the ordinary messenger. Its state is stored while the window can still be
    // found, and then it closes under its own id with that id's cascades.
    if (id == WindowId::MessengerOnSavedTab) {
        if (UIWindow* messenger = GetWindow(WindowId::Messenger))
            messenger->StoreInfo();
        return DeleteWindow(WindowId::Messenger);
    }

    CloseDependents(kClosedBefore, id);
    UIWindow* window = GetWindow(id);
    // The party setting window is one window under two ids: either id closes it.
    if (!window && IsOneOf(id, WindowId::PartySetting, WindowId::PartyCreate))
        window = GetWindow(id == WindowId::PartySetting ? WindowId::PartyCreate : WindowId::PartySetting);
    if (!window)
        return false;
    // Forgotten first, so that whatever hears of the closing cannot close it a second time.
    Forget(window);
    BeforeClosing(id, *window);
    PostDeleteWnd(window);
    AfterClosing(id);
    return !ClosesUnreported(id);
}

// Runs only after a window has been found and closed, and acts on the id that was asked for.
void UIWindowMgr::AfterClosing(WindowId id)
{
    // Undoes the mark AfterOpening sets, so ReopenSavedWindows does not bring back a window the
    // player closed.
    if (const WindowRow* row = FindWindowRow(id); row && (row->flags & WindowRow::Reopens))
        m_layout[row->layout].show = 0;
    CloseDependents(kClosedAfter, id);

    // The storage window gets the category as an offset: StorageSub itself sends 0 and the id
    // after it sends 1.
    if (IsBetween(id, WindowId::StorageSub, WindowId::StorageSubLast))
        SendToWindow(WindowId::Storage, WindowMsg::StorageCategoryClosed, Raw(id) - Raw(WindowId::StorageSub));
    else if (id == WindowId::Chat)
        m_layout.chat.show = false;
    else if (id == WindowId::PetEggList)
        SendToGame(GameMsg::SelectPetEgg, -1);
    else if (id == WindowId::MemorialDungeon)
        ForgetDungeon(Session().m_dungeon);
    else if (id == WindowId::SearchStore)
        Session().ResetOnMapChange();
}

void UIWindowMgr::ToggleWindow(WindowId id)
{
    if (!DeleteWindow(id))
        MakeWindow(id);
}

// True means that the id is handled here and the replay allows it, not that a window exists.
// ItemCount returns false even though it is acted on.
bool UIWindowMgr::SetWindowShow(WindowId id, bool show)
{
    switch (id) {
    case WindowId::Chat:
        if (!Replay().Allows(ReplayWindowFlag::Chat))
            return false;
        // The record is set before the window is made. Hiding a chat that is not open still makes
        // it, so that it exists hidden.
        m_layout.chat.show = show;
        ShowOrStore(IsOpen(id) ? GetWindow(id) : MakeWindow(id), show);
        return true;
    case WindowId::Shortcut:
        if (!Replay().Allows(ReplayWindowFlag::Shortcut))
            return false;
        m_layout[LayoutId::Shortcut].show = show;
        ShowAndRaise(MakeWindow(id), show);
        ShowAndRaise(MakeWindow(WindowId::QuickSlot), show);
        return true;
    case WindowId::SkillDescribe:
        // Hiding never makes this window: if it is not open, null is passed on and nothing
        // happens.
        ShowOrStore(IsOpen(id) || !show ? GetWindow(id) : MakeWindow(id), show);
        return true;
    case WindowId::ItemCount:
        if (UIWindow* prompt = MakeWindow(id); prompt && prompt->GetShow() != show)
            prompt->SetShow(show);
        if (show)
            BringToTop(GetWindow(id));
        return false;
    default:
        return false;
    }
}

// The first call only closes the play windows and lists what is showing. Later calls move between
// Shown and Hidden, and the state changes only when the helper reports that it finished, so one
// switch can take several presses.
void UIWindowMgr::ToggleHideWindows()
{
    // Handles of windows that have been destroyed read as null and are dropped before the list is
    // used.
    std::erase_if(m_hiddenByToggle, [](const Handle<UIWindow>& window) { return !window; });
    switch (m_hideState) {
    case HideState::NotStarted:
        ClosePlayWindows();
        for (UIWindow* window : TopLevelWindows()) {
            if (window->GetShow())
                m_hiddenByToggle.emplace_back(window);
        }
        m_hideState = HideState::Shown;
        break;
    case HideState::Shown:
        if (HideWindows())
            m_hideState = HideState::Hidden;
        break;
    case HideState::Hidden:
        if (ShowHiddenWindows())
            m_hideState = HideState::Shown;
        break;
    }
}

bool UIWindowMgr::IsHiddenByToggle(const UIWindow* window) const
{
    return std::ranges::find(m_hiddenByToggle, window, &Handle<UIWindow>::Get) != m_hiddenByToggle.end();
}

// The first press closes what can be closed; only one that finds nothing to close hides the rest.
bool UIWindowMgr::HideWindows()
{
    bool closedAny = false;
    for (UIWindow* window : TopLevelWindows()) {
        if (!window->GetShow())
            continue;
        // Persistent windows are listed as they are met, even when this press only closes others;
        // the list is what ShowHiddenWindows later restores.
        if (!IsPersistentWnd(window->Id()))
            closedAny |= DeleteWindow(window->Id());
        else if (!IsHiddenByToggle(window))
            m_hiddenByToggle.emplace_back(window);
    }
    if (closedAny) {
        ClosePlayWindows();
        return false;
    }
    // Game overlays stay visible, and ShowHiddenWindows skips them too; otherwise they would count
    // as opened in the meantime and the windows would never come back.
    for (UIWindow* window : TopLevelWindows()) {
        if (!IsGameOverlay(window))
            window->SetShow(false);
    }
    DeleteWindow(WindowId::MinimapZoom);
    ShowStatusIcons(false);
    return true;
}

// Likewise, what was opened in the meantime goes first.
bool UIWindowMgr::ShowHiddenWindows()
{
    bool metAny = false;
    for (UIWindow* window : TopLevelWindows()) {
        if (!window->GetShow() || IsGameOverlay(window))
            continue;
        // A listed window that has reappeared is hidden again and uses up this press. The next
        // press, finding nothing in the way, shows the whole list.
        if (IsHiddenByToggle(window)) {
            window->SetShow(false);
            metAny = true;
        } else if (window->Id() != WindowId::None) { // a balloon or a gauge cannot be closed, and must not hold us up
            DeleteWindow(window->Id());
            metAny = true;
        }
    }
    if (metAny) {
        ClosePlayWindows();
        return false;
    }
    for (const Handle<UIWindow>& window : m_hiddenByToggle) {
        if (window)
            window->SetShow(true);
    }
    MakeWindow(WindowId::MinimapZoom);
    ShowStatusIcons(true);
    return true;
}

// Bypasses DeleteWindow, so no cascade runs from here and AfterClosing does not clear the show
// marks. ReopenSavedWindows can then bring the same windows back.
void UIWindowMgr::RemoveWindowsExcept(const std::vector<UIWindow*>& kept)
{
    for (UIWindow* window : TopLevelWindows()) {
        if (std::ranges::find(kept, window) == kept.end())
            DeleteWndNow(window);
    }
    // Any of the three may point at a window just removed, so all are cleared, even if the chat
    // window held the focus.
    m_capture = m_focus = m_hover = nullptr;
}

void UIWindowMgr::RemoveAllWindows()
{
    RemoveWindowsExcept({});
    m_subChatWnds.clear();
    m_whisperWnds.clear();
    DeleteAllBrowsers();
}

void UIWindowMgr::RemoveAllWindowsExceptChat()
{
    UIWindow* chat = GetWindow(WindowId::Chat);
    if (!chat)
        return RemoveAllWindows();
    // The dungeon window is about to go without ForgetDungeon running. Its position is kept in the
    // session, where PlaceOf finds it when the window is made again.
    if (const UIWindow* dungeon = GetWindow(WindowId::MemorialDungeon); dungeon && Session().m_dungeon.exists) {
        Session().m_dungeon.windowX = dungeon->X();
        Session().m_dungeon.windowY = dungeon->Y();
    }
    std::vector<UIWindow*> kept{chat};
    for (const auto& [key, window] : m_subChatWnds)
        kept.push_back(window.Get());
    RemoveWindowsExcept(kept);
    // The sub chat windows take their place among the edges again when they next move.
    std::erase_if(m_snapRects, [chat](const SnapRect& each) { return each.window != chat; });
}
