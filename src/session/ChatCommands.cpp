// The words of the chat commands and the rules for their arguments.
//
// A command has up to four spellings: the Korean word and the English one, each also as it comes out when typed with
// the keyboard in the other language. A number in place of a word is a message, whose text differs by service.
#include "session/ChatCommands.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "core/TextUtil.h"
#include "gamemode/GameMsg.h"
#include "platform/SettingsStore.h"
#include "resource/SoundMgr.h"
#include "script/CLuaBridge.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>

namespace {

using enum ChatCommand;

constexpr ChatCommand Emotion(int number)
{
    return ChatCommand{number};
}

struct Word {
    Word(const char* literal) : text(literal) {}
    Word(const std::string& literal) : text(literal) {}
    Word(int messageId) : message(messageId) {}

    std::string_view text;
    int message = 0;
};

using Spellings = std::initializer_list<Word>;

bool IsSpelled(Spellings spellings, std::string_view typed)
{
    return std::any_of(spellings.begin(), spellings.end(), [&](const Word& word) {
        return word.message != 0 ? GetMsgString(word.message) == typed : word.text == typed;
    });
}

struct CommandRow {
    ChatCommand command;
    Spellings spellings;
};

const CommandRow kCommands[] = {
    {Stat, {"/stat"}},
    {KickAll, {"/killall"}},
    {Who, {"/wjqthrwk", "/snrn", "/who", "/w", "/접속자"_ko, "/누구"_ko, "/ㅈ"_ko, "/좨"_ko}},
    {Bgm, {"/dmadkr", "/bgm", "/음악"_ko, "/ㅠ흐"_ko}},
    {Effect, {"/effect", "/dlvprxm", "/이펙트"_ko}},
    {Where, {"/whkvy", "/wkdth", "/where", "/좌표"_ko, "/장소"_ko}},
    {FrameSkip, {"/skip", "/나ㅑㅔ"_ko}},
    {Sound, {"/sound", "/gyrhkdma", "/효과음"_ko}},
    {Help, {"/help", "/h", "/ㅗ"_ko}},
    {ListBlocked, {"/ex", "/차단"_ko}},
    {BlockAll, {"/exall", "/차단전부"_ko}},
    {AllowAll, {"/inall", "/해제전부"_ko}},
    {Stand, {"/stand", "/tjrl", "/서기"_ko, "/ㄴㅅ뭉"_ko}},
    {Sit, {"/sit", "/dkswrl", "/앉기"_ko, "/냣"_ko}},
    {ChatRoom, {"/coxldqkd", "/chat", "/채팅방"_ko, "/촘ㅅ"_ko}},
    {LeaveChatRoom, {"/q", "/ㅂ"_ko}},
    {LeaveParty, {"/xkfxhl", "/leave", "/탈퇴"_ko}},
    {Emotion(29), {544}},
    {Emotion(30), {545}},
    {Emotion(31), {"/delight", "/rlqma", 546, "/ㄱ"_ko}},
    {Emotion(32), {"/heart", "/gkxm", 547}},
    {Emotion(33), {"/sweat", "/eka", 549}},
    {Emotion(34), {"/aha", "/dkgk", 550}},
    {Emotion(35), {"/fret", "/wkwmd", 551}},
    {Emotion(36), {"/ghk", "/anger", 552}},
    {Emotion(37), {"/money", "/ehs", 553}},
    {Emotion(38), {554}},
    {Emotion(39), {"/rkdnl", "/gawi", "/가위"_ko}},
    {Emotion(40), {"/wnajr", "/bawi", "/qkdnl", "/주먹"_ko, "/바위"_ko}},
    {Emotion(41), {"/qh", "/bo", "/보"_ko}},
    {Tip, {"/tip", "/샤ㅔ"_ko}},
    {Memo, {"/rldjr", "/memo", "/기억"_ko}},
    {SkillSnap, {"/skillsnap", "/tmzlftmsoq", "/나ㅑㅣㅣ누메"_ko, "/스킬스냅"_ko}},
    {Snap, {"/snap", "/tmsoq", "/누메"_ko, "/스냅"_ko}},
    {ItemSnap, {"/itemsnap", "/dkdlxpatmsoq", "/ㅑㅅ드누메"_ko, "/아이템스냅"_ko}},
    {SaveChat, {"/rkfanfl", "/savechat", "/갈무리"_ko}},
    {Miss, {"/miss"}},
    {Camera, {"/camera"}},
    {Tp, {"/tp"}},
    {Fog, {"/fog"}},
    {ObjectLight, {"/objlight"}},
    {Emotion(66), {555, "/ㄳ"_ko}},
    {Emotion(67), {556}},
    {Emotion(68), {557, "/sorry"}},
    {Emotion(69), {558, "/하하"_ko, "/ㅇ"_ko, "/smile"}},
    {Emotion(70), {559}},
    {Emotion(71), {560}},
    {Emotion(72), {561, "/원츄"_ko, "/ㅊ"_ko}},
    {Emotion(73), {562}},
    {Emotion(74), {563, "/ㅎ"_ko}},
    {Emotion(75), {564, "/o"}},
    {Emotion(76), {565, "/x"}},
    {Emotion(77), {566, "/ㅊㅊ"_ko}},
    {Emotion(78), {567}},
    {Emotion(79), {548}},
    {Emotion(80), {568}},
    {Emotion(81), {569, "/킥"_ko, "/ㅋ"_ko, "/케케"_ko}},
    {Emotion(82), {570}},
    {Emotion(83), {571}},
    {Emotion(84), {572}},
    {Emotion(85), {"/끄덕"_ko, 573}},
    {EmotionList, {"/emotion", "/이모션"_ko}},
    {AutoSaveChat, {"/autosavechat"}},
    {NoShift, {"/noshift", "/ns"}},
    {Aura, {"/aura"}},
    {NoCtrl, {"/noctrl", "/nc"}},
    {ShakeHead, {"/doridori"}},
    {Bingbing, {"/bingbing"}},
    {Bangbang, {"/bangbang"}},
    {SkillFail, {"/skillfail", "/sf"}},
    {NoTalkMsg, {"/notalkmsg", "/nm"}},
    {Set1, {"/set1"}},
    {ClipMouse, {"/clipmouse"}},
    {LightMap, {"/lightmap"}},
    {QuickSpell, {"/quickspell", "/q1"}},
    {QuickSpell2, {"/quickspell2", "/q2"}},
    {QuickSpellBoth, {"/q3"}},
    {Emotion(122), {772, "/ㅉ"_ko, "/e1"}},
    {Emotion(123), {773, "/e2"}},
    {Emotion(124), {774, "/e3"}},
    {Emotion(125), {775, "/e4"}},
    {Emotion(126), {776, "/부"_ko, "/e5"}},
    {Emotion(127), {777, "/e6"}},
    {Emotion(128), {778, "/엠"_ko, "/e7"}},
    {Emotion(129), {779, "/e8"}},
    {Emotion(130), {780, "/e9"}},
    {Emotion(131), {781, "/e10"}},
    {Emotion(132), {782, "/ㅊㅋ"_ko, "/e11"}},
    {Emotion(133), {783, "/피"_ko, "/e12"}},
    {BattleMode, {"/battlemode", "/bm"}},
    {NoTrade, {"/notrade", "/nt"}},
    {Set2, {"/set2"}},
    {WindowSnap, {"/window", "/wi"}},
    {LoadingScreen, {"/loading"}},
    {BlacksmithRanking, {"/blacksmith"}},
    {AlchemistRanking, {"/alchemist"}},
    {NoTalkMsg2, {"/notalkmsg2", "/nm2"}},
    {Lv, {"/lv"}},
    {Sp, {"/sp"}},
    {TaekwonRanking, {"/taekwon"}},
    {AutoMessage, {"/자동응답"_ko, "/automsg", "/am"}},
    {Emotion(153), {945, "/e13"}},
    {Emotion(154), {946, "/e14"}},
    {Emotion(155), {947, "/한숨"_ko, "/e15"}},
    {Emotion(156), {948, "/e16"}},
    {Emotion(157), {949, "/시끌시끌"_ko, "/e17"}},
    {Emotion(158), {950, "/e18", "/otl"}},
    {Dice, {951, "/dice", "/e19"}},
    {PkRanking, {"/pk"}},
    {TraceAi, {"/traceai"}},
    {HomunculusWait, {"/hw", "/ㅗㅈ"_ko}},
    {HomunculusUserAi, {"/호문지능"_ko, "/hoai"}},
    {LogInOut, {"/loginout", "/li"}},
    {Set3, {"/set3"}},
    {Shopping, {"/shopping", "/sh"}},
    {Emotion(170), {"/러브"_ko, "/e20"}},
    {MiniGame, {"/minigame"}},
    {MercenaryUserAi, {"/용병지능"_ko, "/merai"}},
    {CopyName, {"/cn"}},
    {AcceptInvitations, {"/초대수락"_ko, "/accept"}},
    {RefuseInvitations, {"/초대거부"_ko, "/refuse"}},
    {ShowEquipment, {"/장비공개"_ko, "/wkdqlrhdro", "/eqopen"}},
    {BattleChat, {"/battlechat", "/전장"_ko}},
    {Emotion(186), {"/e27", "/흠"_ko, "/hum"}},
    {Emotion(187), {"/e28", "/멍"_ko, "/abs"}},
    {Emotion(188), {"/e29", "/웁"_ko, "/oops"}},
    {Emotion(189), {"/e30", "/웩"_ko, "/spit"}},
    {Emotion(190), {"/e31", "/탈력"_ko, "/ene"}},
    {Emotion(191), {"/e32", "/공황"_ko, "/panic"}},
    {Emotion(192), {"/e33", "/위스퍼"_ko, "/whisp"}},
    {TingOnly, {"/tingonly"}},
    {StateInfo, {"/상태정보"_ko, "/stateinfo"}},
    {ShowAddressBar, {"/show_addressbar"}},
    {BuildInfo, {"/buildinfo"}},
    {MonsterHp, {"/monsterhp", "/ㅡㅐㅜㄴㅅㄷ고ㅔ"_ko}},
};

struct Typed {
    std::string_view line;
    std::vector<std::string> words; // the command's comes first, in lower case
};

// The ways to take a command's arguments.

template <size_t most> void Words(const Typed& typed, ParsedChatLine& parsed)
{
    std::copy_n(typed.words.begin() + 1, std::min(most, typed.words.size() - 1), parsed.arguments.begin());
}

void TextFollows(const Typed& typed, ParsedChatLine& parsed)
{
    parsed.textOffset = Saturate(std::min(typed.line.find_first_not_of(' ', typed.words[0].size()), typed.line.size()));
}

void WholeLine(const Typed&, ParsedChatLine& parsed)
{
    parsed.textOffset = 0;
}

void Rest(const Typed& typed, ParsedChatLine& parsed)
{
    parsed.arguments[0] = typed.line.substr(typed.words[0].size() + 1);
}

std::string JoinArguments(const Typed& typed)
{
    std::string joined;
    for (size_t index = 1; index < typed.words.size(); ++index)
        joined += typed.words[index] + ' ';
    return joined;
}

void AllWords(const Typed& typed, ParsedChatLine& parsed)
{
    parsed.arguments[0] = JoinArguments(typed);
}

void EffectVolume(const Typed& typed, ParsedChatLine& parsed)
{
    parsed.arguments[0] = std::to_string(SoundMgr().GetEffectVolume());
    Words<1>(typed, parsed);
}

void MusicVolume(const Typed& typed, ParsedChatLine& parsed)
{
    parsed.arguments[0] = std::to_string(SoundMgr().GetStreamVolume());
    Words<1>(typed, parsed);
}

void OneOrTwoWords(const Typed& typed, ParsedChatLine& parsed)
{
    parsed.arguments[0] = typed.words.size() == 3 ? typed.words[1] + ' ' + typed.words[2] : typed.words[1];
}

void MapAndCell(const Typed& typed, ParsedChatLine& parsed)
{
    parsed.arguments = {typed.words[1], "0", "0"};
    if (typed.words.size() == 4)
        Words<3>(typed, parsed);
}

// The words end at "//", which an address holds, so it is taken from the line itself: the second word, up to a blank.
void Address(const Typed& typed, ParsedChatLine& parsed)
{
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const std::string_view rest = typed.line.substr(typed.words[0].size());
    const std::string_view address = rest.substr(std::min(rest.find_first_not_of(kBlanks), rest.size()));
    parsed.arguments[0] = address.substr(0, address.find_first_of(kBlanks));
    parsed.textOffset = 0;
}

void Greeting(const Typed& typed, ParsedChatLine& parsed)
{
    Words<1>(typed, parsed);
    if (typed.words.size() > 1)
        WindowMgr().SetLastChatLine(JoinArguments(typed));
}

template <int usageMessage> void InvitedName(const Typed& typed, ParsedChatLine& parsed)
{
    if (const size_t space = typed.line.find(' '); space != std::string_view::npos)
        parsed.arguments[0] = typed.line.substr(space + 1);
    else
        WindowMgr().SetLastChatLine(GetMsgString(usageMessage));
}

void ToggleMinEffect(const Typed&, ParsedChatLine& parsed)
{
    constexpr int kMsgOn = 687;
    constexpr int kMsgOff = 688;
    auto& options = Session().m_options;
    options.minEffectChosen = options.minEffect = !options.minEffect;
    SendToWindowMgr(WindowMgrMsg::AddChatLine, GetMsgString(options.minEffect ? kMsgOn : kMsgOff), Bgr(0x64FFFF));
    parsed.textOffset = 0;
}

void StatusAndAmount(const Typed& typed, ParsedChatLine& parsed)
{
    constexpr int kStrength = 13;
    constexpr std::string_view kInOrder[] = {"/str+", "/agi+", "/vit+", "/int+", "/dex+", "/luk+"};
    const auto index = std::find(std::begin(kInOrder), std::end(kInOrder), typed.words[0]) - kInOrder;
    SendToGame(GameMsg::StatusUp, kStrength + index, ParseInt(typed.words[1]));
    parsed.textOffset = 0;
}

// Of words, the command's included.
struct Count {
    int least;
    int most;
};

constexpr Count AtLeast(int count)
{
    return {count, INT32_MAX};
}

constexpr Count Exactly(int count)
{
    return {count, count};
}

constexpr Count kAny = AtLeast(1);

struct Rule {
    ChatCommand command;
    Spellings spellings;
    Count count;
    void (*take)(const Typed&, ParsedChatLine&);
};

// These come before kCommands, which gets the line when no rule fits its number of words.
const Rule kRules[] = {
    {Broadcast, {"/ㅠ"_ko, "/b"}, kAny, TextFollows},
    {LocalBroadcast, {"/lb", "/ㅣㅠ"_ko}, kAny, TextFollows},
    {NamelessBroadcast, {"/nb", "/ㅜㅠ"_ko}, kAny, TextFollows},
    {NamelessLocalBroadcast, {"/nlb", "/ㅟㅠ"_ko}, kAny, TextFollows},
    {BlueBroadcast, {"/bb", "/파란말"_ko}, kAny, TextFollows},
    {LocalBlueBroadcast, {"/mb", "/지역파란말"_ko}, kAny, TextFollows},
    {Kick, {"/kill"}, kAny, TextFollows},
    {Volume, {"/v", "/ㅍ"_ko}, kAny, EffectVolume},
    {BgmVolume, {"/bv", "/ㅠㅍ"_ko}, kAny, MusicVolume},
    {GuildChat, {"/gc", "/guildchat"}, AtLeast(2), Rest},
    {Block, {"/ex", "/차단"_ko}, AtLeast(2), Rest},
    {Allow, {"/in", "/해제"_ko}, AtLeast(2), Rest},
    {Nothing, {"/red"}, kAny, AllWords},
    {Deal, {"/거래"_ko, "/rjfo", "/교환"_ko, "/ryghks", "/deal", "/ㅇㄷ미"_ko}, Exactly(2), Words<1>},
    {MakeGuild, {"/길드"_ko, "/rlfem", "/guild"}, Exactly(2), Words<1>},
    {BreakGuild, {"/해체"_ko, "/gocp", "/breakguild"}, Exactly(2), Words<1>},
    {Organize, {"/결성"_ko, "/ruftjd", "/organize"}, Exactly(2), Words<1>},
    {Recruit, {"/파티모집"_ko, "/recruit", "/vkxlahwlq"}, Exactly(1), Words<0>},
    {Booking, {"/모집리스트"_ko, "/booking", "/ahwlqfltmxm"}, Exactly(1), Words<0>},
    {MakeItemOrMonster, {"/몬스터"_ko, "/아이템"_ko, "/item", "/monster"}, AtLeast(2), OneOrTwoWords},
    {MapMove, {"/맵이동"_ko, "/mapmove", "/mm"}, AtLeast(2), MapAndCell},
    {Expel, {"/제명"_ko, "/wpaud", "/expel"}, Exactly(2), Words<1>},
    {Sm, {"/sm"}, Exactly(2), Words<1>},
    {ResetStatus, {"/resetstate"}, kAny, Words<0>},
    {ResetSkills, {"/resetskill"}, kAny, Words<0>},
    {ChangeMapType, {"/changemaptype", "/cmt"}, Exactly(4), Words<3>},
    {Emblem, {"/emblem", "/엠블렘"_ko, "/앰블렘"_ko, "/dpaqmffpa", "/doaqmffpa"}, kAny, Words<0>},
    {Hide, {"/hide"}, kAny, Words<0>},
    {Font, {"/폰트"_ko, "/font"}, kAny, Words<0>},
    {Nothing, {"/mineffect", 698}, kAny, ToggleMinEffect},
    {Remove, {"/remove"}, Exactly(2), Words<1>},
    {Summon, {"/summon"}, Exactly(2), Words<1>},
    {Shift, {"/shift"}, kAny, Words<3>},
    {Recall, {"/recall"}, Exactly(2), Words<1>},
    {Check, {"/check"}, Exactly(2), Words<1>},
    {Rc, {"/rc"}, Exactly(2), Words<1>},
    {Fee, {"/요금"_ko}, kAny, Words<0>},
    {ShowName, {"/이름표시"_ko, "/showname"}, kAny, WholeLine},
    {RaiseStatus, {"/str+", "/agi+", "/vit+", "/int+", "/dex+", "/luk+"}, AtLeast(2), StatusAndAmount},
    {Greet, {"/hi"}, kAny, Greeting},
    {Invite, {"/초대"_ko, "/cheo", "/invite"}, kAny, InvitedName<2532>},
    {GuildInvite, {"/길드초대"_ko, "/rlfemcheo", "/guildinvite"}, kAny, InvitedName<2533>},
    {Web, {"/web"}, AtLeast(2), Address},
    {Navigate, {"/navi", "/navigation"}, AtLeast(3), Words<2>},
    {Navigate2, {"/navi2", "/navigation2"}, AtLeast(4), Words<3>},
    {ClanChat, {"/cl", "/clanchat"}, AtLeast(2), Rest},
    {SaleTool, {2527}, kAny, Words<0>},
};

constexpr ListedCommand kListedCommands[] = {{"/taekwon", TaekwonRanking},
                                             {"/hi", Greet},
                                             {"/blacksmith", BlacksmithRanking},
                                             {"/alchemist", AlchemistRanking},
                                             {"/help", Help},
                                             {"/who", Who},
                                             {"/sit", Sit},
                                             {"/stand", Stand},
                                             {"/q", LeaveChatRoom},
                                             {"/leave", LeaveParty},
                                             {"/where", Where},
                                             {"/memo", Memo},
                                             {"/chat", ChatRoom},
                                             {"/savechat", SaveChat},
                                             {"/doridori", ShakeHead},
                                             {"/bangbang", Bangbang},
                                             {"/bingbing", Bingbing},
                                             {"/ex", ListBlocked},
                                             {"/inall", AllowAll},
                                             {"/exall", BlockAll}};

struct WindowKeyRow {
    const char* label;
    const char* brazilianLabel;
    char key;
};

constexpr WindowKeyRow kWindowKeys[] = {
    {"Chat", "Sala de Chat", 'C'},        {"Status", "Atributos", 'A'},
    {"DetailLevel", "Detalhes", 'D'},     {"Option", "Configura\xE7\xE3o", 'O'},
    {"Items", "Invent?io", 'E'},          {"Merchant", "Carrinho", 'W'},
    {"Skill", "Habilidades", 'S'},        {"Equipment", "Equipamentos", 'Q'},
    {"BasicInfo", "Inf. B?icas", 'V'},    {"Guild", "Cl?", 'G'},
    {"PartySetting", "Conf. Grupo", 'P'}, {"FriendOption", "Conf. Contatos", 'I'},
    {"Messenger", "Grupo", 'Z'},          {"WhisperList", "Contatos", 'H'},
    {"Emotion", "Atalhos", 'M'},          {"EmotionList", "Lista Emoticons", 'L'},
    {"PetInfo", "Bicho de Est.", 'J'},
};

struct EmotionShortcut {
    int message;
    std::string_view formerDefault; // a stored copy of it gives way to the message
};

const EmotionShortcut kEmotionShortcuts[] = {
    {544, "/!"},       {545, "/?"},       {546, "/기쁨"_ko}, {547, "/하트"_ko}, {549, "/땀"_ko},
    {550, "/아하"_ko}, {551, "/짜증"_ko}, {552, "/화"_ko},   {553, "/돈"_ko},   {554, "/..."},
};

} // namespace

