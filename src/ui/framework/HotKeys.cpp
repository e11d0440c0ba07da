// What the hot keys do. The scripts bind keys to these behaviours by number.
#include "session/HotKeys.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "core/ModeMsg.h"
#include "gamemode/GameMsg.h"
#include "net/Send.h"
#include "replay/CReplayMgr.h"
#include "script/CLuaBridge.h"
#include "session/CSession.h"
#include "session/ChatCommands.h"
#include "ui/framework/GameLinks.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// No range that OnHotKey tests holds -1 and no row of the table has it, so handing it on runs
// nothing and gives false.
constexpr int kNoBehaviour = -1;
// The macros end where the flag emotions begin, at 210, so RunMacro gets 0 to 9.
constexpr int kFirstMacro = 200;
constexpr int kFirstFlagEmotion = 210;
constexpr int kLastFlagEmotion = 219;
constexpr size_t kLongestMacro = 255;
constexpr int kSitStandCommand = 22;

constexpr uint16_t kOpenCashShopPacket = 0x0844;
constexpr uint16_t kCloseCashShopPacket = 0x084A;
constexpr uint16_t kBankInfoPacket = 0x09AB;

// The emotions that show a country's flag, from the first such hot key on; 0 for none.
struct FlagEmotions {
    ServiceType service;
    // A row that lists fewer than nine is filled up with zeros, so Brazil's single 51 leaves the
    // other eight keys without an emotion.
    std::array<int, 9> emotions;
};

constexpr FlagEmotions kFlagEmotions[] = {
    {ServiceType::Korea, {13, 35, 48, 49, 50, 51, 64, 66, 67}},
    {ServiceType::Russia, {66, 67, 13, 35, 48, 49, 50, 51, 64}},
    {ServiceType::Taiwan, {0, 0, 0, 0, 0, 0, 64}},
    {ServiceType::Indonesia, {13, 35}},
    {ServiceType::Philippines, {0, 0, 48}},
    {ServiceType::Malaysia, {0, 0, 0, 49, 50}},
    {ServiceType::India, {64}},
    {ServiceType::Brazil, {51}},
};

void SendFlagEmotion(int number)
{
    // For Brazil, key 210 comes here as number 0 and sends 51; key 211 comes as 1, finds 0 and
    // sends nothing. A service without a row sends nothing either.
    const FlagEmotions* row = FindRow(kFlagEmotions, &FlagEmotions::service, Config().serviceType);
    // Keys 210 to 219 give the numbers 0 to 9, one more than a row holds, so this relies on a null
    // for a number past the end.
    const int* emotion = row ? ElementAt(row->emotions, number) : nullptr;
    if (emotion && *emotion != 0)
        SendToGame(GameMsg::Emotion, *emotion);
}

// The chosen target can outlast the guild, party or clan it stands for, so membership is asked
// anew each time; without it the line goes out as ordinary chat.
GameMsg ChatMessageOfTarget()
{
    const ChatTarget target = Session().m_chat.chatMode;
    if (target == ChatTarget::Guild && PlayerHasGuild())
        return GameMsg::GuildChat;
    if (target == ChatTarget::Party && Session().GetPartyMemberCount() != 0)
        return GameMsg::PartyChat;
    return target == ChatTarget::Clan && PlayerHasClan() ? GameMsg::ClanChat : GameMsg::Chat;
}

void RunMacro(int number)
{
    // The number indexes the shortcuts without a test of its own and depends on the range in
    // OnHotKey. The line is a copy of its own, at most 255 bytes long.
    const std::string line(CutToBytes(Session().m_chat.emotionShortcuts[number], kLongestMacro));
    // A command goes the way of a submitted chat line and ends here, so none of the chat targets
    // receives it as speech.
    if (line.starts_with('/')) {
        SubmitChatLine(line);
        return;
    }
    // The message sent next names only the kind of chat and carries no text, so the line has to be
    // stored first.
    WindowMgr().SetLastChatLine(line);
    SendToGame(ChatMessageOfTarget());
}

