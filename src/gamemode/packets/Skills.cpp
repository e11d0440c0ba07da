// Skills are cast, hit somebody, land on the ground, or take effect without damage.
#include "actor/CSkill.h"
#include "actor/GroundMarkers.h"
#include "actor/ObjectMakers.h"
#include "base/Clock.h"
#include "base/CodePage.h"
#include "effect/EffectId.h"
#include "gamemode/packets/SkillSteps.h"
#include "script/Messages.h"
#include "session/SkillEffects.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

using enum EffectId;
using enum Who;

// Hits

bool HitsAnother(const SkillScene& scene)
{
    return scene.source != scene.target;
}

// The scene's amount carries the hit's level here, since Zc_SkillDamage passes hit.level in that
// place. In the rows of SkillUseRows the same field holds the amount read by Zc_SkillUse, and for
// casts the casting time.
bool HasNoLevel(const SkillScene& scene)
{
    return scene.amount == -1;
}

// Looked up only for packet 0x01de, so the same skills reported by 0x0114 or 0x0115 run none of
// these steps. A plain function that takes the scene and answers a bool, such as HitsAnother, can
// stand among the steps as a condition.
const SkillRow kHitRows[] = {
    {{662}, {Need(Source), HitsAnother, On(Target, DevilAnimation)}},
    {{141}, {Need(Source), HasNoLevel, On(Target, VenomSplasher)}},
    {{2003}, {Need(Source, Target), Act(ActorState::Attack), On(Target, QuakeExplosion)}},
    {{2259}, {Need(Source, Target), On(Target, MonsterSprite1), On(Target, FireHit), Wave("effect\\폭염룡.wav"_ko)}},
    {{2261}, {Need(Source, Target), On(Target, MonsterSprite3), Wave("effect\\폭염룡.wav"_ko)}},
    {{2304}, {Need(Source), On(Target, QuakeExplosion)}},
    {{2454},
     {Need(Source, Target), On(Source, TintedBluePillar), On(Target, TintedBluePillar), On(Target, Explosion4),
      On(Target, FallingSpears)}},
    {{2481}, {Need(Source, Target), Wave("effect\\폭염룡.wav"_ko), On(Target, FlyingSprite9)}},
    {{708, 2213}, {Need(Source), On(Target, Meteor), Act(ActorState::Skill)}},
    {{731, 2008}, {Need(Source), On(Target, MonsterSprite5), Wave("effect\\폭염룡.wav"_ko)}},
    {{2203}, {UnlessShowing(Source, FrostMist), On(Source, FrostMist), Act(ActorState::Skill)}},
    {{2239}, {Need(Source), On(Target, MonsterSprite3), Wave("effect\\hunter_landmine.wav")}},
    {{2253}, {Need(Source), On(Target, MonsterSprite1), Wave("effect\\폭염룡.wav"_ko)}},
    {{2254}, {Need(Source), On(Target, IceCrash), Wave("effect\\ef_frostdiver.wav")}},
    {{5004}, {Need(Source), On(Target, WaterBreath), Wave("effect\\폭염룡.wav"_ko)}},
    {{2238}, {Wave("effect\\hunter_shockwavetrap.wav"), On(Target, ShockWaveHit)}},
};

// The reader starts at offset 8, past the packet id, the skill and the source id, which the caller
// reads for itself. The order of the reads is the layout of the packet, so none of them can be
// moved.
SKILL_HIT_INFO ReadSkillHit(const PacketView& packet)
{
    SKILL_HIT_INFO hit{.skillId = packet.U16(2)};
    ByteReader in(packet.Sub(8));
    hit.targetId = in.U32();
    hit.startTime = in.U32();
    hit.attackMotionTime = in.I32();
    hit.attackedMotionTime = in.I32();
    // Two coordinates stand before the damage in this layout alone and push the rest back by four
    // bytes: the damage is at 28 here and at 24 in the other two.
    if (GetPacketId(packet) == 0x0115) {
        hit.x = in.I16();
        hit.y = in.I16();
    }
    // Only 0x01de has 32 bits for the damage. Its level therefore lies at 28, while that of 0x0114
    // lies at 26.
    hit.damage = GetPacketId(packet) == 0x01de ? in.I32() : in.I16();
    hit.level = in.I16();
    hit.hitCount = in.I16();
    hit.type = AttackType{in.U8()};
    return hit;
}

