// The numbers that are drawn over the scene in sprite fonts.
#include "gamemode/LargeDigits.h"

#include "actor/CGameActor.h"
#include "actor/CPlayer.h"
#include "base/Clock.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "core/Mouse.h"
#include "gamemode/CGameMode.h"
#include "graphics/CRenderer.h"
#include "resource/ActRes.h"
#include "resource/ScreenSprite.h"
#include "session/CSession.h"
#include "world/Scene.h"

namespace {

// Draws numbers over the scene, one sprite per character: the level of the skill being aimed, the
// ranking with its clock, and the map timer. The public draw functions pick a value, Digits or
// FormatDuration makes text of it, and a loop steps across the screen glyph by glyph. Digits
// limits its value to four places, so 12345 shows as 9999. The banner and the frame countdown
// advance by calls, not by the clock, so their drawing functions should run once a frame.
std::string Digits(int value)
{
    return std::to_string(std::clamp(value, 0, 9999));
}

// The font has an action for each digit, and then one for its only sign.
void DrawGlyphs(const ScreenSprite& font, std::string_view text, Point first, int advance)
{
    constexpr int kSignAction = 10;
    for (char glyph : text) {
        // Both the ':' of a time and the '/' of a ranking end up at the sign action; the font
        // passed in decides how it looks.
        font.DrawActMotion(first, InRange(glyph, '0', '9') ? glyph - '0' : kSignAction, 0);
        first.x += advance;
    }
}

void DrawTimeFont(std::string_view text)
{
    constexpr int kAdvance = 40;
    constexpr int kTop = 40;
    // Half the text's width is taken off the middle of the screen: "05:30" has 5 glyphs, 200
    // pixels, and starts 100 to the left.
    const Point first{Renderer().Width() / 2 - CountOf(text) * kAdvance / 2, kTop};
    DrawGlyphs(ScreenSprite("이팩트\\TimeFont"_ko), text, first, kAdvance);
}

// The points stand before the stroke and the rank after it, as the rank packet tells them.
void DrawRankNumbers(int points, int rank)
{
    constexpr int kAdvance = 25;
    const ScreenSprite font("이팩트\\RankFont"_ko);
    const Point stroke{Renderer().Width() - 80, Renderer().Height() - 40};
    // Not limited to four places as the rank is. The length of this text sets where it starts, so
    // 3 digits begin 75 pixels left of the stroke and the last one ends up next to it.
    const std::string pointDigits = std::to_string(points);
    DrawGlyphs(font, Digits(rank), stroke + Point{kAdvance, 10}, kAdvance);
    DrawGlyphs(font, "/", stroke, kAdvance);
    DrawGlyphs(font, pointDigits, stroke - Point{CountOf(pointDigits) * kAdvance, 10}, kAdvance);
}

void UpdateTimeAttack(FrameMemory& frame)
{
    constexpr uint32_t kBannerMs = 3000;
    constexpr int kCallsPerMotion = 3;
    constexpr int kBannerTop = 120;
    const uint32_t held = ElapsedSince(Session().m_map.firstRankTime);
    DrawTimeFont(FormatDuration(held));
    // Past the banner's time the call count goes back to 0, so that the next spell in first place
    // plays it from its first motion.
    if (held >= kBannerMs) {
        frame.bannerCalls = 0;
        return;
    }
    const ScreenSprite banner("이팩트\\TimeAttack"_ko);
    // Every motion stays for three calls: calls 0 to 2 give motion 0, call 3 gives motion 1. Once
    // the motions run out nothing more is drawn, even within the three seconds.
    const int motion = frame.bannerCalls++ / kCallsPerMotion;
    if (banner.Act() && motion < banner.Act()->GetMotionCount(0))
        banner.DrawActMotion({Renderer().Width() / 2, kBannerTop}, 0, motion);
}

// Steps the timer as well.
std::string ReadTimer(TimerDisplay& timer, FrameMemory& frame)
{
    constexpr uint32_t kFixedLifeMs = 5000;
    switch (static_cast<TimerKind>(timer.kind)) {
    case TimerKind::Fixed:
        // The first call notes the start and later ones keep it. It is dropped when the time is
        // up, so another timer of this kind gets its full five seconds.
        frame.timerStart = frame.timerStart.value_or(Now());
        timer.shown = ElapsedSince(*frame.timerStart) <= kFixedLifeMs;
        if (!timer.shown)
            frame.timerStart.reset();
        return FormatDuration(timer.value);
    case TimerKind::Stopwatch:
        timer.shown = timer.value != 0;
        return FormatDuration(timer.shown ? ElapsedSince(timer.value) : 0);
    case TimerKind::Countdown:
        timer.shown = !HasPassed(timer.value);
        // Here the value is the moment of the end. The difference is unsigned and would wrap to a
        // huge number after that moment, hence the test first.
        return FormatDuration(timer.shown ? timer.value - Now() : 0);
    case TimerKind::FrameCountdown: {
        // The count on show is taken before the step, so the last frame of 1 is the last one drawn.
        const uint32_t count = timer.value / kTimerFramesPerCount;
        // Takes off one frame but stops at 0, since the value is unsigned. With 30 left the count
        // is 1, the value becomes 29 and the timer is taken down, while "01" is still returned for
        // this call.
        timer.value -= timer.value > 0;
        timer.shown = timer.value / kTimerFramesPerCount > 0;
        return fmt::format("{:02}", count % 100);
    }
    }
    return {};
}

} // namespace

std::string FormatDuration(uint32_t milliseconds)
{
    const uint32_t seconds = milliseconds / 1000;
    std::string text;
    // Leading groups of zero are left out, but once a group has been written the later ones stay:
    // 3605 seconds give "01:00:05", and 5 seconds just "05".
    for (uint32_t group : {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60}) {
        if (group != 0 || !text.empty())
            text += fmt::format("{:02}:", group);
    }
    return text + fmt::format("{:02}", seconds % 60);
}

void DrawSkillLevelCursor(const CGameMode& mode)
{
    constexpr int kAdvance = 16;
    if (!mode.m_targeting.IsWaiting() || mode.m_targeting.level == 0)
        return;
    // Here the digits are the motions of one action.
    const ScreenSprite font("이팩트\\숫자"_ko);
    Point at = Mouse().Position() + Point{24, 0};
    for (char digit : Digits(mode.m_targeting.level)) {
        font.DrawActMotion(at, 0, digit - '0', 2, Argb(0xFAFFFFFF));
        at.x += kAdvance;
    }
}

void DrawRanking(CGameMode& mode)
{
    const CPlayer* player = CurrentPlayer();
    const int rank = player ? player->m_rank : 0;
    const int points = player ? player->m_rankPoints : 0;
    if (rank <= 0 || points <= 0)
        return;
    DrawRankNumbers(points, rank);
    // A first place with a single point shows the ranking without the clock.
    if (rank == 1 && points > 1)
        UpdateTimeAttack(mode.m_frame);
}

void DrawMapTimer(CGameMode& mode)
{
    DrawTimeFont(ReadTimer(Session().m_map.timer, mode.m_frame));
}
