// A session in an empty client folder, without modes, windows or tables.
#pragma once

#include "core/FileMgr.h"
#include "script/CLuaBridge.h"
#include "session/CGuildInfo.h"
#include "session/CSession.h"
#include "support/SteppedClock.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

// Gives each test a session with its own temporary folder, clock and file manager, and helpers
// that run script text, build items and print item lists. Guild data, skill cooldowns and time
// limits are globals outside the session, so the constructor empties them; otherwise a test would
// see what an earlier one left.
class BareSession : public testing::Test {
protected:
    BareSession()
    {
        g_guildInfo = CGuildInfo{};
        g_skillCooltimeList = SkillCooltimeList{};
        g_timeLimitList.clear();
    }

    void RunScript(std::string_view source)
    {
        // A second script overwrites test.lua but runs in the bridge that is already open.
        if (!LuaBridge().IsOpen())
            LuaBridge().Open();
        m_folder.Write("test.lua", source);
        ASSERT_TRUE(LuaBridge().LoadFile("test", ScriptPlace::Client));
    }

    static ITEM_INFO Item(int index, int id, int count, int wearLocation = 0)
    {
        ITEM_INFO item;
        item.m_itemIndex = index;
        item.m_count = count;
        item.m_wearLocation = wearLocation;
        item.m_isIdentified = true;
        item.SetItemId(id);
        return item;
    }

    // As "index:id x count".
    static std::vector<std::string> Rows(const ItemList& list)
    {
        std::vector<std::string> rows;
        for (const ITEM_INFO& item : list)
            rows.push_back(fmt::format("{}:{}x{}", item.m_itemIndex, item.m_itemName, item.m_count));
        return rows;
    }

    TempClientFolder m_folder;
    SteppedClock m_clock;
    CFileMgr m_files;
    CSession m_session;
};
