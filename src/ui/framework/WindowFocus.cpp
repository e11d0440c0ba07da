// The keyboard focus and the order in which Tab moves it.
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>

namespace {

enum class ChatEdit { Line, WhisperName };

UIWindow* FindChatEdit(ChatEdit which)
{
    return SendToWindow(WindowId::Chat, WindowMsg::GetChatEdit, which).Ptr<UIWindow>();
}

UIWindow* ParentOf(const UIWindow* control)
{
    return control ? control->Parent() : nullptr;
}

// The focus itself counts even where its window has parked it, as the chat window does with its folded input line.
std::vector<UIWindow*> TabStops(const UIWindow* window, const UIWindow* focus)
{
    std::vector<UIWindow*> children;
    if (window)
        children = window->Children();
    std::erase_if(children, [focus](const UIWindow* child) {
        return !child->IsTabStop() && !(child == focus && child->CanGetFocus());
    });
    return children;
}

} // namespace

void UIWindowMgr::SetFocusEdit(UIWindow* window)
{
    const Handle<UIWindow> next = window;
    KillFocusEdit();
    m_focus = next;
    m_focusOffRoot = nullptr; // what it painted on its root before it took the focus is not known
    if (m_focus)
        m_focus->OnSetFocus();
}

void UIWindowMgr::KillFocusEdit()
{
    // A control that reports on losing the focus can make its parent move the focus again.
    if (!m_focus || m_isKillingFocus)
        return;
    m_isKillingFocus = true;
    m_focus->OnKillFocus();
    m_isKillingFocus = false;
}

void UIWindowMgr::FocusChatEdit()
{
    if (UIWindow* edit = FindChatEdit(ChatEdit::Line))
        SetFocusEdit(edit);
}

void UIWindowMgr::FocusAnyEdit()
{
    for (const UIWindow* window : TopLevelWindows()) {
        if (!window->GetShow() || IsQueuedForDeletion(window))
            continue;
        for (UIWindow* child : TabStops(window, nullptr)) {
            if (child->X() > 0 && child->Y() > 0)
                return SetFocusEdit(child);
        }
    }
}

void UIWindowMgr::FocusFirstCtrl()
{
    const std::vector<UIWindow*> stops = TabStops(ParentOf(m_focus.Get()), m_focus.Get());
    SetFocusEdit(stops.empty() ? nullptr : stops.front());
}

void UIWindowMgr::FocusLastCtrl()
{
    const std::vector<UIWindow*> stops = TabStops(ParentOf(m_focus.Get()), m_focus.Get());
    SetFocusEdit(stops.empty() ? nullptr : stops.back());
}

void UIWindowMgr::FocusNextCtrl()
{
    const UIWindow* parent = ParentOf(m_focus.Get());
    SetFocusEdit(parent ? parent->NextFocusableChild(m_focus.Get()) : nullptr);
}

void UIWindowMgr::FocusPrevCtrl()
{
    const UIWindow* parent = ParentOf(m_focus.Get());
    SetFocusEdit(parent ? parent->PrevFocusableChild(m_focus.Get()) : nullptr);
}

bool UIWindowMgr::IsFirstTabStop(const UIWindow* control)
{
    return control && !(control->Parent() && control->Parent()->PrevFocusableChild(control));
}

bool UIWindowMgr::IsLastTabStop(const UIWindow* control)
{
    return control && !(control->Parent() && control->Parent()->NextFocusableChild(control));
}

bool UIWindowMgr::IsChatEditFocused() const
{
    return m_focus && (m_focus == FindChatEdit(ChatEdit::Line) || m_focus == FindChatEdit(ChatEdit::WhisperName));
}

bool UIWindowMgr::IsFocusInOtherWnd() const
{
    const UIWindow* parent = ParentOf(m_focus.Get());
    return parent && parent != GetWindow(WindowId::Chat) && parent->GetShow();
}

void UIWindowMgr::ResetChatEdit()
{
    UIEditable* edit = IsChatEditFocused() ? m_focus->AsEditable() : nullptr;
    if (edit)
        edit->SetText(m_focus == FindChatEdit(ChatEdit::Line) ? std::string() : edit->GetText());
}
