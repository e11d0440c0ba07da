// The pet, the homunculus, the mercenary and the elemental.
#include "actor/CGameActor.h"
#include "gamemode/packets/SocialAnswers.h"
#include "session/PetTables.h"
#include "session/TalkTables.h"
#include "ui/game/UIItemCollectionWnd.h"

namespace {

// Copies the server's reports about the player's companions into the session and refreshes the
// windows or gauges that show them. For each kind one packet fills the whole state, and a smaller
// one changes a single value chosen by a code. The actor on the map supplies the display job and
// shows gauges, balloons and emotions, but it may be absent, so it is tested before use.
// Accessory, performance and emotion packets can also concern pets of other players, and then only
// the actor changes.
enum Value { kExp = 1, kHp = 5, kMaxHp, kSp, kMaxSp };
// The order matters: the handlers compare these codes with <= and >, so a code inserted or moved
// would take another branch.
enum Change { kIdentity, kIntimacy, kHunger, kAccessory, kPerformance, kMarkAsPet };

constexpr int kEggLevelBase = 10000; // added to the level of a pet that is in its egg

void ShowPetEgg(const PacketView& packet)
{
    // The state is written straight into the window, and only if one was made; the message after
    // it then makes the window show the state.
    if (auto* window = WindowMgr().MakeWindow<UIItemCollectionWnd>(WindowId::ItemDescription)) {
        window->m_petEgg = PetEggState{.name = packet.Text(2, kNameSize),
                                       .isRenamed = packet.U8(26) != 0,
                                       .level = packet.I16(27) - kEggLevelBase,
                                       .hunger = packet.I16(29),
                                       .intimacy = packet.I16(31),
                                       .hasAccessory = packet.U16(33) != 0};
    }
    SendToWindow(WindowId::ItemDescription, WindowMsg::ShowPetEggState);
}

void Zc_PetInfo(CGameMode&, const PacketView& packet)
{
    // A level of 10003 means a pet of level 3 in its egg. It is shown in the item window, and the
    // session's pet stays untouched.
    if (packet.I16(27) >= kEggLevelBase) {
        ShowPetEgg(packet);
        return;
    }
    PetState& pet = Session().m_pet;
    pet.name = packet.Text(2, kNameSize);
    pet.renamed = packet.U8(26) != 0;
    pet.level = packet.I16(27);
    // Stores the new hunger and keeps the one it replaces: after reports of 80 and 75,
    // previousHunger is 80.
    pet.previousHunger = std::exchange(pet.hunger, packet.I16(29));
    pet.intimacy = packet.I16(31);
    pet.accessory = packet.U16(33);
    pet.job = packet.U16(35);
    SendToWindow(WindowId::PetInfo, WindowMsg::Refresh);
    RedrawWindow(WindowId::PetInfo);
}

void WarnOfRunaway(const PetState& pet)
{
    constexpr int kMsgMayRunAway = 1188;
    // All three conditions must hold: intimacy 99 with hunger 29 warns, while intimacy 100 or
    // hunger 30 does not.
    if (IsOneOf(Session().m_player.look.job, 4050, 4051, 4052) && pet.intimacy < 100 && pet.hunger < 30)
        PrintChatMsg(kMsgMayRunAway, Bgr{0x3232FF});
}

void ChangeOwnPet(CGameActor* actor, int change, const PacketView& packet)
{
    PetState& pet = Session().m_pet;
    // The caller passes on only identity, intimacy and hunger, so the last branch stands for
    // hunger.
    if (change == kIdentity) {
        pet.id = packet.U32(3);
    } else if (change == kIntimacy) {
        pet.intimacy = packet.I32(7);
        // Called after the new intimacy is stored, because the warning reads it from the session.
        WarnOfRunaway(pet);
    } else {
        pet.previousHunger = std::exchange(pet.hunger, packet.I32(7));
    }
    // Without an actor the job known so far is kept.
    if (actor)
        pet.job = actor->GetDisplayJob();
    if (actor && change != kIntimacy)
        actor->SendMsg(nullptr, ActorMsg::ShowHpGauge);
    RedrawWindow(WindowId::PetInfo);
}

void DressPet(CGameActor& actor, uint32_t id, int accessory)
{
    // The look changes for anybody's pet, the session's record only for the player's own.
    // Accessory 0 brings back the plain sprite of the display job.
    if (accessory != 0)
        actor.SetAct(GetPetAccActName(accessory));
    else
        actor.SetSprJob(actor.GetDisplayJob());
    if (Session().IsMyPetId(id)) {
        Session().m_pet.accessory = accessory;
        RedrawWindow(WindowId::PetInfo);
    }
}

void Zc_PetChange(CGameMode& mode, const PacketView& packet)
{
    CGameActor* actor = mode.FindActor(packet.U32(3));
    const int change = packet.U8(2);
    // These codes are handled even without an actor, since the session has to be updated anyway;
    // the codes below act on the actor and need one.
    if (change <= kHunger) {
        ChangeOwnPet(actor, change, packet);
    } else if (actor && change == kAccessory) {
        DressPet(*actor, packet.U32(3), packet.I32(7));
    } else if (actor && change == kPerformance) {
        actor->m_petPerformance = packet.I32(7);
        actor->SetAction(ActorState::Stand);
    } else if (actor && change == kMarkAsPet) {
        actor->m_objectState = kPetObjectState;
    }
}

// The last decimal digit tells an emotion from words, and for words the owner's sex.
void Zc_PetEmotion(CGameMode& mode, const PacketView& packet)
{
    constexpr uint32_t kEmotion = 2, kMaleOwner = 1;
    CGameActor* actor = mode.FindActor(packet.U32(2));
    const uint32_t code = packet.U32(6);
    if (!actor)
        return;
    // Code 152 ends in 2 and shows emotion 15.
    if (code % 10 == kEmotion) {
        actor->SendMsg(nullptr, ActorMsg::ShowEmotion, static_cast<int>(code / 10));
        return;
    }
    // Code 1002341 asks for GetPetTalk(1002, 4, 3): the tens digit goes before the hundreds digit,
    // and the last digit is left for the owner's sex.
    const std::string words =
        GetPetTalk(static_cast<int>(code / 1000), static_cast<int>(code / 10 % 10), static_cast<int>(code / 100 % 10));
    if (words.empty())
        return;
    const std::string line = Session().FormatTalkLine(words, packet.U32(2), code % 10 != kMaleOwner);
    if (line.empty())
        return;
    actor->SendMsg(nullptr, ActorMsg::ShowBalloon, line);
    // Muting keeps the words out of the chat only; the balloon has been shown by then.
    if (!IsPublicChatMuted())
        PrintChat(line, Bgr{0xFAFAFA});
}

void ReadCombatValues(FighterState& fighter, const ByteView& values)
{
    // The values are 16 bits each and the attack delay follows the last, so its offset depends on
    // the size of the array. Both packets leave 16 bytes for this block, which is seven values and
    // the delay.
    for (size_t i = 0; i < fighter.combat.size(); ++i)
        fighter.combat[i] = values.I16(2 * i);
    fighter.attackDelay = values.I16(2 * fighter.combat.size());
}

// All but the HP, whose width differs between the packets; `rest` is what follows it.
void ReadHomunculus(const PacketView& packet, const ByteView& rest)
{
    constexpr int kMsgStarving = 1018;
    HomunculusState& homun = Session().m_homun;
    homun.name = packet.Text(2, kNameSize);
    homun.renamed = packet.U8(26) != 0;
    homun.level = packet.I16(27);
    homun.hunger = packet.I16(29);
    homun.intimacy = packet.I16(31);
    homun.accessory = packet.U16(33);
    ReadCombatValues(homun, packet.Sub(35));
    homun.sp = rest.I16(0);
    homun.maxSp = rest.I16(2);
    homun.exp = rest.I32(4);
    homun.nextExp = rest.I32(8);
    homun.skillPoint = rest.I16(12);
    homun.attackRange = rest.I16(14);
    Session().RefreshHomunInfoWnd();
    Session().RefreshAllWindows();
    SendToWindow(WindowId::HomunSkillList, WindowMsg::RefreshItems);
    // The exchange remembers the hunger last warned about, so repeated packets with hunger 5 warn
    // once. Other levels don't reset it: after 5, 7 and 5 there is still just one warning.
    if (IsOneOf(homun.hunger, 1, 5, 10) && std::exchange(homun.announcedHunger, homun.hunger) != homun.hunger)
        PrintChatMsg(kMsgStarving, kChatRed);
}

void Zc_HomunInfo(CGameMode&, const PacketView& packet)
{
    // Stored before ReadHomunculus, which refreshes the windows. Two 16-bit values from 51 on put
    // the rest at 55.
    Session().m_homun.hp = packet.I16(51);
    Session().m_homun.maxHp = packet.I16(53);
    ReadHomunculus(packet, packet.Sub(55));
}

void Zc_HomunInfo2(CGameMode&, const PacketView& packet)
{
    // Here the two values take 32 bits each, so the rest starts at 59.
    Session().m_homun.hp = packet.I32(51);
    Session().m_homun.maxHp = packet.I32(55);
    ReadHomunculus(packet, packet.Sub(59));
}

void TraceForAdmin(std::string_view line, Bgr colour)
{
    constexpr int kCompanionTrace = 3;
    if (Session().IsAdminFeature(kCompanionTrace))
        PrintChat(line, colour);
}

void Zc_HomunChange(CGameMode& mode, const PacketView& packet)
{
    HomunculusState& homun = Session().m_homun;
    CGameActor* actor = mode.FindActor(packet.U32(4));
    // Read as a signed byte, so 0xFF becomes -1 and is turned away by the range test below.
    const int change = static_cast<int8_t>(packet.U8(3)), value = packet.I32(8);
    if (change < kIdentity || change > kAccessory)
        return;
    if (change == kIdentity) {
        homun.id = packet.U32(4);
        // With |= a missing actor leaves a flag that is already set as it is.
        homun.inSight |= actor != nullptr;
    } else if (change == kIntimacy) {
        homun.intimacy = value;
        TraceForAdmin(std::to_string(value), Bgr{0xF5F5F5});
    } else if (change == kHunger) {
        homun.hunger = value;
        TraceForAdmin(fmt::format("Full : {}", value), Bgr{0x1EF5F5});
    } else if (change == kAccessory && actor) {
        if (Session().IsMyHomunculusId(packet.U32(4)))
            homun.accessory = value;
        if (value == 0)
            actor->SetSprJob(actor->GetDisplayJob());
    }
    if (actor && change <= kIntimacy)
        homun.job = actor->GetDisplayJob();
    Session().RefreshHomunInfoWnd();
}

// Stores the packet's value in the field that is listed for its kind.
void SetValue(const PacketView& packet, std::initializer_list<std::pair<int, int*>> fields)
{
    for (const auto& [kind, field] : fields) {
        // A kind that is not listed changes nothing, which lets each handler accept just the
        // values it keeps.
        if (kind == packet.U16(2))
            *field = packet.I32(4);
    }
}

void Zc_HomunValue(CGameMode&, const PacketView& packet)
{
    HomunculusState& homun = Session().m_homun;
    // The maxima are not listed, so kinds 6 and 8 are passed over here.
    SetValue(packet, {{kHp, &homun.hp}, {kSp, &homun.sp}, {kExp, &homun.exp}});
    Session().RefreshHomunInfoWnd();
}

void Zc_MercenaryInfo(CGameMode& mode, const PacketView& packet)
{
    MercenaryState& mercenary = Session().m_mercenary;
    // Emptied so that no skills of an earlier mercenary stay in the list.
    Session().m_skills.merSkillList.Clear();
    mercenary.id = packet.U32(2);
    // Zc_MercValue ignores its packets until this is set.
    mercenary.inSight = true;
    if (const CGameActor* actor = mode.FindActor(mercenary.id))
        mercenary.job = actor->GetDisplayJob();
    ReadCombatValues(mercenary, packet.Sub(6));
    mercenary.name = packet.Text(22, kNameSize);
    mercenary.level = packet.I16(46);
    // The window follows each of its gauges' values as it is stored.
    for (auto [value, offset] :
         {std::pair{&mercenary.hp, 48}, {&mercenary.maxHp, 52}, {&mercenary.sp, 56}, {&mercenary.maxSp, 60}}) {
        *value = packet.I32(offset);
        Session().RefreshMerInfoWnd();
    }
    mercenary.contractEnd = packet.U32(64);
    mercenary.faith = packet.I16(68);
    mercenary.summonCount = packet.I32(70);
    mercenary.killCount = packet.I32(74);
    mercenary.attackRange = packet.I16(78);
}

void Zc_MercValue(CGameMode&, const PacketView& packet)
{
    constexpr int kAttack = 41, kHit = 49, kAttackDelay = 53, kFlee = 165, kKills = 189, kFaith = 190;
    MercenaryState& mercenary = Session().m_mercenary;
    if (!mercenary.inSight)
        return;
    // The indices follow the order in which ReadCombatValues fills the array: 0, 2 and 6 are the
    // fields at offsets 6, 10 and 18 of the info packet.
    SetValue(packet, {{kHp, &mercenary.hp},
                      {kMaxHp, &mercenary.maxHp},
                      {kSp, &mercenary.sp},
                      {kMaxSp, &mercenary.maxSp},
                      {kAttack, &mercenary.combat[0]},
                      {kHit, &mercenary.combat[2]},
                      {kFlee, &mercenary.combat[6]},
                      {kAttackDelay, &mercenary.attackDelay},
                      {kKills, &mercenary.killCount},
                      {kFaith, &mercenary.faith}});
    Session().RefreshMerInfoWnd();
}

void ShowElementalGauge(CGameMode& mode)
{
    // An elemental that is not on the map has no gauge to show; its values are in the session all
    // the same.
    if (CGameActor* actor = mode.FindActor(Session().m_elemental.id))
        actor->SendMsg(nullptr, ActorMsg::ShowHpGauge);
}

void Zc_ElementalInfo(CGameMode& mode, const PacketView& packet)
{
    // Filled by position, so the order of these reads has to match the order of the struct's
    // fields.
    Session().m_elemental = {packet.U32(2), packet.I32(6), packet.I32(10), packet.I32(14), packet.I32(18)};
    ShowElementalGauge(mode);
}

void Zc_ElementalValue(CGameMode& mode, const PacketView& packet)
{
    ElementalState& own = Session().m_elemental;
    // A value has nothing to belong to before an info packet has given the elemental an id.
    if (own.id == kNoActor)
        return;
    SetValue(packet, {{kHp, &own.hp}, {kMaxHp, &own.maxHp}, {kSp, &own.sp}, {kMaxSp, &own.maxSp}});
    ShowElementalGauge(mode);
}

const PacketHandlers kHandlers{
    {0x01a2, Zc_PetInfo},    {0x01a4, Zc_PetChange},     {0x01aa, Zc_PetEmotion},     {0x022e, Zc_HomunInfo},
    {0x09f7, Zc_HomunInfo2}, {0x0230, Zc_HomunChange},   {0x07db, Zc_HomunValue},     {0x029b, Zc_MercenaryInfo},
    {0x02a2, Zc_MercValue},  {0x081d, Zc_ElementalInfo}, {0x081e, Zc_ElementalValue},
};

} // namespace
