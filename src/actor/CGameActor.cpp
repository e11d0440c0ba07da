// Who an actor is: its id, its job and the job it is drawn as, its guild; and the entry to its message handlers.
#include "actor/CGameActor.h"

#include "actor/ActorRecords.h"
#include "actor/Heading.h"
#include "actor/PickBox.h"
#include "actor/Surroundings.h"
#include "base/Clock.h"
#include "base/Numeric.h"
#include "core/ResMgr.h"
#include "effect/EffectId.h"
#include "gamemode/GameMsg.h"
#include "script/CLuaBridge.h"
#include "session/ActorOption.h"
#include "session/CSession.h"
#include "session/JobRules.h"
#include "session/SpriteNames.h"
#include "world/CPathFinder.h"
#include "world/CWorld.h"

namespace {

// The top slot. It is kept in the actor even for the local player, whose slots 0 to 2 live in the
// session.
constexpr int kTopLookKind = 3;

struct Costume {
    bool (*test)(uint32_t option);
    int job;
    // Without this the costume is passed over while option bit 15 is set.
    bool showsInFlight = false;
};

// The first that is worn covers the rest, and any mount.
constexpr Costume kCostumes[] = {
    {.test = &CSession::IsOptionBit12, .job = 22, .showsInFlight = true},
    {.test = &CSession::IsOptionBit16, .job = 26},
    {.test = &CSession::IsOptionBit18, .job = 27},
    {.test = &CSession::IsOptionBit27, .job = 28},
    {.test = &CSession::IsOptionBit28, .job = 29},
};

bool IsPickedAsMonster(int job)
{
    return InRange(job, 1001, 3999);
}

// Foes are picked before friends, unless the player holds Shift or aims a skill that is meant for friends.
float PickPriority(const CGameActor& actor, int job)
{
    const bool prefersFriends = IsAimingAtFriends();
    if (IsPcJob(job)) {
        // A player is a foe only on a guild war map, and only when outside the player's own guild.
        const bool isFoe = Session().IsGuildWarMap() && !Session().IsMyGuildId(actor.GetGuildId());
        // The player scores 400 when the aim suits and 100 when not: a foe without Shift gets 400,
        // a foe with Shift 100, a guild mate with Shift 400.
        return isFoe != prefersFriends ? 400 : 100;
    }
    if (IsNpcJob(job))
        return prefersFriends ? 100 : 200;
    if (IsPickedAsMonster(job))
        return actor.IsPet() ? 50 : prefersFriends ? 200 : 400;
    return IsHomunculusJob(job) ? 200 : 0;
}

PickKind PickKindOf(const CGameActor& actor, int job)
{
    // Tested first, so that a pet stays a pet whatever its object type says.
    if (IsPickedAsMonster(job) && actor.IsPet())
        return PickKind::Pet;
    if (IsHomunculusJob(job) || IsOneOf(actor.m_objectType, ObjectType::Mercenary, ObjectType::Elemental))
        return PickKind::Companion;
    return PickKind::Actor;
}

} // namespace

CGameActor::CGameActor() : m_path(std::make_unique<CPathInfo>())
{
    m_gid = kNoActor;
    m_hasShadow = m_pickable = true;
    m_walk.lastStepTime = Now();
    m_walk.lastServerTime = Session().GetServerTime();
    // Both times lie in the past, so a new actor starts with a gauge that has already run out.
    m_overhead.gaugeStartTime = Now() - 10000;
    m_overhead.gaugeEndTime = Now() - 5000;
}

CGameActor::~CGameActor()
{
    DetachAll();
}

// Its windows go to the window manager's queue, and its marks hear that it has gone.
void CGameActor::DetachAll()
{
    CloseOverheadWindows();
    DetachMarks();
    HideEmblem();
    HideWordWnd();
}

MsgArg CGameActor::OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args)
{
    // The handlers are asked in this order, and the first that takes the message ends the search
    // with an empty answer. Only the base class can answer with a value, as it does for
    // QueryEffect, so no handler here may claim such a message.
    if (OnMovementMsg(msg, args) || OnFightingMsg(msg, args) || OnStateMsg(msg, args) || OnOverheadMsg(msg, args) ||
        OnMarkMsg(sender, msg, args))
        return {};
    return CAbleToMakeEffect::OnMsg(sender, msg, args);
}

void CGameActor::SetGid(uint32_t id)
{
    // The actor already carries its new id when the world is told, so the old one can no longer be
    // read from it.
    const uint32_t oldId = std::exchange(m_gid, id);
    if (CWorld* world = CurrentWorld(); world && id != oldId)
        world->RekeyActor(*this);
}

bool CGameActor::IsLocalPlayer() const
{
    return m_gid == Session().m_account.aid;
}

bool CGameActor::IsConcealed() const
{
    return CSession::IsOptionBit1(m_option) || CSession::IsOptionBit2(m_option) || CSession::IsOptionBit6(m_option);
}

void CGameActor::SetJob(int job)
{
    // m_job holds the job without its mount. The mounted form is worked out from m_option by
    // GetDisplayJob, so it must not be stored here.
    m_job = GetUnmountedJob(job);
    SetSprJob(GetDisplayJob());
}

int CGameActor::GetDisplayJob() const
{
    // A costume wins over a mount, and without any option the plain job is used. Look jobs play no
    // part here.
    return m_option == 0 ? m_job : GetCostumeJob(m_option).value_or(GetMountJob(m_job, m_option));
}

std::optional<int> CGameActor::GetCostumeJob(uint32_t option)
{
    for (const Costume& costume : kCostumes) {
        if (costume.test(option) && (costume.showsInFlight || !CSession::IsOptionBit15(option)))
            return costume.job;
    }
    return std::nullopt;
}

