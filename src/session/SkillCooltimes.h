// The running skill cooldowns that the server reports, and the wipes that they lay over the shortcut slots.
//
// Both shortcut windows note the skill slots they drew in the last frame, so that a cooldown that arrives gets its wipe
// at once; each drawing also gives every covered slot its wipe and drops the cooldowns that have ended.
#pragma once

#include "graphics/CCooltimerMgr.h"

#include <vector>

// Which of the two shortcut windows.
enum class SlotWindow { Bar, QuickSlots };

// A skill slot drawn in the last frame.
struct SHORTCUT_SKILL_POS {
    int skillId = 0;
    int slot = 0; // what its wipes are tagged with
    int x = 0;    // of its icon, within the window
    int y = 0;
};

struct SKILL_COOLTIME {
    // Wide ids: the first covers every skill but a homunculus's, the second those of homunculi and mercenaries.
    static constexpr int kAnySkill = 577;
    static constexpr int kCompanionSkills = 9999;

    int skillId = 0;
    uint32_t endTime = 0; // on the wipes' clock
    uint32_t duration = 0;
    std::vector<COOLTIME_INFO> barWipes;
    std::vector<COOLTIME_INFO> quickWipes;

    bool Covers(int slotSkillId) const;
    bool IsRunning(uint32_t now) const { return static_cast<int32_t>(endTime - now) > 0; }
    std::vector<COOLTIME_INFO>& Wipes(SlotWindow window) { return window == SlotWindow::Bar ? barWipes : quickWipes; }
    COOLTIME_INFO* FindWipe(SlotWindow window, int tag);
    void EraseWipe(SlotWindow window, int tag);
    // A wipe for a slot that shows it, as far along as the cooldown is.
    COOLTIME_INFO WipeFor(const SHORTCUT_SKILL_POS& slot) const;
};

class SkillCooltimeList {
public:
    void Clear() { m_records.clear(); }
    const std::vector<SKILL_COOLTIME>& Records() const { return m_records; }
    SKILL_COOLTIME* Find(int skillId);
    // The cooldown that holds a skill back: the companions' wide one for their skills, else the skill's own.
    SKILL_COOLTIME* FindRunningFor(int skillId, uint32_t now);

    // One skill used: recorded only when it shows on a slot and has no cooldown yet.
    void Start(int skillId, uint32_t milliseconds, uint32_t now);
    // Cooldowns of skills that may show on no slot, and a wide one from a status.
    void Add(int skillId, uint32_t endTime, uint32_t duration);
    struct Reported {
        int skillId = 0;
        uint32_t total = 0;
        uint32_t remaining = 0;
    };
    // The whole list, with the wipes of every slot that shows one of them.
    void Replace(std::span<const Reported> reported, uint32_t now);

    // For a window's drawing.
    std::vector<SHORTCUT_SKILL_POS>& DrawnSlots(SlotWindow window)
    {
        return window == SlotWindow::Bar ? m_barSlots : m_quickSlots;
    }
    // Gives the drawn slots their wipes and draws them; forgets the cooldowns that have ended.
    void DrawWipes(SlotWindow window, const CCooltimerMgr::Placement& placement);
    // In the first cooldown whose window has a wipe with the tag.
    void EraseFirstWipe(SlotWindow window, int tag);
    // Of every cooldown.
    void EraseWipes(SlotWindow window, int tag);

private:
    std::vector<SKILL_COOLTIME> m_records;
    std::vector<SHORTCUT_SKILL_POS> m_barSlots;
    std::vector<SHORTCUT_SKILL_POS> m_quickSlots;
};

// The cooldowns that run now, with the slots that the two shortcut windows drew last.
extern SkillCooltimeList g_skillCooltimeList;
