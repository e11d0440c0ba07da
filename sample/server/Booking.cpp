// Calls for party members: a board of townsfolk's calls that the player can search a page at a time, and the player's
// own call, which can be posted, changed and withdrawn.
#include "sample/server/MapServer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace sample {
namespace {

constexpr size_t kRecordSize = 48;
constexpr size_t kNameWidth = 24;
constexpr int kLevelSpan = 15;
constexpr uint32_t kPostedAt = 1767261600; // seconds since 1970, a morning early in the year

struct Call {
    uint32_t key = 0;
    std::string leader;
    int level = 0;
    int map = 0; // region * 256 + map within it
    std::array<int, 6> jobs{-1, -1, -1, -1, -1, -1};
};

// Leaders of our own invention; the maps are those of the sample's map list.
std::vector<Call> TownCalls()
{
    constexpr std::string_view kLeaders[] = {"Brenna", "Oswin",  "Tamsin", "Corvin", "Ilse",   "Marek", "Petra",
                                             "Rowan",  "Sabine", "Til",    "Wendel", "Ysolde", "Aldo",  "Fenna"};
    std::vector<Call> calls;
    for (size_t i = 0; i < std::size(kLeaders); ++i) {
        const int region = i % 3 == 2 ? 2 : 1;
        const int map = region == 1 ? static_cast<int>(i % 2) : 0;
        calls.push_back({.key = static_cast<uint32_t>(101 + i),
                         .leader = std::string(kLeaders[i]),
                         .level = static_cast<int>(5 + 10 * i),
                         .map = region << 8 | map,
                         .jobs = {static_cast<int>(1 + i % 4), static_cast<int>(5 + i % 6), -1, -1, -1, -1}});
    }
    return calls;
}

struct Board {
    std::vector<Call> calls = TownCalls();
    std::optional<Call> own;
};

Board& BoardOf(Visitor& player)
{
    return player.m_character->State<Board>();
}

void WriteCall(Reply& reply, size_t at, const Call& call)
{
    reply.U32(at, call.key).Text(at + 4, kNameWidth, call.leader).U32(at + 28, kPostedAt + 60 * call.key);
    reply.U16(at + 32, call.level).U16(at + 34, call.map);
    for (size_t job = 0; job < call.jobs.size(); ++job)
        reply.U16(at + 36 + 2 * job, call.jobs[job]);
}

bool Wanted(const Call& call, int level, int map, int job)
{
    return (level <= 0 || (call.level >= level && call.level <= level + kLevelSpan)) && (map <= 0 || call.map == map) &&
           (job <= 0 || std::ranges::find(call.jobs, job) != call.jobs.end());
}

void Post(Visitor& player, ByteView request)
{
    Board& board = BoardOf(player);
    Call own{.key = 900, .leader = player.m_character->name, .level = request.I16(2), .map = request.I16(4)};
    for (size_t job = 0; job < own.jobs.size(); ++job)
        own.jobs[job] = request.I16(6 + 2 * job);
    board.own = own;
    player.Send(Reply(0x0803, 4).U16(2, 0));
}

void Search(Visitor& player, ByteView request)
{
    const Board& board = BoardOf(player);
    const int level = request.I16(2), map = request.I16(4), job = request.I16(6);
    const uint32_t after = request.U32(8);
    const size_t wanted = request.U16(12);
    std::vector<const Call*> found;
    for (const Call& call : board.calls) {
        if (call.key > after && Wanted(call, level, map, job))
            found.push_back(&call);
    }
    const bool more = found.size() > wanted;
    found.resize(std::min(found.size(), wanted));
    Reply page = Reply::Variable(0x0805, 5 + kRecordSize * found.size());
    page.U8(4, more);
    for (size_t i = 0; i < found.size(); ++i)
        WriteCall(page, 5 + kRecordSize * i, *found[i]);
    player.Send(page);
}

void Withdraw(Visitor& player, ByteView)
{
    constexpr int kWithdrawn = 0, kNoCall = 3;
    Board& board = BoardOf(player);
    player.Send(Reply(0x0807, 4).U16(2, board.own ? kWithdrawn : kNoCall));
    board.own.reset();
}

void ChangeJobs(Visitor& player, ByteView request)
{
    Board& board = BoardOf(player);
    if (!board.own)
        return;
    Reply changed(0x080a, 18);
    changed.U32(2, board.own->key);
    for (size_t job = 0; job < board.own->jobs.size(); ++job) {
        board.own->jobs[job] = request.I16(2 + 2 * job);
        changed.U16(6 + 2 * job, board.own->jobs[job]);
    }
    player.Send(changed);
}

const Answers kAnswers{Stage::Map, {{0x0365, Post}, {0x0804, Search}, {0x0806, Withdraw}, {0x0808, ChangeJobs}}};

} // namespace
} // namespace sample
