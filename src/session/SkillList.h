// An ordered list of skills, and the lists and levels of skills that the session keeps.
#pragma once

#include "script/SkillInfo.h"

#include <array>
#include <map>
#include <string_view>
#include <vector>

// Entries stay in the order they came in, and every search takes the first match. Pointers last until the list changes.
class SkillList {
public:
    int Size() const { return static_cast<int>(m_skills.size()); }
    bool IsEmpty() const { return m_skills.empty(); }
    auto begin() const { return m_skills.begin(); }
    auto end() const { return m_skills.end(); }
    auto begin() { return m_skills.begin(); }
    auto end() { return m_skills.end(); }

    SKILL_INFO* Find(int skillId);
    // Copies; an invalid record when there is no such entry.
    SKILL_INFO Copy(int skillId) const;
    SKILL_INFO CopyNamed(std::string_view name) const;
    SKILL_INFO CopyAt(int position) const;

    void Append(const SKILL_INFO& skill);
    bool Remove(int skillId);
    void Clear();

private:
    std::vector<SKILL_INFO> m_skills;
};

// Levels that an item or a status grants on top of the learnt ones; the skill tree goes on planning from `current`.
struct SkillRaise {
    int current = 0;
    int target = 0;
    bool unread = true; // the plan being made has not asked for it yet
};

constexpr int kSkillTreeTabCount = 3;

struct SkillLists {
    SkillList skillList; // the player's
    SkillList homunSkillList;
    SkillList merSkillList;
    SkillList guildSkillList;
    SkillList granted; // for one use, by an item
    std::array<SkillList, kSkillTreeTabCount> skillTreeList;
    SkillList skillTreeViewList; // the player's skills that no tab holds
    std::map<int, SkillRaise> idRangeMap;
    std::vector<int> idRangeDone; // dropped with the next report from the server
    int guildSkillPoint = 0;
    int pendingGuildPoints = 0; // asked for and not yet confirmed
};
