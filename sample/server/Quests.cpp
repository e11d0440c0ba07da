// The quest journal: a few quests of the town, which the player can make active and inactive.
#include "sample/server/MapServer.h"

namespace sample {
namespace {

// A character's Journal state is sent whole by SendJournal on the Entered event. Later requests
// set the active flag of a quest through SwitchActive, and CountKill reads that flag before it
// moves a hunt forward, then reports the hunts that moved.
struct Hunt {
    uint32_t monster;
    int count;
    int needed;
    std::string_view name;
};

struct Quest {
    uint32_t id;
    bool active;
    std::vector<Hunt> hunts;
};

// What a character holds; the ids are those of the sample's quest scripts.
struct Journal {
    std::vector<Quest> quests{
        {7001, true, {}},
        {7011, true, {{1002, 1, 3, "Wild thing"}}},
        {7012, true, {{1002, 0, 5, "Wild thing"}, {1004, 2, 2, "Crag golem"}}},
        {7002, false, {}},
    };
};

constexpr size_t kQuestHead = 15;
constexpr size_t kHuntSize = 32;
constexpr size_t kNameWidth = 24;

void SendJournal(Visitor& player)
{
    const Journal& journal = player.m_character->State<Journal>();
    // The size is needed before the packet is made, because a Reply does not grow. The starting
    // journal has four quests with three hunts in all: 8 + 4 * 15 + 3 * 32 = 164 bytes.
    size_t size = 8;
    for (const Quest& quest : journal.quests)
        size += kQuestHead + kHuntSize * quest.hunts.size();
    Reply list = Reply::Variable(0x097a, size);
    list.U32(4, journal.quests.size());
    size_t at = 8;
    for (const Quest& quest : journal.quests) {
        // Bytes 5 to 12 of the quest's head are not written and stay zero.
        list.U32(at, quest.id).U8(at + 4, quest.active).U16(at + 13, quest.hunts.size());
        at += kQuestHead;
        for (const Hunt& hunt : quest.hunts) {
            list.U32(at, hunt.monster).U16(at + 4, hunt.count).U16(at + 6, hunt.needed);
            list.Text(at + 8, kNameWidth, hunt.name);
            at += kHuntSize;
        }
    }
    player.Send(list);
}

void SwitchActive(Visitor& player, ByteView request)
{
    // An id that is not in the journal changes nothing and gets no reply.
    for (Quest& quest : player.m_character->State<Journal>().quests) {
        if (quest.id != request.U32(2))
            continue;
        quest.active = request.U8(6) != 0;
        player.Send(Reply(0x02b7, 7).U32(2, quest.id).U8(6, quest.active));
    }
}

const Answers kAnswers{Stage::Map, {{0x02b6, SwitchActive}}};
const Hook kJournal{Event::Entered, SendJournal};

} // namespace

// The job is matched against the hunts' monster ids. A kill of 1002 in the starting journal moves
// 7011 from 1 to 2 and 7012 from 0 to 1, so one packet of 6 + 12 * 2 = 30 bytes goes out. A kill
// of 1004 sends nothing, as that hunt is already at 2 of 2.
void CountKill(Visitor& player, int job)
{
    constexpr size_t kCountSize = 12;
    // The pointers stay valid because no hunt is added or removed before the packet is built.
    std::vector<std::pair<uint32_t, const Hunt*>> counted;
    for (Quest& quest : player.m_character->State<Journal>().quests) {
        for (Hunt& hunt : quest.hunts) {
            if (quest.active && hunt.monster == static_cast<uint32_t>(job) && hunt.count < hunt.needed) {
                ++hunt.count;
                counted.emplace_back(quest.id, &hunt);
            }
        }
    }
    if (counted.empty())
        return;
    Reply counts = Reply::Variable(0x02b5, 6 + kCountSize * counted.size()).U16(4, counted.size());
    size_t at = 6;
    for (const auto& [questId, hunt] : counted) {
        // Here the needed number comes before the count, the reverse of the journal's order.
        counts.U32(at, questId).U32(at + 4, hunt->monster).U16(at + 8, hunt->needed).U16(at + 10, hunt->count);
        at += kCountSize;
    }
    player.Send(counts);
}
} // namespace sample
