// The numbers that are drawn over the scene in sprite fonts.
#pragma once

#include <cstdint>
#include <string>

class CGameMode;

enum class TimerKind { Fixed = 0, Stopwatch = 1, Countdown = 2, FrameCountdown = 3 };
constexpr uint32_t kTimerFramesPerCount = 30;

// Beside the cursor, while a skill is being aimed.
void DrawSkillLevelCursor(const CGameMode& mode);
// The player's points and rank on the map and, while first, the time that the first place has been held.
void DrawRanking(CGameMode& mode);
// The session's timer display; takes it down when it has run out.
void DrawMapTimer(CGameMode& mode);

// "05", "01:05", "01:00:05" or "02:01:00:05".
std::string FormatDuration(uint32_t milliseconds);
