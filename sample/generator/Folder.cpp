// Collects the sample world's files and writes them out.
#include "sample/generator/Folder.h"

#include "base/Text.h"
#include "platform/DiskFile.h"
#include "sample/generator/ArchiveWriter.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace sample {
namespace {

// Keeps a registry of areas and gathers their files in memory, so that nothing reaches the disk
// until WriteTo. The registry is a static inside a function because areas register from static
// initialisers in several source files, whose order is not fixed; the first call creates it.
std::map<std::string, AreaFunction>& Areas()
{
    static std::map<std::string, AreaFunction> areas;
    return areas;
}

std::string KeyOf(std::string_view name)
{
    // The code page matters, as the second byte of a Korean letter can have the value of an ASCII
    // capital.
    return ToLower(name, CodePage::Korean);
}

std::string UnderData(std::string_view name)
{
    return "data\\" + std::string(name);
}

void WriteFile(const fs::path& path, std::string_view content)
{
    fs::create_directories(path.parent_path());
    if (!WriteWholeFile(path.string(), content))
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

void Folder::Add(std::string_view name, ByteView bytes)
{
    Add(name, AsText(bytes.Span()));
}

void Folder::Add(std::string_view name, std::string_view text)
{
    Insert(m_archived, UnderData(name), text);
}

void Folder::AddLoose(std::string_view name, ByteView bytes)
{
    AddLoose(name, AsText(bytes.Span()));
}

void Folder::AddLoose(std::string_view name, std::string_view text)
{
    Insert(m_loose, std::string(name), text);
}

bool Folder::Contains(std::string_view name) const
{
    return m_archived.contains(KeyOf(UnderData(name)));
}

void Folder::Insert(Files& files, std::string name, std::string_view content)
{
    // Done before the key is made, so both kinds of slash give one key. The name "wav/Click.wav"
    // from Add is stored as "data\wav\Click.wav" under the key "data\wav\click.wav".
    std::replace(name.begin(), name.end(), '/', '\\');
    if (!files.emplace(KeyOf(name), File{name, std::string(content)}).second)
        throw std::runtime_error(ToUtf8(name, CodePage::Korean) + " is added twice");
}

std::vector<std::string> Folder::ListSources(std::string_view folder) const
{
    const fs::path root = fs::path(m_sourceFolder) / folder;
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            names.push_back(entry.path().lexically_relative(root).string());
    }
    // Directory iteration has no set order. Sorting keeps the output the same between runs, and
    // decides which text wins when two message files share an id.
    std::sort(names.begin(), names.end());
    return names;
}

std::string Folder::ReadSource(std::string_view name) const
{
    const fs::path path = fs::path(m_sourceFolder) / name;
    const std::optional<Bytes> bytes = ReadWholeFile(path.string());
    if (!bytes)
        throw std::runtime_error("cannot read " + path.string());
    return std::string(AsText(*bytes));
}

void Folder::WriteTo(const std::string& diskPath) const
{
    ArchiveWriter archive;
    // The map yields entries by lower-cased name, so the order of Add calls does not affect the
    // archive.
    for (const auto& [key, file] : m_archived)
        archive.Add(file.name, AsBytes(file.content));
    WriteFile(fs::path(diskPath) / "data.zvf", AsText(archive.Finish()));

    for (const auto& [key, file] : m_loose) {
        std::string diskName = ToUtf8(file.name, CodePage::Korean);
        std::replace(diskName.begin(), diskName.end(), '\\', '/');
        WriteFile(fs::path(diskPath) / diskName, file.content);
    }
}

bool RegisterArea(std::string_view name, AreaFunction function)
{
    // Runs during static initialisation, so a repeated name ends the program before main starts.
    if (!Areas().emplace(name, function).second)
        throw std::logic_error("two sample areas are named " + std::string(name));
    return true;
}

void AddAllAreas(Folder& folder)
{
    for (const auto& [name, function] : Areas())
        function(folder);
}

} // namespace sample
