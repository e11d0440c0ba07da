// The session's own data files: map tables, monster skills, pet moods, the emblem cache and the chat-ban log.
#include "base/Bytes.h"
#include "base/Clock.h"
#include "base/CodePage.h"
#include "core/ClientInfo.h"
#include "session/BareSession.h"
#include "session/ChatBanLog.h"
#include "session/DataTables.h"
#include "session/EmblemCache.h"
#include "session/MapPropertyMgr.h"
#include "session/PetTables.h"
#include "support/ShownBoxes.h"
#include "ui/framework/UIWindowMgr.h"

using namespace testing;

using SessionTables = BareSession;

TEST_F(SessionTables, InstancesOfAMapShareItsRecords)
{
    // Fields end at a # sign. The last row stops after the map's name, so odd.rsw has no display
    // name and falls back further down.
    m_folder.Write("data/mapNameTable.txt",
                   "2@cave.rsw#Cave#\r\nk2@hall.rsw#Hall#\r\nwindy_ridge_north.rsw#Windy Ridge#\r\nodd.rsw#");
    m_folder.Write("data/mp3NameTable.txt", "2@cave.rsw#bgm\\07.mp3#");
    m_folder.Write("data/indoorRswTable.txt", "inn.rsw#2@cave.rsw#");
    // Nine numbers follow the name in three groups, and the third of each group is the one read
    // back: 300, 45 and -50. The row for cut.rsw lacks the # after its last number.
    m_folder.Write("data/ViewPointTable.txt", "2@cave.rsw#1#2#300#4#5#45#7#8#-50#\r\ncut.rsw#1#2#3#4#5#6#7#8#9");
    // The line breaks after the map's name, and the next map follows the last value on the same
    // line, so the record has to be read field by field and not line by line.
    m_folder.Write("data/fogParameterTable.txt", "2@cave.rsw#\r\n0.25#0.5#0xff102030#0.75#short.rsw#0#0#0#0#");
    ASSERT_TRUE(LoadMapNameTable() && LoadMp3NameTable() && LoadIndoorRswTable() && LoadViewPointTable() &&
                LoadFogParameterTable());

    const std::string_view instance = "0012@cave.rsw";
    EXPECT_EQ(GetMapDisplayName(instance), "Cave");
    EXPECT_EQ(GetMapBgmName(instance), "bgm\\07.mp3");
    EXPECT_TRUE(IsIndoorMap(instance));
    const ViewPointInfo* view = GetViewPointInfo(instance);
    ASSERT_TRUE(view);
    EXPECT_EQ(std::tuple(view->Distance(), view->Turn(), view->Pitch()), std::tuple(300, 45, -50));
    EXPECT_THAT(GetFogParameterInfo(instance), Pointee(FieldsAre(0.25f, 0.5f, Argb(0xff102030), 0.75f)));

    // Five characters before the at-sign lose the three before the last; two stay.
    EXPECT_EQ(GetMapDisplayName("k0012@hall.rsw"), "Hall");
    EXPECT_EQ(GetMapDisplayName("windy_ridge_north.rsw"), "Windy Ridge");

    EXPECT_EQ(GetMapDisplayName("odd.rsw"), "NO MSG");
    EXPECT_EQ(GetMapBgmName("odd.rsw"), "bgm\\01.mp3");
    EXPECT_FALSE(GetViewPointInfo("cut.rsw") || IsIndoorMap("12@cave.rsw"));
}

