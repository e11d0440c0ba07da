// The server list window.
#include "ui/login/UISelectServerWnd.h"

#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "platform/SettingsStore.h"
#include "replay/CReplayFileList.h"
#include "replay/CReplayMgr.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIListBox.h"
#include "ui/login/LoginPrompts.h"

namespace {

// Offers a list of rows and answers the log-in mode with the number of the row picked. One window
// serves several choices, because SetReplyMsg decides which message carries the answer, which
// title is drawn and which setting remembers the row. That message also loads the remembered row
// into m_chosen, and Select then passes it to the list, so SetReplyMsg has to come before Select.
// OK goes through Choose, which replies and stores the row; cancelling or turning to the replays
// closes the window without storing anything.
constexpr ButtonId kReplay{363};
constexpr int kLastButtonX = 234;
constexpr int kMsgChooseServer = 2082;
constexpr int kMsgChooseMap = 2083;

} // namespace

void UISelectServerWnd::OnCreate(int width, int height)
{
    m_list = AddChild<UIServerListBox>({12, 22, width - 24, height - 55});
    m_list->m_background = Bgr::Of(240, 240, 240);
    m_list->SetId(ButtonId::Ok);
    AddButtons({{"btn_ok", ButtonId::Ok, {189, height - 24}},
                {"btn_cancel", ButtonId::Cancel, {kLastButtonX, height - 24}},
                {"login_interface\\btn_exit", ButtonId::Exit, {434, height - 24}}, // right of the window until asked
                {"replay_interface\\btn_replay", kReplay}});
    m_enterButton = ButtonId::Ok;
}

void UISelectServerWnd::SetEntries(const TextLines& lines, TextLines balloons)
{
    // Rows are appended while the balloon texts are replaced as a whole, so this suits a single
    // call on an empty list.
    for (const std::string& line : lines)
        m_list->AddItem(line);
    m_list->m_balloonTexts = std::move(balloons);
}

void UISelectServerWnd::OnDraw()
{
    // Only the map choice has its own title; any other reply message gets the server title.
    DrawTitleBar(GetMsgString(m_reply == LoginMsg::SelectMap ? kMsgChooseMap : kMsgChooseServer), false);
    DrawBodyBg();
    DrawButtonBar(2);
}

// The list cannot tell when the pointer has left it.
void UISelectServerWnd::OnMouseMove(Point at)
{
    m_list->HideBalloon();
    UIFrameWnd::OnMouseMove(at);
}

MsgArg UISelectServerWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::SetReplyMsg:
        m_reply = args[0].As<LoginMsg>();
        // Kept as a copy, because the name is needed again when Choose saves the row.
        m_setting = args[1].Text();
        LoadSelection(m_setting);
        return {};
    case WindowMsg::Select:
        // The row comes from m_chosen, not from the arguments of the message.
        return m_list->SendMsg(this, msg, m_chosen);
    case WindowMsg::KeyUp:
    case WindowMsg::KeyDown:
        return m_list->SendMsg(this, msg);
    case WindowMsg::ShowExitButton:
        // Brings the button inside the window, to the place where Cancel was put.
        FindButton(ButtonId::Exit)->Place({kLastButtonX, Height() - 24});
        return {};
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
}

void UISelectServerWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Ok) {
        Choose();
    } else if (id == ButtonId::Cancel || id == kReplay) {
        if (id == kReplay) {
            // The file list gets its manager, account and sex before OpenReplayList goes out, so
            // the log-in mode finds them set when it handles that message.
            ReplayFileList().SetReplayMgr(&ReplayMgr());
            ReplayFileList().m_accountId = Session().m_account.aid;
            ReplayFileList().m_sex = Session().GetSex();
        }
        Close();
        SendToLogin(id == kReplay ? LoginMsg::OpenReplayList : LoginMsg::CancelList);
    } else if (id == ButtonId::Exit && AskToQuit()) {
        Close();
    }
}

void UISelectServerWnd::Choose()
{
    const int row = m_list->Selection();
    // With no valid row selected, OK does nothing and the window stays open.
    if (!ElementAt(m_list->Lines(), row))
        return;
    Close();
    SendToLogin(m_reply, row);
    PlayButtonSound();
    // Reads the selection from the list once more, so the list must still exist after Close.
    SaveSelection(m_setting);
}

void UISelectServerWnd::LoadSelection(std::string_view setting)
{
    // The stored number is not checked against the list, which may have become shorter since;
    // Choose checks the row that is finally selected.
    m_chosen = SettingsKey().GetInt(setting).value_or(Raw(Config().serviceType));
}

void UISelectServerWnd::SaveSelection(std::string_view setting)
{
    m_chosen = m_list->Selection();
    SettingsKey().SetInt(setting, m_chosen);
}
