// The buttons of the Esc menu and of the button strip, and what each does.
#include "ui/game/UIEscOptionWnd.h"

#include "base/Numeric.h"
#include "gamemode/CGameMode.h"
#include "gamemode/GameMsg.h"
#include "guide/CEntryQueueMgr.h"
#include "net/Send.h"
#include "replay/CReplayMgr.h"
#include "script/Messages.h"
#include "session/CGuildInfo.h"
#include "session/CSession.h"
#include "session/TextRules.h"
#include "ui/controls/UIButton.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

#include <span>

namespace {

// Builds two menus from constant tables and runs what their buttons ask for. The Esc menu makes a
// button for each row of kMenuEntries, then picks which of them to place from the player's state
// at creation, so a later death or revival does not rearrange an open menu. The strip pairs each
// button with a plain function in kStripButtons; a press looks the row up by id and calls it,
// unless a replay is playing and the recording does not allow it. Layout and drawing of the strip
// share one test for hidden buttons.
constexpr int kMsgTitle = 1483;
constexpr int kMsgAskSavePoint = 1548;
constexpr int kStateCanRevive = 580;
constexpr uint16_t kBankInfoPacket = 0x09AB;

// OnCommand tells the menu entries apart by these ids alone, so they must differ from each other
// and from Quit, Cancel and Revive.
constexpr ButtonId kGraphics{331};
constexpr ButtonId kSound{332};
constexpr ButtonId kHotKeys{333};
constexpr ButtonId kCharacters{334};
constexpr ButtonId kSavePoint{335};

struct MenuEntry {
    std::string_view picture;
    ButtonId id;
};

// All eight are made; a layout shows some of them in the order given and parks the rest.
constexpr MenuEntry kMenuEntries[] = {
    {"esc_01", kCharacters},    {"esc_06", kGraphics},        {"esc_07", kSound},           {"esc_08", kHotKeys},
    {"esc_09", ButtonId::Quit}, {"esc_02", ButtonId::Cancel}, {"esc_05", ButtonId::Revive}, {"esc_10", kSavePoint},
};

enum class MenuLayout { Alive, Dead, DeadCanRevive };

// Rows of kMenuEntries, top to bottom.
std::span<const int> ShownEntries(MenuLayout layout)
{
    // These are indexes into kMenuEntries, so reordering that table changes the menus: {7, 5}
    // gives save point, then cancel. The arrays are static because the returned span only points
    // at them.
    static constexpr int kAlive[] = {0, 1, 2, 3, 4, 5};
    static constexpr int kDead[] = {7, 5};
    static constexpr int kDeadCanRevive[] = {6, 7, 5};
    switch (layout) {
    case MenuLayout::Dead:
        return kDead;
    case MenuLayout::DeadCanRevive:
        return kDeadCanRevive;
    default:
        return kAlive;
    }
}

MenuLayout LayoutOfPlayer()
{
    // Without a game mode the player counts as alive, which gives the full menu.
    const CGameMode* mode = GameMode();
    if (!mode || !mode->m_isPlayerDead)
        return MenuLayout::Alive;
    // Either the item or the state is enough to put the revive button above the save point.
    if (mode->HasEscapeItem() || Session().IsStateActive(kStateCanRevive))
        return MenuLayout::DeadCanRevive;
    return MenuLayout::Dead;
}

// Turns a window id into a function without arguments, the only shape that StripButton::press can
// hold.
template <WindowId id> void Toggle()
{
    WindowMgr().ToggleWindow(id);
}

// The guild page for a guild id above 0, the guild helper for any other.
void ToggleGuild()
{
    WindowMgr().ToggleWindow(g_guildInfo.m_guildId > 0 ? WindowId::Guild : WindowId::GuildHelper);
}

// The recorder's window is toggled only while the recorder is idle; in any other state the press
// just prints a line and leaves the window as it is.
void ToggleRecorder()
{
    if (ReplayMgr().State() == kReplayIdle)
        Toggle<WindowId::ReplayRecControl>();
    else
        TellPlayer("REC End please");
}

// While the player waits in a queue, a press sends the queue's name and does not touch the window.
void ToggleBattlefield()
{
    if (EntryQueueMgr().IsWaiting())
        EntryQueueMgr().SendQueueName();
    else
        Toggle<WindowId::EntryQueue>();
}

// An open navigation window gets its own Close command, so its command handler takes part in
// closing; ToggleWindow would not go through this path.
void ToggleNavigation()
{
    if (WindowMgr().IsOpen(WindowId::Navigation))
        SendToWindow(WindowId::Navigation, WindowMsg::Command, ButtonId::Close);
    else
        WindowMgr().MakeWindow(WindowId::Navigation);
}

// Opens no window: the press only sends a request that carries the account id.
void AskForBank()
{
    SendPacket(Packet(kBankInfoPacket).U32(Session().m_account.aid));
}

struct StripButton {
    std::string_view picture;
    ButtonId id;
    void (*press)();
    // Rows that name no endings get the digit set; the pictures ending in an underscore ask for
    // letters.
    ButtonEndings endings = kDigits123;
};

// In the order in which they are made and drawn.
constexpr StripButton kStripButtons[] = {
    {"basic_interface\\info", ButtonId::Equip, Toggle<WindowId::Equip>},
    {"basic_interface\\skill", ButtonId::Skills, Toggle<WindowId::SkillTree>},
    {"basic_interface\\item", ButtonId::Inventory, Toggle<WindowId::Inventory>},
    {"basic_interface\\map", ButtonId::WorldMap, Toggle<WindowId::WorldMap>},
    {"basic_interface\\party", ButtonId::Messenger, Toggle<WindowId::MessengerOnSavedTab>},
    {"basic_interface\\guild", ButtonId::Guild, ToggleGuild},
    {"basic_interface\\quest", ButtonId::Quest, Toggle<WindowId::Quest>},
    {"basic_interface\\option", ButtonId::Option, Toggle<WindowId::EscOption>},
    {"basic_interface\\booking", ButtonId::PartyBooking, Toggle<WindowId::SeekPartyList>},
    {"replay_interface\\rec", ButtonId::Record, ToggleRecorder},
    {"basic_interface\\btn_battle_field", ButtonId::Battlefield, ToggleBattlefield},
    {"navigation_interface\\btn_Navigation_", ButtonId::Navigation, ToggleNavigation, kLettersABC},
    {"basic_interface\\btn_bank_", ButtonId::Bank, AskForBank, kLettersABC},
};

// Nothing works while the recording's window box ("ALL") was off.
bool WorksInPlayback(ButtonId id)
{
    const ReplayLink& replay = WindowMgr().Replay();
    // This test comes first, so without the "ALL" option the single window flags count for
    // nothing.
    if (!ReplayMgr().HasOption(ReplayOption::All))
        return false;
    switch (id) {
    case ButtonId::Inventory:
        return replay.HasWindowFlag(ReplayWindowFlag::Item);
    case ButtonId::Equip:
        return replay.HasWindowFlag(ReplayWindowFlag::Equip);
    case ButtonId::Skills:
        return replay.HasWindowFlag(ReplayWindowFlag::Skill);
    case ButtonId::Messenger:
        return replay.HasWindowFlag(ReplayWindowFlag::Party);
    default:
        // The map and the quest list need no flag of their own. Every other id is refused, among
        // them those that send requests, such as the bank.
        return IsOneOf(id, ButtonId::WorldMap, ButtonId::Quest);
    }
}

// LayoutButtons and DrawToScreen both ask this, so a hidden button takes no room and is not
// painted. Only the battlefield button depends on an option.
bool IsOffered(const UIWindow& button)
{
    return button.ControlId() != ButtonId::Battlefield || Session().m_options.showBattleFieldIcon;
}

} // namespace

