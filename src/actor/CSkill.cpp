// A skill unit's arrival, its trap model, the upkeep of its effects and the hits that it deals.
#include "actor/CSkill.h"

#include "actor/ActorRecords.h"
#include "actor/EffectLink.h"
#include "actor/Hits.h"
#include "actor/ObjectMakers.h"
#include "actor/PcCopies.h"
#include "actor/PickBox.h"
#include "actor/SkillUnitTables.h"
#include "actor/Surroundings.h"
#include "base/Clock.h"
#include "base/Random.h"
#include "effect/EffectId.h"
#include "effect/EffectMsg.h"
#include "gamemode/GameMsg.h"
#include "graphics/CRenderer.h"
#include "resource/SoundMgr.h"
#include "session/CSession.h"
#include "world/C3dActor.h"
#include "world/CSceneNode.h"
#include "world/CWorld.h"

#include <algorithm>

namespace {

// The types that do something that no table row can say.
constexpr int kFirstUnitType = 126;
constexpr int kOpenPortal = 128;
constexpr int kArrowShield = 133;
constexpr int kSprungTrap = 140;
constexpr int kShockTrap = 148;
constexpr int kDecoy = 209;
constexpr int kElectricTrap = 216;
constexpr int kLevelledField = 260;

constexpr int kLongOverdue = 36000; // frames; the next step launches at once

EffectId HitEffectOf(int skillId)
{
    switch (skillId) {
    case 18:
        return EffectId::FireHit;
    case 79:
        return EffectId::HolyHit;
    case 85:
        return EffectId::WindHit;
    case 89:
    case 723:
        return EffectId::IceShardBurst;
    case 428:
    case 429:
    case 430:
        return EffectId::MonsterSprite1;
    default:
        // Skills above 492 show nothing unless a case above names them, as 723 is; 492 itself
        // still gets the default burst.
        return skillId > 492 ? EffectId::None : EffectId::RingSparkBurst;
    }
}

// Up to ten steps.
float Scatter(float step)
{
    return static_cast<float>(RandBelow(11)) * step;
}

} // namespace

// The frame counter starts overdue so that the first IsDue answers true and a new unit shows its
// effect at once.
CSkill::CSkill(uint32_t unitId)
    : m_frameCounter(kLongOverdue), m_markerEffect(EffectId::None), m_lastingEffect(EffectId::None),
      m_managerEffect(EffectId::None)
{
    m_gid = unitId;
    m_job = kFirstUnitType;
    m_pickable = m_visible = false;
}

CSkill::~CSkill()
{
    // The scene must let go of the model before the unit frees it. The map effect is kept under
    // the unit's id, apart from the unit itself, so it has to be stopped by hand.
    RemoveTrapModel();
    if (m_managerEffect != EffectId::None)
        StopMapEffect(m_gid, m_managerEffect);
}

MsgArg CSkill::OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case ActorMsg::EnterUnit:
        if (const auto* entry = args[0].Ptr<const SKILL_UNIT_ENTRY_INFO>())
            Enter(*entry);
        return {};
    case ActorMsg::ChangeUnitType:
        ChangeType(args[0].Int());
        return {};
    case ActorMsg::RevealUnit:
        Reveal();
        return {};
    case ActorMsg::TargetSkill:
        Strike(args[0].Record<SKILL_HIT_INFO>());
        return {};
    default:
        return CGameActor::OnMsg(sender, msg, args);
    }
}

