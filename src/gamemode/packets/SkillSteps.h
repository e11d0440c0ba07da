// What is seen and heard when the server reports a skill, written as rows of steps:
//
//     {{2477}, {Need(Source), On(Source, effect).Toward(Target), Wave("bang.wav")}}
//
// A step on somebody who is not in sight does nothing; Need ends the whole row for the lack of one.
#pragma once

#include "gamemode/packets/ActorPackets.h"

#include <functional>

enum class Who {
    Nobody,
    Source,
    Target,
    Player,
    Unit, // the skill unit that has the target's id
    Cell, // only a place: the one that the packet names
};

struct SkillScene {
    CGameMode& mode;
    int skillId = 0;
    uint32_t sourceId = 0;
    uint32_t targetId = 0;
    CGameActor* source = nullptr;
    CGameActor* target = nullptr;
    int amount = 0; // the level, or what was healed; of a cast, its milliseconds
    Point cell = {};

    int Level() const; // 1 to 10
    CGameActor* Find(Who who) const;
    std::optional<C3dVector> PlaceOf(Who who) const;
};

// False ends the row.
using SkillStep = std::function<bool(const SkillScene&)>;

struct SkillRow {
    IdSet skills;
    std::initializer_list<SkillStep> steps;
};

// False when the skill has no row.
bool RunSkillRow(std::span<const SkillRow> rows, const SkillScene& scene);

// The step that launches an effect.
struct On {
    On(Who who, EffectId effect) : m_who(who), m_effect(effect) {}

    On Toward(Who who) const;   // it is told that place
    On LinkedTo(Who who) const; // it is told whom to follow
    On OrStop() const;          // the row ends unless it was made

    bool operator()(const SkillScene& scene) const;

private:
    Who m_who;
    EffectId m_effect;
    Who m_toward = Who::Nobody;
    Who m_link = Who::Nobody;
    bool m_isNeeded = false;
};

SkillStep Need(Who who, Who other = Who::Nobody);
SkillStep UnlessShowing(Who who, EffectId effect); // ends the row when it is
SkillStep Renew(Who who, EffectId effect);
SkillStep Clear(Who who, EffectId effect);
SkillStep Tell(Who who, ActorMsg msg, int value = 0);
SkillStep Throw(EffectId effect, int value);      // from the source to the target
SkillStep MapEffectAt(Who who, EffectId effect);  // one of the effect manager's
SkillStep OnTheGround(EffectId effect, int life); // at the cell
SkillStep Wave(std::string_view name, float height = 0);
SkillStep WaveAt(Who who, std::string_view name);
SkillStep Shake();
// The source's action; or a run of frames, whose last it then holds.
SkillStep Act(ActorState action);
SkillStep Pose(int action, int firstFrame, int lastFrame, int durationMs, bool loop = false);
// For what no other step can say.
SkillStep Do(void (*action)(const SkillScene&));

// Shows the skill's name over the actor, who may be null.
void ShoutSkill(CGameMode& mode, int skillId, CGameActor* source, const MsgArg& value);

// The two skills that call on a spouse, whose name the shout needs.
constexpr bool IsSpouseSkill(int skillId)
{
    return IsOneOf(skillId, 334, 335);
}

// Starts the motion that the monsters' table has for the skill. False when it has none.
bool PlayMonsterSkillMotion(CGameActor& monster, int skillId);

void TurnToPoint(CGameActor& actor, const C3dVector& point);

// The rows for a skill that has taken effect without damage.
std::span<const SkillRow> SkillUseRows();
