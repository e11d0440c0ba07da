// The party's rules, which its leader may change and a founder chooses, and the box that invites a character.
#pragma once

#include "ui/controls/UICheckBox.h"
#include "ui/framework/UIFrameWnd.h"

class UIEditCtrl;

// One class for the party's settings (window 53) and for founding one (window 207). The height that it is made with
// chooses the layout: the party's, the founder's rules alone, or those with the party's name.
class UIPartySettingWnd : public UIFrameWnd {
public:
    enum class Layout { Party, FoundingOptions, Founding };

    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;

    Layout GetLayout() const { return m_layout; }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    void AddOkAndCancel(int width, int height);

private:
    struct Rule {
        RadioGroup buttons;
        int choice = 0;
    };

    UIRadioBtn* AddRadio(Rule& rule, int label, Point at, bool enabled);
    void AddRule(Rule& rule, int firstLabel, int y, bool enabled);
    void TakeOptions(bool keepTwo);
    void Confirm();
    void Choose(const UIWindow* sender);
    int OffsetY() const;

    Layout m_layout = Layout::Party;
    Rule m_exp;
    Rule m_pickup;
    Rule m_share;
    UIEditCtrl* m_partyName = nullptr; // in the founding layout only
};

// Stays open for one invitation after another, with the last name selected.
class UIPartyInvitationToWnd : public UIPartySettingWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    UIEditCtrl* m_name = nullptr;
};
