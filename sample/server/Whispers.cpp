// Whispers and the blocking of their senders. Of the sample's own characters, Odile and Brin answer a whisper; nobody
// else is there to hear.
#include "sample/server/MapServer.h"

namespace sample {
namespace {

constexpr int kDone = 0;

struct Listener {
    std::string_view name;
    uint32_t id;
    std::string_view answer;
};

constexpr Listener kListeners[] = {
    {"Odile", 61'001, "Hello there! The fountain is lovely today."},
    {"Brin", 61'002, "Trade with me? Ask the guide to find me."},
};

void Whisper(Visitor& player, ByteView request)
{
    constexpr int kDelivered = 0, kNotOnline = 1;
    constexpr size_t kNameWidth = 24, kTextAt = 32;
    const std::string name = request.Text(4, kNameWidth);
    const auto listener = std::ranges::find(kListeners, name, &Listener::name);
    if (listener == std::end(kListeners))
        return player.Send(Reply(0x09df, 7).U8(2, kNotOnline));
    player.Send(Reply(0x09df, 7).U8(2, kDelivered).U32(3, listener->id));
    player.Send(Reply::WithText(0x0097, kTextAt, listener->answer).Text(4, kNameWidth, listener->name));
    Report(player, "whispers to " + name);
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
