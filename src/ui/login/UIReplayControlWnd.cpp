// The playback control bar.
#include "ui/login/UIReplayControlWnd.h"

#include "gamemode/CGameMode.h"
#include "replay/CReplayMgr.h"
#include "script/Messages.h"
#include "session/HotKeys.h"
#include "ui/controls/UIBarGraph.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/login/UIReplayControls.h"

namespace {

constexpr Point kPlayPausePlace{5, 89};
// Row and positions of this bar's keys in the hot key table; HotKeyTip looks them up to get the
// text of each tooltip.
constexpr int kInterfaceHotKeys = 1;
constexpr int kPlayPauseHotKey = 39;
constexpr int kFasterHotKey = 40;
constexpr int kSlowerHotKey = 41;

constexpr int kMsgPlayTime = 1955;
constexpr int kMsgFirstSpeed = 1956; // the speeds 1 to 7 follow in order
// Stands directly behind the last speed text: speed 7 gives 1956 + 7 - 1 = 1962. An eighth speed
// would run into this number, so the texts have to move before kSpeedCount grows.
constexpr int kMsgUnknownSpeed = 1963;
constexpr int kSpeedCount = 7;

constexpr uint32_t kHourMs = 3'600'000;
constexpr uint32_t kMinuteMs = 60'000;
constexpr uint32_t kSecondMs = 1'000;

std::string HotKeyTip(int position)
{
    return GetHotKey(kInterfaceHotKeys, position).keyText;
}

ButtonRow ReplayButton(std::string_view name, ButtonId id, Point at, std::string_view tooltip = {})
{
    return {.picture = name, .id = id, .at = at, .tooltip = tooltip, .endings = kReplayAB};
}

} // namespace

void UIReplayControlWnd::OnCreate(int, int)
{
    // Kept in named strings because ReplayButton takes its tooltip as a view: the text must
    // outlive the row made from it. The play tip serves both start and pause.
    const std::string playTip = HotKeyTip(kPlayPauseHotKey);
    const std::string fasterTip = HotKeyTip(kFasterHotKey);
    const std::string slowerTip = HotKeyTip(kSlowerHotKey);
    AddButtons({ReplayButton("replay_interface\\replay_stop_", ButtonId::ReplayStop, {101, 89}),
                ReplayButton("replay_interface\\replay_end_", ButtonId::ReplayEnd, {149, 89}),
                ReplayButton("replay_interface\\replay_speedadd_", ButtonId::ReplayFaster, {53, 89}, fasterTip),
                ReplayButton("replay_interface\\replay_speedmin_", ButtonId::ReplaySlower, {53, 111}, slowerTip)});
    // Start and pause are made apart from the rest because SwapPlayPause has to move them later.
    // Start is in view and pause off screen, which must agree with m_isPauseShown beginning as
    // false.
    m_start = MakeButton<UIReplayButton>(
        *this, ReplayButton("replay_interface\\replay_start_", ButtonId::ReplayStart, kPlayPausePlace, playTip));
    m_pause = MakeButton<UIReplayButton>(
        *this, ReplayButton("replay_interface\\replay_pause_", ButtonId::ReplayPause, kOffScreen, playTip));

    auto* progress = AddChild<UIBarGraph4>({5, 72, 188, 11});
    progress->m_turnsRed = false;
    // Read as it draws, so that it stands full once the play clock has reached the end.
    progress->SetValueSource(ReplayMgr().PlayPositionSource(), ReplayMgr().RecordedLengthSource());
    // The order is that of the Line enum. The Hidden line keeps its index but lies off screen, so
    // Position takes the third visible row, 14 pixels below Speed.
    constexpr Point kLinePlaces[kLineCount] = {{8, 26}, {8, 40}, kOffScreen, {8, 54}};
    for (int line = 0; line < kLineCount; ++line) {
        m_lines[line] = AddChild<UIStaticText>(Rect::Of(kLinePlaces[line], {188, 14}));
        m_lines[line]->SetTextColor(Bgr::Of(100, 100, 200));
    }
    UpdateInfo();
}

// Runs on creation, on each Refresh message and after a speed button; between those the texts
// stand still, unlike the progress bar, which has its own value source.
void UIReplayControlWnd::UpdateInfo()
{
    const CReplayMgr& replay = ReplayMgr();
    // The position is in milliseconds, the length is packed. 3,725,000 ms gives 1, 2 and 5, and a
    // length of 0x05020001 gives the same three from its low word, third byte and top byte.
    const auto position = static_cast<uint32_t>(replay.ElapsedPlayTime());
    const uint32_t length = replay.GetPlayTime();
    m_lines[PlayTime]->SetTextWithEllipsis(FormatMsg(kMsgPlayTime, position / kHourMs, position % kHourMs / kMinuteMs,
                                                     position % kMinuteMs / kSecondMs, length & 0xFFFF,
                                                     length >> 16 & 0xFF, length >> 24 & 0xFF));
    const int speed = replay.GetSpeedIndex();
    m_lines[Speed]->SetTextWithEllipsis(
        GetMsgString(speed >= 1 && speed <= kSpeedCount ? kMsgFirstSpeed + speed - 1 : kMsgUnknownSpeed));
    // Without a game mode there is no position to tell, and the line is emptied.
    const CGameMode* mode = GameMode();
    m_lines[Position]->SetTextWithEllipsis(mode ? mode->GetPositionText() : "");
    Invalidate();
    InvalidateAll();
}

void UIReplayControlWnd::OnDraw()
{
    DrawPicture({0, 0}, "replay_interface\\replay_base.bmp");
}

// Flips the flag and exchanges the places of the two buttons without asking the replay manager, so
// the message must come once for each change between playing and paused.
void UIReplayControlWnd::SwapPlayPause()
{
    m_isPauseShown = !m_isPauseShown;
    m_start->Place(m_isPauseShown ? kOffScreen : kPlayPausePlace);
    m_pause->Place(m_isPauseShown ? kPlayPausePlace : kOffScreen);
    Invalidate();
    InvalidateAll();
}

MsgArg UIReplayControlWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::SwapPlayPause:
        SwapPlayPause();
        return {};
    case WindowMsg::Refresh:
        UpdateInfo();
        return {};
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
}

void UIReplayControlWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    switch (id) {
    case ButtonId::ReplayStart:
        SendToGame(GameMsg::ReplayResume);
        return;
    case ButtonId::ReplayPause:
        SendToGame(GameMsg::ReplayPause);
        return;
    // Button and message names are shifted against each other: the stop button sends ReplayEnd and
    // the bar stays, while the end button sends ReplayQuit and the bar goes. Both put the speed
    // back to normal.
    case ButtonId::ReplayStop:
        SendToGame(GameMsg::ReplayEnd);
        ReplayMgr().SetSpeed(1.0f);
        return;
    case ButtonId::ReplayEnd:
        // The window is still inside its own command here, so its removal is posted, and the lines
        // after it use no member.
        WindowMgr().PostDeleteWnd(this);
        SendToGame(GameMsg::ReplayQuit);
        ReplayMgr().SetSpeed(1.0f);
        return;
    case ButtonId::ReplayFaster:
        SendToGame(GameMsg::ReplayFaster);
        UpdateInfo();
        return;
    case ButtonId::ReplaySlower:
        SendToGame(GameMsg::ReplaySlower);
        UpdateInfo();
        return;
    default:
        return;
    }
}
