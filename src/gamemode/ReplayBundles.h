// The mode's own state at the start of a recording, as groups of tagged chunks that a playback reads back.
#pragma once

#include "base/Bytes.h"

class CGameMode;

// The statuses that run out, with their ends counted from the start of the recording (replay chunk 17).
Bytes BuildTimeLimitBundle();
// The readers give the position after the group, or -1 when the data is empty or is not that group.
int LoadStoredTimeLimits(ByteView bytes);

// Whether an NPC was talking (replay chunk 22).
Bytes BuildTalkBundle(const CGameMode& mode);
int RestoreReplayState(CGameMode& mode, ByteView bytes);
