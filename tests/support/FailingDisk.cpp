// Read-only folders and full disks for tests, also when the tests run as root.
#include "support/FailingDisk.h"

#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Root writes anywhere by this capability; without it in the thread's effective set, permissions count for root too.
// It stays permitted, so it can be taken back.
bool SetWriteOverride(bool on)
{
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    const unsigned bit = 1u << CAP_DAC_OVERRIDE;
    if (!(data[0].permitted & bit) || bool(data[0].effective & bit) == on)
        return false;
    data[0].effective = on ? data[0].effective | bit : data[0].effective & ~bit;
    return syscall(SYS_capset, &header, data) == 0;
}

constexpr fs::perms kWriting = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

} // namespace

ReadOnlyFolder::ReadOnlyFolder(const fs::path& folder)
{
    const auto keep = [&](const fs::path& path) {
        const fs::file_status status = fs::symlink_status(path);
        if (fs::is_symlink(status))
            return;
        m_kept.emplace_back(path, status.permissions());
        fs::permissions(path, kWriting, fs::perm_options::remove);
    };
    keep(folder);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        keep(entry.path());
    m_overrideDropped = SetWriteOverride(false);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (m_overrideDropped)
        SetWriteOverride(true);
    for (const auto& [path, permissions] : m_kept)
        fs::permissions(path, permissions);
}

FullDisk::FullDisk(unsigned long bytesPerFile)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_previousLimit = limit.rlim_cur;
    // Otherwise the signal ends the process instead of failing the write.
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = bytesPerFile;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_previousLimit;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_previousHandler);
}
