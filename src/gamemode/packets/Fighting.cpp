// Actors strike, sit, stand and pick things up; they die, come back to life and leave.
#include "actor/ObjectMakers.h"
#include "base/Random.h"
#include "core/ClientInfo.h"
#include "effect/EffectId.h"
#include "gamemode/packets/ActorPackets.h"
#include "gamemode/packets/Answers.h"
#include "script/Messages.h"
#include "session/TalkTables.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/UIMerchantItemShopWnd.h"

namespace {

// Turns packets about attacks, deaths, departures and revivals into messages to the actors
// concerned, and keeps the mode's flags, the windows and the world in step. Attack packets are
// first read into an ATTACK_INFO, which the acting actor then receives with ActorMsg::Attack. A
// death leaves the actor in the world, while the other ways of vanishing remove it. The player's
// own death sets two flags in the mode that a resurrection clears again.
constexpr int kNoAction = -30000; // in place of the damage
constexpr int kDefaultMotionMs = 1440;

// An empty line means the monster has nothing to say. The balloon appears whatever the options
// are, but the chat line needs both noTalkMsg and noTalkMsg2 to be off.
void LetMonsterTalk(CGameActor& actor)
{
    constexpr Bgr kTalkColour{0xFAFAFA};
    const std::string line = GetMonsterTalk(actor.GetDisplayJob(), 0, 0, actor.Gid());
    if (line.empty())
        return;
    actor.SendMsg(nullptr, ActorMsg::ShowBalloon, line);
    if (!Session().m_options.noTalkMsg && !Session().m_options.noTalkMsg2)
        PrintChat(line, kTalkColour);
}

// True when a standing actor turns on a target other than its current one, so further blows at the
// same target bring no new remarks. It has to be asked before ActorMsg::Attack is sent, while the
// actor still shows its earlier state.
bool OpensFight(const CGameActor& actor, const ATTACK_INFO& attack)
{
    return actor.m_state == ActorState::Stand && actor.m_targetId != attack.targetId &&
           !IsOneOf(attack.type, AttackType::PickUp, AttackType::Sit, AttackType::Stand);
}

// Reads three layouts in one pass. The damage starts at byte 22 in all of them; it takes two bytes
// in 0x008a and four in the others, and 0x08c8 puts a critical byte after it. The hit count is
// therefore at 24 in 0x008a, at 26 in 0x02e1 and at 27 in 0x08c8. The order of the reads is the
// layout, so they cannot be rearranged.
ATTACK_INFO ReadAttack(const PacketView& packet)
{
    const bool isWide = GetPacketId(packet) != 0x008a;
    ByteReader in(packet.Sub(6));
    ATTACK_INFO attack;
    attack.targetId = in.U32();
    attack.startTime = in.U32();
    attack.attackMotionTime = in.I32();
    attack.attackedMotionTime = in.I32();
    attack.damage = isWide ? in.I32() : in.I16();
    if (GetPacketId(packet) == 0x08c8)
        attack.critical = in.U8() != 0;
    attack.hitCount = in.U16();
    attack.type = AttackType{in.U8()};
    attack.secondDamage = isWide ? in.I32() : in.I16();

    if (attack.attackMotionTime == 0)
        attack.attackMotionTime = kDefaultMotionMs;
    // A zero flinch time is kept for Hit and Endured; for the other types it is replaced by 1440
    // ms.
    if (attack.attackedMotionTime == 0 && !IsOneOf(attack.type, AttackType::Hit, AttackType::Endured))
        attack.attackedMotionTime = kDefaultMotionMs;
    return attack;
}

void Zc_ActionNotify(CGameMode& mode, const PacketView& packet)
{
    constexpr int kPetRemarkPercent = 25;
    const ATTACK_INFO attack = ReadAttack(packet);
    CGameActor* actor = mode.FindActorOrPlayer(packet.U32(2));
    // The marker -30000 also fits the 16-bit damage of 0x008a, so one test serves both widths.
    // Such a packet starts neither talk nor motion.
    if (!actor || attack.damage == kNoAction)
        return;
    if (OpensFight(*actor, attack)) {
        if (actor != mode.Player())
            LetMonsterTalk(*actor);
        else if (mode.FindActor(Session().m_pet.id) && RandBelow(100) < kPetRemarkPercent)
            LetPetRemark(mode, PetSituation::OwnerHunts);
    }
    actor->SendMsg(nullptr, ActorMsg::Attack, &attack);
}

// This layout carries a position but no motion times, so fixed times are filled in. It never sets
// off monster talk or pet remarks.
void Zc_ActionNotify2(CGameMode& mode, const PacketView& packet)
{
    const ATTACK_INFO attack{
        .damage = packet.I16(18),
        .type = AttackType{packet.U8(22)},
        .targetId = packet.U32(6),
        .startTime = packet.U32(10),
        .hitCount = packet.I16(20),
        .x = packet.I16(14),
        .y = packet.I16(16),
        .attackMotionTime = kNormalAttackTime,
        .attackedMotionTime = kNormalFlinchTime,
    };
    CGameActor* actor = mode.FindActorOrPlayer(packet.U32(2));
    if (actor && attack.damage != kNoAction)
        actor->SendMsg(nullptr, ActorMsg::Attack, &attack);
}

// The id, the job and the body test are all taken before ActorMsg::Die goes out, so nothing here
// reads the actor after it has handled its death.
void KillActor(CGameMode& mode, CGameActor& actor)
{
    const uint32_t id = actor.Gid();
    const int job = actor.GetDisplayJob();
    const bool leavesNoBody =
        InRange(job, 1001, 3998) || job == 565 || IsHomunculusJob(job) || actor.m_objectType == ObjectType::Mercenary;
    if (mode.Player()->m_targetId == id)
        mode.Player()->m_targetId = 0;
    actor.SendMsg(nullptr, ActorMsg::Die);
    // Kinds that leave no body give up their cell at once. For the others it is given up when
    // Zc_ActorVanish later removes them for another reason.
    if (leavesNoBody)
        mode.SendMsg(GameMsg::DelStandCell, id);
}

void KillPlayer(CGameMode& mode)
{
    constexpr int kDeathNotice = 695;
    mode.Player()->SendMsg(nullptr, ActorMsg::ClearRequest);
    mode.Player()->SendMsg(nullptr, ActorMsg::Die);
    // Death also counts as talking to an NPC; Zc_Resurrection resets both flags together.
    mode.m_isNpcTalking = mode.m_isPlayerDead = true;
    for (WindowId window : {WindowId::Quit, WindowId::SayDialog, WindowId::Choose, WindowId::ChooseSellBuy,
                            WindowId::ItemShop, WindowId::ItemPurchase, WindowId::ItemSell})
        WindowMgr().DeleteWindow(window);
    if (mode.FindActor(Session().m_pet.id))
        LetPetRemark(mode, PetSituation::OwnerDies);

    if (Config().serviceType == ServiceType::Taiwan)
        TellPlayer(GetMsgString(kDeathNotice));
    else if (!WindowMgr().DeleteWindow(WindowId::EscOption))
        WindowMgr().MakeWindow(WindowId::EscOption);
}

// Acts only if the open vending shop belongs to this id, so another seller leaving does not shut
// the shop the player is looking at.
void CloseShopOf(CGameMode& mode, uint32_t id)
{
    const auto* shop = WindowMgr().GetWindow<UIMerchantItemShopWnd>(WindowId::VendingShop);
    if (!shop || shop->OwnerId() != id)
        return;
    mode.SendMsg(GameMsg::CloseShopWnds);
    Session().ClearVendingLists();
}

void Zc_ActorVanish(CGameMode& mode, const PacketView& packet)
{
    enum Reason { kOutOfSight, kDied, kLoggedOut, kTeleported };
    const uint32_t id = packet.U32(2);
    const int reason = packet.U8(6);
    // The cached full name goes for every reason, death included, and even if the actor is not
    // known here.
    mode.m_names.actorFullNames.erase(id);
    CGameActor* actor = mode.FindActor(id);

    // The dead stay in the world, so this branch returns before the removal below.
    if (reason == kDied) {
        if (actor)
            KillActor(mode, *actor);
        if (IsPlayerId(id))
            KillPlayer(mode);
        return;
    }
    // The ring effects read the actor's position and so must come before RemoveActor. After that
    // call only the id is used.
    if (actor) {
        if (reason == kOutOfSight)
            actor->SendMsg(nullptr, ActorMsg::Vanish);
        else if (reason == kLoggedOut)
            MakeDummyEffectLauncher(actor->m_pos, EffectId::WarpRings, 600);
        else if (reason == kTeleported && !CSession::IsOptionBit6(actor->m_option))
            MakeDummyEffectLauncher(actor->m_pos, EffectId::TeleportRings, 300);
        // One that fades away has given up its id, and stays until it has faded.
        mode.World().RemoveActor(id);
        mode.SendMsg(GameMsg::DelStandCell, id);
    }
    // This part runs even when no actor was found, since a shop or a messenger entry can concern
    // someone out of view.
    if (reason == kLoggedOut)
        CloseShopOf(mode, id);
    else if (reason == kOutOfSight || reason == kTeleported)
        SendToWindow(WindowId::Messenger, WindowMsg::Command, ButtonId::PartyHp, id);
}

void Zc_Resurrection(CGameMode& mode, const PacketView& packet)
{
    const uint32_t id = packet.U32(2);
    if (CGameActor* actor = mode.FindActorOrPlayer(id))
        actor->SendMsg(nullptr, ActorMsg::Revive);
    if (IsPlayerId(id))
        mode.m_isNpcTalking = mode.m_isPlayerDead = false;
}

// Three ids share Zc_ActionNotify because ReadAttack picks the layout by id. Another attack id
// added here needs its layout handled there too.
const PacketHandlers kHandlers{
    {0x008a, Zc_ActionNotify},  {0x02e1, Zc_ActionNotify}, {0x08c8, Zc_ActionNotify},
    {0x008b, Zc_ActionNotify2}, {0x0080, Zc_ActorVanish},  {0x0148, Zc_Resurrection},
};

} // namespace