void UIEscOptionWnd::OnCreate(int width, int)
{
    for (const MenuEntry& entry : kMenuEntries)
        AddButton({.picture = entry.picture, .id = entry.id, .endings = kLettersABC});
    constexpr int kPitch = 23;
    int y = kTitleBarHeight + 5;
    for (int row : ShownEntries(LayoutOfPlayer())) {
        // FindButton is used unchecked, which holds because the loop above has made a button for
        // every row of the table.
        FindButton(kMenuEntries[row].id)->Move({29, y});
        y += kPitch;
    }
    // The height follows the number of entries: six add 5 + 6 * 23 + 2 = 145 to the title bar, two
    // add 53.
    Resize({width, y + 2});
}

void UIEscOptionWnd::OnDraw()
{
    DrawBodyBg(
        DrawTitleBar(fmt::format("{} ({})", GetMsgString(kMsgTitle), FormatIdCode(Session().m_account.aid)), false));
}

// Graphics, sound and hot keys leave the menu open under the window they toggle; the other entries
// close it. A refused save point question matches no later branch, so the menu stays.
void UIEscOptionWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    UIWindowMgr& manager = WindowMgr();
    if (id == kGraphics) {
        Toggle<WindowId::DetailLevel>();
    } else if (id == kSound) {
        Toggle<WindowId::SoundOption>();
    } else if (id == kHotKeys) {
        Toggle<WindowId::HotKey>();
    } else if (id == kCharacters) {
        SendToGame(GameMsg::Restart, 1);
        manager.DeleteWindow(WindowId::EscOption);
        manager.DeleteWindow(WindowId::SeekParty);
    } else if (id == kSavePoint && AskPlayer(GetMsgString(kMsgAskSavePoint))) {
        SendToGame(GameMsg::Restart, 0);
        manager.DeleteWindow(WindowId::EscOption);
    } else if (id == ButtonId::Revive) {
        SendToGame(GameMsg::Revive);
        manager.DeleteWindow(WindowId::EscOption);
    } else if (IsOneOf(id, ButtonId::Quit, ButtonId::Cancel)) {
        // Quit shares the closing with Cancel and sends its request afterwards; id is a copy, so
        // it outlives the window.
        manager.DeleteWindow(WindowId::EscOption);
        if (id == ButtonId::Quit)
            SendToGame(GameMsg::RequestQuit);
    }
}

