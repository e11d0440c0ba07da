// The guide's net, with which the player may try to catch a wild thing of the field: every other try succeeds.
#include "sample/server/MapServer.h"

namespace sample {
namespace {

struct Net {
    bool isLent = false;
    int tries = 0;
};

// The net is ready once the field is there to be clicked.
void Unfold(Visitor& player)
{
    Net& net = player.State<Net>();
    if (player.m_character->map == kField && std::exchange(net.isLent, false))
        player.Send(Reply(0x08b4, 2));
}

void Catch(Visitor& player, ByteView request)
{
    if (request.U32(2) < kFirstMonsterId)
        return;
    const bool isCaught = ++player.State<Net>().tries % 2 == 1;
    player.Send(Reply(0x08b6, 3).U8(2, isCaught));
    Report(player, isCaught ? "catches a wild thing" : "misses a wild thing");
}

const Answers kAnswers{Stage::Map, {{0x08b5, Catch}}};
const Hook kUnfold{Event::MapLoaded, Unfold};

} // namespace

void LendNet(Visitor& player)
{
    player.State<Net>().isLent = true;
    WarpTo(player, kField, kFieldStart);
}

} // namespace sample
