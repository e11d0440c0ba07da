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

// Turns a line typed in the chat into a command with its arguments and hands it to the game.
// SubmitChatLine first offers the line to the emotion script, then has it parsed: kRules covers
// the words that take arguments, and the sorted table built from kCommands covers the rest.
// InitChatCommandTable must run before the first lookup, since an empty table makes its words
// Unknown. Some argument takers act at once, changing an option or sending a message, so a line
// should be parsed only once. An emotion's number is itself the command value, so named commands
// must keep clear of those numbers.
constexpr ChatCommand Emotion(int number)
{
    return ChatCommand{number};
}

// One spelling, either fixed text or a message number. The constructors are implicit so that a row
// can mix both in its braces. The text is only a view, so a string given here must outlive the
// row.
struct Word {
    Word(const char* literal) : text(literal) {}
    Word(const std::string& literal) : text(literal) {}
    Word(int messageId) : message(messageId) {}

    std::string_view text;
    // 0 means that the text counts, so message 0 cannot serve as a spelling.
    int message = 0;
};

using Spellings = std::initializer_list<Word>;

// Compares byte for byte with a word already in lower case, so a spelling with a capital letter
// would never match. Messages are fetched anew for each comparison, while the sorted table keeps
// the texts it was built with.
bool IsSpelled(Spellings spellings, std::string_view typed)
{
    return std::any_of(spellings.begin(), spellings.end(), [&](const Word& word) {
        return word.message != 0 ? GetMsgString(word.message) == typed : word.text == typed;
    });
}

// The spellings point to an array that lives as long as the row only because rows are plain
// aggregates filled in place. A constructor taking the list would leave it pointing at a dead
// array. The same holds for Rule.
struct CommandRow {
    ChatCommand command;
    Spellings spellings;
};

