// The chat's two edit controls, which remember what was typed. Up and Down bring it back.
#pragma once

#include "ui/controls/UIEditCtrl.h"

class UIHistoryEditCtrl : public UIEditCtrl {
public:
    using UIEditCtrl::UIEditCtrl;

    const TextLines& History() const { return m_history; } // the oldest first

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

    bool IsBrowsing() const { return m_index < m_history.size(); }
    void Append(std::string entry); // and points at it
    void ShowEntry(size_t index);

    TextLines m_history;
    size_t m_index = 0;   // the number of entries when not browsing
    std::string m_unsent; // what Down gives after the newest entry

private:
    virtual void OnBrowsingStarts() {}
};

class UIChatEditCtrl : public UIHistoryEditCtrl {
public:
    using UIHistoryEditCtrl::UIHistoryEditCtrl;

    // The owner calls it on Submit, after taking the line. A recalled line is replaced by its edited form.
    void AddToHistory();

    void OnLBtnDown(Point at) override; // also reaches the parent

private:
    void OnBrowsingStarts() override { m_unsent = GetText(); }
};

// Remembers its name when it loses the focus.
class UIWhisperEditCtrl : public UIHistoryEditCtrl {
public:
    using UIHistoryEditCtrl::UIHistoryEditCtrl;

    int AddName(std::string_view name); // unless it is listed; gives its index
    void RemoveName(std::string_view name);
    // The index after the last name stands for no name.
    int CurrentName() const { return static_cast<int>(m_index); }
    void ShowName(int index);

    void SetText(std::string_view text) override;
    void OnKillFocus() override;

private:
    void AddToNameList();
};
