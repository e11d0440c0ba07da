// Actors come, fight, change and go as the server says.
#include "actor/CItem.h"
#include "actor/CPc.h"
#include "actor/CSkill.h"
#include "base/Numeric.h"
#include "effect/skill/CVorEffect.h"
#include "net/PackedCell.h"
#include "script/CChampionMonsterMgr.h"
#include "script/Messages.h"
#include "session/ActorOption.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/CWorld.h"

namespace {

// A number that is not a character's job: in layouts without a type byte, the job alone has to
// turn an entry into a monster.
constexpr int kMonsterJob = 1002;
constexpr int kLevel = 40000; // beyond a signed 16-bit field

// Where a layout has its fields; 0 for one that it lacks.
struct Offsets {
    // Offsets count from the first byte of the packet, where the id itself sits, so no real field
    // can start at 0 and 0 is free to mean that it is missing.
    uint16_t packet;
    size_t type, id, speed, job, accessory, guild, place, level, name;
    // Set for the walking layouts, which carry a start and a goal at place instead of one cell and
    // a direction.
    bool walks = false;
};

// The gap between place and level shows the form of a row: 5 or 6 bytes when standing, 8 when
// walking. A wrong offset here misplaces a field in the tests that call Entry, so a new layout
// needs all its columns checked.
constexpr Offsets kLayouts[] = {
    {0x0078, 2, 3, 7, 15, 21, 35, 47, 53, 0},        {0x0079, 0, 2, 6, 14, 20, 34, 46, 51, 0},
    {0x01d8, 0, 2, 6, 14, 22, 34, 46, 52, 0},        {0x01d9, 0, 2, 6, 14, 22, 34, 46, 51, 0},
    {0x022a, 0, 2, 6, 16, 24, 36, 50, 56, 0},        {0x022b, 0, 2, 6, 16, 24, 36, 50, 55, 0},
    {0x02ee, 0, 2, 6, 16, 24, 36, 50, 56, 0},        {0x02ed, 0, 2, 6, 16, 24, 36, 50, 55, 0},
    {0x0857, 4, 5, 9, 19, 27, 41, 55, 61, 65},       {0x0858, 4, 5, 9, 19, 27, 41, 55, 60, 64},
    {0x0915, 4, 5, 9, 19, 27, 41, 55, 61, 74},       {0x090f, 4, 5, 9, 19, 27, 41, 55, 60, 73},
    {0x09dd, 4, 5, 13, 23, 31, 45, 59, 65, 78},      {0x09dc, 4, 5, 13, 23, 31, 45, 59, 64, 77},
    {0x007b, 0, 2, 6, 14, 20, 38, 50, 58, 0, true},  {0x01da, 0, 2, 6, 14, 22, 38, 50, 58, 0, true},
    {0x022c, 2, 3, 7, 17, 25, 41, 55, 63, 0, true},  {0x0856, 4, 5, 9, 19, 27, 45, 59, 67, 71, true},
    {0x0914, 4, 5, 9, 19, 27, 45, 59, 67, 80, true}, {0x09db, 4, 5, 13, 23, 31, 49, 63, 71, 84, true},
};

// What varies between entries. The tests fill it by position, so the order of the fields matters;
// an id alone gives a character of job 0 named Orrin.
struct Newcomer {
    uint32_t id;
    int job = 0;
    ObjectType type = ObjectType::Character;
    int accessory = 0;
    std::string name = "Orrin";
};

class ActorPackets : public InGame {
protected:
    // The walk goes from here to kGoal, two cells away in the same row. The two must differ, or a
    // test could not tell where an actor stands from where it is heading.
    static constexpr Point kThere{kStart.x + 3, kStart.y + 1};
    static constexpr Point kGoal{kStart.x + 1, kStart.y + 1};

