// What lies on the map and the names known when a recording starts come back when it is played.
#include "gamemode/ReplayStoredState.h"
#include "actor/CGameActor.h"
#include "actor/CItem.h"
#include "actor/CPc.h"
#include "actor/CSkill.h"
#include "actor/Heading.h"
#include "base/Chunks.h"
#include "core/File.h"
#include "core/Paths.h"
#include "gamemode/ReplayControl.h"
#include "net/Connection.h"
#include "net/PackedCell.h"
#include "platform/DiskFile.h"
#include "replay/CReplayFileList.h"
#include "replay/CReplayMgr.h"
#include "sample/server/Reply.h"
#include "session/CGuildInfo.h"
#include "session/CSession.h"
#include "session/EmblemCache.h"
#include "support/InGame.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/controls/UISignboard.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/CWorld.h"
#include "world/Scene.h"

#include <random>

namespace {

constexpr uint32_t kItemId = 9001;
constexpr uint32_t kUnitId = 9101;
constexpr uint32_t kCasterId = 9201;
// The type travels in one byte. 130 lies above 127, so a reader that took the byte as signed would
// get -126 and fail the GetJob check.
constexpr int kTrapType = 130;

using StoredState = InGame;

// What a player sees of an actor.
struct ActorSeen {
    int job = 0;
    int sex = 0;
    int head = 0;
    int weapon = 0;
    std::array<int, 3> accessories{};
    int headPalette = 0;
    int bodyPalette = 0;
    int robe = 0;
    int guildId = 0;
    int level = 0;
    Point cell;
    int direction = 0;
    ActorState state = ActorState::Stand;
    Point destination;
    std::string name;
    std::string shopTitle;
    // Title, number of users and limit joined by slashes, for example Tea at noon/3/20, so one
    // comparison covers all three.
    std::string chatRoom;
    bool hasGauge = false;

