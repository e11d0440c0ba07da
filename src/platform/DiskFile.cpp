// Reading, appending to and safely replacing disk files.
#include "platform/DiskFile.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Wraps POSIX descriptors in small owners, where -1 stands for closed. AtomicFile writes under a
// temporary name beside the target and renames it on Commit, so a reader finds the old file or the
// complete new one; a failed Write or a missing Commit removes the temporary. The two Remove
// functions clear temporaries of ended processes, reading the writer's number back out of the name
// that TemporaryPathOf built. ReadWholeFile and WriteWholeFile are short uses of these classes.
constexpr mode_t kNewFileMode = 0666; // less the user's umask

// A single write may take only part of the bytes or be interrupted, so the loop goes on with the
// rest. A result of 0 counts as failure, which keeps it from spinning; empty input succeeds at
// once.
bool WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool WriteAllAt(int descriptor, uint64_t offset, std::string_view bytes)
{
    while (!bytes.empty()) {
        // pwrite leaves the descriptor's own position alone, so the offset is moved on by hand.
        const ssize_t written = pwrite(descriptor, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(written));
        offset += static_cast<uint64_t>(written);
    }
    return true;
}

constexpr std::string_view kTemporaryEnding = ".tmp";

// The name under which a file is written until it is complete: "name.PID-N.tmp".
std::string TemporaryPathOf(const std::string& path)
{
    // Tells apart two files that this process writes for the same path at once.
    static std::atomic<unsigned> serial;
    return fmt::format("{}.{}-{}{}", path, getpid(), serial++, kTemporaryEnding);
}

bool IsNumber(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
}

// The process that was writing a file of that name, or nothing for a name of another pattern.
std::optional<pid_t> WriterOfTemporary(std::string_view fileName)
{
    if (!fileName.ends_with(kTemporaryEnding))
        return std::nullopt;
    // "save.dat.812-3.tmp" becomes "save.dat.812-3": the text between the last dot and the last
    // dash is process 812, and 3 is the serial.
    fileName.remove_suffix(kTemporaryEnding.size());
    const size_t dot = fileName.rfind('.');
    const size_t dash = fileName.rfind('-');
    if (dot == std::string_view::npos || dot == 0 || dash == std::string_view::npos || dash < dot)
        return std::nullopt;
    const std::string_view process = fileName.substr(dot + 1, dash - dot - 1);
    pid_t writer = 0;
    // The digit check keeps out a minus sign, which from_chars would take; too large a number
    // fails in from_chars. Zero is refused because kill would read it as the caller's process
    // group.
    if (!IsNumber(process) || !IsNumber(fileName.substr(dash + 1)) ||
        std::from_chars(process.data(), process.data() + process.size(), writer).ec != std::errc() || writer <= 0)
        return std::nullopt;
    return writer;
}

// A process of another user counts too; one that has ended and another that now has its number cannot be told
// apart, so such a file waits for a later start.
bool IsRunning(pid_t process)
{
    // Signal 0 delivers nothing and just tests whether the process can be reached.
    return process == getpid() || kill(process, 0) == 0 || errno == EPERM;
}

void RemoveIfStale(const fs::path& path)
{
    const std::optional<pid_t> writer = WriterOfTemporary(path.filename().string());
    struct stat status {};
    // lstat judges a symbolic link itself, not its target.
    if (writer && lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid() &&
        !IsRunning(*writer))
        unlink(path.c_str());
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char letter) { return std::tolower(static_cast<unsigned char>(letter)); };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

void RemoveStaleTemporaryFiles(const std::string& folder)
{
    std::error_code error;
    // A missing folder or a failing step sets the error and ends the loop quietly.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        RemoveIfStale(entry->path());
}

