// The skill description beside a skill, and the rename box.
#include "ui/game/SkillWnds.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

class SkillWnds : public InGame {
protected:
    SkillWnds() { m_realWindows = {WindowId::SkillDescribe, WindowId::SkillNameChange}; }

    static UISkillDescribeWnd& Describe(int skill, int fromTree = 0)
    {
        WindowMgr().MakeAndSend(WindowId::SkillDescribe, WindowMsg::ShowSkill, skill, 0, 0, fromTree);
        return *WindowMgr().GetWindow<UISkillDescribeWnd>(WindowId::SkillDescribe);
    }
};

TEST_F(SkillWnds, TheDescriptionFitsItsLinesAndIsBuiltOncePerSkill)
{
    constexpr int kHeal = 28, kBash = 5;
    UISkillDescribeWnd& window = Describe(kHeal);
    Frames();
    const std::vector<std::string> texts = TextsOf(window);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ((window.Height() - 10) % 18, 0);
    const int height = window.Height();
    Describe(kHeal, 1);
    Frames();
    EXPECT_EQ(window.Height(), height);
    EXPECT_EQ(TextsOf(window), texts);
    EXPECT_LT(window.FindChild(ButtonId::Close)->X(), 0) << "the skill tree closes it itself";

    Describe(kBash);
    Frames();
    EXPECT_NE(TextsOf(window), texts);
    ClickButton(*this, WindowId::SkillDescribe, ButtonId::Close);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::SkillDescribe));
}

TEST_F(SkillWnds, TheRenameBoxShowsTheNameAndOnlyCloses)
{
    WindowMgr().MakeAndSend(WindowId::SkillNameChange, WindowMsg::SetSkill, 28);
    Frames();
    EXPECT_FALSE(TextsOf(WindowId::SkillNameChange).empty());
    ClickButton(*this, WindowId::SkillNameChange, ButtonId::Ok);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::SkillNameChange));
    EXPECT_THAT(SentIds(), testing::IsEmpty());
}

} // namespace
