// The three documents that say how pets and monsters talk and how monsters move when they use a skill.
#pragma once

#include "core/Xml.h"

#include <optional>

struct TalkTables {
    CXmlNode petTalk;
    CXmlNode monsterSkills;
    CXmlNode monsterTalk;
};

struct MonsterSkillInfo {
    int action = 0;
    int loopType = 0;
};

// A missing file empties the pet document and leaves the other two as they are.
void LoadXmlTables();

// Nothing when the document does not list the skill for that monster.
std::optional<MonsterSkillInfo> GetMonsterSkillInfo(std::string_view monsterName, int skillId);

// The element name of a monster's state; null beyond the seven states.
const char* GetActionStateName(int state);

// One of the fitting lines at random; empty when there is none.
std::string GetPetTalk(int monsterId, int hungerStep, int situation);
// The same with the speaker's name before it. The skill matters in the three states that are about one.
std::string GetMonsterTalk(int job, int state, int skillId, uint32_t actorId);
