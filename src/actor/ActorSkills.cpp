// How an actor shows that it used a skill, on somebody or on the ground.
#include "actor/ActorRecords.h"
#include "actor/EffectLink.h"
#include "actor/Hits.h"
#include "actor/ObjectMakers.h"
#include "actor/Surroundings.h"
#include "base/CodePage.h"
#include "base/Random.h"
#include "effect/EffectId.h"
#include "effect/EffectMsg.h"
#include "gamemode/GameMsg.h"
#include "resource/ActRes.h"
#include "resource/SoundMgr.h"
#include "script/SkillInfo.h"
#include "session/CSession.h"
#include "session/SkillEffects.h"

namespace {

using enum EffectId;

// A reported level of -2 makes ShowTargetSkill leave out the effect named by the skill's use info.
// Motion, sound and hits go on as usual.
constexpr int kNoCastEffectLevel = -2;

// ShowTargetSkill doesn't start the motion from the skill's use info for these. For 263, 271, 272,
// 273 and 371 the row in FindFlourish sets the motion instead, so an action started here would
// only be replaced.
bool IsSkillWithOwnMotion(int skill)
{
    return IsOneOf(skill, 143, 263, 271, 272, 273, 371, 2326, 2328, 2329);
}

// QueueSkillHit refuses these, which sends a splash of one of them on to the full display in
// ShowTargetSkill.
bool IsSkillWithoutHitDisplay(int skill)
{
    return IsOneOf(skill, 11, 47, 273, 413, 732, 2258, 2284, 2328, 2329, 2332, 2337, 2476, 3006, 3007);
}

// Shows only its total, under the combo mark.
bool IsComboSkill(int skill)
{
    return IsOneOf(skill, 413, 415, 417, 419, 421, 2332, 2336, 2342);
}

// A total goes with the first hit of these even when there is only one blow; other skills need
// several blows or a combo for that.
bool AlwaysShowsTotal(int skill)
{
    return IsOneOf(skill, 273, 371) || InRange(skill, 2218, 2221) || InRange(skill, 2328, 2330);
}

// A flurry that spins its victim.
bool IsFlurry(int skill)
{
    return IsOneOf(skill, 136, 2022);
}

// Milliseconds added to the first hit's due time. Later blows count on from that time, so the
// whole series shifts: 2220 lands a full second later.
uint32_t ExtraDelayMs(int skill)
{
    constexpr std::pair<int, uint32_t> kDelays[] = {{77, 500},    {2219, 500}, {2220, 1000},
                                                    {2221, 1500}, {415, 300},  {417, 300}};
    const auto* row = FindRow(kDelays, &std::pair<int, uint32_t>::first, skill);
    return row ? row->second : 0;
}

// Chooses the second effect of a skill's first hit. The single cases must stay above the ranges:
// 467 and 468 lie inside 411 to 472, and the flurry 2022 lies above 492, so testing the ranges
// first would leave them without a spark.
EffectId SparkOfSkill(int skill)
{
    if (IsOneOf(skill, 7, 17, 19))
        return FireHit;
    if (IsOneOf(skill, 14, 15))
        return IceShardBurst;
    if (skill == 20)
        return WindHit;
    if (IsOneOf(skill, 90, 91))
        return EarthHit;
    if (skill == 190)
        return BlueRingSparks;
    if (IsOneOf(skill, 467, 468))
        return BlueGlowQuick;
    if (IsFlurry(skill))
        return RingSparkBurst;
    const bool hasNone = InRange(skill, 56, 59) || InRange(skill, 184, 189) || IsOneOf(skill, 129, 347, 397) ||
                         InRange(skill, 411, 472) || skill > 492;
    return hasNone ? None : RingSparkBurst;
}

// Picks the message that the target handles when the hit falls due. Types not named here, such as
// Multiple and Splash, come out as a plain SkillHit.
ActorMsg DisplayOfSkill(const SKILL_HIT_INFO& skill)
{
    if (skill.type == AttackType::Critical)
        return ActorMsg::CriticalHit;
    if (IsOneOf(skill.type, AttackType::Endured, AttackType::MultipleEndured))
        return ActorMsg::EnduredHit;
    return skill.type == AttackType::Skill ? ActorMsg::EnduredSkillHit : ActorMsg::SkillHit;
}

// The reported hit count matters for three types only; any other type is one blow, whatever count
// came with it. FirstHitOf divides by the result, so it must never be 0.
int HitCountOf(const SKILL_HIT_INFO& skill)
{
    const bool isMultiple = IsOneOf(skill.type, AttackType::Skill, AttackType::Multiple, AttackType::MultipleEndured);
    return isMultiple ? ValidHitCount(skill.hitCount) : 1;
}

// Builds the first blow, which ShowTargetSkill and QueueSkillHit then adjust and queue. The
// reported damage is for all blows together, so each gets its share: 300 in 3 hits becomes 100
// apiece.
HIT_INFO FirstHitOf(const CGameActor& caster, const SKILL_HIT_INFO& skill)
{
    constexpr int kPierce = 56;
    constexpr int kResurrection = 54;
    const int count = HitCountOf(skill);
    // For skill 56 the number of blows stands in for the level, so the choice of effect below
    // follows the hits and not the skill level.
    const int level = skill.skillId == kPierce ? count : skill.level;
    HIT_INFO hit{.targetId = skill.targetId,
                 .display = DisplayOfSkill(skill),
                 .damage = skill.damage / count,
                 .dueTime = BlowTime(caster),
                 .attackerId = static_cast<int>(caster.Gid()),
                 .x = skill.x,
                 .y = skill.y,
                 .hitEffect = GetSkillTableValue2(skill.skillId),
                 .secondEffect = SparkOfSkill(skill.skillId),
                 .motionFactor = FlinchFactor(skill.attackedMotionTime)};
    // The combo effects must have consecutive ids, since the level is added to the first one:
    // level 3 gives the id two after ComboHit1. Level 1 and levels above 5 keep ComboHit1 itself.
    if (hit.hitEffect == ComboHit1 && InRange(level, 2, 5))
        hit.hitEffect = EffectId{Raw(ComboHit1) + level - 1};
    // Skill 54 gets the holy effect only when it does damage; with 0 damage it keeps the table's
    // effect and the usual spark.
    if (skill.skillId == kResurrection && hit.damage != 0) {
        hit.hitEffect = None;
        hit.secondEffect = HolyHit;
    }
    return hit;
}

// Queues the second blow onwards. The hit comes by value with the first blow's due time already
// set, so the caller must finish adjusting that time before calling. With a hit count of 1 the
// loop doesn't run.
void QueueFurtherHits(CGameActor& caster, CGameActor& target, const SKILL_HIT_INFO& skill, HIT_INFO hit)
{
    const int id = skill.skillId;
    // For these the caster repeats its attack motion with every further blow, by a message to
    // itself that shares the blow's due time.
    const bool strikesAnew = IsOneOf(id, 372, 394) || (IsFlurry(id) && skill.type == AttackType::Skill);
    const ActorMsg queue = IsComboSkill(id) ? ActorMsg::QueueComboFollowUp : ActorMsg::QueueHit;
    // The first blow alone carries the skill's own spark; later ones have the flurry's flash or
    // nothing.
    hit.secondEffect = IsFlurry(id) ? SonicBlowFlash : None;
    for (int blow = 1; blow < HitCountOf(skill); ++blow) {
        // The delay adds up from blow to blow. Skill 56 spaces its blows 80 ms wider than the
        // others.
        hit.dueTime += kHitIntervalMs + (id == 56 ? 80 : 0);
        if (strikesAnew) {
            const HIT_INFO motion{.display = ActorMsg::AttackMotion, .dueTime = hit.dueTime};
            caster.SendMsg(&caster, ActorMsg::QueueHit, &motion);
        }
        // The last argument is the running total. With 100 per blow and 3 blows, ShowTargetSkill
        // sends 100 with the first, and this loop sends 200 and then 300.
        target.SendMsg(&caster, queue, &hit, hit.damage * (blow + 1));
    }
}

// Until the server lets the next skill of the combo come.
constexpr int kComboDelay = -1;

// What a martial skill adds once its hits are queued.
struct Flourish {
    int skill;
    int ticks = 0; // 0 keeps the pace of the last sequence
    // A negative action leaves the caster's motion alone, and first, last and duration are then
    // unused.
    int action = -1;
    int first = 0, last = 0;
    // Handed to SetMotionSequence as it is, except kComboDelay, which ShowFlourish replaces with
    // the value the session holds for the caster.
    int duration = 0;
    bool shakes = false;
    std::string_view sound = {};
    std::array<EffectId, 2> onTarget{None, None};
    // An effect that is to be aimed must be in the second place, because ShowFlourish keeps only
    // that one to point at the target.
    std::array<EffectId, 2> onCaster{None, None};
    bool isAimed = false; // the caster's last effect points at the target
};

// Returns null for a skill without a row. The table is static, so the pointer stays valid after
// the call.
const Flourish* FindFlourish(int skill)
{
    static const Flourish flourishes[] = {
        {.skill = 263, .ticks = 4, .action = kPcSecondAttack, .last = 7, .duration = kComboDelay},
        {.skill = 266, .ticks = 10, .action = kPcSkill, .first = 3, .last = 4, .duration = 1100},
        {.skill = 267, .ticks = 10, .action = kPcSkill, .first = 3, .last = 4, .duration = 1100},
        {.skill = 2518, .ticks = 10, .action = kPcSkill, .first = 3, .last = 4, .duration = 1100},
        {.skill = 271, .ticks = 4, .action = kPcSecondAttack, .last = 7, .duration = 3500},
        {.skill = 272,
         .action = kPcSkill,
         .first = 5,
         .last = 5,
         .duration = kComboDelay,
         .onTarget = {CenterLensGlow, ChainCombo},
         .onCaster = {YellowRingPillar2, None}},
        {.skill = 273,
         .ticks = 6,
         .action = kPcSkill,
         .first = 1,
         .last = 2,
         .duration = kComboDelay,
         .shakes = true,
         .sound = "effect\\mon_맹룡과강.wav"_ko,
         .onCaster = {YellowRingPillar2, WhiteSparks}},
        {.skill = 370,
         .action = kPcSkill,
         .first = 3,
         .last = 4,
         .duration = 1,
         .shakes = true,
         .sound = "effect\\맹호경파산.wav"_ko,
         .onTarget = {TintedWhiteSparks, None}},
        {.skill = 371,
         .ticks = 6,
         .action = kPcSkill,
         .first = 4,
         .last = 4,
         .duration = kComboDelay,
         .shakes = true,
         .onCaster = {CrushPillars, YellowRingPillar2}},
        {.skill = 372, .onCaster = {YellowRingPillar2, ShakingCombo}, .isAimed = true},
        {.skill = 2332,
         .onTarget = {BlueGlowQuick, BodyShakeLate},
         .onCaster = {None, FireBallSprites},
         .isAimed = true},
        {.skill = 2559, .onTarget = {CenterLensGlow, ChainCombo}},
        {.skill = 2564, .ticks = 4, .action = kPcSecondAttack, .last = 7, .duration = 3500},
    };
    return FindRow(flourishes, &Flourish::skill, skill);
}

// Called by ShowTargetSkill after the first hit is queued and before the further ones. It may
// replace the motion that was started from the use info, as it does for 266 and 370.
void ShowFlourish(CGameActor& caster, CGameActor& target, int skill)
{
    const Flourish* row = FindFlourish(skill);
    // Skill 2332 used on oneself has no target to aim at, so its whole row is skipped.
    if (!row || (skill == 2332 && &caster == &target))
        return;
    if (row->ticks != 0)
        caster.SetSeqFrame(row->ticks);
    if (row->action >= 0) {
        const int duration = row->duration == kComboDelay ? Session().FindPairValue(caster.Gid()) : row->duration;
        caster.SetMotionSequence(row->action, row->first, row->last, row->action, row->last, true, duration);
    }
    if (skill == 271)
        caster.m_castStarted = true;
    if (row->shakes)
        SendToGame(GameMsg::Shake);
    if (!row->sound.empty())
        PlaySoundAt(row->sound, caster.m_pos);
    for (const EffectId id : row->onTarget)
        target.LaunchEffect(id);
    caster.LaunchEffect(row->onCaster[0]);
    CVorEffect* last = caster.LaunchEffect(row->onCaster[1]);
    if (row->isAimed)
        SendToEffect(last, EffectMsg::SetTarget, &target.m_pos);
}

// Does nothing when the master has no such animal or cart with it.
void SendAnimal(CGameActor& master, MarkSlot animal, const C3dVector& point)
{
    if (CRenderObject* mark = master.GetMark(animal))
        mark->SendMsg(&master, ActorMsg::FlyTo, &point);
}

struct GroundSkill {
    int skill;
    EffectId onGround = None;
    EffectId onCaster = None;
    const char* sound = nullptr;
};

// Only the simple cases are here. Skills 130, 737, 2321, 2447 and 2571 have a row and also a case
// in ShowBuiltInGroundEffects; 89, 478 and 2260 have just the case.
constexpr GroundSkill kGroundSkills[] = {
    {21, ThunderStorm},
    {25, Pneuma},
    {69, Benedictio},
    {70, Sanctuary},
    {79, Magnus},
    {83, Meteor},
    {85, LordStorm},
    {87, IceWall},
    {91, EarthSpikeStones},
    {92, Quagmire},
    {110, CrashEarth},
    {111, AdrenalineRush},
    {115, SkidTrap},
    {130, FlashBurst},
    {140, VenomDust},
    {286, BlueRingPillar},
    {287, GreenRingPillar},
    {288, WhiteRingPillar2},
    {459, AdrenalineRush},
    {.skill = 483, .onGround = WhiteRingPillar, .sound = "effect\\EF_FireWall.wav"},
    {.skill = 484, .sound = "effect\\wizard_earthspike.wav"},
    {.skill = 491, .onCaster = CastingRingWhite},
    {694, Benedictio},
    {.skill = 710, .onCaster = IceCrash, .sound = "effect\\ef_frostdiver.wav"},
    {.skill = 717, .onCaster = GuardShield3},
    {723, CrashEarth},
    {733, CrashEarth},
    {.skill = 737, .onGround = CrushPillars2, .sound = "effect\\LG_RAYOFGENESIS.wav"},
    {.skill = 2321, .sound = "effect\\wl_jackfrost.wav"},
    {.skill = 2447, .sound = "effect\\wl_jackfrost.wav"},
    {.skill = 2571, .sound = "effect\\RL_HAMMER_OF_GOD.wav"},
    {5006, CrashEarth},
};

// The launcher is given a lifetime 10 longer than the effect's, so that it isn't gone before the
// effect has ended.
void LaunchOnGround(EffectId id, const C3dVector& point)
{
    MakeDummyEffectLauncher(point, id, GetEffectLifetime(id) + 10);
}

// Each flake is launched on the caster with its own random offset, up to 20 either way along x and
// z; the + 1 makes +20 as reachable as -20.
void ScatterFrost(CGameActor& caster)
{
    constexpr int kFlakes = 8;
    constexpr int kReach = 20;
    for (int flake = 0; flake < kFlakes; ++flake) {
        const float x = RandBelow(2 * kReach + 1) - kReach;
        const float z = RandBelow(2 * kReach + 1) - kReach;
        caster.LaunchEffect(SilentIceFlakes, {x, 0, z});
    }
}

// The fallback for skills that the session has no ground effect for. The table row comes first,
// then the switch adds what a row can't express.
void ShowBuiltInGroundEffects(CGameActor& caster, const GROUND_SKILL_INFO& skill, const C3dVector& point)
{
    if (const GroundSkill* row = FindRow(kGroundSkills, &GroundSkill::skill, skill.skillId)) {
        if (row->onGround != None)
            LaunchOnGround(row->onGround, point);
        caster.LaunchEffect(row->onCaster);
        if (row->sound)
            PlaySoundAt(row->sound, point);
    }
    switch (skill.skillId) {
    case 89:
        LaunchOnGround(Session().m_options.minEffect ? SmallStormGust : StormGust, point);
        break;
    case 130:
        SendAnimal(caster, MarkSlot::Falcon, point);
        break;
    case 478: {
        // The sound is placed relative to the player and not by map position.
        const C3dVector offset = point - PlayerPosition();
        SoundMgr().PlayWave("assulter_attack.wav", offset.x, 150, offset.z);
        // Levels up to 5 drop red potions, 6 to 9 yellow and 10 or more white.
        LaunchOnGround(skill.level <= 5   ? FallingRedPotion
                       : skill.level <= 9 ? FallingYellowPotion
                                          : FallingWhitePotion,
                       point);
        break;
    }
    case 737:
        // Two launches on top of the CrushPillars2 that the table row has already put there.
        LaunchOnGround(CrushPillars, point);
        LaunchOnGround(CrushPillars, point);
        break;
    case 2260:
        SendToEffect(caster.LaunchEffect(IceFlakes), EffectMsg::SetTarget, &point);
        break;
    case 2321:
    case 2447:
        ScatterFrost(caster);
        break;
    case 2571:
        MakeMapEffect(caster.Gid(), HammerOfGod, point);
        break;
    default:
        break;
    }
}

} // namespace