    // Builds an entry in the chosen layout from the row of kLayouts. Bytes that are not written
    // here, such as the option, are left to Packet; speed 170, guild 77 and kLevel are the fixed
    // values that the tests expect back.
    static Packet Entry(uint16_t packetId, const Newcomer& who)
    {
        // The result is used without a check, so packetId must have a row in kLayouts.
        const Offsets& at = *FindRow(kLayouts, &Offsets::packet, packetId);
        Packet packet(packetId);
        // A layout without a type byte leaves who.type unsent, and the receiver has to tell the
        // kind from the job.
        if (at.type)
            packet.At(at.type).U8(Raw(who.type));
        packet.At(at.id).U32(who.id).At(at.speed).U16(170).At(at.job).U16(who.job).At(at.accessory).U16(who.accessory);
        packet.At(at.guild).U32(77).At(at.place);
        // Append goes on from the place that At has just set. The walking form packs both cells,
        // the standing form one cell and direction 2.
        at.walks ? packet.Append(EncodeMoveData({kThere, kGoal, {8, 8}})) : packet.Append(EncodePosDir({kThere, 2}));
        packet.At(at.level).U16(kLevel);
        // The name comes last because nothing gives its length: it runs to the end of the packet.
        // An empty name therefore adds no bytes, which differs from a name made of zeros.
        if (at.name)
            packet.At(at.name).Append(who.name);
        return packet;
    }
};

TEST_F(ActorPackets, EveryLayoutBringsInACharacterAndAMonster)
{
    // Raised before each use, so that no two newcomers share an id and none replaces another: the
    // first is 501.
    uint32_t id = 500;
    for (const Offsets& layout : kLayouts) {
        for (const bool isCharacter : {true, false}) {
            SCOPED_TRACE(testing::Message() << std::hex << layout.packet << " " << isCharacter);
            // Only the character gets an accessory, which is looked for in its first slot below;
            // the monster keeps the default 0.
            const Newcomer who = isCharacter ? Newcomer{++id, 1, ObjectType::Character, 2}
                                             : Newcomer{++id, kMonsterJob, ObjectType::Monster};
            Receive(Entry(layout.packet, who));
            CGameActor* actor = Mode().FindActor(id);
            ASSERT_TRUE(actor);
            const CPc* character = dynamic_cast<CPc*>(actor);
            // This must be an assertion and not an expectation about the type byte, for most of
            // the layouts in the table that lack one still have to give the right class.
            ASSERT_EQ(character != nullptr, isCharacter);
            EXPECT_EQ(actor->GetJob(), who.job);
            EXPECT_EQ(actor->GetCell(), kThere);
            // An actor that stands has its own cell as destination, so one check serves both
            // forms.
            EXPECT_EQ(actor->m_walk.destination, layout.walks ? kGoal : kThere);
            EXPECT_EQ(actor->m_moveSpeed, 170);
            // Read as a signed 16-bit number, 40000 would come out as -25536.
            EXPECT_EQ(actor->m_bodyStateValue, kLevel);
            EXPECT_EQ(Mode().GetActorName(id), layout.name ? "Orrin" : "");
            if (character) {
                EXPECT_EQ(character->Look().accessories[0], 2);
                EXPECT_EQ(character->GetGuildId(), 77);
            }
            // The same entry again must reach the actor already there. A new object would break
            // pointers held elsewhere, and would raise the count checked after the loop.
            Receive(Entry(layout.packet, who));
            EXPECT_EQ(Mode().FindActor(id), actor);
        }
    }
    // Twenty layouts with two newcomers each leave 40 actors. The player's own actor is not in
    // this list.
    EXPECT_EQ(Mode().World().Actors().size(), 2 * std::size(kLayouts));
}

TEST_F(ActorPackets, TheShortLayoutCarriesAGuildInTheHeadgear)
{
    // From offset 21 come the flag's job, the emblem version 9, and then the guild id in two
    // halves, high before low: 1 * 65536 + 0x8000 = 98304. Were the low half read as signed, the
    // sum would be 32768.
    Receive(Packet(0x007c)
                .U8(6)
                .U32(kNpcId)
                .At(21)
                .U16(kGuildFlagJob)
                .U16(9)
                .U16(1)
                .U16(0x8000)
                .At(37)
                .Append(EncodePosDir({kThere, 0})));
    const CGameActor* npc = Mode().FindActor(kNpcId);
    ASSERT_TRUE(npc);
    EXPECT_EQ(npc->GetCell(), kThere);
    EXPECT_EQ(npc->GetGuildId(), 98304);
    EXPECT_EQ(npc->GetEmblemVersion(), 9);
}

TEST_F(ActorPackets, AnEntryTooShortForItsLayoutIsDropped)
{
    // At with nothing after it only sets the length, so this packet ends at offset 63. The next
    // one ends right after its id, at offset 9. Neither may leave a half-filled actor behind.
    Receive(Packet(0x07f9).U8(0).U32(kOtherPlayerId).At(63));
    Receive(Packet(0x02ec).At(5).U32(kOtherPlayerId));
    EXPECT_TRUE(Mode().World().Actors().empty());
}

TEST_F(ActorPackets, OnlyAStandingEntryReplacesANameAndAnEmptyOneOnlyTheCharactersName)
{
    Name(kOtherPlayerId, "Old");
    // A walking entry carries the name Orrin too, but the cached one wins.
    Receive(Entry(0x09db, {kOtherPlayerId}));
    EXPECT_EQ(Mode().GetActorName(kOtherPlayerId), "Old");
    Receive(Entry(0x09dd, {kOtherPlayerId}));
    // The name is filed under character id 0, because Entry writes nothing into the four bytes
    // between the id at 5 and the speed at 13.
    EXPECT_EQ(Mode().m_names.charNames[0], "Orrin");
    // With no name bytes the two caches part: the actor keeps Orrin, while the character's name
    // becomes empty.
    Receive(Entry(0x09dd, {.id = kOtherPlayerId, .name = ""}));
    EXPECT_EQ(Mode().GetActorName(kOtherPlayerId), "Orrin");
    EXPECT_EQ(Mode().GetCharName(0), "");
    // An empty entry in the cache counts as an answer, so looking it up must not ask the server
    // again.
    EXPECT_TRUE(Sent(0x0368).empty()) << "an empty name is known too";
}

TEST_F(ActorPackets, AStandingEntryWithANameOfZerosClearsTheCachedName)
{
    for (const uint16_t layout : {0x0857, 0x0915}) {
        Name(kOtherPlayerId, "Old");
        // Five zero bytes are a name that is present but empty, so it replaces the old one. The
        // default for a missing name, shown at the end of this test, is to leave the cache alone.
        Receive(Entry(layout, {.id = kOtherPlayerId, .name = std::string(5, '\0')}));
        // Reads the cache itself, since a lookup through the mode could do more than look.
        EXPECT_EQ(Mode().m_names.actorNames[kOtherPlayerId], "") << std::hex << layout;
    }
    Name(kMonsterId, "Old");
    Receive(Entry(0x0857, {.id = kMonsterId, .name = ""}));
    EXPECT_EQ(Mode().m_names.actorNames[kMonsterId], "Old") << "no name bytes, no name";
}

TEST_F(ActorPackets, ACharacterArrivesThroughAPortalUnlessItIsUnseen)
{
    // The option 0x40 is what makes the second character unseen; all else but the id is equal.
    for (const auto& [id, option, shows] : {std::tuple{kOtherPlayerId, 0, true}, {kOtherPlayerId + 1, 0x40, false}}) {
        Receive(Packet(0x0079).U32(id).At(12).U16(option).U16(1).At(46).Append(EncodePosDir({kThere, 0})));
        CGameActor* actor = Mode().FindActor(id);
        ASSERT_TRUE(actor);
        // Takes away one portal effect. A visible newcomer got two, one from the handler and one
        // from the actor, so one must remain; an unseen one must have none left.
        actor->StopEffect(EffectId::Portal);
        EXPECT_EQ(actor->HasEffect(EffectId::Portal), shows) << "the handler's and the actor's own: " << option;
    }
}

TEST_F(ActorPackets, AStandingNpcTakesNoBalloonFont)
{
    // Both get font 3 at offset 63 and no job, so only the type byte can make the difference.
    for (const auto& [id, type, font] :
         {std::tuple{kOtherPlayerId, ObjectType::Character, 3}, {kMonsterId, ObjectType::Monster, 0}}) {
        Receive(Packet(0x0857).U8(Raw(type)).U32(id).At(55).Append(EncodePosDir({kThere, 0})).At(63).U16(3));
        ASSERT_TRUE(Mode().FindActor(id));
        EXPECT_EQ(Mode().FindActor(id)->m_font, font);
    }
}

TEST_F(ActorPackets, APetKeepsItsAccessoryWhenItComesIntoSight)
{
    // The pet is known by its id in the session, so this has to be set before the entry arrives.
    Session().m_pet.id = kMonsterId;
    Receive(Entry(0x0857, {kMonsterId, kMonsterJob, ObjectType::Pet, 10001}));
    EXPECT_EQ(Session().m_pet.accessory, 10001);
    // The accessory changes which action file the pet uses, so its name must differ from that of a
    // monster spawned without one.
    EXPECT_NE(Mode().FindActor(kMonsterId)->GetActName(), SpawnMonster(kNpcId, kGoal).GetActName());
}

TEST_F(ActorPackets, ATrackedMembersMarkJumpsToWhereItIsWalking)
{
    // The empty mark is what makes the member tracked, and it must exist before the entries come.
    Mode().m_marks.party[kOtherPlayerId] = {};
    Receive(Entry(0x09dd, {kOtherPlayerId}));
    Receive(Entry(0x09db, {kOtherPlayerId}));
    // No frame has run since the walking entry, so the mark holds the goal at once and does not
    // follow the steps.
    EXPECT_EQ(Mode().m_marks.party[kOtherPlayerId].cell, kGoal);
}

TEST_F(ActorPackets, TheFirstGaugeSizeStays)
{
    for (int size : {2, 3}) {
        Receive(Entry(0x0078, {kMonsterId, kMonsterJob, ObjectType::Monster}));
        // The size is the byte at offset 72, right before the name. The first pass sets 2; the
        // second sends 3 to the same actor and must change nothing.
        Receive(Packet(0x090f).U8(5).U32(kMonsterId).At(19).U16(kMonsterJob).At(64).U32(100).U32(40).U8(size));
        EXPECT_EQ(Mode().FindActor(kMonsterId)->m_gaugeSize, 2);
    }
    EXPECT_TRUE(Mode().FindActor(kMonsterId)->m_overhead.hpGaugeWnd);
}

TEST_F(ActorPackets, TheObjectTypeAloneChoosesTheKindAndWhetherAGaugeShows)
{
    uint32_t id = kMonsterId;
    for (const auto& [type, shows] :
         {std::pair{0, true}, {5, true}, {6, false}, {7, false}, {8, true}, {9, true}, {10, true}, {11, false}}) {
        // The job is a monster's for all types, yet type 0 must still make a character: where a
        // type byte exists, the job has no say.
        Receive(Packet(0x090f).U8(type).U32(++id).At(19).U16(kMonsterJob).At(64).U32(100).U32(40).U8(1));
        const CGameActor* actor = Mode().FindActor(id);
        ASSERT_TRUE(actor) << type;
        EXPECT_EQ(dynamic_cast<const CPc*>(actor) != nullptr, type == 0) << type;
        EXPECT_EQ(bool(actor->m_overhead.hpGaugeWnd), shows) << type;
    }
}

TEST_F(ActorPackets, AChampionShowsItsEffectOnlyWhenItIsMade)
{
    // The champion must be registered before its entry arrives, because the effect is started
    // while the actor is made.
    ChampionMonsterMgr().AddMonster(kMonsterJob, 1, Raw(EffectId::Endure));
    uint32_t id = kMonsterId;
    for (uint16_t layout : {0x090f, 0x0914, 0x09dc, 0x09db}) {
        SCOPED_TRACE(testing::Message() << std::hex << layout);
        const Newcomer champion{++id, kMonsterJob, ObjectType::Monster};
        Receive(Entry(layout, champion));
        CGameActor& actor = *Mode().FindActor(id);
        EXPECT_TRUE(actor.HasEffect(EffectId::Endure));
        // With the effect stopped by hand, the repeated entry can only show it again by starting
        // it anew, which it must not do. This holds for standing and walking layouts alike.
        actor.StopEffects(EffectId::Endure);
        Receive(Entry(layout, champion));
        EXPECT_FALSE(actor.HasEffect(EffectId::Endure));
    }
}

TEST_F(ActorPackets, WhoeverLeavesIsGoneForEveryReason)
{
    for (int reason : {0, 1, 2, 3, 4}) {
        // The handle tells whether the object still lives after the mode has stopped finding it.
        // For reasons 0 and 1 it does, yet its id and its cell are free at once, so the next pass
        // can spawn the same monster there.
        const Handle<CGameActor> monster(&SpawnMonster(kMonsterId, kThere));
        Receive(Packet(0x0080).U32(kMonsterId).U8(reason));
        EXPECT_FALSE(Mode().FindActor(kMonsterId)) << reason;
        EXPECT_FALSE(Mode().IsStandCellTaken(kThere)) << reason;
        EXPECT_EQ(bool(monster), reason <= 1) << "only fading and falling take time: " << reason;
    }
}

TEST_F(ActorPackets, ThePlayersDeathEndsTheTalkAndOffersTheWayBack)
{
    // Opened first so that there is a talk for the death to end.
    WindowMgr().MakeWindow(WindowId::SayDialog);
    Receive(Packet(0x0080).U32(kPlayerId).U8(1));
    EXPECT_EQ(Player().m_state, ActorState::Dead);
    EXPECT_TRUE(Mode().m_isPlayerDead);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::SayDialog));
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::EscOption));

    // Coming back to life has to undo the state of the actor and the flags of the mode; the check
    // below fails if either flag stays set.
    Receive(Packet(0x0148).U32(kPlayerId));
    EXPECT_NE(Player().m_state, ActorState::Dead);
    EXPECT_FALSE(Mode().m_isPlayerDead || Mode().m_isNpcTalking);
}

