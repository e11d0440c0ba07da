// Aiming and using skills, and the name that an actor calls out when it uses one.
#include "actor/ActorMsg.h"
#include "actor/CGameActor.h"
#include "base/Numeric.h"
#include "gamemode/GameRecords.h"
#include "gamemode/ReplayEvents.h"
#include "gamemode/requests/Requests.h"
#include "replay/CReplayMgr.h"
#include "script/CForbiddenWordList.h"
#include "session/SkillRules.h"

#include <algorithm>

namespace {

// These skills are cast by a companion and not by the player, so the player's mount and sitting do
// not stand in their way.
bool IsCompanionSkill(int skillId)
{
    return IsHomunSkill(skillId) || IsMerSkill(skillId);
}

// And then says so.
bool IsHinderedByMount(const CGameMode& mode, int skillId, ChatKind kind = ChatKind::General)
{
    constexpr int kMsgNotWhileRiding = 1886;
    // Without a player actor there is nothing to hinder, so the skill passes. The order also keeps
    // the message from appearing for companion skills.
    if (!mode.Player() || !mode.Player()->HasAltLook() || IsCompanionSkill(skillId))
        return false;
    PrintChatMsg(kMsgNotWhileRiding, kChatRed, kind);
    return true;
}

bool IsDrawingCollection()
{
    return WindowMgr().IsOpen(WindowId::CollectionSystem);
}

bool IsVending()
{
    return WindowMgr().IsOpen(WindowId::VendingMyShop);
}

// False for a real skill.
bool UsePseudoSkill(int skillId, uint32_t targetId)
{
    // Aiming at oneself opens no window, yet the cases below still return true, so the use counts
    // as dealt with and is not sent as a real skill.
    const auto draw = [targetId](WindowId window) {
        if (targetId != Session().m_account.aid)
            WindowMgr().MakeAndSend(window, WindowMsg::SetDrawState, 0, targetId);
    };
    switch (skillId) {
    case kPseudoSkillTaming:
        draw(WindowId::PetTaming);
        return true;
    case kPseudoSkillCollection:
        draw(WindowId::CollectionSystem);
        return true;
    case kPseudoSkillMarriage:
        SendPacket(Packet(0x01e5).U32(targetId));
        return true;
    case kPseudoSkillAdoption:
        PrintChat("[ (val1 == 20001) ]", kChatSalmon);
        SendPacket(Packet(0x01f9).U32(targetId));
        return true;
    default:
        return false;
    }
}

// Opens the choice of carts, or says why not.
bool BeginCartChange()
{
    constexpr int kSpCost = 40;
    constexpr int kMsgNotInGear = 1462;
    constexpr int kMsgNoSp = 202;
    constexpr int kMsgNoCart = 660;
    // 0 means no refusal. The first reason found is the one shown: with 39 SP and no cart the
    // message is about SP, while exactly 40 SP is enough.
    int refusal = 0;
    if (CSession::IsOptionBit22(Session().m_player.option))
        refusal = kMsgNotInGear;
    else if (Session().m_status.sp < kSpCost)
        refusal = kMsgNoSp;
    else if (Session().m_cart.count <= 0)
        refusal = kMsgNoCart;

    if (refusal)
        PrintChatMsg(refusal, kChatRed, ChatKind::SkillFailure);
    else
        WindowMgr().MakeWindow(WindowId::SelectCart);
    // True means the choice of carts is open, and OnUseSkill then goes on to send the skill
    // request as well.
    return !refusal;
}

// A skill the player has not learnt may still be usable, so its level is then taken from the
// session's packet skill.
int KnownLevel(int skillId)
{
    const SKILL_INFO learnt = Session().GetSkillInfo(skillId);
    return learnt.m_isValid ? learnt.m_level : Session().GetPacketSkill(skillId).m_level;
}

void OnUseSkill(CGameMode& mode, const MsgArgs& args)
{
    constexpr int kSense = 93;
    constexpr int kChangeCart = 154;
    const int skillId = args[0].Int();
    const uint32_t targetId = args[1].UInt();
    // args[3] says that the mount has been dealt with already; OnUseShortcutSkill passes its own
    // args[2] on in that place.
    if (IsDrawingCollection() || (!args[3].Bool() && IsHinderedByMount(mode, skillId, ChatKind::SkillFailure)))
        return;
    // Recorded before the remaining tests, so uses that are refused below are in the record too.
    RecordSkillUseEvent(skillId, targetId, args[2].Int());
    // Pseudo skills are tried first and so work even while vending or in a chat room. Real skills
    // stop here in both cases.
    if (UsePseudoSkill(skillId, targetId) || IsVending() || WindowMgr().IsOpen(WindowId::ChatRoom))
        return;
    if (!IsCompanionSkill(skillId) && mode.Player() && mode.Player()->m_state == ActorState::Sit)
        return;
    // BeginCartChange opens a window, so it has to stay behind the id test and after the other
    // refusals.
    if (skillId == kChangeCart && !BeginCartChange())
        return;
    // A level of 0 means none was chosen: 3 is sent as 3, while 0 is replaced by KnownLevel.
    SendPacket(Packet(0x083c).U16(args[2].Bool() ? args[2].Int() : KnownLevel(skillId)).U16(skillId).U32(targetId));
    // The target is remembered for this skill alone, and just when the request was really sent.
    if (skillId == kSense)
        Session().m_player.inspectedActor = targetId;
}

// Hands back the packet unsent, so that OnUseTextSkill can append its text. A level of 0 is
// replaced by the level of the player's skill.
Packet GroundRequest(uint16_t id, const GROUND_SKILL_USE& use)
{
    const int level = use.level != 0 ? use.level : Session().GetPlayerSkill(use.skillId).m_level;
    return Packet(id).U16(level).U16(use.skillId).U16(use.x).U16(use.y);
}

void OnUseGroundSkill(CGameMode& mode, const MsgArgs& args)
{
    const auto use = args[0].Record<GROUND_SKILL_USE>();
    if (!IsHinderedByMount(mode, use.skillId))
        SendPacket(GroundRequest(0x0438, use));
}

void OnUseTextSkill(CGameMode&, const MsgArgs& args)
{
    constexpr int kMsgForbiddenWord = 50;
    constexpr size_t kTextField = 80;
    // One forbidden word stops the whole use; the text is not cut or masked.
    if (ForbiddenWords().HasWord(args[1].Text()))
        ShowAndPrintChatMsg(kMsgForbiddenWord, kChatRed);
    else
        SendPacket(GroundRequest(0x0366, args[0].Record<GROUND_SKILL_USE>()).Text(args[1].Text(), kTextField));
}

void OnSetSkillTarget(CGameMode& mode, const MsgArgs& args)
{
    if (IsDrawingCollection() || IsVending())
        return;
    SkillTargeting& aim = mode.m_targeting;
    // The click state is set with or without a skill. A null skill leaves the id, range and level
    // of the last aim in place.
    aim.clickState = args[0].As<ClickState>();
    if (const SKILL_INFO* skill = args[1].Ptr<const SKILL_INFO>()) {
        aim.skillId = skill->m_skillId;
        aim.range = skill->m_attackRange;
        // A skill whose level can be chosen takes the level asked for; others use the learnt
        // level, whatever the message says.
        aim.level = IsLevelUseSkill(aim.skillId) ? args[2].Int() : Session().GetSkillInfo(aim.skillId).m_level;
        aim.isShiftTarget = IsShiftTargetSkill(aim.skillId);
    }
}

MessageHandler StepLevel(int sign)
{
    return [sign](CGameMode& mode, const MsgArgs& args) {
        SkillTargeting& aim = mode.m_targeting;
        const SKILL_INFO learnt = Session().GetPlayerSkill(aim.skillId);
        // Keeps the level between 1 and the learnt one. With 10 learnt, a step of 1 takes 5 to 6
        // and leaves 10 at 10; going down from 1 gives 0, which is raised to 1. The lower bound is
        // applied last, so it wins.
        if (learnt.m_isValid && IsLevelUseSkill(aim.skillId))
            aim.level = std::max(1, std::min(aim.level + sign * args[0].Int(), learnt.m_level));
    };
}

// Picks the id that a skill on oneself is aimed at: the companion's own id for its skills, the
// account id for the rest.
uint32_t CasterOf(int skillId)
{
    if (IsHomunSkill(skillId))
        return Session().m_homun.id;
    return IsMerSkill(skillId) ? Session().m_mercenary.id : Session().m_account.aid;
}

void OnUseShortcutSkill(CGameMode& mode, const MsgArgs& args)
{
    constexpr int kOnSelf = 4;
    // Types are compared as whole values and not as bits, so a type of 3 matches no row and starts
    // no aiming. Type 4 is missing because it needs no aim and is handled before the loop.
    constexpr std::pair<int, ClickState> kAimedTypes[] = {{1, ClickState::Enemy},
                                                          {2, ClickState::Ground},
                                                          {8, ClickState::Item},
                                                          {16, ClickState::Anybody},
                                                          {32, ClickState::SkillUnit}};
    const auto skill = args[0].Record<SKILL_INFO>();
    if (g_replayPlaying || (!args[2].Bool() && IsHinderedByMount(mode, skill.m_skillId)))
        return;
    // A skill on oneself is used at once. The bare SetSkillTarget that follows carries no skill,
    // so it touches nothing but the click state.
    if (skill.m_type == kOnSelf) {
        SendToGame(GameMsg::UseSkill, skill.m_skillId, CasterOf(skill.m_skillId), args[1], args[2]);
        SendToGame(GameMsg::SetSkillTarget);
    }
    // The message carries a pointer to the local skill, which is valid just while this handler
    // runs. OnSetSkillTarget copies the fields it needs and does not keep the pointer.
    for (const auto& [type, state] : kAimedTypes) {
        if (type == skill.m_type)
            SendToGame(GameMsg::SetSkillTarget, state, &skill, args[1]);
    }
}

std::string ShoutText(const CGameMode& mode, int skillId, uint32_t targetId)
{
    constexpr int kMsgForMySpouse = 759;
    constexpr int kCallSpouse = 336;
    // These two call out the target's name, so targetId matters here and nowhere else in this
    // function.
    if (IsOneOf(skillId, 334, 335))
        return mode.GetActorName(targetId) + " !!  " + GetMsgString(kMsgForMySpouse);
    // The name comes from the mode's chat state and not from the target. The Korean service gets
    // two more bytes at the end.
    if (skillId == kCallSpouse)
        return mode.m_chat.shoutName + " !!  " + GetSkillName(skillId) +
               (IsService(ServiceType::Korea) ? " \xA1\xBD" : "");
    return GetSkillName(skillId) + " !!";
}

void OnSkillShout(CGameMode& mode, const MsgArgs& args)
{
    const int skillId = args[0].Int();
    CGameActor* actor = args[1].Ptr<CGameActor>();
    // The six ids listed are used without a shout. args[2] is tested as a signed number first, so
    // a negative value means no shout, and is then read again as the target's id.
    if (actor && skillId >= 0 && args[2].Int() >= 0 && !IsOneOf(skillId, 318, 326, 389, 492, 2290, 2342))
        actor->SendMsg(nullptr, ActorMsg::ShowBalloon, ShoutText(mode, skillId, args[2].UInt()));
}

// StepLevel serves both directions: the sign is fixed when the table is built, and the message
// brings the size of the step.
const MessageHandlers kHandlers{
    {GameMsg::UseSkill, OnUseSkill},
    {GameMsg::UseGroundSkill, OnUseGroundSkill},
    {GameMsg::UseTextSkill, OnUseTextSkill},
    {GameMsg::SetSkillTarget, OnSetSkillTarget},
    {GameMsg::SkillLevelUp, StepLevel(1)},
    {GameMsg::SkillLevelDown, StepLevel(-1)},
    {GameMsg::UseShortcutSkill, OnUseShortcutSkill},
    {GameMsg::SkillShout, OnSkillShout},
};

} // namespace