    // Compares every field, so a field added here takes part in the tests at once, provided that
    // See fills it.
    bool operator==(const ActorSeen&) const = default;
};

// GoogleTest finds this function by its name and prints through it when a comparison fails. Sex,
// accessories, palettes, robe and guild are compared but not printed, so two records that look
// alike in a failure differ in one of those.
void PrintTo(const ActorSeen& seen, std::ostream* out)
{
    *out << "job " << seen.job << " head " << seen.head << " weapon " << seen.weapon << " level " << seen.level
         << " at " << seen.cell.x << "," << seen.cell.y << " facing " << seen.direction << " state "
         << static_cast<int>(seen.state) << " to " << seen.destination.x << "," << seen.destination.y << " \""
         << seen.name << "\" shop \"" << seen.shopTitle << "\" room \"" << seen.chatRoom << "\" gauge "
         << seen.hasGauge;
}

std::string TitleOf(const Handle<UIWindow>& window)
{
    // A dynamic_cast of a null pointer gives null, so an empty handle and a window of another
    // class both come out as an empty title.
    const auto* sign = dynamic_cast<const UISignboard*>(window.Get());
    return sign ? sign->Title() : "";
}

ActorSeen See(const CGameMode& mode, uint32_t id)
{
    const CGameActor* actor = mode.FindActor(id);
    // An actor that is not there gives a record of defaults instead of a failure. Callers that
    // need the actor must check for it themselves.
    if (!actor)
        return {};
    // Designated initializers have to follow the order in which the fields are declared. Fields
    // left out here keep their defaults until the casts below fill them.
    ActorSeen seen{.job = actor->GetJob(),
                   .sex = actor->GetSex(),
                   .guildId = actor->GetGuildId(),
                   .level = actor->m_bodyStateValue,
                   .cell = actor->GetCell(),
                   .direction = HeadingToDirection(actor->m_heading),
                   .state = actor->m_state,
                   .destination = actor->m_walk.destination,
                   .name = mode.m_names.actorNames.contains(id) ? mode.m_names.actorNames.at(id) : "",
                   .shopTitle = TitleOf(actor->m_overhead.barWnd2),
                   .hasGauge = actor->m_overhead.gaugeWnd.Get() != nullptr};
    if (const auto* room = dynamic_cast<const UIChatRoomTitle*>(actor->m_overhead.barWnd1.Get()))
        seen.chatRoom = room->Room().title + "/" + std::to_string(room->Room().userCount) + "/" +
                        std::to_string(room->Room().userLimit);
    // These looks exist on a CPc alone. For other actors the fields stay 0 on both sides of a
    // comparison.
    if (const auto* pc = dynamic_cast<const CPc*>(actor)) {
        seen.head = pc->Look().head;
        seen.weapon = pc->GetWeaponWord();
        seen.accessories = pc->Look().accessories;
        seen.headPalette = pc->Look().headPalette;
        seen.bodyPalette = pc->m_usePalName;
        seen.robe = pc->Look().robe;
    }
    return seen;
}

// A character of the newer standing form, sitting, with a name.
Packet SittingCharacter(uint32_t id, Point cell)
{
    constexpr int kSeated = 2;
    // The id and the length take four bytes, so the actor's id stands at 5, the job at 19, the
    // position at 55, the stance at 60 and the name at 65. The pet's packet and the server's reply
    // further down address the same layout by these offsets.
    return Packet(0x0857)
        .U8(0)
        .U32(id)
        .U16(150)
        .U16(0)
        .U16(0)
        .U32(0)
        .U16(4)                 // job
        .U16(5)                 // hair
        .U32(1201 | 2101 << 16) // a dagger and a guard
        .U16(0)                 // accessory
        .U16(0)                 // accessory 2
        .U16(0)                 // accessory 3
        .U16(3)                 // head palette
        .U16(0)                 // body palette
        .U16(1)                 // head direction
        .U16(0)                 // robe
        .U32(31)                // guild
        .U16(1)                 // emblem version
        .U16(0)                 // honor
        .U32(0)                 // virtue
        .U8(0)                  // PK mode
        .U8(1)                  // sex
        .Append(EncodePosDir({.cell = cell, .direction = 3}))
        .U8(0)
        .U8(0)
        .U8(kSeated)
        .U16(77) // level
        .U16(0)  // font
        .Append("Kessa");
}

TEST_F(StoredState, GroundItemsSkillUnitsAndNamesComeBackFromTheirBundles)
{
    const Point itemCell = kStart + Point{2, 1};
    const Point unitCell = kStart + Point{-2, 3};
    Receive(Packet(0x009d).U32(kItemId).U16(501).U8(1).U16(itemCell.x).U16(itemCell.y).U16(3).U8(4).U8(9));
    Receive(Packet(0x011f).U32(kUnitId).U32(kCasterId).U16(unitCell.x).U16(unitCell.y).U8(kTrapType).U8(1));
    // The empty guild between party and position shows that an empty text keeps its place: if it
    // were skipped, Captain would come back as the guild.
    Mode().m_names.actorFullNames[77] = {"Mira", "Lanterns", "", "Captain"};
    Mode().m_names.actorFullNames[78] = {"Oren", "", "", ""};
    // Counted rather than written as 2, because the mode may know other names already.
    const size_t namesKnown = Mode().m_names.actorFullNames.size();

    const Bytes items = BuildItemBundle(Mode());
    const Bytes units = BuildSkillUnitBundle(Mode());
    const Bytes names = BuildNameBundle(Mode());
    // The bundles are complete by now. The originals are removed so that a reader that does
    // nothing cannot pass.
    Mode().World().RemoveItem(kItemId);
    Mode().World().RemoveSkill(kUnitId);
    Mode().m_names.actorFullNames.clear();

    // On success a reader returns the number of bytes it has gone through, here the whole bundle.
    EXPECT_EQ(LoadStoredItems(Mode(), items), static_cast<int>(items.size()));
    EXPECT_EQ(LoadStoredSkillUnits(Mode(), units), static_cast<int>(units.size()));
    EXPECT_EQ(LoadStoredNames(Mode(), names), static_cast<int>(names.size()));

    const CItem* item = Mode().World().FindItem(kItemId);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ItemId(), 501);
    EXPECT_EQ(item->Amount(), 3) << item->Label();
    EXPECT_TRUE(item->IsIdentified());
    // The ground lies in the x and z axes of the world, so the cell is taken from those two.
    EXPECT_EQ(WorldToCell(item->m_pos.x, item->m_pos.z), itemCell);

