// The skills of the player, the companions and the guild: their lists, their cooldowns, and why one failed.
#include "actor/CGameActor.h"
#include "base/Clock.h"
#include "base/Text.h"
#include "effect/EffectId.h"
#include "gamemode/packets/Answers.h"
#include "gamemode/packets/ItemRecords.h"
#include "session/SkillRules.h"

namespace {

// Skill lists, single updates, cooldowns and failures are taken from packets into the session, the
// shared cooldown list and the chat. A SkillOwner tells the two handler templates which list to
// fill, how to add and what to refresh, so player, homunculus and mercenary share one path, while
// the guild has its own. A full list clears before it fills, an update changes one skill, and both
// end the pending skill update. A failure goes by its cause to a message of its own or through
// tables that turn runs of codes into message numbers.
constexpr size_t kSkillRecordSize = 37;

// Holds pointers to members and no object, so its constants can be template arguments and the
// session is fetched at each call.
struct SkillOwner {
    SkillList SkillLists::*list;
    bool (CSession::*add)(const SKILL_INFO&, bool refresh);
    void (*refresh)(CSession&);
};

constexpr SkillOwner kPlayer{&SkillLists::skillList, &CSession::AddPlayerSkill,
                             [](CSession& session) { session.RefreshSkillWnds(); }};
constexpr SkillOwner kHomunculus{&SkillLists::homunSkillList, &CSession::AddHomunSkill,
                                 [](CSession& session) { session.RefreshHomunSkillWnds(); }};
constexpr SkillOwner kMercenary{&SkillLists::merSkillList, &CSession::AddMerSkill,
                                [](CSession& session) { session.RefreshMerSkillWnds(); }};

// Writes only the id, the name and what goes with the level. Type and the upgradable flag stay as
// they were, which lets an update lay new values over a copy. The view must begin at the level:
// offset 6 in a list record, 4 in an update.
void ReadLevel(SKILL_INFO& skill, int id, const ByteView& values)
{
    skill.m_isValid = true;
    skill.m_skillId = id;
    skill.m_name = skill.GetIdName();
    skill.m_level = values.I16(0);
    skill.m_spCost = values.I16(2);
    skill.m_attackRange = values.I16(4);
}

SKILL_INFO ReadSkill(const ByteView& record)
{
    SKILL_INFO skill;
    // The level, cost and range take bytes 6 to 11; bytes 12 to 35 of the record are not read, and
    // the flag is its last byte.
    ReadLevel(skill, record.U16(0), record.Sub(6));
    skill.m_type = record.I32(2);
    skill.m_upgradable = record.U8(36) != 0;
    return skill;
}

template <const SkillOwner& kOwner> void Zc_SkillList(CGameMode& mode, const PacketView& packet)
{
    constexpr int kLastPlayerSkill = 5300;
    CSession& session = Session();
    mode.m_pending.skillUpdate = false;
    (session.m_skills.*kOwner.list).Clear();
    // Only the player's list resets the tree view, after the old skills are gone and before the
    // new ones are added.
    if (kOwner.list == &SkillLists::skillList)
        session.InitSkillTreeView();
    for (const ByteView& record : packet.Records(4, kSkillRecordSize)) {
        const int id = record.U16(0);
        // 1 and 5300 pass and 0 does not; beyond 5300 an id must belong to a homunculus or a
        // mercenary. The same test serves all three owners.
        if ((id < 1 || id > kLastPlayerSkill) && !IsHomunSkill(id) && !IsMerSkill(id))
            continue;
        SKILL_INFO skill = ReadSkill(record);
        session.UpdateIdRange(skill);
        (session.*kOwner.add)(skill, false);
    }
    // The skills above are added with refresh off, so the windows are renewed once for the whole
    // list.
    kOwner.refresh(session);
}

template <const SkillOwner& kOwner> void Zc_SkillInfoUpdate(CGameMode& mode, const PacketView& packet)
{
    CSession& session = Session();
    mode.m_pending.skillUpdate = false;
    // The packet has no type, so the update starts from a copy of the listed skill; a fresh
    // SKILL_INFO would lose it.
    SKILL_INFO skill = (session.m_skills.*kOwner.list).Copy(packet.U16(2));
    ReadLevel(skill, packet.U16(2), packet.Sub(4));
    skill.m_upgradable = packet.U8(10) != 0;
    session.UpdateIdRange(skill);
    (session.*kOwner.add)(skill, true);
    kOwner.refresh(session);
}

void Zc_GuildSkillList(CGameMode& mode, const PacketView& packet)
{
    constexpr int kFirstGuildSkill = 10000, kLastGuildSkill = 10016;
    CSession& session = Session();
    mode.m_pending.skillUpdate = false;
    session.m_skills.guildSkillList.Clear();
    // The records begin two bytes later than in the other lists, because the guild's skill points
    // stand at 4.
    for (const ByteView& record : packet.Records(6, kSkillRecordSize)) {
        if (record.U16(0) >= kFirstGuildSkill && record.U16(0) <= kLastGuildSkill)
            session.AddGuildSkill(ReadSkill(record));
    }
    session.m_skills.guildSkillPoint = packet.U16(4);
    session.RefreshAllWindows();
    SendToWindow(WindowId::GuildSkills, WindowMsg::RefreshItems);
}

// One skill used: its slots show the wipe at once.
void Zc_SkillCooltime(CGameMode&, const PacketView& packet)
{
    g_skillCooltimeList.Start(packet.U16(2), packet.U32(4), CCooltimerMgr::Clock());
}

// On the clock that the list is judged by, which in a playback is the replay's.
void Zc_SkillCooltimeBatch(CGameMode&, const PacketView& packet)
{
    constexpr size_t kRecordSize = 6;
    // Read once, so that every record of the batch counts from the same moment: at 10000, a time
    // of 3000 ends at 13000.
    const uint32_t now = CCooltimerMgr::Clock();
    for (const ByteView& record : packet.Records(4, kRecordSize))
        g_skillCooltimeList.Add(record.U16(0), now + record.U32(2), 0);
}

void Zc_SkillCooltimeList(CGameMode&, const PacketView& packet)
{
    constexpr size_t kRecordSize = 10;
    // The whole report is gathered first, since Replace takes all of it in one call, with one
    // reading of the clock.
    std::vector<SkillCooltimeList::Reported> reported;
    for (const ByteView& record : packet.Records(4, kRecordSize))
        reported.push_back({.skillId = record.U16(0), .total = record.U32(2), .remaining = record.U32(6)});
    g_skillCooltimeList.Replace(reported, CCooltimerMgr::Clock());
}

// Consecutive codes have consecutive messages.
struct FailureRun {
    int first;
    int last;
    // The message of the first code; later codes count up from it. Cause 13 lies in the run 11 to
    // 16, so it gives 1396 + 13 - 11 = 1398.
    int message;
};

// Searched by the cause byte, for causes that have no case in Zc_SkillFailed. A code in no run,
// such as 38, prints nothing.
constexpr FailureRun kCauses[] = {
    {1, 2, 202},    {3, 3, 808},    {5, 5, 233},    {6, 6, 239},    {7, 8, 246},    {9, 9, 580},
    {11, 16, 1396}, {17, 23, 1411}, {24, 24, 1425}, {25, 25, 1864}, {26, 27, 1427}, {28, 28, 1929},
    {29, 29, 1932}, {30, 30, 1937}, {31, 33, 1433}, {34, 34, 1948}, {35, 35, 1952}, {36, 36, 1951},
    {37, 37, 1439}, {40, 40, 1450}, {43, 43, 1453}, {50, 50, 1462}, {51, 54, 1474}, {57, 57, 1519},
    {60, 60, 1522}, {79, 79, 1748}, {80, 82, 1823}, {83, 83, 1954}, {84, 84, 2466}, {87, 87, 2563},
};
// Searched by the detail of kNeedsState. Codes 13 and 14 share a message and so need a run each; a
// single run would give 14 the message 1693.
constexpr FailureRun kUnmetStates[] = {
    {4, 4, 1863},   {11, 11, 1691}, {13, 13, 1692}, {14, 14, 1692}, {17, 17, 2557},
    {18, 18, 2556}, {19, 20, 2554}, {21, 21, 2561}, {22, 22, 1994},
};
constexpr FailureRun kBasicActions[] = {{0, 6, 159}, {7, 7, 383}, {8, 8, 1304}};
// Searched by skill id, unlike the tables above.
constexpr FailureRun kSkillsWithOwnWords[] = {{27, 27, 214}, {50, 50, 205}, {52, 52, 207}};

template <class... Args> void TellFailure(int message, const Args&... args)
{
    // Without arguments the message skips FormatMsg and is printed as it stands.
    PrintChat(sizeof...(args) ? FormatMsg(message, args...) : GetMsgString(message), kChatRed, ChatKind::SkillFailure);
}

// Stops at the first run that holds the code. The result says whether a line was printed, which
// TellPlainFailure needs to choose its fallback.
bool TellFailureOf(std::span<const FailureRun> runs, int code)
{
    for (const FailureRun& run : runs) {
        if (code >= run.first && code <= run.last) {
            TellFailure(run.message + code - run.first);
            return true;
        }
    }
    return false;
}

void TellPlainFailure(CGameMode& mode, int skillId, int action)
{
    constexpr int kBasicSkill = 1, kEmotion = 1, kTwoReasons = 7, kSecondReason = 8, kMsgFailed = 204;
    ShowChat();
    if (skillId == kBasicSkill) {
        TellFailureOf(kBasicActions, action);
        // Action 7 prints two lines: 383 from its own row, then 1304 from the row of code 8.
        if (action == kTwoReasons)
            TellFailureOf(kBasicActions, kSecondReason);
        if (action == kEmotion)
            mode.m_pending.emotion = false;
    } else if (!TellFailureOf(kSkillsWithOwnWords, skillId) && Session().m_options.skillFailMsg) {
        // The option silences this general line only. Skills 27, 50 and 52 have told their own by
        // now, whatever it says.
        TellFailure(kMsgFailed);
    }
}

void TellGeneralFailure(CGameActor& player, int skillId)
{
    using enum EffectId;
    constexpr int kFirstOrbSkill = 2217, kLastOrbSkill = 2221, kMsgFailed = 285;
    if (skillId >= kFirstOrbSkill && skillId <= kLastOrbSkill) {
        // Each of the five skills switches off all four orbs, also when the option below hides the
        // line.
        for (EffectId orb : {FireOrb, LightningOrb, WaterOrb, StoneOrb})
            player.SendMsg(nullptr, ActorMsg::SetEffectState, orb, 0);
    }
    if (Session().m_options.skillFailMsg)
        TellFailure(kMsgFailed);
}

void Zc_SkillFailed(CGameMode& mode, const PacketView& packet)
{
    // Values without a number count on from the one before: equipment is 72, combo 73, spheres 74,
    // and kByMessage 86.
    enum Cause {
        kPlain = 0,
        kTooSoon = 4,
        kGeneral = 10,
        kNeedsItem = 71,
        kNeedsEquipment,
        kNeedsCombo,
        kNeedsSpheres,
        kNeedsState = 78,
        kNeedsCoins = 85,
        kByMessage
    };
    constexpr size_t kCoinLineBytes = 255;
    // Comes before every return, so the player's motion is released whatever result or cause the
    // packet holds.
    mode.Player()->m_motionFrozen = false;
    if (packet.U8(8) != 0)
        return;
    // The four bytes at 4 are one number for most causes. The item causes read them in halves
    // instead, with the item's id at 6.
    const int skillId = packet.I16(2), detail = packet.I32(4);
    switch (packet.U8(9)) {
    case kPlain:
        return TellPlainFailure(mode, skillId, detail);
    case kTooSoon:
        if (Session().m_options.skillFailMsg)
            TellFailure(1460, GetSkillName(skillId));
        return;
    case kGeneral:
        return TellGeneralFailure(*mode.Player(), skillId);
    case kNeedsItem:
        return TellFailure(1536, DisplayNameOf(packet.U16(6)), packet.U16(4));
    case kNeedsEquipment:
        return TellFailure(1538, DisplayNameOf(packet.U16(6)));
    case kNeedsCombo:
        return detail != 0 ? TellFailure(1559, GetSkillName(detail)) : TellFailure(1560);
    case kNeedsSpheres:
        return detail != 0 ? TellFailure(1561, packet.U32(4)) : TellFailure(1562);
    case kNeedsState:
        TellFailureOf(kUnmetStates, detail);
        return;
    case kNeedsCoins:
        // A detail of 0 or less takes a message that has no number in it.
        if (detail < 1)
            return TellFailure(2552);
        // This line is formatted into a buffer of 256 bytes.
        return PrintChat(CutToBytes(FormatMsg(2553, detail), kCoinLineBytes), kChatRed, ChatKind::SkillFailure);
    case kByMessage:
        // Here the detail is itself the message number.
        return TellFailure(detail);
    default:
        TellFailureOf(kCauses, packet.U8(9));
    }
}

const PacketHandlers kHandlers{
    {0x010f, Zc_SkillList<kPlayer>},
    {0x0235, Zc_SkillList<kHomunculus>},
    {0x029d, Zc_SkillList<kMercenary>},
    {0x010e, Zc_SkillInfoUpdate<kPlayer>},
    {0x0239, Zc_SkillInfoUpdate<kHomunculus>},
    {0x029e, Zc_SkillInfoUpdate<kMercenary>},
    {0x0162, Zc_GuildSkillList},
    {0x0110, Zc_SkillFailed},
    {0x043d, Zc_SkillCooltime},
    {0x043e, Zc_SkillCooltimeBatch},
    {0x0985, Zc_SkillCooltimeList},
};

} // namespace
