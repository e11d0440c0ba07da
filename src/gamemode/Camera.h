// The player's hand on the camera, and the limits that the map sets it.
#pragma once

class CGameMode;

// On entering a map; also decides whether it is outdoors.
void InitMapCamera(CGameMode& mode);
// On leaving it, for the next map of its kind.
void KeepCameraSetting(const CGameMode& mode);

// Once in each pass of the input; tells whether the camera is being turned.
bool ControlCamera(CGameMode& mode);
