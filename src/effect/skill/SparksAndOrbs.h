// Short-lived sparks and sparkles round an owner or its target, and the orbs that circle a character.
#pragma once

class CVorEffect;

// Forty sparks that burst at the target point after a delay of 31 to 40 ticks.
void MakeThunderSparks(CVorEffect& effect);