// In the order they are added: of two entries with one word, as a message may give, the first added is found.
const CommandRow kCommands[] = {
    {Help, {"/help", "/h"}},
    {KickAll, {"/killall"}},
    {Who, {"/wjqthrwk", "/snrn", "/who", "/w"}},
    {Bgm, {"/dmadkr", "/bgm"}},
    {Effect, {"/effect", "/dlvprxm"}},
    {Sound, {"/sound"}},
    {TingOnly, {"/tingonly"}},
    {Sound, {"/gyrhkdma"}},
    {FrameSkip, {"/skip"}},
    {ListBlocked, {"/ex"}},
    {AllowAll, {"/inall"}},
    {BlockAll, {"/exall"}},
    {Sit, {"/sit", "/dkswrl"}},
    {Stand, {"/stand", "/tjrl"}},
    {ChatRoom, {"/coxldqkd", "/chat"}},
    {LeaveParty, {"/xkfxhl", "/leave"}},
    {Stat, {"/stat"}},
    {Emotion(29), {544}},
    {Emotion(30), {545}},
    {Emotion(31), {"/delight"}},
    {Emotion(36), {"/ghk"}},
    {Emotion(35), {"/fret"}},
    {LeaveChatRoom, {"/q"}},
    {Emotion(32), {"/heart", "/gkxm"}},
    {Emotion(33), {"/sweat"}},
    {Emotion(40), {"/wnajr"}},
    {Emotion(41), {"/qh", "/bo"}},
    {Emotion(39), {"/rkdnl", "/gawi"}},
    {Emotion(40), {"/bawi", "/qkdnl"}},
    {Where, {"/whkvy", "/wkdth", "/where"}},
    {Emotion(38), {554}},
    {Emotion(37), {"/money", "/ehs"}},
    {Emotion(36), {"/anger"}},
    {Emotion(34), {"/aha", "/dkgk"}},
    {Tip, {"/tip"}},
    {Memo, {"/rldjr", "/memo"}},
    {Snap, {"/snap", "/tmsoq"}},
    {SkillSnap, {"/skillsnap", "/tmzlftmsoq"}},
    {ItemSnap, {"/itemsnap", "/dkdlxpatmsoq"}},
    {SaveChat, {"/rkfanfl", "/savechat"}},
    {Miss, {"/miss"}},
    {NoShift, {"/noshift"}},
    {NoCtrl, {"/noctrl"}},
    {NoShift, {"/ns"}},
    {NoCtrl, {"/nc"}},
    {WindowSnap, {"/window", "/wi"}},
    {Aura, {"/aura"}},
    {ShakeHead, {"/doridori"}},
    {Bingbing, {"/bingbing"}},
    {Bangbang, {"/bangbang"}},
    {SkillFail, {"/skillfail", "/sf"}},
    {LogInOut, {"/loginout", "/li"}},
    {Shopping, {"/shopping", "/sh"}},
    {QuickSpell, {"/quickspell", "/q1"}},
    {QuickSpell2, {"/quickspell2", "/q2"}},
    {QuickSpellBoth, {"/q3"}},
    {NoTalkMsg, {"/notalkmsg", "/nm"}},
    {NoTalkMsg2, {"/notalkmsg2", "/nm2"}},
    {NoTrade, {"/notrade", "/nt"}},
    {Set1, {"/set1"}},
    {Set2, {"/set2"}},
    {Set3, {"/set3"}},
    {Camera, {"/camera"}},
    {Tp, {"/tp"}},
    {Fog, {"/fog"}},
    {Help, {"/ㅗ"_ko}},
    {ChatRoom, {"/채팅방"_ko, "/촘ㅅ"_ko}},
    {Who, {"/접속자"_ko, "/누구"_ko, "/ㅈ"_ko, "/좨"_ko}},
    {Bgm, {"/음악"_ko, "/ㅠ흐"_ko}},
    {Effect, {"/이펙트"_ko}},
    {Sound, {"/효과음"_ko}},
    {FrameSkip, {"/나ㅑㅔ"_ko}},
    {ListBlocked, {"/차단"_ko}},
    {AllowAll, {"/해제전부"_ko}},
    {BlockAll, {"/차단전부"_ko}},
    {Sit, {"/앉기"_ko, "/냣"_ko}},
    {Stand, {"/서기"_ko, "/ㄴㅅ뭉"_ko}},
    {LeaveChatRoom, {"/ㅂ"_ko}},
    {LeaveParty, {"/탈퇴"_ko}},
    {Emotion(31), {546}},
    {Emotion(32), {547}},
    {Emotion(33), {549}},
    {Emotion(40), {"/주먹"_ko}},
    {Emotion(41), {"/보"_ko}},
    {Emotion(39), {"/가위"_ko}},
    {Emotion(40), {"/바위"_ko}},
    {Where, {"/좌표"_ko, "/장소"_ko}},
    {Emotion(37), {553}},
    {Emotion(36), {552}},
    {Emotion(35), {551}},
    {Emotion(34), {550}},
    {Tip, {"/샤ㅔ"_ko}},
    {Memo, {"/기억"_ko}},
    {Snap, {"/누메"_ko, "/스냅"_ko}},
    {SkillSnap, {"/나ㅑㅣㅣ누메"_ko, "/스킬스냅"_ko}},
    {ItemSnap, {"/ㅑㅅ드누메"_ko, "/아이템스냅"_ko}},
    {SaveChat, {"/갈무리"_ko}},
    {AutoSaveChat, {"/autosavechat"}},
    {ObjectLight, {"/objlight"}},
    {LoadingScreen, {"/loading"}},
    {MiniGame, {"/minigame"}},
    {BattleMode, {"/battlemode", "/bm"}},
    {BattleChat, {"/battlechat", "/전장"_ko}},
    {AutoMessage, {"/자동응답"_ko, "/automsg", "/am"}},
    {TraceAi, {"/traceai"}},
    {HomunculusUserAi, {"/호문지능"_ko, "/hoai"}},
    {MercenaryUserAi, {"/용병지능"_ko, "/merai"}},
    {StateInfo, {"/상태정보"_ko, "/stateinfo"}},
    {MonsterHp, {"/monsterhp", "/ㅡㅐㅜㄴㅅㄷ고ㅔ"_ko}},
    {Emotion(79), {548}},
    {Emotion(66), {555, "/ㄳ"_ko}},
    {Emotion(67), {556}},
    {Emotion(68), {557, "/sorry"}},
    {Emotion(69), {558, "/하하"_ko, "/ㅇ"_ko, "/smile"}},
    {Emotion(31), {"/ㄱ"_ko}},
    {Emotion(70), {559}},
    {Emotion(71), {560}},
    {Emotion(72), {561, "/원츄"_ko, "/ㅊ"_ko}},
    {EmotionList, {"/emotion"}},
    {ClipMouse, {"/clipmouse"}},
    {LightMap, {"/lightmap"}},
    {Emotion(73), {562}},
    {Emotion(74), {563, "/ㅎ"_ko}},
    {Emotion(75), {564, "/o"}},
    {Emotion(76), {565, "/x"}},
    {Emotion(77), {566, "/ㅊㅊ"_ko}},
    {Emotion(78), {567}},
    {Emotion(80), {568}},
    {Emotion(81), {569, "/킥"_ko, "/ㅋ"_ko, "/케케"_ko}},
    {Emotion(82), {570}},
    {Emotion(83), {571}},
    {Emotion(84), {572}},
    {Emotion(85), {"/끄덕"_ko, 573}},
    {EmotionList, {"/이모션"_ko}},
    {Emotion(122), {772, "/ㅉ"_ko}},
    {Emotion(123), {773}},
    {Emotion(124), {774}},
    {Emotion(125), {775}},
    {Emotion(126), {776, "/부"_ko}},
    {Emotion(127), {777}},
    {Emotion(128), {778, "/엠"_ko}},
    {Emotion(129), {779}},
    {Emotion(130), {780}},
    {Emotion(131), {781}},
    {Emotion(132), {782, "/ㅊㅋ"_ko}},
    {Emotion(133), {783, "/피"_ko}},
    {Emotion(122), {"/e1"}},
    {Emotion(123), {"/e2"}},
    {Emotion(124), {"/e3"}},
    {Emotion(125), {"/e4"}},
    {Emotion(126), {"/e5"}},
    {Emotion(127), {"/e6"}},
    {Emotion(128), {"/e7"}},
    {Emotion(129), {"/e8"}},
    {Emotion(130), {"/e9"}},
    {Emotion(131), {"/e10"}},
    {Emotion(132), {"/e11"}},
    {Emotion(133), {"/e12"}},
    {Emotion(153), {945}},
    {Emotion(154), {946}},
    {Emotion(155), {947, "/한숨"_ko}},
    {Emotion(156), {948}},
    {Emotion(157), {949, "/시끌시끌"_ko}},
    {Emotion(158), {950}},
    {Dice, {951, "/dice"}},
    {Emotion(153), {"/e13"}},
    {Emotion(154), {"/e14"}},
    {Emotion(155), {"/e15"}},
    {Emotion(156), {"/e16"}},
    {Emotion(157), {"/e17"}},
    {Emotion(158), {"/e18"}},
    {Dice, {"/e19"}},
    {Emotion(158), {"/otl"}},
    {Emotion(170), {"/러브"_ko, "/e20"}},
    {Emotion(186), {"/e27"}},
    {Emotion(187), {"/e28"}},
    {Emotion(188), {"/e29"}},
    {Emotion(189), {"/e30"}},
    {Emotion(190), {"/e31"}},
    {Emotion(191), {"/e32"}},
    {Emotion(192), {"/e33"}},
    {Emotion(186), {"/흠"_ko}},
    {Emotion(187), {"/멍"_ko}},
    {Emotion(188), {"/웁"_ko}},
    {Emotion(189), {"/웩"_ko}},
    {Emotion(190), {"/탈력"_ko}},
    {Emotion(191), {"/공황"_ko}},
    {Emotion(192), {"/위스퍼"_ko}},
    {Emotion(186), {"/hum"}},
    {Emotion(187), {"/abs"}},
    {Emotion(188), {"/oops"}},
    {Emotion(189), {"/spit"}},
    {Emotion(190), {"/ene"}},
    {Emotion(191), {"/panic"}},
    {Emotion(192), {"/whisp"}},
    {HomunculusWait, {"/hw", "/ㅗㅈ"_ko}},
    {BlacksmithRanking, {"/blacksmith"}},
    {AlchemistRanking, {"/alchemist"}},
    {TaekwonRanking, {"/taekwon"}},
    {Lv, {"/lv"}},
    {Sp, {"/sp"}},
    {PkRanking, {"/pk"}},
    {CopyName, {"/cn"}},
    {RefuseInvitations, {"/초대거부"_ko}},
    {AcceptInvitations, {"/초대수락"_ko}},
    {RefuseInvitations, {"/refuse"}},
    {AcceptInvitations, {"/accept"}},
    {ShowEquipment, {"/장비공개"_ko, "/wkdqlrhdro", "/eqopen"}},
    {ShowAddressBar, {"/show_addressbar"}},
    {BuildInfo, {"/buildinfo"}},
    // Three emotions as typed on a Korean layout with the keyboard in Latin mode, which the executor's word list
    // also names; last, so that no earlier word gives way to them.
    {Emotion(31), {"/rlqma"}},
    {Emotion(33), {"/eka"}},
    {Emotion(35), {"/wkwmd"}},
};

