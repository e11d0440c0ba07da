// The lists: plain ones, drop-downs and their fields, and chat histories.
#include "Panel.h"
#include "app/Windows.h"
#include "core/File.h"
#include "core/Paths.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIChatHisBox.h"
#include "ui/controls/UIComboBox.h"
#include "ui/controls/UIComboControls.h"
#include "ui/controls/UIScrollBar.h"

namespace {

constexpr Bgr kRed = Bgr::Of(255, 0, 0);

struct Lists : Panel {
    // Four rows high.
    template <class T = UIListBox> T* Filled(int lines)
    {
        // The height is four rows of 16. Many expected numbers below rest on this: with 10 lines
        // the last possible top line is 10 - 4 = 6.
        T* list = m_panel->AddChild<T>({10, 10, 150, 64});
        list->SetId(ButtonId{7});
        for (int i = 0; i < lines; ++i)
            list->AddItem(fmt::format("line {}", i));
        return list;
    }

    static Point Row(const UIListBox* list, int row) { return list->GetGlobalCoor({20, row * list->m_lineHeight + 8}); }

    static void Say(UIChatHisBox* box, int count)
    {
        for (int i = 0; i < count; ++i)
            box->AddLine(std::to_string(i), kRed);
    }
};

TEST_F(Lists, ScrollingAnswersWithWhatItReallyMoved)
{
    UIListBox* list = Filled(4);
    // Four lines fit exactly, so neither the wheel nor a page may move anything, and the bar has
    // no range.
    Wheel(Row(list, 0), -1);
    EXPECT_EQ(list->SendMsg(nullptr, WindowMsg::PageDown).Int(), 0);
    EXPECT_EQ(list->VerticalBar()->GetRange(), 0);

    for (int i = 0; i < 6; ++i)
        list->AddItem("more");
    Wheel(Row(list, 0), -1);
    // One wheel notch is three lines.
    EXPECT_EQ(list->TopLine(), 3);
    // Only three lines remain from 3 to the last top line, 6. The largest int must not overflow
    // when it is added to the current line.
    EXPECT_EQ(list->SendMsg(nullptr, WindowMsg::ScrollRows, INT_MAX).Int(), 3);
    // A page is one row less than is shown, so one line stays in view from page to page.
    EXPECT_EQ(list->SendMsg(nullptr, WindowMsg::PageUp).Int(), -3);
    EXPECT_EQ(list->VerticalBar()->GetPos(), 3);
    // The bar lies at the right edge of the list. The pointer goes far above it, and the position
    // must stop at 0.
    Drag(list->GetGlobalCoor({143, 32}), list->GetGlobalCoor({143, -50}));
    EXPECT_EQ(list->TopLine(), 0);
    list->SendMsg(nullptr, WindowMsg::Select, 1000);
    EXPECT_EQ(list->Selection(), 9);
    EXPECT_EQ(list->TopLine(), 1);
}

TEST_F(Lists, ExtraRowsReachPastTheLastLineEvenWhenTheLinesFit)
{
    UIListBox* list = Filled(3);
    list->m_extraRows = 3;
    // Three lines and three extra rows make six, of which four are shown, so the top line can
    // reach 2 and no more.
    EXPECT_EQ(list->SendMsg(nullptr, WindowMsg::ScrollRows, 5).Int(), 2);
    EXPECT_EQ(list->VerticalBar()->GetRange(), 0) << "the bar only counts when the lines overflow";

    // Rows kept free that outnumber the shown ones leave no room to keep, and every line from the top one is drawn.
    list->m_extraRows = 6;
    list->Invalidate();
    EXPECT_EQ(Painted(*list, kBlack), Rect());
    list->m_extraRows = 7;
    list->Invalidate();
    EXPECT_NE(Painted(*list, kBlack), Rect());
}

TEST_F(Lists, ArrowsStopAtTheEndsAndAWideLineCanBeShiftedUntilCleared)
{
    UIListBox* list = Filled(2);
    // With nothing selected, the up arrow picks the first line. A second step down from the last
    // line stays on it.
    for (auto [key, selection] : {std::pair{WindowMsg::KeyUp, 0}, {WindowMsg::KeyDown, 1}, {WindowMsg::KeyDown, 1}}) {
        list->SendMsg(nullptr, key);
        EXPECT_EQ(list->Selection(), selection);
    }
    // An arrow brings a selection out of view back by a line only in its own direction.
    UIListBox* longer = Filled(10);
    // The selection is set out of view on the side the key moves away from: above the view for the
    // down arrow, below it for the up arrow. The scroll amounts are the extremes that can still be
    // negated without overflow.
    for (auto [top, selected, key] : {std::tuple{INT_MAX, 0, WindowMsg::KeyDown}, {-INT_MAX, 9, WindowMsg::KeyUp}}) {
        longer->SendMsg(nullptr, WindowMsg::ScrollRows, top);
        const int shownTop = longer->TopLine();
        longer->SetSelection(selected);
        longer->SendMsg(nullptr, key);
        EXPECT_EQ(longer->TopLine(), shownTop) << selected;
    }

    const std::string wide(40, 'm');
    list->AddItem(wide);
    // The text can be shifted until its right end reaches the edge of the list, and this is that
    // distance.
    const int room = GetTextWidth(wide) - list->Width();
    EXPECT_EQ(list->SendMsg(nullptr, WindowMsg::ScrollColumns, 10).Int(), 10);
    EXPECT_EQ(list->SendMsg(nullptr, WindowMsg::PageRight).Int(), 15);
    // The two scrolls before have used 10 + 15 = 25 of the room, so only the rest is reported.
    EXPECT_EQ(list->SendMsg(nullptr, WindowMsg::ScrollColumns, INT_MAX).Int(), room - 25);
    list->ClearItems();
    list->AddItem(wide);
    // A page to the left would report a move if clearing the list had kept the old shift.
    EXPECT_EQ(list->SendMsg(nullptr, WindowMsg::PageLeft).Int(), 0) << "the text starts at its left again";
}

TEST_F(Lists, ATransparentListRedrawsWhatLiesBehindIt)
{
    int panelDrawn = 0;
    // The handler paints a background as well as counting, so that a transparent list has
    // something to lie on.
    m_panel->onDraw = [&] {
        ++panelDrawn;
        m_panel->ClearDC(kWhite);
    };
    for (auto background : {ListBackground::Opaque, ListBackground::Transparent}) {
        auto* list = m_panel->AddChild<UIListBox>({10, 10, 150, 32}, background);
        for (int i = 0; i < 5; ++i)
            list->AddItem("line");
        Frames();
        // The first frames draw everything, so the count starts again for the scroll alone. Five
        // lines in two rows make sure that there is something to scroll.
        panelDrawn = 0;
        list->SendMsg(nullptr, WindowMsg::ScrollRows, 1);
        Frames();
        EXPECT_EQ(panelDrawn, background == ListBackground::Transparent ? 1 : 0);
    }
}

TEST_F(Lists, AClickHighlightsAndADoubleClickChooses)
{
    UIListBox* list = Filled(3);
    Click(Row(list, 2));
    // Row 2 starts at 2 * 16 = 32, and the highlight leaves the last pixel of the row free.
    EXPECT_EQ(Painted(*list, list->m_highlight), (Rect{0, 32, 150, 15}));
    DoubleClick(Row(list, 1));
    // Below the last line a double click reports nothing, but it does clear the selection.
    DoubleClick(Row(list, 3));
    EXPECT_THAT(m_panel->messages, ElementsAre("6 7 1"));
    EXPECT_EQ(list->Selection(), UIListBox::kNoLine);
}

TEST_F(Lists, ColoursCarryOverUnlessALineHasItsOwn)
{
    // Counts the rows down to the lowest red pixel. Red that ends at 44 gives 44 / 16 + 1 = 3, the
    // third row. This needs the ink to stop short of the row's bottom edge, as 48 would count as a
    // fourth.
    const auto redRows = [&](UIListBox* list) {
        for (const char* text : {"^FF0000A", "B", "C"})
            list->AddItem(text);
        return Painted(*list, kRed).Bottom() / 16 + 1;
    };
    EXPECT_EQ(redRows(Filled(0)), 3);
    EXPECT_EQ(redRows(Filled<UIListBoxEx>(0)), 1);

    auto* guide = Filled<UIListBoxNavi>(3);
    guide->SetMarkColor(kRed);
    guide->SetLineValue(2, 1);
    guide->SetLineValue(0, 1);
    const Rect marked = Painted(*guide, kRed);
    EXPECT_TRUE(marked.y >= 16 && marked.Bottom() <= 32);
}

TEST_F(Lists, TheGuideListReportsASingleClickExceptInAReplay)
{
    auto* guide = Filled<UIListBoxNavi>(3);
    Click(Row(guide, 2));
    // The same click is made again once a replay is loaded, and only the first one may appear
    // among the messages.
    LoadPlayback();
    Click(Row(guide, 1));
    EXPECT_THAT(m_panel->messages, ElementsAre("6 7 2"));
}

TEST_F(Lists, AServerLineShowsItsBalloon)
{
    auto* servers = Filled<UIServerListBox>(2);
    servers->m_balloonTexts = {"Busy", ""};
    // The panel is one of the windows counted. The empty text of the second line means no balloon,
    // so moving there also has to take the first line's balloon away.
    for (auto [row, windows] : {std::pair{0, 2u}, {1, 1u}}) {
        MoveMouse(Row(servers, row));
        Frames(3);
        EXPECT_EQ(WindowMgr().TopLevelWindows().size(), windows);
    }
}

TEST_F(Lists, AServerBalloonStaysOnTopAndTakesItsLinesNewText)
{
    auto* servers = Filled<UIServerListBox>(1);
    servers->m_balloonTexts = {"Busy"};
    MoveMouse(Row(servers, 0));
    Frames(2);
    UIWindow* balloon = WindowMgr().TopLevelWindows().back();
    const int width = balloon->Width();
    Click(Row(servers, 0)); // raises the server window
    servers->m_balloonTexts = {"Busy until the evening"};
    Frames(2);
    // The click brought the panel forward, so the balloon has to be raised again. It must also be
    // the same window with a new text, and not a second one.
    EXPECT_EQ(WindowMgr().TopLevelWindows().back(), balloon);
    EXPECT_GT(balloon->Width(), width);
}

TEST_F(Lists, AServerListWithoutBalloonTextsLeavesTheShownBalloon)
{
    auto* servers = Filled<UIServerListBox>(2);
    servers->m_balloonTexts = {"Busy", ""};
    servers->OnMouseHover({20, 8});
    Frames();
    ASSERT_EQ(WindowMgr().TopLevelWindows().size(), 2u);
    // With the texts gone there is no entry for the line pointed at next. The list may not read
    // one, and it leaves the balloon alone, whereas an empty text would close it.
    servers->m_balloonTexts.clear();
    servers->OnMouseHover({20, 24});
    Frames();
    EXPECT_EQ(WindowMgr().TopLevelWindows().size(), 2u);
}

TEST_F(Lists, ADropDownFollowsKeysAndPointerAndTellsItsOwner)
{
    auto* list = Filled<UIComboBox>(10);
    list->SendMsg(nullptr, WindowMsg::Select, 1000);
    list->SendMsg(nullptr, WindowMsg::KeyDown);
    EXPECT_EQ(list->TopLine(), 6);
    Click(Row(list, 1));
    EXPECT_THAT(m_panel->messages, ElementsAre("39 7"));

    ProbeWnd* owner = Make(WindowId::ChatRoomMake);
    // The owner is moved away so that it does not cover the list that the pointer is about to
    // meet.
    owner->Move({600, 500});
    list->SendMsg(nullptr, WindowMsg::SetOwner, WindowId::ChatRoomMake);
    MoveMouse(Row(list, 0));
    list->SendMsg(nullptr, WindowMsg::KeyUp);
    list->SendMsg(nullptr, WindowMsg::Submit);
    EXPECT_EQ(owner->messages.back(), "39 5");
    EXPECT_EQ(list->TopLine(), 5);
}

// The rows kept free below the lines count when the down arrow moves the view, not when the choice is revealed.
TEST_F(Lists, ADropDownRevealsItsChoiceWithinTheLinesAndStepsDownPastItsFreeRows)
{
    auto* list = Filled<UIComboBox>(10);
    list->m_extraRows = 2;
    list->SendMsg(nullptr, WindowMsg::KeyDown);
    EXPECT_EQ(list->TopLine(), 0) << "line 1 on the last row above the two kept free";
    list->SendMsg(nullptr, WindowMsg::KeyDown);
    EXPECT_EQ(list->TopLine(), 1);

    list->SendMsg(nullptr, WindowMsg::Select, 9);
    list->SendMsg(nullptr, WindowMsg::ScrollRows, 100);
    // Scrolling counts the free rows as well: 10 + 2 - 4 = 8.
    EXPECT_EQ(list->TopLine(), 8);
    list->AddItem("more");
    EXPECT_EQ(list->TopLine(), 7) << "11 lines, 4 rows";
}

TEST_F(Lists, AnEmptyDropDownIgnoresArrowsAndAReleaseBelowTheLinesChoosesNothing)
{
    auto* list = Filled<UIComboBox>(0);
    for (WindowMsg key : {WindowMsg::KeyDown, WindowMsg::KeyUp})
        EXPECT_EQ(list->SendMsg(nullptr, key).Int(), 0);
    EXPECT_EQ(list->Selection(), 0);

    list->AddItem("only");
    list->SendMsg(nullptr, WindowMsg::Submit);
    EXPECT_THAT(m_panel->messages, IsEmpty()) << "Enter tells only an owner";
    Click(Row(list, 2));
    // A release outside the lines is still reported, with -1 for the line, so the receiver has to
    // expect that value.
    EXPECT_THAT(m_panel->messages, ElementsAre("39 -1"));
}

TEST_F(Lists, AChoiceFieldGrowsUntilAnItemIsChosen)
{
    auto* field = m_panel->AddChild<UIComboBoxDefWnd>({10, 10, 100, 18}, ComboStyle{.listHeight = 67});
    field->AddItem("North");
    field->AddItem("South", kRed);
    field->SelectItem(0);
    // There is no sixth item, so the field keeps the one it shows.
    field->SelectItem(5);
    EXPECT_EQ(field->GetText(), "North");
    const std::vector<UIWindow*> parts = field->Children(); // the drop button, the list, then the text
    EXPECT_EQ(parts[2]->Width(), 100 - parts[0]->Width()) << "the text reaches the drop button";

    Click(field->GetGlobalCoor({20, 8}));
    EXPECT_FALSE(Painted(*m_panel, kRed).IsEmpty());
    // The click falls below the two items. It chooses nothing, and the list stays open at 18 + 67
    // = 85.
    Click(Row(&field->List(), 3));
    EXPECT_EQ(field->Height(), 85);
    Click(Row(&field->List(), 1));
    EXPECT_EQ(field->Height(), 18);
    EXPECT_EQ(field->GetText(), "South");
    // Opening and closing each change the height and are reported with 23. The choice comes last,
    // when the field has its closed height again. Choosing by code at the start reported nothing.
    EXPECT_THAT(m_panel->messages, ElementsAre("23", "23", "39 1"));
    // The chosen item is red in the list only. The field shows the same text in another colour.
    EXPECT_TRUE(Painted(*m_panel, kRed).IsEmpty());
}

TEST_F(Lists, AChoiceFieldShowsAnItemQuietlyAndInAReplayTakesChoicesOnlyWhereButtonsReplay)
{
    auto* field = m_panel->AddChild<UIComboBoxDefWnd>({10, 10, 100, 18});
    field->AddItem("North");
    field->AddItem("South");
    // Indexes before the first item and after the last leave the shown one as it is.
    for (int index : {1, -1, 7})
        field->SendMsg(nullptr, WindowMsg::ShowComboItem, index);
    EXPECT_EQ(field->GetText(), "South");

    LoadPlayback();
    for (auto [id, index, text] : {std::tuple{15, 0, "South"}, {18, -1, "South"}, {18, 0, "North"}}) {
        m_panel->SetId(WindowId{id});
        field->SendMsg(&field->List(), WindowMsg::ComboSelected, index);
        EXPECT_EQ(field->GetText(), text) << id;
    }
    EXPECT_THAT(m_panel->messages, ElementsAre("39 0")) << "a closed field stays closed";
}

TEST_F(Lists, TheOtherChoiceFieldOpensTheSharedDropDown)
{
    // The shared drop-down has to be the real window here, since the test checks its place and
    // clicks its lines.
    RegisterWindows(WindowMgr());
    auto* field = m_panel->AddChild<UINewComboBoxCtrl>({10, 10, 100, 18});
    for (const char* item : {"a", "b", "c", "d", "e"})
        field->AddItem(item);
    Click(field->GetGlobalCoor({92, 8}));
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::ComboBox));
    // It hangs right below the field, 110 + 18 = 128, has the field's width, and is as high as its
    // five lines of 16.
    EXPECT_EQ(WindowMgr().GetWindow(WindowId::ComboBox)->Bounds(), (Rect{110, 128, 100, 80}));
    // 40 pixels down is in the third line, as 40 / 16 is 2.
    Click({130, 128 + 40});
    EXPECT_EQ(field->GetText(), "c");
    // Changing the chosen item's text must also change what the closed field shows.
    field->SetItemText(2, "cc");
    EXPECT_EQ(field->GetText(), "cc");
    DoubleClick(field->GetGlobalCoor({20, 8}));
    EXPECT_THAT(m_panel->messages, ElementsAre("39 2", "124 2"));

    // Closed from elsewhere, the drop-down comes back with the second click.
    Click(field->GetGlobalCoor({92, 8}));
    WindowMgr().DeleteWindow(WindowId::ComboBox);
    Frames();
    Click(field->GetGlobalCoor({92, 8}));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ComboBox));
    Click(field->GetGlobalCoor({92, 8}));
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::ComboBox));
}

