// Resolves game names one folder at a time, through an index of each folder that is rebuilt when the folder changes.
#include "core/Paths.h"

#include "base/CodePage.h"
#include "base/Report.h"
#include "base/Text.h"
#include "platform/DiskFile.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {

using Parts = std::vector<std::string_view>;

// The folders and the file of a name with "." and ".." worked out. A backslash always separates: code page 949
// never has one inside a character, and no other reading may let one slip through.
std::optional<Parts> SplitPath(std::string_view name)
{
    // The system's file calls stop at a NUL and would then open another name than the one checked
    // here.
    if (name.find('\0') != std::string_view::npos)
        return std::nullopt;
    Parts parts;
    while (!name.empty()) {
        const std::string_view part = name.substr(0, name.find_first_of("\\/"));
        // Takes the separator along with the part; the min covers the last part, which has none
        // after it.
        name.remove_prefix(std::min(part.size() + 1, name.size()));
        if (part == "..") {
            // A name may not climb above its start: "a\..\b" gives "b", while "a\..\..\b" is
            // refused as a whole.
            if (parts.empty())
                return std::nullopt;
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            // Empty parts are dropped, so doubled separators do no harm and a leading one does not
            // make the name absolute.
            parts.push_back(part);
        }
    }
    return parts;
}

// Folds by the Korean code page whatever the service uses, so that the keys of an index and the
// names looked up in it agree.
std::string Fold(std::string_view part)
{
    return ToLower(part, CodePage::Korean);
}

std::optional<std::string> InCodePage(const std::string& diskName, CodePage page)
{
    std::string name = FromUtf8(diskName, page);
    // A character that the page lacks does not survive the way there and back; such a name has no
    // form in this page.
    return ToUtf8(name, page) == diskName ? std::optional(std::move(name)) : std::nullopt;
}

std::string GameNameOf(const std::string& diskName)
{
    // Tries the service's page, then the Korean one, then keeps the disk name. FolderIndex files
    // an entry under these same forms, so a listed name can be looked up again.
    if (auto name = InCodePage(diskName, ServiceCodePage()))
        return *name;
    return InCodePage(diskName, CodePage::Korean).value_or(diskName);
}

std::string DiskNameOf(std::string_view part)
{
    std::string diskName = ToUtf8(part);
    // A part that the conversion would alter keeps its own bytes instead of turning into a
    // different name.
    return FromUtf8(diskName) == part ? diskName : std::string(part);
}

// An error ends the walk without a word, and a folder that cannot be opened simply has no entries.
template <class Visit> void ForEachEntry(const std::string& folder, Visit visit)
{
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error))
        visit(*entry);
}

// Maps the folded names of one folder to their spelling on disk, so that lookups ignore case on
// every file system. Adding, removing or renaming an entry changes the folder's time, which tells
// Find to scan again.
class FolderIndex {
public:
    // The name on disk of an entry of the folder.
    const std::string* Find(const std::string& folder, std::string_view part)
    {
        std::error_code error;
        const fs::file_time_type modified = fs::last_write_time(folder, error);
        if (error)
            return nullptr;
        // The page counts too, because the names filed by Scan depend on it.
        if (!m_settled || modified != m_modified || m_page != ServiceCodePage())
            Scan(folder, modified);
        const auto found = m_names.find(Fold(part));
        // Points into m_names, which the next Scan clears; Resolve therefore copies the name while
        // it still holds the lock.
        return found == m_names.end() ? nullptr : &found->second;
    }

private:
    void Scan(const std::string& folder, fs::file_time_type modified)
    {
        // File times move in coarse steps: a folder that has only just changed can change again under the same time.
        constexpr auto kTimeStep = std::chrono::milliseconds(20);
        // A folder changed 5 ms ago stays unsettled and is scanned again at the next Find; one
        // changed a second ago is trusted until its time moves.
        m_settled = std::chrono::abs(fs::file_time_type::clock::now() - modified) > kTimeStep;
        // This time was read before the listing, so a change made during the scan shows up later
        // as a newer time.
        m_modified = modified;
        m_page = ServiceCodePage();
        m_names.clear();
        ForEachEntry(folder, [&](const fs::directory_entry& entry) {
            const std::string diskName = entry.path().filename().string();
            Add(diskName, diskName);
            for (CodePage page : {CodePage::Korean, m_page}) {
                if (const auto name = InCodePage(diskName, page))
                    Add(*name, diskName);
            }
        });
    }

    // Of names that differ only in case, the same one wins on every file system.
    void Add(std::string_view name, const std::string& diskName)
    {
        std::string& kept = m_names[Fold(name)];
        // The greater name in byte order is kept, whatever order the system lists them in: of
        // "Data" and "data" it is "data".
        kept = std::max(kept, diskName);
    }

    std::unordered_map<std::string, std::string> m_names;
    fs::file_time_type m_modified;
    CodePage m_page{};
    bool m_settled = false;
};

