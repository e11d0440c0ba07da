// The quest lists as the scripts define them, and scripts that never end a list or cannot answer at all.
#include "script/CLuaBridge.h"
#include "support/Client.h"
#include "ui/social/CQuestMgr.h"

namespace {

constexpr int kStoryKind = 3;

TEST_F(Client, QuestListsTakeTheirShapeFromTheScripts)
{
    EXPECT_EQ(QuestMgr().GetEpisodeCount(kStoryKind), 2);
    EXPECT_EQ(QuestMgr().GetChapterCount(kStoryKind, 0), 2);
    EXPECT_EQ(QuestMgr().GetQuestCount(kStoryKind, 0, 0), 4); // three quests, and one more
    EXPECT_EQ(QuestMgr().GetQuestCount(kStoryKind, 1, 0), 1); // a chapter without quests
    EXPECT_EQ(QuestMgr().GetQuestCount(kStoryKind, 1, 5), 0); // no such chapter
    EXPECT_EQ(QuestMgr().GetEpisodeCount(6), 0);              // a list the scripts leave out

    // Every quest of the lists is known by its id from the start; an id that no list holds is not.
    EXPECT_EQ(QuestMgr().GetQuestText(7003), "The Smith's Errand");
    EXPECT_EQ(QuestMgr().GetQuestTableName(7201), "QF_7201");
    EXPECT_EQ(QuestMgr().GetQuestText(9999), "Error");
    EXPECT_FALSE(QuestMgr().GetQuestInfoById(9999).valid);

    const QUEST_TITLE_INFO quest = QuestMgr().GetQuestInfo(kStoryKind, 0, 0, 2);
    EXPECT_EQ(quest.questId, 7003);
    const QUEST_DETAIL_INFO detail = QuestMgr().GetQuestInfoById(7003);
    EXPECT_TRUE(detail.valid);
    EXPECT_EQ(detail.npcs[0].sprite, "smith");
    EXPECT_EQ(detail.huntTargets[0], "Cave ore");
}

// Quest 5 stands in every list under another title, and its answers give a chapter number of their own.
TEST_F(Client, AQuestInSeveralListsKeepsTheTitleMetFirst)
{
    m_folder.Write("data/LuaFiles514/lua files/quest/Quest_function.lua",
                   "function queryEpisode(kind, n) if n == 1 then return 1, 'E', 'e.bmp' end return n end\n"
                   "function queryChapter(kind, e, n) if n == 1 then return e, 1, 'C' end return e, n end\n"
                   "function queryQuest(kind, e, c, n)\n"
                   "  if n == 1 then return e, 99, 1, 'Title ' .. kind, 'T' .. kind, 5 end\n"
                   "  return e, c, n, nil, nil, 0\n"
                   "end\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(QuestMgr().GetQuestCount(kStoryKind, 0, 0), 2);
    EXPECT_EQ(QuestMgr().GetQuestText(5), "Title 2");
    EXPECT_EQ(QuestMgr().GetQuestTableName(5), "T2");
    EXPECT_EQ(QuestMgr().GetQuestInfo(kStoryKind, 0, 0, 0).title, "Title 3");
    EXPECT_EQ(QuestMgr().GetQuestText(5), "Title 2");
}

TEST_F(Client, AScriptThatNeverEndsAListStopsAtABound)
{
    m_folder.Write("data/LuaFiles514/lua files/quest/Quest_function.lua",
                   "function queryEpisode(kind, n) return n, 'Again', 'x.bmp' end\n"
                   "function queryChapter(kind, e, n) return e, n, nil end\n");
    ASSERT_TRUE(Start());
    EXPECT_GT(QuestMgr().GetEpisodeCount(kStoryKind), 100);
    EXPECT_EQ(QuestMgr().GetChapterCount(kStoryKind, 0), 0);
}

// Quest 2 of the chapter breaks its script; the quests after it are still counted, and the list ends where an answer
// has no title.
TEST_F(Client, AQuestWhoseScriptFailsDoesNotEndItsChapter)
{
    m_folder.Write("data/LuaFiles514/lua files/quest/Quest_function.lua",
                   "asked = ''\n"
                   "function queryEpisode(kind, n) if n == 1 then return 1, 'E', 'e.bmp' end return n end\n"
                   "function queryChapter(kind, e, n) if n == 1 then return e, 1, 'C' end return e, n end\n"
                   "function queryQuest(kind, e, c, n)\n"
                   "  if kind == 3 then asked = asked .. n end\n"
                   "  if n == 2 then error('broken entry') end\n"
                   "  if n == 1 or n == 3 then return e, c, n, 'Quest ' .. n, 'T' .. n, 500 + n end\n"
                   "  return e, c, n, nil, nil, 0\n"
                   "end\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(QuestMgr().GetQuestCount(kStoryKind, 0, 0), 4);
    EXPECT_EQ(LuaBridge().GetGlobalString("asked"), "1234");
    EXPECT_EQ(QuestMgr().GetQuestInfo(kStoryKind, 0, 0, 2).title, "Quest 3");
}

TEST_F(Client, WithoutTheQueryFunctionsTheListsAreEmpty)
{
    m_folder.Write("data/LuaFiles514/lua files/quest/Quest_function.lua", "-- nothing\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(QuestMgr().GetEpisodeCount(kStoryKind), 0);
    EXPECT_EQ(QuestMgr().GetEpisode(kStoryKind, 0).title, "Error");
}

} // namespace
