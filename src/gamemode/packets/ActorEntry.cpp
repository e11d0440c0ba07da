// Somebody comes into sight. The protocol has grown many layouts for that; each is a row of kLayouts.
#include "actor/CPc.h"
#include "core/ClientInfo.h"
#include "effect/EffectId.h"
#include "gamemode/packets/ActorPackets.h"
#include "net/PackedCell.h"
#include "script/CChampionMonsterMgr.h"
#include "session/PetTables.h"

namespace {

// Each generation keeps what the one before it brought.
enum class Generation {
    // Since() compares these by their order, so a new generation belongs at its place in the
    // sequence and takes over all that stands above it.
    First,
    Packed, // weapon and shield share a word
    Wide,   // 32 option bits and state bits
    Font,
    Named,  // a length, an object type, a robe and the name
    Gauged, // the HP
    CharId,
};

// Decides which fields ReadLook and ReadPlace expect, and whether a new actor appears plainly,
// fades in or comes with an effect.
enum class Situation {
    Standing, // was there already, and may be sitting or lying
    Arriving,
    Spawning, // never a character; a short layout of its own
    Walking,
};

// What is done to the actor, in an order that differs by layout. A pet is dressed after the entry message, which loads
// its plain act file.
enum class Step {
    Tell, // the entry message
    Level,
    Font,
    Pet,
    // Leaves the look alone when the actor already has a guild.
    PetUnlessInGuild,
    Companion,         // a pet's accessory, or the player's homunculus or mercenary is in sight
    CompanionOrEmblem, // the emblem for whoever is neither a pet nor the player's own
    Emblem,
    NpcGuild,
    // Only while the actor has no guild yet; NpcGuild sets it whatever was there.
    NpcGuildOnce,
    ArrivalEffect,
    ChampionEffect,
    // Only turns tracking on, for an id with a party or guild mark; it turns nothing off.
    Track,
    MoveMarks,
    Gauge,
};

using Steps = std::initializer_list<Step>;

// The step lists are initializer_lists, which refer to their elements without owning them. That
// works because the lists here live as long as the program; a layout filled from a temporary list
// would be left pointing at nothing.
struct Layout {
    uint16_t id;
    Generation generation;
    Situation situation;
    // Taken in order when the actor is already in sight; `fresh` is for one that this very packet
    // creates.
    Steps known;
    Steps fresh;
    // For an actor of a non-zero object type, where that differs.
    Steps knownNpc = {};
    // StepsFor looks only at whether knownNpc is empty, so a layout must give both NPC lists or
    // neither.
    Steps freshNpc = {};
};

using enum Generation;
using enum Situation;
using S = Step;

constexpr Steps kPackedKnown = {S::Tell, S::Pet, S::Emblem};
constexpr Steps kPackedStanding = {S::Tell, S::Pet, S::Emblem, S::Track};
constexpr Steps kNamedKnown = {S::Level, S::Font, S::Tell, S::Emblem};
constexpr Steps kNamedFresh = {S::Level, S::Font, S::Tell, S::Track, S::Emblem};
// An arriving NPC keeps its level and a standing one neither level nor font; the actor state brings the level later.
constexpr Steps kArrivingNpcKnown = {S::Level, S::Tell, S::Companion, S::Emblem, S::NpcGuildOnce};
// A new NPC takes its guild from the packet without condition, while one already known keeps the
// guild it has.
constexpr Steps kArrivingNpcFresh = {S::Level, S::Tell, S::Companion, S::Emblem, S::NpcGuild};
constexpr Steps kStandingNpcKnown = {S::Tell, S::Companion, S::Emblem, S::NpcGuildOnce};
constexpr Steps kStandingNpcFresh = {S::Tell, S::Companion, S::Emblem, S::NpcGuild};
constexpr Steps kNamedWalkKnown = {S::Level, S::Font, S::Tell, S::PetUnlessInGuild, S::Emblem, S::MoveMarks};
constexpr Steps kNamedWalkFresh = {S::Tell, S::Pet, S::Font, S::Level, S::Emblem, S::Track};
constexpr Steps kGaugedKnown = {S::Tell, S::Level, S::Font, S::CompanionOrEmblem, S::Gauge, S::NpcGuildOnce};
// Here the champion's effect follows the entry message, so it starts from the position the message
// gave the actor.
constexpr Steps kGaugedFresh = {S::Track, S::Tell,        S::ChampionEffect, S::Level, S::Font, S::CompanionOrEmblem,
                                S::Gauge, S::NpcGuildOnce};
constexpr Steps kGaugedWalkKnown = {S::MoveMarks, S::Tell, S::Level, S::Font, S::CompanionOrEmblem, S::Gauge};
// The champion's effect starts where the actor was made, before the entry places it.
constexpr Steps kGaugedWalkFresh = {S::Track, S::ChampionEffect,    S::Tell, S::Level,
                                    S::Font,  S::CompanionOrEmblem, S::Gauge};

// clang-format off
const Layout kLayouts[] = {
    {0x0078, First, Standing, {S::NpcGuildOnce, S::Tell, S::Pet, S::Emblem},
                              {S::Tell, S::Pet, S::Emblem, S::NpcGuild}},
    {0x0079, First, Arriving, {S::NpcGuildOnce, S::Tell, S::Pet, S::Emblem},
                              {S::Tell, S::Pet, S::NpcGuild, S::ArrivalEffect, S::Emblem}},
    {0x007c, First, Spawning, {S::Tell, S::NpcGuildOnce, S::Level},
                              {S::Tell, S::NpcGuild, S::Level}},
    {0x007b, First, Walking,  {S::Tell, S::NpcGuild, S::PetUnlessInGuild, S::Emblem},
                              {S::Tell, S::Pet, S::NpcGuildOnce, S::Emblem}},

    {0x01d8, Packed, Standing, kPackedKnown, kPackedStanding},
    {0x01d9, Packed, Arriving, kPackedKnown, {S::Tell, S::Pet, S::ArrivalEffect, S::Emblem, S::Track}},
    {0x01da, Packed, Walking,  {S::Tell, S::PetUnlessInGuild, S::Emblem, S::MoveMarks}, kPackedStanding},

    {0x022a, Wide, Standing, kPackedKnown, kPackedStanding},
    {0x022b, Wide, Arriving, {S::Tell, S::Pet, S::Level, S::Emblem},
                             {S::Tell, S::Pet, S::Level, S::ArrivalEffect, S::Emblem, S::Track}},
    {0x022c, Wide, Walking,  {S::Level, S::Tell, S::PetUnlessInGuild, S::Emblem, S::MoveMarks},
                             {S::Level, S::Tell, S::Pet, S::Emblem, S::Track}},

    {0x02ee, Font, Standing, {S::Font, S::Tell, S::Pet, S::Emblem},
                             {S::Tell, S::Pet, S::Emblem, S::Font, S::Track}},
    {0x02ed, Font, Arriving, {S::Font, S::Level, S::Tell, S::Pet, S::Emblem},
                             {S::Tell, S::Pet, S::Level, S::Font, S::ArrivalEffect, S::Emblem, S::Track}},

    {0x0857, Named, Standing, kNamedKnown, kNamedFresh, kStandingNpcKnown, kStandingNpcFresh},
    {0x0858, Named, Arriving, kNamedKnown, kNamedFresh, kArrivingNpcKnown, kArrivingNpcFresh},
    {0x0856, Named, Walking,  kNamedWalkKnown, kNamedWalkFresh},
    // These are read like the three above, and dropped when they are too short for that.
    {0x07f9, Named, Standing, kNamedKnown, kNamedFresh, kStandingNpcKnown, kStandingNpcFresh},
    {0x07f8, Named, Arriving, kNamedKnown, kNamedFresh, kArrivingNpcKnown, kArrivingNpcFresh},
    {0x07f7, Named, Walking,  kNamedWalkKnown, kNamedWalkFresh},
    {0x02ec, Named, Walking,  kNamedWalkKnown, kNamedWalkFresh},

    {0x0915, Gauged, Standing, kGaugedKnown, kGaugedFresh},
    {0x090f, Gauged, Arriving, kGaugedKnown, kGaugedFresh},
    {0x0914, Gauged, Walking,  kGaugedWalkKnown, kGaugedWalkFresh},
    {0x09dd, CharId, Standing, kGaugedKnown, kGaugedFresh},
    {0x09dc, CharId, Arriving, kGaugedKnown, kGaugedFresh},
    {0x09db, CharId, Walking,  kGaugedWalkKnown, kGaugedWalkFresh},
};
// clang-format on

struct Entry {
    // Refers to a row of kLayouts, which outlives every entry.
    const Layout& layout;
    // Empty for the older layouts that have no type byte.
    std::optional<ObjectType> type = {};
    ACTOR_APPEARANCE look = {};
    // Filled for a walking actor only; the others fill `place`.
    ACTOR_MOVE_INFO move = {};
    PackedCell place = {};
    Size area = {};
    int stance = 0;
    int level = 0;
    int font = 0;
    int maxHp = 0;
    int hp = 0;
    int gaugeSize = 0;
    bool carriesName = false; // bytes follow the fixed part, even if they are all zero
    std::string name = {};

