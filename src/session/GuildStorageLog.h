// The guild storage's log of what went in and out, as the server last sent it. Its window shows it once.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct GUILD_STORAGE_LOG {
    static constexpr int kPutIn = 1;

    int m_id = 0;
    int m_amount = 0;
    int m_direction = 0; // kPutIn, or anything else for taken out
    std::string m_text1; // the character
    std::string m_text2; // the time, as text that sorts
    std::string m_itemDisplayName;
    int m_itemId = 0;
    int m_itemValue = 0;
    int m_itemFlag = 0;
    int m_itemLevel = 0;
    std::array<int, 4> m_cards{};
    bool m_highlight = false; // drawn in red
};

struct GuildStorageLogs {
    enum List { kAll, kPutIn, kTakenOut, kListCount };

    std::array<std::vector<GUILD_STORAGE_LOG>, kListCount> lists;

    void Clear() { lists = {}; }
    // Orders the whole log by time and splits it by direction into the other two lists.
    void Finish();
};

GuildStorageLogs& GuildStorageLog();
