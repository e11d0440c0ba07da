// The states of actors, and the lasting effects and poses that show them.
#include "base/CodePage.h"
#include "effect/EffectId.h"
#include "effect/EffectMsg.h"
#include "gamemode/packets/ActorPackets.h"
#include "ui/framework/UIWindowMgr.h"

#include <fmt/format.h>

namespace {

using enum EffectId;

// Turns packets about actors' states into effects, tints and held poses. The handlers look their
// actors up by id and do nothing visible for one that is not found. Lasting states go through
// CGameMode::SetActorState, which stores the level first and then either clears a few effects of a
// hiding actor or hands the state bits to the character or the monster routine. The tables of bits
// and effects below drive those two routines. The other handlers stop or launch the effects of
// spheres and threads directly.
constexpr uint32_t kStateSteelBody = 0x20;
constexpr uint32_t kStateGlowing = 0x800; // shows after the pose of a steel body
constexpr int kEndlessPoseMs = 99999999;

struct StateLook {
    uint32_t bit;
    EffectId effect;
    EffectId second = None; // starts with a character's effect, and follows anybody else's
};

struct GlowColour {
    uint32_t bit;
    int preset;
};

// Order decides: the first row whose bit is set wins, so bits 0x3 give preset 130 and the row for
// 0x2 is not reached.
constexpr GlowColour kCharacterGlows[] = {{0x1, 130}, {0x2, 128}, {0x4, 169}};

constexpr StateLook kCharacterLooks[] = {
    {0x8, SuperBurst},         {0x10, SteelBurst},    {0x1000, SuperBurst2, EndlessRedGlow},
    {0x2000, BodyPulse},       {0x8000, BodyTrail},   {0x20000, MonsterSprite4},
    {0x10000, GreenOutlineIn}, {0x40, BlueOutline},   {0x100, BodyShine},
    {0x80, RedTint},           {0x200, FireIvyBurst}, {0x400, PinkGlow},
};

// A bit need not mean what it does for a character: 0x2 shrinks a monster but picks glow preset
// 128 for a character.
constexpr StateLook kMonsterLooks[] = {
    {0x2, Shrink, Unshrink}, {0x4, BodyTrailFade}, {0x10, SteelBurst}, {0x10000, GreenOutlineIn, GreenOutlineOut},
    {0x8000, BlueOutlineIn},
};

bool IsHiding(const CGameActor& actor)
{
    // Reads the option stored on the actor, not one from the packet being handled. Either bit is
    // enough.
    return CSession::IsOptionBit1(actor.m_option) || CSession::IsOptionBit2(actor.m_option);
}

// True when it was not showing yet.
bool EnsureEffect(CGameActor& actor, EffectId effect)
{
    // Keeps a repeated state packet from stacking a second copy of the effect.
    if (actor.HasEffect(effect))
        return false;
    actor.LaunchEffect(effect);
    return true;
}

void Darken(CGameActor& actor, bool on)
{
    const int level = on ? 64 : 255;
    actor.m_colourLocked = on;
    actor.SetARGB(-1, level, level, level);
}

void HoldPose(CGameActor& actor, bool on)
{
    // Letting go uses the same motion call: the pose starts again for 1 ms in place of 99999999
    // ms, which is almost 28 hours.
    actor.SetMotionSequence(kPcSkill, 4, 4, kPcSkill, 4, true, on ? kEndlessPoseMs : 1);
    Darken(actor, on);
}

void HoldStill(CGameActor& actor, bool on)
{
    // Unlike HoldPose, this starts no motion and has no time limit: the flag holds until it is
    // cleared.
    actor.m_motionFrozen = on;
    Darken(actor, on);
}

void ShowCharacterGlow(CGameActor& actor, uint32_t bits)
{
    for (const auto& [bit, preset] : kCharacterGlows) {
        if (!(bits & bit))
            continue;
        if (!actor.HasEffect(BlurCopies))
            SendToEffect(actor.LaunchEffect(BlurCopies), EffectMsg::SetLevel, kEffectPreset, preset);
        // Leaves even when nothing was launched, so a glow that still shows keeps its preset:
        // going from 0x1 to 0x2 stays at 130. BlurImages is considered only when none of the three
        // bits is set.
        return;
    }
    if (bits & 0x4000)
        EnsureEffect(actor, BlurImages);
}

// A clear bit stops nothing: a character's looks end with its statuses.
void ShowCharacterState(CGameActor& actor, uint32_t bits)
{
    ShowCharacterGlow(actor, bits);
    for (const StateLook& look : kCharacterLooks) {
        // EnsureEffect launches as part of the condition, so it must come after the bit test. With
        // 0x1000, SuperBurst2 and EndlessRedGlow start together, and a repeat while the first
        // still shows starts neither.
        if ((bits & look.bit) && EnsureEffect(actor, look.effect) && look.second != None)
            actor.LaunchEffect(look.second);
    }
    if (bits & kStateSteelBody) {
        // These jobs are put into a fixed pose, while the others freeze in whatever motion they
        // are in. Both ways darken the actor.
        if (IsOneOf(actor.GetDisplayJob(), 15, 4016, 4038, 4070, 4077))
            HoldPose(actor, true);
        else
            HoldStill(actor, true);
    }
    if (bits & kStateGlowing)
        EnsureEffect(actor, BodyGlow);
}

void ShowMonsterState(CGameActor& actor, uint32_t bits)
{
    if (bits & kStateSteelBody)
        HoldStill(actor, true);
    for (const StateLook& look : kMonsterLooks) {
        if (bits & look.bit) {
            EnsureEffect(actor, look.effect);
            continue;
        }
        // For a monster the bits are the full set of looks, so a clear bit ends its effect. The
        // loop removes every copy and needs StopEffect to take one away each time. Bits 0 on a
        // shrunken monster stop Shrink and launch Unshrink; one that never shrank gets neither.
        while (actor.HasEffect(look.effect)) {
            actor.StopEffect(look.effect);
            if (look.second != None)
                actor.LaunchEffect(look.second);
        }
    }
}

void Zc_LastingState(CGameMode& mode, const PacketView& packet)
{
    mode.SetActorState(packet.U32(2), packet.U32(6), packet.I32(10), packet.U32(14));
}

void Zc_ActorState(CGameMode& mode, const PacketView& packet)
{
    // The wide form has a 32-bit option where the other has 16 bits, which moves the last byte
    // from offset 12 to 14.
    const bool isWide = GetPacketId(packet) == 0x0229;
    const uint32_t id = packet.U32(2);
    const int bodyState = packet.I16(6);
    const uint32_t healthState = packet.U16(8);
    const uint32_t option = isWide ? packet.U32(10) : packet.U16(10);
    CGameActor* actor = mode.FindActorOrPlayer(id);
    // The player's own record is updated even when no actor is found for the id. For anybody else
    // a missing actor ends the handling here.
    if (IsPlayerId(id)) {
        PlayerState& player = Session().m_player;
        player.bodyState = bodyState;
        player.healthState = healthState;
        player.option = option;
        SendToWindow(WindowId::Equip, WindowMsg::Refresh);
    } else if (!actor) {
        return;
    }
    // Whoever the packet is about, a cart that has gone leaves no list or window behind.
    if (Session().m_cart.type < 1) {
        Session().ClearCart();
        WindowMgr().DeleteWindow(WindowId::Cart);
    }
    // The actor can still be null here when the id is the player's. The option goes before the
    // health state, the reverse of their order in the packet.
    if (actor)
        actor->SendMsg(nullptr, ActorMsg::SetState, bodyState, option, healthState, packet.U8(isWide ? 14 : 12));
}

// The first has caught the second's blade, and neither can move.
void Zc_PairHold(CGameMode& mode, const PacketView& packet)
{
    CGameActor* first = mode.FindActorOrPlayer(packet.U32(2));
    CGameActor* second = mode.FindActorOrPlayer(packet.U32(6));
    const bool on = packet.U32(10) != 0;
    // Starting needs both actors, but letting go works on whichever is found, so one is not left
    // held because the other has gone.
    if (on && !(first && second))
        return;
    if (first)
        HoldPose(*first, on);
    if (second)
        HoldStill(*second, on);
}

// The spheres or coins that circle an actor.
void Zc_CountEffect(CGameMode& mode, const PacketView& packet)
{
    const uint32_t id = packet.U32(2);
    CGameActor* actor = mode.FindActorOrPlayer(id);
    if (!actor || !Session().m_options.effectOn)
        return;
    const bool isShield = GetPacketId(packet) == 0x0440;
    const bool replaces = GetPacketId(packet) != 0x01e1;
    const int job = actor->GetDisplayJob();
    const EffectId effect = isShield      ? SpiritSpheres
                            : job == 4038 ? ElementBalls1
                            : job == 24   ? CoinSpheres
                                          : SpiritSpheres;

    if (replaces) {
        actor->StopEffect(effect);
        if (id == 0)
            return;
    }
    // Also covers 0x01e1, which skips the stop above: a hiding actor loses its spheres and gets no
    // new ones.
    if (IsHiding(*actor))
        return actor->StopEffect(effect);
    // 0x01d0 may launch beside a copy that is still there, 0x01e1 may not, and 0x0440 may only
    // when its field at offset 8 is zero. Where it may not, a showing effect stays and the
    // packet's count is dropped.
    const bool allowsSecond = isShield ? packet.I16(8) == 0 : replaces;
    if (id == 0 || (!allowsSecond && actor->HasEffect(effect)))
        return;
    const C3dVector count{static_cast<float>(packet.I16(6)), 0, 0};
    SendToEffect(actor->LaunchEffect(effect), EffectMsg::SetTarget, &count);
}

void Zc_KindCountEffect(CGameMode& mode, const PacketView& packet)
{
    if (CGameActor* actor = mode.FindActorOrPlayer(packet.U32(2)))
        actor->SetSpheres(packet.I16(6), packet.I16(8));
}

bool FitsFloat(uint32_t id)
{
    // A float holds whole numbers exactly up to 16777216; 16777217 rounds to that and fails. The
    // comparison is made in double, which holds every 32-bit id exactly.
    return static_cast<double>(static_cast<float>(id)) == id;
}

// The threads from a protector to those it takes the blows for.
void Zc_Devotion(CGameMode& mode, const PacketView& packet)
{
    constexpr size_t kLinkCount = 5;
    constexpr Bgr kOverflowColour{0x3232FA};
    if (!Session().m_options.effectOn)
        return;
    const uint32_t id = packet.U32(2);
    CGameActor* actor = mode.FindActorOrPlayer(id);
    // The packet replaces the whole set of threads, so there is one stop for each of the five
    // possible links before new ones are launched.
    for (size_t link = 0; actor && link < kLinkCount; ++link)
        actor->StopEffect(CloudAura);

    for (const ByteView& link : packet.Records(6, 4, kLinkCount)) {
        const uint32_t targetId = link.U32(0);
        // A zero is an empty slot, not the end of the list: later slots still count.
        if (targetId == 0)
            continue;
        // The ids travel as floats in the vector below, and a rounded one would name a different
        // actor. Such a link is reported in the chat instead, even when the protector was not
        // found.
        if (!FitsFloat(id) || !FitsFloat(targetId)) {
            PrintChat(fmt::format("DEVOTION OVERFLOW : {} -- {} , {} , {} , {} , {}", packet.I32(2), packet.I32(6),
                                  packet.I32(10), packet.I32(14), packet.I32(18), packet.I32(22)),
                      kOverflowColour);
            PrintChat("DEVOTION OVERFLOW : Tamsery에 메일로 문의해주십시요"_kotext, kOverflowColour);
        } else if (actor) {
            const C3dVector ends{static_cast<float>(id), static_cast<float>(targetId), 0};
            SendToEffect(actor->LaunchEffect(CloudAura), EffectMsg::SetTarget, &ends, kNoArg, targetId);
        }
    }
}

const PacketHandlers kHandlers{
    {0x028a, Zc_LastingState}, {0x0119, Zc_ActorState},      {0x0229, Zc_ActorState},
    {0x01d1, Zc_PairHold},     {0x01d0, Zc_CountEffect},     {0x01e1, Zc_CountEffect},
    {0x0440, Zc_CountEffect},  {0x08cf, Zc_KindCountEffect}, {0x01cf, Zc_Devotion},
};

} // namespace

void CGameMode::SetActorState(uint32_t id, uint32_t option, int level, uint32_t stateBits)
{
    CGameActor* actor = FindActor(id);
    if (!actor)
        return;
    // Stored before the option is tested, so the level is kept even when bit 6 holds back
    // UpdateBodyState, which takes no argument.
    actor->m_bodyStateValue = static_cast<uint16_t>(level); // 16 bits of it
    if (!CSession::IsOptionBit6(option))
        actor->UpdateBodyState();

    const bool isCharacter = IsPcJob(actor->GetDisplayJob());
    if (IsHiding(*actor)) {
        // While the actor hides, the state bits are not looked at: 0x8 starts no SuperBurst, and
        // one that is showing is stopped.
        for (EffectId effect : {SuperBurst, SteelBurst, SuperBurst2})
            actor->StopEffect(effect);
        if (isCharacter)
            actor->StopEffect(MonsterSprite4);
    } else if (isCharacter) {
        ShowCharacterState(*actor, stateBits);
    } else {
        ShowMonsterState(*actor, stateBits);
    }
}
