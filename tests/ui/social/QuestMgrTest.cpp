// The quest lists as the scripts define them, and scripts that never end a list or cannot answer at all.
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
    EXPECT_EQ(QuestMgr().GetQuestText(7003), "Error");        // not asked for yet

    const QUEST_TITLE_INFO quest = QuestMgr().GetQuestInfo(kStoryKind, 0, 0, 2);
    EXPECT_EQ(quest.questId, 7003);
    EXPECT_EQ(QuestMgr().GetQuestText(7003), "The Smith's Errand");
    const QUEST_DETAIL_INFO detail = QuestMgr().GetQuestInfoById(7003);
    EXPECT_TRUE(detail.valid);
    EXPECT_EQ(detail.npcs[0].sprite, "smith");
    EXPECT_EQ(detail.huntTargets[0], "Cave ore");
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

TEST_F(Client, WithoutTheQueryFunctionsTheListsAreEmpty)
{
    m_folder.Write("data/LuaFiles514/lua files/quest/Quest_function.lua", "-- nothing\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(QuestMgr().GetEpisodeCount(kStoryKind), 0);
    EXPECT_EQ(QuestMgr().GetEpisode(kStoryKind, 0).title, "Error");
}

} // namespace
