// Which slots a cooldown covers, and how its wipes are made, moved and dropped.
#include "session/SkillCooltimes.h"

#include "session/SkillRules.h"

#include <algorithm>

namespace {

// Keeps a record for a cooldown and, inside it, a list of wipes for each shortcut window. Start,
// Add and Replace make the records; DrawWipes drops the ended ones, gives covered slots the wipes
// they lack and draws them. Wipes are told apart by this tag, the slot number, so finding and
// erasing share one test.
bool HasTag(const COOLTIME_INFO& wipe, int tag)
{
    return wipe.tag == tag;
}

} // namespace

SkillCooltimeList g_skillCooltimeList;

bool SKILL_COOLTIME::Covers(int slotSkillId) const
{
    // The wide ids are no real matches for a slot's skill, so they are handled before the plain
    // comparison. Mercenary skills fall under both of them.
    if (skillId == kAnySkill)
        return !IsHomunSkill(slotSkillId);
    if (skillId == kCompanionSkills)
        return IsHomunSkill(slotSkillId) || IsMerSkill(slotSkillId);
    return skillId == slotSkillId;
}

COOLTIME_INFO* SKILL_COOLTIME::FindWipe(SlotWindow window, int tag)
{
    std::vector<COOLTIME_INFO>& wipes = Wipes(window);
    const auto found = std::ranges::find_if(wipes, [tag](const COOLTIME_INFO& wipe) { return HasTag(wipe, tag); });
    return found == wipes.end() ? nullptr : &*found;
}

void SKILL_COOLTIME::EraseWipe(SlotWindow window, int tag)
{
    std::erase_if(Wipes(window), [tag](const COOLTIME_INFO& wipe) { return HasTag(wipe, tag); });
}

// The start is worked back from the end: an end of 12000 and a duration of 5000 give 7000, with
// nothing elapsed beforehand. A wipe made late therefore still agrees with those made at once.
COOLTIME_INFO SKILL_COOLTIME::WipeFor(const SHORTCUT_SKILL_POS& slot) const
{
    return {slot.slot, slot.x, slot.y, duration, endTime - duration, 0, COOLTIME_INFO::kSlot};
}

SKILL_COOLTIME* SkillCooltimeList::Find(int skillId)
{
    const auto found = std::ranges::find(m_records, skillId, &SKILL_COOLTIME::skillId);
    return found == m_records.end() ? nullptr : &*found;
}

SKILL_COOLTIME* SkillCooltimeList::FindRunningFor(int skillId, uint32_t now)
{
    // A companion's skill is looked up under the wide id only; a record under its own id is not
    // considered.
    const bool isCompanions = IsHomunSkill(skillId) || IsMerSkill(skillId);
    SKILL_COOLTIME* record = Find(isCompanions ? SKILL_COOLTIME::kCompanionSkills : skillId);
    return record && record->IsRunning(now) ? record : nullptr;
}

void SkillCooltimeList::Start(int skillId, uint32_t milliseconds, uint32_t now)
{
    if (Find(skillId))
        return;
    SKILL_COOLTIME record{.skillId = skillId, .endTime = now + milliseconds, .duration = milliseconds};
    // The bar is searched before the quick slots, and only the first slot found gets its wipe now.
    // DrawWipes supplies the others.
    for (SlotWindow window : {SlotWindow::Bar, SlotWindow::QuickSlots}) {
        const std::vector<SHORTCUT_SKILL_POS>& slots = DrawnSlots(window);
        const auto shown = std::ranges::find(slots, skillId, &SHORTCUT_SKILL_POS::skillId);
        if (shown != slots.end()) {
            record.Wipes(window).push_back(record.WipeFor(*shown));
            // The record is moved from here, so the loop must not go on to use it again.
            m_records.push_back(std::move(record));
            return;
        }
    }
}

void SkillCooltimeList::Add(int skillId, uint32_t endTime, uint32_t duration)
{
    // No wipe is made yet; the next drawing gives one to each covered slot.
    m_records.push_back({.skillId = skillId, .endTime = endTime, .duration = duration});
}

void SkillCooltimeList::Replace(std::span<const Reported> reported, uint32_t now)
{
    Clear();
    for (const Reported& cooldown : reported) {
        // With now 50000, total 10000 and remaining 4000, the record ends at 54000 and its wipes
        // start now with 6000 already elapsed. The reference stays valid because no record is
        // added while the slots are searched.
        SKILL_COOLTIME& record = m_records.emplace_back(SKILL_COOLTIME{
            .skillId = cooldown.skillId, .endTime = now + cooldown.remaining, .duration = cooldown.total});
        for (SlotWindow window : {SlotWindow::Bar, SlotWindow::QuickSlots}) {
            for (const SHORTCUT_SKILL_POS& slot : DrawnSlots(window)) {
                if (slot.skillId == cooldown.skillId)
                    record.Wipes(window).emplace_back(slot.slot, slot.x, slot.y, cooldown.total, now,
                                                      static_cast<int>(cooldown.total - cooldown.remaining),
                                                      COOLTIME_INFO::kSlot);
            }
        }
    }
}

void SkillCooltimeList::DrawWipes(SlotWindow window, const CCooltimerMgr::Placement& placement)
{
    const uint32_t now = CCooltimerMgr::Clock();
    // Ended records go first, so that no slot gets a wipe for them. This drops their wipes in both
    // windows, whichever one is being drawn.
    std::erase_if(m_records, [now](const SKILL_COOLTIME& record) { return !record.IsRunning(now); });
    for (SKILL_COOLTIME& record : m_records) {
        for (const SHORTCUT_SKILL_POS& slot : DrawnSlots(window)) {
            // The tag test keeps a slot from gaining another wipe of the same cooldown on every
            // frame.
            if (record.Covers(slot.skillId) && !record.FindWipe(window, slot.slot))
                record.Wipes(window).push_back(record.WipeFor(slot));
        }
        for (COOLTIME_INFO& wipe : record.Wipes(window))
            CoolTimerMgr().DrawCoolTime(placement, wipe);
    }
}

void SkillCooltimeList::EraseFirstWipe(SlotWindow window, int tag)
{
    for (SKILL_COOLTIME& record : m_records) {
        // Stops at the first cooldown that has such a wipe; later ones keep theirs.
        if (record.FindWipe(window, tag))
            return record.EraseWipe(window, tag);
    }
}

void SkillCooltimeList::EraseWipes(SlotWindow window, int tag)
{
    for (SKILL_COOLTIME& record : m_records)
        record.EraseWipe(window, tag);
}