TEST_F(Lists, AFullHistoryDropsItsOlderHalfAndKeepsTheReaderInRange)
{
    auto* box = Filled<UIChatHisBox>(0);
    Say(box, 241);
    // The 241st line is one too many, so the older 120 go and 121 remain.
    EXPECT_EQ(box->LineCount(), 121);
    // The top line and three more is the last of the four rows, so a view at the end still shows
    // the newest line.
    EXPECT_EQ(box->LineText(box->TopLine() + 3), "240");

    Say(box, 100);
    // There are 221 lines now and the view stands at 217. Scrolling up by ten puts the reader at
    // 207, and the 19 lines that follow must not move it.
    box->SendMsg(nullptr, WindowMsg::ScrollRows, -10);
    Say(box, 19);
    EXPECT_EQ(box->TopLine(), 207);
    Say(box, 1);
    // The 241st line halves the history again. The old top line, 207, is now past the end and is
    // held to the last possible one, 121 - 4 = 117. The bar has to follow it.
    EXPECT_EQ(box->TopLine(), 117);
    EXPECT_EQ(box->VerticalBar()->GetPos(), 117);
}

TEST_F(Lists, StoredMessagesAreWrappedAgainAndNameTheirSpeaker)
{
    auto* box = Filled<UIChatHisBox>(0);
    const std::string message(40, 'm');
    box->StoreMessage(message, kRed, "Ann");
    box->AddWrappedText(message, kRed, "Ann");
    EXPECT_GT(box->LineCount(), 1);
    // The wider box needs its lines built again from the stored message, and the whole message now
    // fits on row 0. Its speaker must still be attached to the line.
    box->SetSize({600, 64}, true);
    box->AddLine("notice", kRed);
    DoubleClick(Row(box, 0));
    DoubleClick(Row(box, 1));
    // These messages do not concern the speaker and would get in the way of the exact comparison.
    std::erase(m_panel->messages, "116");
    // Only the first double click reports, because the notice was added without a speaker.
    EXPECT_THAT(m_panel->messages, ElementsAre("6 310 Ann"));

    EXPECT_FALSE(box->SaveToFile("missing\\log.txt"));
    // This makes a directory with the name of the file, so the file cannot take its place.
    ASSERT_TRUE(MakeDirectoryPath("taken.txt"));
    EXPECT_FALSE(box->SaveToFile("taken.txt")) << "a file that could not be put in place";
    EXPECT_TRUE(box->SaveToFile("log.txt"));
    EXPECT_EQ(LoadTextFile("log.txt", FileRoot::Client), message + "\r\nnotice\r\n");
}

