// Choice fields: a box with a drop button. The player's choice reaches the parent as ComboSelected(index).
#pragma once

#include "ui/framework/UIWindow.h"

class UIComboBoxEx;
class UIStaticText;

struct ComboStyle {
    Bgr background = kWhite;
    Bgr frameColour = kBlack;
    bool hasFrame = true;
    int listHeight = 40; // of a UIComboBoxDefWnd's list
};

class UIComboField : public UIWindow {
public:
    explicit UIComboField(const ComboStyle& style = {}) : m_style(style) {}

    ComboStyle m_style;

    const std::string& GetText() const;
    bool IsOpen() const { return m_isOpen; }

    void Invalidate() override;
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    virtual void Toggle() = 0;

    int AddButton(); // gives its height
    void AddLabel(std::string_view placeholder, int buttonHeight);
    void ShowText(std::string_view text);

    bool m_isOpen = false;

private:
    UIStaticText* m_label = nullptr;
};

// Opens by growing: its list lies inside it, under the box. The parent hears ComboToggled each time.
class UIComboBoxDefWnd : public UIComboField {
public:
    using UIComboField::UIComboField;

    void AddItem(std::string_view text, Bgr colour = kBlack);
    void SelectItem(int index); // without telling the parent
    void ClearItems();
    UIComboBoxEx& List() const { return *m_list; }

    void OnCreate(int width, int height) override;
    void OnLBtnUp(Point at) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    void Toggle() override;
    void ShowItem(int index);
    void OnChoice(int index);

    UIComboBoxEx* m_list = nullptr;
};

// Opens the shared drop-down window under itself. A double click tells the parent ComboDoubleClicked.
class UINewComboBoxCtrl : public UIComboField {
public:
    using UIComboField::UIComboField;

    void AddItem(std::string_view text) { m_items.emplace_back(text); }
    void SelectIndex(int index); // and tells the parent
    void SetItemText(int index, std::string_view text);
    void ClearItems();
    int Selection() const { return m_selection; }

    void OnCreate(int width, int height) override;
    void OnLBtnDblClk(Point at) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    void Toggle() override;

    TextLines m_items;
    int m_selection = 0;
};
