// One quest of the player's list in detail, with its hunting targets; and the button that calls up the quest window.
#pragma once

#include "ui/framework/UIFrameWnd.h"

#include <array>

class UIStaticText;
class UITextViewer;

class UIQuestDetailWnd : public UIFrameWnd {
public:
    static constexpr int kMaxTargets = 3;

    void OnCreate(int width, int height) override;
    void OnDraw() override;

    int SelectedTarget() const { return m_selected; }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void ShowQuest(uint32_t questId);
    void Refresh(bool withNames);
    void SelectTarget(int index);
    void OpenTargets();

    UITextViewer* m_description = nullptr;
    UITextViewer* m_summary = nullptr;
    UIStaticText* m_targetLabel = nullptr;
    uint32_t m_questId = 0;
    int m_targetCount = 0;
    int m_selected = 0;
    std::array<uint32_t, kMaxTargets> m_monsters{};
    std::array<int, kMaxTargets> m_counts{};
    std::array<int, 5> m_times{}; // the end: year, month, day, hour and minute
    std::vector<std::string> m_targetNames;
};

class UInQuest_CallWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;

protected:
    void OnCommand(ButtonId id, const MsgArgs& args) override;
};
