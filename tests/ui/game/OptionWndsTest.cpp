// The sound and the detail options.
#include "core/ClientInfo.h"
#include "graphics/CTexMgr.h"
#include "resource/SoundMgr.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UIScrollBar.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

using testing::Contains;

class OptionWnds : public InGame {
protected:
    // ComboBox stands beside the two option windows because the skin button of the detail window
    // opens its list under that id.
    OptionWnds() { m_realWindows = {WindowId::SoundOption, WindowId::DetailLevel, WindowId::ComboBox}; }

    // Picks the direct children that dynamic_cast accepts, in the order of Children(), so the
    // tests address controls by index and a new control of the same type placed earlier shifts
    // them. The window must be open, since the result of GetWindow is dereferenced. The pointers
    // still belong to the window and must not be used once it has closed.
    template <class Control> static std::vector<Control*> ChildrenOf(WindowId id)
    {
        std::vector<Control*> found;
        for (UIWindow* child : WindowMgr().GetWindow(id)->Children()) {
            if (auto* control = dynamic_cast<Control*>(child))
                found.push_back(control);
        }
        return found;
    }

    // The arrows at both ends of a horizontal bar.
    void PressArrow(UIScrollBar& bar, bool right)
    {
        // The click lands 3 pixels inside the chosen end, at half height: on a bar 100 wide and 12
        // high the right arrow is pressed at (97, 6).
        Click(bar.GetGlobalCoor({right ? bar.Width() - 3 : 3, bar.Height() / 2}));
    }
};

TEST_F(OptionWnds, TheVolumesStopAtTheirEndsAndMusicCanBeSwitchedOff)
{
    // Both volumes start close to an end. Even in steps of 1, five presses bring 5 to 0 and seven
    // bring 120 to 127, so the eight presses below also try to go past the ends.
    SoundMgr().SetStreamVolume(5);
    SoundMgr().SetEffectVolume(120);
    WindowMgr().MakeWindow(WindowId::SoundOption);
    Frames();
    const auto bars = ChildrenOf<UIScrollBar>(WindowId::SoundOption);
    ASSERT_EQ(bars.size(), 2u);
    for (int press = 0; press < 8; ++press) {
        PressArrow(*bars[0], false);
        PressArrow(*bars[1], true);
    }
    EXPECT_EQ(SoundMgr().GetStreamVolume(), 0);
    EXPECT_EQ(SoundMgr().GetEffectVolume(), 127);
    EXPECT_EQ(bars[1]->GetPos(), 127);

    const auto checks = ChildrenOf<UICheckBox>(WindowId::SoundOption);
    Click(checks.at(0)->GetGlobalCoor({4, 5}));
    EXPECT_FALSE(SoundMgr().isBgmOn);
    Click(checks.at(1)->GetGlobalCoor({4, 5}));
    EXPECT_FALSE(SoundMgr().isSoundOn);
    EXPECT_THAT(TextsOf(WindowId::SoundOption), Contains("Music"));

    // The flag is changed behind the window's back. The box pointer from before is read again, so
    // Refresh has to update the existing box and not build a new one.
    SoundMgr().isBgmOn = true;
    SendToWindow(WindowId::SoundOption, WindowMsg::Refresh);
    EXPECT_TRUE(checks.at(0)->IsChecked());
}

TEST_F(OptionWnds, SwitchesApplyAtOnceAndTheDetailOnlyOnClosing)
{
    Config().display.textureMode = 2;
    Config().display.spriteMode = 2;
    TexMgr().SetReduction(1);
    Session().m_options.itemSnap = false;
    WindowMgr().MakeWindow(WindowId::DetailLevel);
    Frames();
    const auto checks = ChildrenOf<UICheckBox>(WindowId::DetailLevel);
    ASSERT_EQ(checks.size(), 6u);
    Click(checks[3]->GetGlobalCoor({4, 5}));
    EXPECT_TRUE(Session().m_options.itemSnap);

    const auto bars = ChildrenOf<UIScrollBar>(WindowId::DetailLevel);
    // The bar starts at 2, so two presses reach 0 and the third must not take it below.
    PressArrow(*bars[1], false);
    PressArrow(*bars[1], false);
    PressArrow(*bars[1], false);
    EXPECT_EQ(bars[1]->GetPos(), 0);
    EXPECT_EQ(TexMgr().Reduction(), 1) << "not before closing";
    Frames();
    ClickButton(*this, WindowId::DetailLevel, ButtonId::Close);
    EXPECT_EQ(Config().display.textureMode, 0);
    // The reduction follows from the mode on closing: mode 0 gives 4 here, and mode 1 gives 2 in
    // the map change test.
    EXPECT_EQ(TexMgr().Reduction(), 4);
    // The sprite bar was not touched, so closing must write its old value back unchanged.
    EXPECT_EQ(Config().display.spriteMode, 2);
}

TEST_F(OptionWnds, TheSkinListOffersTheBasicSkinAndTheSampleSkin)
{
    WindowMgr().MakeWindow(WindowId::DetailLevel);
    Frames();
    ClickButton(*this, WindowId::DetailLevel, ButtonId{231});
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::ComboBox));
    EXPECT_EQ(WindowMgr().GetWindow(WindowId::ComboBox)->Height(), 32);
    EXPECT_THAT(TextsOf(WindowId::ComboBox), Contains("<Basic Skin>"));
    EXPECT_THAT(TextsOf(WindowId::ComboBox), Contains("Dusk"));
}

TEST_F(OptionWnds, EscapeClosesTheOpenSkinListBeforeTheWindowBehindIt)
{
    WindowMgr().MakeWindow(WindowId::DetailLevel);
    Frames();
    ClickButton(*this, WindowId::DetailLevel, ButtonId{231});
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::ComboBox));
    Press(Key::Escape);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ComboBox));
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::DetailLevel));
    Press(Key::Escape);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::DetailLevel));
}

} // namespace

namespace {

TEST_F(OptionWnds, TheDetailSetInAWindowLeftOpenSurvivesAMapChangeAndARestart)
{
    // Both values differ from what is expected later, so a pass can only come from the click and
    // the arrow press below.
    Config().display.trilinear = false;
    Config().display.textureMode = 2;
    WindowMgr().MakeWindow(WindowId::DetailLevel);
    Frames();
    const auto checks = ChildrenOf<UICheckBox>(WindowId::DetailLevel);
    Click(checks.at(0)->GetGlobalCoor({4, 5}));
    PressArrow(*ChildrenOf<UIScrollBar>(WindowId::DetailLevel).at(1), false);
    Enter(m_map, kStart); // the map changes while the window is open
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::DetailLevel));
    EXPECT_TRUE(Config().display.trilinear);
    // One press took the mode from 2 to 1, which means a reduction of 2. The map change closed the
    // window without its Close button and must apply the detail all the same.
    EXPECT_EQ(TexMgr().Reduction(), 2);

    Stop();
    // The settings have to come back from where they were stored. Without a successful start the
    // two checks below would say nothing, hence the ASSERT.
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Config().display.trilinear);
    EXPECT_EQ(Config().display.textureMode, 1);
}

} // namespace
