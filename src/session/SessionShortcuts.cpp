// The shortcut bar: the slots that the server keeps, and the labelled copy that the settings keep.
#include "base/Numeric.h"
#include "gamemode/GameMsg.h"
#include "session/CSession.h"

#include <span>

namespace {

constexpr std::string_view kEmptyLabel = "nothing";
constexpr int kPerPage = ShortcutState::kSlotsPerPage;

// The page number is wrapped to the number of whole pages first, so this slot and the kPerPage - 1
// slots after it lie inside the slot array.
int FirstSlotOfPage(const ShortcutState& state)
{
    return Wrap(state.page, ShortcutState::kSlotCount / kPerPage) * kPerPage;
}

// The number of a skill whose level the player chooses may sit in several slots, once for each level or count,
// whether the slot holds that skill or an item. Emptying a slot also empties, and reports, the empty slots beside it.
bool IsRepeatOf(const SHORTCUT_SLOT& held, const SHORTCUT_SLOT& placed, bool anyKind)
{
    if (held.id != placed.id)
        return false;
    // An exact match is a repeat even for a skill with a chosen level, so such a skill stays in
    // two slots only if the levels differ.
    if (held == placed)
        return true;
    // Say id 50 is held as an item and placed as a skill. With anyKind false both stay; with
    // anyKind true the held one is a repeat, unless IsLevelUseSkill accepts 50.
    return (anyKind || held.isSkill == placed.isSkill) && !IsLevelUseSkill(held.id);
}

// The message carries only the slot number, so the content has to be in place before it is sent.
void Store(SHORTCUT_SLOT& slot, const SHORTCUT_SLOT& content, int serverSlot)
{
    slot = content.id == 0 ? SHORTCUT_SLOT{} : content;
    SendToGame(GameMsg::SaveShortcut, serverSlot);
}

} // namespace

// Repeats are looked for on the current page only, even when the slot lies on another page.
void CSession::SetShortcutSlot(bool isSkill, uint32_t id, int level, int slot)
{
    if (!ElementAt(m_shortcuts.slots, slot))
        return;
    const SHORTCUT_SLOT placed{isSkill, id, level};
    const int first = FirstSlotOfPage(m_shortcuts);
    for (int other = first; other < first + kPerPage; ++other) {
        if (IsRepeatOf(m_shortcuts.slots[other], placed, false))
            Store(m_shortcuts.slots[other], {}, other);
    }
    // Storing comes after the search. The other way round, the loop would find the new content as
    // its own repeat and empty it.
    Store(m_shortcuts.slots[slot], placed, slot);
}

// The whole quick row is searched and the kind is ignored. The server numbers these slots after
// the ordinary ones, so quick slot 2 is reported as kSlotCount + 2.
void CSession::SetQuickSlot(bool isSkill, uint32_t id, int level, int slot)
{
    if (!ElementAt(m_shortcuts.quickSlots, slot))
        return;
    const SHORTCUT_SLOT placed{isSkill, id, level};
    for (int other = 0; other < ShortcutState::kQuickSlotCount; ++other) {
        if (IsRepeatOf(m_shortcuts.quickSlots[other], placed, true))
            Store(m_shortcuts.quickSlots[other], {}, ShortcutState::kSlotCount + other);
    }
    Store(m_shortcuts.quickSlots[slot], placed, ShortcutState::kSlotCount + slot);
}

std::string CSession::GetShortcutLabel(int slot) const
{
    const std::string* label = ElementAt(m_shortcuts.labels, slot);
    return label ? *label : std::string();
}

// Only the labels change here. The value of the slot, and those of the repeats that are cleared,
// stay as they were.
void CSession::SetShortcutLabel(std::string text, int slot)
{
    if (!ElementAt(m_shortcuts.labels, slot))
        return;
    for (std::string& label : std::span(m_shortcuts.labels).subspan(FirstSlotOfPage(m_shortcuts), kPerPage)) {
        if (label == text)
            label = kEmptyLabel;
    }
    m_shortcuts.labels[slot] = text.empty() ? kEmptyLabel : text;
}

void CSession::SetShortcutLabelWithValue(std::string text, int level, int slot)
{
    if (!ElementAt(m_shortcuts.labels, slot))
        return;
    const int first = FirstSlotOfPage(m_shortcuts);
    for (int other = first; other < first + kPerPage; ++other) {
        // Label and value must both match, so the same skill label can stand on one page with
        // level 3 and again with level 5.
        if (m_shortcuts.labels[other] == text && m_shortcuts.values[other] == level) {
            m_shortcuts.labels[other] = kEmptyLabel;
            m_shortcuts.values[other] = 0;
        }
    }
    m_shortcuts.labels[slot] = text.empty() ? kEmptyLabel : text;
    m_shortcuts.values[slot] = text.empty() ? 0 : level;
}

void CSession::ResetShortcutLabels()
{
    // Counts from slot 0, whatever the current page is, and leaves the values alone.
    std::fill_n(m_shortcuts.labels.begin(), kPerPage, kEmptyLabel);
}

int CSession::GetShortcutValue(int slot) const
{
    const int* value = ElementAt(m_shortcuts.values, slot);
    return value ? *value : 0;
}

void CSession::SetShortcutValue(int value, int slot)
{
    if (int* stored = ElementAt(m_shortcuts.values, slot))
        *stored = value;
}
