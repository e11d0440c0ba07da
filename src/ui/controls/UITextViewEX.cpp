// Cutting a marked-up text into runs, and flowing them into rows.
#include "base/Numeric.h"
#include "base/Text.h"
#include "ui/controls/UIString.h"
#include "ui/controls/UITextViewer.h"

#include <utility>

namespace {

// Turns a marked-up text into child windows, one for each word, line break or tagged block, and
// flows them into rows. AddText drops the old runs, makes a run of each tagged block, sends the
// text between them through AddPlainPart and AddWords, and ends with BuildLines. The rows point to
// the same runs that m_runs lists in text order, so both have to be emptied together. Runs get
// their places only in OnDraw, which follows the top line.
constexpr int kRowHeight = 21;
constexpr int kTextTop = 7; // an icon starts this much higher
constexpr int kWordGap = 5;
constexpr int kRightMargin = 15;
constexpr int kRunSide = 100; // before a run takes the size of what it shows
constexpr std::string_view kBlockEnd = "<\\end>";

} // namespace

UITextViewEX::UITextViewEX(ListBackground background) : UITextViewer(background)
{
    m_lineHeight = kRowHeight;
}

void UITextViewEX::DeleteRuns()
{
    // The rows go first, so that none is left pointing to a deleted run.
    m_rows.clear();
    for (UIString* run : std::exchange(m_runs, {}))
        DeleteChild(run);
}

void UITextViewEX::ClearItems()
{
    DeleteRuns();
    UITextViewer::ClearItems();
}

void UITextViewEX::AddText(std::string_view text, const TextSplit&)
{
    DeleteRuns();
    for (;;) {
        const size_t open = FindText(text, "<");
        // A "<" with no end mark after it is not a block: the rest of the text is then shown as
        // plain words.
        const size_t close = open == text.npos ? open : FindText(text, kBlockEnd, open);
        if (close == text.npos)
            break;
        AddPlainPart(text.substr(0, open));
        AddRun().SetString(kRunSide, kRunSide, text.substr(open, close - open));
        text.remove_prefix(close + kBlockEnd.size());
    }
    AddPlainPart(text);
    BuildLines();
}

void UITextViewEX::AddPlainPart(std::string_view text)
{
    // Text that starts with a blank is set apart from the run before it. AddWords clears the flag
    // after the first word, so it reaches past stretches that hold no words.
    bool isAttached = !text.starts_with(' ') && !text.starts_with('\t');
    for (;;) {
        const size_t open = FindText(text, "^");
        const size_t close = open == text.npos ? open : FindText(text, "^", open + 1);
        if (close == text.npos)
            break;
        // Held to the closing caret, so that a caret inside the code gives an empty stretch and
        // not a negative length.
        const size_t start = std::min(open + kColorCodeLength, close);
        AddWords(text.substr(0, open), kBlack, isAttached);
        AddWords(text.substr(start, close - start), ParseColorCode(text, open).value_or(kBlack), isAttached);
        text.remove_prefix(std::min(close + kColorCodeLength, text.size()));
    }
    AddWords(text, kBlack, isAttached);
}

void UITextViewEX::AddWords(std::string_view text, Bgr colour, bool& isAttached)
{
    const auto addWord = [&](std::string_view word) {
        UIString& run = AddRun();
        run.SetPlainText(word);
        run.m_colour = colour;
        run.m_isAttached = std::exchange(isAttached, false);
    };
    while (!text.empty()) {
        const size_t length = std::min(text.find_first_of(" \t\r\n"), text.size());
        if (length > 0)
            addWord(text.substr(0, length));
        else if (text[0] == '\n')
            addWord("\n");
        // At least one character goes each time, or a separator would keep the loop from ending.
        // Blanks, tabs and carriage returns leave no run.
        text.remove_prefix(std::max<size_t>(length, 1));
    }
}

UIString& UITextViewEX::AddRun()
{
    m_runs.push_back(AddChild<UIString>());
    // Hidden until OnDraw has given it a place.
    m_runs.back()->SetShow(false);
    return *m_runs.back();
}

void UITextViewEX::BuildLines()
{
    // The first row must exist before the loop, which adds to the last one.
    m_rows.emplace_back();
    int taken = 0;
    for (UIString* run : m_runs) {
        taken += run->Width() + kWordGap;
        // In a width of 200, words 60 wide take 65 each: two need 130 + 15, but a third would need
        // 210 and opens a new row. A line break stands at the head of the row it opens and takes
        // no room there.
        if (run->IsLineBreak() || taken + kRightMargin > Width()) {
            m_rows.emplace_back();
            taken = run->IsLineBreak() ? 0 : run->Width() + kWordGap;
        }
        m_rows.back().push_back(run);
    }
    UpdateScrollBar();
    SetTopLine(m_topLine);
}

void UITextViewEX::OnDraw()
{
    ClearBackground();
    for (int row = 0; row < RowCount(); ++row) {
        int x = 0;
        for (UIString* run : m_rows[row]) {
            // Rows below the view are placed too: the surface cuts them off.
            run->SetShow(row >= m_topLine && !run->IsLineBreak());
            if (!run->GetShow())
                continue;
            // An attached run gives back the gap: after a run ending at 60, x is 65 and the run
            // goes to 60. At the start of a row that would be -5, hence the 0.
            run->Move(
                {std::max(run->m_isAttached ? x - kWordGap : x, 0), RowTop(row) + (run->HasImage() ? 0 : kTextTop)});
            x = run->Bounds().Right() + kWordGap;
        }
    }
}
