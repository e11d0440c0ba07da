// The quest book: a column of seven tabs, the list of the chosen tab, the pane of the quest clicked last, and the
// switch of the on-screen quest tracker.
#pragma once

#include "ui/framework/UIFrameWnd.h"

#include <array>

class UICheckBox;
class UIQuestFildMain;
class UIQuestInfoWnd;
class UIQuestListWnd;
class UITabControl;

class UINewQuestWnd : public UIFrameWnd {
public:
    static constexpr int kTabCount = 7;
    static constexpr int kFrontPageTab = 6;
    static constexpr int kListCount = 6;

    UINewQuestWnd();

    void ShowQuestInfo(int questId);
    void LayoutCurrentList();
    UIQuestListWnd* GetListWnd(int tab) const;
    int CurrentTab() const { return m_currentTab; }

    bool IsStatusWnd() const override { return true; }
    void StoreInfo() override;
    void OnCreate(int width, int height) override;
    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void SelectTab(int tab);
    void ToggleHeight();
    void SetTrackerShown(bool shown);

    std::array<std::string, kTabCount> m_tabLabels;
    UITabControl* m_tabs = nullptr;
    std::array<UIQuestListWnd*, kListCount> m_lists{};
    UIQuestInfoWnd* m_info = nullptr;
    UIQuestFildMain* m_frontPage = nullptr;
    UICheckBox* m_trackerBox = nullptr;
    int m_currentTab = 0;
    int m_unfoldedHeight = 0;
    int m_visibleRows = 0; // of the empty item rows
    int m_stateValue = 1;  // carried in the saved layout, unchanged
};
