// The rules about jobs and names, the server's clock and the lists of people.
#include "base/CodePage.h"
#include "core/ClientInfo.h"
#include "platform/SettingsStore.h"
#include "script/ItemInfo.h"
#include "session/ActorOption.h"
#include "session/BareSession.h"
#include "session/DataTables.h"
#include "session/ItemRules.h"
#include "session/JobRules.h"
#include "session/TextRules.h"

using SessionRules = BareSession;

TEST(JobRules, MountsAndOutfitsLeadBackToTheirJob)
{
    // Each row is checked both ways: the options lead from job to shown, and shown alone must lead
    // back. Two dragon options at once still give a single job, and 4054 ignores the plain mount
    // option.
    const struct {
        int job;
        uint32_t option;
        int shown;
    } cases[] = {
        {4008, kOptionMount, 4014},
        {4054, kOptionDragon | kOptionDragon2, 4080},
        {4054, kOptionDragon2 | kOptionDragon5, 4088},
        {4054, kOptionMount, 4054},
        {4047, kOptionFlying, 4048},
    };
    for (const auto& [job, option, shown] : cases) {
        EXPECT_EQ(GetMountedJob(job, option), shown);
        EXPECT_EQ(GetUnmountedJob(shown), job);
    }
    for (int job : {4001, 4004, 4007, 4008, 4049})
        EXPECT_EQ(GetJobOfAltOutfit(GetAltOutfitJob(job)), job);
    // Not every job comes back to itself: job 1 goes to an outfit whose way back ends at 4116.
    EXPECT_EQ(GetJobOfAltOutfit(GetAltOutfitJob(1)), 4116);
}

TEST(JobRules, EachKindOfJobEndsWhereItsRangesEnd)
{
    // The values are the ends of the ranges and their outer neighbours. Player jobs are 0 to 29
    // and 4001 to 5999, NPCs 45 to 999 and 10001 to 19998, with the ends included.
    for (int job : {0, 29, 4001, 5999})
        EXPECT_TRUE(IsPcJob(job)) << job;
    for (int job : {30, 4000, 6000, -1})
        EXPECT_FALSE(IsPcJob(job)) << job;
    for (int id : {45, 999, 10001, 19998})
        EXPECT_TRUE(IsNpcJob(id)) << id;
    for (int id : {44, 1000, 10000, 19999})
        EXPECT_FALSE(IsNpcJob(id)) << id;
    for (auto [job, scale] : {std::pair{4030, 0.82f}, {4029, 0.75f}, {4191, 0.75f}, {4210, 0.82f}, {4001, 1.0f}})
        EXPECT_EQ(GetBabyJobScale(job), scale) << job;
}

TEST(JobRules, AnAttackIsSlowerOnlyForTheListedJobsAndWeapons)
{
    // 6.0 is what a job or weapon gets when no special case applies. The motion matters as well:
    // job 5 has its own factor only in the first motion, and a male job 0 only in the second.
    const struct {
        int job, sex, weaponClass;
        bool secondMotion;
        float factor;
    } cases[] = {
        {5, kMale, 1, false, 5.85f},   {6, kFemale, 1, false, 5.75f}, {5, kMale, 1, true, 6.0f},
        {0, kMale, 1, true, 5.85f},    {0, kFemale, 1, true, 6.0f},   {0, kMale, 1, false, 6.0f},
        {12, kFemale, 16, true, 3.0f}, {4101, kMale, 30, true, 3.0f}, {12, kFemale, 2, true, 6.0f},
    };
    for (const auto& [job, sex, weaponClass, secondMotion, factor] : cases)
        EXPECT_EQ(GetAttackMotionFactor(job, sex, weaponClass, secondMotion), factor) << job << ' ' << weaponClass;
}

TEST(ItemRules, EveryItemTypeHasOneTabAndItsNameAColour)
{
    std::string tabs;
    // Each type adds one letter, so the place in the string is the type number. The tests are
    // asked in order and the first match gives the letter; '-' at place 20 shows a type that no
    // tab takes.
    for (int type = 0; type <= 20; ++type)
        tabs += IsUsableItemType(type) ? 'U' : IsEquipItemType(type) ? 'E' : IsEtcItemType(type) ? 'X' : '-';
    EXPECT_EQ(tabs, "UUUXEEXXEEXEEEEEXXUX-");

    ITEM_INFO item{.m_isIdentified = false, .m_equipState = kBoundToCharacter};
    // Being unidentified goes before being bound, so the name is grey first and turns yellow only
    // when the item is identified. An item that has yet to bind stays white.
    EXPECT_EQ(GetItemNameColor(item).value, 0xFFAAAAAAu);
    item.m_isIdentified = true;
    EXPECT_EQ(GetItemNameColor(item).value, 0xFFFFFF00u);
    item.m_equipState = kBindsWhenWorn;
    EXPECT_EQ(GetItemNameColor(item).value, 0xFFFFFFFFu);
}