void UIButtonsOfBasicWnd::OnCreate(int, int)
{
    for (const StripButton& row : kStripButtons)
        AddButton({.picture = row.picture, .id = row.id, .endings = row.endings});
    LayoutButtons();
}

// A flow from the top left corner. The strip grows by a row whenever the flow starts one below its height, and once
// more at the end when the last row has no room for two more buttons.
void UIButtonsOfBasicWnd::LayoutButtons()
{
    // The battlefield button flows before the record button, though it is made after it.
    constexpr ButtonId kFlow[] = {
        ButtonId::Equip,  ButtonId::Skills,     ButtonId::Inventory, ButtonId::WorldMap,     ButtonId::Messenger,
        ButtonId::Guild,  ButtonId::Quest,      ButtonId::Option,    ButtonId::PartyBooking, ButtonId::Battlefield,
        ButtonId::Record, ButtonId::Navigation, ButtonId::Bank};
    Point at;
    // Starts from the present height and is only ever raised, so the strip never shrinks here,
    // even when a button is hidden.
    int height = Height();
    for (ButtonId id : kFlow) {
        UIWindow* button = FindChild(id);
        if (!button)
            continue;
        // A hidden button is moved away and leaves the flow position untouched, so the next one
        // takes its place.
        button->Move(IsOffered(*button) ? at : kOffScreen);
        if (!IsOffered(*button))
            continue;
        // Asks whether a second button of this width would still fit after this one. With a width
        // of 100 and buttons of 30, x = 30 needs 90 and goes on, x = 60 needs 120 and wraps: three
        // to a row.
        const bool isRowFull = Width() < at.x + 2 * button->Width();
        at = isRowFull ? Point{0, at.y + button->Height()} : at + Point{button->Width(), 0};
        if (height < at.y)
            height = at.y + button->Height();
    }
    // Bank ends the flow, so the position is already past it and its size stands in for that of
    // further buttons.
    if (const UIWindow* bank = FindChild(ButtonId::Bank); bank && Width() < at.x + 2 * bank->Width()) {
        at.y += bank->Height();
        height = std::max(height, at.y + bank->Height());
    }
    if (height != Height())
        Resize({Width(), height});
}

void UIButtonsOfBasicWnd::DrawToScreen()
{
    for (UIWindow* button : Children()) {
        // All buttons light up together: fully opaque when lit, otherwise with an alpha of 0x90,
        // 144 of 255.
        if (IsOffered(*button))
            button->DrawSurfaceAt(button->GetGlobalCoor(), Argb{m_isLit ? 0xFFFFFFFF : 0x90FFFFFF});
    }
}

MsgArg UIButtonsOfBasicWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    // The option behind the battlefield button may have changed, so the flow is worked out again
    // before the base class sees the message.
    if (msg == WindowMsg::Refresh)
        LayoutButtons();
    return UIFrameWnd::OnMsg(sender, msg, args);
}

void UIButtonsOfBasicWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    // Hover has no row in the table, so the lookup below finds nothing and no button is pressed.
    if (id == ButtonId::Hover)
        m_isLit = args[1].Bool();
    const auto row = std::ranges::find(kStripButtons, id, &StripButton::id);
    if (row != std::end(kStripButtons) && (!g_replayPlaying || WorksInPlayback(id)))
        row->press();
}
