// A chat tab that has become a window of its own, and the two switches that hang on the chat window's corner.
#pragma once

#include "ui/game/chat/ChatParts.h"
#include "ui/game/chat/ChatTabs.h"

class UIEditCtrl;

class UISubChatHisWnd : public UIChatFrameWnd {
public:
    // Its key among the manager's sub chat windows. The two that are made by window id have no record.
    ChatTabKey RecordKey() const;
    UIChatHisBox& History() const { return *m_history; }

    void OnCreate(int width, int height) override;
    void Resize(Size size) override;
    void Move(Point to) override;
    void OnLBtnDown(Point at) override;
    void OnLBtnDblClk(Point at) override;
    void OnLBtnUp(Point at) override;
    void OnDraw() override;
    void DrawTransBackground() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    int TitleWidth() const;
    void LayoutTitleButtons();
    void EndRename(bool isAbandoned);
    void AskToAttach();

    UIChatHisBox* m_history = nullptr;
    UIResizer* m_cornerGrip = nullptr;
    UIEditCtrl* m_nameEdit = nullptr;
};

class UISubChatMiniWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnLBtnDown(Point at) override;
    void OnDraw() override;

protected:
    void OnCommand(ButtonId id, const MsgArgs& args) override;
};