void Zc_SkillDamage(CGameMode& mode, const PacketView& packet)
{
    constexpr int kWolfDash = 2242; // reports a hit on its own user
    const SKILL_HIT_INFO hit = ReadSkillHit(packet);
    const uint32_t sourceId = packet.U32(4);
    const uint32_t targetId = packet.U32(8);
    const bool hasExtras = GetPacketId(packet) == 0x01de;
    // Leaves before the message to the striker, so such a report causes no motion, no row and no
    // shout. Only the target's id is tested, and a hit of this skill on somebody else goes on as
    // usual.
    if (hasExtras && hit.skillId == kWolfDash && IsPlayerId(targetId))
        return;

    // The id may belong to a skill's unit on the ground instead of an actor. In that case the unit
    // gets the message, and source below stays null, which is why so many rows begin with
    // Need(Source).
    if (CGameActor* striker = mode.FindActorOrPlayer(sourceId))
        striker->SendMsg(nullptr, ActorMsg::TargetSkill, &hit);
    else if (CSkill* unit = mode.World().FindSkill(sourceId))
        unit->SendMsg(nullptr, ActorMsg::TargetSkill, &hit);

    // Only now, since that has asked the scripts, whose errors open a box.
    CGameActor* source = mode.FindActorOrPlayer(sourceId);
    // The target is looked up at this point too, for the same reason as the source, and may be
    // null even though its id is known.
    if (hasExtras)
        RunSkillRow(kHitRows,
                    {mode, hit.skillId, sourceId, targetId, source, mode.FindActorOrPlayer(targetId), hit.level});
    // The other branch dereferences source, so it relies on IsMonsterActor answering false for
    // null. Hits with 0x0115 and hits by the player's own actor play no monster motion.
    if (!Session().IsMonsterActor(source))
        ShoutSkill(mode, hit.skillId, source, hit.level);
    else if (GetPacketId(packet) != 0x0115 && source != mode.Player())
        PlayMonsterSkillMotion(*source, hit.skillId);
}

// On the ground

void ShootArrowShower(const SkillScene& scene)
{
    constexpr float kDelay = 18;
    // The eight neighbours without the middle. With the arrow launched from the source to its own
    // position, nine are shot in all. For the cell {100, 50} the offset {1, -1} sends one to {101,
    // 49}. The source is dereferenced above, so the row must keep Need(Source) ahead of this step.
    constexpr Point kAround[] = {{1, 0}, {1, 1}, {1, -1}, {-1, 0}, {-1, 1}, {-1, -1}, {0, 1}, {0, -1}};
    const C3dVector from = scene.source->m_pos;
    LaunchArrow(from, from, kDelay);
    for (Point offset : kAround)
        LaunchArrow(from, OnGround(CellToWorld(scene.cell + offset)), kDelay);
}

// For a monster this table replaces kGroundRows and does not add to it. A skill that should look
// the same from both, like 736, needs a row in each.
const SkillRow kMonsterGroundRows[] = {
    {{712}, {On(Source, SlashFan)}},
    {{736}, {Wave("effect\\S사이킥웨이브.wav"_ko), On(Source, TintedBluePillar), OnTheGround(RootBulletRing, 150)}},
};

