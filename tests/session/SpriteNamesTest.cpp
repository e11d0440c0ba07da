// The names of a figure's files and of the sounds of its blows.
#include "session/SpriteNames.h"
#include "base/CodePage.h"
#include "base/Random.h"
#include "core/ClientInfo.h"
#include "resource/ActRes.h"
#include "sample/kit/Writers.h"
#include "session/BareSession.h"
#include "session/CUIResourceMgr.h"
#include "session/HitSounds.h"
#include "session/SpritePaths.h"
#include "support/ShownBoxes.h"

#include <map>

using SpriteNames = BareSession;
using testing::ElementsAre;
using testing::Pair;
using enum SpriteFile;

// The expected names pin both the tables built in C++ and the script functions defined here. The
// head, body and robe paths are asked for with valid and invalid jobs, sexes and styles, so a
// change in a fallback shows up as a different file name.
TEST_F(SpriteNames, PathsFollowJobSexAndStyle)
{
    // Two of these answers are edge cases. Accessory 7 gets an empty name, which must lead to an
    // empty path and not to a file without a stem. Weapon class 40 maps to 2, so asking for 40
    // below yields _class2.
    RunScript(R"(function ReqAccName(id) return id ~= 7 and "_hat" .. id or "" end
                 function ReqWeaponName(class) return "_class" .. class end
                 function GetRealWeaponId(class) return class == 40 and 2 or class end
                 function ReqRobSprName(id) return "cloak" end)");
    InitJobSpriteNames();
    Config().serviceType = ServiceType::Korea;
    const CUIResourceMgr paths; // made by the client at start-up
    // The head's style is the caller's own: one that does not exist comes back as 13.
    int styles[] = {2, 30, 13, -1};
    // Jobs 4113 and -5 both fall back to the novice body, and sex 5 counts as male. The row that
    // joins two accessory paths checks that both are empty at once. Body palette numbers need not
    // match the file: 0 for job 4005 gives file 1, while 1 for job 4008 gives file 0.
    const std::pair<std::string, std::string> cases[] = {
        {paths.GetBodyPath(Spr, 4008, kMale), "인간족\\몸통\\남\\로드나이트_남.spr"_ko},
        {paths.GetBodyPath(Act, 4113, kFemale), "인간족\\몸통\\여\\초보자_여.act"_ko},
        {paths.GetBodyPath(Act, -5, kFemale), "인간족\\몸통\\여\\초보자_여.act"_ko},
        {paths.GetHeadPath(Act, kFemale, styles[0]), "인간족\\머리통\\여\\4_여.act"_ko},
        {paths.GetHeadPath(Act, kMale, styles[1]), "인간족\\머리통\\남\\13_남.act"_ko},
        {paths.GetHeadPath(Spr, 5, styles[2]), "인간족\\머리통\\남\\13_남.spr"_ko},
        {paths.GetHeadPath(Spr, kFemale, styles[3]), "인간족\\머리통\\여\\13_여.spr"_ko},
        {paths.GetAccessoryPath(Spr, kMale, 1, 3), "악세사리\\남\\남_hat3.spr"_ko},
        {paths.GetAccessoryPath(Spr, kMale, 3, 185), "악세사리\\남\\남_벨무트7.spr"_ko},
        {paths.GetAccessoryPath(Spr, kMale, 28, 185) + paths.GetAccessoryPath(Spr, kMale, 1, 7), ""},
        {paths.GetWeaponPath(Spr, 4008, kMale, 40), "인간족\\기사\\기사_남_class2.spr"_ko},
        {paths.GetShieldPath(Spr, 1, kMale, 2), "방패\\검사\\검사_남_버클러.spr"_ko},
        {paths.GetRobePath(Act, 1, kMale, 1, true), "sprite\\로브\\cloak\\남\\페코검사_남.act"_ko},
        {paths.GetHeadPalettePath(0, 2, kMale, 4), "머리\\머리7_남_4.pal"_ko},
        {paths.GetBodyPalettePath(4005, kMale, 0), "몸\\성직자_남_1.pal"_ko},
        {paths.GetBodyPalettePath(4008, kMale, 1), "몸\\로드나이트_남_0.pal"_ko},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    // The head paths were built while the array above was initialised, so the corrections are
    // already made here: 2 stays, 30 and -1 have become 13.
    EXPECT_THAT(styles, ElementsAre(2, 13, 13, 13));

    // A connection of another service keeps the palettes chosen when the tables were filled.
    Config().serviceType = ServiceType::America;
    // Only a new InitJobSpriteNames picks up the changed service: the old palette name survives
    // the switch and gives way after the refill.
    EXPECT_EQ(GetBodyPaletteJobName(4008), "로드나이트"_ko);
    InitJobSpriteNames();
    EXPECT_EQ(GetBodyPaletteJobName(4008), "기사"_ko);
}

// The script defines ReqJobName alone, so the other functions that the four tables ask for do not
// exist and their calls fail. The tables must still end up filled with usable defaults.
TEST_F(SpriteNames, EveryFailedCallIsReportedAndLeavesTheDefault)
{
    ShownBoxes boxes;
    RunScript("function ReqJobName(job) return job == 1002 and 'slime' or nil end");
    Config().serviceType = ServiceType::America;
    InitJobSpriteNames();
    InitJobDisplayNames();
    InitShadowFactors();
    InitWeaponHitSounds();
    std::map<std::string, int> shown; // by the failed function
    // The key is the box's text up to its first colon, which gathers thousands of boxes into one
    // count per function.
    for (const std::string& box : boxes.Take())
        ++shown[box.substr(0, box.find(':'))];
    // ElementsAre wants the exact entries in the map's order, where capitals sort before small
    // letters, so ReqshadowFactor comes last. ReqJobName must not appear: returning nil is a valid
    // answer, not a failed call.
    EXPECT_THAT(shown, ElementsAre(Pair("ReqAccName", 1999), Pair("ReqWeaponHitWaveName", 31),
                                   Pair("ReqWeaponName", 31), Pair("ReqshadowFactor", 25018)));
    EXPECT_EQ(GetAccessoryName(1999), "_병아리모자"_ko);
    EXPECT_EQ(GetAccessoryName(0), "");
    EXPECT_EQ(GetJobSpriteName(2), "Mage");
    // Job 1002 is the one the script names, so its answer goes behind the monster folder. For the
    // other ids nil leaves the built-in name and its own folder.
    EXPECT_EQ(GetNpcSpriteStem(1002), "몬스터\\slime"_ko);
    EXPECT_EQ(GetNpcSpriteStem(50), "NPC\\Zozeru");
    EXPECT_EQ(GetNpcSpriteStem(6020), "인간족\\몸통\\여\\활용병"_ko);
    EXPECT_EQ(GetNpcSpriteStem(6050), "homun\\MER_SERA");
}

TEST_F(SpriteNames, WordsComeByJobOrIndexAndFallBackToTheirDefaults)
{
    // A nil for all jobs leaves the built-in names in place, so the rows below test the defaults
    // alone.
    RunScript("function ReqJobName(job) return nil end");
    Config().serviceType = ServiceType::Korea;
    InitJobDisplayNames();
    Config().serviceType = ServiceType::America; // the names were chosen when the table was filled
    // Job 2 reads Magician because the table was filled for Korea; the test above fills it for
    // America and gets Mage. Jobs without an entry of their own fall back to the swordsman or the
    // novice, an unknown sex counts as male, and shield 5 has an empty name.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(GetBodyJobName(58)), "로드나이트"_ko},
        {std::string(GetBodyJobName(4008)), "로드나이트"_ko},
        {std::string(GetBodyJobName(3951)), "검사"_ko},
        {std::string(GetBodyJobName(4113)), "초보자"_ko},
        {std::string(GetImfJobName(4013)), "어세신크로스"_ko},
        {std::string(GetImfJobName(4053)), "초보자"_ko},
        {GetWeaponJobFolder(1), "검사\\검사"_ko},
        {GetWeaponJobFolder(4216), "초보자\\초보자"_ko},
        {fmt::format("{}{}{}", GetSexName(kFemale), GetSexName(kMale), GetSexName(2)), "여남여"_ko},
        {fmt::format("{}|{}", GetShieldName(4), GetShieldName(5)), "_미러쉴드|"_ko},
        {GetJobSpriteName(2), "Magician"},
        {GetJobSpriteName(22), "Zozeru"},
        {GetJobSpriteName(6030), "남\\창용병"_ko},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST_F(SpriteNames, GraffitiOfAServerIsNamedLikeItsCachedEmblem)
{
    // A server index of 0 or below means the picture in the data folder; neither the server's name
    // nor the index enters the path.
    EXPECT_EQ(GetGraffitiFileName(3, 0), "..\\data\\texture\\effect\\flagGraffiti3.ebm");
    EXPECT_EQ(GetGraffitiFileName(3, -1), "..\\data\\texture\\effect\\flagGraffiti3.ebm");
    Session().SetServerName("Vale");
    EXPECT_EQ(GetGraffitiFileName(3, 2), "Vale_3_2.ebm");
    Session().SetServerName("..\\Vale*");
    // Both dots, the backslash and the star each turn into one underscore. The last of them meets
    // the separator before the 3, hence the double underscore after Vale.
    EXPECT_EQ(GetGraffitiFileName(3, 2), "___Vale__3_2.ebm");
}

TEST_F(SpriteNames, AnAccessoryWithSeveralFramesForEachOfTheBodysPlaysThemByTheClock)
{
    // Builds an act with a single action by writing it to bytes and loading those, so the frames
    // come through the real loader. A count of 0 gives an action without frames.
    const auto act = [](int motions, float delay) {
        auto res = std::make_unique<CActRes>();
        res->Load(sample::WriteAct({.actions = {{.motions = std::vector<ACT_MOTION>(motions), .delay = delay}}}));
        return res;
    };
    const auto body = act(4, 0);
    const auto headgear = act(12, 2.5f); // a frame every 48 ms
    const uint32_t start = Now();
    // Twelve frames over the body's four make three for each body frame, so body frame 2 owns 6, 7
    // and 8. The fourth step shows that the cycle returns to 6 and does not run on into 9.
    for (const int expected : {6, 7, 8, 6}) {
        int frame = -1;
        EXPECT_EQ(GetAccessoryMotion(*body, *headgear, 0, 2, start, frame), &headgear->GetMotion(0, expected));
        EXPECT_EQ(frame, expected);
        m_clock.Advance(48);
    }

    int frame = -1;
    const auto slow = act(8, 0); // the default delay: a frame every 96 ms
    // Eight frames over four make two for each body frame. With 100 ms gone, one step of 96 ms has
    // passed, so body frame 0 shows the second of its pair.
    EXPECT_NE(GetAccessoryMotion(*body, *slow, 0, 0, Now() - 100, frame), nullptr);
    EXPECT_EQ(frame, 1);
    const auto none = act(0, 0);
    const auto ten = act(10, 0);
    // Null means that the clock has no say. That holds when the frames do not divide evenly (10
    // over 4), when there is just one for each body frame (4 over 4), and when either side has
    // none, which also keeps a count of 0 from being a divisor.
    for (const auto& [bodyAct, ownAct] : {std::pair{body.get(), ten.get()},
                                          {body.get(), body.get()},
                                          {none.get(), body.get()},
                                          {body.get(), none.get()}})
        EXPECT_EQ(GetAccessoryMotion(*bodyAct, *ownAct, 0, 0, start, frame), nullptr);
}

TEST_F(SpriteNames, TheRobesOrderComesFromTheScriptsOfItsLayout)
{
    ShownBoxes boxes;
    RunScript("");
    // With no function to ask, the robe is drawn on top and one box reports the failed call. Take
    // also empties the list, so the check at the end sees only later boxes.
    EXPECT_TRUE(DrawOnTop(0, 0, false));
    EXPECT_EQ(boxes.Take().size(), 1u);

    // The two functions say yes to different jobs and actions, so each answer reveals which one
    // was asked. The new one returns a second value, which must not be taken for the answer.
    RunScript(R"(function DrawOnTop(robe, sex, job, action, motion) return job == 4008 and action == 5 end
                 function _New_DrawOnTop(robe, sex, job, action, motion) return job == 4200 and robe == 3, 1 end)");
    Session().m_player.look = {.job = 4008, .sex = kMale, .robe = 3};
    EXPECT_TRUE(DrawOnTop(5, 0, true));
    EXPECT_FALSE(DrawOnTop(4, 0, false));
    Session().m_hasNewLayerScripts = true;
    // The player's job is still 4008, yet the new function says yes only to 4200, so a true third
    // argument must change the job it is given. With false it gets another job and says no.
    EXPECT_TRUE(DrawOnTop(4, 0, true));
    EXPECT_FALSE(DrawOnTop(5, 0, false));
    EXPECT_TRUE(boxes.Take().empty());
}

TEST_F(SpriteNames, HitSoundsFollowWeaponAndArmour)
{
    RunScript(R"(function GetRealWeaponId(class) return class end
                 function ReqWeaponHitWaveName(class) return class == 3 and "slash.wav" or "" end)");
    InitWeaponHitSounds();
    // A fixed random number makes the picks among numbered variants repeatable: with 6, the fist
    // and the normal enemy sounds both come out as number 3.
    SetRandSource([] { return 6; });
    EXPECT_EQ(GetWeaponHitSoundName(3), "slash.wav");
    // The script's empty answer for class 2 and the unknown class 99 both end at the mace sound.
    EXPECT_EQ(GetWeaponHitSoundName(2), "_hit_mace.wav");
    EXPECT_EQ(GetWeaponHitSoundName(99), "_hit_mace.wav");
    EXPECT_EQ(GetWeaponHitSoundName(0), "_hit_fist3.wav");
    EXPECT_EQ(GetArmorHitSoundName(4008), "player_metal.wav");
    EXPECT_EQ(GetArmorHitSoundName(4212), "player_wooden_male.wav");
    EXPECT_EQ(GetArmorHitSoundName(4113), "player_clothes.wav");
    EXPECT_EQ(GetArmorHitSoundName(100), "_enemy_hit_normal3.wav");
    EXPECT_EQ(GetEnemyHitSoundName(3), "_enemy_hit_fire1.wav");
    EXPECT_EQ(GetEnemyHitSoundName(4), "_enemy_hit_wind1.wav");
    EXPECT_EQ(GetEnemyHitSoundName(5), "_enemy_hit_normal3.wav");

    // A fighter who kicks keeps the sound of the bare-hand class.
    m_session.m_player.look.job = 4046;
    // Class 0 gave a fist sound above; the job is read from the player at the call, so no table
    // needs refilling.
    EXPECT_EQ(GetWeaponHitSoundName(0), "_hit_mace.wav");

    // Class -1 takes its sound from the enemy's random hits, so this row too relies on the fixed
    // random number. Classes 0, 12 and 30 share the mace sound with class 9.
    const std::pair<int, std::string_view> swings[] = {
        {-1, "_enemy_hit_normal3.wav"}, {0, "_attack_mace.wav"}, {3, "_attack_sword.wav"}, {4, "_attack_spear.wav"},
        {7, "_attack_axe.wav"},         {9, "_attack_mace.wav"}, {10, "_attack_rod.wav"},  {11, "_attack_bow.wav"},
        {12, "_attack_mace.wav"},       {23, "_attack_rod.wav"}, {30, "_attack_mace.wav"},
    };
    for (auto [weaponClass, sound] : swings)
        EXPECT_EQ(GetWeaponAttackSoundName(weaponClass), sound) << weaponClass;
}
