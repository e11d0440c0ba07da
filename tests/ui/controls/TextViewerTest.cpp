// The text viewers, their links and their markup.
#include "Panel.h"
#include "script/ItemInfo.h"
#include "support/WindowPlay.h"
#include "ui/controls/TextLinks.h"
#include "ui/controls/UIScrollBar.h"
#include "ui/controls/UIString.h"
#include "ui/controls/UITextButton.h"
#include "ui/controls/UITextViewer.h"

namespace {

constexpr Bgr kRed = Bgr::Of(255, 0, 0);

struct Viewers : Panel {
    // A height of 54 shows three rows, so the fourth line is the first that needs scrolling.
    template <class T = UITextViewer> T* Viewer() { return m_panel->AddChild<T>({10, 10, 300, 54}); }

    // Links are placed when the viewer draws, hence the Frames first. Links out of view stay
    // children and are only hidden, which is why GetShow is asked; the cast passes over children
    // of other types, such as scroll bars.
    std::vector<UITextButton*> ShownLinks(const UIWindow* viewer)
    {
        Frames();
        std::vector<UITextButton*> links;
        for (UIWindow* child : viewer->Children()) {
            if (auto* link = dynamic_cast<UITextButton*>(child); link && link->GetShow())
                links.push_back(link);
        }
        return links;
    }

