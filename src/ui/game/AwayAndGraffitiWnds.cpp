/*
 * Two one-line prompts built on shared bases. One only repaints the trap prompt and inherits its
 * edit, buttons and sending. The other edits the automatic reply kept in the session: the text is
 * read when the window is created and written back only on OK, so it outlives the window.
 */
#include "ui/game/AwayAndGraffitiWnds.h"

#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/UIWindowMgr.h"

void UIGraffiStrboxWnd::OnDraw()
{
    constexpr int kMsgPrompt = 436;
    DrawTitleBar({}, false);
    DrawBodyBg();
    DrawButtonBar(2);
    TextOutShadow({16, 22}, GetMsgString(kMsgPrompt));
}

void UIAutoMessageWnd::OnCreate(int width, int)
{
    constexpr int kLongestReply = 100;
    AddLine(width - 77, kLongestReply, Session().m_chat.autoReplyText);
    m_edit->SelectAll();
}

void UIAutoMessageWnd::OnDraw()
{
    constexpr int kMsgTypeReply = 944;
    DrawSysBox();
    TextOut({15, 6}, GetMsgString(kMsgTypeReply));
}

void UIAutoMessageWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    constexpr int kMsgRepliesOn = 942;
    constexpr Bgr kLightYellow{0x64FFFF};
    if (id != ButtonId::Ok)
        return;
    // An empty line is accepted as well and replaces the old reply.
    Session().m_chat.autoReplyText = m_edit->GetText();
    PrintChatMsg(kMsgRepliesOn, kLightYellow);
    WindowMgr().FocusAnyEdit();
    WindowMgr().DeleteWindow(WindowId::AutoMessage);
}
