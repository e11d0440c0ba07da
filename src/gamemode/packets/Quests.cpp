// The quest journal.
#include "core/DateTime.h"
#include "gamemode/Notices.h"
#include "gamemode/packets/SocialAnswers.h"
#include "ui/social/CQuestMgr.h"

namespace {

void PrintQuestLine(std::string_view text)
{
    PrintChat(text, kChatYellow, ChatKind::Quest);
}

// A row of the display table names the quest, even with an empty title. The table is read on one service only, so
// a quest without a row takes the quest scripts' title, as in the quest book.
std::string TitleOf(uint32_t questId)
{
    if (const QUEST_DISPLAY& display = GetQuestIdDisplay(static_cast<int>(questId)); display.isListed)
        return display.title;
    std::string title = QuestMgr().GetQuestText(static_cast<int>(questId));
    return title != kQuestError ? title : std::string();
}

// The id and the active flag, with which most records begin.
QUEST_INFO ReadQuest(const ByteView& record)
{
    QUEST_INFO quest;
    quest.id = record.U32(0);
    quest.active = record.U8(4);
    return quest;
}

// A time before 1970 gives the date of 1970's first second, with that second's hour and minute.
void SetEnd(QUEST_INFO& quest, int64_t time)
{
    const DateParts end = CDateTime(std::max<int64_t>(time, 0)).GetParts();
    quest.endYear = end.year;
    quest.endMonth = end.month;
    quest.endDay = end.day;
    quest.endHour = time != 0 ? end.hour : 0;
    quest.endMinute = time != 0 ? end.minute : 0;
}

// The end time, the number of hunts, and the hunts. Only the newer form says how many kills each needs, and it
// sends the end time signed.
void ReadMission(QUEST_INFO& quest, const ByteView& mission, bool withGoals)
{
    SetEnd(quest, withGoals ? int64_t{mission.I32(0)} : int64_t{mission.U32(0)});
    // The entry keeps the low byte of the count as it came; only as many hunts as there are slots are copied.
    quest.huntCount = mission.U8(4);
    const int copied = std::clamp<int>(mission.I16(4), 0, static_cast<int>(quest.hunts.size()));
    auto hunt = quest.hunts.begin();
    for (const ByteView& record : CountedRecords(mission, 6, withGoals ? 32 : 30, copied)) {
        hunt->monsterId = record.U32(0);
        hunt->count = record.I16(4);
        if (withGoals)
            hunt->needed = record.I16(6);
        hunt->name = record.Text(withGoals ? 8 : 6, kNameSize);
        ++hunt;
    }
}

void Zc_QuestList(CGameMode&, const PacketView& packet)
{
    Session().ClearQuestList();
    for (const ByteView& record : packet.Records(8, 5))
        Session().SetNotifyEntry(ReadQuest(record));
    Session().RefreshQuestWnds();
}

void Zc_QuestList2(CGameMode&, const PacketView& packet)
{
    constexpr size_t kHeadSize = 15, kHuntSize = 32;
    ByteView rest = packet.Sub(8);
    for (int left = packet.I32(4); left > 0 && rest.Size() >= kHeadSize; --left) {
        QUEST_INFO quest = ReadQuest(rest);
        ReadMission(quest, rest.Sub(9), true);
        Session().SetNotifyEntry(quest);
        rest = rest.Sub(kHeadSize + kHuntSize * static_cast<size_t>(std::max<int>(rest.I16(13), 0)));
    }
    Session().RefreshQuestWnds();
}

void Zc_QuestMissionList(CGameMode&, const PacketView& packet)
{
    for (const ByteView& record : packet.Records(8, 104)) {
        if (QUEST_INFO* quest = Session().FindQuest(record.U32(0)))
            ReadMission(*quest, record.Sub(8), false);
    }
}

void Zc_QuestAdd(CGameMode&, const PacketView& packet)
{
    constexpr int kMsgNewQuest = 1374;
    QUEST_INFO quest = ReadQuest(packet.Sub(2));
    if (Session().FindQuest(quest.id))
        return;
    ReadMission(quest, packet.Sub(11), false);
    Session().SetNotifyEntry(quest);
    Session().RefreshQuestWnds();
    WindowMgr().MakeWindow(WindowId::NotifyQuest);
    PrintQuestLine(GetMsgString(kMsgNewQuest));
}

void Zc_QuestRemove(CGameMode&, const PacketView& packet)
{
    constexpr int kMsgRemoved = 1611;
    const uint32_t id = packet.U32(2);
    std::vector<QUEST_INFO>& quests = Session().m_quests;
    const auto removed = std::ranges::find(quests, id, &QUEST_INFO::id);
    if (removed != quests.end()) {
        quests.erase(removed);
        PrintQuestLine(FormatMsg(kMsgRemoved, TitleOf(id)));
    }
    Session().RefreshQuestWnds();
}

// Gives the hunts that took the counts, of every entry of the quest (a restored journal may hold one twice).
std::vector<QuestHunt> UpdateHunts(const ByteView& record)
{
    std::vector<QuestHunt> updated;
    for (QUEST_INFO& quest : Session().m_quests) {
        if (quest.id != record.U32(0))
            continue;
        for (QuestHunt& hunt : quest.hunts) {
            if (hunt.monsterId != record.U32(4))
                continue;
            hunt.needed = record.I16(8);
            hunt.count = record.I16(10);
            updated.push_back(hunt);
        }
    }
    return updated;
}

void Zc_QuestHuntUpdate(CGameMode& mode, const PacketView& packet)
{
    constexpr int kMsgProgress = 1610;
    for (const ByteView& record : packet.Records(6, 12)) {
        for (const QuestHunt& hunt : UpdateHunts(record)) {
            ShowQuestHuntProgress(mode.m_balloons.notice, hunt.name, hunt.count, hunt.needed);
            PrintQuestLine(FormatMsg(kMsgProgress, TitleOf(record.U32(0)), hunt.name, hunt.count, hunt.needed));
        }
    }
    Session().RefreshQuestWnds();
    Session().RefreshQuestListWnd();
}

void Zc_QuestHuntUpdate2(CGameMode&, const PacketView& packet)
{
    for (const ByteView& record : packet.Records(4, 12))
        UpdateHunts(record);
    Session().RefreshQuestWnds();
}

void Zc_QuestActive(CGameMode&, const PacketView& packet)
{
    for (QUEST_INFO& quest : Session().m_quests) {
        if (quest.id == packet.U32(2))
            quest.active = packet.U8(6);
    }
    Session().RefreshQuestDisplay();
    for (int tab : {0, 1})
        SendToWindow(WindowId::Quest, WindowMsg::RebuildQuestTab, tab);
}

const PacketHandlers kHandlers{
    {0x02b1, Zc_QuestList},   {0x097a, Zc_QuestList2},      {0x02b2, Zc_QuestMissionList}, {0x02b3, Zc_QuestAdd},
    {0x02b4, Zc_QuestRemove}, {0x02b5, Zc_QuestHuntUpdate}, {0x08fe, Zc_QuestHuntUpdate2}, {0x02b7, Zc_QuestActive},
};

} // namespace