    // Runs are parted by '|' and rows by '/'; an attached run starts with '+'.
    static std::string Flow(const UITextViewEX* viewer)
    {
        std::string flow;
        for (const auto& row : viewer->Rows()) {
            for (const UIString* run : row)
                flow += run->IsLineBreak() ? "" : (run->m_isAttached ? "+" : "") + run->Text() + "|";
            // The slash is added for each row, even one with no text. A line break run adds
            // nothing, because the bar belongs to the other branch of the condition above.
            flow += '/';
        }
        return flow;
    }
};

// As the help windows add their texts from the scripts.
TEST_F(Viewers, AMessageWrappedToTheWidthBreaksAtItsLineEndsAndKeepsEveryCharacter)
{
    UITextViewer* viewer = Viewer();
    const std::string help =
        "Post an ad with your level.\r\nOthers find it by searching and whisper to you from the list.";
    viewer->SendMsg(nullptr, WindowMsg::AddText, help, 0, true, true);
    // An assertion, since the checks below read lines by index: one for the first sentence and at
    // least two for the wrapped rest.
    ASSERT_GE(viewer->LineCount(), 3);
    EXPECT_EQ(viewer->LineText(0), "Post an ad with your level.");
    std::string joined;
    for (int line = 1; line < viewer->LineCount(); ++line)
        joined += viewer->LineText(line);
    // Only the line end itself is dropped. A space at which a line was wrapped stays with one of
    // its two lines, so joining them without a separator gives the text back.
    EXPECT_EQ(joined, help.substr(help.find('\n') + 1));
}

TEST_F(Viewers, ShortOutlinedLinesLastUntilTheNextMessageOfAnotherKind)
{
    UITextViewer* viewer = Viewer();
    // A line takes 38 bytes here, so the last of the 39 letters starts the second one. In this
    // kind of message the URL tag is plain text and makes no link.
    viewer->SendMsg(nullptr, WindowMsg::AddText, std::string(39, 'a') + " <URL>no link</URL>", TextSplit::kOutlined);
    EXPECT_EQ(viewer->LineText(0), std::string(38, 'a'));
    EXPECT_EQ(viewer->LineText(1), "a <URL>no link</URL>");
    EXPECT_FALSE(Painted(*viewer, kWhite).IsEmpty());
    EXPECT_THAT(ShownLinks(viewer), IsEmpty());

    // The outline belongs to the whole viewer and follows the latest message, so the older lines
    // lose theirs too.
    viewer->AddText("plain");
    EXPECT_TRUE(Painted(*viewer, kWhite).IsEmpty()) << "every line without its outline";
}

TEST_F(Viewers, AnItemLinkLiesOverItsTextScrollsWithItAndOpensTheItem)
{
    UITextViewer* viewer = Viewer();
    viewer->AddText("First");
    // The word Tonic stands before the link as well, so a link placed by looking for its text
    // would land on the wrong one.
    viewer->SendMsg(nullptr, WindowMsg::AddText,
                    "^FF0000Tonic? <ITEMLINK>Tonic<INFO>501,2</INFO></ITEMLINK> is sold by the man at the well", 24);
    viewer->AddText("Last");
    // The tags and the INFO part are gone from the line but the colour code stays: 7 characters of
    // code, 7 of plain text, 5 of link and 3 after it make 22.
    EXPECT_EQ(viewer->LineText(1).substr(0, 22), "^FF0000Tonic? Tonic is");
    ASSERT_EQ(ShownLinks(viewer).size(), 1u);
    UITextButton* link = ShownLinks(viewer)[0];
    // The colour code takes up no width. The 21 is one row of 18 plus an offset of 3, which is
    // also the height of a link in the top row further down.
    EXPECT_EQ(link->Position(), (Point{2 + GetTextWidth("Tonic? "), 21}));

    ProbeWnd* description = Make(WindowId::ItemDescription);
    // Moved clear of the panel, which it could otherwise cover and so take the click meant for the
    // link.
    description->Move({600, 500});
    ITEM_INFO shown;
    // The record is copied while the message is being handled, so the checks below do not depend
    // on the sender's object.
    description->onMsg = [&](WindowMsg msg, const MsgArgs& args) {
        return msg == WindowMsg::ShowItem ? (shown = args[0].Record<ITEM_INFO>()).m_itemType : 0;
    };
    Click(link->GetGlobalCoor({4, 4}));
    EXPECT_EQ(shown.m_itemName, "501");
    EXPECT_EQ(shown.m_itemType, 2);

    viewer->AddText("And more");
    // Each of these scrolls by one row of 18 pixels, taking the link from 21 to 3 and then out of
    // view.
    viewer->SendMsg(nullptr, WindowMsg::KeyDown);
    EXPECT_EQ(ShownLinks(viewer).at(0)->Y(), 3);
    viewer->SendMsg(nullptr, WindowMsg::KeyDown);
    EXPECT_THAT(ShownLinks(viewer), IsEmpty());
    EXPECT_LT(Painted(*viewer, kRed).y, 18) << "the colour carries down from above the view";
    // An empty box could pass the check above on its own, so this makes sure that there is red at
    // all.
    EXPECT_FALSE(Painted(*viewer, kRed).IsEmpty());

    viewer->ClearItems();
    // The unclosed URL tag stays as text and counts towards the 21 bytes. The tag, the word after
    // it and east fill the first line, so gate goes to the second with a button of its own.
    viewer->AddText("<URL>unclosed <NAVI>east gate<INFO>tarnwick,1,2</INFO></NAVI>", {.bytesPerLine = 21});
    ASSERT_EQ(ShownLinks(viewer).size(), 2u) << "one for each line of the split link";
    EXPECT_EQ(ShownLinks(viewer)[1]->ShownText(), "gate");
    // Both buttons carry the whole INFO, counted from 0: tarnwick, 1 and 2.
    EXPECT_EQ(ShownLinks(viewer)[1]->GetPart(2), "2");
}

TEST(TextLinks, PartsBecomeARouteOrAPage)
{
    EXPECT_FALSE(ParseRouteLink({}));
    // With only a name and a place, the rest is filled in: 2, 5, false and 1002.
    EXPECT_EQ(ParseRouteLink({"town", "3", "4"}), (RouteLink{"town", 2, 5, false, {3, 4}, 1002}));
    // The fifth part reads like binary digits: 101 gives 5 here and 10 gives 2 below. A 0 in the
    // sixth part gives true and a 1 gives false.
    EXPECT_EQ(ParseRouteLink({"town", "3", "4", "1", "101", "0", "9"}), (RouteLink{"town", 1, 5, true, {3, 4}, 9}));
    // Leaving out only the seventh part gives 0, not the 1002 of the shortest form.
    EXPECT_EQ(ParseRouteLink({"town", "3", "4", "0", "10", "1"}), (RouteLink{"town", 0, 2, false, {3, 4}, 0}));
    // A fifth part of -222 is a mark of its own, which puts the prefix before the name.
    EXPECT_EQ(ParseRouteLink({"wolf", "0", "0", "3", "-222"})->name, "$$DB wolf");
    // Without an address there is no page, whatever other parts there are.
    EXPECT_FALSE(ParseWebLink({"", "1"}));
    EXPECT_EQ(ParseWebLink({"example.org", "640", "480", "1"}), (WebLink{"example.org", {640, 480}, true}));
}

TEST_F(Viewers, MarkupFlowsIntoRowsAndBrokenMarkupIsReadOnce)
{
    auto* viewer = Viewer<UITextViewEX>();
    // A word of about 200 pixels: one fits the width of 300 and two do not, so the second has to
    // start a new row.
    const std::string wide(200 / GetTextWidth("m"), 'm');
    // A run is attached when no space parts it from its neighbour in the markup or when a tag
    // opens it, as Grey Wolf and the s after it show. A lone less-than sign and an unknown caret
    // code stay as text, while colour codes leave no trace.
    const std::pair<std::string, std::string> cases[] = {
        {" one two\r\nthree", "one|two|/three|/"},
        {" hunt <link = \"wolf\">Grey Wolf<\\end>s now", "hunt|+Grey Wolf|+s|now|/"},
        {" a ^FF0000b c^000000 d", "a|b|c|d|/"},
        {" 1 < 2 ^_", "1|<|2|^_|/"},
        {" <color = FF0000<\\end> ^^", "+|/"},
        {" " + wide + " " + wide, wide + "|/" + wide + "|/"},
    };
    for (const auto& [markup, flow] : cases) {
        // In this viewer a new text replaces the old one, so one viewer serves for all the cases;
        // the plain viewer adds lines instead.
        viewer->SendMsg(nullptr, WindowMsg::AddText, markup);
        EXPECT_EQ(Flow(viewer), flow) << markup;
    }
}

TEST_F(Viewers, RunsTakeTheirColourIconAndLinkFromTheirTags)
{
    auto* viewer = Viewer<UITextViewEX>();
    // The text of a tagged run ends at the next tag, known or not, so what follows Wolf up to the
    // end tag is dropped and three runs remain.
    viewer->AddText(
        "<size = 9 color = FF0000>A<\\end><font=\"x\" link=\"wolf\">Wolf<b>c<\\end><image = \"501\">Tonic<\\end>");
    const std::vector<UIString*> runs = viewer->Rows().at(0);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_FALSE(Painted(*viewer, kRed).IsEmpty());
    // The icon adds 24 pixels to the width of the text and makes the run 24 high. The run starts
    // where the one before it ends.
    EXPECT_EQ(runs[2]->Bounds(), (Rect{runs[1]->Bounds().Right(), 0, GetTextWidth("Tonic") + 24, 24}));
    EXPECT_FALSE(Painted(*runs[2], kBlack).IsEmpty());

    Click(runs[1]->GetGlobalCoor({3, 3}));
    ASSERT_TRUE(Get(WindowId::MonsterDisplay));
    EXPECT_EQ(Get(WindowId::MonsterDisplay)->messages.back(), "62 wolf 1");
}

TEST_F(Viewers, AColourTagIsReadPairByPair)
{
    // Each pair is read up to its first character that is no hex digit: 8G gives 8 and zz gives 0.
    // A bad pair does not stop the ones after it, so the 40 is still read.
    const std::pair<const char*, Bgr> cases[] = {
        {"<color = FF0000 >x", kRed},
        {"<color = 8G >x", Bgr::Of(8, 0, 0)},
        {"<color = 00zz40>x", Bgr::Of(0, 0, 0x40)},
        {"<color = +F-1FF >x", Bgr::Of(15, 0, 255)}}; // a sign is read; a negative part counts as 0
    for (const auto& [markup, colour] : cases) {
        // A new run for each case, so that no colour is left over from the one before.
        UIString run;
        run.ParseMarkup(markup);
        EXPECT_EQ(run.m_colour, colour) << markup;
    }
}

TEST_F(Viewers, ARunKeepsEveryAttributeOfItsTagInTheOrderWritten)
{
    const Bgr owner = Bgr::Of(1, 2, 3);
    struct Case {
        const char* markup;
        Bgr colour;
        std::string link, font;
        int size;
    };
    // A link brings a colour of its own, so with link and colour together the later one wins:
    // green in the first case, the link's blue in the second. An unknown attribute such as bold is
    // passed over and the colour behind it still read, but names count by case, so Color changes
    // nothing.
    const Case cases[] = {
        {"<link=\"bat\" color= 00FF00 >Bat", Bgr::Of(0, 255, 0), "bat", "", 0},
        {"<color= 00FF00 link=\"bat\">Bat", Bgr::Of(10, 10, 255), "bat", "", 0},
        {"<<font=\"Mono\" color= FF8000 size= 14 >Bat<b>x", Bgr::Of(255, 128, 0), "", "Mono", 14},
        {"<bold= color= FF0000 >Bat", kRed, "", "", 0},
        {"<Color= FF0000 >Bat", owner, "", "", 0},
    };
    for (const Case& each : cases) {
        UIString run;
        // Set before the parsing, so a run without a valid colour is seen to keep what its owner
        // gave it.
        run.m_colour = owner;
        run.ParseMarkup(each.markup);
        EXPECT_EQ(run.Text(), "Bat") << each.markup;
        EXPECT_EQ(run.m_colour, each.colour) << each.markup;
        EXPECT_EQ(run.Link(), each.link) << each.markup;
        EXPECT_EQ(run.m_font, each.font) << each.markup;
        EXPECT_EQ(run.m_size, each.size) << each.markup;
    }
}

TEST_F(Viewers, OnlyARunThatLeadsSomewhereTakesThePointer)
{
    ProbeWnd* description = Make(WindowId::ItemDescription);
    description->Move({600, 500});
    ITEM_INFO shown;
    // Starts out true, so the false at the end can only have come with the record.
    shown.m_isIdentified = true;
    description->onMsg = [&](WindowMsg msg, const MsgArgs& args) {
        if (msg == WindowMsg::ShowItem)
            shown = args[0].Record<ITEM_INFO>();
        return MsgArg();
    };
    auto* plain = m_panel->AddChild<UIString>();
    plain->SetString(100, 100, "plain");
    auto* item = m_panel->AddChild<UIString>({0, 30});
    item->SetString(100, 100, "<image=\"501\">Tonic");

    // The cursor is set each time to what the run must not produce: Hand before the plain run,
    // which has to leave it alone, and Normal before the item, which has to change it.
    Stage().SetCursorAction(CursorAction::Hand);
    plain->OnMouseShape({1, 1});
    EXPECT_EQ(Stage().GetCursorAction(), CursorAction::Hand) << "left as the window below set it";
    Stage().SetCursorAction(CursorAction::Normal);
    item->OnMouseShape({1, 1});
    EXPECT_EQ(Stage().GetCursorAction(), CursorAction::Hand);

    // The release alone opens the item; the run needs no press before it.
    item->OnLBtnUp({1, 1});
    EXPECT_EQ(shown.m_itemName, "501");
    EXPECT_FALSE(shown.m_isIdentified) << "the record carries the id alone";
}

TEST_F(Viewers, AScrollPlacesTheLinksAtOnce)
{
    UITextViewer* viewer = Viewer();
    viewer->AddText("<URL>Home<INFO>example.org,640,480,1</INFO></URL>");
    for (const char* line : {"two", "three", "four"})
        viewer->AddText(line);
    // Four lines in three rows leave one row to scroll, and adding them has not moved the view, so
    // the link on the first line is still shown.
    UITextButton* link = ShownLinks(viewer).at(0);
    viewer->SendMsg(viewer->VerticalBar(), WindowMsg::ScrollRows, 1);
    // Asked of the link directly, because ShownLinks would draw first and hide a link that is only
    // placed by the next draw.
    EXPECT_FALSE(link->GetShow());
    viewer->SendMsg(viewer->VerticalBar(), WindowMsg::ScrollRows, -1);
    EXPECT_TRUE(link->GetShow());
    EXPECT_EQ(link->Y(), 3);
}

// Three rows of 18 pixels; the rows kept free come off the line height for the text and off the rows for the links.
TEST_F(Viewers, FreeRowsBeyondTheViewLeaveItEmpty)
{
    UITextViewer* viewer = Viewer();
    viewer->AddText("<URL>Home<INFO>example.org,640,480,1</INFO></URL>");
    viewer->AddText("two");
    // More than the three rows there are, so none is left for links, while the text would still
    // have a line height of 18 - 4 = 14.
    viewer->m_extraRows = 4;
    // Moves by no rows, but has the links placed again with the new number.
    viewer->SendMsg(viewer->VerticalBar(), WindowMsg::ScrollRows, 0);
    EXPECT_THAT(ShownLinks(viewer), IsEmpty());
    // Only a number above 18 uses up the line height and so empties the text as well.
    viewer->m_extraRows = 20;
    viewer->Invalidate();
    Frames();
    EXPECT_THAT(TextsOf(viewer), IsEmpty());
}

} // namespace
