/*
 * Two small prompts take one masked line of text and send it on. The password prompt must be told
 * its room by SetRoomId after it is made; OK then sends the room's id with the text to the game
 * server and deletes the window. The deletion prompt records the pressed button as the modal
 * result and, for OK, sends its text to the login server.
 */
#include "ui/game/SecretPrompts.h"

#include "core/ClientInfo.h"
#include "gamemode/GameMsg.h"
#include "net/LoginMsg.h"
#include "script/Messages.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

constexpr char kMask = '*';

} // namespace

void UIPasswordWnd::OnCreate(int width, int height)
{
    constexpr int kMsgPassword = 15;
    constexpr int kLongestPassword = 8; // the join request's field
    m_edit = AddChild<UIEditCtrl>(
        {15, 22, 90, 16}, EditStyle{.maxLength = kLongestPassword, .passwordChar = kMask, .background = kEditGrey});
    WindowMgr().SetFocusEdit(m_edit);
    m_label = AddChild<UIStaticText>({15, 6, width - 30, 15}, GetMsgString(kMsgPassword));
    AddButtons({{"btn_ok", ButtonId::Ok, {width - 55, height - 32}}});
    m_enterButton = ButtonId::Ok;
    // Zero until SetRoomId names the room; that message has to come after creation, or this line
    // would wipe it.
    m_roomId = 0;
}

MsgArg UIPasswordWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg != WindowMsg::SetRoomId)
        return UIFrameWnd::OnMsg(sender, msg, args); // none of the count's messages
    m_roomId = args[0].UInt();
    return {};
}

void UIPasswordWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id != ButtonId::Ok)
        return;
    // The text is read before the window is deleted, as the edit is its child.
    SendToGame(GameMsg::JoinChatRoom, m_roomId, m_edit->GetText());
    WindowMgr().DeleteWindow(WindowId::Password);
}

void UIEmailAddressWnd::OnCreate(int width, int height)
{
    constexpr int kLongestAddress = 49;
    m_edit =
        AddChild<UIEditCtrl>({15, 22, width - 77, 16},
                             EditStyle{.maxLength = kLongestAddress, .passwordChar = kMask, .background = kEditGrey});
    WindowMgr().SetFocusEdit(m_edit);
    m_edit->SelectAll();
    AddButtons({{"btn_ok", ButtonId::Ok, {width - 55, height - 28}}});
    m_enterButton = ButtonId::Ok;
}

void UIEmailAddressWnd::OnDraw()
{
    constexpr int kMsgEmailAddress = 299;
    constexpr int kMsgDeletionWord = 1815;
    DrawSysBox();
    TextOut({15, 6}, GetMsgString(IsService(ServiceType::Korea) ? kMsgDeletionWord : kMsgEmailAddress));
}

void UIEmailAddressWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    // Any button's id becomes the result, but the text is sent only with OK.
    WindowMgr().SetModalResult(id);
    if (id == ButtonId::Ok)
        SendToLogin(LoginMsg::SetDeleteText, m_edit->GetText());
}
