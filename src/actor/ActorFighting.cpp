// How a fight is shown: the attacker queues hits on its target, which shows each one when the blow lands.
#include "actor/ActorRecords.h"
#include "actor/CGameActor.h"
#include "actor/EffectLink.h"
#include "actor/Hits.h"
#include "actor/ObjectMakers.h"
#include "actor/Surroundings.h"
#include "base/Clock.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "effect/EffectId.h"
#include "effect/EffectMsg.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/HitSounds.h"
#include "session/ItemRules.h"
#include "session/JobRules.h"
#include "ui/framework/ChatLines.h"
#include "world/CWorld.h"

#include <algorithm>

// The header gives the defaults as numbers.
static_assert(HIT_INFO{}.hitEffect == EffectId::None && HIT_INFO{}.secondEffect == EffectId::None);

namespace {

constexpr Argb kWhite{0xFFFFFFFF};
constexpr Argb kRed{0xFFFF0000};
constexpr Argb kYellow{0xFFFFFF00};
constexpr Argb kGreen{0xFF00FF00};
constexpr Argb kCriticalBlue{0xFF1E90FF};

// How a number moves.
constexpr int kNumberBouncing = 14;
constexpr int kNumberCritical = 16;
constexpr int kNumberOfSeries = 21;
constexpr int kNumberTotal = 22;
constexpr int kNumberHealing = 114;

// NPCs and monsters, as against characters and their fighting companions.
bool IsCreature(int job)
{
    // Job 44 and below and 4000 and above fall outside, so characters and companions alike fail
    // this test.
    return InRange(job, 45, 3999);
}

// For the giants whose missile is long on its way. That of the two archers is part of every blow of theirs.
uint32_t GuardianDelayMs(int job)
{
    if (IsOneOf(job, 1285, 1830))
        return 912;
    return IsOneOf(job, 1286, 1287, 1829) ? 408 : 0;
}

// The multiple types map to the same displays as single blows. They become MultiHit later, when
// OnFightingMsg receives a running total along with the hit.
ActorMsg DisplayOfAttack(AttackType type)
{
    switch (type) {
    case AttackType::Endured:
    case AttackType::MultipleEndured:
        return ActorMsg::EnduredHit;
    case AttackType::Critical:
        return ActorMsg::CriticalHit;
    case AttackType::LuckyDodge:
        return ActorMsg::LuckyDodge;
    default:
        return ActorMsg::Hit;
    }
}

// Splits one attack into a record per blow, each with its own due time. The same HIT_INFO is
// altered and sent again, which works because the target stores a copy of it on QueueHit. With
// damage 300 in 3 blows and 50 for the second weapon, the blows carry 100 each with totals 100,
// 200 and 300, then 50 with total 350.
void QueueBlows(CGameActor& attacker, CGameActor& target, const ATTACK_INFO& attack)
{
    const int job = attacker.GetDisplayJob();
    const bool isMultiple = IsOneOf(attack.type, AttackType::Multiple, AttackType::MultipleEndured);
    // The count divides the damage below, so it must not be zero. Types other than the two
    // multiple ones are a single blow, whatever hitCount says.
    const int count = isMultiple ? ValidHitCount(attack.hitCount) : 1;
    const EffectId spark = InRange(job, 4046, 4048) ? EffectId::WhiteColumn1 : EffectId::RingSparkBurst;
    // BlowTime reads the attacker's attack frame and motion delay as they stand now, so the
    // attacker's speed and action have to be set before this call.
    const uint32_t firstDue = BlowTime(attacker) + ArrowDelayMs(job) + GuardianDelayMs(job);
    // The division drops the remainder: 10 damage in 3 blows shows 3 each and a total of 9. An
    // actor that hits itself gets kSilentHit, for which ShowHit plays no sound and uses no
    // override colour.
    HIT_INFO hit{.targetId = attack.targetId,
                 .display = DisplayOfAttack(attack.type),
                 .damage = attack.damage / count,
                 .dueTime = firstDue,
                 .attackerId = static_cast<int>(attacker.Gid()),
                 .x = attack.x,
                 .y = attack.y,
                 .hitEffect = attack.type == AttackType::Critical ? EffectId::HitFlash : EffectId::None,
                 .secondEffect = &attacker == &target ? kSilentHit : spark,
                 .secondDamage = 1,
                 .motionFactor = FlinchFactor(attack.attackedMotionTime),
                 .critical = attack.critical};
    // A total of 0 tells the target to keep the plain display. That is the case for a single blow,
    // and also for a series without damage, whose blows are then shown as misses.
    const auto send = [&](int64_t total) {
        target.SendMsg(&attacker, ActorMsg::QueueHit, &hit, count > 1 ? Saturate(total) : 0);
    };

    // With a weapon in each hand the first one's blows come close together, to leave time for the second.
    const bool hasSecondWeapon = attack.secondDamage != 0 && (IsNpcJob(job) || job > 4000 || job == 12);
    // Held in 64 bits so that the products below can't overflow before Saturate brings them back
    // into range.
    const int64_t each = hit.damage;
    send(each);
    for (int blow = 1; blow < count; ++blow) {
        // With a second weapon all blows after the first share one due time, half an interval
        // later. Otherwise they are spaced evenly, blow 2 falling two intervals after the first.
        hit.dueTime = firstDue + (hasSecondWeapon ? kHitIntervalMs / 2 : blow * kHitIntervalMs);
        send(each * (blow + 1));
    }
    // The second weapon strikes once, 350 ms after the first blow is due. If the first weapon
    // struck only once, no total is sent and both appear as separate plain hits.
    if (hasSecondWeapon) {
        hit.dueTime = firstDue + 350;
        hit.damage = attack.secondDamage;
        send(each * count + attack.secondDamage);
    }
}

// Reached for a hit of zero damage. An attacker that is no creature gives a red miss and a
// creature a white one, unless the victim is the local player under one of the shielding statuses,
// who shows a guard effect instead.
void ShowMiss(CGameActor& target, CGameActor& attacker)
{
    constexpr int kShieldingStatuses[] = {19, 104};
    // The statuses are asked of the session and not of the target, so the answer only counts once
    // the target is known to be the local player.
    const auto isActive = [](int status) { return Session().IsStateActive(status); };
    if (!IsCreature(attacker.GetDisplayJob()))
        attacker.SendMsg(&target, ActorMsg::ShowMiss, kRed);
    else if (target.IsLocalPlayer() && std::ranges::any_of(kShieldingStatuses, isActive))
        target.SendMsg(&target, ActorMsg::ShowGuardEffect);
    else
        attacker.SendMsg(&target, ActorMsg::ShowMiss, kWhite);
}

// Gives -1 without an attacker. Values up to 1000 are taken as a class already, and larger ones
// are looked up as items.
int WeaponClassOf(const CGameActor* attacker)
{
    if (!attacker)
        return -1;
    const bool holdsTwo = IsOneOf(attacker->GetDisplayJob(), 12, 4013, 4035, 4059, 4065, 4101);
    // These jobs pack two weapons into one value, and the low 16 bits hold the one used here:
    // 0x000504B1 gives 0x04B1, which is 1201 and so is looked up.
    const int weapon = holdsTwo ? attacker->GetWeapon() & 0xFFFF : attacker->GetWeapon();
    return weapon > 1000 ? GetItemViewClass(weapon) : weapon;
}

// A character struck by a plain blow sounds by its armour. Everything else sounds by the weapon,
// where a skill passes -1, the same class as a missing attacker.
void PlayHitSound(const CGameActor& target, const CGameActor* attacker, bool isSkill)
{
    const int job = target.GetDisplayJob();
    if (!isSkill && IsPcJob(job))
        PlaySoundAt(GetArmorHitSoundName(job), target.m_pos);
    else
        PlaySoundAt(GetWeaponHitSoundName(isSkill ? -1 : WeaponClassOf(attacker)), target.m_pos);
}

// ShowHit stores the result for each skill hit, so a skill without a colour of its own clears the
// one left by an earlier skill.
Argb SkillFlashColour(EffectId effect)
{
    if (effect == EffectId::Blank198)
        return Argb(0xFF042BA4);
    return effect == EffectId::BlueRingSparks2 ? Argb(0xFF505050) : CRenderObject::kNoOverride;
}

void LaunchHitEffects(CGameActor& target, const CGameActor* attacker, const HIT_INFO& hit)
{
    SendToEffect(target.LaunchEffect(hit.hitEffect), EffectMsg::SetLevel, 1);
    // The second effect is not launched in this case. A heading of 300 becomes 390 and wraps to
    // 30, while 270 becomes 360 and stays, since only values above 360 wrap.
    if (hit.secondEffect == EffectId::SonicBlowFlash) { // spins the victim instead
        target.m_heading += 90;
        if (target.m_heading > 360)
            target.m_heading -= 360;
        return;
    }
    CVorEffect* second = target.LaunchEffect(hit.secondEffect);
    SendToEffect(second, EffectMsg::SetLevel, 1);
    // These two effects need to know where the blow came from, so they are given the attacker's
    // position when the attacker is still known.
    if (attacker && IsOneOf(hit.secondEffect, EffectId::HitParticles, EffectId::HitParticles2))
        SendToEffect(second, EffectMsg::SetTarget, &attacker->m_pos);
}

// The order of the branches matters. A critical hit comes first for any target, and a target that
// is no creature gets only the plain red number, so totals of series and combos appear on
// creatures alone.
void ShowDamage(CGameActor& target, ActorMsg display, const HIT_INFO& hit)
{
    const auto show = [&](int number, Argb colour, int kind) {
        // The critical flag of the hit overrides whichever colour the branch chose, including
        // yellow for the total.
        target.ShowNumber(number, hit.critical ? kCriticalBlue : colour, kind);
    };
    if (display == ActorMsg::CriticalHit) {
        show(hit.damage, kYellow, kNumberCritical);
        target.SendMsg(&target, ActorMsg::ShowCriticalMark);
    } else if (!IsCreature(target.GetDisplayJob())) {
        show(hit.damage, kRed, kNumberBouncing);
    } else if (display == ActorMsg::MultiHit) {
        show(hit.damage, kWhite, kNumberOfSeries);
        // secondDamage holds the total up to this blow. ShowNumber takes away the previous total
        // before it draws a new one, so the total seems to count up.
        show(hit.secondDamage, kYellow, kNumberTotal);
    } else if (IsOneOf(display, ActorMsg::ComboHit, ActorMsg::ComboFollowUp)) {
        // A combo shows the running total without the blow's own number. The mark goes with
        // ComboHit but not with its follow-ups.
        show(hit.secondDamage, kWhite, kNumberTotal);
        if (display == ActorMsg::ComboHit)
            target.SendMsg(&target, ActorMsg::ShowComboMark);
    } else {
        show(hit.damage, kWhite, kNumberBouncing);
    }
}

void Flinch(CGameActor& target, float factor)
{
    const bool isCharacter = IsPcJob(target.GetDisplayJob());
    // A character in the middle of an attack isn't interrupted, whereas a creature is.
    if (target.m_state == ActorState::Dead || (isCharacter && target.m_state == ActorState::Attack))
        return;
    target.SetAction(ActorState::Flinch);
    // SetAction may leave the actor in another state, and the timing below must then not be
    // applied to that state's motion.
    if (target.m_state != ActorState::Flinch)
        return;
    // The factor has two meanings. Above 1 it is kept as a hold factor; otherwise it is a motion
    // delay, which for characters scales the current one: 0.5 on a delay of 4 gives 2.
    if (factor > 1)
        target.m_holdFactor = factor;
    else
        target.SetMotionDelay(isCharacter ? factor * target.m_motionDelay : factor);
}

std::string NameInBattleLog(uint32_t id)
{
    constexpr int kUnknownName = 1604;
    std::string name = KnownActorName(id);
    // Cuts the name at the first "#", so "Guard#2" is logged as "Guard". Capping the position at
    // the length keeps resize from lengthening the name.
    name.resize(std::min(FindText(name, "#"), name.size()));
    // A name that is empty, or that starts with "#", falls back to the message for an unknown
    // name.
    return name.empty() ? GetMsgString(kUnknownName) : name;
}

// Damage that the player or the party deals, and damage that they take from anything but a character.
void LogDamage(const HIT_INFO& hit)
{
    constexpr Bgr kPartyColour{0xC8C8FF};
    const uint32_t source = hit.attackerId;
    const uint32_t target = hit.targetId;
    const CGameActor* attacker = GetGameActorByAid(source);
    // An attacker that can't be found counts as no character, so the damage is logged as taken by
    // the target.
    const bool isDealt = attacker && IsPcJob(attacker->GetDisplayJob());
    const uint32_t ours = isDealt ? source : target;
    const uint32_t other = isDealt ? target : source;
    // The player's own account is tested before the party, so the player's damage is logged once,
    // in the personal wording that names only the other side.
    if (ours == Session().m_account.aid) {
        PrintChat(FormatMsg(isDealt ? 1605 : 1607, NameInBattleLog(other), hit.damage), kChatYellow, ChatKind::Battle);
    } else if (Session().IsPartyMember(ours, false)) {
        PrintChat(FormatMsg(isDealt ? 1606 : 1608, NameInBattleLog(ours), NameInBattleLog(other), hit.damage),
                  kPartyColour, ChatKind::PartyBattle);
    }
}

void PlayAttackMotion(CGameActor& actor)
{
    actor.SetAction(ActorState::Attack);
    // A dead actor must not have its motion restarted, so the state is checked after SetAction has
    // had its say.
    if (actor.m_state == ActorState::Dead)
        return;
    // BlowTime multiplies by this frame, so it decides when the blows of this motion are due.
    actor.m_attackFrame = actor.GetAttackMotion();
    actor.RegisterStandCell();
    actor.m_motionStartTime = Now();
    actor.m_curMotion = 4;
    actor.SetMotionDelay(1);
}

} // namespace

