// The wait, loading, tip and notice-question windows.
#include "ui/game/UIWaitWnd.h"

#include "base/Numeric.h"
#include "base/Random.h"
#include "core/ClientInfo.h"
#include "platform/SettingsStore.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UIBarGraph.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UITextViewer.h"
#include "ui/framework/CLanguage.h"
#include "ui/framework/ItemDrawing.h"
#include "ui/framework/SidedBody.h"
#include "ui/framework/UIText.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Runs the small windows shown while the player waits, reads a tip or answers a notice. The wait
// box, the tip window and the notice question build their text area with AddBodyText; the loading
// window has only a bar over a screen picture. Each fills itself in OnCreate and is then driven by
// messages: text, progress, a tip or a reply to send. Buttons that concern the whole client are
// passed to the current mode, which decides what follows.
constexpr int kMsgAgree = 0;
constexpr int kMsgPleaseWait = 121;
constexpr int kMsgTipTitle = 174;
constexpr int kMsgTipHeading = 175;
constexpr int kMsgShowAtStart = 176;

UITextViewer* AddBodyText(UIWindow& window)
{
    // The area is sized from the window, leaving room above for a title and below for a row of
    // buttons.
    auto* viewer = window.AddChild<UITextViewer>({10, 22, window.Width() - 20, window.Height() - 55});
    viewer->m_background = BodyColour();
    return viewer;
}

// In turn, with the first one again after the last; or by chance.
std::string NextLoadingPicture()
{
    // Static, so the turn carries on from one loading window to the next.
    static int next = 0;
    const std::vector<std::string>& pictures = Config().loadingScreens;
    const int index = Session().m_options.fixedLoadingScreen ? next++ : Wrap(Rand(), CountOf(pictures));
    if (const std::string* picture = ElementAt(pictures, index))
        return *picture;
    next = 0;
    return "loading00.jpg";
}

} // namespace

void UIWaitWnd::OnCreate(int width, int)
{
    m_cancel = AddButton({.picture = "btn_cancel", .id = ButtonId::Cancel});
    // Centring needs the button's own width, so it is moved after it has been made.
    m_cancel->Move({(width - m_cancel->Width()) / 2, 50});
    m_text = AddBodyText(*this);
    SetMsg(GetMsgString(kMsgPleaseWait));
}

void UIWaitWnd::SetMsg(std::string_view text)
{
    // Cleared first, so a new message replaces the old one instead of following it.
    m_text->ClearItems();
    m_text->AddText(text);
}

// Messages other than these two end here; none is handed on to UIFrameWnd.
MsgArg UIWaitWnd::OnMsg(UIWindow*, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::Command && args[0].As<ButtonId>() == ButtonId::Cancel)
        SendToMode(static_cast<ModeMsg>(LoginMsg::AccountTimeout)); // the log-in mode gives up; a map change waits on
    else if (msg == WindowMsg::ShowCancelButton)
        m_cancel->Place({(Width() - m_cancel->Width()) / 2, Height() - m_cancel->Height() - 5});
    return {};
}

void ShowWaitWnd(int message)
{
    // The old window goes first, so the new one starts afresh, without a cancel button that the
    // old one may have been showing. OnCreate has put in the default text, which SetMsg then
    // replaces.
    WindowMgr().DeleteWindow(WindowId::Wait);
    if (auto* window = WindowMgr().MakeWindow<UIWaitWnd>(WindowId::Wait))
        window->SetMsg(GetMsgString(message));
}

void UILoadingWnd::OnCreate(int width, int height)
{
    m_bar = AddChild<UIBarGraph2>({0, 0, width, height});
    m_bar->m_barColour = GetColorChip(22, 2);
    WindowMgr().SetScreenImage(FindPicture(NextLoadingPicture()));
}

MsgArg UILoadingWnd::OnMsg(UIWindow*, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::SetProgress)
        m_bar->SetValue(static_cast<float>(args[0].Int()));
    return {};
}