// Window and button are template arguments so that each pair becomes a function without
// parameters, the only kind that Behaviour::run can point to. Toggle and Make do the same for a
// window.
template <WindowId window, ButtonId button> void Press()
{
    SendToWindow(window, WindowMsg::Command, button);
}

template <WindowId window> void Toggle()
{
    WindowMgr().ToggleWindow(window);
}

template <WindowId window> void Make()
{
    WindowMgr().MakeWindow(window);
}

// Closes the messenger when it shows that list already.
template <int list> void ToggleMessenger()
{
    UIWindowMgr& manager = WindowMgr();
    // A reference into the saved layout: writing to it chooses the tab on which the window made
    // below will open.
    int& shownList = manager.m_layout[LayoutId::MessengerGroup].radio;
    const bool closed = manager.DeleteWindow(WindowId::MessengerOnSavedTab);
    // The exchange stands first so that the list is stored whether or not a window was closed.
    // With list 0 open, the key for 1 closes the window, finds 0 differs from 1 and opens it again
    // on 1; the key for 0 finds them equal and leaves it closed.
    if (std::exchange(shownList, list) != list || !closed)
        manager.MakeWindow(WindowId::MessengerOnSavedTab);
}

void ToggleGuild()
{
    WindowMgr().ToggleWindow(PlayerHasGuild() ? WindowId::Guild : WindowId::GuildHelper);
}

// Opaque, translucent, gone.
void CycleMinimap()
{
    UIWindowMgr& manager = WindowMgr();
    if (manager.IsOpen(WindowId::WorldMap) || !IsMinimapAvailable())
        return;
    // The colour lives in the layout and is the only memory of the step reached, besides whether
    // the window is open.
    Argb& colour = manager.m_layout.minimap.colour;
    if (colour == MinimapOptions::kOpaque) {
        colour = MinimapOptions::kTranslucent;
    } else if (!manager.DeleteWindow(WindowId::MinimapZoom)) {
        manager.MakeWindow(WindowId::MinimapZoom);
        colour = MinimapOptions::kOpaque;
    }
}

void StepShortcutRows()
{
    constexpr int kBottomEdge = 3;
    SendToWindow(WindowId::Shortcut, WindowMsg::Resize, kBottomEdge, WindowMgr().m_layout[LayoutId::Shortcut].show);
}

// A hidden chat is only shown, its height untouched. A visible one takes the step and is then
// hidden too, unless typing mode is on.
void StepChatHeight()
{
    UIWindowMgr& manager = WindowMgr();
    UIWindow* chat = manager.GetWindow(WindowId::Chat);
    if (!chat)
        return;
    if (chat->GetShow()) {
        chat->SendMsg(nullptr, WindowMsg::StepChatHeight);
        if (!manager.m_typingMode)
            manager.SetWindowShow(WindowId::Chat, false);
    } else {
        manager.SetWindowShow(WindowId::Chat, true);
    }
    // Both branches may have changed what is visible, so the input line is brought up to date
    // after either.
    chat->SendMsg(nullptr, WindowMsg::UpdateInputLine);
}

// Unlike Toggle, this keeps a window that exists and flips its visibility; only the first press,
// or one after the window was deleted elsewhere, makes it.
void ToggleDungeon()
{
    if (UIWindow* window = WindowMgr().GetWindow(WindowId::MemorialDungeon))
        window->SetShow(!window->GetShow());
    else
        WindowMgr().MakeWindow(WindowId::MemorialDungeon);
}

// A companion exists for the hot keys when its id is not kNoActor; both the information windows
// and the stand-by order depend on this.
template <Companion companion> bool HasCompanion()
{
    return (companion == Companion::Homunculus ? Session().m_homun.id : Session().m_mercenary.id) != kNoActor;
}