    const CSkill* unit = Mode().World().FindSkill(kUnitId);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->m_sourceId, kCasterId);
    EXPECT_EQ(unit->GetJob(), kTrapType);
    EXPECT_EQ(WorldToCell(unit->m_pos.x, unit->m_pos.z), unitCell);

    ASSERT_EQ(Mode().m_names.actorFullNames.size(), namesKnown);
    const ActorFullName& mira = Mode().m_names.actorFullNames[77];
    EXPECT_EQ(mira.name, "Mira");
    EXPECT_EQ(mira.party, "Lanterns");
    EXPECT_EQ(mira.guild, "");
    EXPECT_EQ(mira.position, "Captain");
}

TEST_F(StoredState, EmptyGroupsAreTwoMarksAndNoNamesGiveNoRecord)
{
    // An empty group still writes its opening and closing mark, which lets its reader accept it
    // instead of returning -1.
    EXPECT_EQ(BuildItemBundle(Mode()), ChunkWriter().Mark(15000).Mark(15001).Take());
    Mode().m_names.actorFullNames.clear();
    Bytes body{1, 2};
    // With no names the function returns 0 and leaves the two bytes already in the body untouched,
    // so the caller can tell that there is no record to write.
    EXPECT_EQ(BuildFullNameBody(Mode(), body), 0u);
    EXPECT_EQ(body, (Bytes{1, 2}));
    const Bytes bundle = BuildNameBundle(Mode());
    ChunkReader names(bundle);
    while (const auto chunk = names.Next())
        EXPECT_NE(chunk->tag, 13003);
    for (auto load : {LoadStoredItems, LoadStoredSkillUnits, LoadStoredNames})
        EXPECT_EQ(load(Mode(), {}), -1);
}

TEST_F(StoredState, ReadersPassOverForeignAndUnfitRecordsAndGoToTheEnd)
{
    const Bytes trap = ByteWriter().U16(0x011f).U32(kUnitId).U32(kCasterId).U16(50).U16(50).U8(kTrapType).U8(1).Take();
    // The packet is 2 + 4 + 4 + 2 + 2 + 1 + 1 = 16 bytes long. Resizing to 40 adds 24 zeros, so
    // the content is right and the length alone is unfit.
    Bytes tooLong = trap;
    tooLong.resize(40);
    const Bytes bundle = ChunkWriter()
                             .Mark(17000)
                             .Chunk(207, trap)                                      // another group's tag
                             .Chunk(205, tooLong)                                   // longer than its packet
                             .Chunk(205, Bytes{0x9d, 0x00, 1, 2, 3, 4, 5, 6, 7, 8}) // another packet
                             .Take();                                               // and no closing mark
    // Skipped records count as read, and the end of the data closes the group as a mark would.
    EXPECT_EQ(LoadStoredSkillUnits(Mode(), bundle), static_cast<int>(bundle.size()));
    EXPECT_EQ(Mode().World().FindSkill(kUnitId), nullptr);
    // The bytes 9d 00 are the id 0x009d of a ground item, which a unit's record must not bring in.
    EXPECT_TRUE(Mode().World().Items().empty());
    EXPECT_EQ(LoadStoredItems(Mode(), bundle), -1) << "it does not open with its own mark";

    // The unknown tag 999 stands before the good record, so the unit appears only if the reader
    // steps over one chunk and goes on.
    const Bytes good = ChunkWriter().Mark(17000).Chunk(999, Bytes{1}).Chunk(205, trap).Mark(17001).Take();
    EXPECT_EQ(LoadStoredSkillUnits(Mode(), good), static_cast<int>(good.size()));
    EXPECT_NE(Mode().World().FindSkill(kUnitId), nullptr);
}

TEST_F(StoredState, AFullNameRecordIsReadNoFurtherThanItsBytes)
{
    Mode().m_names.actorFullNames[5] = {"Old", "", "", ""};
    // The count promises over four billion entries, but the bytes end after the first text of the
    // first one. An entry counts once its four texts are complete, so the result is 0.
    const Bytes hugeCount = ByteWriter().U32(0xFFFFFFFF).U32(7).U32(2).Append("Ab").Take();
    EXPECT_EQ(RestoreFullNames(Mode(), hugeCount), 0u);

    // The first entry is whole and takes 22 bytes after the count. The second claims a text of
    // 0x7FFFFFFF bytes with 14 left, so reading stops there and the entry already read is kept.
    const Bytes cutText = ByteWriter()
                              .U32(2)
                              .U32(7)
                              .U32(2)
                              .Append("Ab")
                              .U32(0)
                              .U32(0)
                              .U32(0)
                              .U32(8)
                              .U32(0x7FFFFFFF)
                              .Append("Cd")
                              .U32(0)
                              .U32(0)
                              .U32(0)
                              .Take();
    EXPECT_EQ(RestoreFullNames(Mode(), cutText), 1u);
    EXPECT_EQ(Mode().m_names.actorFullNames[7].name, "Ab");
}

