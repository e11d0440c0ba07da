// The skill description beside a skill, and the rename box.
#include "ui/game/SkillWnds.h"
#include "gamemode/GameMsg.h"
#include "script/CLuaBridge.h"
#include "support/Client.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

class SkillWnds : public InGame {
protected:
    SkillWnds() { m_realWindows = {WindowId::SkillDescribe, WindowId::SkillNameChange}; }

    // Makes the window if needed and sends it the skill as the first argument and fromTree as the
    // fourth. The reference is good only until the window is closed.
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
    // The height is 18 for each line plus 10 around them, so three lines give 64.
    EXPECT_EQ((window.Height() - 10) % 18, 0);
    const int height = window.Height();
    // A result of -1 means that this skill is already on show and nothing was rebuilt.
    EXPECT_EQ(window.SendMsg(nullptr, WindowMsg::ShowSkill, kHeal, 0, 0, 0).Int(), -1) << "shown already";
    // The same skill asked for from the tree keeps its lines and height; what changes is the close
    // button, which moves left of the window's edge and out of reach.
    Describe(kHeal, 1);
    Frames();
    EXPECT_EQ(window.Height(), height);
    EXPECT_EQ(TextsOf(window), texts);
    EXPECT_LT(window.FindChild(ButtonId::Close)->X(), 0) << "the skill tree closes it itself";

    // Another skill rebuilds the lines, and without fromTree the close button is back inside the
    // window, where it can be clicked.
    Describe(kBash);
    Frames();
    EXPECT_NE(TextsOf(window), texts);
    ClickButton(*this, WindowId::SkillDescribe, ButtonId::Close);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::SkillDescribe));
}

TEST_F(SkillWnds, ABlankLineOfTheDescriptionKeepsItsRow)
{
    // This script function takes the place of the sample's descriptions, so it must be loaded
    // before the window asks for one. The backslashes are doubled so that Lua, not C++, reads the
    // line breaks.
    m_folder.Write("probe.lua", "function GetSkillDescript(job, id, brief) return 'First\\r\\n\\r\\nThird' end");
    ASSERT_TRUE(LuaBridge().LoadFile("probe", ScriptPlace::Client));
    // Three rows of 18 plus 10 make 64; if the blank line were dropped, two rows would give 46.
    EXPECT_EQ(Describe(5).Height(), 18 * 3 + 4 + 6);
}

TEST_F(SkillWnds, TheRenameBoxShowsTheNameAndOnlyCloses)
{
    WindowMgr().MakeAndSend(WindowId::SkillNameChange, WindowMsg::SetSkill, 28);
    Frames();
    EXPECT_FALSE(TextsOf(WindowId::SkillNameChange).empty());
    ClickButton(*this, WindowId::SkillNameChange, ButtonId::Ok);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::SkillNameChange));
    // The name was not changed, so Ok sends no packet at all.
    EXPECT_THAT(SentIds(), testing::IsEmpty());
}

// The rename box under a mode that only listens.
class SkillRename : public Client {
protected:
    SkillRename() { m_setup.firstMode = ModeType::Game; }
};

TEST_F(SkillRename, OkHandsTheModeOnlyANewNameOfASetSkill)
{
    constexpr int kHeal = 28;
    // Only a set skill with a non-empty name is handed over; a cleared name or a box that was
    // never given a skill hands over nothing, though the box closes in all three cases.
    const struct {
        bool isSkillSet;
        bool isCleared;
        std::optional<std::string> handed;
    } cases[] = {{true, false, "Cure"}, {true, true, std::nullopt}, {false, false, std::nullopt}};
    for (const auto& [isSkillSet, isCleared, handed] : cases) {
        WindowMgr().MakeWindow(WindowId::SkillNameChange);
        if (isSkillSet)
            SendToWindow(WindowId::SkillNameChange, WindowMsg::SetSkill, kHeal);
        Frames();
        Type(isCleared ? "" : "Cure"); // the skill's name is selected, so typing replaces it
        // Typing an empty text leaves the selected name as it is, so Backspace is needed to erase
        // it.
        if (isCleared)
            Press(Key::Backspace);
        // Cleared after the typing, so that the checks see just what the click causes.
        m_record.modeMessages.clear();
        ClickButton(*this, WindowId::SkillNameChange, ButtonId::Ok);
        EXPECT_FALSE(WindowMgr().IsOpen(WindowId::SkillNameChange));
        const auto& got = m_record.modeMessages;
        if (!handed) {
            // Other messages are allowed here, while the first case demands that the rename is the
            // single one.
            EXPECT_TRUE(std::ranges::none_of(got, [](const ModeMessage& m) { return m.Is(GameMsg::RenameSkill); }));
            continue;
        }
        ASSERT_EQ(got.size(), 1u);
        EXPECT_TRUE(got[0].Is(GameMsg::RenameSkill));
        EXPECT_EQ(got[0].args[0].Int(), kHeal);
        EXPECT_EQ(got[0].args[1].Text(), *handed);
    }
}

} // namespace
