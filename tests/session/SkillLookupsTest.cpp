// The look-ups that ask a script first and a built-in table after it.
#include "base/CodePage.h"
#include "base/Random.h"
#include "core/File.h"
#include "effect/EffectId.h"
#include "script/CLuaBridge.h"
#include "session/CSession.h"
#include "session/ItemFiles.h"
#include "session/Options.h"
#include "session/PetTables.h"
#include "session/SkillEffects.h"
#include "session/SpritePaths.h"
#include "session/StatusIcons.h"
#include "session/TalkTables.h"
#include "support/Client.h"

namespace {

// Turns the result into plain numbers, which compare with a pair and print readably when a check
// fails.
std::pair<int, int> Numbers(SkillUseInfo info)
{
    return {static_cast<int>(info.effect), info.motion};
}

TEST_F(Client, ACastShowsTheRingOfItsElement)
{
    struct Case {
        int skill, element, job, effect, motion;
    };
    // Skill 19 changes its effect with the element, 55 for 3 and 12 for 7, while skill 271 changes
    // it with the job, 328 for 4015 and 510 for 4016. Skill 2446 shows that a row may give -1 as
    // its motion. The unknown skill 9999 gets effect 16 in spite of its element 3.
    for (const Case& c : {Case{19, 3, 0, 55, 8},
                          {19, 7, 0, 12, 8},
                          {2446, 1, 0, 54, -1},
                          {271, 0, 4015, 328, 8},
                          {271, 0, 4016, 510, 8},
                          {9999, 3, 0, 16, 8}})
        EXPECT_EQ(Numbers(Session().GetSkillCastInfo(c.skill, c.element, c.job)), std::pair(c.effect, c.motion))
            << c.skill;
}

TEST_F(Client, AScriptsMotionSurvivesOnlyRowsThatNameNone)
{
    // The script names an effect for skill 5 alone and answers -1 for all others, but it gives
    // motion 3 to every skill.
    m_folder.Write("motion.lua", "function HaveSkillEffectInfo() return true end\n"
                                 "function GetBeginEffectID(skill) return skill == 5 and 99 or -1 end\n"
                                 "function GetBeginMotionType() return 3 end");
    ASSERT_TRUE(LuaBridge().LoadFile("motion", ScriptPlace::Client));
    EXPECT_EQ(Numbers(Session().GetSkillUseInfo(5)), std::pair(99, 3));
    // The script has no effect here, so the built-in row supplies 43. That row names no motion,
    // and the script's 3 remains. The row of skill 57 below has a motion of its own, 2, which wins
    // over the script's.
    EXPECT_EQ(Numbers(Session().GetSkillUseInfo(45)), std::pair(43, 3));
    EXPECT_EQ(Numbers(Session().GetSkillUseInfo(57)), std::pair(144, 2));
}

TEST_F(Client, TheEffectsOfADamageAreSetPerSkillWithTheTables)
{
    // Ids 0 to 5300 have a place in the tables. The lists below also ask for -1, and the first for
    // 5301, just outside, where the answer has to be -1 and not a read beyond the end.
    EXPECT_EQ(Session().m_skillTable2.size(), 5301u);
    EXPECT_EQ(Session().m_skillTable3.size(), 5301u);
    // Skill id and effect id.
    constexpr std::pair<int, int> kOnAttacker[] = {{7, 16},   {50, 16},  {53, 16},   {13, 15},   {80, 96},
                                                   {341, 93}, {664, 89}, {667, 454}, {678, 454}, {724, 1053},
                                                   {0, -1},   {54, -1},  {5301, -1}, {-1, -1}};
    // Skill 0 has effect 0 here, which is a real number and differs from the -1 of a skill that
    // has no effect.
    constexpr std::pair<int, int> kOnStruck[] = {{0, 0},    {1, 1},     {7, 17},    {12, -1},    {13, 1},
                                                 {15, 28},  {92, 147},  {341, 452}, {722, 1052}, {2304, 183},
                                                 {2518, 1}, {5300, -1}, {-1, -1}};
    for (auto [skill, effect] : kOnAttacker)
        EXPECT_EQ(static_cast<int>(GetSkillTableValue(skill)), effect) << skill;
    for (auto [skill, effect] : kOnStruck)
        EXPECT_EQ(static_cast<int>(GetSkillTableValue2(skill)), effect) << skill;

    // The lists above check chosen rows; the totals over every id also catch a row that was added,
    // lost or moved to an empty id.
    int onAttacker = 0, onStruck = 0;
    for (int skill = 0; skill <= 5300; ++skill) {
        onAttacker += GetSkillTableValue(skill) != EffectId::None;
        onStruck += GetSkillTableValue2(skill) != EffectId::None;
    }
    EXPECT_EQ(onAttacker, 33);
    EXPECT_EQ(onStruck, 139);
}

TEST_F(Client, PetLookupsFallBackToTheirStandIns)
{
    // Borrows the name of a monster's file that is known to resolve, so that the script can name
    // an accessory file that exists.
    const std::string act = GetMonsterActName(1005);
    ASSERT_FALSE(act.empty());
    // The file name goes between double square brackets, where Lua leaves the backslashes of the
    // path as they are.
    m_folder.Write("pets.lua", fmt::format(R"(
        function IsPetAccessory(item) return item == 10013 end
        function GetPetAccActName(item)
            if item == 10013 then return [[{}]] end
            return item == 10014 and "nowhere.act" or 7
        end
        function GetPetIllustName_V3(job, v3) return v3 and job == 1002 and "illust.bmp" or nil end)",
                                           act));
    ASSERT_TRUE(LuaBridge().LoadFile("pets", ScriptPlace::Client));