// The frame in which the blow lands, times the delay per frame: frame 6 at a delay of 4 is 24
// motion units from now.
uint32_t BlowTime(const CGameActor& attacker)
{
    return Now() + ToInt(attacker.m_attackFrame * attacker.m_motionDelay * kMotionUnitMs);
}

// Without a target, this is the player's position mirrored through the actor, so the actor faces
// away from the player: with the actor at 10 and the player at 4, the point is 16.
C3dVector PointToFace(const CGameActor& actor, const CGameActor* target)
{
    return target ? target->m_pos : actor.m_pos * 2 - PlayerPosition();
}

// Returns false for messages that belong to another handler. Cases that return at once skip the
// check for a pending death at the end; those that break go through it.
bool CGameActor::OnFightingMsg(ActorMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case ActorMsg::Attack:
        ShowAttack(args[0].Record<ATTACK_INFO>());
        return true;
    case ActorMsg::TargetSkill:
        ShowTargetSkill(args[0].Record<SKILL_HIT_INFO>());
        return true;
    case ActorMsg::GroundSkill:
        ShowGroundSkill(args[0].Record<GROUND_SKILL_INFO>());
        return true;
    case ActorMsg::SetTarget:
        m_targetId = args[0].UInt();
        return true;
    case ActorMsg::ShowNumber:
        ShowNumber(args[0].Int(), args[1].As<Argb>(), args[2].Int());
        return true;
    case ActorMsg::QueueHit:
    case ActorMsg::QueueComboHit:
    case ActorMsg::QueueComboFollowUp: {
        // The record is copied into the queue, so the sender may reuse its own. It waits there
        // until ProcessDelayedMessages finds it due.
        HIT_INFO& hit = m_delayedMsgs.emplace_back(args[0].Record<HIT_INFO>());
        // A total other than zero replaces secondDamage and turns the plain display into the one
        // for a series or combo. With zero, the display chosen by the sender stands.
        if (args[1].Bool()) {
            hit.secondDamage = args[1].Int();
            hit.display = msg == ActorMsg::QueueHit        ? ActorMsg::MultiHit
                          : msg == ActorMsg::QueueComboHit ? ActorMsg::ComboHit
                                                           : ActorMsg::ComboFollowUp;
        }
        return true;
    }
    case ActorMsg::AttackMotion:
        PlayAttackMotion(*this);
        break;
    case ActorMsg::Hit:
    case ActorMsg::EnduredHit:
    case ActorMsg::CriticalHit:
    case ActorMsg::LuckyDodge:
    case ActorMsg::SkillHit:
    case ActorMsg::EnduredSkillHit:
    case ActorMsg::MultiHit:
    case ActorMsg::ComboHit:
    case ActorMsg::ComboFollowUp:
        ShowHit(msg, args[0].Record<HIT_INFO>());
        break;
    default:
        return false;
    }
    // A death waits until the last queued hit has been shown. This works because
    // ProcessDelayedMessages takes a hit off the queue before sending it, so the queue is already
    // empty while the last one is handled here.
    if (m_pendingDeath && !HasQueuedHits())
        SendMsg(this, ActorMsg::FinishDeath);
    return true;
}