TEST_F(SessionTables, WorldMapGroupsAreBoundedByTheirMaps)
{
    // The file opens with the number of groups; each row then gives a group, a map and the four
    // edges of its rectangle. A map name may contain an at-sign itself, as 1@b does.
    m_folder.Write("data/mapPosTable.txt",
                   "3@\r\n0#a#10#10#20#20#\r\n0#1@b#15#5#40#18#\r\n1#c#1#2#3#4#\r\n7#d#0#0#1#1#");
    ASSERT_TRUE(LoadMapPosTable());
    const MapPositions& positions = m_session.Tables().mapPositions;
    // Group 2 was announced but has no map, so it exists and is empty. The map of group 7 lies
    // beyond the three groups and joins none of them, yet it still counts among the four maps.
    EXPECT_THAT(positions.groups, ElementsAre(SizeIs(2), SizeIs(1), IsEmpty()));
    // The smallest left and top and the largest right and bottom of both maps: 10 of 10 and 15, 5
    // of 10 and 5, 40 of 20 and 40, 20 of 20 and 18.
    EXPECT_EQ(positions.groupBounds.at(0), Rect::FromEdges(10, 5, 40, 20));
    EXPECT_EQ(positions.groupBounds.at(1), Rect::FromEdges(1, 2, 3, 4));
    EXPECT_THAT(positions.maps, SizeIs(4));

    // An announced number of groups must not set the size by itself, or this one line would ask
    // for two billion groups. The reference taken above sees the reloaded table.
    m_folder.Write("data/mapPosTable.txt", "2000000000@");
    LoadMapPosTable();
    EXPECT_LT(positions.groups.size(), 100u);
}

TEST_F(SessionTables, OnlyMapsMarkedOffHaveTheirObjectsUnlit)
{
    // The word off is the one value that turns the light off. Another value, even 0, leaves a map
    // lit, and so does having no row.
    m_folder.Write("data/mapObjLightTable.txt", "dark.rsw#off#\r\nbright.rsw#on#\r\nodd.rsw#0#");
    ASSERT_TRUE(LoadMapObjLightTable());
    for (auto [map, lit] : {std::pair{"dark.rsw", false}, {"bright.rsw", true}, {"odd.rsw", true}, {"none.rsw", true}})
        EXPECT_EQ(GetMapObjLight(map), lit) << map;
}

TEST_F(SessionTables, MapPropertiesFillRowsOf27)
{
    ShownBoxes boxes;
    // There is no file yet, so the load reports its failure in a box, which is caught here and
    // compared.
    LoadMapInfoTable();
    EXPECT_THAT(boxes.Take(), ElementsAre("Error: Load MapInfoTable Failed!"));

    // The numbers 99, 98 and 97 stand inside comments, one of which runs over a line break, and a
    // lone slash follows. If any of them were read as a value, every later one would move and 1
    // would not be first.
    std::string text = "// 99\r\n/* 98\r\n97 */ /";
    for (int value = 1; value <= 28; ++value)
        text += fmt::format("\t{}", value);
    m_folder.Write("data/MapInfoTable.scp", text);
    LoadMapInfoTable();
    EXPECT_EQ(MapPropertyMgr().GetProperty(0, 0), 1);
    EXPECT_EQ(MapPropertyMgr().GetProperty(0, 26), 27);
    // Value 28 is the first beyond a full row of 27, so it opens row 1.
    EXPECT_EQ(MapPropertyMgr().GetProperty(1, 0), 28);
}

TEST_F(SessionTables, MonsterSkillsNeedBothValues)
{
    // Skill numbers are tags with a leading underscore. Skill 5 has an action but no loopType, so
    // it must come back as 0 and 0 and not as a half-filled 4 and 0.
    m_folder.Write("data/MonsterSkillInfo.xml",
                   "<Monster_Action_Table><wolf><_3><action>4</action><loopType>1</loopType>"
                   "</_3><_5><action>4</action></_5></wolf></Monster_Action_Table>");
    LoadXmlTables();
    EXPECT_THAT(GetMonsterSkillInfo("WOLF", 3), Optional(FieldsAre(4, 1)));
    EXPECT_THAT(GetMonsterSkillInfo("wolf", 5), Optional(FieldsAre(0, 0)));
    // An unknown skill or monster gives no value at all, unlike the incomplete row above, which is
    // found and holds zeros.
    EXPECT_FALSE(GetMonsterSkillInfo("wolf", 4) || GetMonsterSkillInfo("bear", 3));
}

