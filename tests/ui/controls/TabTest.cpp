// The two kinds of tabs.
#include "Panel.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/controls/UITab.h"

namespace {

struct Tabs : Panel {
    // Tab 0 is All and tab 1 is Battle, the longer label. Each call adds another control at the
    // same place in the panel.
    UITabControl* Labelled(TabStyle style, bool equalLengths = false)
    {
        auto* tabs = m_panel->AddChild<UITabControl>({10, 10});
        tabs->Init({.style = style, .thickness = 17, .margin = 10, .equalLengths = equalLengths, .canRename = true});
        tabs->AddTab("All");
        tabs->AddTab("Battle");
        return tabs;
    }

    static Point On(const UITabControl* tabs, int index)
    {
        return tabs->GetGlobalCoor(tabs->TabBounds(index).Centre());
    }

    // Only a message that is exactly 116 is dropped; one with arguments, such as 116 Me 1 0,
    // stays. The log is emptied on the way out, so each check sees just what came since the last
    // one.
    ProbeWnd::Log Heard()
    {
        std::erase(m_panel->messages, "116");
        return std::exchange(m_panel->messages, {});
    }
};

TEST_F(Tabs, PictureTabsReportOnlyAChange)
{
    auto* strip = m_panel->AddChild<UITab>({0, 17, 20, 89}, UITab::Family::Commands, 2);
    // Two tabs share 89 pixels and part at 44. The click at 43 hits the tab already selected, 44
    // selects the second, 88 is still the second and 0 goes back, so four clicks make two
    // messages.
    for (int y : {43, 44, 88, 0})
        Click(strip->GetGlobalCoor({5, y}));
    EXPECT_THAT(Heard(), ElementsAre("22 1", "22 0"));
}

TEST_F(Tabs, LabelledTabsOverlapByAPixelAndOpenTowardsTheirPage)
{
    // A label's width plus the margin of 10 is the length of its tab. Equal tabs both take the
    // length of Battle and share one pixel, hence 2 * battle - 1.
    const int all = GetTextWidth("All") + 10, battle = GetTextWidth("Battle") + 10;
    EXPECT_EQ(Labelled(TabStyle::OpensDown, true)->Extent(), (Size{2 * battle - 1, 18}));
    const Bgr mark = Bgr::Of(1, 2, 3);
    // The fill leaves a pixel for the line on three sides and runs to the edge on the side that
    // opens. In a column a tab's length does not come from its label: 44 of fill and two lines
    // make 46.
    const std::pair<TabStyle, Rect> fills[] = {
        {TabStyle::OpensDown, {1, 1, all - 2, 17}},
        {TabStyle::OpensUp, {1, 0, all - 2, 17}},
        {TabStyle::OpensRight, {1, 1, 17, 44}},
        {TabStyle::OpensLeft, {0, 1, 17, 44}},
    };
    for (const auto& [style, fill] : fills) {
        UITabControl* tabs = Labelled(style);
        // The colour must occur nowhere else in the control, since Painted boxes all the pixels
        // that have it.
        tabs->SetTabFill(0, mark);
        EXPECT_EQ(Painted(*tabs, mark), fill) << Raw(style);
    }
}

TEST_F(Tabs, BlackFillsAndLinesStandForTheUsualOnes)
{
    auto* tabs = m_panel->AddChild<UITabControl>({10, 10});
    tabs->Init({.style = TabStyle::OpensDown,
                .thickness = 17,
                .margin = 10,
                .selectedFill = kBlack,
                .fill = kBlack,
                .selectedLine = kBlack,
                .line = Bgr(0x112233)});
    tabs->AddTab("All");
    tabs->AddTab("Battle");
    // The first tab added is the selected one, so the line colour for the selected tab has to
    // begin at its left edge. The colour given for the other line is not black and is used as it
    // is, up to the end of the second tab.
    const Rect front = tabs->TabBounds(0);
    EXPECT_EQ(Painted(*tabs, Bgr(0xC3C3C3)).x, front.x);
    EXPECT_EQ(Painted(*tabs, Bgr(0x112233)).Right(), tabs->TabBounds(1).Right());
    EXPECT_EQ(Painted(*tabs, kWhite).y, 1);
}

TEST_F(Tabs, EqualTabsStayEqualWhenOneGoesAndARenamedTabKeepsItsLength)
{
    const int all = GetTextWidth("All") + 10, battle = GetTextWidth("Battle") + 10;
    UITabControl* equal = Labelled(TabStyle::OpensDown, true);
    // The longer label goes, yet the tab that is left keeps the length of Battle and does not
    // shrink to fit All.
    equal->RemoveTab(1);
    EXPECT_EQ(equal->Extent(), (Size{battle, 18}));

    // Only equal tabs are measured again; a fitted tab keeps the length its first label gave it.
    UITabControl* fitted = Labelled(TabStyle::OpensDown);
    EXPECT_EQ(fitted->Width(), all + battle - 1);
    DoubleClick(On(fitted, 1));
    // Throws away what the double click itself reported, such as the selection of the tab.
    Heard();
    Press(Key::Backspace);
    Type("Me");
    Press(Key::Return);
    EXPECT_EQ(fitted->GetLabel(1), "Me");
    EXPECT_EQ(fitted->Width(), all + battle - 1);
    // The last number is 0 for fitted tabs; for equal ones it is the width of the row before the
    // renaming.
    EXPECT_THAT(Heard(), ElementsAre("116 Me 1 0"));
}

TEST_F(Tabs, APressSelectsAndADragAsksToTearOff)
{
    UITabControl* tabs = Labelled(TabStyle::OpensDown);
    const Point at = On(tabs, 1);
    MouseDown(at);
    // Four moves with the button down bring two messages 117, so a move does not ask each time.
    for (int dx : {1, 30, -3, -10})
        MoveMouse(at + Point{dx, 0});
    MouseUp(at + Point{-10, 0});
    // The button is up by now, so this move is no drag.
    MoveMouse(at + Point{-20, 0});
    EXPECT_THAT(Heard(), ElementsAre("22 1", "117 1", "117 1"));
}

TEST_F(Tabs, ADoubleClickRenamesUnlessTheRowWouldNotFit)
{
    UITabControl* tabs = Labelled(TabStyle::OpensDown, true);
    // Taken before the renaming, because the message carries the former width while the control
    // may already have a new one.
    const int oldWidth = tabs->Width();
    DoubleClick(On(tabs, 1));
    Heard();
    Press(Key::Backspace);
    // Return on an empty name does not end the renaming: the edit is still there to take the text
    // typed next.
    Press(Key::Return);
    Type("Me");
    Press(Key::Return);
    EXPECT_THAT(Heard(), ElementsAre(fmt::format("116 Me 1 {}", oldWidth)));

    DoubleClick(On(tabs, 1));
    Type(std::string(20, 'W'));
    // Set up before the Return below, which brings up a modal box for a row too long for the
    // panel; the Return in here answers that box.
    WhenModal([&] { Press(Key::Return); });
    Press(Key::Return);
    EXPECT_EQ(tabs->GetLabel(1), "Me");
}

TEST_F(Tabs, EscAbandonsARenameInTheChatWindowAndAColumnIsNeverRenamed)
{
    UITabControl* column = Labelled(TabStyle::OpensRight);
    DoubleClick(On(column, 1));
    // Off the screen is where the edit waits when no renaming is going on, even though this
    // control was set up with canRename.
    EXPECT_EQ(column->RenameEdit()->Position(), kOffScreen);

    ProbeWnd& chat = *Make(WindowId::Chat);
    chat.Resize({300, 100});
    auto* tabs = chat.AddChild<UITabControl>({10, 10});
    tabs->Init({.style = TabStyle::OpensDown, .canRename = true});
    tabs->AddTab("All");
    tabs->AddTab("Battle");
    DoubleClick(On(tabs, 1));
    // Something is typed first, so that a renaming kept by mistake would show in the label.
    Type("Me");
    Press(Key::Escape);
    EXPECT_EQ(tabs->RenameEdit()->Position(), kOffScreen);
    EXPECT_EQ(tabs->GetLabel(1), "Battle");
}

} // namespace
