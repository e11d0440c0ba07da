// Finding the skins, choosing one, and unpacking zip skins inside the client.
#include "ui/framework/CSkinMgr.h"

#include "base/Numeric.h"
#include "base/Report.h"
#include "base/Text.h"
#include "core/Paths.h"
#include "core/ResMgr.h"
#include "script/Localization.h"
#include "session/SessionOptions.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <optional>

#include <sys/stat.h>

namespace {

constexpr std::string_view kSkinFolder = "skin";
constexpr std::string_view kTempFolder = "_tmpskin_";
constexpr std::string_view kZipExtension = ".zip";
// Interface pictures are small; an entry that claims more is not a picture.
constexpr zip_uint64_t kLargestEntry = 64u << 20;

const std::string kBasicName{kBasicSkinName};

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only ASCII letters fold, so that a double-byte name is left as it is.
bool HasZipExtension(std::string_view name)
{
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || name.size() - dot != kZipExtension.size())
        return false;
    for (size_t index = 0; index < kZipExtension.size(); ++index) {
        if (AsciiLower(name[dot + index]) != kZipExtension[index])
            return false;
    }
    return true;
}

// A zip skin's name, and each part of an entry's name, becomes one folder or file inside the folder above it.
bool IsFolderNameInside(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

std::string Join(std::string_view folder, std::string_view name)
{
    return std::string(folder) + "\\" + std::string(name);
}

// The entry's name below the skin's folder, or nothing when any part of it could lead elsewhere.
std::optional<std::string> SafeEntryName(std::string_view name, bool& isFolder)
{
    isFolder = !name.empty() && (name.back() == '/' || name.back() == '\\');
    if (isFolder)
        name.remove_suffix(1);
    std::string safe;
    while (true) {
        const size_t cut = name.find_first_of("/\\");
        const std::string_view part = name.substr(0, cut);
        if (!IsFolderNameInside(part))
            return std::nullopt;
        safe += part;
        if (cut == std::string_view::npos)
            return safe;
        safe += '\\';
        name.remove_prefix(cut + 1);
    }
}

bool IsLink(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

bool ExtractEntry(zip_t* archive, zip_uint64_t index, const std::string& target)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) || IsLink(archive, index))
        return false;
    bool isFolder = false;
    const std::optional<std::string> name = SafeEntryName(stat.name, isFolder);
    if (!name)
        return false;
    const std::string place = Join(target, *name);
    if (isFolder)
        return MakeDirectoryPath(place);
    if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > kLargestEntry)
        return false;
    const size_t slash = place.rfind('\\');
    if (!MakeDirectoryPath(place.substr(0, slash)))
        return false;

    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file)
        return false;
    Bytes bytes(stat.size);
    const zip_int64_t read = zip_fread(file, bytes.data(), bytes.size());
    zip_fclose(file);
    return read == static_cast<zip_int64_t>(bytes.size()) && SaveFile(place, bytes);
}

// Every entry lands inside the target, or the unpacking fails as a whole.
bool ExtractAll(const std::string& archiveName, const std::string& target)
{
    const std::optional<std::string> disk = FindOnDisk(archiveName);
    if (!disk)
        return false;
    int error = 0;
    zip_t* archive = zip_open(disk->c_str(), ZIP_RDONLY, &error);
    if (!archive)
        return false;
    bool ok = true;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t index = 0; ok && index < count; ++index)
        ok = ExtractEntry(archive, static_cast<zip_uint64_t>(index), target);
    zip_discard(archive);
    return ok;
}

} // namespace

CSkinMgr::~CSkinMgr()
{
    ForgetLocalizedUIPaths();
    RemoveTempSkinDir();
}

void CSkinMgr::Init(std::string_view storedName)
{
    ForgetLocalizedUIPaths();
    m_skins.clear();
    m_current = kBasicSkin;

    // One listing of folders and files together, in the order of a file system that keeps names sorted without regard
    // to case: a plain listing differs from machine to machine, and so would the options' list and which of two skins
    // of one name wins.
    std::vector<std::pair<std::string, bool>> entries;
    for (std::string& name : ListFolders(kSkinFolder))
        entries.emplace_back(std::move(name), true);
    for (std::string& name : ListFiles(kSkinFolder))
        entries.emplace_back(std::move(name), false);
    std::ranges::stable_sort(entries, [](const auto& a, const auto& b) { return ToLower(a.first) < ToLower(b.first); });

    for (auto& [name, isFolder] : entries) {
        Skin skin;
        if (isFolder) {
            skin.name = name;
            skin.path = "..\\..\\skin\\" + name + "\\";
        } else if (HasZipExtension(name)) {
            skin.name = name.substr(0, name.size() - kZipExtension.size());
            // The name becomes a folder of its own; one that could climb out of "_tmpskin_" is no skin.
            if (!IsFolderNameInside(skin.name))
                continue;
            skin.path = "..\\..\\_tmpskin_\\" + skin.name + "\\";
            skin.archive = name;
        } else {
            continue;
        }
        if (skin.name == storedName)
            m_current = GetSkinCount(); // a later match wins
        m_skins.push_back(std::move(skin));
    }
}

void CSkinMgr::SetCurSkin(int index)
{
    const int previous = m_current;
    m_current = index;
    ForgetLocalizedUIPaths();
    if (index != previous && CResMgr::Exists())
        ResMgr().UnloadByExt("bmp");
}

// An index that names no skin reads as the basic skin.
const std::string& CSkinMgr::GetSkinName(int index) const
{
    const Skin* skin = ElementAt(m_skins, index);
    return skin ? skin->name : kBasicName;
}

const std::string& CSkinMgr::GetSkinPath(int index) const
{
    const Skin* skin = ElementAt(m_skins, index);
    return skin ? skin->path : kBasicName;
}

bool CSkinMgr::UnpackZipSkin()
{
    Skin* skin = ElementAt(m_skins, m_current);
    if (!skin || skin->archive.empty() || skin->unpacked)
        return true;
    const std::string target = Join(kTempFolder, skin->name);
    // Left over from a run that ended early: its pictures serve as they are.
    if (IsDiskFolder(target))
        return true;
    // Without a folder to unpack into nothing has been tried: the next picture asks again.
    if (!MakeDirectoryPath(target))
        return false;
    // An archive that cannot be unpacked whole is not used at all, and not tried again in this run.
    if (!ExtractAll(Join(kSkinFolder, skin->archive), target)) {
        Report(fmt::format("The skin {} could not be unpacked", skin->archive));
        DeleteFolderTree(target);
    }
    skin->unpacked = true;
    return true;
}

void CSkinMgr::RemoveTempSkinDir()
{
    if (IsDiskFolder(kTempFolder))
        DeleteFolderTree(kTempFolder);
}
