// Bursts and lingering lights around a character, which other effects build on too.
#pragma once

class CVorEffect;

// Motes of light on the owner, kinds 0 to 7, that start over before the endless lifetime would end them.
void MakeGhostLight(CVorEffect& effect, int kind);