// The scene of a ground skill has target id 0 and a null target, so the steps here refer to
// Source, Cell or the ground and not to Target.
const SkillRow kGroundRows[] = {
    {{47}, {Need(Source), Do(ShootArrowShower)}},
    {{362}, {Wave("effect\\바실리카.wav"_ko)}},
    {{369}, {Wave("effect\\가스펠.wav"_ko)}},
    {{541}, {OnTheGround(ThunderStormBolts, 200)}},
    {{736, 2449},
     {Wave("effect\\S사이킥웨이브.wav"_ko), On(Source, TintedBluePillar), OnTheGround(RootBulletRing, 150)}},
    {{2301}, {Wave("effect\\chaospanic.wav")}},
    {{2302}, {Wave("effect\\maelstrom.wav")}},
    {{2303}, {Wave("effect\\bloodylust.wav")}},
    {{2317},
     {On(Source, TintedBluePillar), OnTheGround(SacrificePillars, 210), OnTheGround(SacrificePillars, 210),
      OnTheGround(SacrificePillars, 210), Wave("effect\\LG_OVERBRAND.wav")}},
    {{2417}, {On(Source, LineFlash).Toward(Cell).OrStop(), Shake(), Wave("effect\\invisibility.wav")}},
    {{2422}, {Wave("effect\\안식의자장가.wav"_ko), On(Source, MelodyFlash1).Toward(Cell)}},
    {{2446}, {Wave("effect\\G가시나무덫.wav"_ko), On(Source, TintedBluePillar), OnTheGround(PitcherBulletRing, 150)}},
    {{2450}, {On(Source, TintedBluePillar), Wave("effect\\S클라우드킬.wav"_ko)}},
    {{2483}, {Wave("effect\\G가시나무덫.wav"_ko), OnTheGround(KeeperRing, 150)}},
    {{2518},
     {On(Source, TintedBluePillar), OnTheGround(TintedBluePillar, 300), OnTheGround(CrushPillars2, 200),
      OnTheGround(BlueRingBurst, 999), Wave("effect\\SR_RIDEINLIGHTNING.wav")}},
};

// The message to the source may run scripts, and ShoutSkill follows before the row, so the source
// is looked up again for each use. A pointer kept from the first lookup might no longer be valid
// by then.
void Zc_GroundSkill(CGameMode& mode, const PacketView& packet)
{
    const uint32_t sourceId = packet.U32(4);
    const Point cell = CellAt(packet, 10);
    const GROUND_SKILL_INFO skill{packet.U16(2), packet.U32(14), cell.x, cell.y, packet.I16(8)};
    if (CGameActor* source = mode.FindActorOrPlayer(sourceId))
        source->SendMsg(nullptr, ActorMsg::GroundSkill, &skill);

    const bool isMonster = Session().IsMonsterActor(mode.FindActorOrPlayer(sourceId));
    if (!isMonster)
        ShoutSkill(mode, skill.skillId, mode.FindActorOrPlayer(sourceId), skill.level);
    const SkillScene scene{mode,    skill.skillId, sourceId, 0, mode.FindActorOrPlayer(sourceId),
                           nullptr, skill.level,   cell};
    // The two tables are arrays of different lengths and have no common type of their own. Naming
    // the span on one side lets the conditional convert the other.
    RunSkillRow(isMonster ? std::span<const SkillRow>(kMonsterGroundRows) : kGroundRows, scene);
}

// Without damage

void ActOutUse(CGameActor& source, const SkillScene& scene)
{
    constexpr int kSpRecovery = 9; // happens by itself
    const int skill = scene.skillId;
    if (IsOneOf(skill, 249, 8220))
        source.SetAction(ActorState::Attack);
    // For a spouse skill the shout is given the target's id, for other skills the amount.
    if (!Session().IsMonsterActor(&source) && skill != kSpRecovery)
        ShoutSkill(scene.mode, skill, &source, IsSpouseSkill(skill) ? MsgArg(scene.targetId) : MsgArg(scene.amount));
    else if (PlayMonsterSkillMotion(source, skill))
        return;

    // These skills leave the actor in the action it has, though the shout above has already been
    // made.
    if (IsOneOf(skill, 263, 272, 273, 371, 2327, 2328, 2329))
        return;
    const ActorState action{Session().GetSkillUseInfo(skill).motion};
    // Walk is accepted only from an actor that is walking already. One that stands would otherwise
    // be set walking by a skill, so it gets Skill instead.
    const bool cannotWalkOn = action == ActorState::Walk && source.m_state != ActorState::Walk;
    source.SetAction(cannotWalkOn ? ActorState::Skill : action);
}

