// The skill lists, the skill tree, granted levels and the levels at which skills are used.
#include "base/Numeric.h"
#include "script/CLuaBridge.h"
#include "session/CSession.h"
#include "session/SkillRules.h"

namespace {

// Updates an entry that is already listed. Fields not copied here, such as the type and the tree
// position, keep what the entry had.
void TakeValues(SKILL_INFO& entry, const SKILL_INFO& skill)
{
    entry.m_level = skill.m_level;
    entry.m_spCost = skill.m_spCost;
    entry.m_upgradable = skill.m_upgradable;
    entry.m_attackRange = skill.m_attackRange;
}

void TakeValuesAndType(SKILL_INFO& entry, const SKILL_INFO& skill)
{
    TakeValues(entry, skill);
    entry.m_type = skill.m_type;
}

// Unlike TakeValues, this leaves the attack range of the entry as it was.
void TakeGrantedValues(SKILL_INFO& entry, const SKILL_INFO& skill)
{
    entry.m_level = skill.m_level;
    entry.m_spCost = skill.m_spCost;
    entry.m_upgradable = skill.m_upgradable;
}

// True when appended.
bool AddOrUpdate(SkillList& list, const SKILL_INFO& skill, void (*update)(SKILL_INFO&, const SKILL_INFO&))
{
    SKILL_INFO* entry = list.Find(skill.m_skillId);
    if (entry)
        update(*entry, skill);
    else
        list.Append(skill);
    // The pointer is not looked up again after an append, so null still means that the skill was
    // new.
    return !entry;
}

// The tree hears of the skill first, so that a refreshed window finds both up to date.
bool AddToPlayerSkills(CSession& session, const SKILL_INFO& skill, bool refresh,
                       void (*update)(SKILL_INFO&, const SKILL_INFO&))
{
    // UpdateSkillTree may refresh the windows by itself, even when refresh is false. The refresh
    // below is the one that follows the change to the list.
    session.UpdateSkillTree(skill);
    const bool appended = AddOrUpdate(session.m_skills.skillList, skill, update);
    if (refresh)
        session.RefreshSkillWnds();
    return appended;
}

// Returns 0 both when no level was stored and when the id is outside the given ranges. All kinds
// of skill share one map, so the range check keeps one kind's getter from answering for another.
int UseLevelIn(const std::map<int, int>& levels, IdSet ids, int skillId)
{
    const int* level = FindValue(levels, skillId);
    return level && Contains(ids, skillId) ? *level : 0;
}

// An id outside the range is ignored without notice.
void SetUseLevelIn(std::map<int, int>& levels, IdRange ids, int skillId, int level)
{
    if (ids.Contains(skillId))
        levels[skillId] = level;
}

} // namespace

// A replacement of -1 means that the job stands for itself. If the step holds job 7 and the second
// table gives -1 for 7, the result is 7; if it gives 20, the result is 20.
int LoadJobInheritTable(int step)
{
    CLuaBridge& lua = LuaBridge();
    const int job = lua.GetGlobalTableInt("JobInheritTable", step);
    const int replacement = lua.GetGlobalTableInt("JOB_INHERIT_LIST2", job);
    return replacement == -1 ? job : replacement;
}

SKILL_INFO CSession::GetSkillInfo(int skillId) const
{
    if (IsHomunSkill(skillId))
        return GetHomunSkill(skillId);
    return IsMerSkill(skillId) ? GetMerSkill(skillId) : GetPlayerSkill(skillId);
}

// A known skill keeps its type in the skill list, but its entry in the tree takes the new type,
// because UpdateSkillTree copies it in either case.
bool CSession::AddPlayerSkill(const SKILL_INFO& skill, bool refresh)
{
    return AddToPlayerSkills(*this, skill, refresh, TakeValues);
}

bool CSession::AddPlayerSkillWithType(const SKILL_INFO& skill, bool refresh)
{
    return AddToPlayerSkills(*this, skill, refresh, TakeValuesAndType);
}

bool CSession::AddHomunSkill(const SKILL_INFO& skill, bool refresh)
{
    const bool appended = AddOrUpdate(m_skills.homunSkillList, skill, TakeValuesAndType);
    if (refresh)
        RefreshHomunSkillWnds();
    return appended;
}

bool CSession::AddMerSkill(const SKILL_INFO& skill, bool refresh)
{
    const bool appended = AddOrUpdate(m_skills.merSkillList, skill, TakeValuesAndType);
    if (refresh)
        RefreshMerSkillWnds();
    return appended;
}

