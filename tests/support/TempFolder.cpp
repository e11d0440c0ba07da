// Temporary folders for tests.
#include "support/TempFolder.h"

#include "core/Paths.h"
#include "platform/DiskFile.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

// Makes a uniquely named folder through mkdtemp, resolves names inside it and removes it with its
// contents at the end. TempClientFolder also redirects the client folder, and restores the
// previous one before the base destructor deletes its own, so nested ones must end in reverse
// order.
TempFolder::TempFolder() : m_path((fs::temp_directory_path() / "vornakel-XXXXXX").string())
{
    if (!mkdtemp(m_path.data()))
        throw std::runtime_error("Cannot create " + m_path);
}

TempFolder::~TempFolder()
{
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code error;
    fs::remove_all(m_path, error);
}

std::string TempFolder::PathOf(std::string_view name) const
{
    return m_path + '/' + std::string(name);
}

void TempFolder::Write(std::string_view name, std::string_view text) const
{
    const std::string path = PathOf(name);
    fs::create_directories(fs::path(path).parent_path());
    if (!WriteWholeFile(path, text))
        throw std::runtime_error("Cannot write " + path);
}

void TempFolder::Write(std::string_view name, ByteView bytes) const
{
    Write(name, AsText(bytes.Span()));
}

std::string TempFolder::Read(std::string_view name) const
{
    return std::string(AsText(ReadWholeFile(PathOf(name)).value_or(Bytes())));
}

bool TempFolder::Exists(std::string_view name) const
{
    return fs::exists(PathOf(name));
}

TempClientFolder::TempClientFolder() : m_previous(ClientFolder())
{
    SetClientFolder(Path());
}

TempClientFolder::~TempClientFolder()
{
    SetClientFolder(m_previous);
}