void CSkill::Enter(const SKILL_UNIT_ENTRY_INFO& entry)
{
    constexpr int kWidestRange = 15; // which is all that anybody can see
    // The source id is the packet handler's to store, since one layout leaves it out.
    m_gid = entry.unitId;
    m_job = entry.unitType;
    // SowField launches (2 * range + 1) squared effects, so the clamp also bounds its work: 15
    // cells give 31 * 31 = 961. A negative range becomes 0, which is the unit's own cell.
    m_range = std::clamp(entry.range, 0, kWidestRange);
    const uint32_t source = entry.creatorId;
    // A unit that the server marks as hidden still shows to the one who placed it and to that
    // player's party. This has to be settled before MakeTrapModel, which makes nothing for a
    // hidden unit.
    m_visible = entry.visible || source == Session().m_account.aid || Session().IsPartyMember(source, false);
    PlaceOnCell({entry.x, entry.y});

    m_markerEffect = EffectId::None;
    if (const UnitArrival* arrival = FindUnitArrival(m_job)) {
        m_pickable = arrival->isPickable;
        m_markerEffect = arrival->marker;
        if (arrival->isTrap)
            MakeTrapModel();
        // A value of 1 plays the sound every time without a draw; a value of 4 plays it when the
        // draw gives 0, one time in four.
        if (!arrival->sound.empty() && (arrival->soundOneIn == 1 || RandBelow(arrival->soundOneIn) == 0))
            PlaySoundAt(arrival->sound, m_pos);
    }

    if (m_job == kArrowShield) {
        MakeDummyEffectLauncher(m_pos, EffectId::Pneuma, GetEffectLifetime(EffectId::Pneuma) + 10);
    } else if ((m_job == kShockTrap && m_visible) || m_job == kElectricTrap) {
        ShowTrapSparks();
    } else if (m_job == kDecoy) {
        // This reads the stored m_sourceId, not the entry's creator, so the id must be in place
        // before EnterUnit arrives. When the source is absent or is not a player character, the
        // cast gives null and no copy appears.
        if (const auto* source = dynamic_cast<const CPc*>(GetGameActorByAid(m_sourceId)))
            SpawnHalluPc(source->GetDisplayJob(), source->GetSex(), source->Look().head, source->m_pos, 180);
    } else if (m_job == kLevelledField && InRange(entry.level, 1, 5)) {
        constexpr EffectId kByLevel[] = {EffectId::BindTrap1, EffectId::BindTrap2, EffectId::BindTrap3};
        // Halving picks the effect: level 1 gives index 0, levels 2 and 3 give 1, and 4 and 5 give
        // 2. The range check above keeps the index inside the table.
        MakeMapEffect(m_gid, kByLevel[entry.level / 2], m_pos);
    }
}

void CSkill::ChangeType(int type)
{
    m_job = type;
    if (type == kOpenPortal)
        PlaySoundAt("effect\\EF_Portal.wav", m_pos);
    if (type == kSprungTrap && m_markerEffect != EffectId::None)
        SendToEffect(LaunchEffect(m_markerEffect), EffectMsg::SetTarget, &m_pos);
    // The count belonged to the old type's effect; making it overdue lets the new type launch its
    // own at the next step.
    m_frameCounter = kLongOverdue;
    MakeTrapModel();
    // This must follow MakeTrapModel, because a new model starts out still. If the new type has no
    // model, the old one is kept and plays its animation instead.
    SpringTrap();
}

void CSkill::Reveal()
{
    // The exchange sets the flag and tells whether it was set already, so a repeated reveal
    // neither rebuilds the model nor resets its animation.
    if (std::exchange(m_visible, true))
        return;
    MakeTrapModel();
    if (m_job == kShockTrap)
        ShowTrapSparks();
}

void CSkill::Strike(const SKILL_HIT_INFO& skill)
{
    // The trap springs even when its target is no longer known here; only the blows need the
    // actor.
    SpringTrap();
    CGameActor* target = GetGameActorByAid(skill.targetId);
    if (!target)
        return;
    // A count of 0 is taken as one blow, which also keeps the division of the damage below from
    // dividing by zero.
    const int count = skill.hitCount == 0 ? 1 : skill.hitCount;
    HIT_INFO hit{.targetId = skill.targetId,
                 .damage = skill.damage / count,
                 .dueTime = Now(),
                 .attackerId = static_cast<int>(m_gid),
                 .x = skill.x,
                 .y = skill.y,
                 .hitEffect = HitEffectOf(skill.skillId),
                 .motionFactor = FlinchFactor(skill.attackedMotionTime)};
    for (int blow = 1; blow <= count; ++blow) {
        // The last argument is the running total, or 0 for the first blow. Damage 90 in three
        // blows sends 30 each time, with totals 0, 60 and 90, each blow due one interval after the
        // one before.
        target->SendMsg(this, ActorMsg::QueueHit, &hit, blow > 1 ? hit.damage * blow : 0);
        hit.dueTime += kHitIntervalMs;
    }
}

