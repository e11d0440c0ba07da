// Builders of the spell starts and the weather that other effects call too.
#pragma once

class CVorEffect;

// Faint motes that rise round the owner every other tick.
void MakeSoulChange(CVorEffect& effect);
