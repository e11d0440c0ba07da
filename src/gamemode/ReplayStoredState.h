// What lies on the map and what the mode knows of names when a recording starts, as groups of tagged chunks that a
// playback feeds back through the packet handlers.
#pragma once

#include "base/Bytes.h"

#include <set>
#include <string>

class CGameActor;
class CGameMode;

// The actors in sight with the titles over them (replay chunk 14), each as the packets that would show it again.
Bytes BuildActorBundle(const CGameMode& mode);
// The entry packet of the actor as it is now: the walking form while it walks, else the standing form.
Bytes BuildActorEntryPacket(const CGameMode& mode, const CGameActor& actor);
int LoadStoredActors(CGameMode& mode, ByteView bytes);

// The items on the ground (replay chunk 15) and the skill units (replay chunk 16), each as its entry packet.
Bytes BuildItemBundle(const CGameMode& mode);
Bytes BuildSkillUnitBundle(const CGameMode& mode);
// The readers give the position after the group, or -1 when the data is empty or is not that group.
int LoadStoredItems(CGameMode& mode, ByteView bytes);
int LoadStoredSkillUnits(CGameMode& mode, ByteView bytes);

// The full-name cache, the guild emblems in sight and the player's guild (replay chunk 21).
Bytes BuildNameBundle(const CGameMode& mode);
int LoadStoredNames(CGameMode& mode, ByteView bytes);

// The body of a full-name record; with no names it gives 0 and leaves the vector as it was.
size_t BuildFullNameBody(const CGameMode& mode, Bytes& out);
// Takes the place of the cache; gives the number of names it then holds.
size_t RestoreFullNames(CGameMode& mode, ByteView body);

// The body of an emblem record, for an emblem not in the list of those already stored; the name joins the list.
bool LoadTempEmblem(Bytes& out, std::set<std::string>& done, int guildId, int emblemVersion);
