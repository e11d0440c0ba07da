// Browsing and filling the histories of lines and names.
#include "ui/controls/UIChatEditCtrl.h"

#include <algorithm>

namespace {

constexpr size_t kMostEntries = 30;

} // namespace

MsgArg UIHistoryEditCtrl::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::KeyUp && !m_history.empty()) {
        if (!IsBrowsing())
            OnBrowsingStarts();
        ShowEntry(m_index > 0 ? m_index - 1 : 0);
    } else if (msg == WindowMsg::KeyDown && IsBrowsing()) {
        ShowEntry(m_index + 1);
    } else {
        return UIEditCtrl::OnMsg(sender, msg, args);
    }
    return {};
}

void UIHistoryEditCtrl::ShowEntry(size_t index)
{
    m_index = index;
    SetText(IsBrowsing() ? m_history[index] : m_unsent);
    // Reloads the input line and selects the line shown; the line belongs to another control while this one has
    // no focus.
    if (HasFocus())
        OnSetFocus();
}

void UIHistoryEditCtrl::Append(std::string entry)
{
    if (!IsBrowsing() && m_history.size() >= kMostEntries)
        m_history.erase(m_history.begin());
    m_index = m_history.size();
    m_history.push_back(std::move(entry));
}

void UIChatEditCtrl::AddToHistory()
{
    if (GetTextLength() == 0)
        return;
    if (IsBrowsing())
        m_history[m_index] = GetText();
    else
        Append(GetText());
    // After a recalled line the next one shows; the line that was being typed before browsing stays for Down.
    ++m_index;
    SetText(IsBrowsing() ? m_history[m_index] : std::string());
}

void UIChatEditCtrl::OnLBtnDown(Point at)
{
    UIEditCtrl::OnLBtnDown(at);
    if (Parent())
        Parent()->OnLBtnDown(at + Position());
}

int UIWhisperEditCtrl::AddName(std::string_view name)
{
    const auto index = static_cast<size_t>(std::ranges::find(m_history, name) - m_history.begin());
    if (index == m_history.size()) {
        // From the last name, as from past the names, the player is taken past the new one.
        if (m_index + 1 >= m_history.size())
            m_index = index + 1;
        m_history.emplace_back(name);
    }
    return static_cast<int>(index);
}

void UIWhisperEditCtrl::RemoveName(std::string_view name)
{
    const auto found = std::ranges::find(m_history, name);
    if (found == m_history.end())
        return;
    const auto index = static_cast<size_t>(found - m_history.begin());
    m_history.erase(found);
    if (index == m_index)
        m_index = m_history.size();
    else if (index < m_index)
        --m_index;
}

void UIWhisperEditCtrl::ShowName(int index)
{
    if (static_cast<size_t>(index) <= m_history.size())
        ShowEntry(index);
}

void UIWhisperEditCtrl::SetText(std::string_view text)
{
    UIEditCtrl::SetText(text);
    if (text.empty())
        m_index = m_history.size();
}

void UIWhisperEditCtrl::OnKillFocus()
{
    AddToNameList();
    UIEditCtrl::OnKillFocus();
}

void UIWhisperEditCtrl::AddToNameList()
{
    const std::string name = GetText();
    if (name.empty()) {
        m_index = m_history.size();
    } else if (std::ranges::find(m_history, name) == m_history.end()) {
        Append(name);
        // Shown afresh from its start, as a recalled name is.
        SetText(m_history[m_index]);
    }
}