struct Typed {
    std::string_view line;
    std::vector<std::string> words; // the command's comes first, in lower case
};

// The ways to take a command's arguments.

template <size_t most> void Words(const Typed& typed, ParsedChatLine& parsed)
{
    // Copies at most the given number of words after the command's own; arguments that were not
    // typed keep what they held before. The subtraction needs at least the command word, which
    // ParseChatCommand makes sure of. The template number must not exceed the room in the
    // arguments.
    std::copy_n(typed.words.begin() + 1, std::min(most, typed.words.size() - 1), parsed.arguments.begin());
}

void TextFollows(const Typed& typed, ParsedChatLine& parsed)
{
    // The offset counts from the start of the line, which is where the command word begins. "/b
    // hello" gives 4. With no text after the command the search finds nothing, and the minimum
    // turns that into the line's end, so the text is empty instead of out of range.
    parsed.textOffset = Saturate(std::min(typed.line.find_first_not_of(' ', typed.words[0].size()), typed.line.size()));
}

void WholeLine(const Typed&, ParsedChatLine& parsed)
{
    parsed.textOffset = 0;
}

void Rest(const Typed& typed, ParsedChatLine& parsed)
{
    // Skips exactly one character after the command and keeps capitals and further blanks: "/gc
    // Hi" gives " Hi". The rules that use this ask for two words, because for a bare "/gc" the
    // start would lie behind the end and substr would throw.
    parsed.arguments[0] = typed.line.substr(typed.words[0].size() + 1);
}