int CGameActor::GetMountJob(int job, uint32_t option)
{
    return GetMountedJob(job, option);
}

// Gives the look job of the highest slot in use, or -1 for none. With slots 0 to 2 holding 1002,
// -1 and 1063 and the top one empty, the answer is 1063.
int CGameActor::GetLookJob() const
{
    if (m_lookJob[kTopLookKind] != -1)
        return m_lookJob[kTopLookKind];
    const int* jobs = IsLocalPlayer() ? Session().m_player.lookJobs.data() : m_lookJob.data();
    for (int kind = kTopLookKind - 1; kind >= 0; --kind) {
        if (jobs[kind] != -1)
            return jobs[kind];
    }
    return -1;
}

void CGameActor::SetLookJob(int job, int kind)
{
    m_peakValue = 0;
    // The local player's lower slots are written to the session, which is where GetLookJob reads
    // them. A kind outside the array is dropped, though the sprite below is still set.
    if (kind != kTopLookKind && IsLocalPlayer())
        Session().SetSelection(job, kind); // which outlives the map
    else if (int* slot = ElementAt(m_lookJob, kind))
        *slot = job;
    // The sprite follows the job passed in, not the other slots. With 0 or -1 the actor goes back
    // to its own job.
    SetSprJob(job > 0 ? job : GetDisplayJob());
    SetAction(m_state);
}

void CGameActor::SetTopLookJob(int job)
{
    SetLookJob(job, kTopLookKind);
}

void CGameActor::ResetLookJobs()
{
    // Clears only the actor's own slots; what the session holds for the local player stays.
    m_lookJob.fill(-1);
    m_peakValue = 0;
}

void CGameActor::SetPeakValue(int value)
{
    // Keeps the highest value seen: after 1500, a 1200 is ignored. A value of 0 or less is stored
    // as it is, which starts the count anew.
    if (value <= 0 || value > m_peakValue)
        m_peakValue = value;
}

void CGameActor::SetExtra(int kind, int value)
{
    m_extraKind = kind;
    m_extraValue = value;
}

int CGameActor::GetDepthBias() const
{
    const int job = GetDisplayJob();
    if (!IsPcJob(job) && !IsNpcJob(job) && !IsLocalPlayer())
        return 0;
    // The two add up: a baby job in the alternative look gets -20 + 30 = 10.
    return (IsBabyJob(job) ? -20 : 0) + (m_altLook ? 30 : 0);
}

int CGameActor::GetNpcLocationRadius() const
{
    int radius = 0;
    LuaBridge().Call("GetNpcLocationRadius", {GetDisplayJob()}, radius);
    return radius;
}

void CGameActor::SetGuildInfo(int guildId, int emblemVersion)
{
    // An id of 0 or less is ignored and does not take the actor out of its guild.
    if (guildId <= 0)
        return;
    m_guildId = guildId;
    const int job = GetDisplayJob();
    const bool wearsEmblem = emblemVersion > 0 && (IsPcJob(job) || IsJob1285To1287(job));
    // The guild id is stored by now, but the version only for those that show an emblem. A flag
    // passes even with version 0.
    if (!wearsEmblem && job != kGuildFlagJob)
        return;
    m_emblemVersion = emblemVersion;
    // A flag without a version shows its guild's plain flag picture, so that is the file it may lack.
    if (!ResMgr().IsExist(GetGraffitiFileName(guildId, emblemVersion)))
        SendToGame(GameMsg::QueueEmblem, guildId);
}

void CGameActor::ShowPartyMarker(uint32_t aid)
{
    const CWorld* world = CurrentWorld();
    const bool playersFight = world && (world->m_pvpFlag || world->m_mapType2Flag);
    if (playersFight && Session().IsPartyMember(aid, false) && !HasEffect(EffectId::PartyMarker))
        LaunchEffect(EffectId::PartyMarker);
}

AiMsg* CGameActor::GetAiMsg(int who)
{
    // Null when who is outside the array; the setters below then drop the command.
    return ElementAt(m_aiMsg, who);
}

AiMsg* CGameActor::GetAiResMsg(int who)
{
    return ElementAt(m_aiResMsg, who);
}

void CGameActor::SetAiMsg(const AiMsg& command, int who)
{
    if (AiMsg* slot = GetAiMsg(who))
        *slot = command;
}

void CGameActor::SetAiResMsg(const AiMsg& command, int who)
{
    if (AiMsg* slot = GetAiResMsg(who))
        *slot = command;
}

// Actions that are drawn from eight sides round to the nearest; the others show the same picture for two octants.
int CGameActor::GetDirection(float heading) const
{
    const int job = GetDisplayJob();
    const bool isIdle = IsOneOf(m_baseAction, kPcStand, kPcWalk, kPcSit);
    // Standing NPCs use action 0, which the idle actions of a person need not cover, so they are
    // tested on their own.
    const bool isStandingNpc = InRange(job, 46, 999) && m_baseAction == 0;
    return GetCameraRelativeDir(heading, isStandingNpc || (isIdle && (IsPcJob(job) || IsHomunculusSJob(job))));
}

void CGameActor::AddPickBox(const ScreenBox& box, float screenX, float screenY)
{
    if (m_pickable) {
        const int job = GetDisplayJob();
        AddToPickTree(box, {.id = m_gid,
                            .job = job,
                            .kind = PickKindOf(*this, job),
                            .tag = m_pickTag,
                            .priority = PickPriority(*this, job),
                            .minimumSize = 40});
    }
    // Done even for an actor that cannot be picked, so its screen position stays current.
    SetScreenPos(screenX, screenY);
}
