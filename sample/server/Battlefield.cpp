// The battle-field queue: every application is taken, the player is first in line, and the battle field is ready as
// soon as the player asks where the queue stands.
#include "sample/server/MapServer.h"

namespace sample {
namespace {

constexpr size_t kNameWidth = 24;
constexpr int kAccepted = 1;
constexpr int kLeft = 1;
constexpr int kYes = 1;
constexpr int kForward = 1;

struct Queue {
    std::string name; // empty while the player waits for nothing
};

Reply QueueState(const Queue& queue)
{
    constexpr int kPlaceInLine = 1;
    return Reply(0x08d9, 30).Text(2, kNameWidth, queue.name).U32(26, kPlaceInLine);
}

void Apply(Visitor& player, ByteView request)
{
    Queue& queue = player.State<Queue>();
    queue.name = request.Text(4, kNameWidth);
    player.Send(Reply(0x08d8, 27).U8(2, kAccepted).Text(3, kNameWidth, queue.name));
    player.Send(QueueState(queue));
}

void Cancel(Visitor& player, ByteView)
{
    player.State<Queue>().name.clear();
    player.Send(Reply(0x08db, 27).U8(2, kLeft));
}

void AskWhereQueueStands(Visitor& player, ByteView)
{
    const Queue& queue = player.State<Queue>();
    if (queue.name.empty())
        return;
    player.Send(QueueState(queue));
    player.Send(Reply(0x08df, 50).Text(2, kNameWidth, queue.name).Text(26, kNameWidth, queue.name + " camp"));
}

void Answer(Visitor& player, ByteView request)
{
    player.State<Queue>().name.clear();
    if (request.U8(2) == kYes)
        player.Send(Reply(0x08e1, 51).U8(2, kForward));
}

const Answers kAnswers{Stage::Map,
                       {{0x08d7, Apply}, {0x08da, Cancel}, {0x090a, AskWhereQueueStands}, {0x08e0, Answer}}};

} // namespace
} // namespace sample
