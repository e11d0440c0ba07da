// Laying out a message box, its countdown and its answer.
#include "ui/login/UIMessageBox.h"

#include "base/Clock.h"
#include "base/Numeric.h"
#include "ui/controls/UIBarGraph.h"
#include "ui/controls/UIStatic.h"
#include "ui/controls/UITextViewer.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// For the texts shown by a countdown or a message, and for the box with the progress bar;
// SetMessage derives its own from the width.
constexpr int kUsualBytesPerLine = 38;

// Rounds up, so that a started second still counts: 1 ms gives 1 and 1500 ms gives 2499 / 1000 =
// 2. The sum is made in 64 bits, since a large count plus 999 could overflow an int.
int WholeSeconds(int milliseconds)
{
    return Divide(milliseconds + int64_t{999}, 1000);
}

} // namespace

// Comes first in both forms of SetMessage: AddTextView needs the format and the countdown, and the
// layout needs the size that Create gives.
void UIMessageBox::SetUp(std::string_view text, int countdownMs, Size size, bool modal)
{
    // Kept apart from the shown text, because the countdown text is composed from it anew for each
    // second.
    m_format = text;
    m_secondsLeft = WholeSeconds(countdownMs);
    // A countdown of 0 leaves no end time, and the box then waits for the player.
    m_endTime = countdownMs != 0 ? std::optional(Now() + countdownMs) : std::nullopt;
    m_isModal = modal;
    Create(size);
    Move(MessageBoxPosition());
}

void UIMessageBox::AddTextView(const Rect& bounds, int bytesPerLine)
{
    m_view = AddChild<UITextViewer>(bounds, ListBackground::Transparent);
    ShowText(m_endTime ? CountdownText(m_format, m_secondsLeft) : m_format, bytesPerLine);
}

void UIMessageBox::SetMessage(std::string_view text, const MessageBoxStyle& style, bool modal)
{
    m_title = style.caption;
    SetUp(text, style.countdownMs, style.size, modal);
    // The text starts 10 to the right of the picture, or at 10 without one. A box 280 wide without
    // a picture gets a text 260 wide with 37 bytes to a line.
    const int left = style.picture.empty() ? 0 : AddChild<UIStaticBitmap>({10, 22}, style.picture)->Bounds().Right();
    AddTextView({left + 10, 22, Width() - left - 20, Height() - 55}, ToInt(Width() / 7.5));
    AddAnswerButtons(style);
}

void UIMessageBox::AddAnswerButtons(const MessageBoxStyle& style)
{
    if (style.kind == BoxKind::YesNo) {
        AddButtons({{"btn_ok", ButtonId::Yes, {Width() - 91, Height() - 24}},
                    {"btn_cancel", ButtonId::No, CornerButtonPlace()}});
        // Return can be made to answer No, for questions where a hasty key should not agree.
        m_enterButton = style.enterMeansYes ? ButtonId::Yes : ButtonId::No;
        m_cancelButton = ButtonId::No;
    } else if (IsOneOf(style.kind, BoxKind::Ok, BoxKind::Cancel)) {
        m_enterButton = style.kind == BoxKind::Ok ? ButtonId::Ok : ButtonId::Cancel;
        AddButton({style.kind == BoxKind::Ok ? "btn_ok" : "btn_cancel", m_enterButton, CornerButtonPlace()});
    } else {
        // A box without buttons still lets Return close it, answering Cancel.
        m_enterButton = ButtonId::Cancel;
    }
}

// Replaces both the stored text and the viewer's lines; without the clearing, each second would
// add its text below the last. The format stays as it is.
void UIMessageBox::ShowText(std::string text, int bytesPerLine)
{
    m_text = std::move(text);
    m_view->ClearItems();
    m_view->AddText(m_text, {.bytesPerLine = bytesPerLine});
    Invalidate();
}

// The difference is taken unsigned and then read as signed, so it survives the clock's wrap: an
// end of 5 at time 4294967290 leaves 11. Past the end it is negative. It is also 0 without a
// countdown, so callers must check for one first.
int UIMessageBox::MillisecondsLeft() const
{
    return m_endTime ? static_cast<int32_t>(*m_endTime - Now()) : 0;
}

void UIMessageBox::OnProcess()
{
    if (!m_endTime)
        return;
    // Time is up only below 0; at exactly 0 the box still shows zero seconds.
    if (const int left = MillisecondsLeft(); left < 0) {
        // Cleared before the answer, so that a further call before the box is gone does not answer
        // again.
        m_endTime.reset();
        // The text is rebuilt only when the whole second changes, not on each call.
        Answer(ButtonId::Yes);
    } else if (const int seconds = WholeSeconds(left); seconds != m_secondsLeft) {
        m_secondsLeft = seconds;
        ShowText(CountdownText(m_format, m_secondsLeft), kUsualBytesPerLine);
    }
}

void UIMessageBox::OnDraw()
{
    ClearDC();
    DrawTitleBar(m_title, true);
    DrawBodyBg();
}

MsgArg UIMessageBox::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    // During a countdown this text lasts until the next second, which composes its own from the
    // format. A new format in turn shows only from that second on, and not at all without a
    // countdown.
    if (msg == WindowMsg::ReplaceText)
        ShowText(args[0].Text(), kUsualBytesPerLine);
    else if (msg == WindowMsg::SetFormat)
        m_format = args[0].Text();
    else
        return UIFrameWnd::OnMsg(sender, msg, args);
    return {};
}

void UIMessageBox::OnCommand(ButtonId id, const MsgArgs& args)
{
    RecordReplayMsg(args);
    // The countdown calls Answer directly, so an answer by timeout does not pass through the
    // recording above.
    Answer(id);
}

// A modal box takes any id for its answer, also that of a missing button; one beside the game closes on a real one.
void UIMessageBox::Answer(ButtonId id)
{
    if (m_isModal)
        WindowMgr().SetModalResult(id);
    else if (id != ButtonId::None)
        WindowMgr().PostDeleteWnd(this);
}

void UIMessageBoxAutoreturn::SetMessage(std::string_view text, int countdownMs)
{
    m_totalMs = WholeSeconds(countdownMs) * 1000;
    SetUp(text, countdownMs, {280, 120}, true);
    AddTextView({10, 22, 260, 48}, kUsualBytesPerLine);
    m_progress = AddChild<UIBarGraph2>({20, Height() - 50, 240, 15});
    // The time gone fills in the strong colour, over the pale one.
    m_progress->m_barColour = GetColorChip(22, 2);
    m_progress->m_background = GetColorChip(18, 2);
    m_enterButton = ButtonId::Cancel;
    AddButton({"btn_cancel", ButtonId::Cancel, {234, 96}});
}

void UIMessageBoxAutoreturn::OnProcess()
{
    UIMessageBox::OnProcess();
    // The share of time gone, in percent: of 5000 ms with 1250 left it is 3750 * 100 / 5000 = 75.
    // The check follows the base call, which may just have ended the countdown. It also keeps a
    // total of 0 out of the division.
    if (IsCountingDown())
        m_progress->SetValue(static_cast<float>(Divide((int64_t{m_totalMs} - MillisecondsLeft()) * 100, m_totalMs)));
}

void UIMessageBoxAutoreturn::OnDraw()
{
    DrawPicture({}, "win_msgbox.bmp");
}

MsgArg UIMessageBoxAutoreturn::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    return UIFrameWnd::OnMsg(sender, msg, args);
}

void UIMessageBoxAutoreturn::OnCommand(ButtonId id, const MsgArgs&)
{
    // No check for modality as in Answer, because SetMessage always sets this box up as modal.
    WindowMgr().SetModalResult(id);
}