TEST_F(ActorPackets, EachFormOfAnAttackDealsItsDamage)
{
    SpawnMonster(kMonsterId, kGoal);
    Name(kMonsterId, "Grub");
    // The part that the four forms share: who strikes, who is struck, and a time of 0.
    const auto head = [](uint16_t id) { return Packet(id).U32(kPlayerId).U32(kMonsterId).U32(0); };
    // The damage is 16 bits wide in the first and last form and 32 in the others: 70000 cut to 16
    // bits would read 4464. The third form has one more byte before the count, and the last gives
    // a cell in place of the two times.
    const std::pair<Packet, int> cases[] = {
        {head(0x008a).U32(432).U32(288).U16(17).U16(1), 17},
        {head(0x02e1).U32(432).U32(288).U32(70000).U16(1), 70000},
        {head(0x08c8).U32(432).U32(288).U32(70001).U8(0).U16(1), 70001},
        {head(0x008b).U16(kGoal.x).U16(kGoal.y).U16(18).U16(1), 18},
    };
    for (const auto& [packet, damage] : cases) {
        // Clears the chat of the attack before, so that exactly one line is expected each time.
        ClearRecords();
        Receive(packet);
        Frames(40);
        EXPECT_EQ(ChatTexts(), std::vector{FormatMsg(1605, "Grub", damage)});
    }
    // Action 2 sits the player down only when the damage is 0. A negative damage is still not 0,
    // so this one must leave the player standing.
    Receive(head(0x008a).U32(0).U32(0).U16(-30000).U16(0).U8(2));
    EXPECT_NE(Player().m_state, ActorState::Sit);
    Receive(head(0x008a).U32(0).U32(0).U16(0).U16(0).U8(2));
    EXPECT_EQ(Player().m_state, ActorState::Sit);
}