// Half the normal attack time gives a factor of 0.5. Times longer than normal are capped, so the
// factor doesn't exceed 1.
void CGameActor::SetAttackSpeed(int attackTime)
{
    m_speedFactor = m_attackSpeedFactor =
        static_cast<float>(std::min(attackTime, kNormalAttackTime)) / kNormalAttackTime;
}

void CGameActor::ShowAttack(const ATTACK_INFO& attack)
{
    // Stored before the type is looked at, so picking up, sitting and unknown types change the
    // target too.
    m_targetId = attack.targetId;
    switch (attack.type) {
    case AttackType::PickUp:
        SetAction(ActorState::PickUp);
        return;
    case AttackType::Sit:
        SetAction(ActorState::Sit);
        return;
    case AttackType::Stand:
        SetAction(ActorState::Stand);
        return;
    default:
        if (!IsOneOf(attack.type, AttackType::Hit, AttackType::Endured, AttackType::Multiple,
                     AttackType::MultipleEndured, AttackType::Critical, AttackType::LuckyDodge))
            return;
    }

    // The exchange clears the flag while reading it, so the effect appears with the first attack
    // after a cast and not with later ones.
    if (std::exchange(m_castStarted, false))
        SendToEffect(LaunchEffect(EffectId::AutoCounter), EffectMsg::Attach);
    CGameActor* target = FindTarget(m_targetId);
    SetAttackSpeed(attack.attackMotionTime);
    // An actor that strikes itself neither swings nor turns, but its blows are still queued below.
    if (m_targetId != m_gid) {
        SetAction(ActorState::Attack);
        const C3dVector point = PointToFace(*this, target);
        TurnTo(point.x, point.z);
    }
    // Comes last because the due times depend on the speed and action set above. Without a target,
    // the attack motion is played and no hit is queued.
    if (target)
        QueueBlows(*this, *target, attack);
}