struct Resolver {
    std::string clientFolder = fs::current_path().string();
    std::mutex mutex;
    std::unordered_map<std::string, FolderIndex> folders; // by disk path
};

Resolver& TheResolver()
{
    // Built at the first use, which is when the current folder is taken as the client folder,
    // until SetClientFolder names another.
    static Resolver resolver;
    return resolver;
}

// Walks down from the client folder and swaps each part for its spelling on disk. If only "Data"
// exists, "DATA\New\a.txt" ends in "Data/New/a.txt"; with mustExist the missing "New" gives
// nothing. An empty name gives the client folder itself.
std::optional<std::string> Resolve(std::string_view name, bool mustExist)
{
    const std::optional<Parts> parts = SplitPath(name);
    if (!parts)
        return std::nullopt;

    Resolver& resolver = TheResolver();
    // Guards the indexes, which even a plain lookup may create or rebuild.
    const std::lock_guard lock(resolver.mutex);
    std::string path = resolver.clientFolder;
    bool exists = true;
    for (std::string_view part : *parts) {
        // Below a missing folder nothing can exist, so the remaining parts are no longer looked
        // up.
        const std::string* diskName = exists ? resolver.folders[path].Find(path, part) : nullptr;
        exists = diskName != nullptr;
        if (!exists && mustExist)
            return std::nullopt;
        path += '/' + (exists ? *diskName : DiskNameOf(part));
    }
    return path;
}

// The client folder itself is never the target of a write or a deletion.
std::optional<std::string> ResolveBelow(std::string_view name, bool mustExist)
{
    std::optional<std::string> path = Resolve(name, mustExist);
    // Names such as "." and "data\.." have no parts left and resolve to exactly this folder.
    return path == ClientFolder() ? std::nullopt : path;
}

// Beyond this many links a path is taken for a loop, as the system takes it.
constexpr int kMostLinksFollowed = 40;

// The path with every link along it followed. The system resolves the parts that exist; the first part that does
// not may still be a link, to something not made yet, which writing would create.
std::optional<fs::path> RealLocation(fs::path path)
{
    std::error_code error;
    for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
        path = fs::weakly_canonical(path, error);
        if (error)
            return std::nullopt;
        fs::path existing;
        auto part = path.begin();
        fs::file_status status;
        for (; part != path.end(); ++part) {
            existing /= *part;
            // Looks at the link itself, not its target, so a link to something missing is still
            // seen as a link.
            status = fs::symlink_status(existing, error);
            if (fs::is_symlink(status) || !fs::exists(status))
                break;
        }
        // Either every part exists or the first missing one is no link, so there is nothing more
        // to follow.
        if (part == path.end() || !fs::is_symlink(status))
            return path;
        const fs::path target = fs::read_symlink(existing, error);
        if (error)
            return std::nullopt;
        fs::path next = existing.parent_path() / target; // an absolute target replaces what comes before it
        // Puts the parts behind the link after its target: with "save" linked to "/other",
        // "/game/save/a/b" becomes "/other/a/b".
        while (++part != path.end())
            next /= *part;
        path = std::move(next);
    }
    return std::nullopt;
}

// Remembers only the last star and, on a mismatch, lets it cover one byte more. For "abcbd" and
// "a*bd" the star covers nothing, then "b", then "bc", after which "bd" fits. A "?" stands for one
// byte, so a two-byte character needs two.
bool MatchesPattern(std::string_view name, std::string_view pattern)
{
    size_t inName = 0;
    size_t inPattern = 0;
    size_t afterStar = std::string_view::npos;
    size_t starEnd = 0; // how much of the name the last star covers
    while (inName < name.size()) {
        const char wanted = inPattern < pattern.size() ? pattern[inPattern] : '\0';
        if (wanted == '*') {
            afterStar = ++inPattern;
            starEnd = inName;
        } else if (wanted == '?' || wanted == name[inName]) {
            ++inName;
            ++inPattern;
        } else if (afterStar != std::string_view::npos) {
            inPattern = afterStar;
            inName = ++starEnd;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars may be left: "a" fits "a**" but not "a?".
    return pattern.find_first_not_of('*', inPattern) == std::string_view::npos;
}

std::vector<std::string> List(std::string_view folder, std::string_view pattern, fs::file_type type)
{
    std::vector<std::string> names;
    const std::optional<std::string> path = FindOnDisk(folder);
    if (!path)
        return names;
    const std::string foldedPattern = ToLower(pattern);
    ForEachEntry(*path, [&](const fs::directory_entry& entry) {
        std::error_code error;
        std::string name = GameNameOf(entry.path().filename().string());
        // The status follows links, so a link to a file is listed as a file; an entry whose status
        // cannot be read matches neither type.
        if (entry.status(error).type() == type && MatchesPattern(ToLower(name), foldedPattern))
            names.push_back(std::move(name));
    });
    // Folders are listed in an order that depends on the file system; sorting gives the same one
    // everywhere.
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return Fold(a) < Fold(b); });
    return names;
}