TEST_F(SessionRules, EachUseLevelListKeepsItsOwnIds)
{
    m_session.SetSkillUseLevel(5, 3);
    // The general getter picks the list by the id's range: 5 is the player's own, 10000 the
    // guild's and 8000 the homun one. 10001 and 9000 lie outside, so their levels read as 0
    // although they were set.
    m_session.SetSkillUseLevel(10001, 9);
    m_session.SetGuildSkillUseLevel(10000, 2);
    m_session.SetHomunSkillUseLevel(8000, 4);
    m_session.SetHomunSkillUseLevel(9000, 1);
    m_session.SetMerSkillUseLevel(8200, 6);
    using Level = std::pair<int, int>;
    for (auto [id, level] : {Level{5, 3}, {10000, 2}, {10001, 0}, {8000, 4}, {8200, 0}, {9000, 0}, {0, 0}})
        EXPECT_EQ(m_session.GetSkillUseLevel(id), level) << id;
    // 8200 is reached only through its own getter; the general one and the homun one both give 0.
    EXPECT_EQ(m_session.GetMerSkillUseLevel(8200), 6);
    EXPECT_EQ(m_session.GetHomunSkillUseLevel(8200), 0);
    EXPECT_EQ(m_session.GetGuildSkillUseLevel(5), 0);
}

TEST(JobRules, WeaponsAndShieldsShowOnlyWhereThereIsASprite)
{
    // Weapon 0 counts as having a sprite for some jobs and not for others, so a bare hand is not a
    // fixed answer.
    EXPECT_TRUE(HasWeaponSprite(4050, 0));
    EXPECT_FALSE(HasWeaponSprite(1, 0));
    EXPECT_TRUE(HasWeaponSprite(4090, 5));
    EXPECT_TRUE(HasWeaponSprite(4046, 1));
    EXPECT_FALSE(HasWeaponSprite(4046, 2));
    EXPECT_FALSE(HasShieldSprite(13, 1));
    EXPECT_TRUE(HasShieldSprite(4, 2));
    EXPECT_FALSE(HasShieldSprite(4, 3));

    // The order of the hands matters: 1201 with 1101 gives 28, while 1101 with 1201 gives 2. With
    // the first hand empty the second decides, and two empty hands give 0.
    const std::array<int, 3> pairs[] = {{0, 1201, 1}, {1201, 1101, 28}, {1101, 1201, 2}, {1301, 1101, 6}, {0, 0, 0}};
    for (const auto& [first, second, shown] : pairs)
        EXPECT_EQ(GetWeaponPairClass(first, second), shown) << first << ' ' << second;
}

TEST_F(SessionRules, TheSecondAttackDependsOnJobSexAndRealWeapon)
{
    // The script turns weapon class 30 into 11 and leaves the others alone. It has to be there
    // before the first question, because the rows with weapon 30 are judged by the class it
    // returns.
    RunScript("function GetRealWeaponId(class) return class == 30 and 11 or class end");
    const struct {
        int job, sex, weapon;
        bool second;
    } cases[] = {
        {0, kFemale, 1, true}, {0, kMale, 1, false},  {0, kMale, 7, true},   {0, 2, 1, false},     {2, 2, 1, true},
        {3, kMale, 0, true},   {3, kMale, 30, false}, {11, kMale, 30, true}, {4, kMale, 1, false},
    };
    for (const auto& [job, sex, weapon, second] : cases)
        EXPECT_EQ(IsSecondAttackMotion(job, sex, weapon), second) << job << ' ' << sex << ' ' << weapon;
}

TEST(TextRules, NamesThatCouldPassForAnother)
{
    using Pair = std::pair<const char*, const char*>;
    // 0 means that the names are too much alike. Up to two extra letters in front still count as
    // alike ("zzTest"), and so does one letter put in or changed.
    for (auto [name, known] : {Pair{"AIice", "Alice"},
                               {"Alicex", "Alice"},
                               {"zzTest", "Test"},
                               {"Alixe", "Alice"},
                               {"abcxdef", "abcdef"},
                               {"ab", "xy"}})
        EXPECT_EQ(CompareLookAlikeNames(name, known), 0) << name;
    // The order of the arguments matters: "abcxdef" passes for "abcdef", but not the other way
    // round. Three extra letters in front are enough to tell the names apart.
    for (auto [name, known] : {Pair{"abcdef", "abcxdef"}, {"Axxxe", "Alice"}, {"Test", "Test123"}, {"zzzTest", "Test"}})
        EXPECT_EQ(CompareLookAlikeNames(name, known), 1) << name;
}

