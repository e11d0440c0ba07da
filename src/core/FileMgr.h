// The open archives. Without a file manager, game files come from the disk alone.
#pragma once

#include "base/Singleton.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CArchive;

class CFileMgr : public Singleton<CFileMgr> {
public:
    CFileMgr();
    ~CFileMgr();

    // Opens an archive of the client folder, such as "data.zvf"; on failure `error` names it and says why.
    // Start-up only: the list of archives is not guarded against the loading thread.
    bool AddArchive(std::string_view name, std::string& error);

    // The earliest added archive that holds a normalised path, or null.
    const CArchive* FindArchive(std::string_view path) const;

private:
    std::vector<std::unique_ptr<CArchive>> m_archives;
};

inline CFileMgr& FileMgr()
{
    return CFileMgr::GetInstance();
}
