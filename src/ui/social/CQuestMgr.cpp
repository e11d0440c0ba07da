// Reading the quest lists out of the quest scripts.
#include "ui/social/CQuestMgr.h"

#include "script/CLuaBridge.h"

#include <optional>

namespace {

// In the order in which they run; a missing one is passed over.
constexpr std::string_view kScripts[] = {
    "lua files\\quest\\EPQuest\\EP_141Quest_List",
    "lua files\\quest\\EPQuest\\QuestInfo\\epsoid141_list",
    "lua files\\quest\\LocalQuest\\LOCAL_MalayaQuest_list",
    "lua files\\quest\\LocalQuest\\QuestInfo\\l_malaya_list",
    "lua files\\quest\\LocalQuest\\LOCAL_DewataQuest_List",
    "lua files\\quest\\LocalQuest\\QuestInfo\\l_dewata_list",
    "lua files\\quest\\Quest_function",
};

// Kinds 2 to 6, in this order.
constexpr std::string_view kListNames[] = {
    "recommend_Quest_list", "__EP_QuestList", "__LOCAL_QuestList", "event_Quest_list", "new_Quest_list",
};

// A script that answers every number would otherwise hold start-up for ever.
constexpr int kMostEntries = 1000;
// A number whose call fails still counts, so that one broken entry does not hide the rest of a list. A run of this
// many failures means the script cannot answer at all (its query function is missing): the list ends where it began.
constexpr int kFailuresEndingAList = 10;

bool IsListKind(int kind)
{
    return kind >= kFirstQuestListKind && kind < kFirstQuestListKind + kQuestListKindCount;
}

// The first number from 1 whose call answers without a title.
template <class Query> int CountEntries(Query query)
{
    int firstFailure = 0;
    for (int n = 1; n < kMostEntries; ++n) {
        std::optional<std::string> title;
        if (!query(n, title)) {
            if (firstFailure == 0)
                firstFailure = n;
            if (n - firstFailure + 1 >= kFailuresEndingAList)
                return firstFailure;
            continue;
        }
        firstFailure = 0;
        if (!title)
            return n;
    }
    return kMostEntries;
}

int CountEpisodes(int kind)
{
    return CountEntries([&](int n, std::optional<std::string>& title) {
        int episode = 0;
        std::optional<std::string> picture;
        return LuaBridge().Call("queryEpisode", {kind, n}, episode, title, picture);
    });
}

int CountChapters(int kind, int episode)
{
    return CountEntries([&](int n, std::optional<std::string>& title) {
        int episodeNo = 0, chapterNo = 0;
        return LuaBridge().Call("queryChapter", {kind, episode, n}, episodeNo, chapterNo, title);
    });
}

// One answer of queryQuest.
struct QuestAnswer {
    bool answered = false;
    int episode = 0;
    int chapter = 0;
    int quest = 0;
    int id = 0;
    std::optional<std::string> title;
    std::optional<std::string> table;
};

QuestAnswer AskQuest(int kind, int episode, int chapter, int quest)
{
    QuestAnswer answer;
    answer.answered = LuaBridge().Call("queryQuest", {kind, episode, chapter, quest}, answer.episode, answer.chapter,
                                       answer.quest, answer.title, answer.table, answer.id);
    return answer;
}

// The chapter number of the answer is not compared: some lists number their chapters on their own.
bool IsQuest(const QuestAnswer& answer, int episode, int quest)
{
    return answer.answered && answer.title && answer.episode == episode && answer.quest == quest;
}

// Without a detail table the quest is still listed, and its details come from the display table.
QUEST_TITLE_INFO TitleOf(const QuestAnswer& answer)
{
    return {.title = *answer.title, .text = answer.table.value_or(std::string(kQuestError)), .questId = answer.id};
}

template <class Map> const typename Map::mapped_type* Find(const Map& map, int key)
{
    const auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

} // namespace

CQuestMgr::CQuestMgr() : m_listNames(std::begin(kListNames), std::end(kListNames)) {}

bool CQuestMgr::setQuestLuaData()
{
    for (std::string_view script : kScripts)
        LuaBridge().LoadFile(script);

    for (size_t position = 0; position < m_listNames.size(); ++position) {
        const int kind = kFirstQuestListKind + static_cast<int>(position);
        const bool exists = LuaBridge().GetGlobalTable(m_listNames[position]);
        LuaBridge().ClearStack();
        if (!exists)
            continue;
        Episodes episodes;
        for (int episode = 1, episodeEnd = CountEpisodes(kind); episode < episodeEnd; ++episode) {
            Chapters& chapters = episodes[episode];
            for (int chapter = 1, chapterEnd = CountChapters(kind, episode); chapter < chapterEnd; ++chapter)
                chapters[chapter] = CountQuests(kind, episode, chapter);
        }
        m_episodes[kind] = std::move(episodes);
    }
    return true;
}

const CQuestMgr::Chapters* CQuestMgr::FindChapters(int kind, int episode) const
{
    const Episodes* episodes = Find(m_episodes, kind);
    return episodes ? Find(*episodes, episode + 1) : nullptr;
}

int CQuestMgr::GetEpisodeCount(int kind) const
{
    const Episodes* episodes = Find(m_episodes, kind);
    return episodes ? static_cast<int>(episodes->size()) : 0;
}

int CQuestMgr::GetChapterCount(int kind, int episode) const
{
    const Chapters* chapters = FindChapters(kind, episode);
    return chapters ? static_cast<int>(chapters->size()) : 0;
}

int CQuestMgr::GetQuestCount(int kind, int episode, int chapter) const
{
    const Chapters* chapters = FindChapters(kind, episode);
    const int* questEnd = chapters ? Find(*chapters, chapter + 1) : nullptr;
    return questEnd ? *questEnd : 0;
}

QUEST_TITLE_INFO CQuestMgr::GetEpisode(int kind, int episode) const
{
    QUEST_TITLE_INFO info;
    if (!IsListKind(kind))
        return info;
    int episodeNo = 0;
    std::optional<std::string> title, picture;
    if (LuaBridge().Call("queryEpisode", {kind, episode + 1}, episodeNo, title, picture) && title &&
        episodeNo == episode + 1) {
        info.title = *title;
        if (picture)
            info.text = *picture;
    }
    return info;
}

QUEST_TITLE_INFO CQuestMgr::GetChapter(int kind, int episode, int chapter) const
{
    QUEST_TITLE_INFO info;
    if (!IsListKind(kind))
        return info;
    int episodeNo = 0, chapterNo = 0;
    std::optional<std::string> title;
    if (LuaBridge().Call("queryChapter", {kind, episode + 1, chapter + 1}, episodeNo, chapterNo, title) && title &&
        episodeNo == episode + 1 && chapterNo == chapter + 1)
        info.title = *title;
    return info;
}

QUEST_TITLE_INFO CQuestMgr::GetQuestInfo(int kind, int episode, int chapter, int quest)
{
    if (!IsListKind(kind))
        return {};
    const QuestAnswer answer = AskQuest(kind, episode + 1, chapter + 1, quest + 1);
    if (!IsQuest(answer, episode + 1, quest + 1))
        return {};
    const QUEST_TITLE_INFO info = TitleOf(answer);
    Remember(info);
    return info;
}

// The first list that names a quest gives its title and table.
void CQuestMgr::Remember(const QUEST_TITLE_INFO& quest)
{
    m_tableNames.try_emplace(quest.questId, quest.text);
    m_titles.try_emplace(quest.questId, quest.title);
}

// Each quest met on the way is remembered, so that look-ups by id work from the start: the tracker names the player's
// quests before the quest book was ever opened, and the quests of a list without a tab are known as well.
int CQuestMgr::CountQuests(int kind, int episode, int chapter)
{
    return CountEntries([&](int n, std::optional<std::string>& title) {
        const QuestAnswer answer = AskQuest(kind, episode, chapter, n);
        if (IsQuest(answer, episode, n))
            Remember(TitleOf(answer));
        title = answer.title;
        return answer.answered;
    });
}

std::string CQuestMgr::GetQuestTableName(int questId) const
{
    const std::string* name = Find(m_tableNames, questId);
    return name ? *name : std::string(kQuestError);
}

std::string CQuestMgr::GetQuestText(int questId) const
{
    const std::string* title = Find(m_titles, questId);
    return title ? *title : std::string(kQuestError);
}

QUEST_DETAIL_INFO CQuestMgr::GetQuestInfoById(int questId) const
{
    QUEST_DETAIL_INFO detail;
    const std::string name = GetQuestTableName(questId);
    if (name == kQuestError)
        return detail;

    std::optional<std::string> firstLabel;
    QuestNpc& first = detail.npcs[0];
    QuestNpc& second = detail.npcs[1];
    auto& [hunt1, hunt2, hunt3] = detail.huntTargets;
    if (!LuaBridge().Call("queryQuestID", {name, questId}, firstLabel, first.routeName, first.sprite, first.x, first.y,
                          second.label, second.routeName, second.sprite, second.x, second.y, detail.lowerText,
                          detail.addedText, detail.title, detail.description, detail.spareText, hunt1, hunt2, hunt3,
                          detail.timeLimitMs, detail.spareValue) ||
        !firstLabel)
        return {};
    first.label = *firstLabel;
    detail.valid = true;
    return detail;
}
