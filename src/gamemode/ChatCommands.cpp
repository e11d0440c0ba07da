// Carries out a typed command. session/ChatCommands.h has parsed it.
#include "session/ChatCommands.h"

#include "actor/ActorMsg.h"
#include "actor/CPc.h"
#include "actor/Heading.h"
#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Random.h"
#include "base/Text.h"
#include "core/FrameTimer.h"
#include "core/Input.h"
#include "core/Paths.h"
#include "gamemode/ChatLog.h"
#include "gamemode/requests/Requests.h"
#include "guide/CNaviMgr.h"
#include "resource/SoundMgr.h"
#include "script/CClanInfoMgr.h"
#include "script/CLuaBridge.h"
#include "session/CGuildInfo.h"
#include "session/CommandSwitches.h"
#include "session/MapTables.h"
#include "ui/controls/UIBalloonText.h"
#include "ui/framework/CLanguage.h"
#include "ui/framework/CWebBrowser.h"
#include "ui/framework/SendToWindow.h"
#include "world/CWeather.h"
#include "world/CWorld.h"
#include "world/Scene.h"

#include <algorithm>

namespace {

using enum ChatCommand;

// No word types these two; they hand a signed amount to the mode.
constexpr ChatCommand kAmountUp{93};
constexpr ChatCommand kAmountDown{94};

constexpr Bgr kConfirmation{0x64FFFF};
constexpr Bgr kHelpText{0xFFFF64};
constexpr int kMsgUnknownCommand = 95;

void RefreshOptionWnd()
{
    SendToWindow(WindowId::SoundOption, WindowMsg::Refresh);
}

// The battle option overrides everything. After it the chosen target decides, and the party and
// guild wishes count only as far as that target lets them. With the party as target, "%" gives
// public chat and a plain line gives party chat.
GameMsg RouteChatLine(bool forParty, bool forGuild)
{
    const ChatTarget target = Session().m_chat.chatMode;
    const bool hasParty = Session().GetPartyMemberCount() != 0;
    if (Session().m_options.battleChat)
        return GameMsg::BattleChat;
    // Asking for the group that is the target already means everybody.
    if (target == ChatTarget::Guild && g_guildInfo.m_guildId != 0)
        return forGuild ? GameMsg::Chat : GameMsg::GuildChat;
    // Without a party this target falls back to public chat, even for a line that asked for the
    // guild.
    if (target == ChatTarget::Party)
        return !forParty && hasParty ? GameMsg::PartyChat : GameMsg::Chat;
    // A clan member with this target can't leave it by prefix or key, since neither wish is looked
    // at here.
    if (target == ChatTarget::Clan && ClanInfoMgr().m_clan.isMember)
        return GameMsg::ClanChat;
    // Where both are wished for, the party wins. Without a party the wish is dropped, while a wish
    // for the guild is passed on without a look at membership.
    if (forParty && hasParty)
        return GameMsg::PartyChat;
    return forGuild ? GameMsg::GuildChat : GameMsg::Chat;
}

// The message to the mode carries no text, just the kind of chat. The words have to be in the
// window manager before it is sent.
void SendChatLine(bool alwaysPublic)
{
    // The line is read through a buffer of 255 bytes: a longer one loses its end when its prefix is taken off.
    constexpr size_t kLineBufferBytes = 255;
    const std::string line(CutToBytes(WindowMgr().GetChatInput(), kLineBufferBytes));
    const bool forParty = line.starts_with('%');
    const bool forGuild = line.starts_with('$');
    if (forParty || forGuild) {
        // A prefix with nothing behind it is not sent at all.
        if (line.size() == 1)
            return;
        // Replaces the stored line by one without the prefix. This happens for alwaysPublic too,
        // which skips the routing but not the removal.
        WindowMgr().SetLastChatLine(line.substr(1));
    }
    SendToGame(alwaysPublic ? GameMsg::Chat
                            : RouteChatLine(forParty || IsKeyDown(Key::Control), forGuild || IsKeyDown(Key::Alt)));
}

// Only digits between the slashes: the guide's own readers would take "12x" for 12 and "abc" for 0.
bool IsNumberList(std::string_view text, size_t count)
{
    // A plain comparison takes a char of any value, whereas std::isdigit must not be given a
    // negative one.
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    size_t numbers = 0;
    // Running up to and including text.size() lets the loop see an empty last piece, so "12/" is
    // refused, and so is an empty text. "12/34" gives pieces at 0 and 3, then start becomes 6 and
    // the loop ends with two numbers.
    for (size_t start = 0; start <= text.size(); ++numbers) {
        const size_t end = std::min(text.find('/', start), text.size());
        const std::string_view number = text.substr(start, end - start);
        if (number.empty() || !std::ranges::all_of(number, isDigit))
            return false;
        start = end + 1;
    }
    return numbers == count;
}

// "/navi map x/y" guides with options 1 and 3; "/navi2 map x/y a/b/c" chooses scrolls, paid links and escorts.
void RunNavigation(ChatCommand command, const ChatArguments& arguments)
{
    // The bits 1 and 4 together: paid links and escorts, without scrolls.
    constexpr int kFirstCommandOptions = 5;
    constexpr int kCommandValue = 1002;
    // A text of the wrong form becomes -1/-1, which the test below turns into the same message as
    // a cell that the guide refuses.
    const Point cell = IsNumberList(arguments[1], 2) ? CNaviMgr::ParseCellText(arguments[1]) : Point{-1, -1};
    bool scrolls = false, paidLinks = false, escorts = false;
    // The order matters: the options are looked at for the second command alone, and their form is
    // checked before ParseOptionText reads them.
    if (cell.x == -1 || cell.y == -1 ||
        (command == Navigate2 &&
         (!IsNumberList(arguments[2], 3) || !CNaviMgr::ParseOptionText(arguments[2], scrolls, paidLinks, escorts))))
        return NaviMgr().ShowResultMessage(navi_result::kBadRequest, 1);
    // The bits don't follow the order of the typed options. Scrolls and escorts without paid links
    // give 2 | 4 = 6.
    const int options =
        command == Navigate ? kFirstCommandOptions : (paidLinks ? 1 : 0) | (scrolls ? 2 : 0) | (escorts ? 4 : 0);
    NaviMgr().Navigate({.name = arguments[0],
                        .kind = navi_step::kCell,
                        .flags = options,
                        .quiet = 1,
                        .x = cell.x,
                        .y = cell.y,
                        .value = kCommandValue});
}

// An on/off command that is confirmed with a numbered message.
struct Switch {
    ChatCommand command;
    // Shown when the flag is true after the flip. The numbers follow the flag and needn't rise:
    // NoTalkMsg has 734 for on and 733 for off.
    int onMessage;
    int offMessage;
    bool refreshesOptions = false;
    // Whether ShowChat is called before the message is printed; the message itself is printed
    // either way.
    bool showsChat = true;
};

// A new row needs either a flag that FindCommandFlag knows or a case of its own in Flip, because
// Flip dereferences what that lookup returns.
constexpr Switch kSwitches[] = {
    {Bgm, 31, 32, true},
    {Effect, 23, 24},
    {FrameSkip, 29, 30},
    {Sound, 27, 28, true, false},
    {SkillSnap, 273, 274, true},
    {Snap, 271, 272, true},
    {ItemSnap, 276, 277, true},
    {Miss, 317, 318},
    {Camera, 319, 320},
    {NoShift, 701, 702},
    {Aura, 711, 712},
    {ShowName, 722, 723},
    {NoCtrl, 717, 718, true},
    {SkillFail, 730, 731},
    {NoTalkMsg, 734, 733},
    {QuickSpell, 765, 766},
    {QuickSpell2, 768, 769},
    {NoTrade, 805, 806},
    {WindowSnap, 850, 851},
    {NoTalkMsg2, 909, 908},
    {TraceAi, 956, 957},
    {HomunculusUserAi, 1023, 1024},
    {LogInOut, 1044, 1045},
    {Shopping, 1108, 1109},
    {MercenaryUserAi, 1273, 1274},
    {BattleChat, 1365, 1366},
    {TingOnly, 1498, 1499, false, false},
    {StateInfo, 1702, 1703, false, false},
    {MonsterHp, 2180, 2181},
};

bool Flip(bool& flag)
{
    return flag = !flag;
}

// Gives the state after the change, which picks the message and the side effects in
// RunNumberedSwitch.
bool Flip(ChatCommand command)
{
    switch (command) {
    case FrameSkip:
        // Set through a function and then read back, so the answer is the state that really holds.
        SetFrameSkip(!IsFrameSkipOn());
        return IsFrameSkipOn();
    case TraceAi:
        return Flip(Session().m_options.traceAI);
    case BattleChat:
        return Flip(Session().m_options.battleChat);
    case TingOnly:
        return Flip(SoundMgr().isTingOnly);
    default:
        return Flip(*FindCommandFlag(command));
    }
}

// The player first, then those that show an aura now.
void RestartAuras(CGameMode& mode)
{
    std::vector<CGameActor*> actors = mode.World().Actors();
    // What remains is the actors with m_bodyStateDirty set. The player goes in front whether it is
    // set for him or not, and is left out if there is none.
    std::erase_if(actors, [](const CGameActor* actor) { return !actor->m_bodyStateDirty; });
    if (mode.Player())
        actors.insert(actors.begin(), mode.Player());
    for (CGameActor* actor : actors) {
        // The old effects must be gone before the state is worked out anew, or they could stand
        // beside the new ones.
        actor->StopStateEffects();
        actor->UpdateBodyState();
    }
}

// What a switch does beyond its flag. It runs after the flip, and a command without a case here
// has no further effect at this point.
void ApplySwitch(CGameMode& mode, ChatCommand command, bool on)
{
    switch (command) {
    case Bgm:
        return on ? SoundMgr().PlayBgm() : SoundMgr().StopBgm();
    case Effect:
        // Snow belongs to these two maps. Elsewhere the flag still flips and the message still
        // appears, but the weather is left alone.
        if (mode.GetMapName() == "xmas_fild01.rsw" || mode.GetMapName() == "xmas.rsw")
            on ? Weather().StartSnow() : Weather().StopSnow();
        return;
    // Switching sound on also ends the mode in which TingOnly is set; switching it off leaves that
    // flag as it was.
    case Sound:
        if (on)
            SoundMgr().isTingOnly = false;
        return;
    case ShowName:
        return SetServiceTextFlags(on, on);
    case TraceAi:
        // Each time tracing comes on, the file is saved with no content, so a new trace doesn't
        // start behind the old one. Switching it off leaves the file alone.
        if (on)
            SaveFile("TraceAI.txt", std::string_view());
        return;
    case StateInfo:
        // A tooltip that is already showing would otherwise stay up after its switch went off.
        if (!on && mode.m_balloons.stateTooltip)
            mode.m_balloons.stateTooltip->SetShow(false);
        return;
    default:
        return;
    }
}

// False means that the command isn't in the table, and ExecChatCommand then tries the next group.
// Nothing has been changed in that case.
bool RunNumberedSwitch(CGameMode& mode, ChatCommand command)
{
    const Switch* row = std::ranges::find(kSwitches, command, &Switch::command);
    if (row == std::end(kSwitches))
        return false;
    const bool on = Flip(command);
    ApplySwitch(mode, command, on);
    if (row->showsChat)
        ShowChat();
    PrintChatMsg(on ? row->onMessage : row->offMessage, kConfirmation);
    if (command == Aura)
        RestartAuras(mode);
    if (row->refreshesOptions)
        RefreshOptionWnd();
    return true;
}

void SwitchChatLog(CGameMode& mode)
{
    // Refused before the flag is touched, with the same answer as a word that is no command.
    if (!MayKeepChatLog())
        return PrintChatMsg(kMsgUnknownCommand, kChatYellow);
    const bool on = Flip(Session().m_options.autoSaveChat);
    if (on)
        StartChatLog(mode);
    PrintChat(on ? "Chatting Auto Save Start.." : "Chatting Auto Save END", kChatYellow);
}

bool RunOtherSwitch(CGameMode& mode, ChatCommand command)
{
    constexpr int kMsgAutoReplyOff = 943;
    SessionOptions& options = Session().m_options;
    switch (command) {
    case Fog:
        // The flip happens while the argument is evaluated, so the text on the next line already
        // reads the new value.
        mode.ApplyMapFog(Flip(options.fog));
        PrintChat(options.fog ? "Fog On" : "Fog Off", kConfirmation);
        RefreshOptionWnd();
        break;
    case Emblem:
        PrintChat(Flip(options.showEmblem) ? "Guild Emblem On" : "Guild Emblem Off", kChatYellow);
        break;
    case LightMap:
        // The two flags are kept opposite: with lightMap on, noModelLight is off. There is no
        // message for this one.
        options.noModelLight = !Flip(options.lightMap);
        break;
    case LoadingScreen:
        // The flag means a fixed screen while the text speaks of a random one, so true prints OFF.
        PrintChat(Flip(options.fixedLoadingScreen) ? "RANDOM LOADING SCREEN OFF" : "RANDOM LOADING SCREEN ON",
                  kChatSalmon);
        break;
    case AutoMessage:
        ShowChat();
        // Switching on opens the window instead of printing a message; switching off prints one
        // and opens nothing.
        if (Flip(options.autoReply))
            WindowMgr().MakeWindow(WindowId::AutoMessage);
        else
            PrintChatMsg(kMsgAutoReplyOff, kConfirmation);
        break;
    case CopyName:
        // For anyone else nothing happens and nothing is printed, but the command still counts as
        // handled.
        if (IsPlayerAdmin())
            PrintChat(Flip(mode.m_chat.isCopyName) ? "Copy_Name_On!!" : "Copy_Name_Off!!", kConfirmation);
        break;
    case AutoSaveChat:
        SwitchChatLog(mode);
        break;
    default:
        return false;
    }
    return true;
}

// A command that is a message of the mode, with a fixed number or with the command's first argument.
struct Forward {
    // Marks a row that sends the typed argument, so -1 can't serve as a fixed number in the table.
    static constexpr int kArgument = -1;