// Says what the target's id stands for, and gives the place.
std::optional<C3dVector> FindAim(SkillScene& scene)
{
    // For these skills the target id is a packed cell, x in the high 16 bits and y in the low
    // ones: 0x00640032 becomes {100, 50}. No actor is looked up, and scene.target stays null.
    if (IsOneOf(scene.skillId, 12, 18, 21, 70, 79, 83, 85, 89, 110, 478, 723, 733, 5006)) {
        scene.cell = {static_cast<int>(scene.targetId >> 16), static_cast<int>(scene.targetId & 0xFFFF)};
        return scene.PlaceOf(Cell);
    }
    if (IsOneOf(scene.skillId, 124, 131))
        return scene.PlaceOf(Unit);
    // Stores the target for the rows that run later, so this is more than a query. It needs
    // scene.source to be set beforehand. A skill on oneself gives no place, because there is no
    // direction to turn in.
    scene.target = scene.mode.FindActorOrPlayer(scene.targetId);
    return scene.target == scene.source ? std::nullopt : scene.PlaceOf(Target);
}

void SendHomunculusToRest()
{
    WindowMgr().DeleteWindow(WindowId::HomunInfo);
    WindowMgr().DeleteWindow(WindowId::HomunSkillList);
    Session().ClearHomunInfo();
    Session().m_homun.inSight = false;
}

void Zc_SkillUse(CGameMode& mode, const PacketView& packet)
{
    constexpr int kRest = 244;
    ByteReader in(packet.Sub(2));
    SkillScene scene{mode, in.U16()};
    // The wider amount of 0x09cb moves what follows: the target id is at 8 instead of 6, and the
    // success byte at 16 instead of 14.
    scene.amount = GetPacketId(packet) == 0x09cb ? in.I32() : in.I16();
    scene.targetId = in.U32();
    scene.sourceId = in.U32();
    const bool succeeded = in.U8() != 0;

    // The action and the shout come even when the use failed, as succeeded is tested only for the
    // effects at the end.
    if (CGameActor* source = mode.FindActorOrPlayer(scene.sourceId)) {
        const BusyScope busy(*source);
        ActOutUse(*source, scene);
    }
    if (scene.skillId == kRest && IsPlayerId(scene.sourceId))
        SendHomunculusToRest();
    scene.source = mode.FindActorOrPlayer(scene.sourceId);
    // FindAim is called before the source is tested, because it also fills in the cell or the
    // target that the rows need.
    if (const std::optional<C3dVector> aim = FindAim(scene); aim && scene.source)
        TurnToPoint(*scene.source, *aim);

    // The session's general effect is a fallback. It is reached only when the use succeeded,
    // RunSkillRow answered false and the skill is one that launches on this notice.
    if (succeeded && !RunSkillRow(SkillUseRows(), scene) && LaunchesOnSkillNotice(scene.skillId))
        Session().GetSkillEffectInfo(scene.skillId, mode.FindActorOrPlayer(scene.sourceId),
                                     mode.FindActorOrPlayer(scene.targetId));
}

// Casting

constexpr int kTickMs = 16;

// Only casts by the player and by party members are told. The player's own line leaves out the
// caster's part, and the target's part is missing when there is no target or it was not found.
void AnnounceCast(const SkillScene& cast)
{
    enum Message { kSomebody = 1604, kCaster = 1612, kOnTarget = 1624, kSkill = 1625 };
    const bool isOwn = IsPlayerId(cast.sourceId);
    if (!isOwn && !Session().IsPartyMember(cast.sourceId, true))
        return;
    const auto nameOf = [&](uint32_t id) {
        const std::string name = cast.mode.GetActorName(id);
        return name.empty() ? GetMsgString(kSomebody) : name;
    };
    std::string line = isOwn ? "" : FormatMsg(kCaster, nameOf(cast.sourceId));
    if (cast.target)
        line += FormatMsg(kOnTarget, nameOf(cast.targetId));
    line += FormatMsg(kSkill, GetSkillName(cast.skillId));
    if (!line.empty())
        PrintChat(line, kChatYellow, isOwn ? ChatKind::Battle : ChatKind::PartyBattle);
}

