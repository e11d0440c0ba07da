// The route guide's window: a search by kind and text, the list of what was found or of a route file's places, the
// list of the guide's steps, and a box with the target's map or figure. Shrunk, it is a strip with the guide's text,
// and the world map holds its search bar. And the page of help texts beside it.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class UICheckBox;
class UIComboBoxDefWnd;
class UIEditCtrl;
class UIListBoxNavi;

class UINavigationWnd : public UIFrameWnd {
public:
    static constexpr int kWideWidth = 360;
    static constexpr int kNarrowWidth = 228;
    static constexpr int kLeastHeight = 174;
    static constexpr int kMostHeight = 500;

    UINavigationWnd();

    void OnCreate(int width, int height) override;
    void OnOpened() override { Refresh(); }
    void OnPreDraw() override;
    void OnDraw() override;
    void OnLBtnUp(Point at) override;
    void StoreInfo() override;

    void Refresh();
    void FillRouteList();
    void FillGuideList();
    void UpdateGuideText(int guideMode);
    void UpdateLayout();
    void ShowLists();
    void SetHeight(int height);
    // A route file of the "Navigationdata" folder, by its place in the list last shown.
    bool LoadNavigationData(int index);
    void ClearFileList() { m_fileList.clear(); }
    static std::string GetLevelText(int level);

    const std::string& TitleText() const { return m_titleText; }
    const std::string& GuideText() const { return m_guideText; }
    UIListBoxNavi& RouteList() const { return *m_routeList; }
    UIListBoxNavi& GuideList() const { return *m_guideList; }
    const std::vector<std::string>& FileList() const { return m_fileList; }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    bool IsDocked() const;
    bool IsWide() const;
    void Start();
    void SwitchPanel();
    void CloseGuide();
    void Search();
    void SelectLine(ButtonId list, const MsgArgs& args);
    void ShowFileList();
    void SetOption(const UIWindow* box, bool on);
    void DrawTargetBox();
    void AddLine(ButtonId list, std::string text);
    void AddGuideLine(std::string text);

    std::string m_titleText;
    std::string m_guideText;
    std::vector<std::string> m_fileList;

    UIComboBoxDefWnd* m_kindCombo = nullptr;
    UIEditCtrl* m_searchEdit = nullptr;
    UIListBoxNavi* m_routeList = nullptr;
    UIListBoxNavi* m_guideList = nullptr;
    std::array<UICheckBox*, 3> m_options{}; // route options 1 to 3
    std::array<UIWindow*, 6> m_buttons{};   // as kButtons
    UIWindow* m_helpButton = nullptr;
    UIWindow* m_grip = nullptr;
};

class UINavigationHelpWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    void OnCommand(ButtonId id, const MsgArgs& args) override;
};