void UITipOfTheDayWnd::OnCreate(int, int height)
{
    AddButtons({{.picture = "btn_back", .id = ButtonId::Back, .at = {144, height - 24}},
                {.picture = "btn_next", .id = ButtonId::Next, .at = {189, height - 24}},
                {.picture = "btn_close", .id = ButtonId::Close, .at = {234, height - 24}, .tooltip = "/tip"}});
    m_enterButton = ButtonId::Back;
    m_text = AddBodyText(*this);
    const std::string showAtStart = GetMsgString(kMsgShowAtStart);
    AddChild<UICheckBox>({10, height - 20, GetTextWidth(showAtStart) + 12, 12}, ButtonId::CheckBox,
                         Config().showTipsAtStartup, showAtStart);
    m_tips.Load(Language().LanguageFolder(), WindowMgr().m_rightToLeft);
    // Any number will do as the start, since ShowTip wraps it into the list.
    if (m_tips.GetCount() > 0)
        ShowTip(Rand());
}

void UITipOfTheDayWnd::ShowTip(int index)
{
    if (m_tips.GetCount() == 0)
        return;
    // Next and Back step without looking at the ends. With 5 tips, 5 becomes 0 and -1 becomes 4.
    m_index = Wrap(index, m_tips.GetCount());
    const TextLines lines = m_tips.GetTip(m_index);
    // The message carries a pointer to a local, so the handler must be done with the lines before
    // this call returns.
    SendMsg(this, WindowMsg::ShowTip, &lines);
}

void UITipOfTheDayWnd::OnDraw()
{
    DrawTitleBar(GetMsgString(kMsgTipTitle), true);
    if (IsCollapsed())
        return;
    // The body of an item window, with its column of empty slots.
    constexpr int kSlotPitch = 32;
    DrawSidedBody(*this);
    // Only whole slots are drawn: a height of 198 leaves 160, which is 5 rows.
    for (int row = 0; row < (Height() - 38) / kSlotPitch; ++row)
        DrawItemSlotBack(*this, {40, kTitleBarHeight + kSlotPitch * row});
}

MsgArg UITipOfTheDayWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg != WindowMsg::ShowTip)
        return UIFrameWnd::OnMsg(sender, msg, args);
    m_text->ClearItems();
    m_text->AddText(GetMsgString(kMsgTipHeading));
    for (const std::string& line : args[0].Record<TextLines>())
        m_text->AddText(line);
    return {};
}

void UITipOfTheDayWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    if (id == ButtonId::Close) {
        Close();
    } else if (id == ButtonId::CheckBox) {
        // The new state goes to the running configuration and to the stored settings, so the two
        // agree.
        Config().showTipsAtStartup = args[1].Bool();
        SettingsKey().SetInt("SHOWTIPSATSTARTUP", args[1].Bool());
    } else if (id == ButtonId::Next || id == ButtonId::Back) {
        ShowTip(m_index + (id == ButtonId::Next ? 1 : -1));
    }
}

void UINoticeConfirmWnd::OnCreate(int, int)
{
    AddButtons({{"btn_ok", ButtonId::Ok, {189, 96}}, {"btn_cancel", ButtonId::Cancel, {234, 96}}});
    m_enterButton = ButtonId::Ok;
    AddBodyText(*this)->AddText(GetMsgString(kMsgAgree));
}

MsgArg UINoticeConfirmWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    // Stored and still passed on to the frame. If this message never comes, OK sends the default
    // reply that the member starts with.
    if (msg == WindowMsg::SetReplyMsg)
        m_reply = args[0].As<ModeMsg>();
    return UIFrameWnd::OnMsg(sender, msg, args);
}

void UINoticeConfirmWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Ok || id == ButtonId::Cancel)
        SendToMode(id == ButtonId::Ok ? m_reply : ModeMsg::Quit);
}