void HoldFirstFrame(const SkillScene& cast)
{
    // The sum is made in 64 bits, since adding 1000 to an amount near the largest int would
    // overflow. Saturate then brings it back into range.
    cast.source->SetMotionSequence(kPcSkill, 0, 0, kPcSkill, 0, true, Saturate(int64_t{cast.amount} + 1000));
}

const SkillRow kCastEffectRows[] = {
    {{2032}, {On(Source, MagentaFlash)}},
    {{2206}, {On(Source, IconCircle)}},
    {{2464}, {Wave("_heal_effect.wav"), On(Source, HitParticles).Toward(Source)}},
};

// Run only from MarkTarget, where the source and the target are both present and differ, so the
// rows need no conditions of their own.
const SkillRow kCastOnTargetRows[] = {
    {{490}, {Throw(ThrownFireAndAcid, -1)}},
    {{2259}, {On(Source, RedTorch).Toward(Target)}},
};

// Run last in ShowCast, so that a pose replaces the action set at its start. Skills without a
// target reach these rows as well.
const SkillRow kCastPoseRows[] = {
    {{401}, {Pose(kPcSkill, 0, 0, 0), On(Source, CloudSwirl)}},
    {{261, 1015}, {Pose(kPcSkill, 0, 0, 0)}},
    {{268}, {Do(HoldFirstFrame)}},
};

// Expects a caster that is not null. The effect's length is counted in ticks and the gauge's in
// milliseconds, so a cast of 1600 gives the effect 100 and the gauge 1600.
void ShowCasting(const SkillScene& cast, EffectId effect)
{
    constexpr int kMetamorphosis = 193; // its motion lasts as long as the cast
    CGameActor& caster = *cast.source;
    if (IsMapEffect(effect))
        MakeMapEffect(cast.sourceId, effect, caster.m_pos);
    else
        caster.SendMsg(nullptr, ActorMsg::StartSpecialEffect1, effect, cast.amount / kTickMs);
    caster.SendMsg(nullptr, ActorMsg::ShowCastGauge, cast.amount);
    RunSkillRow(kCastEffectRows, cast);

    // The division for the motion's delay is one of whole numbers, made before the conversion to
    // float: a cast of 1000 gives 3.
    if (!Session().IsMonsterActor(&caster))
        ShoutSkill(cast.mode, cast.skillId, &caster, IsSpouseSkill(cast.skillId) ? cast.targetId : 0);
    else if (PlayMonsterSkillMotion(caster, cast.skillId) && cast.skillId == kMetamorphosis)
        caster.SetMotionDelay(static_cast<float>(cast.amount / 300));
}

// The marker ends at a point in time and not after a duration: with the clock at 50000 and a cast
// of 1500 it is told 51500.
void MarkCell(const SkillScene& cast)
{
    TurnToPoint(*cast.source, CellToWorld(cast.cell));
    CGroundScope& scope = cast.mode.World().Spawn<CGroundScope>();
    scope.SendMsg(nullptr, ActorMsg::SetScopeOwner, cast.sourceId);
    scope.SendMsg(nullptr, ActorMsg::PlaceScope, cast.cell.x, cast.cell.y);
    scope.SendMsg(nullptr, ActorMsg::SetScopeEnd, Now() + cast.amount);
    scope.SendMsg(nullptr, ActorMsg::SetScopeSkill, cast.skillId);
}

// A companion's script would take whoever has it as a target for an attacker.
bool HelpsCompanion(const SkillScene& cast)
{
    const CWorld& world = cast.mode.World();
    const bool isCompanion =
        IsHomunculusSJob(cast.target->GetDisplayJob()) || cast.target->m_objectType == ObjectType::Mercenary;
    // All the conditions must hold. On a map with either flag set, a companion is marked like any
    // other target.
    return isCompanion && !world.m_pvpFlag && !world.m_mapType2Flag && IsShiftTargetSkill(cast.skillId);
}

