// The flashes of a blow that other effects show too.
#pragma once

class CVorEffect;

// Keeps the screen anchor on the owner, and in the first tick launches eight flashes with their sound.
void MakeHitFlash(CVorEffect& effect);