template <Companion companion, WindowId window> void ToggleCompanionInfo()
{
    if (HasCompanion<companion>())
        Toggle<window>();
}

template <Companion companion> void StandBy()
{
    if (HasCompanion<companion>())
        OrderStandBy(companion);
}

void TogglePartySetting()
{
    // Closing is tried before the party is looked at, so the window can still be closed once the
    // party is gone. Only opening needs members.
    if (!WindowMgr().DeleteWindow(WindowId::PartySetting) && Session().GetPartyMemberCount() != 0)
        WindowMgr().MakeWindow(WindowId::PartySetting);
}

void ToggleTyping()
{
    UIWindowMgr& manager = WindowMgr();
    if (!manager.m_typingModeAllowed || !manager.IsOpen(WindowId::Chat))
        return;
    // The chat's input line is toggled if it has the focus or if no edit has it. An edit of
    // another window keeps its focus and gets only the submit below.
    if (manager.IsChatEditFocused() || !manager.GetFocusEdit())
        SendToWindow(WindowId::Chat, WindowMsg::ToggleInputLine);
    // The focus is asked for again because the toggle may have moved it or taken it away.
    if (UIWindow* focus = manager.GetFocusEdit())
        focus->SendMsg(nullptr, WindowMsg::Submit);
}

void ToggleBasicInfoDetails()
{
    SendToWindow(WindowId::BasicInfo, WindowMsg::ToggleDetails);
    SendToWindow(WindowId::BasicInfo, WindowMsg::Refresh);
}

// The two directions differ: opening only sends a request and makes no window here, while closing
// tells the server and deletes the window at once.
void ToggleCashShop()
{
    if (!WindowMgr().IsOpen(WindowId::CashShop))
        return SendPacket(Packet(kOpenCashShopPacket));
    SendPacket(Packet(kCloseCashShopPacket));
    WindowMgr().DeleteWindow(WindowId::CashShop);
}

void PlayOrPause()
{
    // The button is chosen from the paused state before the command goes out, since the command
    // may change that state. Only then are the two buttons swapped.
    SendToWindow(WindowId::ReplayControl, WindowMsg::Command,
                 WindowMgr().Replay().IsPaused() ? ButtonId::ReplayStart : ButtonId::ReplayPause);
    SendToWindow(WindowId::ReplayControl, WindowMsg::SwapPlayPause);
}

void ToggleNavigation()
{
    // Closing goes through the window's own Close button instead of DeleteWindow, so whatever the
    // window does on that command takes place.
    if (WindowMgr().IsOpen(WindowId::Navigation))
        Press<WindowId::Navigation, ButtonId::Close>();
    else
        Make<WindowId::Navigation>();
}

void ToggleBank()
{
    // An open bank closes locally. Otherwise only a request with the account id goes out, and no
    // window is made here.
    if (WindowMgr().IsOpen(WindowId::Bank))
        WindowMgr().DeleteWindow(WindowId::Bank);
    else
        SendPacket(Packet(kBankInfoPacket).U32(Session().m_account.aid));
}

// What must be there for a behaviour to act: the basic information window open, or a replay
// playing. RunBehaviour checks it.
enum class Needs { Nothing, BasicInfo, Playback };

// When a behaviour works during playback.
struct InPlayback {
    bool always = false;
    // With a flag, the behaviour works during playback only if the replay has that window flag.
    std::optional<ReplayWindowFlag> flag;

    // Neither constructor is explicit, so that a row of the table can name a flag or kAlways
    // directly. The default is a behaviour that does not work in playback.
    constexpr InPlayback(bool allowed = false) : always(allowed) {}
    constexpr InPlayback(ReplayWindowFlag with) : flag(with) {}
};

constexpr InPlayback kAlways{true};

struct Behaviour {
    int number = 0;
    // A plain function pointer, which keeps the table constexpr; the lambdas in it must therefore
    // capture nothing.
    void (*run)() = nullptr;
    Needs needs = Needs::Nothing;
    InPlayback inPlayback = {};
};

