// The player's numbers: points, levels, experience, weight, the six stats and what follows from them.
#include "actor/CGameActor.h"
#include "base/Random.h"
#include "effect/EffectId.h"
#include "gamemode/packets/Answers.h"
#include "replay/CReplayMgr.h"
#include "resource/SoundMgr.h"
#include "session/JobRules.h"
#include "ui/framework/ButtonId.h"
#include "ui/game/UIBasicInfoWnd.h"

namespace {

// As the server numbers them.
enum Parameter {
    kSpeed = 0,
    kExp = 1,
    kJobExp = 2,
    kStanding = 3,
    kManner = 4,
    kHp = 5,
    kMaxHp = 6,
    kSp = 7,
    kMaxSp = 8,
    kStatusPoint = 9,
    kLevel = 11,
    kSkillPoint = 12,
    kFirstStat = 13,
    kMoney = 20,
    kNextExp = 22,
    kNextJobExp = 23,
    kWeight = 24,
    kMaxWeight = 25,
    kFirstRaiseCost = 32,
    kFirstDerived = 41,
    kJobLevel = 55,
    kMannerWarning = 60,
};

constexpr int PlayerStatus::*kDerived[] = {
    &PlayerStatus::attack,         &PlayerStatus::attackBonus,       &PlayerStatus::maxMagicAttack,
    &PlayerStatus::minMagicAttack, &PlayerStatus::defence,           &PlayerStatus::defenceBonus,
    &PlayerStatus::magicDefence,   &PlayerStatus::magicDefenceBonus, &PlayerStatus::hit,
    &PlayerStatus::flee,           &PlayerStatus::fleeBonus,         &PlayerStatus::critical,
    &PlayerStatus::attackDelay,    &PlayerStatus::attackDelayBonus,
};

PlayerStatus& Status()
{
    return Session().m_status;
}

// Each is null for a parameter that is not of its group.
int* StatOf(int64_t parameter)
{
    return ElementAt(Status().stat, parameter - kFirstStat);
}

int* DerivedOf(int parameter)
{
    const auto* field = ElementAt(kDerived, parameter - kFirstDerived);
    return field ? &(Status().**field) : nullptr;
}

void Store(int& field, int value)
{
    field = value;
    Session().RefreshAllWindows();
}

void RefreshRaiseArrows()
{
    SendToWindow(WindowId::Status, WindowMsg::RefreshStatus);
}

bool IsPetInSight(const CGameMode& mode)
{
    return mode.FindActor(Session().m_pet.id) != nullptr;
}

void SetSpeed(CGameMode& mode, int speed)
{
    if (speed != Status().speed)
        Store(Status().speed, speed);
    mode.Player()->m_moveSpeed = speed;
}

void SetManner(CGameMode& mode, int manner)
{
    constexpr int kMsgChatBanned = 664;
    constexpr int kMsgChatAllowed = 665;
    constexpr int kMutedEmotion = 34;
    if (manner < 0) {
        mode.Player()->SendMsg(nullptr, ActorMsg::ShowEmotion, kMutedEmotion);
        PrintChat(FormatMsg(kMsgChatBanned, -int64_t{manner}), kChatYellow);
    } else {
        mode.Player()->SendMsg(nullptr, ActorMsg::RemoveKeptEmotion);
        PrintChatMsg(kMsgChatAllowed, kChatYellow);
    }
    Store(Status().manner, manner);
}

void SetHp(CGameMode& mode, int hp)
{
    constexpr int kDangerPercent = 25;
    const int maxHp = Status().maxHp;
    if (maxHp > 0 && int64_t{hp} * 100 / maxHp < kDangerPercent && IsPetInSight(mode) && RandBelow(100) < 50)
        LetPetRemark(mode, PetSituation::OwnerInDanger);
    Session().SetHp(hp);
}

void SetMaxHp(int maxHp)
{
    Session().SetMaxHp(maxHp);
    SendToWindow(WindowId::Messenger, WindowMsg::Command, ButtonId::PartyHp, Session().m_account.aid);
}

EffectId LevelUpEffectOf(int job)
{
    if (IsAnySuperNovice(job) || InRange(job, 4050, 4052))
        return EffectId::Angel;
    return InRange(job, 4046, 4049) ? EffectId::AngelPair : EffectId::AngelAnimation;
}

void OpenJobLevelNotice()
{
    if (g_replayPlaying)
        return;
    WindowMgr().MakeWindow(WindowId::NotifyJobLevelUp);
    UIBasicInfoWnd::RefreshLayout();
}

void SetLevel(CGameMode& mode, int level)
{
    CGameActor& player = *mode.Player();
    Store(Status().level, level);
    player.m_bodyStateValue = level;
    SoundMgr().PlayWave("levelup.wav");
    player.LaunchEffect(LevelUpEffectOf(Session().GetJobWithMount()));
    if (!g_replayPlaying)
        WindowMgr().MakeWindow(WindowId::NotifyLevelUp);
    if (IsPetInSight(mode))
        LetPetRemark(mode, PetSituation::OwnerLevelsUp);
    if (!g_replayPlaying)
        UIBasicInfoWnd::RefreshLayout();
    player.StopStateEffects();
    player.UpdateBodyState();
}

void SetJobLevel(CGameMode& mode, int level)
{
    constexpr int kLastPlainLevel = 50;
    Store(Status().jobLevel, level);
    mode.Player()->LaunchEffect(level > kLastPlainLevel ? EffectId::GreenMagicPlates : EffectId::JobLevelUp);
    OpenJobLevelNotice();
}

int LoadPercent()
{
    return Divide(int64_t{Status().weight} * 100, std::max(Status().maxWeight, 1));
}

void TellLoadChange(int before, int after)
{
    struct Limit {
        int percent, reached, left;
    };
    constexpr Limit kLimits[] = {{.percent = 50, .reached = 306, .left = 308},
                                 {.percent = 90, .reached = 307, .left = 309}};
    for (const Limit& limit : kLimits) {
        if (before < limit.percent && after >= limit.percent)
            ShowAndPrintChatMsg(limit.reached, kChatRed, ChatKind::Status);
        else if (before >= limit.percent && after < limit.percent)
            ShowAndPrintChatMsg(limit.left, kChatCyan, ChatKind::Status);
    }
}

void SetWeight(int weight)
{
    const int before = LoadPercent();
    Store(Status().weight, weight);
    if (Status().maxWeight != 0)
        TellLoadChange(before, LoadPercent());
}

void SetMaxWeight(int maxWeight)
{
    const int before = LoadPercent();
    const bool hasGrown = Status().maxWeight != 0 && maxWeight > Status().maxWeight;
    Store(Status().maxWeight, maxWeight);
    if (hasGrown)
        TellLoadChange(before, LoadPercent());
}

void Zc_ParChange(CGameMode& mode, const PacketView& packet)
{
    constexpr int kLongChatBan = -60;
    constexpr int kMsgLongChatBan = 858;
    const int parameter = packet.U16(2);
    const int value = packet.I32(4);

    switch (parameter) {
    case kSpeed:
        return SetSpeed(mode, value);
    case kStanding:
        return Store(Status().standing, value);
    case kManner:
        return SetManner(mode, value);
    case kHp:
        return SetHp(mode, value);
    case kMaxHp:
        return SetMaxHp(value);
    case kSp:
        return Session().SetSp(value);
    case kMaxSp:
        return Session().SetMaxSp(value);
    case kStatusPoint:
        Store(Status().statusPoint, value);
        return RefreshRaiseArrows();
    case kLevel:
        return SetLevel(mode, value);
    case kSkillPoint:
        Store(Status().skillPoint, value);
        return Session().RefreshSkillWnds();
    case kWeight:
        return SetWeight(value / kWeightScale);
    case kMaxWeight:
        return SetMaxWeight(value / kWeightScale);
    case kJobLevel:
        return SetJobLevel(mode, value);
    case kMannerWarning:
        if (value < kLongChatBan)
            PrintChatMsg(kMsgLongChatBan, kChatYellow);
        return;
    }
    if (int* field = StatOf(parameter) ? StatOf(parameter) : DerivedOf(parameter))
        Store(*field, value);
}

// For administrators: the gain, and how many such gains the next level takes.
void TellExpRate(int exp)
{
    constexpr int kExpRateFeature = 2;
    constexpr Bgr kColour{0xF51EF5};
    const int64_t old = Status().exp;
    const int needed = Status().nextExp;
    if (Session().IsAdminFeature(kExpRateFeature) && exp != 0 && exp != old)
        PrintChat(fmt::format("{} : {}/{} More : {}", exp - old, exp, needed, (needed - old) / (exp - old)), kColour);
}

void Zc_LongParChange(CGameMode& mode, const PacketView& packet)
{
    const int value = packet.I32(4);
    switch (packet.U16(2)) {
    case kExp:
        TellExpRate(value);
        return Store(Status().exp, value);
    case kJobExp:
        return Store(Status().jobExp, value);
    case kMoney:
        SettleTrade(mode);
        return Store(Status().money, value);
    case kNextExp:
        return Store(Status().nextExp, value);
    case kNextJobExp:
        return Store(Status().nextJobExp, value);
    }
}

void Zc_ExpGain(CGameMode&, const PacketView& packet)
{
    constexpr int kMsgBaseExp = 1613, kMsgJobExp = 1614, kMsgGained = 1615, kMsgLost = 1616;
    constexpr Bgr kQuestColour{0xBE58BE};
    if (!IsPlayerId(packet.U32(2)))
        return;
    const int amount = packet.I32(6);
    const int kind = packet.U16(10);
    std::string line;
    if (IsOneOf(kind, kExp, kJobExp))
        line = FormatMsg(kind == kExp ? kMsgBaseExp : kMsgJobExp, amount);
    line += GetMsgString(amount < 0 ? kMsgLost : kMsgGained);
    PrintChat(line, packet.U16(12) == 1 ? kQuestColour : kChatYellow, ChatKind::Experience);
}

void Zc_StatusChangeAck(CGameMode& mode, const PacketView& packet)
{
    mode.m_pending.status = false;
    if (packet.U8(4) == 0)
        return;
    const int parameter = packet.U16(2);
    const int value = packet.U8(5);
    if (int* stat = StatOf(parameter)) {
        Store(*stat, value);
        RefreshRaiseArrows();
    } else if (int* derived = DerivedOf(parameter)) {
        Store(*derived, value);
    } else if (parameter == kJobLevel) {
        Store(Status().jobLevel, value);
        WindowMgr().MakeWindow(WindowId::NotifyJobLevelUp);
    }
}

// Also the answer to a request for the status, which may now be asked again.
void Zc_StatusInfo(CGameMode& mode, const PacketView& packet)
{
    mode.m_pending.status = false;
    PlayerStatus& status = Status();
    status.statusPoint = packet.I16(2);
    for (int stat = 0; stat < kStatCount; ++stat) {
        status.stat[stat] = packet.U8(4 + 2 * stat);
        status.raiseCost[stat] = packet.U8(5 + 2 * stat);
    }
    for (int i = 0; i < CountOf(kDerived); ++i)
        status.*kDerived[i] = packet.I16(16 + 2 * i);
    Session().RefreshAllWindows();
    RefreshRaiseArrows();
}

void Zc_StatusCost(CGameMode&, const PacketView& packet)
{
    if (int* cost = ElementAt(Status().raiseCost, packet.U16(2) - kFirstRaiseCost))
        Store(*cost, packet.U8(4));
    RefreshRaiseArrows();
}

void Zc_StatusBonus(CGameMode&, const PacketView& packet)
{
    if (int* stat = StatOf(packet.U32(2))) {
        *stat = packet.I32(6);
        Store(Status().statBonus[packet.U32(2) - kFirstStat], packet.I32(10));
    }
}

// Another character's values, for an administrator.
void Zc_StatusDebug(CGameMode&, const PacketView& packet)
{
    constexpr Bgr kEvenLine{0x00FF37};
    const auto stats = [&](std::string_view format, size_t at) {
        return FormatString(format, packet.U8(at), packet.U8(at + 2), packet.U8(at + 4), packet.U8(at + 6),
                            packet.U8(at + 8), packet.U8(at + 10));
    };
    const auto values = [&](std::string_view format, size_t at, size_t last) {
        return FormatString(format, packet.I16(at), packet.I16(at + 2), packet.I16(at + 4), packet.I16(at + 6),
                            packet.I16(last));
    };
    PrintChat(stats("             STR=%3d      AGI=%3d      VIT=%3d      INT=%3d      DEX=%3d      LUK=%d", 2),
              kChatYellow);
    PrintChat(stats("standard STR=%3d      AGI=%3d      VIT=%3d      INT=%3d      DEX=%3d      LUK=%2d", 3), kEvenLine);
    PrintChat(values("    attPower=%3d    refiningPow=%3d    MAXmatPow=%3d    MINmatPower=%3d       ASPD=%3d", 14, 38),
              kChatYellow);
    PrintChat(values("itemdefPow=%3d     plusdefPow=%3d    mdefPower=%3d    plusmdefPow=%3d    plusASPD=%3d", 22, 40),
              kEvenLine);
    PrintChat(FormatString("hitSuccessVal=%3d    avoidSuccessVal=%3d    plusAvoidSuccessValue=%3d", packet.I16(30),
                           packet.I16(32), packet.I16(34)),
              kChatYellow);
}

const PacketHandlers kHandlers{
    {0x00b0, Zc_ParChange},  {0x00b1, Zc_LongParChange}, {0x07f6, Zc_ExpGain},     {0x00bc, Zc_StatusChangeAck},
    {0x00bd, Zc_StatusInfo}, {0x00be, Zc_StatusCost},    {0x0141, Zc_StatusBonus}, {0x0214, Zc_StatusDebug},
};

} // namespace