TEST_F(ActorPackets, LookChangesReachTheSessionAndTheFigure)
{
    const CharacterLook& look = Session().m_player.look;
    // A reference into the player's figure, read again after the packets, so it shows the changes
    // without being fetched anew. The cast throws if the player is not a CPc.
    const PcLook& worn = dynamic_cast<CPc&>(Player()).Look();
    // The older form has a one-byte value, the newer one four bytes, which job 4002 needs.
    Receive(Packet(0x00c3).U32(kPlayerId).U8(1).U8(5));
    Receive(Packet(0x01d7).U32(kPlayerId).U8(4).U32(3));
    Receive(Packet(0x01d7).U32(kPlayerId).U8(0).U32(4002));
    EXPECT_EQ(std::tuple(look.headStyle, look.accessory2, look.job, look.bodyPalette), std::tuple(5, 3, 4002, 1));
    EXPECT_EQ(std::tuple(worn.head, worn.accessories[1], Player().GetJob()), std::tuple(5, 3, 4002));
    // Kind 11 takes no value from the packet here and clears the second accessory in both the
    // session and the figure.
    Receive(Packet(0x01d7).U32(kPlayerId).U8(11));
    EXPECT_EQ(look.accessory2 + worn.accessories[1], 0);
}

TEST_F(ActorPackets, StatesReachTheSessionAndTheActor)
{
    // The option is 32 bits wide in this form; 0x20000 would be lost in 16.
    Receive(Packet(0x0229).U32(kPlayerId).U16(3).U16(kHealthSilence).U32(0x20000));
    EXPECT_EQ(Session().m_player.option, 0x20000u);
    EXPECT_EQ(std::tuple(Player().m_bodyState, Player().m_healthState, Player().m_option),
              std::tuple(BodyState::Stunned, 4u, 0x20000u));
}

