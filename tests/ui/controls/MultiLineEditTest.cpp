// Typing into the multi-line edit.
#include "Panel.h"
#include "ui/controls/UIEditCtrl3.h"

namespace {

struct MultiLine : Panel {
    UIEditCtrl3* m_edit = nullptr;

    void SetUp() override
    {
        Panel::SetUp();
        // A line is 14 pixels high here, so three lines fit into 42. The limit of 40 is in bytes,
        // and a line break uses two of them.
        m_edit = m_panel->AddChild<UIEditCtrl3>({10, 10, 100, 42}, EditStyle{.maxLength = 40, .isFixed = true});
        WindowMgr().SetFocusEdit(m_edit);
    }

    // A '|' stands for the caret, in the text given and in the one returned.
    std::string After(std::string text, std::initializer_list<Key> keys, std::initializer_list<Key> modifiers = {})
    {
        // The text must contain the mark, since without it there is no position to erase or to
        // set. The position is in bytes, and a break before the caret counts as two.
        const int caret = static_cast<int>(text.find('|'));
        m_edit->SetText(text.erase(caret, 1));
        // This has to follow the new text, because setting the text moves the selection.
        Language().SetSelection(caret, caret);
        for (Key key : keys)
            Press(key, modifiers);
        return m_edit->GetText().insert(Language().GetSelection().caret, "|");
    }
};

TEST_F(MultiLine, ALineBreakIsOneCharacterToEveryKey)
{
    EXPECT_EQ(After("a|b", {Key::Return}), "a\r\n|b");
    EXPECT_EQ(After("a\r\n|b", {Key::Left}), "a|\r\nb");
    EXPECT_EQ(After("a|\r\nb", {Key::Right}), "a\r\n|b");
    EXPECT_EQ(After("a\r\n|b", {Key::Backspace}), "a|b");
    EXPECT_EQ(After("a|\r\nb", {Key::Delete}), "a|b");
    EXPECT_EQ(After("a\r\nb|c\r\nd", {Key::Home}), "a\r\n|bc\r\nd");
    EXPECT_EQ(After("a\r\nb|c\r\nd", {Key::End}), "a\r\nbc|\r\nd");
    // In a single-line edit Return is reported to the owner; here it only breaks the line.
    EXPECT_THAT(m_panel->messages, testing::Not(testing::Contains("0")));
    EXPECT_EQ(After("a\r\n|b", {Key::Left}, {Key::Control}), "a\r\n|b") << "Control stops the arrows here as anywhere";
    EXPECT_EQ(After("a|\r\nb", {Key::Right}, {Key::Control}), "a|\r\nb");

    // Shift and Home select back to the start of the caret's own line, so the Backspace leaves the
    // break before it.
    After("a\r\nbc|", {Key::Home}, {Key::Shift});
    Press(Key::Backspace);
    EXPECT_EQ(m_edit->GetText(), "a\r\n");
}

TEST_F(MultiLine, UpAndDownKeepTheColumn)
{
    EXPECT_EQ(After("1234\r\n12|34", {Key::Up}), "12|34\r\n1234");
    EXPECT_EQ(After("1\r\n123|4", {Key::Up}), "1|\r\n1234");
    // The shorter line holds the caret at column 1, but the wanted column 3 is remembered and used
    // again on the way down.
    EXPECT_EQ(After("1\r\n123|4", {Key::Up, Key::Down}), "1\r\n123|4");
    // The empty line after the last break can hold the caret, and a second step down stays there.
    EXPECT_EQ(After("12|\r\n", {Key::Down, Key::Down}), "12\r\n|");
    EXPECT_EQ(After("12|34\r\n1234", {Key::Up}), "|1234\r\n1234") << "the first line has no line above";
    // After the step to the front, Down returns to column 2 of the same first line and does not go
    // on to the second.
    EXPECT_EQ(After("12|34\r\n1234", {Key::Up, Key::Down}), "12|34\r\n1234");
    EXPECT_EQ(After("1234\r\n12|34", {Key::Down}), "1234\r\n12|34");
    EXPECT_EQ(After("12|34", {Key::Up}), "12|34");

    const std::string wrapped(30, '0');
    const size_t lineLength = After("|" + wrapped, {Key::End}).find('|');
    // The text has 94 of the 100 pixels for itself, and a line takes as many whole digits as fit
    // into that.
    EXPECT_EQ(lineLength, 94u / GetTextWidth("0"));
    // The end of a wrapped line and the start of the next are the same position in the text. Home
    // has to know which of the two the caret was taken to, or it would stay where it is.
    EXPECT_EQ(After("|" + wrapped, {Key::End, Key::Home}), "|" + wrapped);
    EXPECT_EQ(After("|" + wrapped, {Key::End, Key::Left, Key::Right, Key::Home}), "|" + wrapped)
        << "the caret stays at the end of the line it was taken to, until it moves up or down";
}

TEST_F(MultiLine, TheViewFollowsTheCaretUntilTheWheelMovesIt)
{
    After("1\r\n2\r\n3\r\n4\r\n5\r\n6|", {Key::Return});
    // The Return makes a seventh line, and 7 - 3 = 4 puts it on the last row.
    EXPECT_EQ(m_edit->TopLine(), 4);
    Wheel(m_edit->GetGlobalCoor({5, 5}), 1);
    Frames(2);
    // One notch moves three lines, and the frames that follow must not pull the view back to the
    // caret.
    EXPECT_EQ(m_edit->TopLine(), 1);
    Type("x");
    EXPECT_EQ(m_edit->TopLine(), 4);
    After("1|\r\n2\r\n3\r\n4\r\n5\r\n6", {Key::A});
    EXPECT_EQ(m_edit->TopLine(), 0);
}

TEST_F(MultiLine, ACaretUnderTheLastWholeLineShowsInTheRowsBelowIt)
{
    m_edit->Resize({100, 48}); // three whole lines and six rows more
    After("1\r\n2\r\n3\r\n4|\r\n5", {});
    // The page moves the view but not the caret, which is on the fourth line. That line starts at
    // 3 * 14 = 42, where only six pixels are left.
    m_edit->SendMsg(nullptr, WindowMsg::PageUp);
    m_clock.Advance(1000 - Now() % 1000); // the caret's blink is on
    EXPECT_EQ(m_edit->TopLine(), 0);
    EXPECT_EQ(Painted(*m_edit, kBlack).Bottom(), 48);
}

TEST_F(MultiLine, TheLimitCutsALineBreakLikeAnyTwoCharacters)
{
    const std::string almostFull(39, 'i');
    // The 39 letters leave one byte, so just the first half of the break fits.
    EXPECT_EQ(After(almostFull + "|", {Key::Return}), almostFull + "\r|");
    Type("xy");
    EXPECT_EQ(m_edit->GetText(), almostFull + "\r") << "what is cut stays gone";

    // Without the focus the text is set in the control alone, and the limit has to hold there too.
    WindowMgr().SetFocusEdit(nullptr);
    m_edit->SetText(almostFull + "\r\nz");
    EXPECT_EQ(m_edit->GetText(), almostFull + "\r");
    m_edit->SetText(almostFull + "한"_ko);
    EXPECT_EQ(m_edit->GetText(), almostFull + " ") << "a blank fills the place of a cut character";
}

} // namespace
