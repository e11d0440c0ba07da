// The names under which shortcuts and skill levels are stored.
#include "ui/framework/SavedShortcuts.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "platform/SettingsStore.h"
#include "script/CLuaBridge.h"
#include "script/SkillInfo.h"
#include "session/CSession.h"
#include "session/SkillRules.h"

#include <fmt/format.h>

namespace {

// Shortcut slots and skill levels are copied between the session and the settings. Shortcuts have
// a key for each server, skill levels share one, and both put the character's slot into the value
// names, so the account and character must be set in the session before any of the four functions
// runs. Each load and its save build names with the same helper, which keeps them matched.
constexpr std::string_view kSkillLevelSettings = "SkillUseLevelInfo";
constexpr size_t kLongestLabel = 32;
constexpr size_t kLongestSkillValueName = 99;

std::string ShortcutSettings()
{
    // All servers of the test service share their shortcuts.
    const std::string& server = Session().m_account.serverName;
    return "ShortcutItem\\" + (server.find("Pelmor") != std::string::npos ? "Pelmor" : SanitizeFileName(server));
}

// The parts are joined without separators: "SITEM", slot 12, a service type of 0 and character
// slot 3 give "SITEM1203". Changing their order would orphan saved shortcuts.
std::string SlotValueName(std::string_view prefix, int slot)
{
    return fmt::format("{}{}{}{}", prefix, slot, Raw(Config().serviceType), Session().m_player.slot);
}

// A slot's text ends at its first zero byte; one stored as a number is read as the bytes of that number.
std::optional<std::string> ReadText(const SettingsKey& key, const std::string& name)
{
    if (const std::optional<std::string> text = key.GetText(name))
        return std::string(UpToZero(*text));
    const std::optional<int32_t> number = key.GetInt(name);
    if (!number)
        return std::nullopt;
    // The lowest byte comes first and a zero byte ends the text: 0x00636261 is read as "abc".
    std::string bytes;
    for (int shift = 0; shift < 32 && ((*number >> shift) & 0xFF) != 0; shift += 8)
        bytes += static_cast<char>((*number >> shift) & 0xFF);
    return bytes;
}

// Pairs a range of ids with the session's getter and setter for it, so that one loop serves every
// kind of skill.
struct SkillRange {
    IdRange ids;
    int (CSession::*get)(int) const;
    void (CSession::*set)(int, int);
};

constexpr SkillRange kSkillRanges[] = {
    {kPlayerSkillIds, &CSession::GetSkillUseLevel, &CSession::SetSkillUseLevel},
    {kHomunSkillIds, &CSession::GetHomunSkillUseLevel, &CSession::SetHomunSkillUseLevel},
    {kCompanionSkillIds, &CSession::GetMerSkillUseLevel, &CSession::SetMerSkillUseLevel},
};

void ForEachSkill(auto visit)
{
    for (const SkillRange& range : kSkillRanges) {
        // The last id of a range is included.
        for (int id = range.ids.first; id <= range.ids.last; ++id)
            visit(range, id,
                  std::string(CutToBytes(GetSkillIdName(id) + std::to_string(Session().m_player.slot),
                                         kLongestSkillValueName)));
    }
}

} // namespace

void LoadShortcutItem()
{
    CSession& session = Session();
    // Without a saved key the session's shortcuts stay as they are, and only the page is reset.
    if (const SettingsKey key(ShortcutSettings()); key.Exists()) {
        session.ResetShortcutLabels();
        session.ClearShortcutValues();
        for (int slot = 0; slot < ShortcutState::kSlotCount; ++slot) {
            // Setting a slot takes the same entry off the other slots of the page shown.
            session.m_shortcuts.page = slot / ShortcutState::kSlotsPerPage;
            const std::string label(
                CutToBytes(ReadText(key, SlotValueName("SITEM", slot)).value_or("nothing"), kLongestLabel));
            const int level = key.GetInt(SlotValueName("S_SKILL_USE_LEVEL", slot)).value_or(0);
            session.SetShortcutValue(level, slot);
            // Such a label is set together with its level; for any other, the level is stored only
            // by the call above.
            if (label.starts_with('#'))
                session.SetShortcutLabelWithValue(label, level, slot);
            else
                session.SetShortcutLabel(label, slot);
        }
    }
    // The loop leaves the page at that of the last slot, so the first one is shown again.
    session.m_shortcuts.page = 0;
}

void SaveShortcutItem()
{
    SettingsKey key(ShortcutSettings());
    for (int slot = 0; slot < ShortcutState::kSlotCount; ++slot) {
        key.SetText(SlotValueName("SITEM", slot), CutToBytes(Session().GetShortcutLabel(slot), kLongestLabel));
        key.SetInt(SlotValueName("S_SKILL_USE_LEVEL", slot), Session().GetShortcutValue(slot));
    }
}

void LoadSkillUseLevelInfo()
{
    const SettingsKey key(kSkillLevelSettings);
    if (!key.Exists())
        return;
    ForEachSkill([&](const SkillRange& range, int id, const std::string& name) {
        const int level = key.GetInt(name).value_or(0);
        // A skill that takes no level is set to 0, whatever number was saved for it.
        const bool takesLevel = IsLevelUseSkill(id);
        (Session().*range.set)(id, takesLevel ? level : 0);
    });
}

void SaveSkillUseLevelInfo()
{
    SettingsKey key(kSkillLevelSettings);
    ForEachSkill([&](const SkillRange& range, int id, const std::string& name) {
        key.SetInt(name, (Session().*range.get)(id));
    });
}