// The cart is the session's, so a state packet about anybody in sight ends a cart that has gone.
TEST_F(ActorPackets, AStatePacketAboutAnybodyEndsACartThatHasGone)
{
    SpawnMonster(kMonsterId, kGoal);
    Session().AddCartItem({.m_itemType = 4, .m_itemIndex = 5, .m_count = 1});
    // The cart goes but its items stay, until a state packet finds the type at 0 and clears them.
    Session().m_cart.type = 0;
    Receive(Packet(0x0119).U32(kMonsterId + 1).U16(0).U16(0).U16(0).U8(0));
    EXPECT_EQ(Session().GetCartItemCount(), 1) << "nobody in sight";
    Receive(Packet(0x0119).U32(kMonsterId).U16(0).U16(0).U16(0).U8(0));
    EXPECT_EQ(Session().GetCartItemCount(), 0);
}

TEST_F(ActorPackets, AClearStateBitEndsAMonstersLookButNotACharacters)
{
    const CGameActor& character = SpawnPc(kOtherPlayerId, kThere);
    const CGameActor& monster = SpawnMonster(kMonsterId, kGoal);
    // The repeated value checks that the same bits again change nothing; the final 0 clears them.
    // The monster then trades its burst for the fading outline, while the character keeps the
    // burst.
    for (uint32_t bits : {0x10010, 0x10010, 0}) {
        for (uint32_t id : {kOtherPlayerId, kMonsterId, kPlayerId})
            Receive(Packet(0x028a).U32(id).U32(0).U32(1).U32(bits));
        EXPECT_TRUE(character.HasEffect(EffectId::SteelBurst));
        EXPECT_EQ(monster.HasEffect(EffectId::SteelBurst), bits != 0);
        EXPECT_EQ(monster.HasEffect(EffectId::GreenOutlineOut), bits == 0);
    }
    // The player got the same packets as the others, but its own figure takes no burst from them.
    EXPECT_FALSE(Player().HasEffect(EffectId::SteelBurst));
}

