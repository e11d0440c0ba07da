// One part of somebody's appearance changes.
#include "actor/CSkill.h"
#include "gamemode/packets/ActorPackets.h"
#include "session/ItemRules.h"

namespace {

// The numbers are those the server sends at byte 6, so they must not be renumbered. A kind without
// a name here, such as 10, matches no case and changes nothing.
enum LookKind {
    kJob = 0,
    kHair = 1,
    kWeapon = 2,
    kLowerHeadgear = 3,
    kUpperHeadgear = 4,
    kMiddleHeadgear = 5,
    kHairColour = 6,
    kClothColour = 7,
    kShield = 8,
    kExtra = 9,
    kNoCostume = 11,
    kRobe = 12,
};

// Body palettes 0 and 1 follow from the job and are set anew when it changes. From 2 on the
// palette is a dye and outlasts the change.
constexpr int kFirstDyedPalette = 2;

// These wear palette 1 of their first life's sprite.
bool IsRebornFirstJob(int job)
{
    return InRange(job, 4001, 4007);
}

// The newer packet puts both hands into one number, the left in the upper half: 0x00020001 is 2 on
// the left and 1 on the right. The unsigned cast keeps a set top bit from making the result
// negative.
int LeftHandOf(int hands)
{
    return static_cast<int>(static_cast<uint32_t>(hands) >> 16);
}

void StoreJob(int job)
{
    // The job is stored before the refreshes, so that the windows and the skill tree are rebuilt
    // from the new one.
    Session().m_player.look.job = job;
    Session().RefreshAllWindows();
    Session().RefreshSkillTree();
}

// The kinds that both forms of the packet treat alike, here and in the next.
void StoreCommonLook(CharacterLook& look, int kind, int value)
{
    switch (kind) {
    case kHair:
        look.headStyle = value;
        break;
    case kWeapon:
        look.weapon = value;
        break;
    case kLowerHeadgear:
        look.accessory = value;
        break;
    case kUpperHeadgear:
        look.accessory2 = value;
        break;
    case kMiddleHeadgear:
        look.accessory3 = value;
        break;
    case kHairColour:
        look.headPalette = value;
        break;
    case kClothColour:
        look.bodyPalette = value;
        break;
    }
}

void ShowCommonLook(CGameActor& actor, int kind, int value)
{
    // Weapons have no case here, although StoreCommonLook has one, because the two packets draw
    // them differently.
    switch (kind) {
    case kHair:
        // The two calls after this one are not told the new head, so it must be set before them.
        actor.SetSprHead(value);
        actor.SetImfName();
        return actor.SetHeadPalette();
    case kLowerHeadgear:
        return actor.SetSprAccessory(value);
    case kUpperHeadgear:
        return actor.SetSprAccessory2(value);
    case kMiddleHeadgear:
        return actor.SetSprAccessory3(value);
    case kHairColour:
        return actor.SetHeadPaletteId(value);
    case kClothColour:
        return actor.SetBodyPaletteId(value);
    }
}

// Must follow SetJob: these calls take no job and work from what the actor already holds.
void ReloadForJob(CGameActor& actor)
{
    actor.SetImfName();
    actor.SetHeadPalette();
    actor.SetBodyPalette();
}

void Zc_ChangeLookOld(CGameMode& mode, const PacketView& packet)
{
    const int kind = packet.U8(6);
    // The value is a single byte here, so it ends at 255. The newer packet carries four bytes and
    // so can name the jobs from 4001 on.
    const int value = packet.U8(7);
    if (IsPlayerId(packet.U32(2))) {
        CharacterLook& look = Session().m_player.look;
        StoreCommonLook(look, kind, value);
        if (kind == kShield)
            look.shield = value;
        // This comes before StoreJob, so that the refreshes there already find the palette
        // corrected.
        if (kind == kJob && look.bodyPalette < kFirstDyedPalette)
            look.bodyPalette = 0;
        if (kind == kJob)
            StoreJob(value);
    }

    CGameActor* actor = mode.FindActorOrPlayer(packet.U32(2));
    if (!actor)
        return;
    switch (kind) {
    case kJob:
        actor->SetJob(value);
        return ReloadForJob(*actor);
    case kWeapon:
        return actor->SetSprWeapon(value);
    case kShield:
        return actor->SetSprShield(value);
    default:
        return ShowCommonLook(*actor, kind, value);
    }
}

void StoreLook(CharacterLook& look, int kind, int value)
{
    StoreCommonLook(look, kind, value);
    switch (kind) {
    case kJob:
        // With palette 1, a change to job 4003 keeps 1 and a change to job 7 gives 0. With palette
        // 3, both leave 3.
        if (look.bodyPalette < kFirstDyedPalette)
            look.bodyPalette = IsRebornFirstJob(value) ? 1 : 0;
        if (look.job != value)
            StoreJob(value);
        break;
    case kWeapon:
        // The left half counts as a shield if its view class is -1; otherwise it is taken for a
        // second weapon and look.shield stays. For 0x00020001 the shield becomes 2 when item 2 has
        // no view class.
        if ((value & 0xFFFF) != 0 && GetItemViewClass(LeftHandOf(value)) == -1)
            look.shield = LeftHandOf(value);
        break;
    case kNoCostume:
        look.accessory = look.accessory2 = look.accessory3 = look.robe = 0;
        break;
    case kRobe:
        look.robe = value;
        break;
    }
}

void ShowHands(CGameActor& actor, int hands)
{
    const bool wieldsTwo = IsOneOf(actor.GetDisplayJob(), 12, 4013, 4035, 4059, 4065, 4101);
    // For 0x00020001 the listed jobs pass on the whole number, and others just the 1 of the right
    // hand.
    actor.SetSprWeapon2(wieldsTwo ? hands : hands & 0xFFFF);
    // An empty left hand passes 0 and so takes the shield away. A weapon there leaves the shield
    // sprite untouched.
    if (const int left = LeftHandOf(hands); left == 0 || GetItemViewClass(left) == -1)
        actor.SetSprShield(left);
}

void ShowLook(CGameActor& actor, int kind, int value)
{
    switch (kind) {
    case kJob:
        actor.SetJob(value);
        // The session knows the palette of the player's own character alone, hence the test.
        // StoreLook has already adapted it to the new job, and it must be set before ReloadForJob
        // applies the body palette.
        if (actor.IsLocalPlayer() && IsRebornFirstJob(value))
            actor.SetBodyPaletteId(Session().m_player.look.bodyPalette);
        return ReloadForJob(actor);
    case kWeapon:
        return ShowHands(actor, value);
    case kExtra:
        return actor.SetLookExtra(value);
    case kNoCostume:
        actor.SetSprAccessory(0);
        actor.SetSprAccessory2(0);
        actor.SetSprAccessory3(0);
        return actor.SetRobe(0, false);
    case kRobe:
        return actor.SetRobe(value, false);
    default:
        return ShowCommonLook(actor, kind, value);
    }
}

void Zc_ChangeLook(CGameMode& mode, const PacketView& packet)
{
    const uint32_t id = packet.U32(2);
    const int kind = packet.U8(6);
    const int value = packet.I32(7);
    // Storing comes before showing, because ShowLook reads the palette back from the session. It
    // also happens when no actor is found.
    if (IsPlayerId(id))
        StoreLook(Session().m_player.look, kind, value);
    // An id without an actor may belong to a skill's unit on the ground. For that, only the job
    // kind has a meaning: the value is its new unit type.
    if (CGameActor* actor = mode.FindActorOrPlayer(id))
        ShowLook(*actor, kind, value);
    else if (CSkill* unit = mode.World().FindSkill(id); unit && kind == kJob)
        unit->SendMsg(nullptr, ActorMsg::ChangeUnitType, value);
}

void Zc_ChangeClass(CGameMode& mode, const PacketView& packet)
{
    // The value is read from byte 7, as in Zc_ChangeLook, but there is no kind to ask for, and the
    // session's stored look is not touched.
    if (CGameActor* actor = mode.FindActor(packet.U32(2)))
        actor->SetJobLook(packet.I32(7), 0);
}

const PacketHandlers kHandlers{{0x00c3, Zc_ChangeLookOld}, {0x01d7, Zc_ChangeLook}, {0x01b0, Zc_ChangeClass}};

} // namespace
