// Typing into the single-line edit controls.
#include "Panel.h"
#include "base/Clock.h"
#include "platform/Window.h"
#include "ui/controls/UIChatEditCtrl.h"
#include "ui/controls/UIShowAndEditTimeCtrl.h"
#include "ui/framework/PaintObserver.h"
#include "ui/framework/UIText.h"

namespace {

struct Edits : Panel {
    // Adds an edit to the panel and gives it the focus. Each one goes 20 pixels below the last for
    // every child the panel already has, so that edits 16 high do not overlap and can be clicked
    // and measured apart.
    template <class T = UIEditCtrl> T* Focused(EditStyle style = {})
    {
        T* edit = m_panel->AddChild<T>({10, 10 + 20 * CountOf(m_panel->Children()), 100, 16}, style);
        WindowMgr().SetFocusEdit(edit);
        return edit;
    }
};

TEST_F(Edits, KeysEditWholeCharacters)
{
    UIEditCtrl* edit = Focused();
    Type("a한글b");
    EXPECT_EQ(edit->GetText(), "a한글b"_ko);
    Press(Key::Left);
    // A Hangul syllable is two bytes in the edit's text, so one Backspace has to remove both;
    // removing one would leave half a character.
    Press(Key::Backspace);
    EXPECT_EQ(edit->GetText(), "a한b"_ko);
    Press(Key::Home);
    // At the start of the text Backspace has nothing to remove and must leave the caret where it
    // is.
    Press(Key::Backspace);
    Press(Key::Right);
    Press(Key::Delete);
    EXPECT_EQ(edit->GetText(), "ab");
    // The caret stands between a and b, so this selects only the b, which the typed c then
    // replaces. The Delete after it finds nothing to its right.
    Press(Key::End, {Key::Shift});
    Type("c");
    Press(Key::Delete);
    EXPECT_EQ(edit->GetText(), "ac");
}

TEST_F(Edits, TheClipboardCarriesTextButNeverAPassword)
{
    UIEditCtrl* name = Focused();
    name->SetText("한a"_ko);
    // Setting the text of a focused edit leaves all of it selected, so the cut needs no selection
    // of its own.
    Press(Key::X, {Key::Control});
    EXPECT_EQ(MainWindow().ClipboardText(), "한a");
    EXPECT_EQ(name->GetText(), "");

    UIEditCtrl* password = Focused({.passwordChar = '*'});
    Press(Key::V, {Key::Control});
    Press(Key::Home, {Key::Shift});
    Press(Key::C, {Key::Control});
    EXPECT_EQ(password->GetText(), "한a"_ko);
    // The copy holds one mask character per byte: two for the syllable and one for the letter.
    EXPECT_EQ(MainWindow().ClipboardText(), "***");

    name->SetText("***");
    // The password field had the focus, and its caret would add black ink that the other field
    // does not have.
    WindowMgr().SetFocusEdit(nullptr);
    EXPECT_EQ(Painted(*password, kBlack), Painted(*name, kBlack));
}

TEST_F(Edits, NothingTypedPastedOrComposedPassesForTheClientsOwnKorean)
{
    // U+001A before a Hangul syllable is, in code page 949, the mark of the client's own Korean text.
    UIEditCtrl* edit = Focused();
    MainWindow().SetClipboardText("\x1a가");
    Press(Key::V, {Key::Control});
    // The lone mark arrives just before a Hangul composition, so that it could join the syllable
    // that follows it if it were let through.
    Post({TextEvent{"\x1a"}});
    Post({CompositionEvent{"가"}, TextEvent{"\x1a가"}});
    EXPECT_EQ(edit->GetText(), "?가?가"_ko);
}

TEST_F(Edits, ACompositionReplacesTheSelectionAndShowsAtTheCaret)
{
    UIEditCtrl* edit = Focused();
    Type("abc");
    Press(Key::Left);
    // This selects the b, the caret having stopped before the c. The composition has to take its
    // place and leave the letters on both sides alone.
    Press(Key::Left, {Key::Shift});
    Post({CompositionEvent{"하"}});
    EXPECT_EQ(edit->GetText(), "a하c"_ko);
    // The commit replaces the composed syllable and does not add to it. The next composition is
    // then given up with an empty event, which must take its unfinished syllable out again.
    Post({CompositionEvent{"한"}, TextEvent{"한"}, CompositionEvent{"그"}, CompositionEvent{}});
    EXPECT_EQ(edit->GetText(), "a한c"_ko);
}

// The texts that one redraw of a control paints.
struct TextLog final : PaintObserver {
    TextLines texts;

