// The manager's own messages, and the short ways to reach a window by message.
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Serves both shown and ignored lines: the two cases differ only in the message passed on, so the
// filter and the colour rule below hold for both.
void AddChatLine(WindowMsg msg, const MsgArgs& args)
{
    const std::string& text = args[0].Text();
    // What a missing numbered message reads as.
    if (text == "No Msg" || text == "NO MSG" || !WindowMgr().Replay().Allows(ReplayWindowFlag::Chat))
        return;
    // Colour 0 means that the caller chose none, so a line cannot be asked for in black: 0 goes
    // out as white, while 0x000000FF goes out unchanged as red.
    SendToWindow(WindowId::Chat, msg, text, args[1].UInt() == 0 ? kWhite : args[1].As<Bgr>(), args[2], args[3]);
}

} // namespace

// With no manager or no such window the message is dropped and an empty MsgArg comes back, so
// callers may send without first checking that the window is open.
MsgArg SendToWindow(WindowId id, WindowMsg msg, const MsgArg& a, const MsgArg& b, const MsgArg& c, const MsgArg& d)
{
    UIWindow* window = UIWindowMgr::Exists() ? WindowMgr().GetWindow(id) : nullptr;
    return window ? window->SendMsg(nullptr, msg, a, b, c, d) : MsgArg();
}

MsgArg SendToWindowMgr(WindowMgrMsg msg, const MsgArg& a, const MsgArg& b, const MsgArg& c, const MsgArg& d)
{
    return UIWindowMgr::Exists() ? WindowMgr().SendMsg(msg, a, b, c, d) : MsgArg();
}

// Only OpenWhisper returns a result of its own; the other messages leave the switch and give an
// empty MsgArg.
MsgArg UIWindowMgr::SendMsg(WindowMgrMsg msg, const MsgArg& a, const MsgArg& b, const MsgArg& c, const MsgArg& d)
{
    switch (msg) {
    case WindowMgrMsg::AddChatLine:
        AddChatLine(WindowMsg::AddChatLine, MsgArgs(a, b, c, d));
        break;
    case WindowMgrMsg::AddIgnoredLine:
        AddChatLine(WindowMsg::AddIgnoredLine, MsgArgs(a, b, c, d));
        break;
    case WindowMgrMsg::SetChatLines:
        SendToWindow(WindowId::Chat, WindowMsg::SetChatLines, a);
        break;
    case WindowMgrMsg::ShowChat:
        // This has to come first, because SendToWindow drops RevealChat when there is no chat
        // window.
        SetWindowShow(WindowId::Chat, true);
        SendToWindow(WindowId::Chat, WindowMsg::RevealChat);
        break;
    case WindowMgrMsg::SetProgress:
        SendToWindow(WindowId::Loading, WindowMsg::SetProgress, a);
        break;
    case WindowMgrMsg::AddChatRoomLine:
        SendToWindow(WindowId::ChatRoom, WindowMsg::AddChatLine, a, b);
        break;
    case WindowMgrMsg::SaveChatLogs:
        SendToWindow(WindowId::Chat, WindowMsg::SaveLog);
        break;
    case WindowMgrMsg::SaveChatRoomLog:
        SendToWindow(WindowId::ChatRoom, WindowMsg::SaveLog);
        break;
    case WindowMgrMsg::OpenCandidates:
    case WindowMgrMsg::ChangeCandidates:
        MakeAndSend(WindowId::Candidate, WindowMsg::SetCandidates, a, b);
        break;
    case WindowMgrMsg::CloseCandidates:
        DeleteWindow(WindowId::Candidate);
        break;
    case WindowMgrMsg::OpenWhisper:
        return OpenWhisperWnd(a.Text(), b, c);
    }
    return {};
}

void UIWindowMgr::BroadcastMsg(WindowMsg msg)
{
    for (UIWindow* window : TopLevelWindows()) {
        // Tested just before each send, so a window that an earlier receiver's handler has retired
        // is skipped.
        if (window->IsFrameWnd() && !window->IsRetired())
            window->SendMsg(nullptr, msg);
    }
}

void UIWindowMgr::HideChatWnd()
{
    // The window is hidden, not deleted, so GetWindow still finds it and later chat lines still
    // reach it.
    if (UIWindow* chat = GetWindow(WindowId::Chat))
        chat->SetShow(false);
}

void UIWindowMgr::RefreshItemWnds()
{
    for (WindowId id : {WindowId::Inventory, WindowId::Shortcut, WindowId::QuickSlot})
        SendToWindow(id, WindowMsg::RefreshItems);
}

void UIWindowMgr::RefreshGuildWnds()
{
    // Walks the ids by number, so the guild pages must stay consecutive from GuildInfo to
    // GuildSummary; an id put between them would get Refresh too.
    for (WindowId page = WindowId::GuildInfo; page <= WindowId::GuildSummary; page = page + 1)
        SendToWindow(page, WindowMsg::Refresh);
}

void UIWindowMgr::RefreshClanInfoWnd()
{
    SendToWindow(WindowId::ClanInfo, WindowMsg::Refresh);
}
