// The look-ups that ask a script first and a built-in table after it.
#include "base/CodePage.h"
#include "core/File.h"
#include "effect/EffectId.h"
#include "script/CLuaBridge.h"
#include "session/CSession.h"
#include "session/ItemFiles.h"
#include "session/SkillEffects.h"
#include "session/StatusIcons.h"
#include "support/Client.h"

namespace {

std::pair<int, int> Numbers(SkillUseInfo info)
{
    return {static_cast<int>(info.effect), info.motion};
}

TEST_F(Client, ACastShowsTheRingOfItsElement)
{
    struct Case {
        int skill, element, job, effect, motion;
    };
    for (const Case& c : {Case{19, 3, 0, 55, 8},
                          {19, 7, 0, 12, 8},
                          {2446, 1, 0, 54, -1},
                          {271, 0, 4015, 328, 8},
                          {271, 0, 4016, 510, 8},
                          {9999, 3, 0, 16, 8}})
        EXPECT_EQ(Numbers(GetSkillCastInfo(c.skill, c.element, c.job)), std::pair(c.effect, c.motion)) << c.skill;
}

TEST_F(Client, AScriptsMotionSurvivesOnlyRowsThatNameNone)
{
    m_folder.Write("motion.lua", "function HaveSkillEffectInfo() return true end\n"
                                 "function GetBeginEffectID(skill) return skill == 5 and 99 or -1 end\n"
                                 "function GetBeginMotionType() return 3 end");
    ASSERT_TRUE(LuaBridge().LoadFile("motion", ScriptPlace::Client));
    EXPECT_EQ(Numbers(GetSkillUseInfo(5)), std::pair(99, 3));
    EXPECT_EQ(Numbers(GetSkillUseInfo(45)), std::pair(43, 3));
    EXPECT_EQ(Numbers(GetSkillUseInfo(57)), std::pair(144, 2));
}

TEST_F(Client, AStatusHasItsIconInOneGroupOnly)
{
    EXPECT_EQ(GetEFSTImgFileName(762, 0), "effect\\SWORDCLAN.TGA");
    EXPECT_EQ(GetEFSTImgFileName(762, 1), "");
    EXPECT_EQ(GetEFSTImgFileName(90, 1), "effect\\프레임런쳐.tga"_ko);
    Session().m_player.look.job = 4046;
    EXPECT_EQ(GetEFSTImgFileName(90, 1), "effect\\i_p_FIRE.tga");
}

TEST_F(Client, EveryStatusIconIsInTheSample)
{
    constexpr int kMartialJob = 4046;
    int icons = 0;
    for (const int job : {0, kMartialJob}) {
        Session().m_player.look.job = job;
        for (int status = 0; status < 1000; ++status) {
            for (int group = 0; group < 5; ++group) {
                const std::string file = GetEFSTImgFileName(status, group);
                if (file.empty())
                    continue;
                ++icons;
                EXPECT_TRUE(IsFileExist("texture\\" + file)) << status << " " << file;
            }
        }
    }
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
