// The functions through which a companion's script sees the game and acts in it.
#pragma once

class NLuaState;
struct FighterState;

// `who` is kHomunculusAi or kMercenaryAi.
void RegisterCompanionFunctions(NLuaState& state, int who);
FighterState& CompanionOf(int who);
