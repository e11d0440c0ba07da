// The settings that outlast a run (window layout, shortcuts, last account), kept in one readable per-user file.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// "$XDG_CONFIG_HOME/vornakel/settings.ini", or the same under "~/.config".
std::string DefaultSettingsFile();

// Makes this disk file the store; it need not exist yet, and what killed saves left in its folder goes. Until then
// settings are kept in memory only, so that no test touches the user's file.
void OpenSettings(std::string diskPath);

constexpr std::string_view kInstallSettings = "VornakelOnline"; // "VorPath", "PelmorPath"
constexpr std::string_view kCashShopSettings = "CashShop";      // "CASH_CATEGORY"

// One group of values: the product's own (no path) or one below it, such as "UIRectInfo" or "BookMark\Name".
// Paths and names ignore letter case. What was set is saved when the key goes out of scope, in one write.
class SettingsKey {
public:
    explicit SettingsKey(std::string_view path = {});
    SettingsKey(const SettingsKey&) = delete;
    SettingsKey& operator=(const SettingsKey&) = delete;
    ~SettingsKey();

    // Whether any value was ever stored in the group.
    bool Exists() const;

    // Nothing for a value that is missing or of the other kind. A float is kept as the integer of its bits.
    std::optional<int32_t> GetInt(std::string_view name) const;
    std::optional<float> GetFloat(std::string_view name) const;
    std::optional<std::string> GetText(std::string_view name) const;

    void SetInt(std::string_view name, int32_t value);
    void SetFloat(std::string_view name, float value);
    void SetText(std::string_view name, std::string_view value);
    void Remove(std::string_view name);

private:
    std::string m_path;
    bool m_changed = false;
};
