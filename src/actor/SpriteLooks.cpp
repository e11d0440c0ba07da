// The special looks of a sprite object: the copies that glow, trail and flash around a layer, spinning and hovering.
#include "actor/CRenderObject.h"
#include "actor/Surroundings.h"
#include "base/Numeric.h"
#include "base/Random.h"
#include "graphics/Primitives.h"

#include <algorithm>

namespace {

// Queues extra copies of a layer's quad and changes the quad itself, as the bits of m_lookFlags
// ask. RenderLayerExtras runs before the layer is queued and passes the quad by reference through
// each look; RenderFlashCopies runs on the result afterwards. The glow and pulse counters in
// m_look are moved by the drawing itself, one step for each layer that has the look, so their pace
// follows the number of layers drawn. m_lookCount and the tint values are only read here.
constexpr Argb kWhite{0xFFFFFFFF};

// An enlarged copy lies the further from its layer the larger it is, so that copies never fight over a depth.
float CopyDepth(float growth)
{
    return growth * 0.000005f + 0.00001f;
}

void AddHalo(const SPRITE_QUAD& quad, const SpritePalette& palette, int pixels, Argb colour)
{
    // The growth follows the camera's zoom, so the halo keeps its proportion to the sprite.
    const float growth = CameraZoom() * pixels;
    AddSpriteQuad(quad.Grown(growth).Nearer(CopyDepth(growth)).Coloured(colour), palette, RenderFlags::kOwnBlend);
}

void AddTrail(const SPRITE_QUAD& quad, const SpritePalette& palette, int count)
{
    for (int copy = 1; copy <= 10; ++copy) {
        // Up to count 130 the copies fade in, the inner ones first: at count 100 copy 1 has alpha
        // 45 and copy 10 has 0. Above that they fade out, and copy 1 is gone at 235.
        const int alpha = count > 130 ? 245 - 10 * copy - count : count - 5 * copy - 50;
        AddHalo(quad, palette, 3 * copy, kWhite.WithAlpha(std::clamp(alpha, 0, 200)));
    }
}

// One turn, easing in and out, in 36 counts.
float SpinDegrees(int count)
{
    // Count 0 gives 180 - 180 = 0, count 18 gives 180, and count 36 gives 360, which is brought
    // back to 0.
    const float degrees = 180 - GetCos(5 * count) * 180;
    return degrees >= 360 ? degrees - 360 : degrees;
}

int FlashAlpha(int count)
{
    // Climbs by 50 to 250 at count 5, holds 255 up to 8, then drops through 175 and 95 to 15 at
    // count 11. Count 12 would be negative, so RenderFlashCopies stops at 11.
    if (count <= 5)
        return 50 * std::max(count, 0);
    return count <= 8 ? 255 : 255 - 80 * (count - 8);
}

int GlowAlpha(int level)
{
    // Climbs to 150 at level 10, holds 160 up to 20, then falls by 5 a level. Level 51 gives 0,
    // which is why no glow is drawn above 50.
    if (level <= 10)
        return 15 * level;
    return level <= 20 ? 160 : 255 - 5 * level;
}

} // namespace

int CRenderObject::RenderLayerExtras(SPRITE_QUAD& quad, const SpritePalette& palette, float layerAngle)
{
    int flags = quad.colour.A() < 255 ? RenderFlags::kAlpha : RenderFlags::kBody;
    if (m_lookFlags == 0)
        return flags;
    if (m_lookFlags & kLookAdditive)
        flags = RenderFlags::kOwnBlend;

    // The copies below are taken before ShakeRect, so they stay still while the layer shakes.
    RenderSwell(quad, palette);
    if (m_lookFlags & kLookTrail)
        AddTrail(quad, palette, m_lookCount);
    if (m_lookFlags & (kLookBlueOutline | kLookGreenOutline)) {
        // Blue wins when both outline flags are set.
        const Rgb outline(m_lookFlags & kLookBlueOutline ? 0x3737FF : 0x059B05);
        AddHalo(quad, palette, 1, ToArgb(outline, m_tintAlpha));
        AddHalo(quad, palette, 2, ToArgb(outline, m_tintAlpha));
    }
    RenderGlowCopies(quad, palette);
    RenderPulseCopy(quad, palette, flags);
    ShakeRect(quad);
    if (m_lookFlags & kLookToppled)
        quad.angle = std::fmod(layerAngle + 60, 360.0f);
    if (m_lookFlags & kLookBlueOutline)
        quad.colour = Argb(0x643737FF);
    return flags;
}

float CRenderObject::StepGlow()
{
    // Runs from 0 to 180 degrees and starts again, so the sine swells from 0 to 1 and back without
    // turning negative.
    m_look.glowStep = m_look.glowStep < 180 ? m_look.glowStep + 1 : 0;
    return GetSin(m_look.glowStep);
}

void CRenderObject::RenderSwell(const SPRITE_QUAD& quad, const SpritePalette& palette)
{
    if (m_lookFlags & kLookGlow) {
        const float growth = CameraZoom() * (StepGlow() * 1.5f + 5);
        AddSpriteQuad(quad.Grown(growth).Nearer(-0.00005f), palette, RenderFlags::kOwnBlend);
    }
}

