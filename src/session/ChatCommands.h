// Turns a typed line into a command and its arguments. The in-game mode carries the command out.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The emotions have no names here: they are the numbers 29-41, 66-85, 122-133, 153-158, 170 and 186-192.
enum class ChatCommand : int {
    Chat = 0,
    Broadcast = 1,
    Stat = 2,
    Unknown = 3,
    Kick = 4,
    KickAll = 5,
    Who = 6,
    Bgm = 7,
    Effect = 8,
    Where = 9,
    FrameSkip = 10,
    Sound = 11,
    Volume = 12,
    BgmVolume = 13,
    Help = 14,
    ListBlocked = 15,
    BlockAll = 16,
    AllowAll = 17,
    Block = 18,
    Allow = 19,
    Nothing = 20,
    Stand = 21,
    Sit = 22,
    ChatRoom = 23,
    LeaveChatRoom = 24,
    Deal = 25,
    Organize = 26,
    LeaveParty = 27,
    Expel = 28,
    Tip = 42,
    Memo = 43,
    OnOff = 44, // no word gives it
    SkillSnap = 45,
    Snap = 46,
    ItemSnap = 47,
    MakeItemOrMonster = 48,
    MapMove = 49,
    PublicChat = 50, // no word gives it
    SaveChat = 51,
    SaveChatRoom = 52, // no word gives it
    Miss = 53,
    Camera = 54,
    MakeGuild = 55,
    BreakGuild = 56,
    GuildChat = 57,
    Sm = 58,
    Tp = 59,
    Fog = 60,
    ResetStatus = 61,
    ResetSkills = 62,
    ChangeMapType = 63,
    Emblem = 64,
    ObjectLight = 65,
    EmotionList = 86,
    LocalBroadcast = 87,
    Hide = 88,
    NextBalloonPlace = 89, // no word gives it
    NamelessBroadcast = 90,
    NamelessLocalBroadcast = 91,
    Font = 92,
    Remove = 95,
    Shift = 96,
    Recall = 97,
    Summon = 98,
    Fee = 101,
    BlueBroadcast = 102,
    LocalBlueBroadcast = 103,
    AutoSaveChat = 104,
    NoShift = 105,
    Aura = 106,
    ShowName = 107,
    NoCtrl = 108,
    ShakeHead = 109,
    Bingbing = 110,
    Bangbang = 111,
    SkillFail = 112,
    NoTalkMsg = 113,
    Set1 = 114,
    ClipMouse = 117,
    LightMap = 118,
    QuickSpell = 119,
    QuickSpell2 = 120,
    QuickSpellBoth = 121,
    BattleMode = 134,
    NoTrade = 135,
    RaiseStatus = 136,
    Set2 = 137,
    WindowSnap = 140,
    Check = 142,
    Rc = 143,
    LoadingScreen = 144,
    BlacksmithRanking = 145,
    AlchemistRanking = 146,
    NoTalkMsg2 = 147,
    Lv = 148,
    Sp = 149,
    Greet = 150,
    TaekwonRanking = 151,
    AutoMessage = 152,
    Dice = 159,
    PkRanking = 160,
    TraceAi = 161,
    HomunculusWait = 162,
    HomunculusUserAi = 163,
    LogInOut = 164,
    Set3 = 165,
    Shopping = 166,
    MiniGame = 172,
    MercenaryUserAi = 173,
    CopyName = 180,
    AcceptInvitations = 181,
    RefuseInvitations = 182,
    Invite = 183,
    ShowEquipment = 184,
    BattleChat = 185,
    TingOnly = 194,
    Recruit = 195,
    Booking = 199,
    StateInfo = 200,
    ShowAddressBar = 204,
    BuildInfo = 206,
    Web = 207,
    Navigate = 208,
    Navigate2 = 209,
    GuildInvite = 210,
    MonsterHp = 212,
    ClanChat = 213,
    SaleTool = 215,
};

using ChatArguments = std::array<std::string, 3>;

struct ParsedChatLine {
    static constexpr int kNoText = -1;

    ChatCommand command = ChatCommand::Unknown;
    ChatArguments arguments;
    int textOffset = kNoText; // where the line's chat text starts
};

// What every chat window does with a line that is no whisper: an emotion, or else the parsed line is sent to the
// in-game mode as GameMsg::ChatCommand with a pointer to its const ChatArguments.
// A window may answer the command with its own in its place, or with none for one that it carries out itself.
using ChatCommandFilter = std::function<std::optional<ChatCommand>(ChatCommand)>;
void SubmitChatLine(std::string_view line, const ChatCommandFilter& filter = {});

// The two lists of the command-list window.

struct ListedCommand {
    std::string_view word;
    ChatCommand command;
};

struct WindowKey {
    std::string label;
    char key; // with Alt; also its key code
    std::string keyLabel;
};

std::span<const ListedCommand> GetListedCommands();
std::vector<WindowKey> GetWindowKeys();
