// Game files: read whole from an archive or the disk, written to the disk.
#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class AtomicFile;

enum class FileRoot {
    Data,   // the name is under "data\"
    Client, // the name is under the client folder itself
};

enum class FileSource {
    Any, // the archives, then the disk; the other way round when the client information says "readfolder"
    Disk,
    Archive,
};

// Both may be called from any thread.
bool IsFileExist(std::string_view name, FileRoot root = FileRoot::Data, FileSource source = FileSource::Any);
// Nothing when the file is found nowhere (silently) or is damaged (said on standard error).
std::optional<Bytes> LoadFile(std::string_view name, FileRoot root = FileRoot::Data,
                              FileSource source = FileSource::Any);
std::optional<std::string> LoadTextFile(std::string_view name, FileRoot root = FileRoot::Data,
                                        FileSource source = FileSource::Any);

// A file that is read or written piece by piece. LoadFile and SaveFile (core/Paths.h) do the same in one call.
class CFile {
public:
    CFile();
    ~CFile();

    bool Open(std::string_view name, FileRoot root = FileRoot::Data, FileSource source = FileSource::Any);
    // Starts a file under the client folder, which takes the place of an older one at Close. A failure shows the name.
    bool Create(std::string_view name);
    // False, and told on standard error, when a file being written could not be completed; the older one is then
    // untouched.
    bool Close();

    // False, with nothing taken, when fewer bytes remain.
    bool Read(void* destination, size_t length);
    bool Write(ByteView bytes);
    bool Write(std::string_view text);

    size_t Size() const { return m_content.size(); }
    ByteView Content() const { return m_content; }

private:
    Bytes m_content;
    size_t m_position = 0;
    std::unique_ptr<AtomicFile> m_output;
    std::string m_outputName;
};