std::string JoinArguments(const Typed& typed)
{
    std::string joined;
    // Starts behind the command word. Each argument gets a blank after it, so the result ends in
    // one: "/hi a b" gives "a b ". Several blanks between words shrink to one.
    for (size_t index = 1; index < typed.words.size(); ++index)
        joined += typed.words[index] + ' ';
    return joined;
}

void AllWords(const Typed& typed, ParsedChatLine& parsed)
{
    parsed.arguments[0] = JoinArguments(typed);
}

// Without a sound manager the volume reads 0.
void EffectVolume(const Typed& typed, ParsedChatLine& parsed)
{
    // The current volume goes in first as the default, and a typed number then replaces it. "/v"
    // passes on the present volume, "/v 50" passes on 50. The other order would lose the typed
    // number.
    parsed.arguments[0] = std::to_string(CSoundMgr::Exists() ? SoundMgr().GetEffectVolume() : 0);
    Words<1>(typed, parsed);
}

void MusicVolume(const Typed& typed, ParsedChatLine& parsed)
{
    parsed.arguments[0] = std::to_string(CSoundMgr::Exists() ? SoundMgr().GetStreamVolume() : 0);
    Words<1>(typed, parsed);
}

void OneOrTwoWords(const Typed& typed, ParsedChatLine& parsed)
{
    // Three words in all give a name of two parts: "/item Red Potion" gives "Red Potion". With
    // four or more, only the first argument is taken. The rule's minimum of two words makes the
    // index valid.
    parsed.arguments[0] = typed.words.size() == 3 ? typed.words[1] + ' ' + typed.words[2] : typed.words[1];
}

void MapAndCell(const Typed& typed, ParsedChatLine& parsed)
{
    // The cell counts only when both numbers are there. "/mm prontera 150" has three words and so
    // keeps 0 and 0, while "/mm prontera 150 180" fills all three arguments.
    parsed.arguments = {typed.words[1], "0", "0"};
    if (typed.words.size() == 4)
        Words<3>(typed, parsed);
}

// The words end at "//", which an address holds, so it is taken from the line itself: the second word, up to a blank.
void Address(const Typed& typed, ParsedChatLine& parsed)
{
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const std::string_view rest = typed.line.substr(typed.words[0].size());
    // When nothing but blanks follows, the search returns the largest size, with which substr
    // would throw; the minimum makes the address empty instead.
    const std::string_view address = rest.substr(std::min(rest.find_first_not_of(kBlanks), rest.size()));
    // If no blank follows, the length is the largest size, which substr takes as everything up to
    // the end.
    parsed.arguments[0] = address.substr(0, address.find_first_of(kBlanks));
    parsed.textOffset = 0;
}