    uint32_t Id() const { return static_cast<uint32_t>(look.id); }
    bool Since(Generation generation) const { return layout.generation >= generation; }
    bool IsWalking() const { return layout.situation == Walking; }
    // The newer layouts go by the object type, the older ones by job and hair.
    bool GoesByType() const { return Since(Gauged) || (Since(Named) && !IsWalking()); }
    // GoesByType has to be asked as well: an empty type also compares unequal to Character, which
    // would turn every actor of an old layout into an NPC.
    bool IsTypedNpc() const { return GoesByType() && type != ObjectType::Character; }

    Steps StepsFor(bool isKnown) const
    {
        // A new NPC in 0x0858 takes kArrivingNpcFresh. In 0x0856 the same NPC takes the common
        // walking list, because that layout does not go by the type.
        if (IsTypedNpc() && layout.knownNpc.size() != 0)
            return isKnown ? layout.knownNpc : layout.freshNpc;
        return isKnown ? layout.known : layout.fresh;
    }
};

// The reads follow the order of the bytes, and each moves the reader on, so none can be moved or
// left out without shifting all that follow. The type must be known beforehand, since the last
// step asks for it.
void ReadLook(ByteReader& in, Entry& entry)
{
    ACTOR_APPEARANCE& look = entry.look;
    const bool isShort = entry.layout.situation == Spawning;
    look.speed = in.I16();
    look.bodyState = in.I16();
    look.healthState = in.I16();
    look.effectState = entry.Since(Wide) ? in.I32() : in.U16();
    // The job stands before the hair, except in the spawning layout, where it comes after the
    // first accessory.
    if (!isShort)
        look.job = in.I16();
    look.hair = in.I16();
    look.weapon = entry.Since(Packed) ? in.I32() : in.I16();
    look.accessory = in.I16();
    if (isShort)
        look.job = in.I16();
    // The start time lies in the middle of the look, so it is put by here and joined to the rest
    // of the move in ReadPlace.
    if (entry.IsWalking())
        entry.move.startTime = in.U32();
    // From Packed on the shield is part of the 32-bit weapon word and has no field of its own.
    if (!entry.Since(Packed))
        look.shield = in.I16();
    look.accessory2 = in.I16();
    look.accessory3 = in.I16();
    look.headPalette = in.I16();
    look.bodyPalette = in.I16();
    look.headDirection = in.I16();
    if (entry.Since(Named))
        look.robe = in.I16();
    // The spawning layout lacks these four, which keep their initial values.
    if (!isShort) {
        look.guildId = in.I32();
        look.emblemVersion = in.I16();
        look.honor = in.I16();
        look.virtue = entry.Since(Wide) ? in.I32() : in.U16();
    }
    look.pkMode = in.U8();
    // Needs the job, which by now has been read in either of its two places.
    look.sex = CGameMode::GetSexByJob(look.job, in.U8());
    // These layouts have no shield field, so the emblem version is put where SetNpcGuild looks for
    // it.
    if (entry.IsTypedNpc() && !entry.IsWalking())
        look.shield = look.emblemVersion;
}

void ReadPlace(ByteReader& in, Entry& entry)
{
    if (entry.IsWalking()) {
        const auto [from, to, sub] = DecodePackedMove(in.Take(6), 0);
        // The whole record is replaced, so the start time from ReadLook has to be handed over
        // again.
        entry.move = {entry.move.startTime, from.x, from.y, sub.x, sub.y, to.x, to.y};
    } else {
        entry.place = DecodePackedCell(in.Take(3), 0);
    }
    // Values within braces are read from left to right, so the first byte is the width.
    // Parentheses would not promise that order.
    entry.area = {in.U8(), in.U8()};
    if (entry.layout.situation == Standing)
        entry.stance = in.U8();
}

std::optional<Entry> ReadEntry(const PacketView& packet)
{
    // The row is used without a test, so every id registered in kHandlers must have one in
    // kLayouts.
    Entry entry{*FindRow(kLayouts, &Layout::id, GetPacketId(packet))};
    ByteReader in(packet);
    // From Named on a two-byte length follows the packet id. In 0x09dd the type is then at 4, the
    // actor's id at 5, the extra id at 9 and the look from 13; in 0x0079, with neither length nor
    // type, the id is at 2 and the look from 6.
    in.Skip(entry.Since(Named) ? 4 : 2);
    if (entry.Since(Named) || IsOneOf(GetPacketId(packet), 0x0078, 0x007c, 0x022c))
        entry.type = ObjectType{in.U8()};
    entry.look.id = in.I32();
    if (entry.Since(CharId))
        entry.look.extra = in.I32();
    ReadLook(in, entry);
    ReadPlace(in, entry);
    entry.level = in.I16();
    if (entry.Since(Font))
        entry.font = in.I16();
    if (entry.Since(Gauged)) {
        entry.maxHp = in.I32();
        entry.hp = in.I32();
        entry.gaugeSize = in.U8();
    }
    // One test covers all the reads above. Only the local entry has been filled so far, so a
    // packet that is too short is dropped without a trace.
    if (!in.Ok())
        return std::nullopt;
    if (entry.Since(Named)) {
        // The name is whatever follows the fixed part, so its place depends on the layout and is
        // known only now.
        entry.carriesName = packet.Size() > in.Position();
        entry.name = packet.Text(in.Position());
    }
    return entry;
}

void KeepName(NameCaches& names, const Entry& entry)
{
    // A character's name is known even when it is empty, so that it is not asked for; the actor's name only when it
    // is not. The older layouts take whatever their name bytes hold, zeros included.
    if (entry.Since(CharId))
        names.charNames[entry.look.extra] = entry.name;
    if (entry.Since(CharId) ? entry.name.empty() : !entry.carriesName)
        return;
    std::string& known = names.actorNames[entry.Id()];
    // A walking entry only fills a gap, while a standing or arriving one replaces the name. An id
    // not seen before has just been given an empty string by the lookup, so it takes the name in
    // both cases.
    if (known.empty() || !entry.IsWalking())
        known = entry.name;
}

bool IsCharacter(const Entry& entry)
{
    // Newer layouts say outright what the actor is. For the older ones the job decides: 1002 lies
    // in the excluded range and makes an NPC actor. An empty type is unequal to Mercenary and so
    // excludes nobody.
    if (entry.GoesByType())
        return entry.type == ObjectType::Character;
    return entry.layout.situation != Spawning && entry.type != ObjectType::Mercenary &&
           !InRange(entry.look.job, 45, 3999) && !IsHomunculusJob(entry.look.job);
}

CGameActor& MakeActor(CGameMode& mode, Entry& entry)
{
    std::unique_ptr<CGameActor> actor;
    if (IsCharacter(entry)) {
        actor = std::make_unique<CPc>();
    } else {
        // The layouts that do not go by type have no Companion step, so the player's own fighters
        // are noted here, when their actor is made. The flags are only ever raised, never cleared.
        if (!entry.GoesByType() && entry.layout.situation != Spawning) {
            Session().m_homun.inSight |= Session().IsMyHomunculusId(entry.Id());
            Session().m_mercenary.inSight |= Session().IsMyMercenaryId(entry.Id());
        }
        actor = CGameMode::CreateNpcActor(entry.look.job);
        // Changed in the entry itself, so that the entry message sent afterwards carries it too.
        entry.look.sex = 0;
    }
    if (entry.type)
        actor->m_objectType = *entry.type;
    // The world takes over the actor; the reference stays good only as long as it keeps it.
    return mode.World().AddActor(entry.Id(), std::move(actor));
}

void TellWalking(CGameActor& actor, const Entry& entry, bool isNew)
{
    ACTOR_MOVE_ENTRY_INFO record{entry.look, entry.move}; // the actor writes its mounted job back into it
    // A new actor enters, a known one is only placed anew; the packed pair of messages is for
    // looks whose weapon word holds the shield too. The record lives no longer than this function,
    // so the actor must not keep its address.
    const ActorMsg plain = isNew ? ActorMsg::EnterWalking : ActorMsg::PlaceWalking;
    const ActorMsg packed = isNew ? ActorMsg::EnterWalkingPacked : ActorMsg::PlaceWalkingPacked;
    actor.SendMsg(nullptr, entry.Since(Packed) ? packed : plain, &record);
}

void TellStanding(CGameActor& actor, const Entry& entry, bool isNew)
{
    // Sent to the actor as plain numbers, so the order of these names is part of the message.
    enum Arrival { Plainly, FadingIn, WithEffect };
    const auto& [cell, direction] = entry.place;
    // The actor writes its mounted job, and a flag its guild, back into the record.
    ACTOR_ENTRY_INFO record{entry.look, cell.x, cell.y, direction, entry.area.width, entry.area.height, entry.stance};
    Arrival arrival = Plainly;
    // Somebody who was there already, or is known already, appears plainly. A new actor from
    // 0x007c fades in, as does an arriving NPC of the typed layouts; a character arriving through
    // 0x0079 comes with the effect.
    if (isNew && entry.layout.situation != Standing)
        arrival = entry.layout.situation == Spawning || entry.IsTypedNpc() ? FadingIn : WithEffect;

    // Only a character understands the packed form.
    const bool isPacked = entry.Since(Packed) && !entry.IsTypedNpc() && actor.m_effectGate;
    const ActorMsg plain = isNew ? ActorMsg::EnterStanding : ActorMsg::PlaceStanding;
    const ActorMsg packed = isNew ? ActorMsg::EnterStandingPacked : ActorMsg::PlaceStandingPacked;
    actor.SendMsg(nullptr, isPacked ? packed : plain, &record, Raw(arrival));
}

void DressPet(CGameActor& actor, const Entry& entry, bool unlessInGuild)
{
    // Where the type does not decide, a special value in the hair field marks a pet.
    if (entry.GoesByType() ? entry.type != ObjectType::Pet : entry.look.hair != kPetObjectState)
        return;
    // The session learns the accessory even when it is 0 or the actor's look stays as it is, so
    // taking it off is noted too.
    if (Session().IsMyPetId(entry.Id()))
        Session().m_pet.accessory = entry.look.accessory;
    if (entry.look.accessory != 0 && !(unlessInGuild && actor.GetGuildId() != 0))
        actor.SetAct(GetPetAccActName(entry.look.accessory));
}

// True for any pet, and for the player's own fighters.
bool NoteCompanion(CGameActor& actor, const Entry& entry)
{
    CSession& session = Session();
    // Only from Gauged on does a guild keep the pet from being dressed. Somebody else's homunculus
    // or mercenary falls through to false, and CompanionOrEmblem then considers it for an emblem.
    if (entry.type == ObjectType::Pet)
        DressPet(actor, entry, entry.Since(Gauged));
    else if (entry.type == ObjectType::Homunculus && session.IsMyHomunculusId(entry.Id()))
        session.m_homun.inSight = true;
    else if (entry.type == ObjectType::Mercenary && session.IsMyMercenaryId(entry.Id()))
        session.m_mercenary.inSight = true;
    else
        return false;
    return true;
}

bool WearsEmblem(const CGameActor& actor, const Entry& entry)
{
    // Typed layouts before Gauged go by the packet alone: characters, and the NPCs of three jobs.
    if (entry.GoesByType() && !entry.Since(Gauged))
        return !entry.IsTypedNpc() || IsJob1285To1287(entry.look.job);
    if (!entry.GoesByType() && entry.look.hair == kPetObjectState)
        return false;
    // Asks the actor and not the packet, so the entry message has to come first, as it does in
    // each list with an emblem step.
    return IsPcJob(actor.GetDisplayJob()) || IsJob1285To1287(actor.GetDisplayJob());
}

void ShowEmblem(CGameMode& mode, CGameActor& actor, const Entry& entry)
{
    // Emblems over actors are made on guild war maps only.
    if (Session().IsGuildWarMap() && WearsEmblem(actor, entry))
        mode.MakeEmblemWnd(actor, entry.look.guildId, entry.look.emblemVersion);
}

// An NPC has no headgear and no shield, so its guild and emblem travel in those fields.
void SetNpcGuild(CGameActor& actor, const Entry& entry)
{
    // The older layouts go by the job the actor shows. Their lists for a new actor therefore put
    // the entry message before this step, while a known actor has its job already.
    if (entry.GoesByType() ? !entry.IsTypedNpc() : !InRange(actor.GetDisplayJob(), 46, 3999))
        return;
    // The high half comes first. The low half was read as a signed word, so it is masked: 1 and -1
    // give 131071, where the sign bits would otherwise overwrite the high half.
    const uint32_t guildId = static_cast<uint32_t>(entry.look.accessory2) << 16 | (entry.look.accessory3 & 0xFFFF);
    // An id of 0 leaves a guild set earlier in place.
    if (guildId != 0)
        actor.SetGuildInfo(static_cast<int>(guildId), entry.look.shield);
}

void ShowChampionEffect(CGameActor& actor, const Entry& entry)
{
    const EffectId effect{ChampionMonsterMgr().GetEffectId(entry.look.job)};
    // The actor launches the effect itself only when no map effect could be made for it.
    if (effect != EffectId::None && !MakeAimedMapEffect(entry.Id(), effect, actor.m_pos, 0))
        actor.LaunchEffect(effect, actor.m_pos);
}

void MoveMarks(MinimapMarks& marks, const Entry& entry)
{
    // A member may stand in both lists, and both marks must move. They go straight to the end of
    // the walk, not to the cell where it starts.
    for (auto* members : {&marks.party, &marks.guild}) {
        if (MemberMark* mark = FindValue(*members, entry.Id()))
            mark->cell = {entry.move.toX, entry.move.toY};
    }
}

// The first size that is told stays.
void ShowGauge(CGameActor& actor, const Entry& entry)
{
    // If 5 is told first and 7 later, the size stays 5, and only the first message reports a
    // change.
    const bool isResized = entry.gaugeSize != 0 && actor.m_gaugeSize == 0;
    if (isResized)
        actor.m_gaugeSize = entry.gaugeSize;
    // Goes by the type kept on the actor. The other types store the size but get no gauge.
    if (IsOneOf(actor.m_objectType, ObjectType::Character, ObjectType::Monster, ObjectType::Homunculus,
                ObjectType::Mercenary, ObjectType::Elemental))
        actor.SendMsg(nullptr, ActorMsg::ShowMonsterHp, entry.hp, entry.maxHp, isResized);
}

void TakeStep(CGameMode& mode, CGameActor& actor, const Entry& entry, Step step, bool isNew)
{
    const uint32_t id = entry.Id();
    switch (step) {
    case Step::Tell:
        return entry.IsWalking() ? TellWalking(actor, entry, isNew) : TellStanding(actor, entry, isNew);
    case Step::Level:
        actor.m_bodyStateValue = entry.level;
        return;
    case Step::Font:
        actor.m_font = entry.font;
        return;
    case Step::Pet:
    case Step::PetUnlessInGuild:
        return DressPet(actor, entry, step == Step::PetUnlessInGuild);
    case Step::Companion:
        NoteCompanion(actor, entry);
        return;
    case Step::CompanionOrEmblem:
        if (!NoteCompanion(actor, entry))
            ShowEmblem(mode, actor, entry);
        return;
    case Step::Emblem:
        return ShowEmblem(mode, actor, entry);
    case Step::NpcGuild:
    case Step::NpcGuildOnce:
        if (step == Step::NpcGuild || actor.GetGuildId() == 0)
            SetNpcGuild(actor, entry);
        return;
    case Step::ArrivalEffect:
        // The portal is for characters only, and is left out for admin ids and for those with
        // option bit 6 set, whose coming it would give away.
        if (IsCharacter(entry) && !IsAdminAID(id) && !CSession::IsOptionBit6(entry.look.effectState))
            actor.LaunchEffect(EffectId::Portal);
        return;
    case Step::ChampionEffect:
        return ShowChampionEffect(actor, entry);
    case Step::Track:
        if (!entry.IsTypedNpc() && (mode.m_marks.party.contains(id) || mode.m_marks.guild.contains(id)))
            actor.SetTrackedOnMinimap(true);
        return;
    case Step::MoveMarks:
        // The flag spares the search through both lists for actors that are not tracked.
        if (actor.m_trackedOnMinimap)
            MoveMarks(mode.m_marks, entry);
        return;
    case Step::Gauge:
        return ShowGauge(actor, entry);
    }
}

void Zc_ActorEntry(CGameMode& mode, const PacketView& packet)
{
    std::optional<Entry> entry = ReadEntry(packet);
    if (!entry)
        return;
    KeepName(mode.m_names, *entry);
    // The clock is set by the start time before the walk is handed to the actor below.
    if (entry->IsWalking())
        Session().UpdateServerTime(entry->move.startTime);

    // Looked up before MakeActor can add the actor, since the answer chooses the list of steps and
    // tells each step whether the actor is new.
    CGameActor* known = mode.FindActor(entry->Id());
    CGameActor& actor = known ? *known : MakeActor(mode, *entry);
    for (Step step : entry->StepsFor(known != nullptr))
        TakeStep(mode, actor, *entry, step, !known);
    // Comes after all the steps, so the level is set here also for the lists that leave it out.
    // The spawning layout has no virtue to pass on and takes its level from its own list.
    if (entry->layout.situation != Spawning)
        mode.SetActorState(entry->Id(), entry->look.effectState, entry->level, entry->look.virtue);
}

// One handler serves all the ids, because the differences lie in the rows of kLayouts; a pair in
// braces stands for a run of ids, both ends included.
const PacketHandlers kHandlers(Zc_ActorEntry, {0x0078,
                                               0x0079,
                                               0x007b,
                                               0x007c,
                                               {0x01d8, 0x01da},
                                               {0x022a, 0x022c},
                                               {0x02ec, 0x02ee},
                                               {0x07f7, 0x07f9},
                                               {0x0856, 0x0858},
                                               0x090f,
                                               0x0914,
                                               0x0915,
                                               {0x09db, 0x09dd}});

} // namespace
