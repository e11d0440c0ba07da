// The two balloons at the top of the screen in which notices stand for a while.
#pragma once

#include "gamemode/GameState.h"

#include <string_view>

constexpr uint32_t kNoticeLifeMs = 20000;
constexpr int kNoticeWrap = 72; // bytes of a line
constexpr int kNoticeTop = 51;

// Replaces the text of mode.m_balloons.notice or .notice2, which then stays for kNoticeLifeMs.
void ShowNotice(NoticeBalloon& notice, std::string_view text, Bgr colour, std::string_view secondLine = {});

// The two ends of ShowNotice, for a notice with lines or a font of its own: open it, fill it, then place it.
UITransBalloonText& OpenNotice(NoticeBalloon& notice);
void PlaceNotice(NoticeBalloon& notice, int y = kNoticeTop);

void RemoveOldNotice(NoticeBalloon& notice);

// After either was filled: the first notice stands just below the second while both are there.
void StackNotices(Balloons& balloons);

// "Monster [ 2 / 5 ]", for five seconds.
void ShowQuestHuntProgress(NoticeBalloon& notice, std::string_view monsterName, int count, int goal);
