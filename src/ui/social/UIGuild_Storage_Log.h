// The guild storage's log in three tabs (everything, what went in, what came out), ten rows a page. It shows the log
// of the last packet once: closing it forgets the log.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class UIStaticText;
class UITabControl;

class UIGuild_Storage_Log : public UIFrameWnd {
public:
    static constexpr int kRowsPerPage = 10;
    static constexpr int kColumns = 4;

    UIGuild_Storage_Log();
    ~UIGuild_Storage_Log() override;

    void OnCreate(int width, int height) override;
    void OnDraw() override;

    int Tab() const { return m_tab; }
    int Page() const { return m_page; }
    int PageCount(int tab) const { return m_pageCounts[static_cast<size_t>(tab)]; }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void FillRows();

    // Both are taken as the window opens: a log that grows meanwhile shows no more rows.
    std::array<int, 3> m_entryCounts{};
    std::array<int, 3> m_pageCounts{};
    int m_tab = 0;
    int m_page = 1;
    std::array<std::array<UIStaticText*, kColumns>, kRowsPerPage> m_cells{};
    std::vector<int> m_directions; // of the rows shown, for their icons
    UITabControl* m_tabs = nullptr;
};
