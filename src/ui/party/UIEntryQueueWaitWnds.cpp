// The windows of a player in a queue: the stand-by window while waiting, and the call to enter with its countdown.
#include "base/Clock.h"
#include "base/Text.h"
#include "guide/CEntryQueueMgr.h"
#include "script/Messages.h"
#include "ui/controls/UIStatic.h"
#include "ui/controls/UITextViewer.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/party/UIEntryQueueWnd.h"

namespace {

constexpr ButtonId kCancelWaiting{0};
constexpr ButtonId kCloseStandBy{1};
constexpr ButtonId kEnter{0};
constexpr ButtonId kDecline{1};

constexpr int kMsgStandByTitle = 2135;
constexpr int kMsgRequestTitle = 2133;
constexpr int kMsgCountdown = 2134;
constexpr int kMsgEntering = 2132;
constexpr Bgr kEnteringColour{0x64FFFF};
constexpr int kAnswerSeconds = 20;
constexpr size_t kCountdownLength = 99; // a 100-byte text

// Each line is held in a 260-byte text.
std::string QueueLine(std::string text)
{
    return std::string(CutToBytes(text, entry_queue::kTextLength));
}

void CloseQueueWindows()
{
    WindowMgr().DeleteWindow(WindowId::EntryQueueStandBy);
    WindowMgr().DeleteWindow(WindowId::EntryQueueRequest);
}

} // namespace

// Waiting

void UIEntryQueueStandByWnd::OnCreate(int width, int)
{
    MakeBaseBtn();
    m_viewer = AddQueueViewer(*this, {10, 22, width - 20, 65});
    AddButtons({{.picture = "cancel_waiting", .id = kCancelWaiting, .at = {159, 96}},
                {.picture = "btn_close", .id = kCloseStandBy, .at = {234, 96}}});
}

void UIEntryQueueStandByWnd::SetInfo(std::string_view queueName, int total, int queueValue)
{
    m_queueName = queueName;
    m_total = total;
    m_queueValue = queueValue;
    if (!m_viewer)
        return;
    m_viewer->ClearItems();
    AddQueueLine(*m_viewer, QueueLine(FormatMsg(2136, m_queueName)));
    AddQueueLine(*m_viewer, QueueLine(FormatMsg(2137, m_total)));
    AddQueueLine(*m_viewer, QueueLine(FormatMsg(2138, m_queueValue)));
}

void UIEntryQueueStandByWnd::OnDraw()
{
    DrawTitleBar(GetMsgString(kMsgStandByTitle), true);
    DrawBodyBg();
}

MsgArg UIEntryQueueStandByWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::ShowQueueState) {
        SetInfo(args[0].Text(), args[1].Int(), args[2].Int());
        return {};
    }
    if (msg == WindowMsg::GetQueueState) {
        constexpr int kTotal = 1;
        constexpr int kValue = 2;
        switch (args[0].Int()) {
        case kTotal:
            return m_total;
        case kValue:
            return m_queueValue;
        default:
            return m_queueName;
        }
    }
    return UIFrameWnd::OnMsg(sender, msg, args);
}

// Closing only hides the wait: the battle-field button then asks the server where the player stands.
void UIEntryQueueStandByWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    RecordReplayMsg(args);
    if (id == kCancelWaiting)
        EntryQueueMgr().SendCancel();
    else if (id == kCloseStandBy)
        Close();
}

// The call to enter

void UIEntryQueueRequestWnd::OnCreate(int width, int height)
{
    MakeBaseBtn();
    MakeCloseBtn();
    // Above the buttons, so that the last line is not hidden behind them.
    UITextViewer* viewer = AddQueueViewer(*this, {10, 22, width - 20, height - 52});
    const ENTRY_QUEUE_INFO* row = EntryQueueMgr().GetSelectedRow();
    for (const std::string& line :
         {row ? FormatMsg(2126, row->displayName) : std::string(), GetMsgString(2127), std::string(),
          GetMsgString(2128), GetMsgString(2129), GetMsgString(2130), GetMsgString(2131)})
        AddQueueLine(*viewer, line.empty() ? " " : line);
    AddButtons({{.picture = "btn_ok", .id = kEnter, .at = {width - 91, height - 24}},
                {.picture = "btn_cancel", .id = kDecline, .at = {width - 46, height - 24}}});
    m_countdown = AddChild<UIStaticText>({10, height - 20, 150, 20});
}

// The time counts in whole steps, so a slow frame loses what it ran over.
void UIEntryQueueRequestWnd::OnProcess()
{
    const uint32_t now = Now();
    if (now - m_lastStep <= kStepMs)
        return;
    m_elapsedMs += kStepMs;
    m_lastStep = now;
    Invalidate();
}

void UIEntryQueueRequestWnd::ShowCountdown(int remaining)
{
    m_countdown->SetText(CutToBytes(FormatMsg(kMsgCountdown, remaining), kCountdownLength));
}

// The time runs out as the window is drawn. While a message box is up the window cannot close, so it says no once.
void UIEntryQueueRequestWnd::OnDraw()
{
    DrawTitleBar(GetMsgString(kMsgRequestTitle), true);
    DrawBodyBg();
    constexpr uint32_t kMinute = 60;
    const int remaining = kAnswerSeconds - static_cast<int>((m_elapsedMs / kStepMs) % kMinute);
    if (remaining <= 0 && !std::exchange(m_answered, true))
        SendMsg(this, WindowMsg::Command, kDecline);
    ShowCountdown(remaining);
}

// The close button of the title bar does nothing: the player has to answer.
void UIEntryQueueRequestWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    RecordReplayMsg(args);
    if (id == kEnter) {
        EntryQueueMgr().SendEntryAnswer(entry_queue::kYes);
        CloseQueueWindows();
        PrintChatMsg(kMsgEntering, kEnteringColour);
    } else if (id == kDecline) {
        EntryQueueMgr().SendEntryAnswer(entry_queue::kNo);
        CloseQueueWindows();
    }
}
