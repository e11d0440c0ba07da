// The two choice fields and what they share.
#include "ui/controls/UIComboControls.h"

#include "base/Numeric.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIComboBox.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/Popups.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/UIMenuWnd.h"

int UIComboField::AddParts(std::string_view placeholder)
{
    UIBitmapButton* button = MakeButton(
        *this, {.picture = "basic_interface\\txtbox_btn_", .id = ButtonId::DropButton, .endings = kLettersABC});
    button->Move({Width() - button->Width(), 0});
    m_label = AddChild<UIStaticText>({2, 3, Width() - button->Width(), button->Height()});
    m_label->m_hasShadow = true;
    ShowText(placeholder);
    return button->Height();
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
    const int buttonHeight = AddParts("(NO SELECT)");
    m_list = AddChild<UIComboBoxEx>({0, buttonHeight, width, m_style.listHeight});
    m_list->SetShow(false);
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
    m_isOpen = !m_isOpen;
    m_list->SetShow(m_isOpen);
    Resize({Width(), Height() + (m_isOpen ? m_list->Height() : -m_list->Height())});
    Invalidate();
    m_list->Invalidate();
    if (Parent())
        Parent()->SendMsg(nullptr, WindowMsg::ComboToggled);
}

void UIComboBoxDefWnd::OnChoice(int index)
{
    if (index < 0 || (Parent() && !WindowMgr().IsReplayRecorded(ReplayKind::Interactive, Parent()->Id())))
        return;
    ShowItem(index);
    if (m_isOpen)
        Toggle();
    SendToParent(WindowMsg::ComboSelected, index);
}

MsgArg UIComboBoxDefWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::ComboSelected)
        OnChoice(args[0].Int());
    else if (msg == WindowMsg::ShowComboItem) {
        ShowItem(args[0].Int());
        Invalidate();
    }
    return UIComboField::OnMsg(sender, msg, args);
}

void UINewComboBoxCtrl::OnCreate(int, int)
{
    AddParts("(No Select)");
}

void UINewComboBoxCtrl::SelectIndex(int index)
{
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
    WindowMgr().DeleteWindow(WindowId::ComboBox);
    if (!m_isOpen)
        return;
    const Rect below = Rect::Of(GetGlobalCoor({0, Height()}), {Width(), CountOf(m_items) * kDropDownRowHeight});
    if (auto* window = dynamic_cast<UIComboBoxWnd*>(OpenDropDown(WindowId::NoOwner, below, m_items, m_selection)))
        window->SetOwnerCtrl(this);
}

MsgArg UINewComboBoxCtrl::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::ComboSelected)
        SelectIndex(args[0].Int());
    return UIComboField::OnMsg(sender, msg, args);
}
