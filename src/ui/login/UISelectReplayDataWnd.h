// The chooser of a replay file to play: the files of the folder "Replay" and what the selected one holds.
//
// The log-in mode fills it with AddItem lines, one for each file of the file list in its order, then selects one.
#pragma once

#include "ui/framework/UIFrameWnd.h"

#include <array>

class UIReplayListBox;
class UIStaticText;

class UISelectReplayDataWnd : public UIFrameWnd {
public:
    static constexpr int kInfoLines = 5;

    void OnCreate(int width, int height) override;
    void OnDraw() override;

    const UIReplayListBox& List() const { return *m_list; }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void ShowFileInfo();
    void Play();

    UIReplayListBox* m_list = nullptr;
    UIBitmapButton* m_exitButton = nullptr;
    std::array<UIStaticText*, kInfoLines> m_info{};
};
