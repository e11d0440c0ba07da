// Three more pages of the guild window: the expelled members with their reasons, the guild notice that the master
// writes, and a summary list that no tab leads to.
#pragma once

#include "ui/social/UIGuildWnd.h"

class UIBitmapButton;
class UIEditCtrlVarId;

// A page that shows one of the guild store's lists as it is, a row for each entry.
class UIGuildListPage : public UIGuildWnd {
public:
    void OnLBtnDown(Point at) override;
    void OnWheel(int notches) override;
    int SelectedIndex() const { return m_selected; }

protected:
    explicit UIGuildListPage(const GuildTable& table) : m_table(table) {}

    virtual int RowCount() const = 0;
    void UpdateScrollBar() { m_scroller.SetRows(RowCount(), m_table.visibleRows); }
    // Past the last entry shown. The store's list may have grown since the scroll range was last set: the summary
    // page keeps its range from the opening, and shows the entries that came after it all the same.
    int ShownEnd() const { return std::min(m_scroller.First() + m_table.visibleRows, RowCount()); }
    // The row texts follow the scroll position and the store's list.
    virtual void PlaceRowTexts() = 0;
    void OnScrolled() override;

    const GuildTable& m_table;
    int m_selected = 0;
};

class UIGuildBanishedMemberWnd : public UIGuildListPage {
public:
    UIGuildBanishedMemberWnd();

    int GetPageIndex() const override { return 4; }
    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    int RowCount() const override;
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void PlaceRowTexts() override;

private:
    GuildRowTexts m_names, m_reasons;
};

class UIGuildTotalInfoWnd : public UIGuildListPage {
public:
    UIGuildTotalInfoWnd();

    int GetPageIndex() const override { return 6; }
    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    int RowCount() const override;
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void PlaceRowTexts() override;

private:
    GuildRowTexts m_names;
};

class UIGuildNoticeWnd : public UIGuildWnd {
public:
    static constexpr int kBodyLines = 9;
    static constexpr ButtonId kSubject{244};
    static constexpr ButtonId kBody{245};
    static constexpr ButtonId kSend{240};

    int GetPageIndex() const override { return 5; }
    void OnCreate(int width, int height) override;
    void OnDraw() override;

    // The body lines that are not empty, each followed by a space.
    std::string JoinedBody() const;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void PlaceSendButton();

    UIEditCtrlVarId* m_subject = nullptr;
    std::array<UIEditCtrlVarId*, kBodyLines> m_body{};
    UIBitmapButton* m_send = nullptr;
    bool m_subjectTouched = false;
    bool m_bodyTouched = false;
};