    // Everything is invalidated first, because a control that is still valid could be drawn from
    // its surface without painting a text. The observer is taken off before the constructor ends,
    // so no pointer to this object stays registered after it is gone.
    explicit TextLog(UIWindow& window)
    {
        SetPaintObserver(this);
        window.InvalidateAll();
        window.DrawToParent();
        SetPaintObserver(nullptr);
    }
    void OnText(const UIWindow&, Point, std::string_view text) override { texts.emplace_back(text); }
    void OnPicture(const UIWindow&, Point, std::string_view) override {}
};

TEST_F(Edits, OnlyTheTextBeingTypedCarriesTheKeyboardsTag)
{
    RestartAs(ServiceType::Germany);
    Language().SetKeyboardLanguage(LanguageOfLocale("ru"));
    UIEditCtrl* edit = Focused();
    Language().OnText("я");
    // The letter is the byte 0xFF in code page 1251. Other texts are allowed here because the
    // caret of a focused edit is painted as a text too.
    EXPECT_THAT(TextLog(*edit).texts, testing::Contains("|cc\xFF"));
    WindowMgr().SetFocusEdit(nullptr);
    // Without the focus the bare byte must be the only text painted, with neither tag nor caret.
    EXPECT_THAT(TextLog(*edit).texts, ElementsAre("\xFF"));
}

TEST_F(Edits, TheLimitCutsAtACharacterAndWhatIsCutStaysGone)
{
    UIEditCtrl* edit = Focused({.maxLength = 5});
    edit->SetText("ab한글"_ko);
    // Two letters and the first syllable fill four of the five bytes. The second syllable would
    // need bytes five and six, so a blank stands in for the half that would be left.
    EXPECT_EQ(edit->GetText(), "ab한 "_ko);
    edit->SetText("abcd\r\n");
    EXPECT_EQ(edit->GetText(), "abcd\r") << "a line break is two characters";
    // The digits replace the selected text and stop at 12345. Backspace then removes the 5; if the
    // cut digits were kept somewhere, 678 could come back here.
    Type("12345678");
    Press(Key::Backspace);
    EXPECT_EQ(edit->GetText(), "1234");
}

TEST_F(Edits, TheCaretBlinksAndStaysInView)
{
    UIEditCtrl* edit = Focused();
    // Paints the edit at a chosen moment of the blink. At a time of 12345 and a phase of 500 the
    // clock advances by 1000 + 500 - 345 = 1155 to 13500. The added 1000 keeps the step positive
    // whatever the time is.
    const auto caretAfter = [&](uint32_t phase) {
        m_clock.Advance(1000 + phase - Now() % 1000);
        return Painted(*edit, kBlack);
    };
    // Blanks leave no ink, so once the single i is scrolled out, the caret is the only black left
    // to measure.
    Type("i" + std::string(60, ' '));
    EXPECT_TRUE(InRange(caretAfter(0).x, 80, 90));
    EXPECT_TRUE(caretAfter(500).IsEmpty());
    for (int i = 0; i < 45; ++i)
        Press(Key::Left);
    EXPECT_FALSE(caretAfter(0).IsEmpty());
    Press(Key::Home);
    // The caret is dark in this half of the second, so the ink must be the i, back in view at the
    // start of the text.
    EXPECT_FALSE(caretAfter(500).IsEmpty());
}

// Between two blinks the focus and its window keep their surfaces; what is typed shows in the next frame.
TEST_F(Edits, BetweenBlinksOnlyATypedLetterPaintsTheFocusAgain)
{
    UIEditCtrl* edit = Focused();
    // This stops 100 ms into a second, which leaves 400 ms before the caret next changes. The
    // frames below must not reach that change, or the repaint would be the blink's.
    m_clock.Advance(1000 + 100 - Now() % 1000);
    Frames();
    const Point spot{m_panel->Width() - 10, m_panel->Height() - 10}; // of the panel, away from the edit
    // The mark is written straight to the surface, so it lasts just until the panel is painted
    // again.
    m_panel->Surface()->Clear(Rect::Of(spot, {1, 1}), Bgr(0x563412));
    // The pixel is read back so that the later comparisons are in the surface's own format.
    const Argb mark = m_panel->Surface()->Pixels().At(spot);
    Frames(3);
    EXPECT_EQ(m_panel->Surface()->Pixels().At(spot), mark) << "painted again unchanged";
    Type("a");
    Frames();
    EXPECT_NE(m_panel->Surface()->Pixels().At(spot), mark) << "not painted for a letter";
    EXPECT_EQ(edit->GetText(), "a");
}

// An edit placed off its window, as a hidden input line is, keeps the focus and what is typed. Its window is painted
// once when it leaves, so that what it showed there goes, and then not for its blinking until it is back.
TEST_F(Edits, AFocusOffItsWindowPaintsTheWindowOnlyAsItLeavesAndReturns)
{
    UIEditCtrl* edit = Focused();
    const Point home = edit->Position();
    // Counts how often the panel is drawn over a number of blinks. The caret changes every 500 ms,
    // so each step crosses one change and runs the frames that would show it.
    const auto blinks = [&](int count) {
        const int before = m_panel->draws;
        for (int blink = 0; blink < count; ++blink) {
            m_clock.Advance(500);
            Frames();
        }
        return m_panel->draws - before;
    };
    Type("abc");
    EXPECT_EQ(blinks(4), 4);
    EXPECT_FALSE(Painted(*m_panel, kBlack).IsEmpty());

    edit->Move(kOffScreen);
    EXPECT_TRUE(Painted(*m_panel, kBlack).IsEmpty()) << "what the edit showed stays";
    EXPECT_EQ(blinks(4), 0);
    Type("d");
    // The frames for the typed letter run before the count below starts, so that it holds nothing
    // but the blink.
    Frames();
    EXPECT_EQ(edit->GetText(), "abcd");
    EXPECT_EQ(blinks(1), 0);
    WindowMgr().SetFocusEdit(nullptr);
    WindowMgr().SetFocusEdit(edit);
    EXPECT_EQ(blinks(3), 1) << "a focus given again paints its window once";

    edit->Move(home);
    EXPECT_FALSE(Painted(*m_panel, kBlack).IsEmpty()) << "the edit is not shown again";
    EXPECT_EQ(blinks(2), 2);
}

// How many of the text's first bytes are scrolled out at the left, by where the text is drawn.
int HiddenBytes(UIEditCtrl& edit, const std::string& text)
{
    struct : PaintObserver {
        // Stays empty when no text is painted. The comparison below then fails for every length,
        // and the result is -1.
        std::optional<int> left;
        void OnText(const UIWindow&, Point at, std::string_view shown) override
        {
            // The caret is painted as a text of its own, so a text that is just this character
            // cannot be measured here.
            if (shown != "|" && !left)
                left = at.x;
        }
        void OnPicture(const UIWindow&, Point, std::string_view) override {}
    } log;
    SetPaintObserver(&log);
    edit.InvalidateAll();
    edit.DrawToParent();
    SetPaintObserver(nullptr);
    for (size_t bytes = 0; bytes <= text.size(); ++bytes) {
        // Unscrolled text is drawn at x = 3, and hidden bytes shift it left by their width. If two
        // hidden letters are 3 pixels wide each, it starts at 3 - 6 = -3, and the loop stops at 2.
        if (3 - GetTextWidth(text.substr(0, bytes)) == log.left)
            return static_cast<int>(bytes);
    }
    return -1;
}

TEST_F(Edits, PastTheRightEdgeTheTextScrollsByWhatWasTyped)
{
    UIEditCtrl* edit = Focused();
    std::string text(70, 'i');
    Type(text);
    const int hidden = HiddenBytes(*edit, text);
    ASSERT_GT(hidden, 0);
    Type("W");
    EXPECT_EQ(HiddenBytes(*edit, text + "W"), hidden + 1) << "a wide letter scrolls one byte, as a narrow one";
}

// The cut moves the caret left as well: the view follows it back, so the short text is not left out of sight.
TEST_F(Edits, ALimitLoweredWhileScrolledShowsTheCutTextFromItsStart)
{
    UIEditCtrl* edit = Focused();
    Type(std::string(70, 'i'));
    // More bytes are hidden than the new limit keeps, so a view that stayed put would show none of
    // the six letters.
    ASSERT_GT(HiddenBytes(*edit, std::string(70, 'i')), 6);
    edit->SetMaxLength(6);
    EXPECT_EQ(HiddenBytes(*edit, std::string(6, 'i')), 0);
}

TEST_F(Edits, TheImeWindowsFollowAComposition)
{
    UIEditCtrl* edit = Focused();
    UIWindow* candidate = Make(WindowId::Candidate);
    const Point resting = candidate->Position();
    const std::string text(70, 'i');
    Type(text);
    Frames();
    EXPECT_EQ(candidate->Position(), resting) << "not without a composition";
    Post({CompositionEvent{"가"}});
    candidate = Make(WindowId::Candidate); // the composition starts with a fresh one
    // The text is wider than the edit, so the expected x lies beyond its right edge. The y is the
    // edit's height of 16 and 6 more, which keeps the window clear of the line being typed.
    Frames();
    // At the caret as if nothing were scrolled out, held on the screen.
    EXPECT_EQ(candidate->Position(), edit->GetGlobalCoor({GetTextWidth(text), 16 + 6}));
}

TEST_F(Edits, ReturnReportsInEachKindsOwnWay)
{
    auto* plain = Focused();
    std::string read;
    // The owner reads the text while it handles the report, so the edit may clear itself only
    // after the handler returns.
    m_panel->onMsg = [&](WindowMsg, const MsgArgs&) { return read = plain->GetText(); };
    Type("hi");
    Press(Key::Return);
    EXPECT_EQ(read, "hi");
    EXPECT_EQ(plain->GetText(), "");

    auto* reporting = Focused<UIEditCtrlVarId>();
    reporting->SetId(ButtonId{7});
    Press(Key::Return);
    auto* moving = Focused<UIEditCtrl2>();
    Type("kept");
    Press(Key::Return);
    // Only the second edit was given the id 7, so both reports that carry it are about that edit.
    EXPECT_THAT(m_panel->messages, ElementsAre("0", "6 7", "6 7", "0"));
    // The third edit is the last one, so passing the focus on wraps round to the first. Unlike the
    // first, it keeps its text.
    EXPECT_TRUE(plain->HasFocus());
    EXPECT_EQ(moving->GetText(), "kept");

    // Here the handler itself moves the focus while the first edit is still reporting. The
    // clearing that follows must not fall on the edit that has just received the focus.
    m_panel->onMsg = [&](WindowMsg, const MsgArgs&) { return WindowMgr().SetFocusEdit(moving), MsgArg(); };
    Press(Key::Return);
    EXPECT_EQ(moving->GetText(), "kept");
}

TEST_F(Edits, ADisabledControlIsDarkerAndTakesNoClick)
{
    auto* edit = m_panel->AddChild<UIEditCtrl>(
        {10, 10, 100, 16}, EditStyle{.background = Bgr::Of(232, 30, 31), .hasFrame = true, .isDisabled = true});
    Click(edit->GetGlobalCoor({5, 5}));
    EXPECT_FALSE(edit->HasFocus());
    // Disabling takes 30 from a channel above 30 and leaves a lower one alone: 232 becomes 202, 31
    // becomes 1, and 30 stays. The frame takes one pixel on each side, so 100 by 16 leaves 98 by
    // 14.
    EXPECT_EQ(Painted(*edit, Bgr::Of(202, 30, 1)), (Rect{1, 1, 98, 14}));
    edit->SetDisabled(false);
    Click(edit->GetGlobalCoor({5, 5}));
    EXPECT_TRUE(edit->HasFocus());
    edit->SetText("abc");
    const Rect selection = Painted(*edit, GetColorChip(6, 2));
    EXPECT_EQ(selection, (Rect{3, 0, selection.width, 16})) << "the selection covers the frame from top to bottom";

    auto* unfocusable = m_panel->AddChild<UIEditCtrl>({10, 40, 100, 16}, EditStyle{.takesFocus = false});
    Click(unfocusable->GetGlobalCoor({5, 5}));
    EXPECT_FALSE(unfocusable->HasFocus()) << "an edit that refuses the focus takes no click either";
}

TEST_F(Edits, TheChatLineRemembersThirtyLinesAndTheUnsentOne)
{
    auto* line = Focused<UIChatEditCtrl>();
    for (int i = 0; i <= 30; ++i) {
        line->SetText(std::to_string(i));
        line->AddToHistory();
        line->AddToHistory(); // empty by now
    }
    EXPECT_EQ(line->History().size(), 30u);
    EXPECT_EQ(line->History().front(), "1");

    Type("draft");
    // Down at the unsent line stays there, and that line survives the way up and back.
    for (auto [key, shown] :
         {std::pair{Key::Up, "30"}, {Key::Down, "draft"}, {Key::Down, "draft"}, {Key::Up, "30"}, {Key::Up, "29"}}) {
        Press(key);
        EXPECT_EQ(line->GetText(), shown);
    }
    Type("new");
    line->AddToHistory();
    // The history holds 1 to 30, so index 28 was the recalled 29. The sent text takes that place,
    // and the line shows the next one, 30, so that a series of old lines can be sent again in
    // order.
    EXPECT_EQ(line->History()[28], "new");
    EXPECT_EQ(line->GetText(), "30");
    Press(Key::Down);
    EXPECT_EQ(line->GetText(), "draft") << "sending a recalled line keeps what was being typed";
}

TEST_F(Edits, AClickOnTheChatLineAlsoReachesTheWindowBehindIt)
{
    auto* line = m_panel->AddChild<UIChatEditCtrl>({10, 30, 100, 16});
    // The disabled state comes first, as a line that had gained the focus by then would spoil the
    // check that a click does not give it.
    for (bool isDisabled : {true, false}) {
        line->SetDisabled(isDisabled);
        m_panel->events.clear();
        Click(line->GetGlobalCoor({5, 5}));
        EXPECT_EQ(line->HasFocus(), !isDisabled);
        // The event is in the panel's coordinates: the line's place (10, 30) and the click at (5,
        // 5) inside it.
        EXPECT_THAT(m_panel->events, testing::Contains("down 15,35"));
    }
}

TEST_F(Edits, TheWhisperFieldKeepsEachNameOnce)
{
    auto* field = Focused<UIWhisperEditCtrl>();
    for (const char* name : {"Ann", "Bo", "Ann", ""}) {
        field->SetText(name);
        WindowMgr().SetFocusEdit(field);
    }
    // The second Ann neither adds an entry nor moves the first one to the end, and the empty text
    // is not stored.
    EXPECT_THAT(field->History(), ElementsAre("Ann", "Bo"));
    Press(Key::Up);
    EXPECT_EQ(field->GetText(), "Bo");
    Press(Key::Down);
    EXPECT_EQ(field->GetText(), "");
}

TEST_F(Edits, MinutesAndSecondsStopAtSixty)
{
    auto* time = m_panel->AddChild<UIShowAndEditTimeCtrl>({10, 10});
    Click(time->GetGlobalCoor({5, 5}));
    // The digits pass the limit at 75, and the field must hold 60 from then on, whatever is typed
    // after.
    Type("759");
    Press(Key::Tab);
    Type("9");
    EXPECT_EQ(time->Children()[0]->AsEditable()->GetText(), "60");
    EXPECT_EQ(time->Children()[1]->AsEditable()->GetText(), "9");
}

} // namespace
