// The old crypt, a dungeon made for the player alone: a short wait in the queue, then a while to enter it, which
// nobody does, for the crypt leads nowhere yet.
#include "base/Clock.h"
#include "sample/server/MapServer.h"

#include <ctime>

namespace sample {
namespace {

constexpr std::string_view kCrypt = "Old Crypt";
constexpr size_t kNameWidth = 61;
constexpr uint32_t kQueueMs = 3'000;
constexpr uint32_t kEntrySeconds = 60;
constexpr uint32_t kStaySeconds = 3'600;

enum class Phase { None, Queued, Ready };

struct Crypt {
    Phase phase = Phase::None;
    uint32_t since = 0; // when the phase began, on the clock
};

// The crypt is ready in its turn, and closes when nobody entered in time.
void GoOn(Visitor& player)
{
    constexpr int kNobodyEntered = 2;
    Crypt& crypt = player.State<Crypt>();
    if (crypt.phase == Phase::Queued && ElapsedSince(crypt.since) >= kQueueMs) {
        const auto now = static_cast<uint32_t>(std::time(nullptr));
        crypt = {Phase::Ready, Now()};
        player.Send(
            Reply(0x02cd, 71).Text(2, kNameWidth, kCrypt).U32(63, now + kStaySeconds).U32(67, now + kEntrySeconds));
    } else if (crypt.phase == Phase::Ready && ElapsedSince(crypt.since) >= kEntrySeconds * 1000) {
        crypt = {};
        player.Send(Reply(0x02ce, 10).U32(2, kNobodyEntered));
    }
}

const Hook kGoOn{Event::Step, GoOn};

} // namespace

void QueueForCrypt(Visitor& player)
{
    constexpr int kFirstInLine = 1;
    Crypt& crypt = player.State<Crypt>();
    if (crypt.phase != Phase::None)
        return;
    crypt = {Phase::Queued, Now()};
    player.Send(Reply(0x02cb, 65).Text(2, kNameWidth, kCrypt).U16(63, kFirstInLine));
}

} // namespace sample
