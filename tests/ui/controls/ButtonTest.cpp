// Buttons, check boxes, radio buttons, labels and grips under the mouse.
#include "Panel.h"
#include "core/ResMgr.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UIResizer.h"
#include "ui/controls/UIScrollBar.h"
#include "ui/controls/UIStatic.h"
#include "ui/controls/UITextButton.h"
#include "ui/framework/CSkinMgr.h"

using namespace testing;

namespace {

// A spot away from the controls, so moving the mouse here ends a hover.
constexpr Point kElsewhere{450, 350};

// The tests put controls on the panel that the fixture supplies, play the mouse over them, and
// read what the panel was told as lines of numbers: the message first, then its arguments.
// Pictures, pixels and tooltips are checked beside that log, since a button may change its look
// without reporting anything.
struct Buttons : Panel {
    // The value 7 set here comes back as the last number of "6 147 7", which ties a logged line to
    // the button that sent it.
    template <class T = UIBitmapButton> T& AddOk(ButtonId id = ButtonId::Ok, Point at = {20, 40})
    {
        return *MakeButton<T>(*m_panel, {.picture = "btn_ok", .id = id, .at = at, .tooltip = "Go on", .value = 7});
    }
    // Hands over the log and leaves an empty one, so each expectation covers only the messages
    // since the previous call.
    ProbeWnd::Log Heard() { return std::exchange(m_panel->messages, {}); }
};

TEST_F(Buttons, AClickIsAPressAndAReleaseOnTheSameButton)
{
    UIBitmapButton& button = AddOk();
    UIBitmapButton& other = AddOk(ButtonId::Cancel, {100, 40});
    MoveMouse(MiddleOf(button));
    Frames();
    EXPECT_THAT(PicturesOf(button), ElementsAre("btn_ok_a.bmp"));
    EXPECT_EQ(TooltipText(), "Go on");
    EXPECT_EQ(Stage().GetCursorAction(), CursorAction::Hand);

    MouseDown(MiddleOf(button));
    EXPECT_THAT(PicturesOf(button), ElementsAre("btn_ok_b.bmp"));
    // Released over the other button, the press counts for neither: the first goes back to its
    // plain look and the log stays empty.
    MouseUp(MiddleOf(other));
    EXPECT_THAT(PicturesOf(button), ElementsAre("btn_ok.bmp"));
    EXPECT_THAT(Heard(), IsEmpty());

    // The parent hears of the click while the button shows its released look and still holds the mouse.
    std::pair<UIWindow::State, UIWindow*> whileHeard;
    // State and capture have to be read from inside the callback, because by the time MouseUp
    // returns the capture is already gone.
    m_panel->onMsg = [&](WindowMsg, const MsgArgs&) {
        whileHeard = {button.GetState(), WindowMgr().GetCapture()};
        return MsgArg();
    };
    MouseDown(MiddleOf(button));
    // Leaving with the button held does not cancel the press. Only the place of the release
    // decides, so coming back still makes a click.
    MoveMouse(kElsewhere);
    MouseUp(MiddleOf(button));
    EXPECT_THAT(Heard(), ElementsAre("6 147 7"));
    EXPECT_EQ(whileHeard, std::pair(UIWindow::State::Hover, static_cast<UIWindow*>(&button)));
    EXPECT_FALSE(WindowMgr().GetCapture());

    MoveMouse(kElsewhere);
    Wait(200);
    EXPECT_EQ(TooltipText(), "");
}

TEST_F(Buttons, OneSwitchedOffWhileHeldVanishesAndLetsGoOfTheMouse)
{
    UIBitmapButton& button = AddOk();
    MouseDown(MiddleOf(button));
    button.SetActive(false);
    MouseUp(MiddleOf(button));
    EXPECT_FALSE(WindowMgr().GetCapture());
    // Read from the panel's surface at a point inside the button: white there means that the
    // button is no longer drawn over its parent.
    EXPECT_EQ(ToBgr(m_panel->Surface()->Pixels().At(button.Position() + Point{4, 10})), kWhite);

    button.SetActive(true);
    // Active again but disabled, the button shows and yet reports nothing. The empty log also
    // covers the release after it was switched off.
    button.SetEnabled(false);
    Click(MiddleOf(button));
    EXPECT_THAT(Heard(), IsEmpty());
    button.SetEnabled(true);
    ClickButton(*this, m_panel, ButtonId::Ok);
    EXPECT_THAT(Heard(), SizeIs(1));
}

TEST_F(Buttons, EachKindReportsInItsOwnWay)
{
    auto& node = AddOk<UITVBitmapButton>(ButtonId::Ok, {20, 80});
    node.SetNodeValue(3);
    auto& link = *m_panel->AddChild<UITextButton>({20, 120});
    link.SetText("ten bytes!");
    link.SetId(ButtonId::View);
    // Item value 9 ends both lines of the link, as node value 3 takes the place of the id in those
    // of the node.
    link.m_itemValue = 9;
    EXPECT_EQ(link.Extent(), (Size{72, 14}));
    auto& slot = *m_panel->AddChild<UISlotBitmap>({20, 160}, 2, "btn_ok.bmp");
    slot.SetId(ButtonId::Slot);

    // The controls stand at separate places, so a click reaches just one of them. Each list holds
    // what a left click and then a right click cause together; the plain button adds nothing for
    // the right one, while the slot sends five lines.
    const std::pair<UIWindow*, ProbeWnd::Log> cases[] = {
        {&AddOk(), {"6 147 7"}},
        {&AddOk<UIBitmapButton2>(ButtonId::Buy, {100, 40}), {"100 187 0", "101 187 0"}},
        {&node, {"100 3 0", "101 3 0"}},
        {&link, {"98 213 9", "99 213 9"}},
        {&slot, {"13 2", "6 167", "13 2", "6 167 189"}},
    };
    for (const auto& [control, messages] : cases) {
        Click(MiddleOf(*control));
        RightClick(MiddleOf(*control));
        EXPECT_EQ(Heard(), messages);
    }
}

// With this window id the panel gets a line ending in 1 for each of the two moves over the button,
// even one of a single pixel, and a line ending in 0 once the mouse leaves.
TEST_F(Buttons, TheBasicWindowHearsEveryMoveOverItsButtons)
{
    m_panel->SetId(WindowId::BasicInfo);
    const UIBitmapButton& button = AddOk();
    MoveMouse(MiddleOf(button));
    MoveMouse(MiddleOf(button) + Point{1, 0});
    MoveMouse(kElsewhere);
    EXPECT_THAT(Heard(), ElementsAre("6 234 1", "6 234 1", "6 234 0"));
}

TEST_F(Buttons, APictureOfALookTheButtonLacksOnlyWidensIt)
{
    auto& button = *m_panel->AddChild(std::make_unique<UIBitmapButton>());
    button.SetBitmapName("scroll0up.bmp", UIBitmapButton::Look::Normal);
    // Look 5 is none that the button can show. Its picture still counts towards BitmapSize, but is
    // not among the pictures drawn.
    button.SetBitmapName("btn_ok.bmp", static_cast<UIBitmapButton::Look>(5));
    EXPECT_EQ(button.BitmapSize(), (Size{42, 20}));
    button.Create(button.BitmapSize());
    EXPECT_THAT(PicturesOf(button), ElementsAre("scroll0up.bmp"));
}

using SkinnedButtons = InGame;

TEST_F(SkinnedButtons, TheKoreanServiceSizesAButtonByItsBasicPicture)
{
    const Size basic = PictureSize("btn_ok.bmp");
    // The skin's button gets the bytes of a title bar picture, purely to have a picture of another
    // size under the same name. The basic size has to be measured before this.
    m_folder.Write("skin/Dusk/btn_ok.bmp", m_folder.Read("skin/Dusk/basic_interface/titlebar_mid.bmp"));
    SkinMgr().Init("Dusk");
    SkinMgr().SetCurSkin(SkinMgr().GetCurSkin());
    // Drops the loaded bitmaps, so that the next lookup finds the skin's btn_ok.bmp and not the
    // one measured above.
    ResMgr().UnloadByExt("bmp");
    const Size skinned = PictureSize("btn_ok.bmp");
    // With equal sizes the loop below could not tell the two services apart.
    ASSERT_NE(skinned, basic);

    const ServiceType sample = Config().serviceType;
    // The sample service comes second on purpose: its pass also puts the configuration back to
    // what it was.
    for (auto [service, size] : {std::pair{ServiceType::Korea, basic}, {sample, skinned}}) {
        Config().serviceType = service;
        UIBitmapButton button;
        button.SetBitmapName("btn_ok.bmp", UIBitmapButton::Look::Normal);
        EXPECT_EQ(button.BitmapSize(), size) << Raw(service);
    }
}

TEST_F(Buttons, ALinkFitsItsTextAndIsCutOnlyToANarrowerWidth)
{
    auto& link = *m_panel->AddChild<UITextButton>({20, 120});
    link.SetText("ten bytes!", {}, true);
    EXPECT_EQ(link.Extent(), (Size{76, 14}));
    // FitToWidth goes by the measured text plus 2, whereas SetText alone gave 76, a width that
    // need not match the measurement.
    const Size fitted{GetTextWidth("ten bytes!", {.bold = true}) + 2, 14};
    // The text fits, so the 40 is ignored and the height stays 14. Ten pixels less, below, and
    // both the width and the height of 20 are taken over.
    link.FitToWidth(fitted.width, 40);
    EXPECT_EQ(link.Extent(), fitted);
    link.FitToWidth(fitted.width - 10, 20);
    EXPECT_EQ(link.Extent(), (Size{fitted.width - 10, 20}));
    EXPECT_THAT(link.ShownText(), AllOf(StartsWith("ten"), Ne("ten bytes!")));
    EXPECT_LE(GetTextWidth(link.ShownText(), {.bold = true}), fitted.width - 10);
}

TEST_F(Buttons, AColourButtonTakesTheSkinsColoursAndSinksWhenPressed)
{
    auto& button = *m_panel->AddChild<UIColorButton>({20, 40, 60, 20});
    button.SetTextStr("Go");
    // Draws first, then samples the corner for the edge, a point two pixels in for the fill, and
    // the top left of the black pixels for the place of the caption.
    const auto look = [&] {
        Frames();
        return std::tuple(ToBgr(button.Surface()->Pixels().At({0, 0})), ToBgr(button.Surface()->Pixels().At({2, 2})),
                          Painted(button, kBlack).Origin());
    };
    const auto [edge, normal, caption] = look();
    EXPECT_EQ(edge, GetColorChip(22, 2));
    EXPECT_EQ(normal, GetColorChip(18, 2));
    MoveMouse(MiddleOf(button));
    EXPECT_EQ(std::get<1>(look()), GetColorChip(6, 2));
    MouseDown(MiddleOf(button));
    // Pressed, the caption moves one pixel right and down from where it was first drawn.
    EXPECT_EQ(std::get<2>(look()), (caption + Point{1, 1}));
    MouseUp(MiddleOf(button));
    EXPECT_THAT(Heard(), ElementsAre("6 436 0"));
}

TEST_F(Buttons, APlaybackIgnoresTheViewerExceptInItsOwnWindows)
{
    AddOk();
    const UICheckBox& box = *m_panel->AddChild<UICheckBox>({20, 80});
    LoadPlayback();
    for (WindowId id : {WindowId::Exchange, WindowId::ReplayControl}) {
        m_panel->SetId(id);
        ClickButton(*this, m_panel, ButtonId::Ok);
        ClickButton(*this, m_panel, ButtonId::CheckBox);
        // Two clicks in each window give one line at most. The box stays unchecked in both, so the
        // line from the replay window belongs to the Ok button.
        EXPECT_EQ(Heard().size(), id == WindowId::ReplayControl ? 1u : 0u);
    }
    EXPECT_FALSE(box.IsChecked());
}

TEST_F(Buttons, TheCloseButtonNamesTheKeyOfItsWindow)
{
    m_panel->SetId(WindowId::Inventory);
    // AddOk passes "Go on" as the tooltip, yet neither button shows it. Both passes use the same
    // spot, so the second relies on the mouse finding the later child. Only three letters are
    // compared, which leaves the rest of the key open.
    for (auto [id, tooltip] : {std::pair{ButtonId::Minimize, ""}, {ButtonId::Close, "Alt"}}) {
        MoveMouse(MiddleOf(AddOk(id)));
        Frames(2);
        EXPECT_EQ(TooltipText().substr(0, 3), tooltip);
    }
}

TEST_F(Buttons, ASpriteButtonAdvancesWithEachDrawing)
{
    auto& button = *m_panel->AddChild<UISpriteButton>({20, 20, 60, 60});
    button.SetSprite("cursors.spr");
    button.m_isAnimated = true;
    // Values that the first drawing is expected to put back to 0 and 0, not to keep or to advance
    // from.
    button.m_action = 1000;
    button.m_motion = 5;
    EXPECT_GT(button.GetImageWidth(), 0);
    Frames();
    EXPECT_EQ(std::pair(button.m_action, button.m_motion), std::pair(0, 0));

    const Image blank = button.Surface()->Pixels();
    // Nothing else asks for a new drawing here, and it takes a second one to change the pixel
    // compared below.
    button.Invalidate();
    Frames();
    EXPECT_NE(button.Surface()->Pixels().At({26, 28}), blank.At({26, 28}));
}

TEST_F(Buttons, ACheckBoxFlipsItselfAndARadioButtonWaitsForItsWindow)
{
    auto& box = *m_panel->AddChild<UICheckBox>({20, 20}, ButtonId::CheckBox, false, "Keep");
    // The second id brings a message of its own, "2 5", after the usual one, whose last number 1
    // is the new checked state.
    box.m_secondId = 5;
    ClickText(*this, m_panel, "Keep");
    EXPECT_THAT(Heard(), ElementsAre("6 176 1", "2 5"));
    EXPECT_THAT(PicturesOf(box), ElementsAre("checkbox_1.bmp"));

    RadioGroup group;
    // A disabled button can still be selected by its group, but a click on it is not reported.
    group.Add(m_panel->AddChild<UIRadioBtn>({20, 60}, "Open"))->m_isEnabled = false;
    UIRadioBtn* closed = group.Add(m_panel->AddChild<UIRadioBtn>({20, 80}, "Closed"));
    group.Select(0);
    ClickText(*this, m_panel, "Open");
    ClickText(*this, m_panel, "Closed");
    EXPECT_THAT(Heard(), ElementsAre("6 178"));
    // The click on "Closed" sent its message and left the selection alone. It moves only when the
    // window passes the sender to SelectSender, which refuses a control that is not in the group.
    EXPECT_EQ(group.Selected(), 0);
    EXPECT_FALSE(group.SelectSender(&box));
    EXPECT_TRUE(group.SelectSender(closed));
    EXPECT_EQ(group.Selected(), 1);
}

TEST_F(Buttons, ALabelIsCutAtAWholeCharacterAndShowsAllOnHover)
{
    // The second byte of this character is below 0x80.
    const std::string wide = "\x81\x41";
    std::string text;
    for (int count = 0; count < 12; ++count)
        text += wide;
    auto& label = *m_panel->AddChild<UIStaticText>({20, 40, 60, 14});
    // Runs through the widths 1, 4, 7 up to 58, so cuts fall at many places in the 24 bytes. Half
    // a character before the dots would fail ends_with; bare dots are accepted even where they are
    // wider than the label.
    for (int width = 1; width < 60; width += 3) {
        label.Resize({width, 14});
        label.SetTextWithEllipsis(text);
        const std::string shown = TextsOf(label).at(0);
        EXPECT_TRUE(shown == "..." || (shown.ends_with(wide + "...") && GetTextWidth(shown) <= width)) << width;
    }
    // Too narrow for anything: a single byte stays before the dots, a double-byte character goes.
    auto& narrow = *m_panel->AddChild<UIStaticText>({20, 60, 1, 14});
    for (auto [whole, cut] : {std::pair{"ABCDEF", "A..."}, {"\xB0\xA1\xB0\xA2", "..."}}) {
        narrow.SetTextWithEllipsis(whole);
        EXPECT_THAT(TextsOf(narrow), ElementsAre(cut));
        EXPECT_EQ(narrow.GetText(), whole);
    }
    MoveMouse(MiddleOf(label));
    EXPECT_EQ(TooltipText(), text);

    label.SetTextWithEllipsis("i");
    Wait(200);
    EXPECT_EQ(TooltipText(), "");
    // Measured over the whole panel, so leftovers of the long text anywhere on it would widen the
    // result.
    EXPECT_LT(Painted(*m_panel, kBlack).width, 6) << "the old text is painted over";

    // Cut back to what it was, and still cut.
    narrow.SetTextWithEllipsis("A...");
    EXPECT_THAT(TextsOf(narrow), ElementsAre("A..."));
    MoveMouse(MiddleOf(narrow));
    EXPECT_EQ(TooltipText(), "A...");

    // Measured in the interface font, whatever the label's own.
    label.SetFont(0, 16);
    label.SetTextAutoSize("Name");
    EXPECT_EQ(label.Width(), GetTextWidth("Name"));
}

TEST_F(Buttons, LabelsAndIdleScrollBarsLetTheMouseThrough)
{
    m_panel->AddChild<UIStaticText>({20, 40, 60, 14}, "Name");
    // Idle because no range is set: the bar has nothing to scroll and leaves clicks and wheel to
    // the panel.
    m_panel->AddChild<UIScrollBar>()->CreateBar({200, 20}, Orientation::Vertical, 100);
    for (const Point at : {Point{25, 45}, {205, 25}}) {
        m_panel->events.clear();
        Click(m_panel->GetGlobalCoor(at));
        Wheel(m_panel->GetGlobalCoor(at), 1);
        const std::string place = fmt::format("{},{}", at.x, at.y);
        // The events carry panel coordinates, and other events, such as moves, may stand among
        // them.
        EXPECT_THAT(m_panel->events, IsSupersetOf({"down " + place, "up " + place, std::string("wheel 1")}));
    }
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Buttons, AHorizontalBarAsksForColumnsAndKeepsAThumbToHold)
{
    auto& bar = *m_panel->AddChild<UIScrollBar>();
    bar.CreateBar({20, 20}, Orientation::Horizontal, 100);
    bar.SetRange(90, 10, 100);
    bar.SetPos(45);
    // Clicks at 13 and 86 still land on the track, so it is 74 pixels long. The thumb is 8,
    // leaving 66 to travel; position 45 of 90 puts it 33 along, on pixels 46 to 53.
    EXPECT_EQ(bar.GetThumbSize(), 8);
    // Pairs on either side of each border: 12 and 87 hit the arrows, 45 and 54 lie just beside the
    // thumb. The bar only asks, so its thumb stays put between clicks.
    for (int x : {12, 13, 45, 54, 86, 87})
        Click(bar.GetGlobalCoor({x, 6}));
    EXPECT_THAT(Heard(), ElementsAre("8 -1", "11", "11", "12", "12", "8 1"));
    bar.SetRange(20, 10, 30);
    // A smaller range pulls the position down to its new end.
    EXPECT_EQ(bar.GetPos(), 20);
}

TEST_F(Buttons, AGripAsksForTheSizeThatItsEdgeGives)
{
    auto& grip = *m_panel->AddChild<UIResizer>({50, 50, 16, 16});
    // The panel is 400 by 300 and the drag goes 30 right and 10 up. A left edge therefore gives
    // 370, a right one 430, a top one 310 and a bottom one 290; the last four entries combine two
    // edges.
    constexpr Size kAsked[] = {{370, 300}, {430, 300}, {400, 310}, {400, 290},
                               {370, 310}, {430, 310}, {370, 290}, {430, 290}};
    for (int edge = 0; edge < CountOf(kAsked); ++edge) {
        grip.SetEdge(ResizeEdge{edge});
        Drag(MiddleOf(grip), MiddleOf(grip) + Point{30, -10});
        // A drag may report more than once, so the last line counts. The grip only asks: were the
        // panel resized, the next edge would not start from 400 by 300.
        EXPECT_EQ(Heard().back(), fmt::format("14 {} {} {}", edge, kAsked[edge].width, kAsked[edge].height));
    }
}

} // namespace
