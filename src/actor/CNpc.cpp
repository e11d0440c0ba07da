// The step, the actions and the drawing of the actors that are no player characters.
#include "actor/CNpc.h"

#include "actor/ActorRecords.h"
#include "actor/CMercenaryAI.h"
#include "actor/ObjectMakers.h"
#include "actor/Surroundings.h"
#include "base/Clock.h"
#include "base/Numeric.h"
#include "base/Random.h"
#include "effect/EffectId.h"
#include "gamemode/CGameMode.h"
#include "graphics/CRenderer.h"
#include "session/CSession.h"
#include "session/JobRules.h"
#include "session/PetTables.h"
#include "session/SpritePaths.h"
#include "ui/controls/FootGauge.h"

#include <algorithm>

namespace {

// Steps, poses and draws actors according to their display job. Places such as portals and effect
// spots have no body and offer an area or an effect; plain NPCs just stand; monsters and
// companions go through the full set of actions. A step handles the job first, then a companion's
// script, then gauges and marks. SetAction enters the new state last, so the code that starts an
// action can still see the state being left.
constexpr int kAnimatedNpcJob = 565; // acts like a monster
constexpr int kFirstSpecialAction = 40;

struct Performance {
    int action;
    int situation; // of the pet's remark
};

// By performance, from 1.
constexpr Performance kPerformances[] = {{40, 7}, {48, 8}, {56, 9}, {64, 5}};

bool IsOrderedTarget(const FighterState& fighter, uint32_t id)
{
    // The id is checked first, so that orders left over from a companion that is no longer there
    // mark nobody.
    return fighter.id != kNoActor && fighter.orders.hasTarget && fighter.orders.target == id;
}

} // namespace

CNpc::CNpc() : m_spotEffect(EffectId::None), m_spotEffectTime(Now()) {}

CNpc::~CNpc()
{
    CloseFootGauge(m_companionGauge);
    CloseFootGauge(m_gauge);
}

bool CNpc::IsPlace() const
{
    return IsOneOf(GetDisplayJob(), kPortalJob, kEffectSpotJob, kClickAreaJob, kTriggerJob);
}

void CNpc::RegisterStandCell()
{
    // UnregisterStandCell makes the same exception; the two must agree, or cells would be taken
    // and not given back.
    if (!IsPlace())
        CGameActor::RegisterStandCell();
}

void CNpc::UnregisterStandCell()
{
    if (!IsPlace())
        CGameActor::UnregisterStandCell();
}

void CNpc::SetJobLook(int job, int sex)
{
    SetJob(job);
    SetSex(sex);
}

void CNpc::SetSprJob(int job)
{
    m_sprJob = IsHomunculusJob(job) ? 0 : job;
    m_shadowScale = Session().GetNpcLocationRadius(job);
    SetSprAndAct(GetNpcSpriteStem(job));
}

MsgArg CNpc::OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args)
{
    if (msg == ActorMsg::ShowHpGauge) {
        // A companion's gauge reads the session, so the message's numbers go unused, and this
        // class sends it to itself without any.
        if (Session().IsMyCompanionId(m_gid))
            ShowCompanionGauge();
        else
            ShowHpUnderFoot(*this, m_gauge, args[0].Int(), args[1].Int());
        return {};
    }
    const MsgArg result = CGameActor::OnMsg(sender, msg, args);
    if (const auto* entry = msg == ActorMsg::EnterStanding ? args[0].Ptr<const ACTOR_ENTRY_INFO>() : nullptr) {
        // The base class has dealt with the entry by now; this can hide the actor but not show one
        // that the base class left hidden.
        m_visible = m_visible && IsOrdinaryNpcSprite(entry->job);
        SetGuildInfo(entry->guildId, entry->emblemVersion);
    }
    return result;
}

void CNpc::ShowCompanionGauge()
{
    const CSession& session = Session();
    const auto open = [this](int bars, UIPlayerGage::Kind kind) -> UIPlayerGage& {
        // Four pixels a bar and one over: 13 high for three bars, 9 for two, 5 for one.
        UIPlayerGage& gauge = OpenFootGauge(m_companionGauge, {kOneBarGaugeSize.width, 4 * bars + 1});
        gauge.m_kind = kind;
        HangUnderFoot(*this, gauge);
        return gauge;
    };
    const auto bindVitals = [](UIPlayerGage& gauge, const auto& companion) {
        // The gauge gets the addresses of the session's values, not copies, so new values need no
        // further message.
        gauge.SetHp(&companion.hp, &companion.maxHp);
        gauge.SetSp(&companion.sp, &companion.maxSp);
    };

    // Static because its address is handed to the gauge, which outlives this call.
    static constexpr int kFullyFed = 100;
    using enum UIPlayerGage::Kind;
    if (m_objectType == ObjectType::Homunculus) {
        bindVitals(open(3, ThreeBars), session.m_homun);
        m_companionGauge->SetThirdSource(&session.m_homun.hunger, &session.m_homun.maxHunger);
    } else if (m_objectType == ObjectType::Pet) {
        open(1, ThirdAlone).SetThirdSource(&session.m_pet.hunger, &kFullyFed);
    } else if (m_objectType == ObjectType::Mercenary) {
        bindVitals(open(2, TwoBars), session.m_mercenary);
    } else if (m_objectType == ObjectType::Elemental) {
        bindVitals(open(2, TwoBars), session.m_elemental);
    }
}

