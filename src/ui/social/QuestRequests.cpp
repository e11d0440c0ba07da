// The one request of the quest windows.
#include "ui/social/QuestRequests.h"

#include "net/Send.h"
#include "session/CSession.h"

namespace {

// Looks quests up in the session and, for a held one, sends its opposite state to the server.
constexpr uint16_t kQuestActivePacket = 0x02b6;

} // namespace

const QUEST_INFO* FindHeldQuest(uint32_t questId)
{
    return Session().FindQuest(questId);
}

void RequestQuestSwitch(uint32_t questId)
{
    // An active value of 1 sends 0; any other value sends 1.
    if (const QUEST_INFO* quest = FindHeldQuest(questId))
        SendPacket(Packet(kQuestActivePacket).U32(questId).U8(quest->active == 1 ? 0 : 1));
}
