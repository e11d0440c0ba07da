// The groups of the mode's state that a recording saves when it starts.
#include "gamemode/ReplayBundles.h"

#include "base/Chunks.h"
#include "base/Clock.h"
#include "gamemode/CGameMode.h"
#include "graphics/CCooltimerMgr.h"
#include "replay/ReplayGroup.h"
#include "session/PlayerState.h"

namespace {

// Packs two pieces of the mode's state for a recording and unpacks them for a playback: the list
// of timed statuses and whether an NPC is talking. Both are written as a group of tagged records
// between an opening mark and a closing mark one higher. The readers hand the group to ReadGroup,
// pick out the record tag they know and pass over others. Time limits live in a global list, which
// loading replaces.
constexpr int kTimeLimitGroup = 19000;
constexpr int kTimeLimitRecord = 19011;
constexpr int kTalkGroup = 14000;
constexpr int kTalkRecord = 14011;
// The first map-type packets of a playback apply the player's state effects again; one more does it after these.
constexpr int kMapTypePacketsSeen = 2;

bool IsEndless(uint32_t endTime)
{
    return endTime == 0 || endTime == TimedStatus::kNoLimit;
}

} // namespace

Bytes BuildTimeLimitBundle()
{
    ChunkWriter chunks;
    chunks.Mark(kTimeLimitGroup);
    for (const TimedStatus& status : g_timeLimitList) {
        // An end at 80000 saved when the clock shows 50000 is stored as 30000. The two endless
        // values are markers and not times, so they are written unchanged.
        const uint32_t end = IsEndless(status.endTime) ? status.endTime : status.endTime - Now();
        // Five fields of four bytes. LoadStoredTimeLimits reads them at fixed offsets 0 to 16, so
        // order and widths must match there.
        chunks.Chunk(kTimeLimitRecord, ByteWriter()
                                           .U32(status.id)
                                           .U32(end)
                                           .U32(status.extra)
                                           .U32(status.totalTime)
                                           .U32(status.remainingTime)
                                           .Data());
    }
    return chunks.Mark(kTimeLimitGroup + 1).Take();
}

int LoadStoredTimeLimits(ByteView bytes)
{
    // Returns before the clearing below, so empty data leaves the present list alone.
    if (bytes.IsEmpty())
        return -1;
    std::vector<TimedStatus>& statuses = g_timeLimitList;
    statuses.clear();
    const int end = ReadGroup(kTimeLimitGroup, bytes, [&](const TaggedChunk& chunk) {
        if (chunk.tag != kTimeLimitRecord)
            return;
        const ByteView& data = chunk.data;
        const TimedStatus status{.id = data.I32(0),
                                 .endTime = data.U32(4),
                                 .extra = data.I32(8),
                                 .totalTime = data.U32(12),
                                 .remainingTime = data.U32(16)};
        if (status.endTime != TimedStatus::kNoLimit) {
            // With a total of 60000 and 20000 remaining, the last argument is 40000, the part
            // already used up.
            CoolTimerMgr().SetCoolTime(status.id, static_cast<int>(status.totalTime),
                                       static_cast<int>(status.endTime - status.remainingTime),
                                       static_cast<int>(status.totalTime - status.remainingTime));
        }
        statuses.push_back(status);
    });
    // Set only when the group was read; on failure the count keeps its value, though the list has
    // been cleared.
    if (end >= 0)
        Progress().mapTypePackets = kMapTypePacketsSeen;
    return end;
}

Bytes BuildTalkBundle(const CGameMode& mode)
{
    return ChunkWriter().Mark(kTalkGroup).U32(kTalkRecord, mode.m_isNpcTalking).Mark(kTalkGroup + 1).Take();
}

int RestoreReplayState(CGameMode& mode, ByteView bytes)
{
    return ReadGroup(kTalkGroup, bytes, [&](const TaggedChunk& chunk) {
        // The flag stays as it was when the group has no such record.
        if (chunk.tag == kTalkRecord)
            mode.m_isNpcTalking = chunk.Bool();
    });
}
