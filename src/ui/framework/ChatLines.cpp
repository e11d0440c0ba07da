// Printing a line in the chat window.
#include "ui/framework/ChatLines.h"

#include "script/Messages.h"
#include "ui/framework/SendToWindow.h"

// Sends chat lines to the window manager as messages; the other printing functions all end here,
// and an empty speaker travels as an empty argument.
void PrintChat(std::string_view text, Bgr colour, ChatKind kind, std::string_view speaker)
{
    SendToWindowMgr(WindowMgrMsg::AddChatLine, text, colour, kind, speaker.empty() ? MsgArg() : MsgArg(speaker));
}

void PrintChatMsg(int messageId, Bgr colour, ChatKind kind)
{
    PrintChat(GetMsgString(messageId), colour, kind);
}

void ShowChat()
{
    SendToWindowMgr(WindowMgrMsg::ShowChat);
}

void ShowAndPrintChat(std::string_view text, Bgr colour, ChatKind kind)
{
    // The window has to exist before the line is sent to it.
    ShowChat();
    PrintChat(text, colour, kind);
}

void ShowAndPrintChatMsg(int messageId, Bgr colour, ChatKind kind)
{
    ShowAndPrintChat(GetMsgString(messageId), colour, kind);
}