// Runs when a hit is due. A lucky dodge and a miss leave early, healing leaves after its number,
// and only real damage can reach the flinch.
void CGameActor::ShowHit(ActorMsg display, const HIT_INFO& hit)
{
    const bool isSkill = IsOneOf(display, ActorMsg::SkillHit, ActorMsg::EnduredSkillHit);
    if (isSkill)
        m_overrideColour = SkillFlashColour(hit.secondEffect);
    // -1 in either coordinate means that the hit moves nobody, so the actor slides to where it
    // already is.
    const C3dVector place = hit.x == -1 || hit.y == -1 ? m_pos : CellToWorld({hit.x, hit.y});
    m_slideToX = place.x;
    m_slideToZ = place.z;
    CGameActor* attacker = GetGameActorByAid(hit.attackerId);

    // Tested before the damage, so that a dodge with zero damage shows its mark and not a miss.
    if (display == ActorMsg::LuckyDodge) {
        SendMsg(this, ActorMsg::ShowLuckyMark);
        return;
    }
    if (hit.damage == 0) {
        if (attacker)
            ShowMiss(*this, *attacker);
        return;
    }

    // Negative damage is healing, so -250 is shown as 250 in green. kHiddenDamage is left out
    // because it is a marker and not an amount.
    const bool isHealing = hit.damage < 0 && hit.damage != kHiddenDamage;
    // Negated in 64 bits, since the lowest int has no positive counterpart.
    const int amount = isHealing ? Saturate(-int64_t{hit.damage}) : hit.damage;
    if (attacker && attacker->IsLocalPlayer())
        m_lastPlayerDamage = amount;
    else
        m_bubbleCount = 0;
    m_createTime = Now();
    m_useOverrideColour = hit.secondEffect != kSilentHit;
    if (m_useOverrideColour)
        PlayHitSound(*this, attacker, isSkill);
    LaunchHitEffects(*this, attacker, hit);

    if (isHealing) {
        ShowNumber(amount, hit.critical ? kCriticalBlue : kGreen, kNumberHealing);
        return;
    }
    ShowDamage(*this, display, hit);
    // The endured displays show their number but leave the actor's action alone.
    if (!IsOneOf(display, ActorMsg::EnduredHit, ActorMsg::EnduredSkillHit))
        Flinch(*this, hit.motionFactor);
}

