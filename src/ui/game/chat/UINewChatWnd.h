// The main chat window: a history for each tab, above the line that the player types into.
#pragma once

#include "ui/framework/ChatLines.h"
#include "ui/game/chat/ChatParts.h"

class UISubChatHisWnd;
class UITabControl;
class UIWhisperEditCtrl;

class UINewChatWnd : public UIChatFrameWnd {
public:
    static constexpr int kTopLevel = 15;

    UINewChatWnd();

    // Each level is one more line of history; 0 leaves only the input line. Out of range wraps round.
    int HeightLevel() const { return m_level; }
    void SetHeightLevel(int level);
    void SetStickOn(bool on); // off folds the history away and holds it there
    void UpdateInputLine();
    void ToggleInputLine();
    void SaveChatLogs();
    // The tabs and detached windows with their names, options and places, as a script for the next start.
    static void SaveLayoutFile();

    int CurrentTab() const { return m_currentTab; }
    UIChatHisBox* History(int tab) const; // null when there is no such tab

    void OnCreate(int width, int height) override;
    void Move(Point to) override;
    void SetShow(bool show) override;
    void StoreInfo() override; // and writes the layout file
    void OnLBtnDown(Point at) override;
    void OnPreDraw() override;
    void OnDraw() override;
    void DrawTransBackground() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    static constexpr int kInputHeight = 24;

    enum class DropDown { WhisperNames, ChatTargets };

    // Layout (UINewChatWnd.cpp)
    void CreateInputLine();
    void LayoutTitleButtons();
    void PlaceHistories();
    void RestorePlace();
    void StepHeight(bool grows);
    void DragHeight(int height);
    Size HistorySize() const;
    int LockX() const { return Width() - 20; }
    int ChatModeX() const;
    int TabWidth() const;
    void DrawHistoryEdges();

    // Lines and tabs (ChatWndMessages.cpp)
    void SendTypedLine();
    void AddChatLine(const std::string& text, Bgr colour, ChatKind kind, std::string_view speaker);
    void OpenWhisperNames();
    void OpenChatTargets();
    void ChooseWhisperName(int index);
    void ChooseChatTarget(int index);
    UIChatHisBox* AddTabControls(std::string_view name);
    void RemoveCurrentTabControls();
    void SelectTab(int tab);
    void ShowCurrentTab();
    void RenameCurrentTab(const std::string& name);
    void AddNewTab();
    void CloseCurrentTab();
    void DetachCurrentTab(bool isDragged);
    void Attach(UISubChatHisWnd* window);

    int m_level = 0;
    int m_levelWhenStuck = 0;
    int m_currentTab = 0;
    DropDown m_dropDown = DropDown::WhisperNames;

    UITabControl* m_tabs = nullptr;
    std::vector<UIChatHisBox*> m_histories; // in the order of the tabs
    UIBitmapButton* m_closeTabButton = nullptr;
    UIBitmapButton* m_newTabButton = nullptr;
    UIBitmapButton* m_detachButton = nullptr;
    UIBitmapButton* m_optionsButton = nullptr;
    UIChatEditCtrl* m_chatEdit = nullptr;
    UIWhisperEditCtrl* m_whisperEdit = nullptr;
    UIResizer* m_inputGrip = nullptr;
};

constexpr ButtonId kNewChatTab{337};
