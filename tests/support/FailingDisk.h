// Disks that let the client down: a folder that nobody may write to, root included, and a disk that is full after a
// few bytes of each file. Each holds while it lives.
#pragma once

#include <filesystem>
#include <vector>

// Takes the write permission from a folder and everything below it, but for links, and makes the thread that makes it
// heed that.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder);
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder();

private:
    std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> m_kept;
    bool m_overrideDropped = false;
};

// For the whole process: a write that would take a file past this many bytes fails, as on a full disk, so one that
// starts below it fails midway.
class FullDisk {
public:
    explicit FullDisk(unsigned long bytesPerFile);
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

private:
    unsigned long m_previousLimit = 0;
    void (*m_previousHandler)(int) = nullptr;
};
