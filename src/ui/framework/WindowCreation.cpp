// MakeWindow: reads a window id's row, with the rules of the ids that need more than a row.
#include "base/Numeric.h"
#include "base/Random.h"
#include "core/ClientInfo.h"
#include "replay/CReplayMgr.h"
#include "script/CLuaBridge.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/Options.h"
#include "ui/framework/CSnapMgr.h"
#include "ui/framework/GameLinks.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/framework/WindowTable.h"

namespace {

// Scripts give positions on a screen of this size; PlaceWindowByLua scales them to the real one.
constexpr Size kScriptScreen{1024, 768};
constexpr int kGuildPageCount = 7;
constexpr int kQuestDisplayLayer = 5;

constexpr int kCartMapProperty = 40;
constexpr int kMsgMailRefusedForCart = 1173;
constexpr int kMsgCartRefusedForMail = 1174;
constexpr int kMsgNoCartOnThisMap = 2380;

struct Reopening {
    LayoutId record;
    WindowId window;
};

// ReopenSavedWindows walks this table from the top, so the order of the rows is the order in which
// the windows open.
constexpr Reopening kReopenings[] = {
    {LayoutId::Item, WindowId::Inventory},     {LayoutId::Equip, WindowId::Equip},
    {LayoutId::Option, WindowId::SoundOption}, {LayoutId::SkillList, WindowId::SkillTree},
    {LayoutId::Quest, WindowId::Quest},
};

// Always returns false, so MayOpen can print the reason and refuse in a single return statement.
bool RefuseInChat(int message)
{
    constexpr Bgr kRed{0x0000FF};
    WindowMgr().SendMsg(WindowMgrMsg::ShowChat);
    WindowMgr().SendMsg(WindowMgrMsg::AddChatLine, GetMsgString(message), kRed);
    return false;
}

// Tells the player where a refusal needs explaining.
bool MayOpen(WindowId id)
{
    const UIWindowMgr& manager = WindowMgr();
    switch (id) {
    case WindowId::Messenger:
        return manager.Replay().Allows(ReplayWindowFlag::Party);
    case WindowId::Cart:
        if (Session().GetMapProperty(kCartMapProperty) == 0)
            return RefuseInChat(kMsgNoCartOnThisMap);
        // Cart and mail exclude each other. This is one half of the rule and the mail cases below
        // are the other, so a change to one needs the same change in the other.
        if (manager.IsOpen(WindowId::MailList) || manager.IsOpen(WindowId::MailView))
            return RefuseInChat(kMsgCartRefusedForMail);
        return true;
    case WindowId::MailList:
    case WindowId::MailView:
        // The message is printed only when the cart is open, because || skips its right side once
        // the left is true.
        return !manager.IsOpen(WindowId::Cart) || RefuseInChat(kMsgMailRefusedForCart);
    case WindowId::ItemParamChange:
        return !IsService(ServiceType::Vietnam);
    case WindowId::PetInfo:
        return Session().m_pet.id != kNoActor;
    case WindowId::HomunInfo:
        return Session().m_homun.id != kNoActor;
    case WindowId::MerInfo:
        return Session().m_mercenary.id != kNoActor;
    case WindowId::MemorialDungeon:
        return !Session().m_dungeon.name.empty();
    case WindowId::SeekPartyForm:
        return !manager.IsOpen(WindowId::SeekParty);
    default:
        return true;
    }
}

// Most ids take the size in their row; the cases here depend on session, settings or screen. A
// mergeCount of 12 keeps the row's size, for example, while 13 gives 783 by 400.
Size SizeOf(const WindowRow& row)
{
    constexpr int kNarrowMergeListSlots = 12;
    switch (row.id) {
    case WindowId::Chat:
        return {row.size.width, WindowMgr().m_layout.chat.height};
    case WindowId::Candidate:
        return Config().languageType == LanguageType::Japanese ? Size{120, 212} : row.size;
    case WindowId::PartySetting:
        return Session().GetPartyMemberCount() != 0 ? Size{130, 245} : row.size;
    case WindowId::SelectCharAfterMerge:
        return Session().m_roster.mergeCount > kNarrowMergeListSlots ? Size{783, 400} : row.size;
    case WindowId::WorldMap:
        return ScreenSize();
    default:
        return row.size;
    }
}

// Somewhere in the lower right quarter of the free room, so that watching the pointer does not give the digits away.
// A rejected pair costs two further draws, which replays count on. Where no whole pixel lies strictly between the
// half and the end of the room no draw could ever be accepted, and the pad stands in the middle instead.
Point RandomPadPlace(Size pad)
{
    // The room is the range open to the pad's top left corner, so any place inside it keeps the
    // whole pad on the screen.
    const Size room{ScreenSize().width - pad.width, ScreenSize().height - pad.height};
    // A length of 3 passes, since 2 lies between the half, 1, and the end, 3. A length of 2 fails,
    // as nothing lies between 1 and 2. The second test rules out rooms whose half no draw could
    // exceed, which would keep the loop below running forever.
    const auto hasRoom = [](int length) { return length / 2 + 1 < length && length / 2 < kRandMax; };
    // Where the pad is larger than the screen the room is negative; it is raised to 0, which puts
    // the pad at the edge.
    if (!hasRoom(room.width) || !hasRoom(room.height))
        return {std::max(room.width, 0) / 2, std::max(room.height, 0) / 2};
    // Both ends are excluded: a length of 600 accepts 301 to 599.
    const auto isInFarHalf = [](int at, int length) { return length / 2 < at && at < length; };
    for (;;) {
        const int x = Rand() % room.width;
        const int y = Rand() % room.height;
        if (isInFarHalf(x, room.width) && isInFarHalf(y, room.height))
            return {x, y};
        Rand();
        Rand();
    }
}

// An empty result means the row names no place, and Build then leaves the window where Create put
// it.
std::optional<Point> PlaceOf(const WindowRow& row, Size size)
{
    if (IsOneOf(row.id, WindowId::SecondPasswordInput, WindowId::SecondPasswordEdit))
        return RandomPadPlace(size);
    // A negative coordinate means that no position has been kept, and the row's own place is used
    // instead.
    if (row.id == WindowId::MemorialDungeon && Session().m_dungeon.windowX >= 0 && Session().m_dungeon.windowY >= 0)
        return Point{Session().m_dungeon.windowX, Session().m_dungeon.windowY};
    return row.place ? std::optional(row.place->For(size)) : std::nullopt;
}

bool WantsDetailWindow()
{
    constexpr int kFullDetail = 2;
    return Session().m_isLowMemory && Session().m_options.autoOpenDetailIfLowMemory &&
           Config().display.spriteMode == kFullDetail && Config().display.textureMode == kFullDetail;
}

} // namespace