TEST_F(ActorPackets, ACharacterGlowsInOneColourAndConcealmentOnlyTakesLooksAway)
{
    CGameActor& character = SpawnPc(kOtherPlayerId, kThere);
    const auto state = [](uint32_t bits) { return Packet(0x028a).U32(kOtherPlayerId).U32(0).U32(1).U32(bits); };
    Receive(state(0x1 | 0x2 | 0x4000 | 0x8));
    // The first glow has to outlast this packet, although only 0x8 is still set.
    Receive(state(0x8));
    EXPECT_TRUE(character.HasEffect(EffectId::BlurCopies));
    EXPECT_FALSE(character.HasEffect(EffectId::BlurImages)) << "a glow of the first three bits comes first";

    // Set on the actor directly, so the next packet meets a character already hidden. It must
    // remove the burst that 0x8 began and start none for 0x10.
    character.m_option = kOptionHiding;
    Receive(state(0x8 | 0x10));
    EXPECT_FALSE(character.HasEffect(EffectId::SuperBurst)) << "one burst, however often its bit came";
    EXPECT_FALSE(character.HasEffect(EffectId::SteelBurst));
}

TEST_F(ActorPackets, OnlyOneFormReplacesTheCountOfSpheres)
{
    // The order matters: 3 is set, 4 comes in the other form and is ignored, and 5 in the first
    // form replaces the 3.
    for (const auto& [id, count, shown] : {std::tuple{0x01d0, 3, 3}, {0x01e1, 4, 3}, {0x01d0, 5, 5}}) {
        Receive(Packet(id).U32(kPlayerId).U16(count));
        const CVorEffect* spheres = Player().FindEffect(EffectId::SpiritSpheres);
        ASSERT_TRUE(spheres);
        // The effect keeps its number of spheres in the x of its target position.
        EXPECT_EQ(spheres->m_targetPos.x, shown);
    }
}

TEST_F(ActorPackets, ADevotionLinkWhoseIdNoFloatHoldsIsToldInsteadOfDrawn)
{
    // This is 2^24 + 1, the first whole number that a float cannot hold: it would round to
    // 16777216 and name another actor.
    constexpr uint32_t kBeyondFloats = 16'777'217;
    CGameActor& protector = SpawnPc(kOtherPlayerId, kGoal);
    SpawnMonster(kMonsterId, kThere);
    Session().m_options.effectOn = true;
    // Five places for targets: one that cannot be held, the monster, and three zeros. The bad one
    // is reported in the chat, and the monster must still get its link.
    Receive(Packet(0x01cf).U32(kOtherPlayerId).U32(kBeyondFloats).U32(kMonsterId).Zeros(12));
    EXPECT_THAT(ChatTexts(), testing::ElementsAre("DEVOTION OVERFLOW : 2000002 -- 16777217 , 110002 , 0 , 0 , 0",
                                                  testing::StartsWith("DEVOTION OVERFLOW : Tamsery")));
    const CVorEffect* link = protector.FindEffect(EffectId::CloudAura);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->m_targetId, kMonsterId);

    // Five empty places end the links that were there.
    Receive(Packet(0x01cf).U32(kOtherPlayerId).Zeros(20));
    EXPECT_FALSE(protector.HasEffect(EffectId::CloudAura));
}

TEST_F(ActorPackets, APairIsHeldOnlyWhenBothAreInSight)
{
    CGameActor& monster = SpawnMonster(kMonsterId, kGoal);
    Receive(Packet(0x01d1).U32(kNpcId).U32(kMonsterId).U32(1));
    EXPECT_FALSE(monster.m_motionFrozen);
    Receive(Packet(0x01d1).U32(kPlayerId).U32(kMonsterId).U32(1));
    EXPECT_TRUE(monster.m_motionFrozen && Player().m_colourLocked);
    // Letting go needs only one of the two: the partner is still not in sight, yet the monster is
    // freed.
    Receive(Packet(0x01d1).U32(kNpcId).U32(kMonsterId).U32(0));
    EXPECT_FALSE(monster.m_motionFrozen);
}

TEST_F(ActorPackets, OthersCelebrationsAreShownOnThemAndAWeddingOnlyWithEffectsOn)
{
    CGameActor& other = SpawnPc(kOtherPlayerId, kThere);
    Receive(Packet(0x019b).U32(kPlayerId).U32(1));
    Receive(Packet(0x019b).U32(kOtherPlayerId).U32(1));
    Receive(Packet(0x019b).U32(kOtherPlayerId).U32(4));
    EXPECT_FALSE(Player().HasEffect(EffectId::JobLevelUp)) << "only another's";
    EXPECT_TRUE(other.HasEffect(EffectId::JobLevelUp));

    Session().m_options.effectOn = false;
    // Sent twice with only the option changed between, so the option alone decides.
    Receive(Packet(0x01ea).U32(kOtherPlayerId));
    EXPECT_FALSE(other.HasEffect(EffectId::Wedding));
    Session().m_options.effectOn = true;
    Receive(Packet(0x01ea).U32(kOtherPlayerId));
    EXPECT_TRUE(other.HasEffect(EffectId::Wedding));
}