bool CNpc::OnProcess()
{
    if (!ProcessFadeOut())
        return false;
    // The answer is kept until the end, so that gauges and marks are brought up to date on the
    // last step too.
    const bool stays = ProcessByJob();
    if (!IsPet())
        PlayMotionSounds();
    ProcessCompanion();

    if (m_companionGauge) {
        PlaceUnderFoot(*m_companionGauge);
        // The values behind the gauge change without telling it, so it is redrawn on each step.
        m_companionGauge->Invalidate();
    }
    if (m_gauge)
        PlaceUnderFoot(*m_gauge);
    PlaceHpGauge();

    // One companion's order is enough, so the mark stays while either of them has this actor as
    // its target.
    const bool isTarget = IsOrderedTarget(Session().m_homun, m_gid) || IsOrderedTarget(Session().m_mercenary, m_gid);
    SendMsg(this, isTarget ? ActorMsg::ShowCommandTarget : ActorMsg::RemoveCommandTarget);
    if (IsNpcJob(GetDisplayJob()))
        UpdateQuestMark();
    return stays;
}

bool CNpc::ProcessByJob()
{
    const int job = GetDisplayJob();
    // The entry value is in seconds. It is widened before the multiplication, since 3,000,000
    // seconds would be 3,000,000,000 ms, more than an int holds. The clock starts in the
    // constructor, so the first launch comes after one full interval.
    if (job == kEffectSpotJob && ElapsedSince(m_spotEffectTime) > int64_t{m_entryValue1} * 1000) {
        m_spotEffectTime = Now();
        LaunchEffect(m_spotEffect);
    }
    // These places have no state to step. A click area goes on, but without the stone and sparkle
    // steps.
    if (IsOneOf(job, kPortalJob, kEffectSpotJob, kTriggerJob))
        return true;
    if (job != kClickAreaJob) {
        HoldStoneFrame();
        ProcessOptionSparkles();
    }
    ProcessDelayedMessages();
    ProcessColour();
    PlaceOverheadWindows();
    return ProcessState();
}

void CNpc::ProcessCompanion()
{
    const CSession& session = Session();
    if (session.IsMyHomunculusId(m_gid))
        RunScript(kHomunculusAi);
    if (session.IsMyMercenaryId(m_gid))
        RunScript(kMercenaryAi);
    if (session.IsMyPetId(m_gid))
        SendMsg(this, ActorMsg::ShowHpGauge);
}

// The script is made on the first step and loaded from the next; its companion shows its gauge from then on.
void CNpc::RunScript(int who)
{
    if (!m_scripts[who]) {
        m_scripts[who] = std::make_unique<CMercenaryAI>(who);
        return;
    }
    // Read before Process, which may load the script and change the answer. It stays true after a
    // failed load, so the gauge is asked for even when the script does not run.
    const bool isLoading = !m_scripts[who]->IsRunning();
    m_scripts[who]->Process(*this);
    if (isLoading)
        SendMsg(this, ActorMsg::ShowHpGauge);
}

bool CNpc::IsScriptRunning(int who) const
{
    return m_scripts[who] && m_scripts[who]->IsRunning();
}

void CNpc::UpdateQuestMark()
{
    constexpr int kNoMark = 9999;
    constexpr int kFirstMarkKind = 36;
    const QuestMark* wanted = GameMode() ? FindValue(GameMode()->m_marks.quests, m_gid) : nullptr;
    // An entry with the value 9999 counts as no entry, so it takes down a mark that is showing.
    if (wanted && wanted->effect == kNoMark)
        wanted = nullptr;
    // Same effect and icon: the mark is left to play on, as making it anew on each step would keep
    // it at its first frame.
    if (wanted && m_questMark.mark && m_questMark.kind == wanted->effect && m_questMark.value == wanted->icon)
        return;

    // The field is emptied before the old mark is told to end, so nothing set off by that message
    // finds it there. It also stays empty when no new mark is wanted.
    if (CRenderObject* old = std::exchange(m_questMark.mark, nullptr).Get())
        old->SendMsg(this, ActorMsg::EndMark);
    // The kind is 36 plus the entry's effect, so effect 2 asks for kind 38.
    if (CRenderObject* mark = wanted ? MakeMsgEffect(kFirstMarkKind + wanted->effect, m_pos, m_gid, true) : nullptr) {
        AttachMark(*mark);
        m_questMark = {mark, wanted->effect, wanted->icon};
    }
}