bool CSession::AddGuildSkill(const SKILL_INFO& skill)
{
    return AddOrUpdate(m_skills.guildSkillList, skill, TakeValues);
}

bool CSession::SetPacketSkill(const SKILL_INFO& skill)
{
    return AddOrUpdate(m_skills.granted, skill, TakeGrantedValues);
}

void CSession::RemoveSkill(int skillId)
{
    m_skills.skillList.Remove(skillId);
    // The windows are refreshed only when the skill was among the unplaced entries. Removal from
    // the skill list alone does not redraw them.
    if (m_skills.skillTreeViewList.Remove(skillId))
        RefreshSkillWnds();
}

// The skill tree

void CSession::InitSkillTreeView()
{
    int steps = 0;
    // If the call fails or the script answers -1, the present tree is left standing. The lists are
    // emptied only once there is an answer to build from.
    if (!LuaBridge().Call("GetInheritJob", {m_player.look.job}, steps) || steps == -1)
        return;

    m_skills.skillTreeList = {};
    m_skills.skillTreeViewList.Clear();
    for (int step = steps; step >= 1; --step) {
        const int job = LoadJobInheritTable(step);
        // The flag is set when both this step and the next hold a job. With jobs at steps 1 and 2
        // and 0 at step 3, step 2 passes 0 and step 1 passes 1.
        const bool pastFirstJob = job != 0 && LoadJobInheritTable(step + 1) != 0;
        LuaBridge().Call("InitSkillTreeView", {job, pastFirstJob ? 1 : 0});
    }
}

// Searches the tabs only, not the unplaced entries in skillTreeViewList. The first tab that holds
// the id wins.
SKILL_INFO* CSession::FindSkillTreeEntry(int skillId)
{
    for (SkillList& tab : m_skills.skillTreeList) {
        if (SKILL_INFO* entry = tab.Find(skillId))
            return entry;
    }
    return nullptr;
}

// A skill that no tab holds goes to the unplaced entries if it is valid, and is otherwise ignored.
// For a placed skill with a chosen level, the use level is kept within what is known: at level 5,
// a use level of 3 stays, while 0 or 7 becomes 5.
void CSession::UpdateSkillTree(const SKILL_INFO& skill)
{
    SKILL_INFO* entry = FindSkillTreeEntry(skill.m_skillId);
    if (!entry) {
        if (skill.m_isValid)
            AddSkillTreeViewEntry(skill);
        return;
    }
    TakeValuesAndType(*entry, skill);
    // The script is asked before the level is looked at, also for a skill reported at level 0.
    if (IsLevelUseSkill(skill.m_skillId) && skill.m_level != 0 &&
        !InRange(GetSkillUseLevel(skill.m_skillId), 1, skill.m_level))
        SetSkillUseLevel(skill.m_skillId, skill.m_level);
    RefreshSkillWnds();
}

void CSession::AddSkillTreeViewEntry(const SKILL_INFO& skill)
{
    if (SKILL_INFO* entry = m_skills.skillTreeViewList.Find(skill.m_skillId)) {
        TakeValuesAndType(*entry, skill);
        RefreshSkillWnds();
    } else if (skill.m_isValid) {
        SKILL_INFO unplaced = skill;
        // An appended entry has no place in a tab, so it gets position -1 and no raise flag,
        // whatever the caller passed.
        unplaced.m_treePosition = -1;
        unplaced.m_raiseFlag = false;
        m_skills.skillTreeViewList.Append(unplaced);
    }
}

void CSession::RefreshSkillTreeEntry(int skillId)
{
    for (SkillList& tab : m_skills.skillTreeList) {
        // The copy is taken before the removal, since the entry is needed again for the append.
        // Whether the tab held the skill at all is known only from the result of Remove.
        SKILL_INFO entry = tab.Copy(skillId);
        if (!tab.Remove(skillId))
            continue;
        // During a raise, the level goes back to the one reached so far and not to the target.
        if (const SkillRaise* raise = FindValue(m_skills.idRangeMap, skillId))
            entry.m_level = raise->current;
        tab.Append(entry);
        RefreshSkillWnds();
        return;
    }
    // Reached only when no tab holds the skill. It is then dropped from the skill list and the
    // unplaced entries.
    RemoveSkill(skillId);
}

// Granted levels