TEST_F(ActorPackets, AnActorsTextNeedsAtLeastOneByte)
{
    const CGameActor& npc = SpawnNpc(kNpcId, kGoal);
    Receive(Packet(0x08b3).U32(kNpcId));
    EXPECT_FALSE(npc.m_overhead.balloonWnd);
    Receive(Packet(0x08b3).U32(kNpcId).Append("Welcome!"));
    EXPECT_TRUE(npc.m_overhead.balloonWnd);
}

TEST_F(ActorPackets, OnlyThePlayersOwnRecoveryCounts)
{
    SpawnPc(kOtherPlayerId, kGoal);
    Session().SetHp(10);
    Session().SetSp(10);
    // This form names nobody and is meant for the player: 10 + 3 = 13 health. The next adds 4 to
    // the spell points, giving 14, and the last must not add its 50 because it names another.
    Receive(Packet(0x013d).U16(5).U16(3));
    Receive(Packet(0x0284).U32(kPlayerId).U32(332).U32(4));
    Receive(Packet(0x0284).U32(kOtherPlayerId).U32(331).U32(50));
    EXPECT_EQ(std::pair(Session().m_status.hp, Session().m_status.sp), std::pair(13, 14));
}

TEST_F(ActorPackets, ABlockedSpeakerIsNotHeard)
{
    const CGameActor& npc = SpawnNpc(kNpcId, kGoal);
    // The same packet serves both times, so only the block makes the difference.
    const Packet line = Packet(0x02c1).U32(kNpcId).U32(0x123456).Append("Fresh fish!");
    Session().AddBlockedId(kNpcId);
    Receive(line);
    EXPECT_FALSE(npc.m_overhead.balloonWnd);
    Session().ClearBlockedIds();
    Receive(line);
    EXPECT_TRUE(npc.m_overhead.balloonWnd);
    // Exactly one line in the chat also proves that the blocked one left no trace there.
    EXPECT_EQ(m_chatLines, (std::vector<ChatLine>{{"Fresh fish!", Bgr{0x123456}, ChatKind::General, ""}}));
}

TEST_F(ActorPackets, ANameAloneKeepsThePartyAndTheGuild)
{
    Receive(Packet(0x0195).U32(kOtherPlayerId).Text("A", 24).Text("Party", 24).Text("Guild", 24).Text("Cook", 24));
    // Twenty-four letters fill the field and leave no room for an end mark, so the reader must
    // stop at the width by itself.
    Receive(Packet(0x0095).U32(kOtherPlayerId).UnterminatedText(std::string(24, 'B'), 24));
    const ActorFullName name = Mode().GetActorFullName(kOtherPlayerId);
    EXPECT_EQ(name.name + name.party + name.guild + name.position, std::string(24, 'B') + "PartyGuildCook");
}

TEST_F(ActorPackets, AnItemOnTheGroundIsMadeOnce)
{
    // The three forms describe one item, id 9 on the ground, but put the amount before or after
    // the two offsets within the cell, and the last has an extra field before the flag. The
    // amounts differ to show which packet was read last.
    const std::pair<Packet, int> cases[] = {
        {Packet(0x009d).U32(9).U16(501).U8(1).U16(kGoal.x).U16(kGoal.y).U16(2).U8(8).U8(8), 2},
        {Packet(0x009e).U32(9).U16(501).U8(1).U16(kGoal.x).U16(kGoal.y).U8(8).U8(8).U16(3), 3},
        {Packet(0x084b).U32(9).U16(501).U16(0).U8(1).U16(kGoal.x).U16(kGoal.y).U8(8).U8(8).U16(4), 4},
    };
    for (const auto& [packet, amount] : cases) {
        Receive(packet);
        ASSERT_EQ(Mode().World().Items().size(), 1u);
        const CItem& item = *Mode().World().FindItem(9);
        // Turning the position back into a cell checks that the offsets of 8 within the cell do
        // not push the item into a neighbour.
        EXPECT_EQ(std::tuple(item.ItemId(), item.Amount(), WorldToCell(item.m_pos.x, item.m_pos.z)),
                  std::tuple(501, amount, kGoal));
    }
}

TEST_F(ActorPackets, PickingUpTellsWhatWasGained)
{
    const auto gain = [](uint16_t id, int count, int result) {
        // The result byte sits two bytes further on in 0x0990 than in the other three forms.
        return Packet(id).U16(2).U16(count).U16(501).U8(1).At(id == 0x0990 ? 24 : 22).U8(result);
    };
    Receive(gain(0x0990, 5, 0));
    // Here the count is the new total and not the gain: 8 held minus the 5 from before makes 3
    // gained.
    Receive(gain(0x00a0, 8, 3));
    Receive(gain(0x029a, 1, 7));
    // Both forms with result 7 are sent, but just one line with message 1418 is expected, and the
    // item's count stays at 8.
    Receive(gain(0x02d4, 1, 7));
    const ITEM_INFO item = Session().GetInventoryItem(2);
    EXPECT_EQ(item.m_count, 8);
    EXPECT_EQ(ChatTexts(), (std::vector{FormatMsg(153, item.GetDisplayName(), 5),
                                        FormatMsg(153, item.GetDisplayName(), 3), GetMsgString(1418)}));
}