void CRenderObject::RenderGlowCopies(const SPRITE_QUAD& quad, const SpritePalette& palette) const
{
    if (!(m_lookFlags & kLookGlowCopies))
        return;
    // The copies drift apart as they fade: for a layer 100 pixels high at zoom 1, count 4 shifts
    // them by 20 pixels at alpha 130, and at count 30 they are gone.
    const float shift = CameraZoom() * m_lookCount * (quad.bottom - quad.top) * 0.05f;
    SPRITE_QUAD copy = quad.Coloured(kWhite.WithAlpha(std::clamp(150 - 5 * m_lookCount, 0, 255)));
    copy.topDepth = copy.bottomDepth = 0.99f / kNearPlane; // in front of the scene, and just inside the view
    for (const C2dVector way : {C2dVector{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        AddSpriteQuad(copy.Moved(way.x * shift, way.y * shift), palette, RenderFlags::kLate);
}

void CRenderObject::RenderPulseCopy(SPRITE_QUAD& quad, const SpritePalette& palette, int flags)
{
    if (!(m_lookFlags & kLookPulse))
        return;
    m_look.pulseCount = (m_look.pulseCount + 1) % 200;
    if (flags != RenderFlags::kOwnBlend) {
        for (const int offset : {5, 10, 15, 20}) {
            // Four copies spaced 5 apart in a cycle of 20. At count 120 the offset 10 gives 22,
            // wrapped to 2: growth 2 and alpha 90. A copy has faded almost to nothing when it
            // wraps, so the jump back does not show.
            const float phase = std::fmod(m_look.pulseCount * 0.1f + offset, 20.0f);
            const float growth = CameraZoom() * phase;
            const Argb colour = kWhite.WithAlpha(ToInt(100 - 5 * phase));
            AddSpriteQuad(quad.Grown(growth).Nearer(-CopyDepth(growth)).Coloured(colour), palette, flags);
        }
    }
    // Applies even when the flags have ruled out the copies.
    quad.colour = Argb(0x96FFFFFF);
}

void CRenderObject::ShakeRect(SPRITE_QUAD& quad) const
{
    if (!(m_lookFlags & kLookShake))
        return;
    for (float* edge : {&quad.top, &quad.left, &quad.bottom, &quad.right})
        *edge += CameraZoom() * (RandBelow(21) - 10);
}

void CRenderObject::RenderFlashCopies(const SPRITE_QUAD& quad, const SpritePalette& palette) const
{
    if (m_lookFlags & kLookFlash && m_lookCount <= 11)
        AddSpriteQuad(quad.Coloured(kWhite.WithAlpha(FlashAlpha(m_lookCount))), palette, RenderFlags::kOwnBlend);

    constexpr std::pair<LookFlag, Rgb> kGlows[] = {{kLookBlueGlow, Rgb(0x0505FF)}, {kLookRedGlow, Rgb(0xFF0505)}};
    for (const auto& [flag, colour] : kGlows) {
        if (!(m_lookFlags & flag) || m_tintLevel > 50)
            continue;
        const SPRITE_QUAD glow = quad.Coloured(ToArgb(colour, GlowAlpha(m_tintLevel)));
        // Queued twice on purpose of strength: the blend adds light, so two copies glow brighter
        // than one.
        AddSpriteQuad(glow, palette, RenderFlags::kOwnBlend);
        AddSpriteQuad(glow, palette, RenderFlags::kOwnBlend);
    }
}

float CRenderObject::GetLookAngle() const
{
    return m_lookCount <= 36 ? SpinDegrees(m_lookCount) : 0;
}

void CRenderObject::OffsetOnSpinCircle(int layer, C2dVector& offset) const
{
    // Layer 0 stays in place as the centre of the look; the others circle about it.
    if (!(m_lookFlags & kLookSpin) || layer < 1)
        return;
    const int degrees = ToInt(SpinDegrees(m_lookCount));
    const float radius = layer == 1 ? 40 : 10;
    offset.x += GetSin(degrees) * radius;
    // Taking off the radius makes the offset zero at 0 degrees, so a layer leaves from its own
    // place. With radius 40, 90 degrees gives (40, 40) and 180 gives (0, 80).
    offset.y -= GetCos(degrees) * radius - radius;
}

int CRenderObject::GetHoverOffset()
{
    m_look.hoverPhase = (m_look.hoverPhase + 2) % 360;
    const bool isLow = IsOneOf(m_state, ActorState::Stand, ActorState::Walk) || m_lookFlags & kLookRedGlow;
    uint8_t& level = m_look.hoverLevel;
    if (!isLow && m_state != ActorState::Sit) {
        // The subtraction is done in int and limited at 0, since the uint8_t would otherwise wrap
        // to 255.
        level = std::max(level - 1, 0);
    } else if (m_look.hoverPhase % 30 == 0) {
        const int target = isLow ? 20 : 100;
        // The two comparisons give +1, -1 or 0, moving the level one towards its target. The phase
        // goes up by 2 a call, so 15 calls lie between such moves.
        level += (level < target) - (level > target);
    }
    // Bobs by up to 4 around the level: level 20 at phase 90 gives 24, or 36 at zoom 1.5. The
    // limit keeps the object from sinking below its place.
    return std::max(ToInt(CameraZoom() * ToInt(GetSin(m_look.hoverPhase) * 4 + level)), 0);
}
