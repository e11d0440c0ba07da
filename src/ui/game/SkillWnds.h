// Two small windows about one skill: its description beside the skill under the pointer, and a box for a new name.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class UIEditCtrl;
class UITextViewer;

// Sized to its text; the skill windows place it.
class UISkillDescribeWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;
    bool HasTransBackground() const override { return true; }

    int ShownSkill() const { return m_skillId; }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    bool ShowSkill(int skillId, int canRaise, int level, int fromSkillTree);

    UIBitmapButton* m_close = nullptr;
    UITextViewer* m_viewer = nullptr;
    int m_skillId = -1;
};

class UISkillNameChangeWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    UIEditCtrl* m_name = nullptr;
    int m_skillId = -1;
    std::string m_currentName;
};