// A second factory for the same id replaces the first. Construct treats an empty factory like a
// missing one.
void UIWindowMgr::SetFactory(WindowId id, Factory factory)
{
    m_factories[id] = std::move(factory);
}

// Null covers both an id never enrolled and a window that is gone. None has no window of its own:
// during a replay it leads to the last message box.
UIWindow* UIWindowMgr::GetWindow(WindowId id) const
{
    if (id == WindowId::None)
        return g_replayPlaying ? m_lastMessageBox.Get() : nullptr;
    const Handle<UIWindow>* window = ElementAt(m_byId, Raw(id));
    return window ? window->Get() : nullptr;
}

// If MakeWindow returns null, which it also does when a toggle closes the window, the message is
// not sent and the answer is empty.
MsgArg UIWindowMgr::MakeAndSend(WindowId id, WindowMsg msg, const MsgArg& a, const MsgArg& b, const MsgArg& c,
                                const MsgArg& d)
{
    UIWindow* window = MakeWindow(id);
    return window ? window->SendMsg(nullptr, msg, a, b, c, d) : MsgArg();
}

// Null does not always mean that nothing opened: the quest tracker and MessengerOnSavedTab return
// null by design, and a toggle does so after closing its window.
UIWindow* UIWindowMgr::MakeWindow(WindowId id)
{
    // Comes before the checks, so an id that is then refused still moves to the front of m_recent.
    PushRecentWnd(id);
    if (id == WindowId::Guild)
        return OpenGuildPage();
    if (id == WindowId::MessengerOnSavedTab) {
        // The saved radio value picks the button: 0 presses 1, and anything else presses 2.
        if (UIWindow* messenger = MakeWindow(WindowId::Messenger))
            messenger->SendMsg(nullptr, WindowMsg::Command, ButtonId::Radio,
                               m_layout[LayoutId::MessengerGroup].radio != 0 ? 2 : 1);
        return nullptr;
    }
    const WindowRow* row = FindWindowRow(id);
    if (!row || !MayOpen(id))
        return nullptr;
    // That id closes the messenger itself, so an open messenger is stored and closed here and a
    // new one is made below, unless a modal box refuses the closing.
    if (id == WindowId::Messenger)
        DeleteWindow(WindowId::MessengerOnSavedTab);
    UIWindow* window = OpenByRow(*row);
    // The quest tracker is reached through GetWindow only.
    return window && !window->IsRetired() && id != WindowId::QuestDisplay ? window : nullptr;
}