TEST(PetMoods, StepsAndTextsChangeAtTheirOwnValues)
{
    // The pairs sit on both sides of a limit: 10 is still step 0 and 11 is step 1, 75 is step 2
    // and 76 is step 3. Values outside the range, -1 and 105, fall back to step 0.
    for (auto [hunger, step] : {std::pair{-1, 0}, {10, 0}, {11, 1}, {75, 2}, {76, 3}, {100, 4}, {105, 0}})
        EXPECT_EQ(GetPetHungerLevel(hunger), step) << hunger;
    EXPECT_EQ(GetHungerStateText(105), "몰라요."_kotext);
    EXPECT_EQ(GetPetIntimacyLevel(105), 0);
    EXPECT_EQ(GetIntimacyStateText(105), "어색함"_kotext);
    EXPECT_EQ(GetPetEmotion(3, 4, 5), 222);
    EXPECT_EQ(GetPetEmotion(0, 2, 2), -1);
    EXPECT_EQ(GetPetEmotion(0, 0, 7), -1);
}

TEST_F(SessionTables, ANewEmblemReplacesOnlyItsOwnGuildsInsideTheCache)
{
    // The server's name has to be set first, because the file name is built from it: server, guild
    // and version joined by underscores. The path is returned at once, as a later call changes the
    // server.
    const auto save = [&](std::string_view server, int guild, int version) {
        m_session.SetServerName(server);
        SaveEmblemFile(AsBytes("picture"), guild, version);
        return "_tmpEmblem/" + EmblemFileName(guild, version);
    };
    const std::string old = save("Tarn", 1, 1);
    // Guild 12 and server Tarn_1 give names that begin like guild 1's Tarn_1_, yet they belong to
    // others and must stay. Just the third save, version 2 of guild 1 on Tarn, replaces the old
    // file. The last server name holds path characters and a wildcard, which must neither lead out
    // of the folder nor match the other files.
    const std::string kept[] = {save("Tarn", 12, 1), save("Tarn_1", 5, 1), save("Tarn", 1, 2), save("..\\*", 1, 3)};
    EXPECT_FALSE(m_folder.Exists(old));
    EXPECT_EQ(kept[2], "_tmpEmblem/Tarn_1_2.ebm");
    for (const std::string& name : kept)
        EXPECT_EQ(m_folder.Read(name), "picture") << name;
}

TEST_F(SessionTables, TheBanLogSurvivesARestartAndDamage)
{
    std::vector<ChatBanRecord>& log = m_session.m_chat.banLog;
    const ChatBanTarget target{.id = 7, .value = 70, .name = std::string(40, 'x')};
    m_session.SetPlayerName("Warden");
    AppendChatBanLog(target, 10);
    const std::string first = m_folder.Read("ProhibitionLog.gd");
    AppendChatBanLog(target, 30);
    const std::string both = m_folder.Read("ProhibitionLog.gd");
    // A count of 4 bytes, then the target's name as a length and 32 bytes, the player's name as a
    // length and 7 bytes, and five numbers of 4 bytes. The name of 40 characters is thus cut to 31
    // plus its zero byte.
    EXPECT_EQ(first.size(), 4u + 4 + 32 + 4 + 7 + 20);
    // The low byte of the count goes from 1 to 2 and the first record stays byte for byte; the new
    // one follows it.
    EXPECT_THAT(both, StartsWith("\2" + first.substr(1)));

    log.clear();
    LoadChatBanLog();
    EXPECT_EQ(CountChatBansOn(&target), 2);
    SaveChatBanLog();
    EXPECT_THAT(m_folder.Read("ProhibitionLog.txt"), HasSubstr(" - 7 - 70 - 30분채금\t"_ko));
    // Bans are counted for the current player, so the same two records count for nothing under
    // another name.
    m_session.SetPlayerName("Other");
    EXPECT_EQ(CountChatBansOn(&target), 0);

    log.clear();
    // The count becomes a huge number and the last byte of the second record is cut off. Loading
    // has to keep the records that are whole, here the one of 10 minutes, and stop at the broken
    // one.
    m_folder.Write("ProhibitionLog.gd", "\xff\xff\xff\xff" + both.substr(4, both.size() - 5));
    LoadChatBanLog();
    EXPECT_THAT(log, ElementsAre(Field(&ChatBanRecord::minutes, 10)));
}