bool CGameActor::HasQueuedHits() const
{
    return !m_delayedMsgs.empty();
}

void CGameActor::ProcessDelayedMessages()
{
    // By index, since showing a hit may queue others.
    for (size_t index = 0; index < m_delayedMsgs.size();) {
        // A copy, because the erase below would leave a reference into the queue dangling.
        const HIT_INFO hit = m_delayedMsgs[index];
        if (!HasPassed(hit.dueTime)) {
            // The index moves on only past a hit that isn't due. After an erase, the next hit has
            // slid into the same place.
            ++index;
            continue;
        }
        m_delayedMsgs.erase(m_delayedMsgs.begin() + index);
        // Misses and healing stay out of the battle log.
        if (hit.damage > 0)
            LogDamage(hit);
        SendMsg(this, hit.display, &hit);
    }
}

void CGameActor::ShowNumber(int number, Argb colour, int kind)
{
    constexpr int kAdminSeesNumbers = 7;
    // Damage numbers are withheld on these maps, except from an admin who has the feature.
    const bool isSecret = Session().IsGuildWarMap() || Session().IsBattlefieldMap();
    if (number == kHiddenDamage || (isSecret && !Session().IsAdminFeature(kAdminSeesNumbers)))
        return;
    // Placed after the early return, so a hidden number doesn't wipe the total on display.
    if (kind == kNumberTotal)
        RemoveNumberEffects();

    // Anything below zero is drawn as 0 and anything above 999999 as 999999, so there are at most
    // six digits.
    const std::string digits = std::to_string(std::clamp(number, 0, 999999));
    const int count = CountOf(digits);
    for (int place = 0; place < count; ++place) {
        CRenderObject* digit = MakeBareMark();
        if (!digit)
            return;
        digit->m_colour = colour;
        digit->SendMsg(this, ActorMsg::SetUpMark, m_gid, kind);
        // Digits are made from the right, 8 apart and centred on the actor: for 123, the 3 gets
        // offset 8, the 2 gets 0 and the 1 gets -8.
        digit->SendMsg(this, ActorMsg::StartDigit, &m_pos, digits[count - 1 - place] - '0', count * 4 - 4 - 8 * place);
        AttachMark(*digit);
        if (kind == kNumberTotal) {
            digit->m_zoom = 0.5f;
            // Remembered so that the next total can remove these digits.
            m_totalDigits.push_back(digit);
        }
    }
}

// The list is emptied before the walk. RemoveMarkAtOnce also drops each digit from the attached
// marks, and accepts a digit that has already gone.
void CGameActor::RemoveNumberEffects()
{
    for (const Handle<CRenderObject>& digit : std::exchange(m_totalDigits, {}))
        RemoveMarkAtOnce(digit.Get());
}