TEST_F(ActorPackets, SkillUnitsAndGraffitiAreNeverDoubled)
{
    const auto unit = [](uint16_t id, uint32_t unitId) {
        return Packet(id).U32(unitId).U32(kPlayerId).U16(kGoal.x).U16(kGoal.y);
    };
    for (int repeat = 0; repeat < 2; ++repeat) {
        Receive(unit(0x011f, 1).U8(127));
        Receive(unit(0x09ca, 2).U32(145).U8(1).U8(1).U8(3));
        Receive(unit(0x08c7, 3).U8(176).U8(0).U8(1).Append("hello"));
        // Unit 4 and the graffiti without text, unit 5, must make nothing, so two rounds of five
        // packets leave three units.
        Receive(unit(0x011f, 4).U8(44));
        Receive(unit(0x08c7, 5).U8(176).U8(0).U8(1));
    }
    ASSERT_EQ(Mode().World().Skills().size(), 3u);
    EXPECT_EQ(Mode().World().FindSkill(2)->GetJob(), 145);
    EXPECT_EQ(Mode().World().FindSkill(2)->GetCell(), kGoal);
    EXPECT_TRUE(dynamic_cast<CGraffiSkill*>(Mode().World().FindSkill(3)));
}

} // namespace

TEST_F(ActorPackets, AUnitKnowsItsCreatorAndHidesFromStrangers)
{
    const auto unit = [](uint16_t id, uint32_t unitId, uint32_t creator) {
        return Packet(id).U32(unitId).U32(creator).U16(kGoal.x).U16(kGoal.y);
    };
    Receive(unit(0x011f, 7, kOtherPlayerId).U8(127));
    Receive(unit(0x01c9, 8, kOtherPlayerId).U8(127).U8(0).U8(1).Text("wet paint", 80));
    // With the flag before the text at 0 this is a plain unit, though it comes in the layout for
    // graffiti.
    Receive(unit(0x01c9, 11, kOtherPlayerId).U8(127).U8(0).U8(0).Text("", 80));
    // The last byte marks the unit as hidden. The next packet is the same but for its id and
    // creator, and the player does see a unit of their own.
    Receive(unit(0x099f, 9, kOtherPlayerId).U32(145).U8(1).U8(0));
    Receive(unit(0x099f, 10, kPlayerId).U32(145).U8(1).U8(0));
    const CWorld& world = Mode().World();
    EXPECT_EQ(world.FindSkill(7)->m_sourceId, kOtherPlayerId);
    EXPECT_TRUE(dynamic_cast<CGraffiSkill*>(world.FindSkill(8)));
    EXPECT_EQ(world.FindSkill(11)->m_sourceId, 0u) << "the graffiti layout keeps no creator, even for a plain unit";
    EXPECT_TRUE(world.FindSkill(11)->m_visible);
    EXPECT_EQ(std::pair(world.FindSkill(9)->m_visible, world.FindSkill(10)->m_visible), std::pair(false, true));
    EXPECT_EQ(world.FindSkill(9)->GetJob(), 145);
}

TEST_F(ActorPackets, AGuildMemberOnThisMapIsTrackedWhetherItsMapNameHasAnExtensionOrNot)
{
    // Kept without an extension, so the names in the packets must be compared without theirs.
    Session().m_map.name = "tarnwick";
    Receive(Entry(0x09dd, {kOtherPlayerId}));
    CGameActor& member = *Mode().FindActor(kOtherPlayerId);
    struct Case {
        const char* map;
        bool tracked;
    };
    // The foreign map comes last on purpose: by then the member is tracked, so the case shows that
    // the flag is taken back and the mark erased.
    for (const Case& c : {Case{"tarnwick.gat", true}, Case{"tarnwick", true}, Case{"velmoor.gat", false}}) {
        SCOPED_TRACE(c.map);
        // Put back for each case, since a mark has to be there for the packet to keep or erase.
        Mode().m_marks.guild[kOtherPlayerId] = {};
        Receive(Packet(0x01ec).At(2).U32(9).U32(kOtherPlayerId).Text(c.map, 16));
        EXPECT_EQ(member.m_trackedOnMinimap, c.tracked);
        EXPECT_EQ(Mode().m_marks.guild.count(kOtherPlayerId), c.tracked ? 1u : 0u);
    }
}