// A splash only hurts; the caster has shown the skill already. False when it must be shown in full after all.
bool CGameActor::QueueSkillHit(CGameActor* target, const SKILL_HIT_INFO& skill)
{
    if (IsSkillWithoutHitDisplay(skill.skillId))
        return false;
    // Without a target only 2450 counts as shown. Any other skill goes back to ShowTargetSkill,
    // which still shows the caster's part and stops before the hits.
    if (!target)
        return skill.skillId == 2450;
    HIT_INFO hit = FirstHitOf(*this, skill);
    // A splash looks the same whatever FirstHitOf chose, and it doesn't carry the reported
    // position.
    hit.display = ActorMsg::SkillHit;
    hit.x = hit.y = -1;
    target->SendMsg(this, ActorMsg::QueueHit, &hit);
    return true;
}

// Shows a skill used on an actor: first the animals, then the caster's motion, effect and sound,
// then the hits on the target. It can end early for a type outside the hit range, for a splash
// that only needs its hit, or for a target that isn't found.
void CGameActor::ShowTargetSkill(const SKILL_HIT_INFO& skill)
{
    const int id = skill.skillId;
    m_targetId = skill.targetId;
    CGameActor* target = FindTarget(m_targetId);
    const C3dVector point = PointToFace(*this, target);
    // The animals go before the type is checked, so they set out even when nothing else is shown.
    if (target && IsOneOf(id, 129, 381))
        SendAnimal(*this, MarkSlot::Falcon, point);
    if (target && IsOneOf(id, 2243, 2244))
        SendAnimal(*this, MarkSlot::Cart, point);
    // Relies on the numeric order of AttackType: what lies outside Endured to MultipleEndured has
    // no blow to show.
    if (!InRange(Raw(skill.type), Raw(AttackType::Endured), Raw(AttackType::MultipleEndured)))
        return;

    const int count = HitCountOf(skill);
    if (skill.type == AttackType::Splash) {
        Session().PlaySkillEffectSound(id, count, this, target);
        if (QueueSkillHit(target, skill))
            return;
    }

    const SkillUseInfo use = Session().GetSkillUseInfo(id);
    SetAttackSpeed(skill.attackMotionTime);
    if (!IsSkillWithOwnMotion(id))
        SetAction(ActorState{use.motion});
    if (IsCasterEffectSkill(id) && skill.level != kNoCastEffectLevel)
        SendToEffect(LaunchEffect(EffectId{use.effect}), EffectMsg::SetLevel, count);
    Session().PlaySkillEffectSound(id, count, this, target);
    // A caster that targets itself has no direction to turn to and keeps its heading.
    if (target != this)
        TurnTo(point.x, point.z);
    if (!target)
        return;

    // This effect comes from the skill table and needs a target to point at, unlike the one from
    // the use info above.
    CVorEffect* useEffect = LaunchEffect(GetSkillTableValue(id));
    SendToEffect(useEffect, EffectMsg::SetLevel, count);
    SendToEffect(useEffect, EffectMsg::SetTarget, &point);

    // This one always lands as a single critical blow, whatever the server calls it.
    constexpr int kAlwaysCritical = 170;
    // The type is changed on a copy, and every later step must use that copy. As Critical it
    // yields a hit count of 1, so the damage isn't divided and no further blows are queued.
    SKILL_HIT_INFO blow = skill;
    if (id == kAlwaysCritical)
        blow.type = AttackType::Critical;
    HIT_INFO hit = FirstHitOf(*this, blow);
    // The arrow's flight and the skill's own delay must be added before QueueFurtherHits, which
    // counts on from this time.
    hit.dueTime += ArrowDelayMs(GetDisplayJob()) + ExtraDelayMs(id);
    const bool showsTotal = HitCountOf(blow) > 1 || IsComboSkill(id) || AlwaysShowsTotal(id);
    // A last argument of 0 means that no total goes with the hit.
    target->SendMsg(this, IsComboSkill(id) ? ActorMsg::QueueComboHit : ActorMsg::QueueHit, &hit,
                    showsTotal ? hit.damage : 0);
    ShowFlourish(*this, *target, id);
    QueueFurtherHits(*this, *target, blow, hit);
}

// Shows a skill used on a cell. No actor is aimed at, so the target id is cleared.
void CGameActor::ShowGroundSkill(const GROUND_SKILL_INFO& skill)
{
    constexpr int kMeteorStorm = 83; // reported once for every meteor
    const C3dVector point = OnGround(CellToWorld({skill.x, skill.y}));
    m_targetId = 0;
    // Turning and starting the motion again for every meteor would make the caster jerk through
    // the whole storm, so it is put straight on the last frame of its second attack, in the
    // direction it already faces.
    if (skill.skillId != kMeteorStorm) {
        TurnTo(point.x, point.z);
        SetAction(ActorState{Session().GetSkillUseInfo(skill.skillId).motion});
    } else {
        m_baseAction = kPcSecondAttack;
        m_curAction = kPcSecondAttack + GetDirection(m_heading);
        m_curMotion = GetMotionCount() - 1;
    }
    // When the session has an effect of its own for the skill, the built-in ones must not be shown
    // over it.
    if (!Session().GetGroundSkillEffectInfo(skill.skillId, point))
        ShowBuiltInGroundEffects(*this, skill, point);
}
