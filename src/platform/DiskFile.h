// Files by their real disk path. Game code names files through core/Paths.h and core/File.h instead.
#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <initializer_list>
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

// A file written in place under its own name, created or emptied when it is opened, so that what has been written is
// on the disk even when the program ends without closing it.
class InPlaceFile {
public:
    explicit InPlaceFile(const std::string& path);
    InPlaceFile(const InPlaceFile&) = delete;
    InPlaceFile& operator=(const InPlaceFile&) = delete;
    ~InPlaceFile();

    bool IsOpen() const { return m_descriptor >= 0; }
    // A gap before the offset reads as zeros.
    bool WriteAt(uint64_t offset, std::string_view bytes);
    bool Close();

private:
    int m_descriptor = -1;
};

// Removes the temporary files that saves of processes which have ended left behind, killed before they could
// rename them: only names of the AtomicFile pattern, of regular files of this user. Those of a process still
// running, which may be saving into the same folder, are kept. The first looks in the folder alone, the second in
// every folder below it too, but not in those right under it that bear one of the names, in any letter case.
void RemoveStaleTemporaryFiles(const std::string& folder);
void RemoveStaleTemporaryFilesBelow(const std::string& folder, std::initializer_list<std::string_view> skipped);

std::optional<Bytes> ReadWholeFile(const std::string& path);
bool WriteWholeFile(const std::string& path, std::string_view bytes);
bool AppendToDiskFile(const std::string& path, std::string_view bytes);
