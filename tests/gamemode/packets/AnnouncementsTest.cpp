// Small orders and notices from the server: picking a target, a partner's name, sounds and fixed lines.
#include "actor/CGameActor.h"
#include "gamemode/GameMsg.h"
#include "script/Messages.h"
#include "support/InGame.h"
#include "ui/framework/UIWindowMgr.h"

using testing::ElementsAre;
using testing::IsEmpty;

// Hands server packets to the in-game fixture and checks the traces they leave in the mode, the
// chat, the windows and the recorded sounds. Receive takes a built packet, and the expectations
// then read the mode's state or the records that the fixture collects. Where a test sends several
// packets, what the earlier ones left is still there for the later ones.
TEST_F(InGame, TheServerCanAskThePlayerToPickSomebody)
{
    const struct {
        uint16_t id;
        int skill;
        int range;
    } cases[] = {
        {0x019e, kPseudoSkillTaming, 5},
        {0x01e4, kPseudoSkillMarriage, 5},
        {0x01f8, kPseudoSkillAdoption, 5},
        {0x08b4, kPseudoSkillCollection, 1},
    };
    for (const auto& [id, skill, range] : cases) {
        // A level of 3 is set before each packet, so that the 0 expected below proves the request
        // resets it.
        Mode().m_targeting.level = 3;
        Receive(Packet(id));
        const SkillTargeting& targeting = Mode().m_targeting;
        EXPECT_EQ(std::tuple(targeting.clickState, targeting.skillId, targeting.range, targeting.level),
                  std::tuple(ClickState::Enemy, skill, range, 0));
    }
}

TEST_F(InGame, APartnersNameMayFillItsWholeField)
{
    // All 24 bytes are letters and no zero ends them, so reading must stop at the width of the
    // field.
    Receive(Packet(0x01e6).UnterminatedText(std::string(24, 'P'), 24));
    EXPECT_EQ(Mode().m_chat.shoutName, std::string(24, 'P'));
    Receive(Packet(0x01e6).Text("Io", 24));
    EXPECT_EQ(Mode().m_chat.shoutName, "Io");
}

TEST_F(InGame, AFixedNoticeIsARedLineAndTheTalkTextIsClearedOnlyWhenShown)
{
    Receive(Packet(0x08ce));
    EXPECT_THAT(m_chatLines, ElementsAre(ChatLine{GetMsgString(1950), kChatRed}));

    Receive(Packet(0x08d6).U32(0));
    EXPECT_THAT(MessagesTo(WindowId::SayDialog), IsEmpty());
    WindowMgr().MakeWindow(WindowId::SayDialog);
    Receive(Packet(0x08d6).U32(0));
    EXPECT_EQ(MessagesTo(WindowId::SayDialog, WindowMsg::Clear).size(), 1u);
}

TEST_F(InGame, AServersSoundPlaysWhereItsActorStands)
{
    SpawnNpc(kNpcId, {kStart.x + 2, kStart.y});
    const auto sound = [](uint32_t actor) { return Packet(0x01d3).Text("bell.wav", 24).U8(0).U32(0).U32(actor); };
    // No actor with this id has been spawned here, so the sound is expected at offset 0, 0.
    Receive(sound(kMonsterId));
    Receive(sound(kNpcId));
    ASSERT_EQ(m_record.sounds.size(), 2u);
    EXPECT_EQ(std::tuple(m_record.sounds[0].x, m_record.sounds[0].z), std::tuple(0.0f, 0.0f)) << "out of sight";
    // The offset is the player's position minus the actor's, and the two cells between them along
    // x keep it from being 0.
    const C3dVector offset = Player().m_pos - Mode().FindActor(kNpcId)->m_pos;
    EXPECT_EQ(std::tuple(m_record.sounds[1].x, m_record.sounds[1].y, m_record.sounds[1].z),
              std::tuple(offset.x, 0.0f, offset.z));
    EXPECT_NE(offset.x, 0.0f);
}
