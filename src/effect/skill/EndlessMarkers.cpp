// Effects that last until they are removed: a turning lock-on ring, a party ring, and the column of status icons at
// the right edge of the screen.
#include "effect/skill/Pacing.h"
#include "graphics/CRenderer.h"
#include "session/PlayerState.h"
#include "session/StatusIcons.h"
#include "world/Scene.h"

namespace {

constexpr int kMarkerLife = 9999;
constexpr int kGreenLevel = 11;

// A ring flat on the ground under the owner, started afresh one tick before the last would run out.
CEffectPrim* KeepMarker(CVorEffect& effect, std::string_view texture)
{
    FollowOwner(effect);
    if (effect.m_frame == kMarkerLife - 1)
        effect.m_frame = 0;
    CEffectPrim* ring = nullptr;
    if (effect.m_frame == 0) {
        ring = &LaunchFor(effect, 15, kMarkerLife);
        ring->m_roll = 90;
        ring->m_angle = 0;
        ring->m_radius = ring->m_height = 4;
        ring->SetTexture(texture);
    }
    effect.m_pos.y = GroundHeight(effect.m_pos.x, effect.m_pos.z) - 2;
    return ring;
}

// Paler as the level rises, and green at level 11.
void MakeLockOnMarker(CVorEffect& effect)
{
    CEffectPrim* ring = KeepMarker(effect, "effect\\LockOn128.tga");
    if (!ring)
        return;
    ring->m_angleSpeed = 4.5f;
    const int fade = std::max(0, 250 - 25 * effect.m_level); // a byte, from level 10 on 0
    if (effect.m_level == kGreenLevel)
        SetColour(*ring, 0, 250, 0);
    else
        SetColour(*ring, 250, fade, fade);
}

void MakePartyMarker(CVorEffect& effect)
{
    if (CEffectPrim* ring = KeepMarker(effect, "effect\\party.tga"))
        SetColour(*ring, 50, 50, 253);
}

// Status icons in columns down the right edge, 35 pixels apart; a clock wipe over each counts its time down.
constexpr int kIconGroups = 5;
constexpr int kShownMax = 100;
constexpr int kRowStep = 35;
constexpr int kColumnStep = 45;
constexpr int kTop = 150;
constexpr int kBottomMargin = 50;
constexpr int kRightMargin = 32;

void LaunchStatusIcon(CVorEffect& effect, int status, const std::string& picture, Point at)
{
    CEffectPrim& icon = LaunchFor(effect, 0, kEndless);
    icon.m_flags = 4;
    icon.m_curMotion = 0;
    icon.m_radius = icon.m_height = 16;
    icon.m_anchorOffset = {static_cast<float>(at.x), static_cast<float>(at.y), 0};
    icon.m_parts[0].m_active = kTimerMode;
    icon.m_parts[0].m_angle = static_cast<int16_t>(status);
    icon.SetTextures({picture, "effect\\white02.bmp"});
}

void LayOutStatusIcons(CVorEffect& effect)
{
    // The ids shown, by place. One list serves every such effect.
    static std::array<int, kShownMax> shown;
    shown.fill(-1);
    int count = 0;
    Point offset{0, 0};
    int inColumn = 0;
    const Size screen = Renderer().ScreenSize();
    for (int group = 0; group < kIconGroups; ++group) {
        for (const TimedStatus& record : g_timeLimitList) {
            const std::string picture = GetEFSTImgFileName(record.id, group);
            const int status = record.id == 42 ? 12 : record.id; // 42 has no icon of its own
            if (picture.empty() || std::find(shown.begin(), shown.begin() + count, status) != shown.begin() + count)
                continue;
            if (inColumn * kRowStep + kTop >= screen.height - kBottomMargin) {
                offset = {offset.x - kColumnStep, kRowStep};
                inColumn = 0;
            } else {
                offset.y += kRowStep;
            }
            LaunchStatusIcon(effect, status, picture, {screen.width + offset.x - kRightMargin, offset.y + kTop});
            if (count < kShownMax - 1) {
                shown[count++] = status;
                ++inColumn;
            }
        }
    }
}

// Laid out anew at its start, at each restart, and whenever a level arrives.
void MakeStatusImage(CVorEffect& effect)
{
    constexpr int kRestartTick = 99999998;
    if (effect.m_frame == kRestartTick)
        effect.m_frame = 0;
    if (effect.m_level != 0) {
        effect.ReleasePrims();
        effect.m_level = 0;
        effect.m_frame = 0;
    }
    if (effect.m_frame == 0)
        LayOutStatusIcons(effect);
}

const EffectRows kRows{
    {EffectId::RankMarker, kMarkerLife, MakeLockOnMarker},
    {EffectId::PartyMarker, kMarkerLife, MakePartyMarker},
    {EffectId::StatusIcons, 999999999, MakeStatusImage},
};

} // namespace