TEST_F(StoredState, EmblemsAreStoredOnceAndWrittenBackOnlyInsideTheirFolder)
{
    Session().m_account.serverName = "Tarn";
    ASSERT_TRUE(MakeDirectoryPath(kEmblemFolder));
    ASSERT_TRUE(SaveFile(std::string(kEmblemFolder) + "\\" + EmblemFileName(40, 2), std::string_view("EMBLEM")));
    // The player and two others share guild 40 with emblem version 2, which makes three wearers of
    // one picture.
    Player().SetGuildInfo(40, 2);
    for (uint32_t id : {7001u, 7002u})
        SpawnPc(id, kStart + Point{static_cast<int>(id - 7000), 0}).SetGuildInfo(40, 2);

    const Bytes bundle = BuildNameBundle(Mode());
    int emblems = 0;
    ChunkReader reader(bundle);
    while (const auto chunk = reader.Next())
        emblems += chunk->tag == 13002;
    EXPECT_EQ(emblems, 1);

    // Both the picture and the guild's id are taken away first, so what the checks below find was
    // put there by the reader, folder included.
    DeleteFolderTree(kEmblemFolder);
    g_guildInfo.m_guildId = 0;
    EXPECT_EQ(LoadStoredNames(Mode(), bundle), static_cast<int>(bundle.size()));
    EXPECT_EQ(LoadFile(std::string(kEmblemFolder) + "\\" + EmblemFileName(40, 2), FileRoot::Client),
              std::optional<Bytes>(Bytes{'E', 'M', 'B', 'L', 'E', 'M'}));
    EXPECT_EQ(g_guildInfo.m_guildId, 40);
    EXPECT_EQ(g_guildInfo.m_emblemVersion, 2);

    // The 10 is the length of the name, dots and backslash counted, and the X after it is the
    // picture. Joined to the emblem folder, the name would lead one level up.
    const Bytes escaping = ChunkWriter()
                               .Mark(13000)
                               .Chunk(13002, ByteWriter().U32(10).Append("..\\out.ebm").Append("X").Data())
                               .U32(13005, 6)
                               .Mark(13001)
                               .Take();
    LoadStoredNames(Mode(), escaping);
    EXPECT_FALSE(IsDiskFile("out.ebm"));
    // The 40 from the load before is still set at this point. It must not be paired with the new
    // version 6.
    EXPECT_EQ(g_guildInfo.m_guildId, 0) << "a version alone belongs to guild 0";
    EXPECT_EQ(g_guildInfo.m_emblemVersion, 6);
}