bool HasType(std::string_view name, fs::file_type type)
{
    std::error_code error;
    const std::optional<std::string> path = FindOnDisk(name);
    return path && fs::status(*path, error).type() == type;
}

} // namespace

// Does not take the resolver's lock, so call it before other threads look up names.
void SetClientFolder(std::string diskPath)
{
    std::error_code error;
    Resolver& resolver = TheResolver();
    // Made absolute so that a later change of the current folder does not move it.
    resolver.clientFolder = fs::absolute(std::move(diskPath), error).string();
    resolver.folders.clear();
}

const std::string& ClientFolder()
{
    return TheResolver().clientFolder;
}

// Works on the text alone, without asking the disk: "Data/./Sprite\..\A.TXT" becomes "data\a.txt".
std::optional<std::string> NormalizePath(std::string_view name)
{
    const std::optional<Parts> parts = SplitPath(name);
    if (!parts)
        return std::nullopt;
    std::string path;
    path.reserve(name.size());
    for (std::string_view part : *parts) {
        if (!path.empty())
            path += '\\';
        path += Fold(part);
    }
    return path;
}

std::optional<std::string> FindOnDisk(std::string_view name)
{
    return Resolve(name, true);
}

std::optional<std::string> DiskPathForWriting(std::string_view name)
{
    return ResolveBelow(name, false);
}

bool IsReallyInClientFolder(const std::string& diskPath)
{
    // The links of both sides are followed, so a client folder that is itself reached through a
    // link still matches.
    const std::optional<fs::path> folder = RealLocation(ClientFolder());
    const std::optional<fs::path> path = RealLocation(diskPath);
    if (!folder || !path)
        return false;
    // Compares whole parts, not text: "/game2/a" does not count as below "/game".
    const auto [inFolder, inPath] = std::mismatch(folder->begin(), folder->end(), path->begin(), path->end());
    // A folder written with a trailing separator ends in an empty part, which may be left
    // unmatched.
    return inFolder == folder->end() || (std::next(inFolder) == folder->end() && inFolder->empty());
}

bool IsDiskFile(std::string_view name)
{
    return HasType(name, fs::file_type::regular);
}

bool IsDiskFolder(std::string_view name)
{
    return HasType(name, fs::file_type::directory);
}

bool SaveFile(std::string_view name, ByteView bytes)
{
    return SaveFile(name, AsText(bytes.Span()));
}

bool SaveFile(std::string_view name, std::string_view text)
{
    const std::optional<std::string> path = DiskPathForWriting(name);
    if (path && WriteWholeFile(*path, text))
        return true;
    ReportUnwritten(name);
    return false;
}

bool AppendToFile(std::string_view name, std::string_view text)
{
    const std::optional<std::string> path = DiskPathForWriting(name);
    if (path && AppendToDiskFile(*path, text))
        return true;
    ReportUnwritten(name);
    return false;
}

void ReportUnwritten(std::string_view name)
{
    ReportOnce("Cannot write " + ToUtf8(name) + "; an older copy is kept");
}

bool DeleteDiskFile(std::string_view name)
{
    std::error_code error;
    const std::optional<std::string> path = FindOnDisk(name);
    // The type is checked first because fs::remove would also delete an empty folder.
    return path && fs::is_regular_file(*path, error) && fs::remove(*path, error);
}

bool RenameDiskFile(std::string_view from, std::string_view to)
{
    // The source must exist, the target need not, and neither may be the client folder.
    const std::optional<std::string> source = ResolveBelow(from, true);
    const std::optional<std::string> target = DiskPathForWriting(to);
    if (!source || !target)
        return false;
    std::error_code error;
    fs::rename(*source, *target, error);
    return !error;
}

bool MakeDirectoryPath(std::string_view folder)
{
    const std::optional<std::string> path = Resolve(folder, false);
    if (!path)
        return false;
    std::error_code error;
    fs::create_directories(*path, error);
    // Asks the disk for the answer, since create_directories returns false for a folder that was
    // already there.
    return fs::is_directory(*path, error);
}

void DeleteFolderTree(std::string_view folder)
{
    std::error_code error;
    // A missing folder and the client folder itself both resolve to nothing and are left alone.
    if (const std::optional<std::string> path = ResolveBelow(folder, true))
        fs::remove_all(*path, error);
}

std::vector<std::string> ListFiles(std::string_view folder, std::string_view pattern)
{
    return List(folder, pattern, fs::file_type::regular);
}

std::vector<std::string> ListFolders(std::string_view folder)
{
    return List(folder, "*", fs::file_type::directory);
}

bool IsPlainFileName(std::string_view name)
{
    // Taken as unsigned, because bytes of 128 and above, as in Korean names, could otherwise be
    // negative and count as control characters.
    const auto isUnsafe = [](unsigned char byte) { return byte < ' ' || byte == '\\' || byte == '/'; };
    // Two dots are refused anywhere, so "a..b" fails as well as "..".
    return !name.empty() && name != "." && name.find("..") == std::string_view::npos &&
           std::none_of(name.begin(), name.end(), isUnsafe);
}
