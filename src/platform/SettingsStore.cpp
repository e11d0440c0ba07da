// The settings file: "[group]" lines, each followed by lines of name=number or name="text". Bytes that would
// disturb that form, and all that are not ASCII, are written as %XX.
#include "platform/SettingsStore.h"

#include "base/Numeric.h"
#include "base/Report.h"
#include "base/Text.h"
#include "platform/DiskFile.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <map>
#include <variant>

namespace {

// Folds only A to Z, whatever the locale, so "Sound" and "SOUND" are one entry. is_transparent
// lets the maps be searched by string_view without building a string.
struct LessNoCase {
    using is_transparent = void;

    bool operator()(std::string_view a, std::string_view b) const
    {
        const auto fold = [](char byte) { return InRange(byte, 'A', 'Z') ? byte - 'A' + 'a' : byte; };
        return std::ranges::lexicographical_compare(a, b, {}, fold, fold);
    }
};

using Value = std::variant<int32_t, std::string>;
using Group = std::map<std::string, Value, LessNoCase>;

// With an empty file name the settings live in memory only, as Save then does nothing.
struct Store {
    std::string file;
    std::map<std::string, Group, LessNoCase> groups;
};

// The one store behind every SettingsKey, so a value set through one key is seen at once through
// the others.
Store& TheStore()
{
    static Store store;
    return store;
}

std::string Escape(std::string_view text)
{
    std::string escaped;
    for (size_t index = 0; index < text.size(); ++index) {
        const char byte = text[index];
        // Parse trims names and values, so a space at either end would be lost unless escaped: "
        // a=b" becomes "%20a%3Db".
        const bool isEdgeSpace = byte == ' ' && (index == 0 || index + 1 == text.size());
        if (!InRange(byte, ' ', '~') || IsOneOf(byte, '%', '=', '[', ']', '"') || isEdgeSpace)
            escaped += fmt::format("%{:02X}", static_cast<uint8_t>(byte));
        else
            escaped += byte;
    }
    return escaped;
}

std::string Unescape(std::string_view text)
{
    std::string plain;
    while (!text.empty()) {
        uint8_t byte = 0;
        // Both characters must be hex digits. Otherwise the percent sign stands for itself, so a
        // hand-typed "50%" or "%4G" comes through unchanged.
        const bool isEscape = text.size() >= 3 && text[0] == '%' &&
                              std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        plain += isEscape ? static_cast<char>(byte) : text[0];
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return plain;
}

bool IsEnclosed(std::string_view text, char open, char close)
{
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    return text.size() >= 2 && text.front() == open && text.back() == close;
}

std::string UnescapeEnclosed(std::string_view text)
{
    return Unescape(text.substr(1, text.size() - 2));
}

// Quotes decide the type: "12" in quotes is text, a bare 12 is a number. A bare value must be a
// whole int32_t, so 12x or a number out of range gives nothing.
std::optional<Value> ParseValue(std::string_view text)
{
    if (IsEnclosed(text, '"', '"'))
        return UnescapeEnclosed(text);
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional<Value>(number) : std::nullopt;
}

// Lines that make no sense are passed over: a slip of the editor should not cost the other settings.
void Parse(std::string_view text, Store& store)
{
    // Settings ahead of the first heading belong to the group with the empty path.
    std::string path;
    for (std::string_view line : Split(text, '\n', CodePage::Western)) {
        line = Trim(line);
        // The first equals sign is the divider, since Escape writes those inside names as %3D.
        const size_t equals = line.find('=');
        if (IsEnclosed(line, '[', ']'))
            path = UnescapeEnclosed(line);
        else if (equals == line.npos)
            continue;
        else if (std::optional<Value> value = ParseValue(Trim(line.substr(equals + 1))))
            store.groups[path][Unescape(Trim(line.substr(0, equals)))] = std::move(*value);
    }
}

// Writes the whole store anew. The empty path sorts first, so its lines, which get no heading,
// cannot end up under another group's.
void Save(const Store& store)
{
    if (store.file.empty())
        return;
    std::string text;
    for (const auto& [path, group] : store.groups) {
        if (!path.empty())
            text += fmt::format("\n[{}]\n", Escape(path));
        for (const auto& [name, value] : group) {
            const int32_t* number = std::get_if<int32_t>(&value);
            text += number ? fmt::format("{}={}\n", Escape(name), *number)
                           : fmt::format("{}=\"{}\"\n", Escape(name), Escape(std::get<std::string>(value)));
        }
    }
    std::error_code error;
    // The error is not looked at here; the result of the write below decides whether to report.
    std::filesystem::create_directories(std::filesystem::path(store.file).parent_path(), error);
    if (!WriteWholeFile(store.file, text))
        ReportOnce("Cannot save the settings to " + store.file);
}

// Gives nothing if the group or name is missing, or if the value is of the other type; get_if
// turns a null pointer into null.
template <class T> std::optional<T> Find(const std::string& path, std::string_view name)
{
    const Group* group = FindValue(TheStore().groups, path);
    const T* value = group ? std::get_if<T>(FindValue(*group, name)) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

// Answers whether that changed anything.
bool Put(const std::string& path, std::string_view name, Value value)
{
    // try_emplace leaves an existing entry alone, which also keeps the first spelling of its name.
    const auto [entry, isNew] = TheStore().groups[path].try_emplace(std::string(name), value);
    // Stores the new value and compares the old one with it. A number replaced by text counts as a
    // change.
    return isNew || std::exchange(entry->second, value) != value;
}

} // namespace

std::string DefaultSettingsFile()
{
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_CONFIG_HOME counts as unset. Then comes .config under HOME or, without HOME,
    // under the current directory.
    const std::string folder = configHome && *configHome ? configHome : std::string(home ? home : ".") + "/.config";
    return folder + "/vornakel/settings.ini";
}

void OpenSettings(std::string diskPath)
{
    Store& store = TheStore();
    // Drops all groups read or set before. If the file cannot be read the store stays empty, but
    // the path is kept for later saving.
    store = {.file = std::move(diskPath)};
    RemoveStaleTemporaryFiles(std::filesystem::path(store.file).parent_path());
    if (const std::optional<Bytes> bytes = ReadWholeFile(store.file))
        Parse(AsText(*bytes), store);
}

SettingsKey::SettingsKey(std::string_view path) : m_path(path) {}

// Saving waits until the key goes away, so a run of changes through one key costs one write, and
// no change costs none.
SettingsKey::~SettingsKey()
{
    if (m_changed)
        Save(TheStore());
}

bool SettingsKey::Exists() const
{
    // A group appears with its first setting and stays in the store even after Remove has taken
    // the last one.
    return TheStore().groups.contains(m_path);
}

std::optional<int32_t> SettingsKey::GetInt(std::string_view name) const
{
    return Find<int32_t>(m_path, name);
}

std::optional<float> SettingsKey::GetFloat(std::string_view name) const
{
    const std::optional<int32_t> bits = GetInt(name);
    return bits ? std::optional(std::bit_cast<float>(*bits)) : std::nullopt;
}

std::optional<std::string> SettingsKey::GetText(std::string_view name) const
{
    return Find<std::string>(m_path, name);
}

void SettingsKey::SetInt(std::string_view name, int32_t value)
{
    // The |= keeps an earlier change on record when this call alters nothing.
    m_changed |= Put(m_path, name, value);
}

// Stores the bits of the float as a number, so it comes back exactly: 1.0 is written as
// 1065353216. GetInt on such a name gives those bits.
void SettingsKey::SetFloat(std::string_view name, float value)
{
    SetInt(name, std::bit_cast<int32_t>(value));
}

void SettingsKey::SetText(std::string_view name, std::string_view value)
{
    m_changed |= Put(m_path, name, std::string(value));
}

void SettingsKey::Remove(std::string_view name)
{
    // Looks the group up instead of indexing, which would create it.
    if (Group* group = FindValue(TheStore().groups, m_path))
        m_changed |= group->erase(std::string(name)) > 0;
}