TEST_F(SessionTables, ABanIsAddedAfterTheStoredRecordsAsTheyStand)
{
    // A record of a second client, with a name that this client would have written with its zero byte.
    const std::string foreign = std::string("\5\0\0\0Ghost\1\0\0\0\0", 13) + std::string(20, '\x11');
    m_folder.Write("ProhibitionLog.gd", std::string("\1\0\0\0", 4) + foreign);
    m_session.SetPlayerName("Warden");
    AppendChatBanLog({.id = 7, .value = 70, .name = "Moe"}, 30);

    const std::tm now = LocalTime();
    ByteWriter added;
    // Each name's length includes its zero byte, so Moe has 4 and Warden 7. The 7 that opens the
    // next line is the target's id.
    added.U32(2).Append(foreign).U32(4).TerminatedText("Moe").U32(7).TerminatedText("Warden");
    added.U32(7).U32(70).U32(30);
    // Date and time each fill one number, a byte for each of the two lower parts: 14:05:09 becomes
    // 0x0E0509. The tm fields count years from 1900 and months from 0, hence the two additions.
    added.U32((now.tm_year + 1900) << 16 | (now.tm_mon + 1) << 8 | now.tm_mday);
    added.U32(now.tm_hour << 16 | now.tm_min << 8 | now.tm_sec);
    EXPECT_EQ(m_folder.Read("ProhibitionLog.gd"), AsText(added.Data()));
}

TEST_F(SessionTables, AReductionRemovesTheLatestBanForGood)
{
    UIWindowMgr windows;
    AppendChatBanLog({.id = 7}, 90);
    AppendChatBanLog({.id = 7}, 30);
    // Neither of these two calls may remove anything: id 8 has no ban, and a reduction by 10 is
    // shorter than the latest ban of id 7, which has 30 minutes.
    RemoveChatBanRecord(8, 60);
    RemoveChatBanRecord(7, 10);
    EXPECT_THAT(m_session.m_chat.banLog, SizeIs(2));
    RemoveChatBanRecord(7, 60); // takes the later ban, of 30 minutes

    // Clearing and reading again proves that the removal reached the file and not just the list in
    // memory.
    m_session.m_chat.banLog.clear();
    LoadChatBanLog();
    EXPECT_THAT(m_session.m_chat.banLog, ElementsAre(Field(&ChatBanRecord::minutes, 90)));
    // A reduction equal to the ban's length is enough to remove it. The emptied log stays as a
    // file that holds a count of zero.
    RemoveChatBanRecord(7, 90);
    EXPECT_EQ(m_folder.Read("ProhibitionLog.gd"), std::string(4, '\0'));
}

TEST_F(SessionTables, ANameThatFillsItsFieldIsReadAgainAfterARewrite)
{
    UIWindowMgr windows;
    ByteWriter file;
    file.U32(2);
    // All 32 bytes of the name are letters, with no zero byte among them. Reading keeps 31, so the
    // text in memory is shorter than the length stored in the file.
    file.U32(32).Append(std::string(32, 'y')).U32(2).TerminatedText("G").U32(5).U32(50).U32(10).U32(0).U32(0);
    file.U32(2).TerminatedText("z").U32(2).TerminatedText("G").U32(6).U32(60).U32(10).U32(0).U32(0);
    m_folder.Write("ProhibitionLog.gd", AsText(file.Data()));
    LoadChatBanLog();
    // Removing the other record makes the log write the long name again. If its new length and its
    // text disagreed, the load below would lose its place in the file.
    RemoveChatBanRecord(6, 10);

    m_session.m_chat.banLog.clear();
    LoadChatBanLog();
    EXPECT_THAT(m_session.m_chat.banLog, ElementsAre(AllOf(Field(&ChatBanRecord::targetId, 5),
                                                           Field(&ChatBanRecord::targetName, std::string(31, 'y')))));
}
