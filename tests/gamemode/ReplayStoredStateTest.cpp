// What lies on the map and the names known when a recording starts come back when it is played.
#include "gamemode/ReplayStoredState.h"
#include "actor/CGameActor.h"
#include "actor/CItem.h"
#include "actor/CSkill.h"
#include "base/Chunks.h"
#include "core/File.h"
#include "core/Paths.h"
#include "session/CGuildInfo.h"
#include "session/CSession.h"
#include "session/EmblemCache.h"
#include "support/InGame.h"
#include "world/CWorld.h"
#include "world/Scene.h"

namespace {

constexpr uint32_t kItemId = 9001;
constexpr uint32_t kUnitId = 9101;
constexpr uint32_t kCasterId = 9201;
constexpr int kTrapType = 130;

using StoredState = InGame;

TEST_F(StoredState, GroundItemsSkillUnitsAndNamesComeBackFromTheirBundles)
{
    const Point itemCell = kStart + Point{2, 1};
    const Point unitCell = kStart + Point{-2, 3};
    Receive(Packet(0x009d).U32(kItemId).U16(501).U8(1).U16(itemCell.x).U16(itemCell.y).U16(3).U8(4).U8(9));
    Receive(Packet(0x011f).U32(kUnitId).U32(kCasterId).U16(unitCell.x).U16(unitCell.y).U8(kTrapType).U8(1));
    Mode().m_names.actorFullNames[77] = {"Mira", "Lanterns", "", "Captain"};
    Mode().m_names.actorFullNames[78] = {"Oren", "", "", ""};
    const size_t namesKnown = Mode().m_names.actorFullNames.size();

    const Bytes items = BuildItemBundle(Mode());
    const Bytes units = BuildSkillUnitBundle(Mode());
    const Bytes names = BuildNameBundle(Mode());
    Mode().World().RemoveItem(kItemId);
    Mode().World().RemoveSkill(kUnitId);
    Mode().m_names.actorFullNames.clear();

    EXPECT_EQ(LoadStoredItems(Mode(), items), static_cast<int>(items.size()));
    EXPECT_EQ(LoadStoredSkillUnits(Mode(), units), static_cast<int>(units.size()));
    EXPECT_EQ(LoadStoredNames(Mode(), names), static_cast<int>(names.size()));

    const CItem* item = Mode().World().FindItem(kItemId);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ItemId(), 501);
    EXPECT_EQ(item->Amount(), 3) << item->Label();
    EXPECT_TRUE(item->IsIdentified());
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
    EXPECT_EQ(BuildItemBundle(Mode()), ChunkWriter().Mark(15000).Mark(15001).Take());
    Mode().m_names.actorFullNames.clear();
    Bytes body{1, 2};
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
    Bytes tooLong = trap;
    tooLong.resize(40);
    const Bytes bundle = ChunkWriter()
                             .Mark(17000)
                             .Chunk(207, trap)                                      // another group's tag
                             .Chunk(205, tooLong)                                   // longer than its packet
                             .Chunk(205, Bytes{0x9d, 0x00, 1, 2, 3, 4, 5, 6, 7, 8}) // another packet
                             .Take();                                               // and no closing mark
    EXPECT_EQ(LoadStoredSkillUnits(Mode(), bundle), static_cast<int>(bundle.size()));
    EXPECT_EQ(Mode().World().FindSkill(kUnitId), nullptr);
    EXPECT_TRUE(Mode().World().Items().empty());
    EXPECT_EQ(LoadStoredItems(Mode(), bundle), -1) << "it does not open with its own mark";

    const Bytes good = ChunkWriter().Mark(17000).Chunk(999, Bytes{1}).Chunk(205, trap).Mark(17001).Take();
    EXPECT_EQ(LoadStoredSkillUnits(Mode(), good), static_cast<int>(good.size()));
    EXPECT_NE(Mode().World().FindSkill(kUnitId), nullptr);
}

TEST_F(StoredState, AFullNameRecordIsReadNoFurtherThanItsBytes)
{
    Mode().m_names.actorFullNames[5] = {"Old", "", "", ""};
    const Bytes hugeCount = ByteWriter().U32(0xFFFFFFFF).U32(7).U32(2).Append("Ab").Take();
    EXPECT_EQ(RestoreFullNames(Mode(), hugeCount), 0u);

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
    Player().SetGuildInfo(40, 2);
    for (uint32_t id : {7001u, 7002u})
        SpawnPc(id, kStart + Point{static_cast<int>(id - 7000), 0}).SetGuildInfo(40, 2);

    const Bytes bundle = BuildNameBundle(Mode());
    int emblems = 0;
    ChunkReader reader(bundle);
    while (const auto chunk = reader.Next())
        emblems += chunk->tag == 13002;
    EXPECT_EQ(emblems, 1);

    DeleteFolderTree(kEmblemFolder);
    GuildInfo().m_guildId = 0;
    EXPECT_EQ(LoadStoredNames(Mode(), bundle), static_cast<int>(bundle.size()));
    EXPECT_EQ(LoadFile(std::string(kEmblemFolder) + "\\" + EmblemFileName(40, 2), FileRoot::Client),
              std::optional<Bytes>(Bytes{'E', 'M', 'B', 'L', 'E', 'M'}));
    EXPECT_EQ(GuildInfo().m_guildId, 40);
    EXPECT_EQ(GuildInfo().m_emblemVersion, 2);

    const Bytes escaping = ChunkWriter()
                               .Mark(13000)
                               .Chunk(13002, ByteWriter().U32(10).Append("..\\out.ebm").Append("X").Data())
                               .U32(13005, 6)
                               .Mark(13001)
                               .Take();
    LoadStoredNames(Mode(), escaping);
    EXPECT_FALSE(IsDiskFile("out.ebm"));
    EXPECT_EQ(GuildInfo().m_guildId, 0) << "a version alone belongs to guild 0";
    EXPECT_EQ(GuildInfo().m_emblemVersion, 6);
}

} // namespace