void CNpc::Render(const C3dMatrix& view)
{
    if (IsPlace()) {
        RenderPlace(view);
        return;
    }
    const int job = GetDisplayJob();
    // A hidden monster is still drawn, as a black shape without a shadow, for a player who can see
    // hidden actors. Other actors with m_visible off are skipped altogether.
    const bool isRevealed = !(m_visible && m_visible2) && m_objectType == ObjectType::Monster && SeesHiddenActors();
    if (isRevealed)
        SetARGB(-1, 0, 0, 0);
    else if (!m_visible)
        return;
    else if (m_colour.A() == 255)
        RenderShadow(view);

    // The body is not drawn, but its screen position is kept current for whatever is placed by it.
    if (!m_visible2 && !isRevealed)
        UpdateScreenPos(view);
    else if (IsHiredFighterJob(job))
        RenderMercenary(view, job);
    else
        RenderBody(view, InRange(job, 1000, 3998));
}

void CNpc::RenderPlace(const C3dMatrix& view)
{
    const auto offerArea = [&](float width, float height) {
        const SpriteAnchor anchor = ProjectAnchor(view);
        // A spot nearer than the near plane, or behind the view, has no usable place on the
        // screen.
        if (anchor.distance < kNearPlane)
            return;
        // Half the width, scaled to the screen, as the box reaches this far to both sides of the
        // anchor: a width of 100 gives 50 times the scale.
        const float across = m_screenScale * Renderer().GetXRatio() * width / 2;
        const float down = m_screenScale * Renderer().GetYRatio() * height / 2;
        AddPickBox({anchor.x - across, anchor.y - down, anchor.x + across, anchor.y + down, anchor.depth}, anchor.x,
                   anchor.y);
    };
    if (GetDisplayJob() == kClickAreaJob) {
        // SetUpPlace has doubled both values and offerArea halves them, so the entry's numbers
        // work as half the width and half the height.
        offerArea(m_entryValue1, m_entryValue2);
    } else if (GetDisplayJob() == kPortalJob && m_visible2) {
        offerArea(100, 100);
        RenderShadow(view, 3);
    }
}

void CNpc::SetAction(ActorState action, bool /*force*/)
{
    if (action == ActorState::None)
        return;
    const int job = GetDisplayJob();
    if (IsPlace()) {
        SetUpPlace();
    } else if (IsNpcJob(job) && job != kAnimatedNpcJob) {
        // A plain NPC stands whatever action is asked for, although the state entered below is
        // still the one requested.
        SetMotionSpeed(kMonsterStand, PlayMode::Loop);
        RegisterStandCell();
    } else {
        // A slide from the flinch is completed first, before the new action can register a cell.
        if (m_state == ActorState::Flinch)
            CompleteSlide();
        // A refused action leaves the state as it was; a flinch during a special action is such a
        // case.
        if (!StartAction(action))
            return;
    }
    EnterState(action);
}

void CNpc::SetUpPlace()
{
    switch (GetDisplayJob()) {
    case kPortalJob:
        m_entryValue1 = std::max(m_entryValue1, 10);
        m_entryValue2 = std::max(m_entryValue2, 10);
        // The flag is set just when the portal is visible, so one that is hidden at first is lit
        // by a later action, and no portal is lit twice.
        if (m_visible2 && !std::exchange(m_isPortalLit, true))
            LaunchEffect(EffectId::ParticleFountain);
        break;
    case kEffectSpotJob:
        // Five units up for each unit of the entry value: 4 raises the effect by 20.
        m_pos.y -= 5.0f * m_entryValue2;
        break;
    case kClickAreaJob:
        // Doubled in 64 bits and then cut to the limit, since 1,500,000,000 doubled would overflow
        // an int.
        m_entryValue1 = Saturate(int64_t{m_entryValue1} * 2);
        m_entryValue2 = Saturate(int64_t{m_entryValue2} * 2);
        break;
    default:
        break;
    }
}