TEST_F(StoredState, ActorsComeBackWithTheirLooksSignsGaugesAndWalks)
{
    constexpr uint32_t kVendorId = 2'000'101;
    constexpr uint32_t kHostId = 2'000'102;
    Receive(SittingCharacter(kVendorId, kStart + Point{2, 2}));
    Receive(Packet(0x0131).U32(kVendorId).Text("Fresh bread", 80));
    SpawnPc(kHostId, kStart + Point{-2, 1});
    Name(kHostId, "Oda");
    Receive(Packet(0x00d7).U32(kHostId).U32(601).U16(20).U16(3).U8(1).Append("Tea at noon"));
    SpawnNpc(kNpcId, kStart + Point{0, 3});
    Receive(Packet(0x09d1).U32(kNpcId).U32(0).U32(6));
    constexpr uint32_t kPetId = 110'003;
    constexpr int kPetType = 7;
    constexpr int kPetAccessory = 10013;
    // Set before the packet arrives, so that the entry is recognized as the player's own pet and
    // its accessory reaches the session.
    Session().m_pet.id = kPetId;
    // At moves on to a byte offset: the job goes to 19, the accessory to 27 and the position to
    // 55. The packet ends at 65, where a name would begin, so this pet has none.
    Receive(Packet(0x0857)
                .U8(kPetType)
                .U32(kPetId)
                .At(19)
                .U16(1002)
                .At(27)
                .U16(kPetAccessory)
                .At(55)
                .Append(EncodePosDir({.cell = kStart + Point{-1, -2}}))
                .At(65));
    ASSERT_EQ(Session().m_pet.accessory, kPetAccessory);
    CGameActor& monster = SpawnMonster(kMonsterId, kStart + Point{3, -2});
    // From three cells right of the start to eight, so five cells of walking are ahead and the
    // monster is still on its way when the bundle is built.
    monster.SendMsg(nullptr, ActorMsg::WalkFromHere, kStart.x + 8, kStart.y - 2, 150, false);
    Frames(3);

    // The order matters: the checks below take index 0 as the sitting vendor and index 3 as the
    // walking monster.
    const uint32_t ids[] = {kVendorId, kHostId, kNpcId, kMonsterId, kPetId};
    std::vector<ActorSeen> before;
    for (uint32_t id : ids)
        before.push_back(See(Mode(), id));
    ASSERT_EQ(before[0].state, ActorState::Sit);
    ASSERT_EQ(before[3].state, ActorState::Walk);
    const Bytes bundle = BuildActorBundle(Mode());

    for (uint32_t id : ids)
        Mode().World().RemoveActor(id);
    Mode().m_names.actorNames.clear();
    Frames();
    // The actors are read in the loaded state, with the file's content on its way in but the
    // playback not yet running.
    ReplayMgr().SetState(kReplayLoaded);
    EXPECT_EQ(LoadStoredActors(Mode(), bundle), static_cast<int>(bundle.size()));
    ReplayMgr().SetState(kReplayIdle);
    Frames(3);

    for (size_t i = 0; i < std::size(ids); ++i) {
        ActorSeen after = See(Mode(), ids[i]);
        // For a walker the cell and direction are taken over from before. Its state and its
        // destination still have to match.
        if (before[i].state == ActorState::Walk) { // it has walked on meanwhile, turning as its path goes
            after.cell = before[i].cell;
            after.direction = before[i].direction;
        }
        EXPECT_EQ(after, before[i]) << ids[i];
    }
    EXPECT_FALSE(Player().m_overhead.gaugeWnd) << "another actor's gauge stays over that actor";
    EXPECT_NE(Mode().FindActor(kPetId), nullptr);
    EXPECT_EQ(Session().m_pet.accessory, kPetAccessory) << "the own pet's entry keeps its accessory";
    // Both actors come out of the same bundle, so the kind of each has to be restored along with
    // its looks.
    EXPECT_EQ(Mode().FindActor(kVendorId)->m_objectType, ObjectType::Character);
    EXPECT_NE(Mode().FindActor(kNpcId)->m_objectType, ObjectType::Character);
}

TEST_F(StoredState, TheActorReaderGivesEachRecordOnlyToItsOwnHandler)
{
    const Bytes title = Packet(0x0131).U32(kNpcId).Text("Not for the entry", 80).Build();
    SpawnNpc(kNpcId, kStart + Point{0, 3});
    // The first three records must have no effect. The fourth is good and comes last, so the
    // player's gauge below also shows that the reader got past the others.
    const Bytes bundle = ChunkWriter()
                             .Mark(10000)
                             .Chunk(205, title)                                // another group's tag
                             .Chunk(210, title)                                // the wrong packet
                             .Chunk(202, Bytes{0x31})                          // too short for an id
                             .Chunk(203, Packet(0x02f0).U32(0).U32(4).Build()) // the player's own form
                             .Take();                                          // and no closing mark
    EXPECT_EQ(LoadStoredActors(Mode(), bundle), static_cast<int>(bundle.size()));
    EXPECT_FALSE(Mode().FindActor(kNpcId)->m_overhead.barWnd2);
    EXPECT_TRUE(Player().m_overhead.gaugeWnd);
    EXPECT_EQ(LoadStoredActors(Mode(), {}), -1);
    EXPECT_EQ(LoadStoredActors(Mode(), ChunkWriter().Mark(15000).Take()), -1);
}

