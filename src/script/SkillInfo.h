// An entry of a skill list, and what the skill scripts and two fixed sets say about a skill id.
#pragma once

#include <string>
#include <string_view>
#include <vector>

constexpr std::string_view kUnknownSkillName = "Unknown-Skill";

struct NeededSkill {
    int skillId = 0;
    int level = 0;
};

struct SKILL_INFO {
    bool m_isValid = false; // false in what a look-up gives when it finds nothing
    int m_skillId = 0;
    int m_type = 0; // what it is aimed at, as the server sends it; 0 for a passive skill
    int m_level = 0;
    int m_spCost = 0;
    bool m_upgradable = false;             // the server allows a higher level
    int m_attackRange = 0;                 // in cells
    std::string m_name{kUnknownSkillName}; // the id name, after which its icon is named
    int m_treePosition = 0;                // its cell in the skill tree; -1 outside the tree
    int m_maxLevel = 0;
    bool m_raiseFlag = false; // a click in the tree may raise it
    std::vector<NeededSkill> m_neededSkills;

    std::string GetIdName() const;
    std::string GetName() const;
    // The level itself when the scripts cannot tell.
    int GetLevelUseSpAmount(int level) const;
};

// The name that keys its icon and saved settings; "Zero Skill" when the scripts have none.
std::string GetSkillIdName(int skillId);
// The name that the player reads.
std::string GetSkillName(int skillId);
// Whether the player may choose the level at which it is used.
bool IsLevelUseSkill(int skillId);

// Whether Shift has the opposite of its usual meaning while the skill is being aimed.
bool IsShiftTargetSkill(int skillId);
// Whether its use effect is launched on the caster when its damage is shown.
bool IsCasterEffectSkill(int skillId);

// Frees the texts kept for the skill tables; the session does it whenever it loads its tables.
void ReleaseSkillTextBuffers();
