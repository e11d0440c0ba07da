// A private conversation with one other character. The manager keeps one for each partner's name.
#pragma once

#include "ui/game/chat/ChatParts.h"

class UIWhisperWnd : public UIChatFrameWnd {
public:
    // The mark says what the partner is to the player; the code tells namesakes apart. Either may be empty.
    UIWhisperWnd(std::string partner, std::string_view mark, std::string code);

    const std::string& Title() const { return m_title; }
    UIChatHisBox& History() const { return *m_history; }

    void OnCreate(int width, int height) override;
    void StoreInfo() override;
    void OnLBtnDblClk(Point at) override;
    void OnRBtnUp(Point at) override;
    void OnDraw() override;
    void DrawTransBackground() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    // What the entries of the last menu do; the mode gets the choice and hands a save back by its index.
    enum class MenuKind { SaveLog = 11, AddFriend = 21 };

    void LayoutControls();
    void SendTypedLine();
    void OpenMenu();
    void SaveLog();

    std::string m_partner;
    std::string m_code;
    std::string m_title;
    UIChatEditCtrl* m_edit = nullptr;
    UIChatHisBox* m_history = nullptr;
    std::vector<MenuKind> m_menuKinds;
};