void CSkill::ShowTrapSparks()
{
    if (!HasEffect(EffectId::ShockWave))
        LaunchEffect(EffectId::ShockWave);
}

// A type without a model keeps the one it had, which is how a sprung trap still shows.
void CSkill::MakeTrapModel()
{
    constexpr float kScale = 1.0f / 3;
    const std::string name(GetTrapModelName(m_job));
    CWorld* world = CurrentWorld();
    if (name.empty() || !m_visible || !world)
        return;
    // The old model goes only after the checks above have passed, so a call that cannot make a new
    // one for want of a name, visibility or a world leaves it standing.
    RemoveTrapModel();
    m_model = world->MakeModelInstance(
        {.name = name, .modelName = name, .position = m_pos, .scale = {kScale, kScale, kScale}, .animationSpeed = 1});
    if (!m_model)
        return;
    m_model->SetAnimationMode(C3dActor::AnimationMode::Still);
    // The scene is only lent the model; the unit keeps ownership and takes it out again in
    // RemoveTrapModel.
    world->SceneRoot().AddModel(*m_model);
}

void CSkill::RemoveTrapModel()
{
    if (CWorld* world = CurrentWorld(); world && m_model)
        world->SceneRoot().RemoveModel(*m_model);
    m_model.reset();
}

void CSkill::SpringTrap()
{
    if (m_model)
        m_model->SetAnimationMode(C3dActor::AnimationMode::Once);
}

bool CSkill::OnProcess()
{
    PlaceOverheadWindows();
    ProcessDelayedMessages();
    if (const UnitUpkeep* upkeep = FindUnitUpkeep(m_job))
        KeepUp(*upkeep);
    return true;
}

void CSkill::KeepUp(const UnitUpkeep& upkeep)
{
    // The plain effect stands in only when the player has effects turned off and the table row
    // offers one; otherwise the row's usual effect runs regardless of the option.
    const bool isPlain = upkeep.plainEffect != EffectId::None && !Session().m_options.effectOn;
    const EffectId effect = isPlain ? upkeep.plainEffect : upkeep.effect;
    switch (upkeep.kind) {
    case UpkeepKind::Repeat:
        if (IsDue(effect, upkeep.lead)) {
            CVorEffect* launched = LaunchEffect(effect);
            if (const auto& colour = upkeep.colour)
                SetEffectColour(launched, colour->R(), colour->G(), colour->B());
            if (!upkeep.sound.empty())
                SoundMgr().PlayWave(upkeep.sound);
        }
        break;
    case UpkeepKind::Lasting:
        KeepAlive(effect);
        break;
    case UpkeepKind::Quake:
        KeepAlive(effect);
        // KeepAlive comes first so that an effect launched in this step already counts. The shake
        // is sent again at each step for as long as the effect lives.
        if (HasEffect(m_lastingEffect))
            SendToGame(GameMsg::Shake);
        break;
    case UpkeepKind::Field:
        // The map effect is looked up by the unit's id, so one at a time exists for it and a
        // vanished one is made anew. The sown effects below run on their own timer.
        if (IsMapEffect(effect) && !HasMapEffect(m_gid, effect))
            MakeMapEffect(m_gid, effect, m_pos);
        if (IsDue(effect, upkeep.lead))
            SowField(effect);
        break;
    case UpkeepKind::ManagerOnce:
        // The id is stored only on success, so a failed launch is tried again at the next step.
        // Once stored, it prevents a second launch and tells the destructor what to stop.
        if (m_managerEffect == EffectId::None && MakeAimedMapEffect(m_gid, effect, m_pos, 0))
            m_managerEffect = m_markerEffect = effect;
        break;
    case UpkeepKind::ManagerRepeat:
        // These are made under id 0 and not remembered, so the destructor does not stop them as it
        // does the effect of ManagerOnce.
        if (IsDue(effect, upkeep.lead))
            MakeMapEffect(0, effect, m_pos);
        break;
    case UpkeepKind::Count:
        IsDue(effect, upkeep.lead);
        break;
    }
}