ChatCommand GetChatCommandId(std::string_view word)
{
    for (const CommandRow& row : kCommands) {
        if (IsSpelled(row.spellings, word))
            return row.command;
    }
    return Unknown;
}

ParsedChatLine ParseChatCommand(std::string_view line)
{
    Typed typed{line, SplitWords(line)};
    if (typed.words.empty())
        return {};
    if (!line.starts_with('/'))
        return {.command = Chat, .textOffset = 0};

    typed.words[0] = ToLower(typed.words[0]);
    for (const Rule& rule : kRules) {
        if (IsSpelled(rule.spellings, typed.words[0]) &&
            InRange(CountOf(typed.words), rule.count.least, rule.count.most)) {
            ParsedChatLine parsed{.command = rule.command};
            rule.take(typed, parsed);
            return parsed;
        }
    }
    return {.command = GetChatCommandId(typed.words[0])};
}

bool GetEmotionByMsg(std::string_view line)
{
    const std::vector<std::string> words = SplitWords(line);
    int emotion = -1;
    return !words.empty() && LuaBridge().Call("ReqEmotionByMsgStr", {ToLower(words[0])}, emotion) && emotion >= 0;
}

void SubmitChatLine(std::string_view line, const std::function<bool(ChatCommand)>& takeCommand)
{
    if (GetEmotionByMsg(line))
        return;
    const ParsedChatLine parsed = ParseChatCommand(line);
    if (parsed.textOffset != ParsedChatLine::kNoText)
        WindowMgr().SetLastChatLine(line.substr(parsed.textOffset));
    if (!takeCommand || !takeCommand(parsed.command))
        SendToGame(GameMsg::ChatCommand, parsed.command, &parsed.arguments);
}

void InitEmotionCommands()
{
    constexpr size_t kLongestShortcut = 50; // as many as the macro window takes
    const SettingsKey stored("ShortCutList");
    for (int index = 0; index < CountOf(kEmotionShortcuts); ++index) {
        const EmotionShortcut& row = kEmotionShortcuts[index];
        const std::string text = stored.GetText(std::to_string(index)).value_or("");
        const bool isOwn = !text.empty() && text.size() <= kLongestShortcut && text != row.formerDefault;
        Session().m_chat.emotionShortcuts[index] = isOwn ? text : std::string(GetMsgString(row.message));
    }
}

std::span<const ListedCommand> GetListedCommands()
{
    return kListedCommands;
}

std::vector<WindowKey> GetWindowKeys()
{
    std::vector<WindowKey> keys;
    for (const WindowKeyRow& row : kWindowKeys)
        keys.push_back({IsService(ServiceType::Brazil) ? row.brazilianLabel : row.label, row.key,
                        std::string("Alt + ") + row.key});
    return keys;
}