// A replay file is outside input: whatever its actor records hold, the handlers read only their bytes.
TEST_F(StoredState, GarbledActorRecordsAreReadSafely)
{
    Receive(SittingCharacter(2'000'101, kStart + Point{2, 2}));
    Receive(Packet(0x0131).U32(2'000'101).Text("Fresh bread", 80));
    Receive(Packet(0x09d1).U32(2'000'101).U32(0).U32(6));
    const Bytes bundle = BuildActorBundle(Mode());
    // The standard fixes the output of mt19937 for a given seed, so a failing round can be
    // repeated.
    std::mt19937 chance(1969);
    for (int round = 0; round < 300; ++round) {
        Bytes garbled = bundle;
        // One to four bytes are overwritten, for example one in round 0 and four in round 3.
        // Marks, tags and lengths can be hit as well as the packets inside.
        for (int flips = 1 + round % 4; flips > 0; --flips)
            garbled[chance() % garbled.size()] = static_cast<uint8_t>(chance());
        // Up to seven bytes are cut off the end, so the last chunk can be incomplete too.
        garbled.resize(garbled.size() - chance() % 8);
        // The result may be -1 when the opening mark is hit, so just the upper bound is checked.
        // The world is not cleared between rounds, and later records meet actors changed by
        // earlier ones.
        const int end = LoadStoredActors(Mode(), garbled);
        EXPECT_LE(end, static_cast<int>(garbled.size()));
    }
    // A frame is run so that the actors also have to live with the values they were given.
    Frames();
}

// A story of the whole client: a visitor records a moment in a busy yard, and the playback, with no server, shows the
// same people where they were.
struct BusyYard : Online {
    static constexpr uint32_t kVendorId = 2'000'201;
    static constexpr uint32_t kHostId = 2'000'202;
    static constexpr uint32_t kStrayId = 2'000'203;

    static sample::Reply Character(uint32_t id, Point cell, int stance, std::string_view name)
    {
        // The fixed part is 65 bytes and the name brings its closing zero, so Kessa makes a reply
        // of 65 + 5 + 1 = 71 bytes.
        return sample::Reply::Variable(0x0857, 65 + name.size() + 1)
            .U32(5, id)
            .U16(9, 150)
            .U16(19, 4)     // job
            .U16(21, 3)     // hair
            .U32(23, 1201)  // weapon
            .U16(33, 2)     // head palette
            .U16(37, 2)     // head direction
            .U32(41, 31)    // guild
            .U8(54, id % 2) // sex
            .Place(55, cell, 3)
            .U8(60, stance)
            .U16(61, 60) // level
            .Text(65, name.size() + 1, name);
    }

    void Populate()
    {
        constexpr int kSeated = 2;
        // The server decides where the visitor arrives, so the others are placed relative to that
        // cell.
        const Point here = GetPlayerCell();
        ServerSide().Send(Character(kVendorId, here + Point{2, 2}, kSeated, "Kessa"));
        ServerSide().Send(sample::Reply(0x0131, 86).U32(2, kVendorId).Text(6, 80, "Fresh bread"));
        ServerSide().Send(Character(kHostId, here + Point{-3, 1}, 0, "Oda"));
        // The title follows 17 fixed bytes, the last of which is the type at 16. Limit 20 stands
        // before count 3, while InSight gives the count first.
        ServerSide().Send(sample::Reply::WithText(0x00d7, 17, "Tea at noon")
                              .U32(4, kHostId)
                              .U32(8, 601)
                              .U16(12, 20)
                              .U16(14, 3)
                              .U8(16, 1));
        ServerSide().Send(sample::Reply(0x0078, 55)
                              .U8(2, 5)
                              .U32(3, kStrayId)
                              .U16(7, 300)
                              .U16(15, 1002)
                              .Place(47, here + Point{1, -3}, 2));
        Play(800);
    }

    static std::map<uint32_t, ActorSeen> InSight()
    {
        std::map<uint32_t, ActorSeen> seen;
        // Keyed by id, so the order in which the world holds its actors plays no part, and a
        // missing or additional actor makes two maps unequal.
        for (const CGameActor* actor : GameMode()->World().Actors())
            seen[actor->Gid()] = See(*GameMode(), actor->Gid());
        return seen;
    }
};