    ChatCommand command;
    GameMsg msg;
    int value = 0;
};

// Rows that share a message are told apart by their number, such as 0 for status and 1 for skills
// with ResetCharacter. A row without a number sends 0.
constexpr Forward kForwards[] = {
    {Broadcast, GameMsg::Broadcast, 0},
    {LocalBroadcast, GameMsg::Broadcast, 1},
    {NamelessBroadcast, GameMsg::Broadcast, 2},
    {NamelessLocalBroadcast, GameMsg::Broadcast, 3},
    {BlueBroadcast, GameMsg::Broadcast, 4},
    {LocalBlueBroadcast, GameMsg::Broadcast, 5},
    {Kick, GameMsg::KickChar},
    {KickAll, GameMsg::KickAll},
    {Who, GameMsg::RequestUserCount},
    {LeaveChatRoom, GameMsg::LeaveChatRoom},
    {Organize, GameMsg::MakeParty, Forward::kArgument},
    {LeaveParty, GameMsg::LeaveParty},
    {Expel, GameMsg::PartyExpel, Forward::kArgument},
    {Memo, GameMsg::RememberWarpPoint},
    {MakeItemOrMonster, GameMsg::SendAdminText, Forward::kArgument},
    {MakeGuild, GameMsg::MakeGuild, Forward::kArgument},
    {BreakGuild, GameMsg::GuildBreak, Forward::kArgument},
    {ResetStatus, GameMsg::ResetCharacter, 0},
    {ResetSkills, GameMsg::ResetCharacter, 1},
    {Hide, GameMsg::ChangeOwnOption, kOptionInvisible},
    {Remove, GameMsg::RemoveAccount, Forward::kArgument},
    {Shift, GameMsg::ShiftToChar, Forward::kArgument},
    {Recall, GameMsg::RecallAccount, Forward::kArgument},
    {Summon, GameMsg::SummonChar, Forward::kArgument},
    {Fee, GameMsg::RequestRemainingTime, Forward::kArgument},
    {Check, GameMsg::CheckCharStatus, Forward::kArgument},
    {Rc, GameMsg::MuteByName, Forward::kArgument},
    {BlacksmithRanking, GameMsg::RequestRanking, 0},
    {AlchemistRanking, GameMsg::RequestRanking, 1},
    {TaekwonRanking, GameMsg::RequestRanking, 2},
    {PkRanking, GameMsg::RequestRanking, 3},
    {HomunculusWait, GameMsg::HomunStandBy},
    {Invite, GameMsg::PartyInvite, Forward::kArgument},
    {Recruit, GameMsg::OpenSeekPartyForm, Forward::kArgument},
    {Booking, GameMsg::OpenSeekPartyList, Forward::kArgument},
    {GuildInvite, GameMsg::GuildInviteByName, Forward::kArgument},
    {SaleTool, GameMsg::OpenBargainTool},
};

bool RunForward(ChatCommand command, const ChatArguments& arguments)
{
    const Forward* row = std::ranges::find(kForwards, command, &Forward::command);
    if (row == std::end(kForwards))
        return false;
    // Both branches are wrapped in MsgArg because the one is a text and the other a number, and
    // the conditional needs a common type.
    SendToGame(row->msg, row->value == Forward::kArgument ? MsgArg(arguments[0]) : MsgArg(row->value));
    return true;
}

// Emotions are found by the numeric value of the command, so renumbering ChatCommand would break
// the table. Both ends of a run belong to it: command 68 lies in 66 to 78 and gives 15 + (68 - 66)
// = 17.
bool RunEmotion(ChatCommand command)
{
    constexpr struct {
        int firstCommand, lastCommand, firstEmotion;
    } kRuns[] = {{29, 41, 0},    {79, 79, 14},   {66, 78, 15},   {80, 85, 28},   {122, 133, 36},
                 {153, 158, 52}, {159, 159, 58}, {170, 170, 65}, {174, 179, 68}, {186, 192, 74}};
    const int id = static_cast<int>(command);
    for (const auto& run : kRuns) {
        if (InRange(id, run.firstCommand, run.lastCommand)) {
            // Dice ignores its place in the run and adds a random 0 to 5 to the run's first
            // emotion.
            SendToGame(GameMsg::Emotion, run.firstEmotion + (command == Dice ? RandBelow(6) : id - run.firstCommand));
            return true;
        }
    }
    return false;
}

bool RunAmount(ChatCommand command, const ChatArguments& arguments)
{
    if (command != kAmountUp && command != kAmountDown)
        return false;
    // Held in 64 bits, so that turning the sign of even the lowest 32-bit number doesn't overflow
    // before Saturate narrows it.
    const int64_t amount = ParseInt(arguments[0]);
    SendToGame(GameMsg::SignedAmount, Saturate(command == kAmountUp ? amount : -amount));
    return true;
}

// These are flips and not settings: each command starts from its own present state. If ShowName is
// on and NoCtrl is off, a set that holds both turns the first off and the second on.
void RunAll(std::initializer_list<ChatCommand> commands)
{
    for (const ChatCommand command : commands)
        SendToGame(GameMsg::ChatCommand, command);
}

void SetVolume(bool ofMusic, int volume)
{
    constexpr int kMsgEffectVolume = 25;
    constexpr int kMsgMusicVolume = 26;
    // Music has one volume. Effects have two, for plain and for 3D sound, which are kept equal
    // here.
    if (ofMusic) {
        SoundMgr().SetStreamVolume(volume);
    } else {
        SoundMgr().SetEffectVolume(volume);
        SoundMgr().Set3dVolume(volume);
    }
    PrintChat(FormatString("%s %d", GetMsgString(ofMusic ? kMsgMusicVolume : kMsgEffectVolume), volume), kConfirmation);
    RefreshOptionWnd();
}

void PrintPosition(const CGameMode& mode)
{
    const Point cell = GetPlayerCell();
    ShowAndPrintChat(
        FormatString("%s(%s) : %d, %d", GetMapDisplayName(mode.GetMapName()), mode.GetMapStem(), cell.x, cell.y),
        kConfirmation);
}

// Both ends are printed, so 921 to 922 makes two lines.
void PrintMessages(int first, int last)
{
    for (int id = first; id <= last; ++id)
        PrintChatMsg(id, kHelpText);
}

// The lines come from Lua, numbered from 1, and one that fails or is empty is skipped. The tips
// are drawn one after another: 40% for the first, 0.6 * 0.4 = 24% for the second, 0.36 * 2/3 = 24%
// for the third, which leaves 12% for none.
void PrintHelp()
{
    ShowChat();
    int count = 0;
    LuaBridge().Call("GetTableSizeForC", {"HelpMsgStr"}, count);
    for (int number = 1; number <= count; ++number) {
        std::string line;
        if (LuaBridge().Call("getHelpMsg", {number}, line) && !line.empty())
            PrintChat(line, kHelpText);
    }
    // And perhaps one of three tips.
    if (RandBelow(10) < 4)
        PrintMessages(921, 922);
    else if (RandBelow(5) < 2)
        PrintChatMsg(760, kHelpText);
    else if (RandBelow(3) < 2)
        PrintChatMsg(789, kHelpText);
}

void PrintEmotionList()
{
    PrintChatMsg(605, kHelpText);
    PrintChatMsg(548, kHelpText);
    PrintMessages(555, 573);
    PrintMessages(772, 783);
}

void PrintBuildInfo()
{
    // The date and time are those at which this source was compiled, so a build that doesn't
    // recompile it keeps the older ones.
    PrintChat(FormatString("build : %s - %s", __DATE__, __TIME__), kChatYellow);
    PrintChat(FormatString("ver : %d.%d.%d", 14, 2, 3), kChatYellow);
    PrintChat("Vornakel for Linux", kChatYellow);
}

void BlockSender(CGameMode& mode, const std::string& name, bool allow)
{
    // Remembered even if the name turns out too long to send.
    mode.m_chat.lastWhisperBlockName = name;
    // A name that fills the field exactly still goes, since the field needs no terminator. A
    // longer one is dropped without a message.
    if (name.size() <= kNameField)
        SendPacket(Packet(0x00cf).UnterminatedText(name, kNameField).U8(allow));
}

void AllowAllSenders()
{
    // The same packet with 0 blocks everybody. The local lists are emptied at once, without
    // waiting for an answer.
    SendPacket(Packet(0x00d0).U8(1));
    Session().ClearBlockedIds();
    Session().ClearBlockedNames();
}

void OpenChatRoomForm()
{
    constexpr int kMsgNotWhileVending = 587;
    // An open shop is checked before its setup window, so while it is open the player is told off
    // and neither form is opened.
    if (WindowMgr().IsOpen(WindowId::VendingMyShop))
        TellPlayer(GetMsgString(kMsgNotWhileVending));
    else if (WindowMgr().IsOpen(WindowId::VendingSetup))
        SendToGame(GameMsg::OpenStore);
    else
        WindowMgr().MakeWindow(WindowId::ChatRoomMake);
}

// Six shakes at a steady pace, while sitting, are worth telling the server.
void ShakeHeadOnce(CGameMode& mode, CPc& player)
{
    // The head goes from 0 or 1 to 2, and from 2 to 1, so repeated commands swing it from side to
    // side.
    player.m_headDirection = player.m_headDirection == 2 ? 1 : 2;
    SendToGame(GameMsg::ChangeDirection, HeadingToDirection(player.m_heading), player.m_headDirection);
    // The turn of the head has been sent by now. Only the counting is kept to those who sit.
    if (player.m_state != ActorState::Sit)
        return;
    // The oldest time comes first. The shift drops it and returns the end of what was moved, which
    // is the last slot, and the new time goes there.
    auto& times = mode.m_chat.doridoriTimes;
    *std::shift_left(times.begin(), times.end(), 1) = Now();
    // Six shakes have five gaps, so the span allows about 300 to 600 on average for each. The
    // unsigned difference stays right when the clock wraps past zero.
    if (const uint32_t span = times.back() - times.front(); span > 1500 && span < 3000) {
        SendToGame(GameMsg::HeadShake);
        // Cleared so that the next report needs six new shakes and not just one more.
        times = {};
    }
}

void RunPose(CGameMode& mode, ChatCommand command)
{
    auto* player = dynamic_cast<CPc*>(mode.Player());
    if (!player)
        return;
    if (command == Stand || command == Sit) {
        player->SendMsg(nullptr, command == Stand ? ActorMsg::Sit : ActorMsg::Stand);
    } else if (command == ShakeHead) {
        ShakeHeadOnce(mode, *player);
    } else {
        // A step of an eighth, brought back by one turn where it passes the full circle.
        constexpr float kStep = 45;
        constexpr float kTurn = 360;
        // A reference, so the player turns at once and the message below sends the new heading.
        // 315 + 45 = 360 becomes 0, and 0 - 45 = -45 becomes 315; one correction is enough for a
        // heading that was within the circle.
        float& heading = player->m_heading;
        if (command == Bingbing) {
            heading += kStep;
            if (heading >= kTurn)
                heading -= kTurn;
        } else {
            heading -= kStep;
            if (heading < 0)
                heading += kTurn;
        }
        SendToGame(GameMsg::ChangeDirection, HeadingToDirection(heading), 0);
    }
}

void GreetAllFriends(bool withWords)
{
    // The argument merely tells whether there are words; the words themselves are taken from the
    // chat input.
    const std::string words = withWords ? WindowMgr().GetChatInput() : "*^_^*";
    // The tag is for the player's own echo. GreetFriends gets the words without it.
    const std::string tag = withWords && !IsService(ServiceType::Korea) ? Language().GetCharsetTag() : "";
    Session().GreetFriends(words);
    PrintChat(FormatString("[ To Friends ] : (Hi) %s%s", tag, words), Bgr{0x1EFFFF});
}

void SayTo(GameMsg group, std::string_view line)
{
    // Has to come before the message, which carries no text of its own.
    WindowMgr().SetLastChatLine(line);
    SendToGame(group);
}

void RaiseLevels()
{
    // One typed command makes 32 separate messages.
    for (int step = 0; step < 32; ++step)
        SendToGame(GameMsg::SendAdminText, "LEVEL");
}

void RaiseJobLevels()
{
    for (int step = 0; step < 5; ++step) {
        SendToGame(GameMsg::SendAdminText, "SPPOINT");
        SendToGame(GameMsg::SendAdminText, "JOBLEVEL");
    }
}

void ExecChatCommand(CGameMode& mode, ChatCommand command, const ChatArguments& arguments)
{
    // Must precede the groups below, because RunForward would otherwise send the request. As
    // Unknown it ends in the usual message.
    if (command == Who && IsService(ServiceType::Taiwan, ServiceType::Vietnam))
        command = Unknown;
    // The first group that knows the command ends the search, so a case below for a command that
    // one of the tables holds would not be reached.
    if (RunNumberedSwitch(mode, command) || RunOtherSwitch(mode, command) || RunForward(command, arguments) ||
        RunEmotion(command) || RunAmount(command, arguments))
        return;

    const std::string& first = arguments[0];
    BalloonPlacement& placement = mode.m_balloons.placement;
    switch (command) {
    case Chat:
    case PublicChat:
        return SendChatLine(command == PublicChat);
    case GuildChat:
        return SayTo(GameMsg::GuildChat, first);
    case ClanChat:
        return SayTo(GameMsg::ClanChat, first);
    case Greet:
        return GreetAllFriends(!first.empty());
    case Unknown:
        return PrintChatMsg(kMsgUnknownCommand, kChatYellow);
    case Where:
        return PrintPosition(mode);
    case Help:
        return PrintHelp();
    case EmotionList:
        return PrintEmotionList();
    case BuildInfo:
        return PrintBuildInfo();
    case Volume:
    case BgmVolume:
        return SetVolume(command == BgmVolume, ParseInt(first));
    case ListBlocked:
        return SendPacket(Packet(0x00d3));
    case BlockAll:
        return SendPacket(Packet(0x00d0).U8(0));
    case AllowAll:
        return AllowAllSenders();
    case Block:
    case Allow:
        return BlockSender(mode, first, command == Allow);
    case AcceptInvitations:
    case RefuseInvitations:
        // Here 1 stands for refusing and 0 for accepting.
        return SendPacket(Packet(0x02c8).U8(command == RefuseInvitations));
    case Stand:
    case Sit:
    case ShakeHead:
    case Bingbing:
    case Bangbang:
        return RunPose(mode, command);
    case ChatRoom:
        return OpenChatRoomForm();
    case Tip:
        return WindowMgr().ToggleWindow(WindowId::TipOfTheDay);
    case Set1:
        return RunAll({SkillFail, ShowName, NoCtrl, WindowSnap});
    case QuickSpellBoth:
        return RunAll({QuickSpell, QuickSpell2});
    case Set2:
        return RunAll({SkillFail, ShowName, NoCtrl, QuickSpell, QuickSpell2});
    case Set3:
        return RunAll({SkillFail, ShowName, NoCtrl, WindowSnap, LogInOut, BattleMode, Shopping});
    case Lv:
        return RaiseLevels();
    case Sp:
        return RaiseJobLevels();
    case Deal:
        // An actor id of 0 counts as not found, and then no request goes out.
        if (const uint32_t partner = mode.FindActorIdByName(first))
            SendToGame(GameMsg::RequestTrade, partner);
        break;
    case MapMove:
        SendToGame(GameMsg::MapMove, first, ParseInt(arguments[1]), ParseInt(arguments[2]));
        break;
    case ChangeMapType:
        SendToGame(GameMsg::ChangeCellType, ParseInt(first), ParseInt(arguments[1]), ParseInt(arguments[2]));
        break;
    case ShowEquipment:
        // Asks for the opposite of the present setting; the flag itself isn't changed here.
        SendToGame(GameMsg::SetEquipOpen, !Session().m_options.equipOpen);
        break;
    case SaveChat:
        SendToWindowMgr(WindowMgrMsg::SaveChatLogs);
        break;
    case SaveChatRoom:
        SendToWindowMgr(WindowMgrMsg::SaveChatRoomLog);
        break;
    case Font:
        // Switches between two places. From either of the other two it goes to Below first.
        placement = placement == BalloonPlacement::Below ? BalloonPlacement::Above : BalloonPlacement::Below;
        break;
    case NextBalloonPlace:
        // Goes round the places: 3 + 1 = 4 gives 0 again. This relies on the values being numbered
        // 0 to 3, so a fifth place needs a new divisor.
        placement = BalloonPlacement{(static_cast<int>(placement) + 1) % 4};
        break;
    case ShowAddressBar:
        if (CWebBrowser* browser = WindowMgr().GetCurrentBrowser())
            browser->ShowAddressBar(!browser->IsAddressBarShown());
        break;
    case Web:
        if (CWebBrowser* browser = WindowMgr().MakeWebBrowser(WindowMgr().GetScreenSize()))
            browser->Navigate(first);
        break;
    case Navigate:
    case Navigate2:
        return RunNavigation(command, arguments);
    case OnOff:
        // Capitals don't matter, and a word other than these two is passed over in silence.
        if (const std::string word = ToLower(first); word == "on" || word == "off")
            SendToGame(GameMsg::Ignored, word == "on");
        break;
    default:
        break;
    }
}

void OnChatCommand(CGameMode& mode, const MsgArgs& args)
{
    // The command must have run before the list is redrawn, or the list would show the old state.
    ExecChatCommand(mode, args[0].As<ChatCommand>(), args[1].Record<ChatArguments>());
    // Its lines show the switches, which the command may have flipped.
    if (UIWindow* commands = WindowMgr().GetWindow(WindowId::CommandList))
        commands->Invalidate();
}

// Ties OnChatCommand to its message; nothing here calls it by name. The commands that RunAll sends
// use the same message.
const MessageHandlers kHandlers{{GameMsg::ChatCommand, OnChatCommand}};

} // namespace
