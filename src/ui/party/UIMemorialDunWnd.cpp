// The memorial dungeon window: its drawing by the dungeon's state, its place and its two requests.
#include "ui/party/UIMemorialDunWnd.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Text.h"
#include "net/Send.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UIButton.h"
#include "ui/framework/ScreenLayout.h"
#include "ui/framework/UIWindowMgr.h"

#include <fmt/format.h>

namespace {

constexpr int kMsgTitle = 1336;
// DrawHeader adds the phase's number to this, so the order of DungeonPhase and of these messages
// must agree.
constexpr int kMsgStateLine = 1337; // + the state
constexpr int kMsgVanished = 1340;
constexpr int kMsgVanishedMore = 1341;
constexpr int kMsgQueueRank = 1342;
constexpr int kMsgEnterBefore = 1343;
constexpr int kMsgTimeLeft = 1344;
constexpr int kMsgTimeFormat = 1260;
constexpr uint16_t kCancelPacket = 0x02CF;
constexpr int kLowerPlaceY = 310;
constexpr int kLineHeight = 17;
constexpr size_t kTimeTextSize = 127;

constexpr Bgr kFrame{0x8E8E8E};
constexpr TextStyle kText{.height = 12};

// The window keeps no copy of the state. It reads the session's at each draw, so a change shows
// once the window is drawn again.
MemorialDungeon& Dungeon()
{
    return Session().m_dungeon;
}

// Writes a colour as the text drawing expects it: 65, 105, 225 becomes "^4169E1".
std::string ColourCode(int red, int green, int blue)
{
    return fmt::format("^{:02X}{:02X}{:02X}", red, green, blue);
}

std::string TimeText(uint32_t seconds)
{
    // Cut at a whole character: half of one would swallow the colour code that follows it.
    const std::string text = FormatTime(GetMsgString(kMsgTimeFormat), LocalTime(seconds));
    return std::string(CutToBytes(text, kTimeTextSize));
}

} // namespace

void UIMemorialDunWnd::OnCreate(int, int)
{
    MakeCloseBtn("Alt+B");
    m_ok = AddButton({.picture = "btn_ok", .id = ButtonId::Ok});
    UpdateOkButton();
}

void UIMemorialDunWnd::UpdateOkButton()
{
    // Only a vanished dungeon offers OK. m_enterButton changes with it, so it never names a button
    // that is out of sight.
    if (Dungeon().phase == DungeonPhase::Vanished) {
        m_ok->Move({(Width() - m_ok->Width()) / 2, Height() - 30});
        m_enterButton = ButtonId::Ok;
    } else {
        m_ok->Move(kOffScreen);
        m_enterButton = ButtonId::None;
    }
    Invalidate();
}

void UIMemorialDunWnd::Move(Point to)
{
    const Size screen = ScreenSize();
    // A window that would stick out on the right goes to the left edge, not back to the right one:
    // on a screen 800 wide, a window of 280 asked to go to 600 lands at 0.
    if (to.x > screen.width - Width())
        to.x = 0;
    if (to.y > screen.height - Height())
        to.y = kLowerPlaceY;
    UIFrameWnd::Move(to);
    // Stored after the correction, so the session remembers the place really taken.
    Dungeon().windowX = to.x;
    Dungeon().windowY = to.y;
}

MsgArg UIMemorialDunWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::Refresh) {
        // The phase may have changed, so the button is placed anew; this also asks for a redraw.
        UpdateOkButton();
        return {};
    }
    return UIFrameWnd::OnMsg(sender, msg, args);
}

void UIMemorialDunWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    switch (id) {
    case ButtonId::Ok:
        WindowMgr().DeleteWindow(WindowId::MemorialDungeon);
        break;
    case ButtonId::Cancel: {
        const auto state = static_cast<int>(Dungeon().phase);
        // Phases up to Ready are sent as their number, and later ones as 0.
        SendPacket(Packet(kCancelPacket).U32(state <= static_cast<int>(DungeonPhase::Ready) ? state : 0));
        break;
    }
    case ButtonId::Close:
        // Hides the window without deleting it. Only while the dungeon is in progress is it also
        // marked as no longer existing.
        SetShow(false);
        if (Dungeon().phase == DungeonPhase::InProgress)
            Dungeon().exists = false;
        break;
    default:
        break;
    }
}

