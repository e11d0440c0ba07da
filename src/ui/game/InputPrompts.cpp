/*
 * Small prompts that take one line or number, send it to the game mode and close. AddLine builds
 * the edit and OK button that the line prompts share, and their OnCreate methods choose its width,
 * length and first text. What the answer belongs to, such as an NPC's id, a reply message or a
 * skill record, comes by message and is held in the window until OK. That message therefore has to
 * arrive before the player answers.
 */
#include "ui/game/InputPrompts.h"

#include "base/CodePage.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "replay/CReplayMgr.h"
#include "script/CForbiddenWordList.h"
#include "script/Messages.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/ScreenLayout.h"
#include "ui/framework/UIWindowMgr.h"

// The window must already have its final size, because OK is placed from the right and bottom
// edges: in a window of 182 by 46 it stands at (127, 14).
void UILinePromptWnd::AddLine(int width, int maxLength, std::string_view text)
{
    m_edit = AddChild<UIEditCtrl>({15, 22, width, 16}, EditStyle{.maxLength = maxLength, .background = kEditGrey});
    AddButtons({{"btn_ok", ButtonId::Ok, {Width() - 55, Height() - 32}}});
    m_enterButton = ButtonId::Ok;
    WindowMgr().SetFocusEdit(m_edit);
    m_edit->SetText(text);
}

void UINpcEditDialogWnd::OnCreate(int width, int)
{
    // The edit starts with "0", so OK without typing sends 0.
    AddLine(width - 77, 12, "0");
}

void UINpcEditDialogWnd::OnDraw()
{
    constexpr int kMsgInputNumber = 928;
    DrawSysBox();
    if (IsService(ServiceType::Vietnam))
        TextOut({15, 6}, GetMsgString(kMsgInputNumber));
    else
        TextOut({15, 6}, IsService(ServiceType::Brazil) ? "Insira o Numero" : "Input number ");
}

MsgArg UINpcEditDialogWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::SetNpcId)
        m_npcId = args[0].Int();
    else if (msg == WindowMsg::Command)
        RecordReplayMsg(args);
    // Storing the id or recording the command does not end the handling; the message still goes on
    // to the frame.
    return UIFrameWnd::OnMsg(sender, msg, args);
}

void UINpcEditDialogWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    // An empty line is not sent and leaves the prompt open.
    if (id != ButtonId::Ok || m_edit->GetText().empty())
        return;
    SendToGame(GameMsg::NpcNumber, m_npcId, ParseInt(m_edit->GetText()));
    Close();
}

void UINpcTextEditDialogWnd::OnCreate(int width, int)
{
    AddLine(width - 77, 70);
}

void UINpcTextEditDialogWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    constexpr int kMsgForbiddenWord = 14;
    // This has to precede the reading of the text, or a replayed OK could meet an empty line and
    // return without closing the window.
    if (ReplayMgr().State() == kReplayPlaying)
        m_edit->SetText("임시"_ko); // what was typed is not recorded
    const std::string text = m_edit->GetText();
    if (id != ButtonId::Ok || text.empty())
        return;
    if (ForbiddenWords().IsClean(text)) {
        SendToGame(GameMsg::NpcText, m_npcId, text);
        Close();
    } else {
        // The refused text stays in the edit, recoloured, so that it can be changed and sent
        // again.
        m_edit->SetTextColor(kChatRed);
        PrintChatMsg(kMsgForbiddenWord, kChatRed);
    }
}

void UICntWnd::OnCreate(int width, int)
{
    m_caption = AddChild<UIStaticText>({15, 6, width - 30, 15});
    AddLine(80, 6);
}

MsgArg UICntWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::SetCaption:
        m_caption->SetText(args[0].Text());
        break;
    case WindowMsg::SetReplyMsg:
        m_reply = args[0].As<GameMsg>();
        m_subject = args[1].IsNone() ? MsgArg() : MsgArg(args[1].Int64()); // kept beyond the call: no pointer
        break;
    case WindowMsg::SetAmount:
        m_edit->SetText(std::to_string(args[0].Int()));
        break;
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
    return {};
}

// Any command closes this prompt, but only OK sends the amount first. It is deleted by pointer
// because it has no window id.
void UICntWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Ok)
        SendToGame(m_reply, ParseInt(m_edit->GetText()), m_subject);
    WindowMgr().PostDeleteWnd(this);
}

void AskForAmount(GameMsg reply, std::string_view caption, int amount, const MsgArg& subject)
{
    UIWindow* prompt = WindowMgr().AddWindow(std::make_unique<UICntWnd>());
    // Create comes before the messages, since SetCaption and SetAmount write to the label and edit
    // that OnCreate makes. The window manager owns the prompt from AddWindow on; the pointer here
    // is borrowed.
    prompt->Create({182, 46});
    prompt->Move({CenterToScreenX(200), ScaleToScreenHeight(200)});
    prompt->SendMsg(nullptr, WindowMsg::SetReplyMsg, reply, subject);
    prompt->SendMsg(nullptr, WindowMsg::SetCaption, caption);
    prompt->SendMsg(nullptr, WindowMsg::SetAmount, amount);
}

void UITalkboxTrapInputWnd::OnCreate(int, int)
{
    m_edit = AddChild<UIEditCtrl>({22, 50, 240, 16}, EditStyle{.maxLength = 78, .background = Bgr::Of(242, 242, 242)});
    AddButtons({{"btn_ok", ButtonId::Ok, {189, 96}}, {"btn_cancel", ButtonId::Cancel, {234, 96}}});
    m_enterButton = ButtonId::Ok;
    WindowMgr().SetFocusEdit(m_edit);
}

void UITalkboxTrapInputWnd::OnDraw()
{
    constexpr int kMsgTitle = 435;
    constexpr int kMsgPrompt = 436;
    DrawTitleBar({}, false);
    DrawBodyBg();
    DrawButtonBar(2);
    TextOutShadow({16, 2}, GetMsgString(kMsgTitle));
    TextOutShadow({16, 22}, GetMsgString(kMsgPrompt));
}

MsgArg UITalkboxTrapInputWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    // The record is stored by value, so it is still there when OK sends its address.
    if (msg == WindowMsg::SetGroundSkill)
        m_trap = args[0].Record<GROUND_SKILL_USE>();
    return UIFrameWnd::OnMsg(sender, msg, args);
}

void UITalkboxTrapInputWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    // OK sends and closes, Cancel only closes, and other ids leave the prompt open. Sending comes
    // first because m_trap is part of this window.
    if (id == ButtonId::Ok)
        SendToGame(GameMsg::UseTextSkill, &m_trap, m_edit->GetText());
    if (id == ButtonId::Ok || id == ButtonId::Cancel)
        WindowMgr().PostDeleteWnd(this);
}
