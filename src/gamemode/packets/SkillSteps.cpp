// The steps from which the reactions to skills are put together.
#include "gamemode/packets/SkillSteps.h"

#include "actor/CSkill.h"
#include "actor/ObjectMakers.h"
#include "actor/Surroundings.h"
#include "effect/EffectMsg.h"
#include "resource/SoundMgr.h"
#include "session/SpriteNames.h"
#include "session/TalkTables.h"

namespace {

// Builds the small steps that make up the reaction to a skill, and runs them. A factory returns a
// closure that receives the scene and tells whether the row goes on. Always and With wrap actions
// that let it go on, so of the steps built here only Need, UnlessShowing and an On marked with
// OrStop can end a row. Actors are looked up when a step runs, not when it is built, and With
// passes over one that is not found. The last functions stand apart from the rows and act directly
// on the mode or an actor.
SkillStep Always(auto action)
{
    return [action](const SkillScene& scene) {
        action(scene);
        return true;
    };
}

SkillStep With(Who who, auto action)
{
    return Always([who, action](const SkillScene& scene) {
        if (CGameActor* actor = scene.Find(who))
            action(*actor);
    });
}

} // namespace

int SkillScene::Level() const
{
    // An amount of 0 gives 1 and one of 14 gives 10, so callers can count on 1 to 10.
    return std::clamp(amount, 1, 10);
}

CGameActor* SkillScene::Find(Who who) const
{
    switch (who) {
    case Who::Source:
        return source;
    case Who::Target:
        return target;
    case Who::Player:
        return mode.Player();
    case Who::Unit:
        return mode.World().FindSkill(targetId);
    // Cell and Nobody have no actor and end here.
    default:
        return nullptr;
    }
}

std::optional<C3dVector> SkillScene::PlaceOf(Who who) const
{
    // Handled before Find, which knows no actor for a cell. A cell gives a place in every case,
    // and OnTheGround relies on that.
    if (who == Who::Cell)
        return OnGround(CellToWorld(cell));
    const CGameActor* actor = Find(who);
    return actor ? std::optional(actor->m_pos) : std::nullopt;
}

bool RunSkillRow(std::span<const SkillRow> rows, const SkillScene& scene)
{
    for (const SkillRow& row : rows) {
        if (!Contains(row.skills, scene.skillId))
            continue;
        for (const SkillStep& step : row.steps) {
            // A step that returns false ends the row, but the skill still counts as handled. Later
            // rows with the same skill are not tried, so the first match must hold all its steps.
            if (!step(scene))
                break;
        }
        return true;
    }
    return false;
}

// Changes a copy and returns it, as the next two do, so calls can be chained and the step they
// start from stays as it was.
On On::Toward(Who who) const
{
    On step = *this;
    step.m_toward = who;
    return step;
}

On On::LinkedTo(Who who) const
{
    On step = *this;
    step.m_link = who;
    return step;
}

On On::OrStop() const
{
    On step = *this;
    step.m_isNeeded = true;
    return step;
}

bool On::operator()(const SkillScene& scene) const
{
    CGameActor* actor = scene.Find(m_who);
    CVorEffect* effect = actor ? actor->LaunchEffect(m_effect) : nullptr;
    // The effect gets a pointer to a local value, which is valid only during this call.
    if (const std::optional<C3dVector> place = scene.PlaceOf(m_toward))
        SendToEffect(effect, EffectMsg::SetTarget, &*place);
    if (const CGameActor* linked = scene.Find(m_link)) {
        // The id travels as the vector's y. A float holds every whole number only up to 16777216,
        // but the last argument carries the id unrounded.
        const C3dVector link{0, static_cast<float>(linked->Gid()), 0};
        SendToEffect(effect, EffectMsg::SetTarget, &link, kNoArg, linked->Gid());
    }
    // A missing actor or a failed launch stops the row only after OrStop.
    return effect || !m_isNeeded;
}

SkillStep Need(Who who, Who other)
{
    // Nobody has to be tested by name: Find gives null for it, which would stop every row that
    // asks for one actor.
    return [=](const SkillScene& scene) { return scene.Find(who) && (other == Who::Nobody || scene.Find(other)); };
}

