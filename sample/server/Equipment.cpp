// Wearing and taking off: the server takes any piece where the client asks to wear it, and remembers where.
#include "sample/server/MapServer.h"

namespace sample {
namespace {

struct Worn {
    std::map<int, int> locationOfIndex; // of the inventory
};

void Wear(Visitor& player, ByteView request)
{
    constexpr int kWorn = 0;
    const int index = request.U16(2);
    const uint32_t location = request.U32(4);
    if (location == 0)
        return;
    player.m_character->State<Worn>().locationOfIndex[index] = static_cast<int>(location);
    player.Send(Reply(0x0999, 11).U16(2, index).U32(4, location).U8(10, kWorn));
    Report(player, "wears the piece at " + std::to_string(index));
}

void TakeOff(Visitor& player, ByteView request)
{
    constexpr int kTakenOff = 1;
    auto& worn = player.m_character->State<Worn>().locationOfIndex;
    const auto found = worn.find(request.U16(2));
    if (found == worn.end())
        return;
    player.Send(Reply(0x00ac, 7).U16(2, found->first).U16(4, found->second).U8(6, kTakenOff));
    worn.erase(found);
}

const Answers kAnswers{Stage::Map, {{0x0998, Wear}, {0x00ab, TakeOff}}};

} // namespace
} // namespace sample
