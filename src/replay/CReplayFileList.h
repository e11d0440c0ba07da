// The replay files in the folder "Replay": the chooser's list and selection, the names of new recordings, and the
// opening of either kind through the replay manager.
#pragma once

#include "base/Singleton.h"
#include "net/LoginRecords.h"

#include <string>
#include <string_view>
#include <vector>

class CReplayMgr;

struct REPLAY_FILE_ENTRY {
    int number = 0;   // of an automatically named file, else 0
    std::string name; // without the folder
};

class CReplayFileList : public Singleton<CReplayFileList> {
public:
    static constexpr int kNameExists = -2;

    // None is refused and keeps the manager it had.
    bool SetReplayMgr(CReplayMgr* manager);
    // Takes a typed name, an empty one too, only while the user-defined name flag is set; nothing otherwise. The result
    // is the path.
    const std::string* SetPath(std::string_view name);
    const std::string& Path() const { return m_path; }
    bool Select(int entry);
    int Selected() const { return m_selected; }
    // Null past the end.
    const std::string* GetEntryName(int entry) const;
    const std::vector<REPLAY_FILE_ENTRY>& Entries() const { return m_entries; }
    void Clear();
    bool Scan();
    bool NameExists() const;
    int MakeFileName();
    // 1 for an opened file, 0 for none, kNameExists for a typed name that is taken.
    int Open(int mode);

    bool m_userDefinedName = true;   // "User Defined File Name"
    bool m_repeatedNameCheck = true; // "Repeated File Check"
    uint32_t m_accountId = 0;        // kept for the chooser
    int m_sex = 0;
    std::vector<SERVER_INFO> m_servers; // the log-in mode's, parked while the chooser is shown

private:
    int m_selected = -1;
    std::vector<REPLAY_FILE_ENTRY> m_entries;
    CReplayMgr* m_manager = nullptr;
    std::string m_path;
};

inline CReplayFileList& ReplayFileList()
{
    return CReplayFileList::GetInstance();
}