// The page goes by both ids from now on.
UIWindow* UIWindowMgr::OpenGuildPage()
{
    WNDINFO& record = m_layout[LayoutId::Guild];
    if (!record.IsValid())
        record.SetDefault();
    // The saved tab is an offset from the first page: curTab 0 opens GuildInfo and curTab 2 the
    // page two ids further on.
    UIWindow* page = MakeWindow(WindowId::GuildInfo + record.curTab);
    // Enrol also gives the page the Guild id as its own, so closing it by that id takes the path
    // that tries every guild page.
    if (page)
        Enrol(WindowId::Guild, page);
    return page;
}

// The party setting window may be open under its other id and is reused then. A window waiting for
// deletion is not reused, since it would vanish after being handed out.
UIWindow* UIWindowMgr::FindReusable(const WindowRow& row) const
{
    UIWindow* window = GetWindow(row.id);
    if (!window && IsOneOf(row.id, WindowId::PartySetting, WindowId::PartyCreate))
        window = GetWindow(row.id == WindowId::PartySetting ? WindowId::PartyCreate : WindowId::PartySetting);
    return IsQueuedForDeletion(window) ? nullptr : window;
}

// The row's kind decides what happens to a window that is already open: it is kept, closed,
// replaced or joined by another. Kinds without a case here keep it, and it goes on to AfterOpening
// with isNew false.
UIWindow* UIWindowMgr::OpenByRow(const WindowRow& row)
{
    UIWindow* window = FindReusable(row);
    if (window) {
        switch (row.kind) {
        case MakeKind::Once:
            return nullptr;
        case MakeKind::Toggle:
            DeleteWindow(row.id);
            return nullptr;
        case MakeKind::Replace:
            // The purchase prompt is closed as the player would close it, which a modal box refuses: the new one
            // then opens beside it.
            if (row.id == WindowId::VendingConfirm)
                DeleteWindow(row.id);
            else
                PostDeleteWnd(window);
            // From here Replace is like Further: clearing the pointer makes isNew true, so a new
            // window is built and takes over the id.
            [[fallthrough]];
        case MakeKind::Further:
            window = nullptr;
            break;
        default:
            break;
        }
    }

    const bool isNew = !window;
    if (row.kind == MakeKind::Scripted)
        window = PlaceWindowByLua(row, window);
    else if (isNew)
        window = Build(row);
    if (!window)
        return nullptr;
    // Construct has already enrolled a new window. This matters for a reused one, such as a party
    // window opened as PartySetting and now asked for as PartyCreate.
    Enrol(row.id, window);
    AfterOpening(*window, row, isNew);
    return window;
}

