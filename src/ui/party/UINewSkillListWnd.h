// The skill window: the player's skills by job tier, as a tree of cells or as a list, where raises are planned against
// the free points before they are sent, and where the level that a skill is used at is chosen.
//
// The window plans on its own copies of the session's tier lists; the last tab shows the other skills, which are the
// session's own list and are never planned on.
#pragma once

#include "session/PlayerState.h"
#include "session/SkillList.h"
#include "ui/framework/UIFrameWnd.h"

#include <array>
#include <vector>

class UIBitmapButton;
class UICheckBox;
class UITabControl;

class UINewSkillListWnd : public UIFrameWnd {
public:
    static constexpr int kTreeColumns = 7;
    static constexpr int kTreeRows = 6;
    static constexpr int kCells = kTreeColumns * kTreeRows;
    static constexpr int kRaiseButtons = 10;
    static constexpr int kOtherSkills = -1; // the tier of the last tab
    static constexpr int kListRow = 32;     // pixels
    static constexpr int kTreeCellWidth = 68;
    static constexpr int kTreeCellHeight = 56;

    UINewSkillListWnd();

    void OnCreate(int width, int height) override;
    void OnAnimationFrame() override;
    void OnPreDraw() override;
    void OnDraw() override;
    void OnMouseHover(Point at) override;
    void OnWheel(int notches) override;
    void OnLBtnDown(Point at) override;
    void OnLBtnUp(Point at) override;
    void OnLBtnDblClk(Point at) override;
    void OnRBtnUp(Point at) override;

    bool IsTreeMode() const;
    int FreePoints() const { return m_freePoints; }
    int CurrentTab() const { return m_currentTab; }
    const std::vector<int>& TabTiers() const { return m_tabTiers; }
    const SkillList& GetTabList(int tab, bool fromSession = false) const;
    bool IsInSkillArea(Point at) const;
    int GetCellAt(Point at) const;
    // A cell's place on the window: the top left corner of its icon.
    Point CellIcon(int cell) const;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    void OnScrolled() override;

private:
    // The use level that a row shows: the chosen one, or its own when none is chosen within it.
    static int ShownUseLevel(const SKILL_INFO& skill);
    SkillList& ListOf(int tab, bool fromSession);
    SKILL_INFO GetSkillAt(int cell, bool fromSession) const;
    SKILL_INFO GetListRow(int row) const;
    SKILL_INFO FindSkill(int skillId) const; // in the working lists, then the other skills
    void SetSkillLevel(int skillId, int level);
    bool IsLearned(int skillId) const;
    bool IsOtherTab(int tab) const { return tab == static_cast<int>(m_tabTiers.size()) - 1; }
    bool IsNeeded(int skillId) const;
    std::string GetNeedLevelText(int skillId) const;

    void FillTabs();
    void SelectTab(int tab);
    void SelectNextTab();
    void ResizeForMode();
    void OnResize(const MsgArgs& request);
    void UpdateScroll();
    void UpdateButtons();
    void ShowNeeds();
    void ClearNeeds();
    void TrackDescription(Point at, bool counts);
    void StepUseLevel(int id);
    void AfterRaise();

    bool RaiseSkill(int skillId);
    bool RaiseInList(int skillId);
    void ReloadSkills();
    void ApplySkillPoints();

    void DrawBars();
    void DrawTitle();
    int DrawPoints(); // gives where its text ends
    void DrawHeldPoints(int pointsEnd);
    void DrawList();
    void DrawTree();
    void DrawTreeCell(const SKILL_INFO& skill, int position);
    // The figure in the corner, which moves on by itself.
    struct Corner {
        CharacterLook look;
        int frame = -1;
        bool operator==(const Corner&) const = default;
    };
    int SitFrame();
    Corner CornerNow();
    void DrawCharacter();
    int FrameLeft() const; // where the frame begins, right of the tabs

    UITabControl* m_tabs = nullptr;
    std::array<UIBitmapButton*, kRaiseButtons> m_raiseButtons{};
    std::array<UIBitmapButton*, kCells> m_lowerArrows{};
    std::array<UIBitmapButton*, kCells> m_higherArrows{};
    UIBitmapButton* m_apply = nullptr;
    UIBitmapButton* m_reset = nullptr;
    UICheckBox* m_descriptionBox = nullptr;
    UIWindow* m_grip = nullptr;

    std::vector<int> m_tabTiers; // the tier each tab shows, the other skills last
    int m_hoverCell = -1;
    int m_currentTab = 0;
    int m_columns = 1;
    int m_visibleRows = 1;
    int m_areaTop = 20;
    int m_bottomBar = 32;
    int m_freePoints = 0;
    bool m_isFullRedraw = true;
    bool m_isAnimationDue = false;
    Corner m_paintedCorner;
    bool m_areRaisesPlanned = false;
    uint32_t m_animationStart = 0;
    std::array<SkillList, kSkillTreeTabCount> m_working;
    std::vector<NeededSkill> m_needs;  // the skill under study, after the skills it needs
    std::vector<NeededSkill> m_raises; // planned levels, by skill
    bool m_isPinned = false;
    int m_pinnedCell = -1;
};
