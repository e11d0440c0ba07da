// Searching and changing a list of skills.
#include "session/SkillList.h"

#include "base/Numeric.h"

namespace {

// Searches in list order and hands out copies, with a default record in place of a missing one, so
// that callers of the copying methods need no null test.
SKILL_INFO CopyOrInvalid(const SKILL_INFO* skill)
{
    return skill ? *skill : SKILL_INFO{};
}

} // namespace

SKILL_INFO* SkillList::Find(int skillId)
{
    return FindRow(m_skills, &SKILL_INFO::m_skillId, skillId);
}

SKILL_INFO SkillList::Copy(int skillId) const
{
    return CopyOrInvalid(FindRow(m_skills, &SKILL_INFO::m_skillId, skillId));
}

SKILL_INFO SkillList::CopyNamed(std::string_view name) const
{
    return CopyOrInvalid(FindRow(m_skills, &SKILL_INFO::m_name, name));
}

SKILL_INFO SkillList::CopyAt(int position) const
{
    return CopyOrInvalid(ElementAt(m_skills, position));
}

void SkillList::Append(const SKILL_INFO& skill)
{
    m_skills.push_back(skill);
}

bool SkillList::Remove(int skillId)
{
    const SKILL_INFO* skill = Find(skillId);
    // The distance from data() is the index to erase. Afterwards the pointer is only tested for
    // null, never followed.
    if (skill)
        m_skills.erase(m_skills.begin() + (skill - m_skills.data()));
    return skill;
}

void SkillList::Clear()
{
    m_skills.clear();
}