    EXPECT_TRUE(IsPetAccessory(10013));
    EXPECT_FALSE(IsPetAccessory(10014));
    EXPECT_EQ(GetPetAccActName(10013), act);
    for (int missing : {10014, 10015})
        EXPECT_EQ(GetPetAccActName(missing), "몬스터\\chocho_방독면.act"_ko) << missing;
    // The script answers only if its second argument is true, so this also checks that the look-up
    // passes it. For job 1003 it returns nil, and the picture for a missing image is used.
    EXPECT_EQ(GetPetIllustName(1002), "illust.bmp");
    EXPECT_EQ(GetPetIllustName(1003), "UserInterface\\illust\\PET_NOIMAGE.bmp");
}

TEST_F(Client, APetSpeaksALineOfItsHungerAndSituation)
{
    constexpr int kFeeding = 0, kOther = 99;
    using Case = std::tuple<int, int, int, std::string>;
    // Hunger 7 lies outside the steps and speaks like step 0. In an unknown situation the drawn
    // number picks among general lines, so 0 and 3 give different ones. Where a step has no line
    // for feeding, the result is empty and no general line takes its place.
    for (const auto& [hunger, situation, draw, line] : {Case{0, kFeeding, 0, "At last!"},
                                                        {7, kFeeding, 0, "At last!"},
                                                        {2, kOther, 0, "Nice day for it."},
                                                        {2, kOther, 3, "Are we there yet?"},
                                                        {4, kFeeding, 0, "Not another bite."},
                                                        {1, kFeeding, 0, ""},
                                                        {3, kFeeding, 0, ""}}) {
        // Fixes the random draw, so the line that is picked depends on the row alone.
        SetRandSource([draw] { return draw; });
        EXPECT_EQ(GetPetTalk(1002, hunger, situation), line) << hunger << ' ' << situation;
    }
    // The source does not belong to the fixture, so it is reset here; otherwise later tests in the
    // same run would go on drawing the last number.
    SetRandSource({});
}

TEST_F(Client, UnsetOptionsGiveTheCallersDefault)
{
    // A value of -1 stands for an option that is not set, as a number and as the text "-1".
    // NearlyUnset becomes exactly -1 once it is narrowed to float, so it has to be compared before
    // that; it is a value of its own and is returned as -1.0.
    m_folder.Write("options.lua", R"(OptionInfoList = {
        Unset = -1, Set = 5, UnsetFloat = -1, NearlyUnset = -1.00000001, Float = 2.5, UnsetText = "-1", Text = "blue"})");
    ASSERT_TRUE(LuaBridge().LoadFile("options", ScriptPlace::Client));

    for (auto [key, value] : {std::pair{"Unset", 7}, {"Set", 5}, {"Missing", 7}})
        EXPECT_EQ(GetLuaOptionValue(key, 7), value) << key;
    for (auto [key, value] : {std::pair{"UnsetFloat", 1.5f}, {"Float", 2.5f}, {"NearlyUnset", -1.0f}})
        EXPECT_EQ(GetLuaOptionFloat(key, 1.5f), value) << key;
    for (auto [key, value] : {std::pair{"UnsetText", "basic"}, {"Text", "blue"}, {"Missing", "basic"}})
        EXPECT_EQ(GetLuaOptionString(key, "basic"), value) << key;
}

TEST_F(Client, AStatusHasItsIconInOneGroupOnly)
{
    EXPECT_EQ(GetEFSTImgFileName(762, 0), "effect\\SWORDCLAN.TGA");
    EXPECT_EQ(GetEFSTImgFileName(762, 1), "");
    EXPECT_EQ(GetEFSTImgFileName(90, 1), "effect\\프레임런쳐.tga"_ko);
    // The same status and group give another file for this job, so an icon's name must not be kept
    // across a change of job.
    Session().m_player.look.job = 4046;
    EXPECT_EQ(GetEFSTImgFileName(90, 1), "effect\\i_p_FIRE.tga");
}

TEST_F(Client, EveryStatusIconIsInTheSample)
{
    constexpr int kMartialJob = 4046;
    int icons = 0;
    // Icons can depend on the job, so the whole range is walked once for an ordinary job and once
    // for the martial one.
    for (const int job : {0, kMartialJob}) {
        Session().m_player.look.job = job;
        for (int status = 0; status < 1000; ++status) {
            for (int group = 0; group < 5; ++group) {
                const std::string file = GetEFSTImgFileName(status, group);
                // Most pairs of status and group may well have no icon; an empty name is no
                // failure and is not looked up.
                if (file.empty())
                    continue;
                ++icons;
                EXPECT_TRUE(IsFileExist("texture\\" + file)) << status << " " << file;
            }
        }
    }
    // Without this, a look-up that always returned an empty name would pass, since the loop would
    // check nothing.
    EXPECT_GT(icons, 100);
}

TEST_F(Client, MissingItemSpritesHaveStandIns)
{
    EXPECT_EQ(GetItemSpriteName("99999", true), "아이템\\사과"_ko);
    EXPECT_EQ(GetItemIconName("99999", false), "유저인터페이스\\item\\사과.bmp"_ko);
    EXPECT_EQ(GetItemSpriteActName("bandage"), "아이템\\bandage"_ko);
    EXPECT_EQ(GetItemSpriteActName("nothing"), "아이템\\am_berserkpitcher"_ko);
}

} // namespace
