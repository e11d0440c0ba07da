// What the server has told about the player's clan. It outlives a change of map.
#pragma once

#include "base/Singleton.h"

#include <cstdint>
#include <string>
#include <vector>

struct RelatedClan {
    enum class Kind { Ally, Enemy };

    Kind kind = Kind::Ally;
    std::string name;
};

struct ClanInfo {
    bool isMember = false; // the rest means something only while this is set
    uint32_t id = 0;       // also numbers its emblem and illustration
    std::string name;
    std::string masterName;
    std::string mapName;
    int level = 0;
    int membersOnline = 0;
    int memberCount = 0;
    std::vector<RelatedClan> related;
};

class CClanInfoMgr : public Singleton<CClanInfoMgr> {
public:
    void Clear() { m_clan = {}; }

    ClanInfo m_clan;
};

inline CClanInfoMgr& ClanInfoMgr()
{
    return CClanInfoMgr::GetInstance();
}
