// How the in-game mode starts, stops, pauses and restores replays (messages 271 to 278 and the map set-up).
#pragma once

class CGameMode;

// Before the map is loaded, and after the mode's own set-up: both only when a playback starts (state 6).
void RestoreReplayTimeLimits(CGameMode& mode);
void RestoreReplayAtStart(CGameMode& mode);
// A recording still running when the mode ends is stopped and written.
void StopReplayOnExit(CGameMode& mode);
// Recording and playback wait while the map changes, and go on once the new map is set up.
void ResumeReplayAfterMapChange(CGameMode& mode);
