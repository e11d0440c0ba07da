// The guild helper, creation, tip and reason windows.
#include "ui/social/UIGuildHelperWnd.h"

#include "gamemode/GameMsg.h"
#include "script/CGuildTipList.h"
#include "script/Messages.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/controls/UIStatic.h"
#include "ui/controls/UITextViewer.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Runs the small guild dialogs and turns their buttons into game messages that make, break or
// leave a guild or expel a member. The helper opens and closes the tip and creation windows and
// pulls the creation window along at its right side. One class serves both creating and
// disbanding; its purpose picks the texts, the message and the window to delete. The expel dialog
// reuses the layout of the leave dialog and has to be told its target before OK is pressed.
constexpr int kMsgHelperTitle = 2074, kMsgHelperText = 2075, kMsgTipTitle = 2078, kMsgNoName = 2080;
constexpr int kMsgCreateTitle = 2076, kMsgCreateText = 2077, kMsgDisbandTitle = 2088, kMsgDisbandText = 2089;
constexpr int kDraggedAlpha = 128;
constexpr Bgr kNameBackground = Bgr::Of(230, 230, 230);
constexpr int kTipBytesPerLine = 50;

} // namespace

// Helper

void UIGuildHelperWnd::OnCreate(int width, int height)
{
    AddButtons({{.picture = "guild_helper\\btn_help", .id = ButtonId::Help, .at = {8, height - 24}},
                {.picture = "guild_helper\\create_guild", .id = kCreate, .at = {70, height - 24}},
                {.picture = "guild_helper\\btn_ok", .id = ButtonId::Ok, .at = {width - 52, height - 24}}});
}

void UIGuildHelperWnd::OnDraw()
{
    DrawTitleBar(GetMsgString(kMsgHelperTitle), false);
    DrawBodyBg(kTitleBarHeight);
    DrawButtonBar(2, 1);
    TextOut({15, 32}, GetMsgString(kMsgHelperText));
}

void UIGuildHelperWnd::PlaceCreationWindow()
{
    // The creation window stands two pixels to the right of the helper with their tops level. When
    // it is not open there is nothing to place.
    if (UIWindow* creation = WindowMgr().GetWindow(WindowId::CreateGuild))
        creation->Move(GetGlobalCoor({Width() + 2, 0}));
}

void UIGuildHelperWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Ok) {
        for (WindowId window : {WindowId::GuildTip, WindowId::CreateGuild, WindowId::GuildHelper})
            WindowMgr().DeleteWindow(window);
    } else if (id == ButtonId::Help) {
        // DeleteWindow reports whether there was a window to delete, which makes the button a
        // switch: one press opens the tips, the next closes them. The create button works the same
        // way.
        if (!WindowMgr().DeleteWindow(WindowId::GuildTip))
            WindowMgr().MakeWindow(WindowId::GuildTip);
    } else if (id == kCreate) {
        if (!WindowMgr().DeleteWindow(WindowId::CreateGuild)) {
            WindowMgr().MakeWindow(WindowId::CreateGuild);
            PlaceCreationWindow();
        }
    }
}

// The creation window turns half transparent while the helper is dragged, and travels with it.
void UIGuildHelperWnd::OnLBtnDown(Point at)
{
    // A press outside the title bar is not passed on to the base class, so it starts neither a
    // drag nor the fade.
    if (!IsOnTitleBar(at))
        return;
    UIFrameWnd::OnLBtnDown(at);
    if (UIWindow* creation = WindowMgr().GetWindow(WindowId::CreateGuild))
        creation->SetFadeTarget(kDraggedAlpha);
}

void UIGuildHelperWnd::OnLBtnUp(Point at)
{
    UIFrameWnd::OnLBtnUp(at);
    // Runs on every release, also when the press was outside the title bar; 255 is full opacity.
    if (UIWindow* creation = WindowMgr().GetWindow(WindowId::CreateGuild))
        creation->SetFadeTarget(255);
}

void UIGuildHelperWnd::OnMouseMove(Point at)
{
    UIFrameWnd::OnMouseMove(at);
    // The place is worked out from the helper's own position, so it has to follow the base class's
    // handling, which may have moved the helper.
    PlaceCreationWindow();
}

// Creation and disbanding

void UICreateGuildWnd::OnCreate(int, int)
{
    m_name = AddChild<UIEditCtrl>({20, 42, 120, 20}, EditStyle{.maxLength = 23, .background = kNameBackground});
    AddOkCancel();
    m_cancelButton = ButtonId::None;
    WindowMgr().SetFocusEdit(m_name);
}

void UICreateGuildWnd::OnDraw()
{
    const bool creates = m_purpose == Purpose::Create;
    DrawBodyBg(DrawTitleBar(GetMsgString(creates ? kMsgCreateTitle : kMsgDisbandTitle), false));
    DrawButtonBar(2, 1);
    TextOut({10, 22}, GetMsgString(creates ? kMsgCreateText : kMsgDisbandText));
}

void UICreateGuildWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Cancel) {
        WindowMgr().DeleteWindow(OwnId());
        return;
    }
    if (id != ButtonId::Ok)
        return;
    const std::string name = m_name->GetText();
    // Selecting the text lets the next typing replace it when the window stays open, as it does
    // after an empty name or a creation request.
    m_name->SelectAll();
    if (name.empty()) {
        PrintChatMsg(kMsgNoName, kChatRed);
    } else if (m_purpose == Purpose::Disband) {
        // The disband window closes as soon as the message is sent. The creation window stays
        // until the player cancels it or the helper closes it.
        SendToGame(GameMsg::GuildBreak, name);
        WindowMgr().DeleteWindow(WindowId::DisbandGuild);
    } else {
        SendToGame(GameMsg::MakeGuild, name);
    }
}

// Not the helper's handling: this window has no saved place.
MsgArg UICreateGuildWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::ApplyLayout)
        return {};
    return UIFrameWnd::OnMsg(sender, msg, args);
}

// Tips

void UIGuildTipWnd::OnCreate(int width, int height)
{
    m_viewer = AddChild<UITextViewer>({10, 22, width - 15, height - 55});
    m_viewer->m_background = BodyColour();
    for (const CGuildTipList::Tip& tip : GuildTips().GetTips()) { // read on the first opening only
        for (const std::string& line : tip)
            m_viewer->AddText(line, {.bytesPerLine = kTipBytesPerLine});
    }
    AddButton({.picture = "btn_close", .id = ButtonId::Close, .at = {width - 50, height - 24}});
}

void UIGuildTipWnd::OnDraw()
{
    DrawBodyBg(DrawTitleBar(GetMsgString(kMsgTipTitle), false));
    DrawButtonBar(2, 1);
}

MsgArg UIGuildTipWnd::OnMsg(UIWindow*, WindowMsg msg, const MsgArgs& args)
{
    // The base class gets none of this window's messages, whatever they are. A message that needs
    // the usual handling must be passed on here explicitly.
    if (msg == WindowMsg::Command && args[0].As<ButtonId>() == ButtonId::Close)
        WindowMgr().DeleteWindow(WindowId::GuildTip);
    return {};
}

// Reasons

void UIGuildLeaveReasonDescWnd::OnCreate(int width, int height)
{
    m_reason = AddChild<UIEditCtrl>({15, 22, width - 32, 16}, EditStyle{.maxLength = 39, .background = kEditGrey});
    // CaptionMessage is virtual, so the expel dialog gets caption 524 instead of 523 from this
    // same creation code.
    AddChild<UIStaticText>({15, 6, width - 30, 15}, GetMsgString(CaptionMessage()));
    AddButtons({{.picture = "btn_ok", .id = ButtonId::Ok, .at = {width - 101, height - 32}},
                {.picture = "btn_cancel", .id = ButtonId::Cancel, .at = {width - 55, height - 32}}});
    m_enterButton = ButtonId::Ok;
    WindowMgr().SetFocusEdit(m_reason);
}

void UIGuildLeaveReasonDescWnd::OnDraw()
{
    DrawSysBox();
}

void UIGuildLeaveReasonDescWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    // Both buttons close the window, but only OK sends. The text is not checked, so an empty
    // reason goes out as it is.
    if (id == ButtonId::Ok)
        SendToGame(GameMsg::GuildLeave, m_reason->GetText());
    if (id == ButtonId::Ok || id == ButtonId::Cancel)
        WindowMgr().DeleteWindow(WindowId::GuildLeaveReason);
}

MsgArg UIGuildBanReasonDescWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    // The arguments are the guild, account and character ids, in that order. They stay 0 until
    // this message arrives, and a first argument that is not an integer leaves them unchanged and
    // goes to the base class.
    if (msg == WindowMsg::SetBanTarget && args[0].GetKind() == MsgArg::Kind::Integer) {
        m_guildId = args[0].Int();
        m_accountId = args[1].Int();
        m_charId = args[2].Int();
        return {};
    }
    return UIGuildLeaveReasonDescWnd::OnMsg(sender, msg, args);
}

void UIGuildBanReasonDescWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    // The leave dialog's handler must not run here: it would send GuildLeave and delete the other
    // dialog's window.
    if (id != ButtonId::Ok && id != ButtonId::Cancel)
        return;
    WindowMgr().DeleteWindow(WindowId::GuildBanReason);
    if (id == ButtonId::Ok)
        SendToGame(GameMsg::GuildExpel, m_guildId, m_accountId, m_charId, m_reason->GetText());
}
