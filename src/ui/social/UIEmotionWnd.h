// The ten chat macros on Alt+1 to Alt+0, and the list of emotions whose words can be put into them.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class UIEditCtrl2;
class UISpriteButton;
class UIStaticText;
class UITextButton;

class UIEmotionWnd : public UIFrameWnd {
public:
    static constexpr int kMacroCount = 10;
    static constexpr ButtonId kList{246};

    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void StoreInfo() override; // and saves the macros

    // Index -1 is whichever macro has the keyboard; nothing when none has.
    void SetEditText(std::string_view text, int index);
    void SaveMacros();

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    std::array<UIEditCtrl2*, kMacroCount> m_edits{};
};

class UIEmotionListWnd : public UIFrameWnd {
public:
    static constexpr int kPageSize = 30;
    static constexpr ButtonId kPreviousPage = ButtonId::PreviousPage;
    static constexpr ButtonId kNextPage = ButtonId::NextPage;

    UIEmotionListWnd();

    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnProcess() override;
    void OnMouseMove(Point at) override;
    void OnLBtnDown(Point at) override;
    void OnLBtnDblClk(Point at) override;

    int Count() const { return m_count; }
    int Page() const { return m_page; }
    int PageCount() const { return m_pageCount; }
    // Where the page shows an emotion, counted on the page; none for one of another page.
    std::optional<Point> IconCentre(int indexOnPage) const;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    int Columns() const;
    std::optional<int> EmotionAt(Point at) const; // counted on the page
    void LayOutPage();
    std::string PageText() const;

    int m_count = 0;
    int m_pageCount = 0;
    int m_page = 1;
    int m_hovered = -1;
    std::vector<UISpriteButton*> m_buttons;
    UITextButton* m_previous = nullptr;
    UITextButton* m_next = nullptr;
};