using Flag = ReplayWindowFlag;

// OnHotKey looks here before it tries the number ranges, so a row takes precedence over them. A
// row that stops after its function needs nothing and does not work during playback.
constexpr Behaviour kBehaviours[] = {
    {100, Press<WindowId::BasicInfo, ButtonId::Minimize>, Needs::Nothing, Flag::BasicInfo},
    {101, Press<WindowId::BasicInfo, ButtonId::Equip>, Needs::Nothing, Flag::Equip},
    {102, Press<WindowId::BasicInfo, ButtonId::Skills>, Needs::Nothing, Flag::Skill},
    {103, Press<WindowId::BasicInfo, ButtonId::Quest>, Needs::Nothing, kAlways},
    {104, ToggleMessenger<0>, Needs::BasicInfo, Flag::Party},
    {105, ToggleMessenger<1>, Needs::BasicInfo, Flag::Party},
    {106, Press<WindowId::BasicInfo, ButtonId::ChatRoom>},
    {107, Press<WindowId::BasicInfo, ButtonId::Cart>, Needs::Nothing, Flag::Item},
    {108, Toggle<WindowId::WorldMap>, Needs::BasicInfo, kAlways},
    {109, Press<WindowId::BasicInfo, ButtonId::Inventory>, Needs::Nothing, Flag::Item},
    {110, ToggleGuild, Needs::BasicInfo},
    {111, Toggle<WindowId::EmotionList>, Needs::BasicInfo},
    {112, [] { SendToGame(GameMsg::ChatCommand, kSitStandCommand); }},
    {113, CycleMinimap, Needs::Nothing, kAlways},
    {114, Toggle<WindowId::Emotion>, Needs::BasicInfo},
    {115, Toggle<WindowId::CommandList>, Needs::BasicInfo, kAlways},
    {116, [] { WindowMgr().ToggleHideWindows(); }},
    {117, StepShortcutRows, Needs::Nothing, Flag::Shortcut},
    {118, [] { WindowMgr().SetWindowShow(WindowId::Chat, !WindowMgr().m_layout.chat.show); }, Needs::BasicInfo,
     Flag::Chat},
    {119, StepChatHeight, Needs::Nothing, Flag::Chat},
    {120, [] { SendToGame(GameMsg::ToggleGauge); }, Needs::Nothing, kAlways},
    {121, [] { SendToMode(ModeMsg::Screenshot); }},
    {122, ToggleDungeon, Needs::Nothing, Flag::Equip},
    {123, Toggle<WindowId::PetInfo>, Needs::BasicInfo, Flag::Equip},
    {124, ToggleCompanionInfo<Companion::Homunculus, WindowId::HomunInfo>, Needs::BasicInfo, Flag::Equip},
    {125, ToggleCompanionInfo<Companion::Mercenary, WindowId::MerInfo>, Needs::BasicInfo},
    {126, StandBy<Companion::Homunculus>},
    {127, StandBy<Companion::Mercenary>},
    {128, Toggle<WindowId::FriendOption>, Needs::BasicInfo},
    {129, TogglePartySetting, Needs::BasicInfo},
    {131, ToggleTyping, Needs::BasicInfo},
    {132, ToggleBasicInfoDetails},
    {133, Make<WindowId::SeekPartyForm>},
    {134, Make<WindowId::SeekPartyList>},
    {135, [] { Session().m_options.showCellCursor = !Session().m_options.showCellCursor; }},
    {137, ToggleCashShop, Needs::BasicInfo},
    {138, Press<WindowId::ButtonStrip, ButtonId::Record>},
    {139, PlayOrPause, Needs::Playback, kAlways},
    {140, Press<WindowId::ReplayControl, ButtonId::ReplayFaster>, Needs::Playback, kAlways},
    {141, Press<WindowId::ReplayControl, ButtonId::ReplaySlower>, Needs::Playback, kAlways},
    {142, ToggleNavigation},
    {144, Toggle<WindowId::ClanInfo>, Needs::BasicInfo},
    {146, ToggleBank},
    {147, [] {}}, // reserved: they only use up their keys
    {148, [] {}},
};