// The caller has made sure that the target exists and is not the caster. Helping a companion
// leaves out only SetTarget, while the turn, the lock-on effect and the rows still follow.
void MarkTarget(const SkillScene& cast)
{
    if (!HelpsCompanion(cast))
        cast.source->SendMsg(nullptr, ActorMsg::SetTarget, cast.targetId);
    TurnToPoint(*cast.source, cast.target->m_pos);
    cast.target->SendMsg(nullptr, ActorMsg::StartSpecialEffect2, LockOn, cast.amount / kTickMs);
    RunSkillRow(kCastOnTargetRows, cast);
}

void ShowCast(const SkillScene& cast, int element)
{
    constexpr int kReleaseOrbs = 2217;
    CGameActor& caster = *cast.source;
    const SkillUseInfo info = Session().GetSkillCastInfo(cast.skillId, element, caster.GetDisplayJob());
    caster.SetAction(ActorState{info.motion});
    // These two freeze the caster's motion in place of the effect, the gauge and the shout. The
    // end is kept at 1 or more, so a clock that wraps round to 0 is not stored as 0.
    if (IsOneOf(cast.skillId, 57, 62)) {
        caster.m_motionFrozen = true;
        caster.m_freezeEndTime = std::max(Now() + cast.amount, 1u);
    } else {
        ShowCasting(cast, info.effect);
    }
    if (cast.skillId == kReleaseOrbs) {
        for (EffectId orb : {FireOrb, WaterOrb, LightningOrb, StoneOrb})
            caster.SendMsg(nullptr, ActorMsg::SetEffectState, orb, 1);
    }
    // A target id of 0 means a cast on the ground. A cast on oneself, or on somebody who was not
    // found, marks nothing.
    if (cast.targetId == 0)
        MarkCell(cast);
    else if (cast.target && cast.target != &caster)
        MarkTarget(cast);
    RunSkillRow(kCastPoseRows, cast);
}

void Zc_SkillCast(CGameMode& mode, const PacketView& packet)
{
    SkillScene cast{mode, packet.U16(14), packet.U32(2), packet.U32(6)};
    cast.source = mode.FindActorOrPlayer(cast.sourceId);
    cast.target = cast.targetId != 0 ? mode.FindActorOrPlayer(cast.targetId) : nullptr;
    // The time is unsigned in the packet and signed in the scene. Without Saturate a very large
    // one would turn negative.
    cast.amount = Saturate(packet.U32(20));
    cast.cell = CellAt(packet, 10);
    if (!cast.source)
        return;

    // A script's error opens a box, behind which either may leave.
    const BusyScope keepsCaster(*cast.source);
    // The scope takes a reference, so without a target it holds the caster a second time.
    const BusyScope keepsTarget(cast.target ? *cast.target : *cast.source);
    // Only 0x07fb is asked for the byte at 24. The order of the test keeps it from being read in
    // 0x013e.
    if (const bool isQuiet = GetPacketId(packet) == 0x07fb && packet.U8(24) != 0; !isQuiet)
        AnnounceCast(cast);
    // An instant skill is still announced in the chat, but has no action, gauge or marker.
    if (cast.amount != 0)
        ShowCast(cast, packet.I32(16));
}

// Ids that share a handler differ in layout, and the handler tells them apart by GetPacketId. A
// new id therefore needs its offsets checked there too.
const PacketHandlers kHandlers{
    {0x0114, Zc_SkillDamage}, {0x0115, Zc_SkillDamage}, {0x01de, Zc_SkillDamage}, {0x0117, Zc_GroundSkill},
    {0x011a, Zc_SkillUse},    {0x09cb, Zc_SkillUse},    {0x013e, Zc_SkillCast},   {0x07fb, Zc_SkillCast},
};

} // namespace
