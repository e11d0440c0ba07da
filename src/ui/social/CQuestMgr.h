// The quest texts of the quest book. The scripts hold them; at start-up the manager walks every quest list that they
// define and keeps its shape: how many episodes, chapters and quests it has, and the title and detail table of each
// quest by its id. The texts of an entry are asked of the scripts again on every look-up.
#pragma once

#include "base/Singleton.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The number of a quest list. The manager's lists are kinds 2 to 6; the quest book keeps 0 and 1 for the player's
// active and inactive quests.
constexpr int kFirstQuestListKind = 2;
constexpr int kQuestListKindCount = 5;

// What the scripts answer for a missing entry, and so what the getters give for one.
constexpr std::string_view kQuestError = "Error";

struct QUEST_TITLE_INFO {
    std::string title{kQuestError};
    std::string text{kQuestError}; // an episode's header picture, a quest's detail table
    int questId = 0;               // of a quest only
};

// One of the two NPCs that a quest names.
struct QuestNpc {
    std::string label;     // shown under the picture; the NPC is shown only with one
    std::string routeName; // for the route guide
    std::string sprite;    // "npc\<sprite>.spr" and ".act"
    int x = -1;            // its cell
    int y = -1;
};

struct QUEST_DETAIL_INFO {
    std::array<QuestNpc, 2> npcs;
    std::string lowerText;
    std::string addedText;
    std::string title;
    std::string description;
    std::string spareText;
    std::array<std::string, 3> huntTargets; // the list ends at the first empty one
    int timeLimitMs = 0;
    int spareValue = 0;
    bool valid = false;
};

class CQuestMgr : public Singleton<CQuestMgr> {
public:
    CQuestMgr();

    // Runs the quest scripts and counts their lists. A missing script or list leaves that kind empty.
    bool setQuestLuaData();

    // Indexes count from 0; an index without an entry gives 0.
    int GetEpisodeCount(int kind) const;
    int GetChapterCount(int kind, int episode) const;
    // The number of quests plus one, or 0 when the chapter has no entry.
    int GetQuestCount(int kind, int episode, int chapter) const;

    QUEST_TITLE_INFO GetEpisode(int kind, int episode) const;
    QUEST_TITLE_INFO GetChapter(int kind, int episode, int chapter) const;
    // Also remembers the quest's title and detail table by its id, for the look-ups below.
    QUEST_TITLE_INFO GetQuestInfo(int kind, int episode, int chapter, int quest);

    // "Error" for an id that no list holds.
    std::string GetQuestTableName(int questId) const;
    std::string GetQuestText(int questId) const;
    QUEST_DETAIL_INFO GetQuestInfoById(int questId) const;

private:
    using Chapters = std::map<int, int>;      // chapter number to quest end
    using Episodes = std::map<int, Chapters>; // episode number to its chapters

    const Chapters* FindChapters(int kind, int episode) const;
    int CountQuests(int kind, int episode, int chapter);
    void Remember(const QUEST_TITLE_INFO& quest);

    std::vector<std::string> m_listNames;
    std::map<int, Episodes> m_episodes; // by list kind
    std::map<int, std::string> m_tableNames;
    std::map<int, std::string> m_titles;
};

inline CQuestMgr& QuestMgr()
{
    return CQuestMgr::GetInstance();
}
