// The older quest list: a row for each quest of the player, on three tabs for the active, the inactive and all.
// It borrows the item windows' frame, scrolling and grip, but lists the session's quests directly.
#pragma once

#include "ui/item/UIItemBaseWnd.h"

class UICheckBox;
class UIStaticText;
class UITab;
struct QUEST_INFO;

class UIQuestWnd : public UIItemBaseWnd {
public:
    static constexpr int kRowHeight = 40;

    UIQuestWnd() { m_altButtonBar = 2; }

    bool IsStatusWnd() const override { return true; }
    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnLBtnDblClk(Point at) override;
    void OnMouseHover(Point) override {}
    void OnRBtnDown(Point at) override;
    void StoreInfo() override;

    int CurrentTab() const { return m_curTab; }
    uint32_t SelectedQuest() const { return m_selQuestId; }
    int VisibleRows() const { return RowCount(); }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    ResizeRule SizeRule() const override;
    void Arrange() override;
    void OnScrolled() override { Invalidate(); }

private:
    std::vector<const QUEST_INFO*> TabQuests() const;
    const QUEST_INFO* QuestAt(Point at) const;
    void ShowTab(int tab);
    void Refresh();
    void ViewSelected() const;
    void ToggleTracker();

    UITab* m_tabs = nullptr;
    UICheckBox* m_trackerBox = nullptr;
    UIStaticText* m_trackerLabel = nullptr;
    int m_orgHeight = 0;
    int m_curTab = 0;
    uint32_t m_selQuestId = 0;
};
