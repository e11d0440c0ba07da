// Reading, appending to and safely replacing disk files.
#include "platform/DiskFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kNewFileMode = 0666; // less the user's umask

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

} // namespace

ReadOnlyFile::~ReadOnlyFile()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

bool ReadOnlyFile::Open(const std::string& path)
{
    if (m_descriptor >= 0)
        close(m_descriptor);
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
    if (offset > m_size || length > m_size - offset)
        return std::nullopt;
    Bytes bytes(length);
    for (size_t done = 0; done < length;) {
        const ssize_t got = pread(m_descriptor, bytes.data() + done, length - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return std::nullopt;
        done += static_cast<size_t>(got);
    }
    return bytes;
}

AtomicFile::AtomicFile(std::string path) : m_path(std::move(path))
{
    static std::atomic<unsigned> serial;
    m_temporaryPath = m_path + '.' + std::to_string(getpid()) + '-' + std::to_string(serial++) + ".tmp";
    m_descriptor = open(m_temporaryPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
}

AtomicFile::~AtomicFile()
{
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
    while (IsOpen() && !bytes.empty()) {
        const ssize_t written = pwrite(m_descriptor, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(written));
        offset += static_cast<uint64_t>(written);
    }
    return IsOpen();
}

bool AtomicFile::Commit()
{
    if (!IsOpen())
        return false;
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
    return close(descriptor) == 0 && written;
}
