// The client folder being generated, and the way an area of the sample world adds its files to it.
//
//     SAMPLE_AREA(Sounds)
//     {
//         folder.Add("wav\\click.wav", MakeClick());
//     }
#pragma once

#include "base/Bytes.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sample {

// Names are as the client spells them: backslashes, code page 949. Adding a name twice is an error (it throws).
class Folder {
public:
    // `sourceFolder` is the repository's sample folder, for the areas that are made from files kept there.
    explicit Folder(std::string sourceFolder = {}) : m_sourceFolder(std::move(sourceFolder)) {}

    // An entry of "data.zvf", named under "data\".
    void Add(std::string_view name, ByteView bytes);
    void Add(std::string_view name, std::string_view text);
    // A file on disk, named under the client folder.
    void AddLoose(std::string_view name, ByteView bytes);
    void AddLoose(std::string_view name, std::string_view text);

    // Whether Add was given this name. Areas run in the order of their names.
    bool Contains(std::string_view name) const;

    // The files below a source folder such as "data/lua", named from there with "/", sorted.
    std::vector<std::string> ListSources(std::string_view folder) const;
    // Throws when the file is missing.
    std::string ReadSource(std::string_view name) const;

    // Writes the archive and the loose files, leaving other files (what a player saved) alone. Throws on failure.
    void WriteTo(const std::string& diskPath) const;

private:
    struct File {
        std::string name;
        std::string content;
    };
    using Files = std::map<std::string, File>; // by lower-cased name

    static void Insert(Files& files, std::string name, std::string_view content);

    std::string m_sourceFolder;
    Files m_archived;
    Files m_loose;
};

using AreaFunction = void (*)(Folder& folder);

bool RegisterArea(std::string_view name, AreaFunction function);
void AddAllAreas(Folder& folder);

} // namespace sample

#define SAMPLE_AREA(name)                                                                                              \
    static void Add##name##Area(::sample::Folder& folder);                                                             \
    [[maybe_unused]] static const bool k##name##AreaRegistered = ::sample::RegisterArea(#name, Add##name##Area);       \
    static void Add##name##Area(::sample::Folder& folder)