TEST_F(Lists, AFullStoreKeepsItsNewerHalfAndShowsItAgain)
{
    auto* box = Filled<UIChatHisBox>(0);
    // A message goes into the store and onto the screen separately. Both have to be done for each
    // one, or the lines built again after a change of width would differ from those shown.
    const auto say = [&](const std::string& message) {
        box->StoreMessage(message, kRed);
        box->AddWrappedText(message, kRed);
    };
    for (int i = 0; i < UIChatHisBox::kMostLines; ++i)
        say(std::to_string(i));
    EXPECT_EQ(box->LineCount(), 240);
    say("new");
    EXPECT_EQ(box->LineCount(), 121);
    // 241 messages less the older 120 begin with number 120, the same place at which the shown
    // lines were cut.
    EXPECT_EQ(box->LineText(0), "120");
    EXPECT_EQ(box->TopLine(), 121 - box->VisibleRows());

    // Each change of width fills the box again from the store. Two of them would show a store that
    // loses messages every time it is read.
    box->SetSize({150, 64}, true);
    box->SetSize({300, 64}, true);
    EXPECT_EQ(box->LineCount(), 121) << "the store was not halved again";
}

TEST_F(Lists, ArabicChatEndsAtTheRight)
{
    RestartAs(ServiceType::Emirates);
    WindowMgr().m_rightToLeft = true;
    auto* box = Filled<UIChatHisBox2>(0);
    // The text reads the same from either end, so reversing it for this direction changes nothing
    // and only its place is measured.
    box->AddLine("HH", kRed);
    EXPECT_NEAR(Painted(*box, kRed).Right(), 150 - 19, 2);
}

