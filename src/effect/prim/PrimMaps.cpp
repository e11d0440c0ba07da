// What the primitives know about particular maps.
#include "effect/prim/PrimMaps.h"

#include "gamemode/CGameMode.h"

bool IsOnThinFogMap()
{
    const CGameMode* mode = GameMode();
    return mode && mode->GetMapName() == "ecl_fild01.rsw";
}