TEST_F(BusyYard, ThePeopleInSightWhenARecordingStartsAreThereInItsPlayback)
{
    EnterWorld();
    Populate();
    const std::map<uint32_t, ActorSeen> recorded = InSight();
    const int facing = HeadingToDirection(GameMode()->Player()->m_heading);
    ASSERT_TRUE(recorded.contains(kVendorId) && recorded.contains(kHostId) && recorded.contains(kStrayId));
    EXPECT_EQ(recorded.at(kVendorId).shopTitle, "Fresh bread");
    EXPECT_EQ(recorded.at(kHostId).chatRoom, "Tea at noon/3/20");
    Screenshot("/tmp/replay-actors-recorded.png");

    // With the flag off the recording starts without asking for a name and gets a numbered one,
    // which is the entry clicked in the list below.
    ReplayFileList().m_userDefinedName = false;
    SendToGame(GameMsg::ReplayRecord);
    ASSERT_EQ(ReplayMgr().State(), kReplayRecording);
    Play(500);
    SendToGame(GameMsg::ReplayStop);

    // The connection is closed before the playback, so no server can supply the actors again.
    Connection().Disconnect();
    ReplayMgr().SetState(kReplayLoaded);
    SendToGame(GameMsg::ReplayQuit);
    UntilOpen(WindowId::SelectReplayData);
    ClickText(*this, WindowMgr().GetWindow(WindowId::SelectReplayData), "VornakelReplay_0001.vrp");
    Press(Key::Return);
    // The mode may be absent while one gives way to the next, so the pointer is tested before it
    // is used.
    Until([] { return GameMode() && GameMode()->Player() && GameMode()->IsRunning(); });
    Frames(30);

    // Nobody in this yard walks, so cells and directions have to match too, without the allowance
    // made for the monster above.
    EXPECT_EQ(InSight(), recorded);
    EXPECT_EQ(HeadingToDirection(GameMode()->Player()->m_heading), facing) << "the player faces the same way";
    Screenshot("/tmp/replay-actors-played.png");
}

// Every window is real here, so that the garbled states and events reach the windows that read them.
struct DamagedReplay : InGame {
    DamagedReplay() { m_allWindowsReal = true; }
};

TEST_F(DamagedReplay, AGarbledFileIsRefusedOrPlaysWithoutHarm)
{
    SpawnNpc(kNpcId, kStart + Point{2, 1});
    Name(kNpcId, "Oda");
    ReplayFileList().m_userDefinedName = false;
    Mode().SendMsg(GameMsg::ReplayRecord);
    ASSERT_EQ(ReplayMgr().State(), kReplayRecording);
    // The 16 is the length of the chat packet: two bytes of id, two of length, four of actor id
    // and eight of text.
    Arrive({Packet(0x009c).U32(kNpcId).U16(0).U8(3), Packet(0x008d).U16(16).U32(kNpcId).Text("Oda : hi", 8)});
    Frames(10);
    Mode().SendMsg(GameMsg::ReplayStop);
    const Bytes recorded = ReadWholeFile(*FindOnDisk("Replay\\VornakelReplay_0001.vrp")).value();

    std::mt19937 chance(1969);
    int played = 0;
    for (int round = 0; round < 60; ++round) {
        Bytes garbled = recorded;
        // One bit is turned over per pass, from kReplayMagicOffset onwards. The bytes before that
        // offset stay as recorded.
        for (int flips = 1 + round % 5; flips > 0; --flips)
            garbled[kReplayMagicOffset + chance() % (garbled.size() - kReplayMagicOffset)] ^= 1 << chance() % 8;
        // Rounds 0, 3, 6 and so on also lose a part of the end, which stays below half of the
        // file.
        if (round % 3 == 0)
            garbled.resize(garbled.size() - chance() % (garbled.size() / 2));
        ASSERT_TRUE(WriteWholeFile(*DiskPathForWriting("Replay\\garbled.vrp"), AsText(garbled)));
        // A refused file is a good outcome. The state has not been touched yet, so the next round
        // can start at once.
        if (!ReplayMgr().OpenFile("Replay\\garbled.vrp", kReplayRead))
            continue;
        ++played;
        // The stored state is put back while the manager is merely loaded, and the resume then
        // starts the playback. The events thus meet a world that has been filled.
        ReplayMgr().SetState(kReplayLoaded);
        RestoreReplayTimeLimits(Mode());
        RestoreReplayAtStart(Mode());
        Mode().SendMsg(GameMsg::ReplayResume);
        Frames(20);
        ReplayMgr().SetState(kReplayIdle);
        ReplayMgr().CloseFile();
        ASSERT_TRUE(GameMode() && GameMode()->Player()) << "round " << round;
    }
    // The two bounds keep the test meaningful: a reader that refused nearly everything would pass
    // the loop without playing, and one that refused nothing would not be checking the file.
    EXPECT_GT(played, 10) << "most damage lies in the chunks and records, which are read";
    EXPECT_LT(played, 60) << "and some in the table or the session information, which refuse the file";
}

} // namespace
