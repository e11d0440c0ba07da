// Requests about the player's own character, the NPC being talked to, and game masters' measures.
#include "actor/ActorMsg.h"
#include "actor/CGameActor.h"
#include "base/Format.h"
#include "gamemode/requests/Requests.h"

#include <algorithm>

namespace {

// Turns the game's internal messages into packets to the server, one handler for each kind of
// message, found through the table at the end. Arguments are read by position, so sender and
// handler must agree on their order. Several handlers first check the state kept in the mode, such
// as pending flags, the last request time or whether the player is dead, and drop the request
// without a word when it does not fit. The flags are raised before sending.
void OnContactNpc(CGameMode& mode, const MsgArgs& args)
{
    constexpr int kWarpPortalJob = 45;
    // The player stops walking before the contact is sent; with no player the contact still goes
    // out.
    if (CGameActor* player = mode.Player())
        player->SendMsg(nullptr, ActorMsg::Stop);
    // A warp portal is contacted like an NPC but leads off the map. Once the first contact has set
    // the flag, further ones are dropped, so only one is sent.
    if (args[1].Int() == kWarpPortalJob) {
        if (mode.m_isLeavingMap)
            return;
        mode.m_isLeavingMap = true;
        mode.m_leaveTime = Now();
    }
    SendPacket(Packet(0x0090).U32(args[0].UInt()).U8(args[2].Int()));
}

void OnNpcNumber(CGameMode& mode, const MsgArgs& args)
{
    // The NPC may have gone while its dialogue was open; then no answer is sent.
    if (mode.FindActor(args[0].UInt()))
        SendPacket(Packet(0x0143).U32(args[0].UInt()).U32(args[1].Int()));
}

void OnNpcText(CGameMode& mode, const MsgArgs& args)
{
    const uint32_t npcId = args[0].UInt();
    // Id 0 names no actor and passes without a lookup.
    if (npcId == 0 || mode.FindActor(npcId))
        SendPacket(Packet(0x01d5).U32(npcId).TerminatedText(args[1].Text()));
}

// Both status requests share one flag, so neither is sent while the other is waiting. The caller
// has already built the packet, which is simply dropped in that case.
void AskAboutStatus(CGameMode& mode, const Packet& request)
{
    if (mode.m_pending.status || mode.m_isPlayerDead)
        return;
    mode.m_pending.status = true;
    SendPacket(request);
}

void OnRequestStatus(CGameMode& mode, const MsgArgs&)
{
    AskAboutStatus(mode, Packet(0x00ba));
}

void OnStatusUp(CGameMode& mode, const MsgArgs& args)
{
    AskAboutStatus(mode, Packet(0x00bb).U16(args[0].Int()).U8(args[1].Int()));
}

void OnSkillUp(CGameMode& mode, const MsgArgs& args)
{
    // The flag is set but not tested, so a second request is not held back here.
    mode.m_pending.skillUpdate = true;
    SendPacket(Packet(0x0112).U16(args[0].Int()));
}

void OnEmotion(CGameMode& mode, const MsgArgs& args)
{
    constexpr int kLastEmotion = 87;
    constexpr uint32_t kGapMs = 2500;
    // TakeTurn is asked last, so an emotion refused for another reason does not reach it.
    if (args[0].Int() > kLastEmotion || mode.m_pending.emotion || !TakeTurn(mode.m_requestTimes.emotion, kGapMs))
        return;
    mode.m_pending.emotion = true;
    SendPacket(Packet(0x00bf).U8(args[0].Int()));
}

void OnEmotionDone(CGameMode& mode, const MsgArgs&)
{
    // Without this message the flag would block further emotions, however much time has passed.
    mode.m_pending.emotion = false;
}

void OnSaveShortcut(CGameMode&, const MsgArgs& args)
{
    const ShortcutState& bar = Session().m_shortcuts;
    // One number runs through both lists. If slots held 10 entries, number 12 would mean
    // quickSlots[2].
    const uint32_t number = args[0].UInt();
    if (number >= bar.slots.size() + bar.quickSlots.size())
        return;
    const SHORTCUT_SLOT& slot =
        number < bar.slots.size() ? bar.slots[number] : bar.quickSlots[number - bar.slots.size()];
    SendPacket(Packet(0x02ba).U16(number).U8(slot.isSkill).U32(slot.id).U16(slot.level));
}

void OnPetAct(CGameMode&, const MsgArgs& args)
{
    constexpr int kTalkativeIntimacy = 900;
    constexpr int kPetsAlwaysTalk = 3;
    const int act = args[0].Int();
    // The last digit tells the sort of act: 30 and 31 are talk, 32 is not. Talk needs an intimacy
    // of at least 900 or the admin feature.
    const bool isTalk = act % 10 < 2;
    if (act == -1 ||
        (isTalk && Session().m_pet.intimacy < kTalkativeIntimacy && !Session().IsAdminFeature(kPetsAlwaysTalk)))
        return;
    SendPacket(Packet(0x01a9).U32(act));
}

void OnRequestUserCount(CGameMode&, const MsgArgs&)
{
    // In these three services the question is not sent at all.
    if (!IsService(ServiceType::China, ServiceType::Malaysia, ServiceType::Singapore))
        SendPacket(Packet(0x00c1));
}

void OnSendAdminText(CGameMode&, const MsgArgs& args)
{
    // Sending without a text is ignored.
    if (!args[0].IsNone())
        SendPacket(Packet(0x09ce).Text(args[0].Text(), 100));
}

void OnGiveManner(CGameMode&, const MsgArgs& args)
{
    // The minutes are held between 0 and this before they are narrowed to 16 bits, so -5 goes out
    // as 0 and not as 65531.
    constexpr int kMostMinutes = 30000;
    if (!IsEventServer())
        SendPacket(
            Packet(0x0149).U32(args[0].UInt()).U8(args[1].Int()).U16(std::clamp(args[2].Int(), 0, kMostMinutes)));
}

void OnResetCharacter(CGameMode&, const MsgArgs& args)
{
    // Any value other than 1 is sent as 0 and leaves the skill points alone.
    const bool skills = args[0].Int() == 1;
    if (skills)
        Session().m_status.skillPoint = 0; // the server then reports the refund
    SendPacket(Packet(0x0197).U16(skills));
}

void OnCheckCharStatus(CGameMode&, const MsgArgs& args)
{
    // The name is printed before the question goes out, so it stands above the answer.
    PrintChat(FormatString("[ %s ]", args[0].Text()), Bgr{0x6EFA9B});
    SendPacket(Packet(0x0213).UnterminatedText(args[0].Text(), kNameField));
}

const MessageHandlers kHandlers{
    {GameMsg::ContactNpc, OnContactNpc},
    {GameMsg::NpcNumber, OnNpcNumber},
    {GameMsg::NpcText, OnNpcText},
    {GameMsg::RequestStatus, OnRequestStatus},
    {GameMsg::StatusUp, OnStatusUp},
    {GameMsg::SkillUp, OnSkillUp},
    {GameMsg::Emotion, OnEmotion},
    {GameMsg::EmotionDone, OnEmotionDone},
    {GameMsg::SaveShortcut, OnSaveShortcut},
    {GameMsg::PetAct, OnPetAct},
    {GameMsg::RequestUserCount, OnRequestUserCount},
    {GameMsg::SendAdminText, OnSendAdminText},
    {GameMsg::GiveManner, OnGiveManner},
    {GameMsg::ResetCharacter, OnResetCharacter},
    {GameMsg::CheckCharStatus, OnCheckCharStatus},
};

} // namespace
