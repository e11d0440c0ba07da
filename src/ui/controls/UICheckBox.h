// The controls that are on or off: check boxes and radio buttons.
#pragma once

#include "ui/controls/UISeeThroughCtrl.h"

// A press flips it and sends Command with its id and the new state.
class UICheckBox : public UISeeThroughCtrl {
public:
    static constexpr std::string_view kOnPicture = "checkbox_1.bmp";
    static constexpr std::string_view kOffPicture = "checkbox_0.bmp";

    bool m_isDisabled = false;     // it vanishes and ignores the mouse
    std::optional<int> m_secondId; // sent as CheckBoxClicked after each click

    // With the standard pictures, and as large as they and the label are.
    explicit UICheckBox(ButtonId id = ButtonId::CheckBox, bool checked = false, std::string_view label = {});

    void SetBitmaps(std::string_view on, std::string_view off); // takes the first one's size
    void SetBitmapsAndText(std::string_view on, std::string_view off, std::string_view label);
    void SetToolTip(std::string_view text) { m_tooltip = text; }
    void SetHidden(bool hidden);

    bool IsChecked() const { return m_isChecked; }
    void SetCheck(bool checked);       // silently
    void SetCheckNotify(bool checked); // as if the player had

    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnMouseHover(Point at) override;
    void OnMouseShape(Point at) override;

private:
    std::string m_onPicture;
    std::string m_offPicture;
    std::string m_label;
    std::string m_tooltip;
    bool m_isHidden = false; // draws nothing, even when shown
    bool m_isChecked = false;
};

// One choice of a group. A press only sends Command: the parent switches the group over.
class UIRadioBtn : public UISeeThroughCtrl {
public:
    bool m_isEnabled = true;
    bool m_hasAlternateLook = false;

    // As large as its picture and label are.
    explicit UIRadioBtn(std::string_view label = {}, ButtonId id = ButtonId::Radio);

    void SetText(std::string_view label);
    bool IsChecked() const { return m_isChecked; }
    void SetCheck(bool checked); // what the message SetState does

    void OnDraw() override;
    void OnLBtnDown(Point at) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    std::string m_label;
    bool m_isChecked = false;
};

// Radio buttons of which at most one is on. The buttons belong to their window.
class RadioGroup {
public:
    UIRadioBtn* Add(UIRadioBtn* button) { return m_buttons.emplace_back(button); }
    void Select(int index); // out of range switches all off
    // For the sender of a Command. False, and nothing changes, when it is not of this group.
    bool SelectSender(const UIWindow* sender);
    int Selected() const; // -1 for none

private:
    std::vector<UIRadioBtn*> m_buttons;
};
