// Emotions, shown over the player who asked for one. The client asks for the next only once that one is over.
#include "sample/server/MapServer.h"

namespace sample {
namespace {

void ShowEmotion(Visitor& player, ByteView request)
{
    player.Send(Reply(0x00c0, 7).U32(2, player.m_account->id).U8(6, request.U8(2)));
}

const Answers kAnswers{Stage::Map, {{0x00bf, ShowEmotion}}};

} // namespace
} // namespace sample