TEST(TextRules, IdCodesAreDistinctAndSetOffTheirLastTwoDigits)
{
    // Zero gives no code at all. Two digits stand without a dash, and ten digits are parted as
    // eight and two.
    EXPECT_EQ(FormatIdCode(0), "");
    EXPECT_THAT(FormatIdCode(42), testing::MatchesRegex("[0-9]{2}"));
    EXPECT_THAT(FormatIdCode(4'000'000'000), testing::MatchesRegex("[0-9]{8}-[0-9]{2}"));
    // A set drops duplicates, so 100 entries mean that a hundred ids in a row gave a hundred
    // different codes.
    std::set<std::string> codes;
    for (uint32_t id = 100; id < 200; ++id)
        codes.insert(FormatIdCode(id));
    EXPECT_EQ(codes.size(), 100u);
}

TEST(TextRules, AWorldFileTakesTheMapsNameWithItsOwnExtension)
{
    // The shortest name that is changed here has one letter before its extension. "ab.g" and the
    // empty name are too short and come back as they are.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"prontera.gat", "prontera.rsw"}, {"a.gat", "a.rsw"}, {"ab.g", "ab.g"}, {"", ""}};
    for (auto [map, world] : cases)
        EXPECT_EQ(MakeRswName(map), world) << map;
}

TEST_F(SessionRules, APetAddressesAWomanAsOne)
{
    m_session.m_pet.id = 77;
    m_session.m_pet.name = "Pip";
    // With true the words for addressing a man are exchanged and the tabs at both ends go. The
    // particle must follow the new noun, so 은 becomes 는 after 아가씨. The percent sign stays as it
    // is, so the text is never treated as a format.
    EXPECT_EQ(m_session.FormatTalkLine("\t오빠 아빠 도련님은 도련님 100%s\t"_ko, 77, true),
              "Pip : 언니 엄마 아가씨는 아가씨 100%s"_ko);
    // With false the words stay as they are. The id 78 is not the pet's, so there is no speaker
    // and no line.
    EXPECT_EQ(m_session.FormatTalkLine("오빠"_ko, 77, false), "Pip : 오빠"_ko);
    EXPECT_EQ(m_session.FormatTalkLine("Hello", 78, false), "");
}

TEST_F(SessionRules, TheClockIsSetBackOnlyAfterFourLateSamples)
{
    // Also across the wrap of the server's clock.
    for (uint32_t tick : {5000u, 0xFFFFFFC0u}) {
        // For the second tick the sum wraps: 0xFFFFFFC0 + 200 is 136. The expected values are
        // unsigned as well and wrap the same way.
        m_session.SetServerTime(tick + 200);
        // The first four late samples move the clock back by 72. The next three only start a new
        // count and change nothing, until the eighth, sent below, takes off another 144.
        for (uint32_t lateBy : {200, 200, 200, 100, 200, 200, 200})
            m_session.UpdateServerTime(tick + 200 - lateBy);
        EXPECT_EQ(m_session.GetServerTime(), tick + 200 - 72);
        m_session.UpdateServerTime(tick);
        EXPECT_EQ(m_session.GetServerTime(), tick + 200 - 72 - 144);
        // A sample ahead of the clock is followed at once, but the clock stays 72 behind it. The
        // 10 comes from the local clock, which runs on between samples.
        m_session.UpdateServerTime(tick + 900);
        m_clock.Advance(10);
        EXPECT_EQ(m_session.GetServerTime(), tick + 910 - 72);
    }
    for (int sample : {100, 200, 300, 400})
        m_session.AddPingSample(sample);
    // Only the last three samples count: (200 + 300 + 400) / 3 = 300. All four would give 250.
    EXPECT_EQ(m_session.GetPing(), 300);
    // The inventory's reset on a new map server starts the average afresh; it is truncated.
    m_session.ClearInventoryAndEquipment();
    for (int sample : {1, 2})
        m_session.AddPingSample(sample);
    // (1 + 2) / 2 is 1.5, cut to 1. Old samples left in would make it far larger.
    EXPECT_EQ(m_session.GetPing(), 1);
}

TEST_F(SessionRules, MembersKeepThePlaceAndColourTheyJoinedAt)
{
    for (const char* name : {"Ash", "Bree", "Cole"})
        m_session.AddPartyMember({.m_isValid = true, .m_characterName = name, .m_mapName = ".gat"});
    const MEMBER_INFO cole{
        .m_isValid = true, .m_aid = 9, .m_characterName = "Cole", .m_mapName = "abc.gat", .m_state = 1};
    // Cole is already a member, so the call updates the row and returns the colour given on
    // joining third. Removing Ash moves the row to index 1 but does not change that colour.
    EXPECT_EQ(m_session.AddPartyMember(cole), Argb(0xFF000000));
    m_session.RemovePartyMember("Ash");

    // The map name ".gat" is too short to be given the other extension, while "abc.gat" is stored
    // as "abc.rsw".
    EXPECT_EQ(m_session.GetPartyMemberByIndex(0).m_mapName, ".gat");
    EXPECT_EQ(m_session.GetPartyMemberByIndex(1).m_mapName, "abc.rsw");
    EXPECT_EQ(m_session.GetPartyMemberByAid(9).m_color, Argb(0xFF000000));
    EXPECT_FALSE(m_session.GetPartyMemberByName("cole").m_isValid);
    EXPECT_TRUE(m_session.IsPartyMember(9, false));
    EXPECT_FALSE(m_session.IsPartyMember(9, true));
    // Cole has state 1, so only Bree is counted.
    EXPECT_EQ(m_session.CountPartyMembersWithState0(), 1);
}

TEST_F(SessionRules, LateMembersShareOneColourAndTheFourthMatchesTheSixteenth)
{
    // Eighteen members reach past the sixteen places with a colour of their own entry: positions
    // 16 and 17 both get the shared one.
    for (int position = 0; position < 18; ++position)
        m_session.AddPartyMember({.m_isValid = true, .m_characterName = "M" + std::to_string(position)});
    for (const auto& [position, colour] :
         {std::pair{3, 0xFF780000u}, {15, 0xFF780000u}, {16, 0xFF323232u}, {17, 0xFF323232u}, {0, 0xFF0A3278u}})
        EXPECT_EQ(m_session.GetPartyMemberByIndex(position).m_color, Argb(colour)) << position;
    m_session.ClearParty();
    EXPECT_EQ(m_session.GetPartyMemberCount(), 0);
}

TEST_F(SessionRules, FriendsAndBlockedNames)
{
    m_session.AddFriend({.m_isValid = true, .m_aid = 1, .m_gid = 2, .m_characterName = "Alice"});
    EXPECT_TRUE(m_session.IsFriendName("AIice"));
    EXPECT_FALSE(m_session.IsFriendNameExact("AIice"));
    // Both ids must match, so gid 3 is refused. Of the state only the low byte is kept: 0x105
    // becomes 5.
    EXPECT_FALSE(m_session.SetFriendState(1, 3, 0));
    EXPECT_TRUE(m_session.SetFriendState(1, 2, 0x105));
    EXPECT_EQ(m_session.GetFriendByIndex(0).m_state, 5);
    // Removal goes by m_gid, which is 2 here, and not by m_aid.
    EXPECT_FALSE(m_session.RemoveFriend(1));
    EXPECT_TRUE(m_session.RemoveFriend(2));

    m_session.AddBlockedName("Moe");
    m_session.AddBlockedName("Moe");
    // Each call to add makes an entry and each removal takes one, so after two and one the name is
    // still blocked.
    m_session.RemoveBlockedName("Moe");
    EXPECT_TRUE(m_session.IsBlockedName("Moe"));
    EXPECT_FALSE(m_session.IsMyCompanionId(kNoActor));
}

TEST_F(SessionRules, TheWorldMapIsScaledOnce)
{
    // This is a reference into the session's table, so the scaling shows in it directly. At 640 by
    // 529 the sides are halved and moved down by 17: 512 / 2 + 17 = 273. The second call must
    // change nothing, or they would be halved again.
    Rect& bounds = m_session.Tables().mapPositions.groupBounds[0] = Rect::FromEdges(0, 0, 1280, 512);
    ScaleMapPositions({640, 529});
    ScaleMapPositions({640, 529});
    EXPECT_EQ(bounds, Rect::FromEdges(0, 17, 640, 273));
}

TEST_F(SessionRules, ARadiusComesFromTheScriptThenFromTheShadow)
{
    // Job 1 takes the script's 3, which comes out as 7, and its table entry is not used. A script
    // answer of 0 means no radius, so job 2 falls back to the table and job 3, found in neither,
    // to 1.
    RunScript("function GetNpcLocationRadius(job) return job == 1 and 3 or 0 end");
    m_session.Tables().npcRadiusTable = {{1, 0.5f}, {2, 1.5f}};
    EXPECT_EQ(m_session.GetNpcLocationRadius(1), 7.0f);
    EXPECT_EQ(m_session.GetNpcLocationRadius(2), 1.5f);
    EXPECT_EQ(m_session.GetNpcLocationRadius(3), 1.0f);
}

TEST_F(SessionRules, ThePlayerNameIsKeptMaskedAndComesBackWhole)
{
    std::string everyByte;
    // These are 63 different bytes from 7 to 255, as many as a name can hold. Each must survive
    // the masking, also those above 127.
    for (int byte = 1; byte < 64; ++byte)
        everyByte += static_cast<char>(byte * 4 + 3);
    const std::string longest(63, 'x');
    const std::string korean = "\xb0\xa1";
    const struct {
        std::string given, kept;
    } cases[] = {
        {"Anna", "Anna"},
        {longest, longest},
        {longest + "yz", longest},
        {everyByte, everyByte},
        {std::string("Ann\0a", 5), "Ann"},
        {std::string(62, 'k') + korean, std::string(62, 'k')}, // a character is never cut in half
    };
    // All names go through one session, longer before shorter, so a leftover of the last name
    // would show.
    for (const auto& [given, kept] : cases) {
        m_session.SetPlayerName(given);
        EXPECT_EQ(m_session.GetPlayerName(), kept);
    }
    m_session.SetPlayerName("Wardenfell");
    // The object's own bytes are searched for the plain name. It has only ten letters, so a usual
    // std::string would hold it inside the object, where this search would find it.
    const std::string_view memory(reinterpret_cast<const char*>(&m_session), sizeof(m_session));
    EXPECT_EQ(memory.find("Wardenfell"), std::string_view::npos);
}

TEST_F(SessionRules, TheInstallFolderIsRecordedForItsKindOfServer)
{
    // The kind of server must be set before Reset, which writes the path. It picks the value's
    // name, and the other kind's name must stay unwritten.
    Config().serverType = ServerType::Test;
    m_session.Reset();
    EXPECT_EQ(SettingsKey(kInstallSettings).GetText("PelmorPath"), m_folder.Path() + '/');
    EXPECT_FALSE(SettingsKey(kInstallSettings).GetText("VorPath"));
}

// The stamp counts 31-day months and 372-day years, nine hours ahead of universal time, to the millisecond.
TEST_F(SessionRules, TheStartStampKeepsItsMilliseconds)
{
    // 2023 % 256 is 231, and the 11 whole months before November are counted as 10 + 1, so the
    // month is not zero-based. 22 + 9 = 31 hours simply run over into the next day.
    constexpr uint32_t kHours = ((2023 % 256 * 12 + 11) * 31 + 14) * 24 + 22 + 9; // 2023-11-14 22:13:20
    // The product is larger than 32 bits and wraps, which is well defined for uint32_t.
    constexpr uint32_t kStampAtStart = ((kHours * 60 + 13) * 60 + 20) * 1000;
    for (uint32_t elapsed : {0u, 1234u, 59'999u}) {
        // The steps add up, so the clock stands at 0, 1234 and 61233 ms. The offset is stamp minus
        // clock and must stay the same; a stamp cut to whole seconds would shift it at 1234.
        m_clock.Advance(elapsed);
        m_session.Reset();
        EXPECT_EQ(m_session.m_replayExtras.clockOffset, kStampAtStart - SteppedClock::kStartMs) << elapsed;
    }
}

TEST_F(SessionRules, NavigationScriptsLoadOnlyAfterTheirFunctions)
{
    const std::string folder = "data/LuaFiles514/Lua Files/Navigation/";
    Config().serverType = ServerType::Local;
    // The global must exist before the scripts run, since joining text to nil is an error in Lua.
    RunScript("loaded = ''");
    m_folder.Write(folder + "Navi_npcDistance_krLoc.lua", "loaded = loaded .. 'distances'");
    // The functions file is not there yet, so this call must not run the distances. Had it done
    // so, the text would begin with "distances".
    m_session.LoadNavigationScripts();
    m_folder.Write(folder + "Navi_f_krLoc.lua", "loaded = loaded .. 'functions '");
    m_session.LoadNavigationScripts();
    EXPECT_EQ(LuaBridge().GetGlobalString("loaded"), "functions distances");
}