bool CNpc::StartAction(ActorState action)
{
    const bool isFighter = IsHiredFighterJob(GetDisplayJob());
    // Undoes the freeze left by sleep or other causes, but not while the body is stone or ice,
    // which has to hold its frame.
    if (IsOneOf(action, ActorState::Walk, ActorState::Attack) && !IsPetrifiedOrFrozen())
        m_motionFrozen = false;
    switch (action) {
    case ActorState::Stand:
        StartStanding();
        break;
    case ActorState::Walk:
        SetMotionSpeed(kMonsterWalk, PlayMode::Loop);
        UnregisterStandCell();
        break;
    case ActorState::Attack:
        StartAttack();
        break;
    case ActorState::Dead:
        BreakIce();
        m_farDepth = true;
        m_motionFrozen = false;
        // Hired fighters use the player characters' action numbers and the rest those of monsters;
        // the wrong set would show another motion.
        SetMotionSpeed(isFighter ? int{kPcDead} : kMonsterDead, PlayMode::Once);
        UnregisterStandCell();
        break;
    case ActorState::Flinch:
        return StartFlinch();
    case ActorState::Skill:
        // An actor in none of these groups keeps its present motion, and still enters the Skill
        // state.
        if (isFighter)
            SetMotionSpeed(kPcSkill, PlayMode::Once);
        else if (IsOneOf(m_objectType, ObjectType::Homunculus, ObjectType::Elemental))
            SetMotionSpeed(kFirstSpecialAction, PlayMode::Once);
        else if (m_objectType == ObjectType::Mercenary)
            SetMotionSpeed(kMonsterAttack, PlayMode::Once);
        break;
    case ActorState::Asleep:
        BreakIce();
        SetMotionSpeed(kMonsterStand, PlayMode::Once);
        m_farDepth = false;
        // Set after the motion is started. A frozen motion does not run to its end, so it is
        // marked as done here for whatever waits on it.
        m_motionDone = m_motionFrozen = true;
        break;
    default:
        break;
    }
    return true;
}

void CNpc::StartStanding()
{
    m_farDepth = false;
    SetMotionSpeed(kMonsterStand, PlayMode::Loop);
    // Taken and cleared in one go, so a performance plays once and the next stand is an ordinary
    // one.
    if (const int performance = std::exchange(m_petPerformance, 0); performance != 0) {
        // Performances count from 1: 1 is the first row, with action 40 and situation 7. A number
        // past the table, such as 5, plays action 40 without a remark.
        const Performance* row = ElementAt(kPerformances, int64_t{performance} - 1);
        SetMotionSpeed(row ? row->action : kFirstSpecialAction, PlayMode::Once);
        if (row && Session().IsMyPetId(m_gid)) {
            const int hunger = GetPetHungerLevel(Session().m_pet.hunger);
            SendToGame(GameMsg::PetAct, GetPetTalkEntry(GetDisplayJob(), row->situation, hunger));
        }
    } else {
        // m_state still holds the state being left, so the talk clock restarts when the actor
        // comes to a halt and not when it is told to stand again.
        if (m_state != ActorState::Stand)
            m_petTalkTime = Now();
        // Whoever of these comes to a halt ends the cell orders of both fighting companions.
        for (CompanionOrders* orders : {&Session().m_homun.orders, &Session().m_mercenary.orders}) {
            orders->cell = {};
            orders->hasCell = false;
        }
    }
    RegisterStandCell();
}

void CNpc::StartAttack()
{
    constexpr int kSecondAttack = 48;
    constexpr int kOneAttackHomunculus = 6052;
    const int job = GetDisplayJob();
    // A homunculus picks between actions 16-style and 48 at even odds, except job 6052, which
    // keeps to the first.
    int base = kMonsterAttack;
    if (IsHiredFighterJob(job))
        base = kPcAttack;
    else if (m_objectType == ObjectType::Homunculus && job != kOneAttackHomunculus && Rand() % 2 == 0)
        base = kSecondAttack;
    SetMotionSpeed(base, PlayMode::Once);
    // Read after the motion is set, since it belongs to the new action. Times the motion delay it
    // gives the moment of the blow: frame 3 at a delay of 4 is 12.
    m_attackFrame = GetAttackMotion();
    RegisterStandCell();
    LaunchAttackProjectile(m_targetId, m_motionDelay * m_attackFrame);
}

bool CNpc::StartFlinch()
{
    if (IsHiredFighterJob(GetDisplayJob())) {
        SetMotionSpeed(kPcFlinch, PlayMode::Once);
        return true;
    }
    // A special action is not broken off by a hit: its motion is moved on, and false keeps
    // SetAction from entering the flinch.
    if (m_curAction >= kFirstSpecialAction) {
        ProcessMotion();
        return false;
    }
    SetMotionSpeed(kMonsterFlinch, PlayMode::Once);
    RegisterStandCell();
    return true;
}

void CNpc::BreakIce()
{
    // Callers need not check for ice themselves: death and sleep both come here, whatever the body
    // state.
    if (m_bodyState != BodyState::Frozen)
        return;
    // The ice is taken away before the shattering is shown, so the two are not seen together.
    SendMsg(this, ActorMsg::RemoveIce);
    SendMsg(this, ActorMsg::ShatterIce);
}
