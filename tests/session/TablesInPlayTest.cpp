// The session's name tables at work on the map: the body a mount shows, and a map's name, music and fog.
#include "actor/CPc.h"
#include "base/CodePage.h"
#include "graphics/CRenderer.h"
#include "net/PackedCell.h"
#include "resource/SoundMgr.h"
#include "resource/SprRes.h"
#include "session/ActorOption.h"
#include "session/CSession.h"
#include "session/ChatCommands.h"
#include "support/InGame.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

constexpr int kLordKnight = 4008;

// A lord knight standing near the player; the layout carries the option word as 16 bits.
Packet LordKnightEntry(uint32_t id, Point cell, uint16_t option)
{
    Packet entry(0x0078);
    entry.U8(0).U32(id).U16(150).U16(0).U16(0).U16(option).U16(kLordKnight).U16(2);
    entry.At(46).U8(kMale).Append(EncodePosDir({cell, 4})).At(53).U16(1);
    return entry;
}

std::string BodyFileOf(const CGameActor* actor)
{
    const auto* pc = dynamic_cast<const CPc*>(actor);
    const LayerSprite* body = pc ? &pc->Look()[PcLayer::Body] : nullptr;
    return body && *body ? body->spr->GetName() : "";
}

using TablesInPlay = InGame;

} // namespace

TEST_F(TablesInPlay, AMountedLordKnightShowsTheBodyOfItsMount)
{
    const Point cell = kStart + Point{2, 0};
    Receive(LordKnightEntry(kOtherPlayerId, cell, kOptionMount));
    Frames();
    EXPECT_EQ(BodyFileOf(Mode().FindActor(kOtherPlayerId)), "인간족\\몸통\\남\\로드페코_남.spr"_ko);
    Screenshot("/tmp/vornakel-mounted-knight.png");

    Receive(Packet(0x0229).U32(kOtherPlayerId).U16(0).U16(0).U32(0).U8(0));
    Frames();
    EXPECT_EQ(BodyFileOf(Mode().FindActor(kOtherPlayerId)), "인간족\\몸통\\남\\로드나이트_남.spr"_ko);
}

TEST_F(TablesInPlay, AListedMapHasItsNameItsMusicAndItsFog)
{
    Session().m_options.fog = false;
    Enter(sample::kField, sample::kFieldStart);
    EXPECT_EQ(SoundMgr().PlayingBgm(), "bgm\\02.mp3");
    EXPECT_FALSE(Renderer().IsFogEnabled());
    Frames();
    const Point far{200, 40}; // the ground at the top of the screen lies farthest from the eye
    const Argb clear = PixelAt(far);

    SubmitChatLine("/fog");
    ASSERT_TRUE(Renderer().IsFogEnabled());
    const Argb mist(0xffc8dce6);
    EXPECT_THAT(Renderer().Fog(), FieldsAre(260.0f, 620.0f, mist, 0.3f));
    Frames();
    const Argb fogged = PixelAt(far);
    for (auto channel : {&Argb::R, &Argb::G, &Argb::B})
        EXPECT_LT(std::abs((fogged.*channel)() - (mist.*channel)()), std::abs((clear.*channel)() - (mist.*channel)()));

    ClearRecords();
    SubmitChatLine("/where");
    EXPECT_THAT(ChatTexts(), ElementsAre(testing::StartsWith("Heron Meadow(tarn_field) : ")));
    EXPECT_THAT(Reports(), IsEmpty());
}
