// The primitives that lie flat on the screen, around their effect's screen anchor.
#include "actor/CGameActor.h"
#include "base/Clock.h"
#include "effect/prim/PrimColour.h"
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"
#include "graphics/CCooltimerMgr.h"
#include "replay/CReplayMgr.h"
#include "session/PlayerState.h"
#include "world/Scene.h"

namespace {

// Moves, grows, turns and colours a flat picture on the screen, then draws it as two triangles.
// The step applies staged speeds, stops growth if asked, and only then advances the values and
// rebuilds m_pos from the owner's anchor. In timer mode part 0 is borrowed: m_angle holds a status
// id and m_tick receives the seconds left, while the renderer adds the clock wipe of that status
// at the picture's place.
constexpr uint32_t kStopsGrowing = 0x2; // from tick m_period on
constexpr uint32_t kIgnoresAnchor = 0x4;
constexpr uint32_t kWanders = 0x8;

constexpr int kNoSecondsToShow = 999;

// An end time equal to now has already run out. As a running status ends strictly later, the
// unsigned subtraction in SecondsLeft cannot wrap.
bool IsRunning(const TimedStatus& status, uint32_t now)
{
    return status.endTime != TimedStatus::kNoLimit && status.endTime > now;
}

// In timer mode part 0 keeps the id of a status in m_angle.
const TimedStatus* RunningStatus(const CEffectPrim& prim, uint32_t now)
{
    const TimedStatus* status = FindRow(g_timeLimitList, &TimedStatus::id, prim.m_parts[0].m_angle);
    return status && IsRunning(*status, now) ? status : nullptr;
}

int SecondsLeft(const CEffectPrim& prim)
{
    // The two clocks can differ by one: from 1900 to 4100 a replay gives 2200 / 1000 = 2, live
    // play 4 - 1 = 3.
    const uint32_t now = PlayClockNow();
    const TimedStatus* status = RunningStatus(prim, now);
    if (!status)
        return kNoSecondsToShow;
    // A replay counts the time left on its own clock; live play counts the seconds the system clock still has to pass.
    const uint32_t seconds = g_replayPlaying ? (status->endTime - now) / 1000 : status->endTime / 1000 - now / 1000;
    return static_cast<int>(seconds);
}

bool IsPlayerBlind()
{
    const CGameActor* player = CurrentPlayerActor();
    return player && (player->m_healthState & kHealthBlind);
}

void DrawClockWipe(const CEffectPrim& prim)
{
    constexpr int kIconHalf = 16;
    CCooltimerMgr& wipes = CoolTimerMgr();
    const int id = prim.m_parts[0].m_angle;
    const uint32_t now = PlayClockNow();
    // Each running record of the status draws the wipe, not only the first.
    for (const TimedStatus& status : g_timeLimitList) {
        // The wipe is looked up only for a running record of this id; a record without an entry is
        // skipped.
        COOLTIME_INFO* entry = status.id == id && IsRunning(status, now) ? wipes.FindCoolTime(id) : nullptr;
        if (!entry)
            continue;
        entry->x = ToInt(prim.m_pos.x);
        entry->y = ToInt(prim.m_pos.y);
        wipes.DrawCoolTime({.halfWidth = kIconHalf, .halfHeight = kIconHalf}, *entry);
    }
    // A blind player gets no wipe: the collected quads are dropped instead of drawn.
    if (IsPlayerBlind())
        wipes.ClearOverlayQuads();
    else
        wipes.FlushOverlayQuads();
}

// Replaces the speeds of travel and growth together; the roll keeps its own.
void ApplyStagedValues(CEffectPrim& prim)
{
    prim.m_speed = prim.m_nextSpeed;
    prim.m_accel = prim.m_nextAccel;
    prim.m_radiusSpeed = prim.m_nextRadiusSpeed;
    prim.m_radiusAccel = prim.m_nextRadiusAccel;
    prim.m_heightSpeed = prim.m_nextHeightSpeed;
    prim.m_heightAccel = prim.m_nextHeightAccel;
}

void Travel(CEffectPrim& prim)
{
    // An angle of 0 moves up and 90 moves right, since screen y grows downwards.
    prim.m_speed += prim.m_accel;
    prim.m_offset.x += GetSin(ToInt(prim.m_angle)) * prim.m_speed;
    prim.m_offset.y -= GetCos(ToInt(prim.m_angle)) * prim.m_speed;

    // The travelled offset is kept apart from the anchor, so the picture follows a moving owner
    // without losing its path. With kIgnoresAnchor the position counts from the screen origin.
    const bool isAnchored = !(prim.m_flags & kIgnoresAnchor);
    prim.m_pos.x = (isAnchored ? prim.Owner().m_screenX : 0) + prim.m_anchorOffset.x + prim.m_offset.x;
    prim.m_pos.y = (isAnchored ? prim.Owner().m_screenY : 0) + prim.m_anchorOffset.y + prim.m_offset.y;

    // Turns by -8 to 7 degrees and draws a new period of 10 to 19. kStopsGrowing reads the same
    // m_period, so wandering also moves that limit.
    if ((prim.m_flags & kWanders) && IsDue(prim.m_frame, prim.m_period)) {
        prim.m_angle += RandBelow(16) - 8;
        prim.m_period = 10 + RandBelow(10);
    }
}

bool StepScreenPrim(CEffectPrim& prim)
{
    if (prim.m_parts[0].m_active == kTimerMode)
        prim.m_parts[0].m_tick = SecondsLeft(prim);
    if (prim.m_frame == prim.m_changeTick)
        ApplyStagedValues(prim);
    // Comes after the staged values; the other way round, speeds staged late would still grow the
    // picture for a tick.
    if ((prim.m_flags & kStopsGrowing) && prim.m_frame >= prim.m_period)
        prim.m_radiusSpeed = prim.m_radiusAccel = prim.m_heightSpeed = prim.m_heightAccel = 0;

    Accelerate(prim.m_roll, prim.m_rollSpeed, prim.m_rollAccel);
    Accelerate(prim.m_radius, prim.m_radiusSpeed, prim.m_radiusAccel);
    Accelerate(prim.m_height, prim.m_heightSpeed, prim.m_heightAccel);
    Travel(prim);
    StepColour(prim);
    SwingAlpha(prim);
    prim.UpdateKeyframes();
    return prim.AdvanceTextureFrame();
}

void RenderScreenQuad(CEffectPrim& prim, QuadWriter& out)
{
    const bool isTimer = prim.m_parts[0].m_active == kTimerMode;
    if (isTimer)
        prim.m_curMotion = 0;

    const float c = GetCos(ToInt(prim.m_roll)), s = GetSin(ToInt(prim.m_roll));
    // m_radius and m_height are half sizes. With a height of 20 the picture spans -40 to 0 when it
    // stands on the anchor, otherwise -20 to 20. The roll turns it about m_pos, so a standing
    // picture turns about its foot.
    const float top = prim.m_flags & kPrimStandsOnAnchor ? -2 * prim.m_height : -prim.m_height;
    const auto corner = [&](float u, float v) {
        const float x = (2 * u - 1) * prim.m_radius, y = top + 2 * v * prim.m_height;
        return ScreenVertex{x * c - y * s + prim.m_pos.x - 0.5f,
                            x * s + y * c + prim.m_pos.y - 0.5f,
                            kScreenZ,
                            kScreenRhw,
                            prim.m_argb,
                            u,
                            v};
    };
    // Both triangles share the diagonal from (0, 0) to (1, 1), so they meet without a gap.
    out.DrawTriangle({corner(0, 1), corner(0, 0), corner(1, 1)}, prim.m_curMotion, RenderFlags::kAlpha);
    out.DrawTriangle({corner(1, 1), corner(0, 0), corner(1, 0)}, prim.m_curMotion, RenderFlags::kAlpha);
    if (isTimer)
        DrawClockWipe(prim);
}

// Id 1 is only drawn here and takes its step from ScreenShapes.cpp; ids 2 and 20 are only stepped
// here and drawn there.
const PrimRows kRows{
    {{0, 2}, StepScreenPrim},
    {.ids = {0, 1}, .render = RenderScreenQuad},
    {{20}, [](CEffectPrim& prim) { prim.m_pos.y += 5; }},
};

} // namespace
