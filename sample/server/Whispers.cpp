// Whispers and the blocking of their senders. Nobody else plays on the sample server, so nobody is there to hear.
#include "sample/server/MapServer.h"

namespace sample {
namespace {

constexpr int kDone = 0;

void Whisper(Visitor& player, ByteView)
{
    constexpr int kNotOnline = 1;
    player.Send(Reply(0x09df, 7).U8(2, kNotOnline));
}

void BlockSender(Visitor& player, ByteView request)
{
    player.Send(Reply(0x00d1, 4).U8(2, request.U8(26)).U8(3, kDone));
}

void BlockEverySender(Visitor& player, ByteView request)
{
    player.Send(Reply(0x00d2, 4).U8(2, request.U8(2)).U8(3, kDone));
}

const Answers kAnswers{Stage::Map, {{0x0096, Whisper}, {0x00cf, BlockSender}, {0x00d0, BlockEverySender}}};

} // namespace
} // namespace sample
