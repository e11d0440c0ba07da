// A status starts or ends: on the actor's look, in the player's list of icons, and in the chat.
#include "actor/Surroundings.h"
#include "base/Clock.h"
#include "effect/EffectId.h"
#include "gamemode/packets/ActorPackets.h"
#include "graphics/CCooltimerMgr.h"
#include "replay/CReplayMgr.h"
#include "resource/SoundMgr.h"
#include "script/Messages.h"

namespace {

using enum EffectId;

// Also the default for a report without times. A timed report that carries exactly this number
// counts as endless as well.
constexpr int kEndless = 9999; // in place of the remaining time

// The defaults matter, because the handlers fill in only what their packet holds: 0x0196 leaves
// everything from isTimed on untouched, and Zc_RunningStatusEffect leaves on at true.
struct StatusReport {
    uint32_t actorId = 0;
    int status = 0;
    bool on = true;
    bool isTimed = false; // the oldest layout has none of what follows
    int total = 0;
    int remaining = kEndless;
    int value1 = 0;
    int value2 = 0;
};

constexpr int kNoText = -1;

// A missing text is not the same as a missing row. Having a row makes the status known, so its
// look is applied even when nothing is said.
struct StatusText {
    IdSet statuses;
    int start;
    int end = kNoText;
};

// The search stops at the first row that holds the status. For 250, 252 and 312 a timed start is
// worded by BonusText before this table is asked, so their start messages serve only reports
// without times.
const StatusText kTexts[] = {
    {{2, {37, 39}, 68, 161}, 463, 464},
    {{40}, 463, 210},
    {{12, 41, 42}, 209, 210},
    {{13}, 210, 209},
    {{6}, 469, 471},
    {{7}, 620, 621},
    {{8}, 622, 623},
    {{9}, 624, 625},
    {{10}, 626, 627},
    {{14}, 630, 631},
    {{15}, 465, 466},
    {{16}, 467, 468},
    {{17, 64}, 470, 471},
    {{18}, 472, 473},
    {{19}, 474, 475},
    {{20}, 632, 633},
    {{21}, 634, 635},
    {{22}, 636, 637},
    {{23, 147}, 638, 639},
    {{24}, 476, 477},
    {{25, 188}, 478, 479},
    {{26}, 480, 481},
    {{30}, 646, 647},
    {{31}, 648, 649},
    {{32}, 650},
    {{33}, 652},
    {{241, 271}, 1231, 1232},
    {{242, 272}, 1233, 1234},
    {{243, 273}, 1235, 1236},
    {{244, 274}, 1239, 1240},
    {{245, 275}, 1237, 1238},
    {{246, 276}, 1241, 1242},
    {{247}, 1243, 1244},
    {{248}, 1245, 1246},
    {{249}, 1247, 1248},
    {{250}, kNoText},
    {{251}, 1250},
    {{252}, 1251},
    {{253}, 1252},
    {{312}, 1383},
};

// The player's own look follows only the statuses of kTexts and of these sets.
constexpr IdSet kSilentStatuses = {
    0,          1,          3,          4,          5,   11,         27,         28,         29,         34,
    {54, 57},   86,         87,         95,         97,  98,         {103, 105}, 107,        110,        {112, 118},
    {120, 125}, 130,        {132, 135}, 137,        139, 141,        143,        145,        149,        152,
    153,        {156, 160}, {165, 167}, {169, 171}, 181, 182,        184,        186,        191,        {197, 201},
    {203, 236}, {238, 240}, {254, 270}, 282,        286, {289, 296}, 298,        {300, 302}, 313,        314,
    316,        {318, 323}, 328,        330,        333, 334,        336,        337,        339,        {341, 355},
    357,        {360, 367}, {373, 375}, 377,        379, {381, 390}, 393,        394,        {396, 399}, {401, 405},
    {407, 419}, {421, 423}, {425, 427}, 429,        430, {433, 448}, {450, 454}, 461,        463,        464,
    472,        473,        476,        {491, 496}, 571, 577,        580,        581,        584,        {605, 608},
    611,        648,        649,        670,
};
// A start counts only with times, an end with or without them.
constexpr IdSet kSilentWhenTimed = {150, 151, 297, 299, 358, 613, 618, 636, 673, {716, 722}, 728, 730, {734, 737}, 779};
// A start counts only with times and an end only without them, so a timed end of 645 is not known.
constexpr IdSet kStartTimedEndPlain = {621, 645, 646, 651, {655, 657}, 659, 660, 665, 710, 755, 760};

// Decides for the statuses without a row in kTexts. What is not known here still enters the list
// of icons, but changes nothing on the player's look.
bool IsKnown(const StatusReport& report)
{
    const int status = report.status;
    if (Contains(kSilentStatuses, status))
        return true;
    if (Contains(kSilentWhenTimed, status))
        return report.isTimed || !report.on;
    // True for a timed start (both true) and for a plain end (both false), and false for the two
    // mixed cases.
    if (Contains(kStartTimedEndPlain, status))
        return report.isTimed == report.on;
    // These three are known only when they start, 675 and 676 only with times. Their ends merely
    // update the list and the icons.
    return report.on && (status == 61 || (report.isTimed && IsOneOf(status, 675, 676)));
}

// The bonuses that tell their strength and how long they last.
std::optional<std::string> BonusText(const StatusReport& report)
{
    // Rounded down, so 119999 ms is one minute. Under a full minute withMinutes gives an empty
    // text, which still counts as an answer and keeps TextOf from going on to kTexts.
    const int minutes = report.remaining / 60000;
    const auto withMinutes = [&](int message) {
        return minutes >= 1 ? FormatMsg(message, minutes, report.value1) : "";
    };
    switch (report.status) {
    case 250:
        return withMinutes(2031);
    case 252:
        // From an hour on, the time is split: 5400000 ms are 90 minutes, told as 1 and 30. Below
        // that the plain form in minutes is used.
        return minutes >= 60 ? FormatMsg(2472, minutes / 60, minutes % 60, report.value1) : withMinutes(2471);
    case 312:
        return withMinutes(2462);
    case 636:
        // Turns a percentage into a factor, so a value1 of 50 is shown as 1.5. The remaining time
        // plays no part.
        return FormatMsg(1924, report.value2, report.value1 / 100.0 + 1.0);
    default:
        return std::nullopt;
    }
}

// Empty for a status that passes in silence, and nothing for one that is not known at all.
std::optional<std::string> TextOf(const StatusReport& report)
{
    if (report.isTimed && report.on) {
        if (std::optional<std::string> text = BonusText(report))
            return text;
    }
    // Returns at the first match even without a text. The empty string then says "known but
    // silent", which ApplyOwnStatus treats differently from no value.
    for (const StatusText& row : kTexts) {
        const int message = report.on ? row.start : row.end;
        if (Contains(row.statuses, report.status))
            return message == kNoText ? "" : GetMsgString(message);
    }
    return IsKnown(report) ? std::optional<std::string>("") : std::nullopt;
}

// The number of records that it had.
size_t ForgetStatus(int status)
{
    return std::erase_if(g_timeLimitList, [status](const TimedStatus& held) { return held.id == status; });
}

// Called for timed starts only. The old record goes before the new one is added, so a status that
// is renewed is listed once, with its latest end.
void ListTimedStatus(CGameActor& player, const StatusReport& report)
{
    const int status = report.status;
    const uint32_t now = PlayClockNow();
    // These two are kept as cooldowns over a whole group of skills and do not enter
    // g_timeLimitList.
    if (IsOneOf(status, 46, 684)) {
        const int covered = status == 46 ? SKILL_COOLTIME::kAnySkill : SKILL_COOLTIME::kCompanionSkills;
        g_skillCooltimeList.Add(covered, now + static_cast<uint32_t>(report.remaining),
                                static_cast<uint32_t>(report.total));
        return;
    }
    if (status == 696)
        player.SetExtra(1, report.value2);

    const uint32_t endTime = report.remaining == kEndless ? TimedStatus::kNoLimit : now + report.remaining;
    // The overlay is erased only if a record was held. The new one is given the time already
    // passed: with a total of 60000 and 45000 remaining, it starts at 15000.
    if (ForgetStatus(status) != 0)
        CoolTimerMgr().EraseCoolTime(status);
    // An end that falls on the marker reads as no end, in the list and on the overlay alike.
    if (endTime != TimedStatus::kNoLimit)
        CoolTimerMgr().SetCoolTime(status, report.total, static_cast<int>(now), report.total - report.remaining);
    // For 363 to 367 only the low two bits of value1 are kept, so 6 is stored as 2. EndOnPlayer
    // applies the same mask to choose the orb to stop.
    g_timeLimitList.push_back({
        .id = status,
        .endTime = endTime,
        .extra = InRange(status, 363, 367) ? report.value1 & 3
                 : status == 339           ? report.value1
                                           : 0,
        .totalTime = static_cast<uint32_t>(report.total),
        .remainingTime = static_cast<uint32_t>(report.remaining),
    });
}

void UpdateStatusList(CGameActor& player, const StatusReport& report)
{
    // An end removes every record of the status at once, including those that 40 and 42 have piled
    // up.
    if (!report.on) {
        ForgetStatus(report.status);
        return;
    }
    if (report.isTimed)
        return ListTimedStatus(player, report);
    // The speed potions add up.
    if (!IsOneOf(report.status, 40, 42))
        ForgetStatus(report.status);
    g_timeLimitList.push_back({.id = report.status, .endTime = TimedStatus::kNoLimit});
}

// One effect for each count, in a run.
constexpr EffectId kFirstCounter = SpinCounter1;
// The effects are reached by adding to the first one's number, so the ten must stay consecutive in
// EffectId.
constexpr int kCounterCount = 10;

void ShowCounter(CGameActor& player, int count)
{
    // All ten are stopped first, so that two counts are not seen together. A count of 3 then
    // launches the first plus 2, while 0 or anything above 10 leaves none showing.
    for (int index = 0; index < kCounterCount; ++index)
        player.StopEffect(EffectId{Raw(kFirstCounter) + index});
    if (InRange(count, 1, kCounterCount))
        player.LaunchEffect(EffectId{Raw(kFirstCounter) + count - 1});
}

struct SongEffect {
    int status;
    EffectId effect;
};

constexpr SongEffect kSongEffects[] = {{434, SpinningKiss},    {439, StaggeredRings3}, {441, StaggeredRings4},
                                       {451, StaggeredRings5}, {452, StaggeredRings6}, {453, StaggeredRings7}};

// Reached only for a start with times, and only if TextOf knows the status. A case added here for
// a status that is in no table would not run.
void StartTimedOnPlayer(CGameMode& mode, CGameActor& player, const StatusReport& report)
{
    if (const SongEffect* song = FindRow(kSongEffects, &SongEffect::status, report.status))
        player.RestartEffect(song->effect);
    switch (report.status) {
    case 339:
        ShowCounter(player, report.value1);
        break;
    case 354:
        player.LaunchEffect(Marsh);
        break;
    case 358:
        player.LaunchEffect(BlurImagesFast);
        break;
    case 433:
        player.StopEffect(StopSprite);
        break;
    case 435:
        player.SendMsg(nullptr, ActorMsg::FallAsleep);
        break;
    case 673:
        Session().SetEquipWndValue(report.value1);
        break;
    case 676:
    case 710: // told at once, and again with the others
        player.SendMsg(nullptr, ActorMsg::SetStatusLook, report.status, true, report.value1);
        mode.RefreshStatusIcons(report.actorId);
        break;
    }
}

// The first switch serves ends of both kinds. A timed end then stops after the orbs, and the
// second switch is left to ends without times.
void EndOnPlayer(CGameActor& player, const StatusReport& report)
{
    switch (report.status) {
    case 339:
        ShowCounter(player, 0);
        break;
    case 358:
        player.StopEffects(BlurImagesFast);
        break;
    case 433:
        player.StopEffect(StopSprite);
        break;
    case 434:
        player.StopEffect(SpinningKiss);
        break;
    case 435:
        player.SendMsg(nullptr, ActorMsg::WakeUp);
        break;
    }
    // The orb is found by adding to FireOrb, so the four orbs must be consecutive. A value1 of 5
    // gives 1 and stops the one after FireOrb.
    if (report.isTimed) {
        if (InRange(report.status, 363, 367))
            player.StopEffect(EffectId{Raw(FireOrb) + (report.value1 & 3)});
        return;
    }
    switch (report.status) {
    case 673:
        Session().SetEquipWndValue(0);
        break;
    case 710:
        player.SendMsg(nullptr, ActorMsg::EndTint);
        break;
    case 730:
        player.StopEffects(DarkCrow);
        break;
    case 755:
        player.StopEffects(Defender2);
        break;
    }
}

// Expects that the player's actor exists. The switch here handles starts and ends with or without
// times, before the report is passed on to the narrower functions.
void ApplyToPlayer(CGameMode& mode, const StatusReport& report)
{
    CGameActor& player = *mode.Player();
    switch (report.status) {
    case 29: // playing dead
        report.on ? player.SetMotionSpeed(kPcDead, PlayMode::Once) : player.SetAction(ActorState::Stand);
        // Set after the motion is chosen: the actor is held while the status lasts and released
        // when it ends.
        player.m_motionFrozen = report.on;
        break;
    case 182:
        if (report.on)
            SoundMgr().PlayWave("lava_golem_move.wav");
        break;
    case 253:
        mode.m_marks.showBoss = report.on;
        break;
    case 260:
        SetSpriteSubstitution(report.on);
        break;
    }
    if (!report.on)
        EndOnPlayer(player, report);
    else if (report.isTimed)
        StartTimedOnPlayer(mode, player, report);
}

void Announce(const StatusReport& report, const std::string& prefix, const std::string& text)
{
    // A text of one character counts as none, like an empty one. The prefix also picks the kind of
    // chat: one longer than a character marks the line as a party member's.
    if (text.size() > 1)
        ShowAndPrintChat(prefix + text, report.on ? kChatCyan : kChatRed,
                         prefix.size() > 1 ? ChatKind::PartyStatus : ChatKind::Status);
}

void ApplyOwnStatus(CGameMode& mode, const StatusReport& report)
{
    // The list is updated before the status is looked up, so even one that is not known gets its
    // icon refreshed below. Such a status then leaves without a look or a chat line.
    UpdateStatusList(*mode.Player(), report);
    const std::optional<std::string> text = TextOf(report);
    if (!text)
        return mode.RefreshStatusIcons(report.actorId);
    ApplyToPlayer(mode, report);
    mode.RefreshStatusIcons(report.actorId);
    Announce(report, "", *text);
    mode.Player()->SendMsg(nullptr, ActorMsg::SetStatusLook, report.status, report.on, report.value1, 0);
}

void ApplyStatusEffect(CGameMode& mode, const StatusReport& report)
{
    constexpr int kMemberPrefix = 1275;
    if (IsPlayerId(report.actorId))
        return ApplyOwnStatus(mode, report);
    if (CGameActor* actor = mode.FindActor(report.actorId))
        actor->SendMsg(nullptr, ActorMsg::SetStatusLook, report.status, report.on, report.value1, report.value2);
    // Asked whether or not the actor was found, so a party member who is out of sight is still
    // announced while online. A status that is not known becomes an empty text, and Announce
    // passes over it.
    const MEMBER_INFO member = Session().GetPartyMemberByAid(report.actorId);
    if (member.m_isValid && member.m_state == MEMBER_INFO::kOnline)
        Announce(report, FormatMsg(kMemberPrefix, member.m_characterName), TextOf(report).value_or(""));
}

// The total comes first where there is one, so hasTotal shifts the other fields by four bytes. In
// 0x0983 the remaining time is at 13, in 0x043f at 9. Without a total, 0 is stored.
void ReadTimes(StatusReport& report, ByteView fields, bool hasTotal)
{
    ByteReader in(fields);
    report.isTimed = true;
    report.total = hasTotal ? in.I32() : 0;
    report.remaining = in.I32();
    report.value1 = in.I32();
    report.value2 = in.I32();
}

void Zc_StatusEffect(CGameMode& mode, const PacketView& packet)
{
    StatusReport report{.actorId = packet.U32(4), .status = packet.I16(2), .on = packet.U8(8) != 0};
    // 0x0196 ends its fields with the byte at 8, so no times are read from it and the report keeps
    // its defaults.
    if (GetPacketId(packet) != 0x0196)
        ReadTimes(report, packet.Sub(9), GetPacketId(packet) == 0x0983);
    ApplyStatusEffect(mode, report);
}

// One that somebody coming into sight already has.
void Zc_RunningStatusEffect(CGameMode& mode, const PacketView& packet)
{
    // This layout has the actor's id ahead of the status, the reverse of Zc_StatusEffect, and no
    // byte for on or off.
    StatusReport report{.actorId = packet.U32(2), .status = packet.I16(6)};
    ReadTimes(report, packet.Sub(8), GetPacketId(packet) == 0x0984);
    ApplyStatusEffect(mode, report);
}

// 0x0983 and 0x0984 are the two that carry a total, and each handler tests for its own. An id
// added here without that test would be read as having none.
const PacketHandlers kHandlers{
    {0x0196, Zc_StatusEffect},        {0x043f, Zc_StatusEffect},        {0x0983, Zc_StatusEffect},
    {0x08ff, Zc_RunningStatusEffect}, {0x0984, Zc_RunningStatusEffect},
};

} // namespace
