// The fixed tick of the simulation, and the pace of the frames.
#pragma once

#include <cstdint>

constexpr uint32_t kFramesPerSecond = 60;
constexpr uint32_t kTickMs = 1000 / kFramesPerSecond;

// Counts ticks from now.
void StartFrameTimer();

// The whole ticks since the previous call; the remainder carries over. Always 1 while frame skipping is off.
int GetElapsedFrameTicks();
// What that answered last: the ticks of the frame being run. Objects are also stepped in a frame that has none.
int FrameTicks();

// On, a slow frame runs several ticks; off, the game slows down instead.
bool IsFrameSkipOn();
void SetFrameSkip(bool on);

// Sleeps away what is left of this frame's tick. Some effects advance by the frame, so frames must come no faster.
void WaitForNextFrame();
