// The settings of a chat room: for a new one, and for the player's own one while it is open.
#pragma once

#include "gamemode/GameMsg.h"
#include "ui/controls/UICheckBox.h"
#include "ui/framework/UIFrameWnd.h"

class UIBitmapButton;
class UIEditCtrl;
class UIStaticText;
struct CHAT_ROOM_INFO;

class UIChatRoomMakeWnd : public UIFrameWnd {
public:
    UIChatRoomMakeWnd() : UIChatRoomMakeWnd(WindowId::ChatRoomMake, GameMsg::MakeChatRoom, kMsgMakeTitle) {}

    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    static constexpr int kMsgMakeTitle = 125;
    static constexpr int kMsgChangeTitle = 126;
    enum class List { Limits, Kinds };

    UIChatRoomMakeWnd(WindowId id, GameMsg request, int title);

    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

    // The first refusal of the typed settings, as a message, or 0.
    int Refusal() const;
    void OpenList(List list);
    void ShowLimit(int limit);

    UIEditCtrl* m_title = nullptr;
    UIEditCtrl* m_password = nullptr;
    RadioGroup m_privacy; // public, closed
    UIStaticText* m_limitLabel = nullptr;
    UIStaticText* m_kindLabel = nullptr;
    UIBitmapButton* m_closeButton = nullptr;
    int m_userLimit = 20;

private:
    WindowId m_id;
    GameMsg m_request;
    std::string m_caption;
    List m_openList = List::Limits;
};

// Shows the settings that message SetChatRoomInfo hands it; OK sends the changed ones.
class UIChatRoomChangeWnd : public UIChatRoomMakeWnd {
public:
    UIChatRoomChangeWnd() : UIChatRoomMakeWnd(WindowId::ChatRoomChange, GameMsg::ChangeChatRoom, kMsgChangeTitle) {}

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    void ShowRoom(const CHAT_ROOM_INFO& room);
};
