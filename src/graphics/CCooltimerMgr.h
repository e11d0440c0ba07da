// The clock wipes laid over a slot while its skill cools down, and over a status icon while the status lasts.
//
// A wipe is a square around a centre, cut into eight triangles, whose covered part follows a hand that turns clockwise
// from twelve o'clock. Slot wipes are dark and shrink; status wipes are light, grow, and turn orange for their last
// minute. The manager keeps the status wipes by status id; the slot wipes belong to their owners, and the manager only
// builds and queues their geometry.
#pragma once

#include "base/Singleton.h"
#include "platform/GlDevice.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

// The moving edge of one octant.
struct COOLTIME_EDGE {
    float base = 0;    // the screen x or y at which the hand enters the octant
    float current = 0; // at the last update
    int halfLength = 0;
    bool forward = false; // the coordinate grows as the hand advances
};

struct COOLTIME_INFO {
    enum Mode : int { kSlot = 0, kStatus = 1 };
    static constexpr int kVertexCount = 24;
    static constexpr uint32_t kLastMinuteMs = 60'000;

    COOLTIME_INFO() = default;
    COOLTIME_INFO(int tag, int x, int y, uint32_t total, uint32_t start, int offset, int mode);

    // The moving coordinate of the current octant.
    float Update(uint32_t now);

    std::array<std::optional<COOLTIME_EDGE>, 8> edges; // by octant, from the wipe's first drawing
    int octant = 0;
    int vertexCount = kVertexCount; // a multiple of three
    float edgeAngle = 0;            // degrees: 90 less the hand's angle within its octant
    uint32_t total = 0;             // ms
    uint32_t start = 0;             // the clock when the wipe (re)started
    int offset = 0;                 // ms already elapsed at the start
    bool lastMinute = false;        // a status wipe has switched to its one-minute dial
    int mode = kSlot;
    std::array<ScreenVertex, kVertexCount> vertices; // eight triangles, each from the centre
    int x = 0; // a slot wipe: the slot within its window; a status wipe: the icon on the screen
    int y = 0;
    int tag = 0; // the owner's key; the manager never reads it
    Argb colour;

private:
    void UpdateAngle(uint32_t elapsed);
    float GetEdgeCoord(const COOLTIME_EDGE& edge) const;
};

class CCooltimerMgr : public Singleton<CCooltimerMgr> {
public:
    // Where a wipe lies and what limits it; only slot wipes use the last three.
    struct Placement {
        int centreX = 0;
        int centreY = 0;
        int halfWidth = 0;
        int halfHeight = 0;
        int limitY = 0; // a slot at or below it is not shown; 0 for the quick slots' 6
        int offsetX = 0;
        int offsetY = 0;
    };

    CCooltimerMgr();
    ~CCooltimerMgr();

    // The clock of every wipe: the replay's play clock during a playback, which this layer cannot see, else Now.
    static uint32_t Clock();
    void SetClock(uint32_t (*clock)()) { m_clock = clock; }

    // A status with a finite duration: replaces the entry of its id.
    void SetCoolTime(int key, int total, int start, int offset);
    COOLTIME_INFO* FindCoolTime(int key);
    void EraseCoolTime(int key) { m_entries.erase(key); }

    // Advances the wipe and queues it, slot wipes for FlushQuads and status wipes for FlushOverlayQuads.
    void DrawCoolTime(const Placement& placement, COOLTIME_INFO& entry);

    void FlushQuads();        // after each top-level window, so that its wipes lie on it and under the next
    void FlushOverlayQuads(); // after the status icons
    void ClearOverlayQuads();

    bool IsReady() const { return m_ready; }

private:
    // A copy: the wipe it came from may be erased before the queue is flushed.
    struct QueuedWipe {
        std::array<ScreenVertex, COOLTIME_INFO::kVertexCount> vertices;
        int count = 0;
    };

    void UpdateSlotWipe(COOLTIME_INFO& entry, const Placement& placement);
    void UpdateStatusWipe(COOLTIME_INFO& entry);
    static void Flush(std::vector<QueuedWipe>& queue);

    bool m_ready = false;
    uint32_t (*m_clock)() = nullptr;
    std::vector<QueuedWipe> m_slotQuads;
    std::vector<QueuedWipe> m_statusQuads;
    std::map<int, COOLTIME_INFO> m_entries; // by status id
};

inline CCooltimerMgr& CoolTimerMgr()
{
    return CCooltimerMgr::GetInstance();
}
