// The two choice fields and what they share.
#include "ui/controls/UIComboControls.h"

#include "base/Numeric.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIComboBox.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/Popups.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/UIMenuWnd.h"

// Builds two choice fields on one base: a box with a label and a drop button. The button's Command
// reaches the base, which calls the derived Toggle. One field then grows around a list it holds as
// a child; the other fills a shared drop-down window from its own strings. The choice comes back
// as ComboSelected, changes the label and goes on to the parent. AddButton must run before
// AddLabel, which finds the button to learn the width left for the text.
int UIComboField::AddButton()
{
    UIBitmapButton* button = MakeButton(
        *this, {.picture = "basic_interface\\txtbox_btn_", .id = ButtonId::DropButton, .endings = kLettersABC});
    button->Move({Width() - button->Width(), 0});
    return button->Height();
}

// On top of what is already there, so that it also covers the first pixels of an open list.
void UIComboField::AddLabel(std::string_view placeholder, int buttonHeight)
{
    const int buttonWidth = FindChild(ButtonId::DropButton)->Width();
    m_label = AddChild<UIStaticText>({2, 3, Width() - buttonWidth, buttonHeight});
    m_label->m_hasShadow = true;
    ShowText(placeholder);
}

void UIComboField::ShowText(std::string_view text)
{
    m_label->SetText(text);
}

const std::string& UIComboField::GetText() const
{
    return m_label->GetText();
}

// Its parts lie two levels down, and it uncovers its parent when it closes.
void UIComboField::Invalidate()
{
    UIWindow::Invalidate();
    for (UIWindow* window = Parent(); window; window = window->Parent())
        window->Invalidate();
}

void UIComboField::OnDraw()
{
    ClearDC(m_style.background);
    if (m_style.hasFrame)
        DrawBox(LocalBounds(), m_style.frameColour);
}

MsgArg UIComboField::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::Command && args[0].As<ButtonId>() == ButtonId::DropButton)
        Toggle();
    return UIWindow::OnMsg(sender, msg, args);
}

void UIComboBoxDefWnd::OnCreate(int width, int)
{
    const int buttonHeight = AddButton();
    // Below the box: it is seen and hit only while the box has grown around it.
    m_list = AddChild<UIComboBoxEx>({0, buttonHeight, width, m_style.listHeight});
    AddLabel("(NO SELECT)", buttonHeight);
}

void UIComboBoxDefWnd::AddItem(std::string_view text, Bgr colour)
{
    m_list->AddItem(text, colour);
}

void UIComboBoxDefWnd::SelectItem(int index)
{
    m_list->SendMsg(this, WindowMsg::Select, index);
    ShowItem(index);
}

void UIComboBoxDefWnd::ClearItems()
{
    m_list->ClearItems();
}

// An index without a line leaves the label as it was, so the placeholder or the last choice stays
// in sight.
void UIComboBoxDefWnd::ShowItem(int index)
{
    if (ElementAt(m_list->Lines(), index))
        ShowText(m_list->LineText(index));
}

void UIComboBoxDefWnd::OnLBtnUp(Point)
{
    Toggle();
}

void UIComboBoxDefWnd::Toggle()
{
    // The flag flips first because it decides the sign of the change in height. A box 20 high with
    // a list of 40 opens to 60 and closes to 20 again; this works out only if the list keeps its
    // height while open.
    m_isOpen = !m_isOpen;
    Resize({Width(), Height() + (m_isOpen ? m_list->Height() : -m_list->Height())});
    Invalidate();
    m_list->Invalidate();
    if (Parent())
        Parent()->SendMsg(nullptr, WindowMsg::ComboToggled);
}

void UIComboBoxDefWnd::OnChoice(int index)
{
    // A negative index means that no line was chosen. That, or a parent for which the replay check
    // fails, leaves the label, the open state and the parent untouched. Without a parent the
    // replay check is skipped.
    if (index < 0 || (Parent() && !WindowMgr().IsReplayRecorded(ReplayKind::Interactive, Parent()->Id())))
        return;
    ShowItem(index);
    // Closing comes before the report, so the parent's handler finds the box at its closed size.
    // The test matters, as Toggle would open a closed box.
    if (m_isOpen)
        Toggle();
    SendToParent(WindowMsg::ComboSelected, index);
}

MsgArg UIComboBoxDefWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::ComboSelected)
        OnChoice(args[0].Int());
    else if (msg == WindowMsg::ShowComboItem && args[0].Int() >= 0) {
        // Changes the label only: the list keeps its selection and the parent gets no
        // ComboSelected.
        ShowItem(args[0].Int());
        Invalidate();
    }
    return UIComboField::OnMsg(sender, msg, args);
}

void UINewComboBoxCtrl::OnCreate(int, int)
{
    // The button is made while the argument is evaluated, hence before AddLabel looks for it.
    AddLabel("(No Select)", AddButton());
}

void UINewComboBoxCtrl::SelectIndex(int index)
{
    // Cleared before the index is checked, so that a drop-down left without a choice also counts
    // as closed and the next Toggle opens it.
    m_isOpen = false;
    if (index < 0)
        return;
    if (const std::string* item = ElementAt(m_items, index))
        ShowText(*item);
    m_selection = index;
    SendToParent(WindowMsg::ComboSelected, index);
    Invalidate();
}

void UINewComboBoxCtrl::SetItemText(int index, std::string_view text)
{
    if (std::string* item = ElementAt(m_items, index)) {
        ShowText(*item = text);
        Invalidate();
    }
}

void UINewComboBoxCtrl::ClearItems()
{
    m_items.clear();
    m_selection = 0;
}

void UINewComboBoxCtrl::OnLBtnDblClk(Point)
{
    SendToParent(WindowMsg::ComboDoubleClicked, m_selection);
}

void UINewComboBoxCtrl::Toggle()
{
    m_isOpen = !m_isOpen;
    // Closing and opening both remove the drop-down first. Its id is shared, so one opened by
    // another field goes too.
    WindowMgr().DeleteWindow(WindowId::ComboBox);
    if (!m_isOpen)
        return;
    auto* window = dynamic_cast<UIComboBoxWnd*>(WindowMgr().MakeWindow(WindowId::ComboBox));
    if (!window)
        return;
    // The lines go in before Select, whose index refers to them. The height is one row for each
    // item, and the window's corner lands on the lower left corner of this field.
    for (const std::string& item : m_items)
        window->SendMsg(nullptr, WindowMsg::AddItem, item);
    window->SendMsg(nullptr, WindowMsg::Select, m_selection);
    window->Resize({Width(), CountOf(m_items) * kDropDownRowHeight});
    window->SetOwnerCtrl(this);
    window->Move(GetGlobalCoor({0, Height()}));
}

MsgArg UINewComboBoxCtrl::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::ComboSelected)
        SelectIndex(args[0].Int());
    return UIComboField::OnMsg(sender, msg, args);
}
