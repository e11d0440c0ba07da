// The session's part of a replay's opening state: each group of tagged chunks is written from the session when a
// recording starts and read back into it before a playback's first record.
//
// A group opens with an empty chunk of its tag and closes with one of the tag plus 1; tags that a reader does not
// know are passed over. Readers give the position after the close tag, the end of the data without one, or -1 for
// empty data or another opening tag. The lists are appended to, as the resets of the log-in and of a map set-up have
// emptied them before.
#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <vector>

class CSession;
class SkillList;
struct ITEM_INFO;
struct MEMBER_INFO;

// Chunk 3, read in the log-in mode; the others when the in-game mode starts.
Bytes SaveReplayGroup1000(const CSession& session);
int RestoreReplayGroup1000(CSession& session, ByteView bytes);
Bytes SaveReplayGroup2000(const CSession& session);
int RestoreReplayGroup2000(CSession& session, ByteView bytes);
// Values that a playback sets before group 1000 is read.
void ResetReplayPlaybackState(CSession& session);

// Quests (chunk 6), party and friends (7), items (8)
Bytes SaveReplayGroup3500(const CSession& session);
int RestoreReplayGroup3500(CSession& session, ByteView bytes);
Bytes SaveReplayGroup4000(const CSession& session);
int RestoreReplayGroup4000(CSession& session, ByteView bytes);
Bytes SaveReplayGroup4500(const CSession& session);
int RestoreReplayGroup4500(CSession& session, ByteView bytes);

// One record each
int RestoreReplayItem(ITEM_INFO& item, ByteView bytes);
Bytes SaveReplayMember(const MEMBER_INFO& member);
int RestoreReplayMember(MEMBER_INFO& member, ByteView bytes);

// Companions (chunk 9), the memorial dungeon (10), nothing (11), the shortcut bar (13)
Bytes SaveReplayGroup5000(const CSession& session);
int RestoreReplayGroup5000(CSession& session, ByteView bytes);
Bytes SaveReplayGroup5500(const CSession& session);
// Opens the memorial-dungeon window when the group says the player has one, also when its close tag is missing.
int RestoreReplayGroup5500(CSession& session, ByteView bytes);
inline Bytes SaveReplayGroupNone(const CSession&)
{
    return {};
}
inline int RestoreReplayGroupNone(CSession&, ByteView)
{
    return 0;
}
// The battle-field queue (chunk 12)
Bytes SaveReplayGroup6500(const CSession& session);
int RestoreReplayGroup6500(CSession& session, ByteView bytes);
Bytes SaveReplayGroup7000(const CSession& session);
int RestoreReplayGroup7000(CSession& session, ByteView bytes);

// The packets recorded first, from which a playback rebuilds the map type and the skill lists.
Bytes MakeReplayMapTypePacket(const CSession& session);
// Of the player (0x010F), the homunculus (0x0235) or the mercenary (0x029D); empty for another id.
Bytes MakeReplaySkillListPacket(const CSession& session, uint16_t packetId);
Bytes BuildReplaySkillListPacket(uint16_t packetId, const SkillList& skills);
