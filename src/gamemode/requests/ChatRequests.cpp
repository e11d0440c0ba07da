// Sending what the player has typed, and the rules against repeating and flooding.
#include "actor/CGameActor.h"
#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Random.h"
#include "base/Text.h"
#include "core/File.h"
#include "gamemode/ReplayEvents.h"
#include "gamemode/requests/Requests.h"
#include "script/CClanInfoMgr.h"
#include "script/CForbiddenWordList.h"
#include "script/TextTable.h"
#include "session/CGuildInfo.h"
#include "session/JobRules.h"
#include "ui/framework/CLanguage.h"

#include <algorithm>

namespace {

// Takes typed lines from the chat input, checks them and sends them by public, group, whisper or
// broadcast packets. Most kinds go through TakeLine, which masks forbidden words and stops
// repeats. Public lines are also entered in a history that can bring a mute on the player; such a
// penalty does not hold back the line itself. The chat memory in the mode carries the last line,
// the history and the burst times from one message to the next, so the order of checks matters.
constexpr size_t kMostLineBytes = 246;
// Used both for the age at which a line stops counting as similar and for the span of a full
// history of long lines.
constexpr uint32_t kRecentMs = 30000;

void SendLine(uint16_t id, std::string_view line)
{
    SendPacket(Packet(id).TerminatedText(CutToBytes(line, kMostLineBytes)));
}

// And then says so.
bool IsChatRepeatBlocked(int count)
{
    // The count is 0 for a new line and 1 for its first repeat, so the third identical line in a
    // row is the first to be blocked.
    constexpr int kMsgRepeated = 49;
    if (IsEventServer() || IsService(ServiceType::Germany) || count < 2)
        return false;
    ShowAndPrintChatMsg(kMsgRepeated, kChatRed);
    return true;
}

// Takes the line out of the chat input, with its forbidden words masked. Nothing when it may not be sent.
std::optional<std::string> TakeLine(ChatMemory& memory, bool isWhisper = false)
{
    constexpr int kSilencedStatus = 107;
    constexpr size_t kMostWhisperInputBytes = 222;
    std::string line = WindowMgr().GetChatInput();
    // A silenced player keeps the typed text, because the input is cleared only after this check.
    if (line.empty() || CGameMode::HasTimeLimit(kSilencedStatus))
        return std::nullopt;
    WindowMgr().ClearChatInput();
    // Cutting and masking come before the comparison, so repeats are judged by what would be sent.
    if (isWhisper)
        line = CutToBytes(line, kMostWhisperInputBytes);
    if (ForbiddenWords().HasWord(line))
        ForbiddenWords().MaskText(line);

    // A greeting sends one text to many friends, so whispers are not counted while greetings are
    // pending.
    if (!isWhisper || Session().m_chat.pendingGreetings == 0)
        memory.repeatCount = line == memory.lastLine ? memory.repeatCount + 1 : 0;
    // Free whispers skip the check, and with it the message it would print.
    if (!(isWhisper && Session().m_chat.freeWhisper) && IsChatRepeatBlocked(memory.repeatCount))
        return std::nullopt;
    memory.lastLine = line;
    return line;
}

std::string Signed(std::string_view line)
{
    // The charset tag goes directly before the text, after the name and the colon.
    return FormatString("%s : %s%s", Session().GetPlayerName(), Language().GetCharsetTag(), line);
}

void SendChatFloodPenalty(ChatMemory& memory)
{
    constexpr int kSelfReported = 2;
    constexpr int kMinutes = 10;
    // Admins and event servers are spared the packet, but their burst count starts again all the
    // same.
    if (!IsPlayerAdmin() && !IsEventServer())
        SendPacket(Packet(0x0149).U32(Session().m_account.aid).U8(kSelfReported).U16(kMinutes));
    memory.floodLevel = 0;
}

// Gives the lines on record, the new one last.
std::span<const RecentLine> Remember(ChatMemory& memory, const std::string& line)
{
    auto& history = memory.history;
    // When the record is full, the oldest line is shifted out. The decrement happens after the
    // full count has been used for the shift, and leaves the last place free for the new line.
    if (static_cast<size_t>(memory.historyCount) == history.size())
        std::shift_left(history.begin(), history.begin() + memory.historyCount--, 1);
    history[memory.historyCount++] = {line, Now()};
    // A view into the memory, not a copy, so the next call changes what it shows.
    return std::span(history).first(memory.historyCount);
}

// Also when its last one or two bytes are doubled or missing.
bool IsNearlyTheSame(const std::string& line, std::string_view other)
{
    // The line must have at least two bytes, which CountSimilar ensures. For "hello!!" the matches
    // are itself, "hello!", "hello", "hello!!!" and "hello!!!!".
    for (const size_t tail : {0u, 1u, 2u}) {
        const size_t head = line.size() - tail;
        if (other == line.substr(0, head) || other == line + line.substr(head))
            return true;
    }
    return false;
}

// How many of the recent lines, the new one included, are the new one again or nearly so.
int CountSimilar(std::span<const RecentLine> lines)
{
    constexpr size_t kHarmlessBytes = 6;
    const std::string& line = lines.back().text;
    // Lines of up to six bytes are not weighed, and neither is a history whose oldest line was
    // said at this very moment.
    if (line.size() <= kHarmlessBytes || Now() == lines.front().time)
        return 0;
    const auto isSimilar = [&](const RecentLine& other) {
        return Now() - other.time < kRecentMs && IsNearlyTheSame(line, other.text);
    };
    return static_cast<int>(std::ranges::count_if(lines, isSimilar));
}

// The third burst within a minute and a half is punished.
void CountBurst(ChatMemory& memory)
{
    constexpr uint32_t kWindowMs = 90000;
    auto& times = memory.floodTimes;
    // Drops the oldest burst in the same way as Remember drops the oldest line.
    if (static_cast<size_t>(memory.floodLevel) == times.size())
        std::shift_left(times.begin(), times.begin() + memory.floodLevel--, 1);
    times[memory.floodLevel++] = Now();
    // Bursts at 0, 50 and 100 seconds go unpunished; another at 120 is measured from 50 and brings
    // the penalty.
    if (static_cast<size_t>(memory.floodLevel) == times.size() && times.back() - times.front() < kWindowMs)
        SendChatFloodPenalty(memory);
}

// A super novice who says the three lines of the prayer, and then anything, may be heard. False when the line is to
// go out at once.
bool CheckChant(const CGameMode& mode, std::span<const RecentLine> lines)
{
    constexpr int kMsgFirstVerse = 790;
    constexpr int kMsgTooExperienced = 2015;
    const int job = Session().m_player.look.job;
    // True for everyone whom the prayer does not concern, so that the usual weighing goes on.
    if (!IsAnySuperNovice(job) || !mode.Player() || mode.Player()->m_state == ActorState::Dead)
        return true;
    const auto verse = [](int number) { return GetMsgStringRaw(kMsgFirstVerse + number); };
    // The second line has the player's name between two message texts.
    const std::string chant[] = {verse(0), FormatString("%s %s%s", verse(1), Session().GetPlayerName(), verse(2)),
                                 verse(3)};
    // The three lines before the new one must match exactly. The span needs at least four lines;
    // ApplyFloodRules calls this only with a full history.
    if (!std::ranges::equal(lines.last(4).first(3), chant, {}, &RecentLine::text))
        return true;
    // From level 99, or 160 for the extended job, the prayer is refused with a message.
    if (Session().m_status.level >= (IsSuperNoviceEx(job) ? 160 : 99)) {
        PrintChatMsg(kMsgTooExperienced, kChatRed);
        return false;
    }
    SendPacket(Packet(0x01ed));
    return true;
}

// The history is weighed whole only once it is full; a burst among the older lines ends the weighing before that.
void ApplyFloodRules(CGameMode& mode, const std::string& line)
{
    constexpr int kBurstLines = 3;
    constexpr uint32_t kTooFastMs = 10000;
    constexpr size_t kLongLineBytes = 20;
    ChatMemory& memory = mode.m_chat;
    const auto lines = Remember(memory, line);
    const auto older = lines.first(lines.size() - 1);
    const int similar = CountSimilar(lines);
    const int similarBefore = std::max(similar - 1, 0); // a line that counts counts itself too
    const bool isFull = lines.size() == memory.history.size();
    // Four similar lines are a burst at any time, three only while the history is not full. In a
    // full history, three are left to the last test, after the speed rules and the prayer.
    if (similarBefore >= kBurstLines || (!isFull && similar >= kBurstLines))
        return CountBurst(memory);
    if (!isFull)
        return;

    // A span of 0 is left out of both speed rules below.
    const uint32_t span = lines.back().time - lines.front().time;
    if (span != 0 && span < kTooFastMs)
        return SendChatFloodPenalty(memory);
    const auto isLong = [](const RecentLine& said) { return said.text.size() >= kLongLineBytes; };
    // The new line is not among those tested for length. Unlike the rule above, this one goes on
    // to the prayer and the last test.
    if (span != 0 && span < kRecentMs && std::ranges::all_of(older, isLong)) {
        PrintChat("TOO FAST CHATTING!", kChatSalmon);
        SendChatFloodPenalty(memory);
    }
    // CheckChant must stand first because it also sends the prayer; the other way round, it would
    // be skipped unless three lines were alike.
    if (CheckChant(mode, lines) && similar >= kBurstLines)
        CountBurst(memory);
}

void OnChat(CGameMode& mode, const MsgArgs&)
{
    if (const auto line = TakeLine(mode.m_chat)) {
        // The rules may send a penalty, but the line goes out afterwards in any case. Group chats
        // and whispers do not enter this history.
        ApplyFloodRules(mode, *line);
        SendLine(0x00f3, Signed(*line));
    }
}

MessageHandler GroupChat(uint16_t id, bool (*maySend)(std::string_view line) = nullptr)
{
    // The packet id and the test are copied into the handler, which outlives this call. A line
    // that the test refuses is already gone from the input.
    return [=](CGameMode& mode, const MsgArgs&) {
        const auto line = TakeLine(mode.m_chat);
        if (line && (!maySend || maySend(Signed(*line))))
            SendLine(id, Signed(*line));
    };
}

// Measured before the cut to the longest line.
bool MaySendToGuild(std::string_view line)
{
    constexpr size_t kTooManyBytes = 1020;
    // Guild id 0 means that the player has no guild.
    return g_guildInfo.m_guildId != 0 && line.size() < kTooManyBytes;
}

bool MaySendToClan(std::string_view line)
{
    constexpr size_t kMostBytes = 220;
    // The line arrives signed, so the name and the tag count towards the 220 bytes.
    return ClanInfoMgr().m_clan.isMember && line.size() <= kMostBytes;
}

void OnWhisper(CGameMode& mode, const MsgArgs& args)
{
    constexpr size_t kMostBytes = 221;
    constexpr size_t kMostTaggedInputBytes = 219;
    ChatMemory& memory = mode.m_chat;
    const auto line = TakeLine(memory, true);
    if (!line)
        return;
    // The name is stored before anything can refuse the whisper; the acknowledgement later reads
    // it back together with the text.
    memory.lastWhisperName = CutToBytes(args[0].Text(), kNameField);
    if (memory.lastWhisperName == Session().GetPlayerName())
        return;
    const std::string& tag = Language().GetCharsetTag();
    // Where there is a tag, the text is cut shorter to make room: 219 bytes leave two for the tag
    // within the limit of 221.
    memory.lastWhisperText = tag.empty() ? *line : tag + std::string(CutToBytes(*line, kMostTaggedInputBytes));
    if (memory.lastWhisperText.size() > kMostBytes)
        return;
    RecordWhisperEvent(memory.lastWhisperName, memory.lastWhisperText);
    SendPacket(
        Packet(0x0096).UnterminatedText(memory.lastWhisperName, kNameField).TerminatedText(memory.lastWhisperText));
}

// The kinds come in pairs, to everybody and to this map: signed, unsigned, blue.
void OnBroadcast(CGameMode&, const MsgArgs& args)
{
    constexpr int kKinds = 6;
    // Even kinds go to everybody and odd ones to this map. Kind 5, for example, puts "blue" before
    // the line and sends it with 0x019c.
    const int kind = args[0].Int();
    const std::string line = WindowMgr().GetChatInput();
    // The input is read directly and not through TakeLine, so broadcasts are neither masked nor
    // checked for repeats. It is cleared even if the kind is unknown.
    WindowMgr().ClearChatInput();
    const std::string prefix = kind / 2 == 0 ? Session().GetPlayerName() + ": " : kind / 2 == 2 ? "blue" : "";
    if (!line.empty() && InRange(kind, 0, kKinds - 1))
        SendLine(kind % 2 == 0 ? 0x0099 : 0x019c, prefix + line);
}

void OnSkillChat(CGameMode&, const MsgArgs& args)
{
    const bool isJoke = args[0].Bool();
    const std::string folder = IsService(ServiceType::Germany) ? "english\\" : "";
    const auto file = LoadTextFile(folder + (isJoke ? "BA_frostjoke.txt" : "DC_scream.txt"));
    if (!file)
        return;
    const auto lines = Split(*file, '\r');
    // Adding one means that the first piece of the file is not chosen. A number beyond the end of
    // the file gives an empty line instead of a bad access.
    const size_t chosen = RandBelow(isJoke ? 117 : 114) + 1;
    std::string line(chosen < lines.size() ? lines[chosen] : "");
    // Splitting at '\r' leaves the '\n' at the start of the next piece. It is removed before the
    // text is descrambled.
    std::erase_if(line, [](char byte) { return byte == '\t' || byte == '\n'; });
    SendLine(0x00f3, FormatString("%s : %s", Session().GetPlayerName(), DescrambleTableText(line)));
    WindowMgr().ClearChatInput();
}

void OnSendEmptyChat(CGameMode&, const MsgArgs&)
{
    SendPacket(Packet::Unframed(0x00f3).U16(2));
}

// Party and battle chat pass no test of their own, so whatever TakeLine lets through is sent.
const MessageHandlers kHandlers{
    {GameMsg::Chat, OnChat},
    {GameMsg::PartyChat, GroupChat(0x0108)},
    {GameMsg::GuildChat, GroupChat(0x017e, MaySendToGuild)},
    {GameMsg::BattleChat, GroupChat(0x02db)},
    {GameMsg::ClanChat, GroupChat(0x098d, MaySendToClan)},
    {GameMsg::Whisper, OnWhisper},
    {GameMsg::Broadcast, OnBroadcast},
    {GameMsg::SkillChat, OnSkillChat},
    {GameMsg::SendEmptyChat, OnSendEmptyChat},
};

} // namespace
