// The guild's skills with the points left to spend. The master raises them; anyone uses one or reads about it.
#pragma once

#include "script/SkillInfo.h"
#include "ui/social/UIGuildWnd.h"

class UIBitmapButton;

class UIGuildSkillWnd : public UIGuildWnd {
public:
    static constexpr int kRows = 7;
    static constexpr int kRowPitch = 34;
    static constexpr ButtonId kLevelDown{216};
    static constexpr ButtonId kLevelUp{223};
    static constexpr ButtonId kUse = ButtonId::Ok;

    int GetPageIndex() const override { return 3; }
    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnRBtnDown(Point at) override;
    void OnRBtnUp(Point at) override;
    void OnWheel(int notches) override;

    const std::vector<SKILL_INFO>& Skills() const { return m_skills; }
    int SelectedIndex() const { return m_selected; }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    enum class Command { Describe = 3, Rename = 14 };

    void Reload();
    void PlaceLevelUpButtons();
    std::optional<int> HitTest(Point at) const;
    const SKILL_INFO* SkillOfRow(int row) const;
    void StepUseLevel(int row, int step);
    void OpenMenu();

    std::vector<SKILL_INFO> m_skills;
    std::array<UIBitmapButton*, kRows> m_levelUp{};
    std::array<UIBitmapButton*, kRows> m_down{};
    std::array<UIBitmapButton*, kRows> m_up{};
    ContextMenu<Command> m_menu;
    int m_selected = -1;
    int m_menuSkillId = 0; // the skill that the menu was opened for, which a refresh cannot change
};