void Greeting(const Typed& typed, ParsedChatLine& parsed)
{
    Words<1>(typed, parsed);
    // Sets the last chat line itself and leaves textOffset alone, because an offset would make
    // SubmitChatLine replace this text. A bare "/hi" leaves the last line as it was.
    if (typed.words.size() > 1)
        WindowMgr().SetLastChatLine(JoinArguments(typed));
}

// The usage message is a template argument so that each rule can have its own and the function
// still fits the plain pointer in Rule.
template <int usageMessage> void InvitedName(const Typed& typed, ParsedChatLine& parsed)
{
    // The name is everything after the first blank, so a name of several words stays whole. Only a
    // line without any blank brings up the usage message.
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
    // Both options receive the new value, the opposite of the old minEffect, so they agree
    // afterwards whatever minEffectChosen was. The rule's command is Nothing, as the change is
    // made here during parsing.
    options.minEffectChosen = options.minEffect = !options.minEffect;
    SendToWindowMgr(WindowMgrMsg::AddChatLine, GetMsgString(options.minEffect ? kMsgOn : kMsgOff), Bgr(0x64FFFF));
    parsed.textOffset = 0;
}

void StatusAndAmount(const Typed& typed, ParsedChatLine& parsed)
{
    constexpr int kStrength = 13;
    constexpr std::string_view kInOrder[] = {"/str+", "/agi+", "/vit+", "/int+", "/dex+", "/luk+"};
    // The position gives the status number, so the order matters: "/vit+" is at 2 and sends 15.
    // The words must be the same as in this command's rule, since a word found only there would
    // give the position 6.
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
    // The largest number stands for no upper limit, so one range check serves both kinds of count.
    return {count, INT32_MAX};
}

constexpr Count Exactly(int count)
{
    return {count, count};
}

constexpr Count kAny = AtLeast(1);

// The first rule that fits both the word and the number of words wins, and its function then fills
// in the arguments. The count is checked before that call, so the function may rely on it when it
// indexes the words.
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

// These pairs are kept by hand and nothing compares them with the other tables, so a renamed
// command has to be changed here too. "/ex" stands for its form without a name, which lists the
// blocked players.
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

// Both labels belong to the same key, so a row serves either service and only the shown text
// differs.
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

// A row's position is also the name of its stored setting and its slot in the session, so moving a
// row would give players' own shortcuts to another emotion. New rows belong at the end, and the
// session's array needs a slot for each.
const EmotionShortcut kEmotionShortcuts[] = {
    {544, "/!"},       {545, "/?"},       {546, "/기쁨"_ko}, {547, "/하트"_ko}, {549, "/땀"_ko},
    {550, "/아하"_ko}, {551, "/짜증"_ko}, {552, "/화"_ko},   {553, "/돈"_ko},   {554, "/..."},
};

} // namespace

void CSession::InitChatCommandTable()
{
    std::vector<ChatCommandWord>& table = m_chat.commandTable;
    // Emptied first, so that a second call replaces the words instead of doubling them.
    table.clear();
    for (const CommandRow& row : kCommands) {
        // The table holds its own copies of the texts, so after a change of messages it has to be
        // built again.
        for (const Word& word : row.spellings)
            table.push_back({word.message != 0 ? GetMsgString(word.message) : std::string(word.text), row.command});
    }
    // The sort must be stable: equal words keep the order in which they were added, and the lookup
    // takes the first of them. A plain sort could let a later entry win.
    std::ranges::stable_sort(table, {}, &ChatCommandWord::word);
}

ChatCommand CSession::GetChatCommandId(std::string_view word) const
{
    const std::vector<ChatCommandWord>& table = m_chat.commandTable;
    // A binary search, which relies on the table being sorted by the same plain string comparison.
    const auto found = std::ranges::lower_bound(table, word, {}, &ChatCommandWord::word);
    // The search gives the first word that is not smaller, which may be a different word or the
    // end, so both have to be ruled out.
    return found != table.end() && found->word == word ? found->command : Unknown;
}

