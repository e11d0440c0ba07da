// The flash that widens around a character, which other effects show beside their own work.
#pragma once

class CVorEffect;

// Acts in the first tick. The kind, 0 to 8, picks the sound, the colour and the timing.
void MakeFlashBurst(CVorEffect& effect, int kind);
