// Check boxes, radio buttons and their groups.
#include "ui/controls/UICheckBox.h"

#include "base/Numeric.h"
#include "core/ModeMgr.h"
#include "replay/CReplayMgr.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>

namespace {

// Draws the on-off controls and reports presses on them to the parent. A check box changes its own
// state and then sends Command, while a radio button sends Command and waits to be switched. The
// parent passes that sender to RadioGroup, which sets the state of all its buttons in one pass.
// Setting a state from code with SetCheck sends nothing, so a Command handler can call it without
// starting another round.
constexpr int kLabelGap = 3;
constexpr int kRadioLabelX = 13;
constexpr int kLabelHeight = 14;

// A picture of 10 by 10 with a label 40 wide at x 13 gives 53 by 14; without a label the picture's
// own size stands.
Size WithLabel(Size picture, int labelX, std::string_view label)
{
    return label.empty() ? picture : Size{labelX + GetTextWidth(label), std::max(picture.height, kLabelHeight)};
}

} // namespace

UICheckBox::UICheckBox(ButtonId id, bool checked, std::string_view label)
    : m_onPicture(kOnPicture), m_offPicture(kOffPicture), m_label(label), m_isChecked(checked)
{
    SetId(id);
    const Size box = PictureSize(kOnPicture);
    Resize(WithLabel(box, box.width + kLabelGap, label));
}

void UICheckBox::SetBitmaps(std::string_view on, std::string_view off)
{
    SetBitmapsAndText(on, off, m_label);
    // A picture without a size leaves the box as large as it was.
    if (const Size size = PictureSize(on); !size.IsEmpty())
        Resize(size);
}

void UICheckBox::SetBitmapsAndText(std::string_view on, std::string_view off, std::string_view label)
{
    m_onPicture = on;
    m_offPicture = off;
    // SetBitmaps passes m_label itself, so the label may be a view of the very string being
    // replaced. The copy is complete before the assignment.
    m_label = std::string(label);
    Invalidate();
}

void UICheckBox::SetHidden(bool hidden)
{
    m_isHidden = hidden;
    SetShow(!hidden);
    Invalidate();
}

void UICheckBox::SetCheck(bool checked)
{
    m_isChecked = checked;
    Invalidate();
    GetRootWnd()->Invalidate();
}

void UICheckBox::SetCheckNotify(bool checked)
{
    if (m_isDisabled)
        return;
    // Set before the message goes out, so a handler that asks IsChecked gets the new state.
    SetCheck(checked);
    SendToParent(WindowMsg::Command, ControlId(), checked);
}

void UICheckBox::OnDraw()
{
    ClearDC();
    if (m_isDisabled || m_isHidden || m_onPicture.empty() || m_offPicture.empty())
        return;
    const std::string& picture = m_isChecked ? m_onPicture : m_offPicture;
    const Size box = PictureSize(picture);
    // Centred in the height: a picture 10 high in a box of 14 starts at y 2.
    DrawPicture({0, (Height() - box.height) / 2}, picture);
    TextOut({box.width + kLabelGap, 0}, m_label);
}

void UICheckBox::OnLBtnDown(Point)
{
    if (m_isDisabled || g_replayPlaying)
        return;
    // The Command handler must leave this box alive, since m_secondId is read after it returns.
    SetCheckNotify(!m_isChecked);
    if (m_secondId)
        SendToParent(WindowMsg::CheckBoxClicked, *m_secondId);
}

void UICheckBox::OnMouseHover(Point)
{
    if (!m_isDisabled && !m_tooltip.empty())
        ShowTooltip(m_tooltip, {0, -20});
}

void UICheckBox::OnMouseShape(Point)
{
    if (!m_isDisabled)
        SetCursorAction(CursorAction::Hand);
}

UIRadioBtn::UIRadioBtn(std::string_view label, ButtonId id) : m_label(label)
{
    SetId(id);
    Resize(WithLabel(PictureSize("radiobtn_off.bmp"), kRadioLabelX, label));
}

void UIRadioBtn::SetText(std::string_view label)
{
    m_label = label;
    Invalidate();
}

void UIRadioBtn::SetCheck(bool checked)
{
    m_isChecked = checked;
    Invalidate();
}

void UIRadioBtn::OnDraw()
{
    ClearDC();
    DrawPicture({}, !m_isChecked ? "radiobtn_off.bmp" : m_hasAlternateLook ? "radiobtn_on1.bmp" : "radiobtn_on.bmp");
    TextOut({kRadioLabelX, 0}, m_label, {.colour = m_isEnabled ? kBlack : Bgr(0xB5B5B5)});
}

void UIRadioBtn::OnLBtnDown(Point)
{
    if (m_isEnabled)
        SendToParent(WindowMsg::Command, ControlId());
}

MsgArg UIRadioBtn::OnMsg(UIWindow*, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::SetState)
        SetCheck(args[0].Bool());
    return {};
}

void RadioGroup::Select(int index)
{
    for (int at = 0; at < CountOf(m_buttons); ++at)
        m_buttons[at]->SetCheck(at == index);
}

// Compares addresses without using the sender, so null or a window of another kind just gives
// false. For the third button the distance from the start is 2, and Select(2) turns the others
// off.
bool RadioGroup::SelectSender(const UIWindow* sender)
{
    const auto found = std::find(m_buttons.begin(), m_buttons.end(), sender);
    if (found == m_buttons.end())
        return false;
    Select(static_cast<int>(found - m_buttons.begin()));
    return true;
}

int RadioGroup::Selected() const
{
    for (int at = 0; at < CountOf(m_buttons); ++at) {
        if (m_buttons[at]->IsChecked())
            return at;
    }
    return -1;
}