ParsedChatLine CSession::ParseChatCommand(std::string_view line)
{
    Typed typed{line, SplitWords(line)};
    // An empty or blank line ends here, and from now on the first word exists.
    if (typed.words.empty())
        return {};
    // The test is on the line and not on the first word, so " /sit" with a leading blank is chat.
    // It also guarantees that the command word starts at offset 0, from where the argument takers
    // count.
    if (!line.starts_with('/'))
        return {.command = Chat, .textOffset = 0};

    // Only the command's word is lowered; names and other arguments keep their capitals. The
    // argument takers use this word's length as an offset into the line, so lowering must not
    // change its size.
    typed.words[0] = ToLower(typed.words[0]);
    for (const Rule& rule : kRules) {
        // A word may fit while the count does not, and the search then goes on. "/ex Bob" has two
        // words and becomes Block; "/ex" alone fails that rule and is found in the table as
        // ListBlocked.
        if (IsSpelled(rule.spellings, typed.words[0]) &&
            InRange(CountOf(typed.words), rule.count.least, rule.count.most)) {
            ParsedChatLine parsed{.command = rule.command};
            rule.take(typed, parsed);
            return parsed;
        }
    }
    // Commands from the table carry no arguments, so further words are dropped: "/sit now" is the
    // same as "/sit". A word found nowhere gives Unknown.
    return {.command = GetChatCommandId(typed.words[0])};
}

// Tells only whether the script knows the line's first word as an emotion; the number itself is
// not passed on. The line is not changed.
bool CSession::GetEmotionByMsg(std::string_view line)
{
    const std::vector<std::string> words = SplitWords(line);
    // Starts at -1 so that a call which succeeds without giving a number still counts as no
    // emotion.
    int emotion = -1;
    return !words.empty() && LuaBridge().Call("ReqEmotionByMsgStr", {ToLower(words[0])}, emotion) && emotion >= 0;
}

void SubmitChatLine(std::string_view line, const ChatCommandFilter& filter)
{
    // The script comes before all the tables: a word that it knows sends no command from here and
    // leaves the last chat line alone.
    if (Session().GetEmotionByMsg(line))
        return;
    // The game receives a pointer to this object's arguments, which are gone when this function
    // returns, so the receiver has to copy what it wants to keep.
    const ParsedChatLine parsed = Session().ParseChatCommand(line);
    // Done before the filter is asked, so the last chat line changes even when the command is then
    // held back.
    if (parsed.textOffset != ParsedChatLine::kNoText)
        WindowMgr().SetLastChatLine(line.substr(parsed.textOffset));
    // A filter may pass the command on, replace it or return nothing to drop it; without a filter
    // the parsed command goes out. The condition asks whether there is a command and not what its
    // number is.
    if (const std::optional<ChatCommand> command = filter ? filter(parsed.command) : parsed.command)
        SendToGame(GameMsg::ChatCommand, *command, &parsed.arguments);
}

void CSession::InitEmotionCommands()
{
    constexpr size_t kLongestShortcut = 50; // as many as the macro window takes
    const SettingsKey stored("ShortCutList");
    for (int index = 0; index < CountOf(kEmotionShortcuts); ++index) {
        const EmotionShortcut& row = kEmotionShortcuts[index];
        // The settings are named "0", "1" and so on after the rows. A missing one reads as empty
        // and so falls back to the message.
        const std::string text = stored.GetText(std::to_string(index)).value_or("");
        // The player's text is kept only if it passes all three tests. For row 0 a stored "/lv"
        // stays, while "/!" gives way to message 544, as does a text of 51 bytes.
        const bool isOwn = !text.empty() && text.size() <= kLongestShortcut && text != row.formerDefault;
        m_chat.emotionShortcuts[index] = isOwn ? text : std::string(GetMsgString(row.message));
    }
}

std::span<const ListedCommand> GetListedCommands()
{
    // A view of a table that lasts as long as the program, so the caller may keep it.
    return kListedCommands;
}

std::vector<WindowKey> GetWindowKeys()
{
    std::vector<WindowKey> keys;
    // The list is built at each call because the labels depend on the service. The shortcut begins
    // as a string so that the key is appended as a letter, giving "Alt + C"; adding a char to a
    // bare literal would only move the pointer.
    for (const WindowKeyRow& row : kWindowKeys)
        keys.push_back({IsService(ServiceType::Brazil) ? row.brazilianLabel : row.label, row.key,
                        std::string("Alt + ") + row.key});
    return keys;
}