void UIMemorialDunWnd::OnDraw()
{
    DrawTitleBar(GetMsgString(kMsgTitle), false);
    if (IsCollapsed())
        return;
    const int w = Width(), h = Height();
    // The last two rows are filled separately and get narrower, which leaves the lower corners
    // round.
    FillRect({0, kTitleBarHeight, w, h - 19}, kWhite);
    FillRect({1, h - 2, w - 2, 1}, kWhite);
    FillRect({2, h - 1, w - 4, 1}, kWhite);

    const MemorialDungeon& dungeon = Dungeon();
    switch (dungeon.phase) {
    case DungeonPhase::Waiting: {
        DrawHeader();
        const std::string rank = FormatMsg(kMsgQueueRank, dungeon.queueRank);
        TextOutColor({(w - GetColorTextWidth(rank, kText)) / 2, (h - kTitleBarHeight) / 2}, rank, kText);
        break;
    }
    case DungeonPhase::Ready:
        DrawHeader();
        // A deadline of 0 means that none is set, and then only the header appears.
        if (dungeon.entryDeadline != 0) {
            const TextLines lines = WrapTextLines(FormatMsg(kMsgEnterBefore, TimeText(dungeon.entryDeadline)), w - 20);
            // One line is centred at a fixed height. Longer text starts at x 10 as a block placed
            // by its number of lines: in a window 200 high, two lines begin at (200 - 34 - 72) / 2
            // + 40 = 87.
            if (lines.size() == 1) {
                TextOutColor({(w - GetColorTextWidth(lines[0], kText)) / 2, 55}, lines[0], kText);
            } else {
                const int top = (h - kLineHeight * static_cast<int>(lines.size()) - 72) / 2 + 40;
                for (size_t line = 0; line < lines.size(); ++line)
                    TextOutColor({10, top + kLineHeight * static_cast<int>(line)}, lines[line], kText);
            }
        }
        break;
    case DungeonPhase::InProgress:
        DrawHeader();
        if (dungeon.timeLimit != 0) {
            TextOutColor({10, 55}, GetMsgString(kMsgTimeLeft), kText);
            // The codes colour the time alone. TimeText cuts only its own text, so the closing
            // code is always kept.
            const std::string time = "^ff0000" + TimeText(dungeon.timeLimit) + "^ffffff";
            TextOutColor({(w - GetColorTextWidth(time, kText)) / 2, 75}, time, kText);
        }
        break;
    // The only phase without the header line; it has two messages of its own.
    case DungeonPhase::Vanished:
        DrawWrapped(GetMsgString(kMsgVanished), 5, 55, 15);
        DrawWrapped(GetMsgString(kMsgVanishedMore), 10, 70, 15);
        break;
    }
    DrawFrameLines();
}

// Sets the dungeon's name in blue, switches back to black, and puts the result into the message
// for the phase.
void UIMemorialDunWnd::DrawHeader()
{
    const MemorialDungeon& dungeon = Dungeon();
    const std::string header = fmt::format("{}[{}]{}", ColourCode(65, 105, 225), dungeon.name, ColourCode(0, 0, 0));
    const std::string line = FormatMsg(kMsgStateLine + static_cast<int>(dungeon.phase), header);
    TextOutColor({(Width() - GetColorTextWidth(line, kText)) / 2, 30}, line, kText);
}

// Lines wrap at 20 pixels less than the window's width, whatever x is, so a larger x leaves less
// room on the right.
void UIMemorialDunWnd::DrawWrapped(std::string_view text, int x, int top, int lineStep)
{
    int y = top;
    for (const std::string& line : WrapTextLines(text, Width() - 20)) {
        TextOutColor({x, y}, line, kText);
        y += lineStep;
    }
}

void UIMemorialDunWnd::DrawFrameLines()
{
    const int w = Width(), h = Height();
    // The lines stop 2 pixels short of each corner, and the single points below join them, which
    // rounds the frame.
    FillRect({2, 0, w - 4, 1}, kFrame);
    FillRect({0, 2, 1, h - 4}, kFrame);
    FillRect({w - 1, 2, 1, h - 4}, kFrame);
    FillRect({2, h - 1, w - 4, 1}, kFrame);
    for (const Point corner : {Point{1, 1}, Point{1, h - 2}, Point{w - 2, 1}, Point{w - 2, h - 2}})
        FillRect({corner.x, corner.y, 1, 1}, kFrame);
}