// Enrolled at once, so that the window can be found while it sets itself up.
std::unique_ptr<UIWindow> UIWindowMgr::Construct(WindowId id)
{
    const Factory* factory = FindValue(m_factories, id);
    std::unique_ptr<UIWindow> window = factory && *factory ? (*factory)() : nullptr;
    if (window)
        Enrol(id, window.get());
    return window;
}

void UIWindowMgr::Enrol(WindowId id, UIWindow* window)
{
    // The quest tracker is held by its reference alone: it is never registered under its id, and so keeps none.
    if (id != WindowId::QuestDisplay)
        window->SetId(id);
    m_byId[Raw(id)] = window;
}

// Checks every entry, because a window can stand under two ids at once, as a guild page does. One
// left behind would let the closing window be found again.
void UIWindowMgr::Forget(const UIWindow* window)
{
    for (Handle<UIWindow>& entry : m_byId) {
        if (entry == window)
            entry = nullptr;
    }
}

UIWindow* UIWindowMgr::Build(const WindowRow& row)
{
    std::unique_ptr<UIWindow> made = Construct(row.id);
    if (!made)
        return nullptr;
    // The reference is taken now because made is empty once it has been moved into Insert, while
    // the window itself lives on.
    UIWindow& window = *made;
    if (row.id == WindowId::Navigation)
        RecordMakeWindow(row.id);

    // Size comes before place, since PlaceOf works from the window's extent.
    window.Create(SizeOf(row));
    if (const std::optional<Point> place = PlaceOf(row, window.Extent()))
        window.Move(*place);
    if (row.flags & WindowRow::Hidden)
        window.SetShow(false);
    // With this flag the window gets its layout before it is inserted; without it, after
    // insertion. The two tests are opposites, so SendLayout is called exactly once.
    if (row.flags & WindowRow::LayoutFirst)
        SendLayout(window, row);

    Insert(std::move(made), row.id != WindowId::Illust);
    if (row.id == WindowId::QuestDisplay)
        window.SetLayer(kQuestDisplayLayer);
    if (IsOneOf(row.id, WindowId::Illust, WindowId::QuestDisplay))
        SortByLayer();

    if (!(row.flags & WindowRow::LayoutFirst))
        SendLayout(window, row);
    // BasicInfo becomes the snapping master and is not also added as a snapping window, whatever
    // its flags say.
    if (row.id == WindowId::BasicInfo)
        SnapMgr().SetMaster(&window);
    else if (row.flags & WindowRow::Snaps)
        SnapMgr().AddSnapWnd(&window);
    return &window;
}

// The script is asked first, also for a window that is open already: without its answer there is no window.
UIWindow* UIWindowMgr::PlaceWindowByLua(const WindowRow& row, UIWindow* open)
{
    Size size;
    Point scripted;
    if (!LuaBridge().Call("GetWindowInfo", {row.id}, size.width, size.height, scripted.x, scripted.y))
        return nullptr;
    // The product is taken in 64 bits so that it cannot overflow before the division. On a screen
    // 1920 wide, a scripted x of 512 becomes 1920 * 512 / 1024 = 960.
    const Point scaled{Divide(int64_t{ScreenSize().width} * scripted.x, kScriptScreen.width),
                       Divide(int64_t{ScreenSize().height} * scripted.y, kScriptScreen.height)};
    if (open)
        return open;
    std::unique_ptr<UIWindow> made = Construct(row.id);
    if (!made)
        return nullptr;
    if (row.id == WindowId::SearchStore)
        Session().m_storeSearch.windowOpen = true;

    // DeleteWindow records this rectangle, so the place where the window was last closed comes
    // before the option values.
    const Rect* last = FindValue(m_closedRects, row.id);
    const Point wanted =
        last ? last->Origin() : Point{GetLuaOptionValue("", scaled.x), GetLuaOptionValue("", scaled.y)};
    made->Create(size);
    // The wanted place may date from a larger screen. If the window would not be on the screen
    // there, the script's scaled place is used.
    made->Move(IsOnScreen(Rect::Of(wanted, made->Extent())) ? wanted : scaled);
    UIWindow* window = AddWindow(std::move(made));
    SendLayout(*window, row);
    return window;
}