void RemoveStaleTemporaryFilesBelow(const std::string& folder, std::initializer_list<std::string_view> skipped)
{
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const auto isNamed = [&](std::string_view skippedName) { return EqualsIgnoringCase(name, skippedName); };
        // Depth 0 means the folder's own entries, so a folder of the same name further down is
        // still searched.
        const bool isSkipped = entry.depth() == 0 && std::ranges::any_of(skipped, isNamed);
        if (isSkipped)
            entry.disable_recursion_pending();
        else
            RemoveIfStale(entry->path());
    }
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

bool ReadOnlyFile::Open(const std::string& path)
{
    if (m_descriptor >= 0)
        close(m_descriptor);
    // Cleared first, so that after a failed opening Read has no bytes to give.
    m_size = 0;
    // Without O_NONBLOCK, opening a pipe would wait for its writer.
    m_descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat status {};
    if (m_descriptor < 0 || fstat(m_descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    m_size = static_cast<uint64_t>(status.st_size);
    return true;
}

std::optional<Bytes> ReadOnlyFile::Read(uint64_t offset, uint64_t length) const
{
    // Subtracting avoids the wrap that offset + length could have: with 100 bytes, offset 90 and
    // length 20, the 20 exceeds the 10 left.
    if (offset > m_size || length > m_size - offset)
        return std::nullopt;
    Bytes bytes(length);
    for (size_t done = 0; done < length;) {
        // pread takes its own offset, so threads can share the descriptor.
        const ssize_t got = pread(m_descriptor, bytes.data() + done, length - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        // A result of 0 means that the file shrank after Open; the part already read is dropped.
        if (got <= 0)
            return std::nullopt;
        done += static_cast<size_t>(got);
    }
    return bytes;
}

AtomicFile::AtomicFile(std::string path) : m_path(std::move(path))
{
    m_temporaryPath = TemporaryPathOf(m_path);
    m_descriptor = open(m_temporaryPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
}

AtomicFile::~AtomicFile()
{
    // Does nothing after Commit, which leaves the descriptor at -1.
    Discard();
}

bool AtomicFile::Write(std::string_view bytes)
{
    if (IsOpen() && !WriteAll(m_descriptor, bytes))
        Discard();
    return IsOpen();
}

bool AtomicFile::WriteAt(uint64_t offset, std::string_view bytes)
{
    return IsOpen() && WriteAllAt(m_descriptor, offset, bytes);
}

bool AtomicFile::Commit()
{
    if (!IsOpen())
        return false;
    // Closing can still bring up a write error, so it comes before the rename; on failure the
    // target keeps its old content.
    const bool closed = close(m_descriptor) == 0;
    m_descriptor = -1;
    if (closed && std::rename(m_temporaryPath.c_str(), m_path.c_str()) == 0)
        return true;
    unlink(m_temporaryPath.c_str());
    return false;
}

void AtomicFile::Discard()
{
    if (!IsOpen())
        return;
    close(m_descriptor);
    m_descriptor = -1;
    unlink(m_temporaryPath.c_str());
}

InPlaceFile::InPlaceFile(const std::string& path)
{
    m_descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
}

InPlaceFile::~InPlaceFile()
{
    Close();
}

bool InPlaceFile::WriteAt(uint64_t offset, std::string_view bytes)
{
    return IsOpen() && WriteAllAt(m_descriptor, offset, bytes);
}

bool InPlaceFile::Close()
{
    if (!IsOpen())
        return false;
    const bool closed = close(m_descriptor) == 0;
    m_descriptor = -1;
    return closed;
}

std::optional<Bytes> ReadWholeFile(const std::string& path)
{
    ReadOnlyFile file;
    return file.Open(path) ? file.Read(0, file.Size()) : std::nullopt;
}

bool WriteWholeFile(const std::string& path, std::string_view bytes)
{
    AtomicFile file(path);
    return file.Write(bytes) && file.Commit();
}

bool AppendToDiskFile(const std::string& path, std::string_view bytes)
{
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kNewFileMode);
    if (descriptor < 0)
        return false;
    const bool written = WriteAll(descriptor, bytes);
    // Closing stands first in the expression so that it happens even after a failed write.
    return close(descriptor) == 0 && written;
}
