// What follows from a skill id.
#pragma once

#include "session/IdSet.h"

constexpr IdRange kPlayerSkillIds{1, 5300};
constexpr IdRange kHomunSkillIds{8000, 8044};
constexpr IdRange kCompanionSkillIds{8200, 8442}; // the mercenaries' and the elementals', with a gap between
constexpr IdRange kGuildSkillIds{10000, 10016};

constexpr bool IsHomunSkill(int skillId)
{
    return kHomunSkillIds.Contains(skillId);
}

constexpr bool IsMerSkill(int skillId)
{
    return Contains({{8200, 8241}, {8400, 8442}}, skillId);
}

// Its SP cost is shown as a percentage.
constexpr bool IsSpPercentSkill(int skillId)
{
    return Contains({2039, 2464}, skillId);
}

constexpr bool IsValue291To303(int value)
{
    return IdRange(291, 303).Contains(value);
}

// The job at a step of the job line that the scripts last worked out; -1 when there is none.
int LoadJobInheritTable(int step);