// The result tells whether the key is used up, not whether anything happened. Key 108 without the
// basic information window does nothing and still gives true; key 110 during playback gives false.
bool RunBehaviour(const Behaviour& behaviour)
{
    const ReplayLink& replay = WindowMgr().Replay();
    const InPlayback& rule = behaviour.inPlayback;
    // Outside playback the rule is not looked at. During it, a behaviour passes by being allowed
    // outright or by a flag that the replay has.
    if (g_replayPlaying && !rule.always && !(rule.flag && replay.HasWindowFlag(*rule.flag)))
        return false;
    const bool isLacking = (behaviour.needs == Needs::BasicInfo && !WindowMgr().IsOpen(WindowId::BasicInfo)) ||
                           (behaviour.needs == Needs::Playback && !g_replayPlaying);
    if (!isLacking)
        behaviour.run();
    return true;
}

// Shift is held to force a skill on a target, so a skill's own key must work with it too.
int FindSkillSlotOfKey(Key key)
{
    constexpr int kShortcutSet = 0;
    const auto& slots = Session().m_shortcuts.slots;
    // The slot indexes both the hot keys and the shortcuts, so the smaller count bounds the
    // search.
    const int count = std::min(GetOriginalHotKeyCount(kShortcutSet), CountOf(slots));
    for (int slot = 0; slot < count; ++slot) {
        // Only the key is compared, not its modifier, and only for slots that hold a skill; an
        // item's key with Shift finds nothing.
        if (slots[slot].isSkill && GetHotKey(kShortcutSet, slot).key == Raw(key))
            return slot;
    }
    return kNoBehaviour;
}

} // namespace

int UIWindowMgr::GetHotKeyBehavior() const
{
    int behaviour = kNoBehaviour;
    LuaBridge().Call("GetBehaviorOfHotKey", {m_key, m_modifier}, behaviour);
    // The scripts come first, and the search is made only if they bind nothing to the key with
    // Shift. While the player types, Shift belongs to the text, so no skill is looked for. The
    // slot found is returned as it is, since slot numbers are behaviours themselves.
    if (behaviour == kNoBehaviour && m_modifier == Key::Shift && !m_typingMode && !IsFocusInOtherWnd())
        return FindSkillSlotOfKey(m_key);
    return behaviour;
}

// Takes the number from GetHotKeyBehavior: first the table, then the ranges for shortcut slots,
// macros and flag emotions. False means that the key was not used here.
bool UIWindowMgr::OnHotKey(int behaviour)
{
    if (const Behaviour* row = FindRow(kBehaviours, &Behaviour::number, behaviour))
        return RunBehaviour(*row);
    // The ranges below have no playback rules, so slots, macros and flag emotions are all refused
    // while a replay plays.
    if (g_replayPlaying)
        return false;

    constexpr int kSlots = ShortcutState::kSlotsPerPage;
    // Slots are numbered on through the pages: the remainder is the place within a page and the
    // quotient is the page, so number kSlots is the first place of the second page.
    if (InRange(behaviour, 0, ShortcutState::kSlotCount - 1))
        SendToWindow(WindowId::Shortcut, WindowMsg::UseSlot, behaviour % kSlots, behaviour / kSlots);
    else if (InRange(behaviour, kFirstMacro, kFirstFlagEmotion - 1))
        RunMacro(behaviour - kFirstMacro);
    else if (InRange(behaviour, kFirstFlagEmotion, kLastFlagEmotion))
        SendFlagEmotion(behaviour - kFirstFlagEmotion);
    else
        return false;
    return true;
}