void CSession::StartIdRange(const SKILL_INFO& granted)
{
    const SKILL_INFO* entry = FindSkillTreeEntry(granted.m_skillId);
    // A range starts only when the grant lies above the placed level. With level 3 in the tree and
    // 5 granted, it runs from 3 to 5; a grant of 0, or of 3 or less, starts nothing.
    if (granted.m_level != 0 && entry && entry->m_level < granted.m_level)
        m_skills.idRangeMap[granted.m_skillId] = {.current = entry->m_level, .target = granted.m_level};
}

// With a range from 3 to 5, a report of 4 moves current to 4 and is itself changed to 5, so the
// caller goes on showing the granted level. A report of 3, or of 5 and more, ends the range and
// stays unchanged. A report of 2 changes nothing.
void CSession::UpdateIdRange(SKILL_INFO& reported)
{
    if (SkillRaise* raise = FindValue(m_skills.idRangeMap, reported.m_skillId)) {
        if (reported.m_level == raise->current || reported.m_level >= raise->target) {
            m_skills.idRangeDone.push_back(reported.m_skillId);
        } else if (reported.m_level > raise->current) {
            raise->current = reported.m_level;
            reported.m_level = raise->target;
        }
    }
    // Runs even if this skill has no range, so that ids queued by GetIdRangeValue are removed too.
    RemoveDoneIdRanges();
}

// Goes the opposite way to UpdateIdRange: the skill gets the level reached so far. If it stood at
// the target, the range is queued as done but stays in the map until RemoveDoneIdRanges runs.
void CSession::GetIdRangeValue(SKILL_INFO& skill)
{
    const SkillRaise* raise = FindValue(m_skills.idRangeMap, skill.m_skillId);
    if (!raise)
        return;
    if (skill.m_level == raise->target)
        m_skills.idRangeDone.push_back(skill.m_skillId);
    skill.m_level = raise->current;
}

void CSession::GetIdRangeCurrent(int& level, int plannedId, int neededId)
{
    SkillRaise* raise = FindValue(m_skills.idRangeMap, neededId);
    // For two different ids the level is replaced on every call and the flag is not touched. For
    // the same id it is replaced once, until MarkIdRangesUnread sets the flag again.
    if (raise && (plannedId != neededId || std::exchange(raise->unread, false)))
        level = raise->current;
}

void CSession::MarkIdRangesUnread()
{
    for (auto& [skillId, raise] : m_skills.idRangeMap)
        raise.unread = true;
}

void CSession::RemoveDoneIdRanges()
{
    for (int skillId : m_skills.idRangeDone)
        RemoveIdRange(skillId);
    m_skills.idRangeDone.clear();
}

void CSession::ClearIdRanges()
{
    m_skills.idRangeMap.clear();
    // The queue has to go with the map, or an id left in it would later remove a new range for the
    // same skill.
    m_skills.idRangeDone.clear();
}

// Use levels

int CSession::GetSkillUseLevel(int skillId) const
{
    // Guild and homun levels are readable here as well, but are written through their own setters.
    // SetSkillUseLevel accepts player ids only.
    return UseLevelIn(m_skillUseLevels, {kPlayerSkillIds, kGuildSkillIds, kHomunSkillIds}, skillId);
}

void CSession::SetSkillUseLevel(int skillId, int level)
{
    SetUseLevelIn(m_skillUseLevels, kPlayerSkillIds, skillId, level);
}

int CSession::GetHomunSkillUseLevel(int skillId) const
{
    return UseLevelIn(m_skillUseLevels, {kHomunSkillIds}, skillId);
}

void CSession::SetHomunSkillUseLevel(int skillId, int level)
{
    SetUseLevelIn(m_skillUseLevels, kHomunSkillIds, skillId, level);
}

int CSession::GetMerSkillUseLevel(int skillId) const
{
    return UseLevelIn(m_skillUseLevels, {kCompanionSkillIds}, skillId);
}

void CSession::SetMerSkillUseLevel(int skillId, int level)
{
    SetUseLevelIn(m_skillUseLevels, kCompanionSkillIds, skillId, level);
}

int CSession::GetGuildSkillUseLevel(int skillId) const
{
    return UseLevelIn(m_skillUseLevels, {kGuildSkillIds}, skillId);
}

void CSession::SetGuildSkillUseLevel(int skillId, int level)
{
    SetUseLevelIn(m_skillUseLevels, kGuildSkillIds, skillId, level);
}

int CSession::GetAnySkillUseLevel(int skillId) const
{
    // GetSkillUseLevel does not look in kCompanionSkillIds, so these skills need their own getter.
    return IsMerSkill(skillId) ? GetMerSkillUseLevel(skillId) : GetSkillUseLevel(skillId);
}
