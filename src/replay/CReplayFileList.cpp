#include "replay/CReplayFileList.h"

#include "base/Format.h"
#include "base/Text.h"
#include "core/Paths.h"
#include "replay/CReplayMgr.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::string_view kFolder = "Replay";
constexpr std::string_view kExtension = ".vrp";
constexpr std::string_view kAutomaticPrefix = "VornakelReplay_";
// "VornakelReplay_0001.vrp": the number stands at 15 to 18 of 23 characters.
constexpr size_t kNumberedNameLength = 23;
constexpr size_t kNumberAt = 15;
constexpr size_t kNumberDigits = 4;
constexpr int kLastNumber = 9999;
constexpr size_t kLongestPath = 259;

int NumberOf(std::string_view name)
{
    if (name.size() != kNumberedNameLength)
        return 0;
    return std::atoi(std::string(name.substr(kNumberAt, kNumberDigits)).c_str());
}

std::string InFolder(std::string_view name)
{
    return FormatString("%s\\%s", kFolder, name);
}

std::string NumberedName(int number)
{
    return FormatString("%s%04d%s", kAutomaticPrefix, number, kExtension);
}

} // namespace

bool CReplayFileList::SetReplayMgr(CReplayMgr* manager)
{
    if (!manager)
        return false;
    m_manager = manager;
    return true;
}

const std::string* CReplayFileList::SetPath(std::string_view name)
{
    if (!m_userDefinedName || name.data() == nullptr)
        return nullptr;
    m_path = name;
    return &m_path;
}

bool CReplayFileList::Select(int entry)
{
    if (entry < 0)
        return false;
    m_selected = std::min(entry, static_cast<int>(m_entries.size()) - 1);
    return true;
}

const std::string* CReplayFileList::GetEntryName(int entry) const
{
    return static_cast<size_t>(entry) < m_entries.size() ? &m_entries[entry].name : nullptr;
}

void CReplayFileList::Clear()
{
    m_selected = -1;
    m_entries.clear();
}

bool CReplayFileList::Scan()
{
    Clear();
    // The listing matches in any letter case; only the exact extension counts. Its order, by name ignoring case, is
    // the chooser's and the numbering's.
    for (std::string& name : ListFiles(kFolder, "*.vrp")) {
        if (name.size() >= kExtension.size() && name.ends_with(kExtension))
            m_entries.push_back({.number = NumberOf(name), .name = std::move(name)});
    }
    return true;
}

bool CReplayFileList::NameExists() const
{
    // The resolver finds files in any letter case, so a name that differs only in case is the same file.
    const std::string wanted = m_path + std::string(kExtension);
    return std::ranges::any_of(m_entries,
                               [&](const REPLAY_FILE_ENTRY& entry) { return EqualsNoCase(entry.name, wanted); });
}

int CReplayFileList::MakeFileName()
{
    Scan();
    if (m_userDefinedName) {
        const std::string path = InFolder(m_path + std::string(kExtension));
        // Only a separator could lead out of the folder; dots and the rest of the name are the player's.
        const bool fits = m_path.find_first_of("\\/") == std::string::npos && path.size() <= kLongestPath;
        const bool taken = fits && m_repeatedNameCheck && NameExists();
        if (!fits || taken) {
            m_path.clear();
            return taken ? kNameExists : 0;
        }
        m_path = path;
        return 1;
    }
    // One pass over the list in its order; a number already taken on the disk, by a file that the list leaves out or
    // that sorts before a lower number, is passed over too, since a new recording empties the file it opens.
    int number = 1;
    for (const REPLAY_FILE_ENTRY& entry : m_entries) {
        if (entry.number == number)
            ++number;
    }
    for (; number <= kLastNumber; ++number) {
        if (!IsDiskFile(InFolder(NumberedName(number)))) {
            m_path = InFolder(NumberedName(number));
            return 1;
        }
    }
    m_path.clear();
    return 0;
}

int CReplayFileList::Open(int mode)
{
    if (!m_manager)
        return 0;
    if (mode == kReplayRead) {
        if (m_selected >= 0 && !m_entries.empty())
            m_path = InFolder(m_entries[m_selected].name);
        return m_manager->OpenFile(m_path, kReplayRead) ? 1 : 0;
    }
    const int made = MakeFileName();
    if (made != 1)
        return made;
    return m_manager->OpenFile(m_path, kReplayWrite) ? 1 : 0;
}
