// Files by their real disk path. Game code names files through core/Paths.h and core/File.h instead.
#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A regular file open for reading at any offset, from any thread.
class ReadOnlyFile {
public:
    ReadOnlyFile() = default;
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    ~ReadOnlyFile();

    bool Open(const std::string& path);
    uint64_t Size() const { return m_size; }
    // Nothing unless the whole range is there.
    std::optional<Bytes> Read(uint64_t offset, uint64_t length) const;

private:
    int m_descriptor = -1;
    uint64_t m_size = 0;
};

// A file written under a temporary name, which takes its real name only on Commit.
class AtomicFile {
public:
    explicit AtomicFile(std::string path);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    // False from the first failure on, when the temporary file is gone too.
    bool IsOpen() const { return m_descriptor >= 0; }
    bool Write(std::string_view bytes);
    // Writes at an offset, leaving the position of Write alone; a gap before it reads as zeros. A failure here keeps
    // the file, so that what was written before can still be committed.
    bool WriteAt(uint64_t offset, std::string_view bytes);
    bool Commit();

private:
    void Discard();

    std::string m_path;
    std::string m_temporaryPath;
    int m_descriptor = -1;
};

std::optional<Bytes> ReadWholeFile(const std::string& path);
bool WriteWholeFile(const std::string& path, std::string_view bytes);
bool AppendToDiskFile(const std::string& path, std::string_view bytes);