SkillStep UnlessShowing(Who who, EffectId effect)
{
    return [=](const SkillScene& scene) {
        const CGameActor* actor = scene.Find(who);
        // An actor that is not there shows no effect, so the row goes on.
        return !actor || !actor->HasEffect(effect);
    };
}

// Only the oldest of the live effects goes; Clear is for all of them.
SkillStep Renew(Who who, EffectId effect)
{
    return With(who, [=](CGameActor& actor) {
        actor.StopEffect(effect);
        actor.LaunchEffect(effect);
    });
}

SkillStep Clear(Who who, EffectId effect)
{
    return With(who, [=](CGameActor& actor) { actor.StopEffects(effect); });
}

SkillStep Tell(Who who, ActorMsg msg, int value)
{
    return With(who, [=](CGameActor& actor) { actor.SendMsg(nullptr, msg, value); });
}

SkillStep Throw(EffectId effect, int value)
{
    // Source and target are passed on as they are, null included, where With would skip the step.
    return Always([=](const SkillScene& scene) { LaunchActorEffect(effect, scene.source, scene.target, value); });
}

SkillStep MapEffectAt(Who who, EffectId effect)
{
    return With(who, [=](CGameActor& actor) { MakeMapEffect(0, effect, actor.m_pos); });
}

SkillStep OnTheGround(EffectId effect, int life)
{
    return Always([=](const SkillScene& scene) { MakeDummyEffectLauncher(*scene.PlaceOf(Who::Cell), effect, life); });
}

SkillStep Wave(std::string_view name, float height)
{
    // The step keeps only a view of the name, so the text must live as long as the step, as a
    // literal does. The same holds for WaveAt.
    return Always([=](const SkillScene&) { SoundMgr().PlayWave(name, 0, height, 0); });
}

SkillStep WaveAt(Who who, std::string_view name)
{
    return With(who, [=](CGameActor& actor) { PlaySoundAt(name, actor.m_pos); });
}

SkillStep Shake()
{
    return Always([](const SkillScene& scene) { scene.mode.SendMsg(GameMsg::Shake); });
}

SkillStep Act(ActorState action)
{
    return With(Who::Source, [=](CGameActor& actor) { actor.SetAction(action); });
}

SkillStep Pose(int action, int firstFrame, int lastFrame, int durationMs, bool loop)
{
    // A loop comes to rest on its first frame.
    const int endFrame = loop ? firstFrame : lastFrame;
    // Frames 2 to 5 end on 5 when played once and on 2 in a loop. A duration of 0 also turns off
    // the flag in front of it.
    return With(Who::Source, [=](CGameActor& actor) {
        actor.SetMotionSequence(action, firstFrame, lastFrame, action, endFrame, durationMs != 0, durationMs, loop);
    });
}

SkillStep Do(void (*action)(const SkillScene&))
{
    return Always(action);
}

void ShoutSkill(CGameMode& mode, int skillId, CGameActor* source, const MsgArg& value)
{
    mode.SendMsg(GameMsg::SkillShout, skillId, source, value);
}

bool PlayMonsterSkillMotion(CGameActor& monster, int skillId)
{
    constexpr int kDirections = 8;
    const std::optional<MonsterSkillInfo> info =
        GetMonsterSkillInfo(GetJobSpriteName(monster.GetDisplayJob()), skillId);
    // No entry, or an action of -1, returns before the monster is touched, and false tells the
    // caller that no motion was started.
    if (!info || info->action == -1)
        return false;
    // The table counts actions from 1, with eight directions to each: action 3 gives (3 - 1) * 8 =
    // 16. The sum is done in 64 bits, so a very large or very small table value cannot overflow
    // before Saturate narrows it.
    monster.SetMotionSpeed(Saturate((int64_t{info->action} - 1) * kDirections),
                           info->loopType == 0 ? PlayMode::Once : PlayMode::Loop);
    return true;
}

void TurnToPoint(CGameActor& actor, const C3dVector& point)
{
    actor.TurnTo(point.x, point.z);
}
