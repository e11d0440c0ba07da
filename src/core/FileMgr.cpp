// The list of open archives.
#include "core/FileMgr.h"

#include "core/Archive.h"
#include "core/Paths.h"

CFileMgr::CFileMgr() = default;
CFileMgr::~CFileMgr() = default;

bool CFileMgr::AddArchive(std::string_view name, std::string& error)
{
    std::string reason;
    std::unique_ptr<CArchive> archive = CArchive::Open(FindOnDisk(name).value_or(""), reason);
    if (!archive) {
        error = "Cannot open the archive " + std::string(name) + ": " + reason + '.';
        return false;
    }
    // Reached only with an archive that opened, so the list holds no null and FindArchive may use
    // each entry unchecked.
    m_archives.push_back(std::move(archive));
    return true;
}

// Searches in the order of the AddArchive calls. The manager keeps ownership of what it returns.
const CArchive* CFileMgr::FindArchive(std::string_view path) const
{
    for (const std::unique_ptr<CArchive>& archive : m_archives) {
        if (archive->Contains(path))
            return archive.get();
    }
    return nullptr;
}
