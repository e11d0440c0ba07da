// The notice balloons.
#include "gamemode/Notices.h"

#include "base/Clock.h"
#include "gamemode/Overlays.h"
#include "script/Messages.h"
#include "ui/controls/UIBalloonText.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/UIWindowMgr.h"

// Each notice goes through the same steps: open the balloon and stamp its time, fill it, then
// place it. RemoveOldNotice measures the age from that stamp, so opening a notice again restarts
// its life.
UITransBalloonText& OpenNotice(NoticeBalloon& notice)
{
    notice.time = Now();
    return OpenTextBalloon(notice.window);
}

void PlaceNotice(NoticeBalloon& notice, int y)
{
    if (notice.window)
        CentreBalloon(*notice.window, y);
}

void ShowNotice(NoticeBalloon& notice, std::string_view text, Bgr colour, std::string_view secondLine)
{
    UITransBalloonText& balloon = OpenNotice(notice);
    // A broadcast may have left a colour for each of its lines.
    if (!text.empty())
        balloon.SetColorText(text, colour);
    balloon.m_textColour = colour;
    balloon.m_secondColour = kBlack;
    balloon.SetText(text, kNoticeWrap);
    if (!secondLine.empty())
        balloon.AddText(secondLine);
    PlaceNotice(notice);
}

void StackNotices(Balloons& balloons)
{
    constexpr int kGap = 17;
    // If the second notice ends at 91, the first moves to 108.
    if (const UIWindow* upper = balloons.notice2.window.Get())
        PlaceNotice(balloons.notice, upper->Bounds().Bottom() + kGap);
}

void RemoveOldNotice(NoticeBalloon& notice)
{
    if (ElapsedSince(notice.time) > kNoticeLifeMs)
        CloseOverlay(notice.window);
}

void ShowQuestHuntProgress(NoticeBalloon& notice, std::string_view monsterName, int count, int goal)
{
    constexpr int kMsgComplete = 2030;
    constexpr uint32_t kLifeMs = 5000;
    const std::string progress = count >= goal ? GetMsgString(kMsgComplete) : fmt::format("{} / {}", count, goal);
    ShowNotice(notice, fmt::format("{} [ {} ]", monsterName, progress), kChatYellow);
    // ShowNotice has just put it at the default height, so this has to come after.
    PlaceNotice(notice, CenterToScreenY(100));
    // Sets the stamp 15000 ms back, so that the usual limit of 20000 is reached after 5000. Done
    // before ShowNotice, it would be overwritten.
    notice.time -= kNoticeLifeMs - kLifeMs;
}
