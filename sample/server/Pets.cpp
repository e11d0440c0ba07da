// A pet for the player: the egg that the client chose hatches at his side.
#include "sample/server/MapServer.h"

namespace sample {
namespace {

constexpr uint32_t kPetId = 3'000'500;
constexpr int kPetJob = 1002; // a mossling, as the sample's eggs hold
constexpr int kPetType = 7;
constexpr int kHunger = 60;
constexpr int kIntimacy = 250;

enum Change { kIdentity = 0, kMarkAsPet = 5 };

void Hatch(Visitor& player, ByteView request)
{
    constexpr int kNoEgg = 0xffff;
    constexpr int kFacingSouth = 4;
    if (request.U16(2) == kNoEgg)
        return;
    const Point beside = player.m_character->cell + Point{1, 0};
    player.Send(
        Reply(0x0078, 55).U8(2, kPetType).U32(3, kPetId).U16(7, 300).U16(15, kPetJob).Place(47, beside, kFacingSouth));
    player.Send(Reply(0x01a4, 11).U8(2, kIdentity).U32(3, kPetId));
    player.Send(Reply(0x01a4, 11).U8(2, kMarkAsPet).U32(3, kPetId));
    Reply info(0x01a2, 37);
    info.Text(2, 24, "Pip").U16(27, 1).U16(29, kHunger).U16(31, kIntimacy).U16(35, kPetJob);
    player.Send(info);
    Report(player, "hatches a pet");
}

const Answers kAnswers{Stage::Map, {{0x01a7, Hatch}}};

} // namespace
} // namespace sample
