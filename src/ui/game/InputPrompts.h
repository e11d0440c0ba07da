// Small windows that ask for one number or one line and hand it to the in-game mode.
#pragma once

#include "gamemode/GameMsg.h"
#include "gamemode/GameRecords.h"
#include "ui/framework/UIFrameWnd.h"

class UIEditCtrl;
class UIStaticText;

// A box with an edit and OK beside it.
class UILinePromptWnd : public UIFrameWnd {
public:
    void OnDraw() override { DrawSysBox(); }

protected:
    void AddLine(int width, int maxLength, std::string_view text = {});

    UIEditCtrl* m_edit = nullptr;
};

class UINpcEditDialogWnd : public UILinePromptWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

    int m_npcId = -1;
};

class UINpcTextEditDialogWnd : public UINpcEditDialogWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override { DrawSysBox(); }

protected:
    void OnCommand(ButtonId id, const MsgArgs& args) override;
};

// Has no window id: see AskForAmount.
class UICntWnd : public UILinePromptWnd {
public:
    void OnCreate(int width, int height) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    UIStaticText* m_caption = nullptr;
    GameMsg m_reply = GameMsg::Ignored;
    MsgArg m_subject; // an integer or nothing, sent after the amount
};

// The amount comes back as the message's first argument, and the subject, when there is one, as its second.
void AskForAmount(GameMsg reply, std::string_view caption, int amount = 1, const MsgArg& subject = kNoArg);

// What a talking trap is to say.
class UITalkboxTrapInputWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    UIEditCtrl* m_edit = nullptr;
    GROUND_SKILL_USE m_trap;
};