// Counts a frame. An effect that lives no longer than the lead is launched once, not in every frame.
bool CSkill::IsDue(EffectId effect, int lead)
{
    // The lead starts the next effect before the last one ends. With a lifetime of 100 and a lead
    // of 20 the period is 80: a launch sets the counter to 1, and the 80th call after it finds 80
    // and is due again.
    const int period = GetEffectLifetime(effect) - lead;
    const bool isDue = m_frameCounter >= (period > 0 ? period : kLongOverdue);
    m_frameCounter = isDue ? 1 : m_frameCounter + 1;
    return isDue;
}

void CSkill::KeepAlive(EffectId effect)
{
    constexpr int kExtension = 21;
    // While the lasting effect lives, a different one asked for is not launched, so a change of
    // type or option shows only after the old one has gone. A failed launch leaves the record as
    // it was.
    if (!HasEffect(m_lastingEffect) && LaunchEffect(effect)) {
        m_lastingEffect = effect;
        m_lastingLife = GetEffectLifetime(effect);
    }
    // Each step adds to the lifetime, so it stays ahead of the frames that pass: from 100 it goes
    // to 121, then 142. The sum is made in 64 bits because it grows for as long as the unit
    // stands.
    m_lastingLife = Saturate(int64_t{m_lastingLife} + kExtension);
    SendToEffect(FindEffect(m_lastingEffect), EffectMsg::SetLifetime, m_lastingLife);
}

void CSkill::SowField(EffectId effect)
{
    constexpr float kSpacing = 6;
    // Height grows downwards, so subtracting the lift below raises these two effects above the
    // ground.
    const float lift = IsOneOf(effect, EffectId::PoisonMist, EffectId::VolcanicAsh) ? 20 : 0;
    for (int row = -m_range; row <= m_range; ++row) {
        for (int column = -m_range; column <= m_range; ++column) {
            // Scatter gives 0 to 2 here, so taking 1 away moves the effect by up to 1 either way.
            // With range 1 the rows lie near -6, 0 and 6 from the centre.
            const float x = m_pos.x + kSpacing * row + Scatter(0.2f) - 1;
            const float z = m_pos.z + kSpacing * column + Scatter(0.2f) - 1;
            // The ground is sampled at the scattered spot rather than at the cell's centre, so the
            // effects follow a slope.
            const float y = GroundHeight(x, z) - lift - Scatter(0.4f);
            MakeDummyEffectLauncher({x, y, z}, effect, GetEffectLifetime(effect));
        }
    }
}

void CSkill::Render(const C3dMatrix& view)
{
    if (!m_visible) {
        UpdateScreenPos(view);
        return;
    }
    const SpriteAnchor anchor = ProjectAnchor(view);
    // ProjectAnchor has just stored m_screenScale, so it must run first. The box stands on the
    // anchor: a scale of 5 at ratio 1 makes it 20 wide and 10 high.
    const float halfWidth = m_screenScale * Renderer().GetXRatio() * 2;
    const float height = m_screenScale * Renderer().GetYRatio() * 2;
    const ScreenBox box{anchor.x - halfWidth, anchor.y - height, anchor.x + halfWidth, anchor.y, anchor.depth};
    // No layer is drawn that could tell whether the unit is in view, so its distance from the near
    // plane decides whether it gets a pick box.
    FinishDrawing(anchor, box, anchor.distance >= kNearPlane);
}

void CSkill::AddPickBox(const ScreenBox& box, float screenX, float screenY)
{
    if (m_pickable)
        AddToPickTree(box,
                      {.id = m_gid, .job = m_job, .kind = PickKind::SkillUnit, .priority = 350, .minimumSize = 34});
    SetScreenPos(screenX, screenY);
}
