// The guild storage log.
#include "session/GuildStorageLog.h"

#include <algorithm>

void GuildStorageLogs::Finish()
{
    std::vector<GUILD_STORAGE_LOG>& all = lists[kAll];
    // Stable, so entries with equal times keep their order of arrival. Sorting before the split
    // leaves both other lists in time order too.
    std::ranges::stable_sort(all, {}, &GUILD_STORAGE_LOG::m_text2);
    lists[kPutIn].clear();
    lists[kTakenOut].clear();
    for (const GUILD_STORAGE_LOG& entry : all)
        lists[entry.m_direction == GUILD_STORAGE_LOG::kPutIn ? kPutIn : kTakenOut].push_back(entry);
}

GuildStorageLogs& GuildStorageLog()
{
    static GuildStorageLogs logs;
    return logs;
}