TEST_F(Lists, ALetterIsPrefixedLineByLineAndCanStayAtItsTop)
{
    auto* letter = Filled<UIChatHisBox3>(0);
    letter->m_keepsAtBottom = false;
    letter->AddPrefixedText("a\r\nb\r\n\r\nc\r\nd", kBlack, ">");
    // The empty line gets its prefix too, and a line break pair counts as one break.
    EXPECT_EQ(letter->GetText(), ">a>b>>c>d");
    // Five lines in four rows would put the top line at 1 if the box kept to its bottom.
    EXPECT_EQ(letter->TopLine(), 0);
}

TEST_F(Lists, ASecondaryClickOnAMemberAsksForTheMenu)
{
    auto* members = Filled<UIMemberListBox>(3);
    RightClick(Row(members, 2));
    // The click has to select the line as well, because the message carries no line and the
    // receiver can only ask the list.
    EXPECT_EQ(members->Selection(), 2);
    EXPECT_THAT(m_panel->messages, ElementsAre("49"));
}

TEST_F(Lists, OnlyAMemberNameTooWideForTheListShowsWhole)
{
    auto* members = Filled<UIMemberListBox>(0);
    const std::string wide(30, 'W');
    members->AddLine("Bo", kBlack);
    members->AddLine(wide, kBlack);
    // The last row lies below both names and must not show the tooltip of the line above it.
    for (auto [row, tooltip] : {std::pair{0, ""}, {1, wide.c_str()}, {3, ""}}) {
        // The pointer leaves the list between rows, so that a tooltip still showing from the row
        // before is not taken for this one's.
        MoveMouse({0, 0});
        Wait(200);
        MoveMouse(Row(members, row));
        Frames();
        EXPECT_EQ(TooltipText(), tooltip) << row;
    }
}

} // namespace