// The window receives a pointer to the manager's own record, not a copy. A row without a record
// sends nothing unless NullLayout asks for the message with no record.
void UIWindowMgr::SendLayout(UIWindow& window, const WindowRow& row)
{
    if (row.layout != LayoutId::None)
        window.SendMsg(nullptr, row.id == WindowId::ChatRoom ? WindowMsg::ApplyRoomLayout : WindowMsg::ApplyLayout,
                       &m_layout[row.layout]);
    else if (row.flags & WindowRow::NullLayout)
        window.SendMsg(nullptr, WindowMsg::ApplyLayout);
}

// What happens on every call, whether the window is new or reused.
void UIWindowMgr::AfterOpening(UIWindow& window, const WindowRow& row, bool isNew)
{
    const BusyScope busy(window);
    if (IsOneOf(row.id, WindowId::Chat, WindowId::ItemComparison))
        window.SendMsg(nullptr, WindowMsg::ApplyLayout);
    if (row.id == WindowId::Illust && !isNew)
        window.SendMsg(nullptr, WindowMsg::SetIllustFrame, -1);

    // The Hidden flag applied in Build does not last for the kinds listed here, since they are
    // shown on every call. Other kinds keep the visibility they have.
    if (IsOneOf(row.id, WindowId::SubChatStatus, WindowId::SubChatBattle))
        window.SetShow(false); // until the chat window shows it
    else if (row.id == WindowId::BasicInfo)
        window.SetShow(Replay().Allows(ReplayWindowFlag::BasicInfo));
    else if (IsOneOf(row.kind, MakeKind::Single, MakeKind::Replace, MakeKind::Scripted))
        window.SetShow(true);

    // ReopenSavedWindows looks at this mark, and AfterClosing clears it.
    if (row.flags & WindowRow::Reopens)
        m_layout[row.layout].show = 1;
    if (row.closes != WindowId::None)
        DeleteWindow(row.closes);
    if (row.opens != WindowId::None)
        MakeWindow(row.opens);

    switch (row.id) {
    case WindowId::BasicInfo:
        if (g_replayPlaying && IsOpen(WindowId::ButtonStrip))
            GetWindow(WindowId::ButtonStrip)->SetShow(window.GetShow());
        // Making BasicInfo is what restores the player's other windows, and a further call that
        // reuses it goes through them again.
        ReopenSavedWindows();
        break;
    case WindowId::SelectChar:
        ForgetCharacterTimers();
        break;
    case WindowId::MemorialDungeon:
        // RemoveAllWindowsExceptChat keeps the window's position only while this is set.
        Session().m_dungeon.exists = true;
        break;
    case WindowId::WorldMap:
        // The order matters: Navigation is raised second so that it lies above the map, which
        // fills the screen.
        BringToTop(&window);
        BringToTop(GetWindow(WindowId::Navigation));
        break;
    default:
        break;
    }
    // Comes last, when the windows this one closes and opens have been dealt with.
    window.OnOpened();
}

void UIWindowMgr::ReopenSavedWindows()
{
    for (const Reopening& each : kReopenings) {
        if (m_layout[each.record].show)
            MakeWindow(each.window);
    }
    if (IsOnOutdoorMap())
        MakeWindow(WindowId::MinimapZoom);
    // Called even when the saved value is false, because the call also makes the window and leaves
    // it hidden. The shortcut bar below works the same way.
    SetWindowShow(WindowId::Chat, m_layout.chat.show);
    SetWindowShow(WindowId::Shortcut, m_layout[LayoutId::Shortcut].show);
    // Makes the prompt ahead of time and keeps it hidden.
    SetWindowShow(WindowId::ItemCount, false);
    // Opened by the saved tab's id, so the messenger comes back on the tab its record names.
    if (m_layout[LayoutId::MessengerGroup].show)
        MakeWindow(WindowId::MessengerOnSavedTab);
    if (WantsDetailWindow())
        MakeWindow(WindowId::DetailLevel);
}
