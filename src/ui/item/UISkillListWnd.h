// The skill list of a companion: a row for each skill, where it is used, raised, dragged to a shortcut slot, or set
// to be used at a lower level.
#pragma once

#include "script/SkillInfo.h"
#include "ui/framework/Popups.h"
#include "ui/framework/UIFrameWnd.h"

#include <list>

// Declares one window class that serves three owners, the player, the homunculus and the
// mercenary, told apart by the value given to the constructor. The window works on its own
// filtered copy of the session's skills, and rows in view become positions in that copy through
// the scroller inherited from the frame window.
class SkillList;

class UISkillListWnd : public UIFrameWnd {
public:
    // The values index the table of titles and window ids, so they must stay 0, 1 and 2 in this
    // order.
    enum class Owner : int { Player = 0, Homunculus = 1, Mercenary = 2 };

    static constexpr int kRowHeight = 32;
    // The number of row buttons made of each kind, and so the limit for m_rowCount.
    static constexpr int kMostRows = 7;

    explicit UISkillListWnd(Owner owner) : m_owner(owner) {}

    bool IsStatusWnd() const override { return true; }
    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnLBtnDblClk(Point at) override;
    void OnMouseHover(Point at) override;
    void OnRBtnDown(Point at) override;
    void OnRBtnUp(Point at) override;
    void OnWheel(int notches) override;

    const std::list<SKILL_INFO>& Skills() const { return m_skills; }
    int RowCount() const { return m_rowCount; }
    int Selected() const { return m_selected; }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    enum class MenuCommand { Describe = 3, Rename = 14 };

    const SkillList& SessionList() const;
    int SkillPoints() const;
    int UseLevel(int skillId) const;
    void SetUseLevel(int skillId, int level) const;
    WindowId OwnId() const;

    void Refresh();
    void ApplyLayout(const MsgArg& record);
    void ResizeTo(const MsgArgs& request);
    void UpdateRowButtons();
    void UpdateScroll();

    // An invalid record where there is none.
    SKILL_INFO SkillAt(int position) const;
    // Row 0 is the topmost in view, not the first of the list.
    SKILL_INFO SkillInRow(int row) const { return SkillAt(m_scroller.First() + row); }
    int GetSkillPosAt(Point at) const;

    void LevelUp(int row);
    void StepUseLevel(int row, int step);
    void UseSelected();
    void Use(const SKILL_INFO& skill);
    void OpenMenu();
    void RunMenuEntry(int entry);

    void DrawTitle();
    void DrawRows();
    void DrawRow(const SKILL_INFO& skill, int row);

    const Owner m_owner;
    // A position in m_skills, not a row in view. It may be -1 or past the end, and both select
    // nothing.
    int m_selected = -1;
    // How many whole rows fit the present height, even if the list is shorter.
    int m_rowCount = 0;
    // Copies, refilled by Refresh; a change in the session does not show in them before that.
    std::list<SKILL_INFO> m_skills;
    ContextMenu<MenuCommand> m_menu;
};
