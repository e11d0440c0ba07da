// Flat pictures in the scene that fly, grow, home on a target, land, scroll and change colour.
#include "effect/prim/PrimColour.h"
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"
#include "graphics/CRenderer.h"
#include "world/Scene.h"

namespace {

// Moves flat pictures through the scene tick by tick and draws them as one panel, two crossed
// panels or an upright picture on the screen. The two entry steps take over staged values when the
// change tick comes, then hand StepBillboard the origin to which m_offset is added. That moves the
// picture, sizes and turns it, and then sees to scrolling, landing and colour, with the bits below
// in m_flags choosing what applies. The renderers read the position, size and colour this leaves
// in the effect.
constexpr uint32_t kScrolls = 0x2; // m_period counts the tenths
constexpr uint32_t kLands = 0x4;
constexpr uint32_t kUpperHalfOnly = 0x8;
constexpr uint32_t kDragsTarget = 0x10;
constexpr uint32_t kReversesGrowth = 0x20;
constexpr uint32_t kFacesCamera = 0x40;
constexpr uint32_t kStandsOnPosition = 0x80;
constexpr uint32_t kMovesByTip = 0x100; // whatever m_matrix says
constexpr uint32_t kLeansWithCamera = 0x200;
constexpr uint32_t kHomes = 0x400;
constexpr uint32_t kColourRests = 0x800;

// kNotStaged marks an empty slot, so a change can set some values and leave the others as they
// are.
void TakeIfStaged(float& value, float staged)
{
    if (staged != kNotStaged)
        value = staged;
}

void TakeIfStaged(C3dVector& vector, const CEffectPrim& prim, int firstParam)
{
    TakeIfStaged(vector.x, prim.m_params[firstParam]);
    TakeIfStaged(vector.y, prim.m_params[firstParam + 1]);
    TakeIfStaged(vector.z, prim.m_params[firstParam + 2]);
}

void TakeStagedValues(CEffectPrim& prim)
{
    TakeIfStaged(prim.m_speed, prim.m_nextSpeed);
    TakeIfStaged(prim.m_accel, prim.m_nextAccel);
    TakeIfStaged(prim.m_radiusSpeed, prim.m_nextRadiusSpeed);
    TakeIfStaged(prim.m_radiusAccel, prim.m_nextRadiusAccel);
    TakeIfStaged(prim.m_heightSpeed, prim.m_nextHeightSpeed);
    TakeIfStaged(prim.m_heightAccel, prim.m_nextHeightAccel);
    TakeIfStaged(prim.m_tip, prim, 0);
}

void Travel(CEffectPrim& prim)
{
    prim.m_tip += prim.m_step;
    prim.m_radiusSpeed += prim.m_radiusAccel;
    prim.m_heightSpeed += prim.m_heightAccel;
    prim.m_angleSpeed += prim.m_angleAccel;
    prim.m_pitchSpeed += prim.m_pitchAccel;
    // Speeds grow before they are used: from speed 0 with m_accel 0.5, the first tick covers 0.5
    // and the second 1.
    prim.m_speed += prim.m_accel;
    // With kMovesByTip alone, m_tip is a velocity that m_step adds to on each tick. Otherwise, and
    // whenever the picture homes, that sum is replaced by m_speed along the matrix's z axis.
    if (!(prim.m_flags & kMovesByTip) || (prim.m_flags & kHomes))
        prim.m_tip = C3dVector{0, 0, prim.m_speed} * prim.m_matrix;
    prim.m_offset += prim.m_tip;
}

void GrowAndTurn(CEffectPrim& prim)
{
    prim.m_radius += prim.m_radiusSpeed;
    prim.m_height += prim.m_heightSpeed;
    prim.m_angle += prim.m_angleSpeed;
    prim.m_pitch += prim.m_pitchSpeed;
    // The height is not cut back to the limit: from 9 with speed 4 and limit 10 it stays at 13.
    // The acceleration must go too, or Travel would start the growth again.
    if (prim.m_height > prim.m_limit)
        prim.m_heightSpeed = prim.m_heightAccel = 0;

    // Rebuilt from the angles on every tick: a builder gives the turn in m_angle, m_pitch and m_roll.
    const auto radians = [](float degrees) { return GetRadian(ToInt(degrees)); };
    // This bit wins when both camera bits are set, and it keeps the picture's own m_angle.
    if (prim.m_flags & kLeansWithCamera) {
        prim.m_matrix2.MakeZRotation(radians(CameraLatitude()));
    } else if (prim.m_flags & kFacesCamera) {
        // Overwrites m_angle and m_roll, so a turn built up in m_angle or a homing heading does
        // not show on a picture that faces the camera.
        prim.m_angle = CameraLongitude() + 90;
        prim.m_roll = CameraLatitude();
        prim.m_matrix2.MakeXRotation(radians(prim.m_pitch)).AppendZRotation(radians(prim.m_roll));
    } else {
        prim.m_matrix2.MakeZRotation(radians(prim.m_roll)).AppendXRotation(radians(prim.m_pitch));
    }
    prim.m_matrix2.AppendYRotation(radians(prim.m_angle));
}

void Scroll(CEffectPrim& prim)
{
    constexpr int kTicks = 10;
    // The upper edge runs through 0, 0.1 and so on to 0.9, then 0 again. The edges stay one
    // texture height apart, so a repeating texture scrolls without a jump.
    prim.m_texV0 = static_cast<float>(prim.m_period) / kTicks;
    prim.m_texV1 = prim.m_texV0 + 1;
    // Tested for equality, so m_period has to start below 10 to wrap.
    if (++prim.m_period == kTicks)
        prim.m_period = 0;
}

void Land(CEffectPrim& prim)
{
    constexpr int kTicksOnGround = 25;
    // Cleared so that a picture lands once.
    prim.m_flags &= ~kLands;
    prim.m_speed = 0;
    // Sets the frame 25 short of the lifetime, wherever it stood: a lifetime of 200 gives 175.
    prim.m_frame = Saturate(int64_t{prim.m_lifetime} - kTicksOnGround);
    prim.Owner().m_state = 1;
}

void StepRestingColour(CEffectPrim& prim)
{
    constexpr int kFull = 254;
    bool moves = true;
    // The colour rests while any channel is at 254. With m_colorHold 3 it stands still for two
    // ticks and moves on the third; with 0 it moves at once. A channel that stays at 254 slows the
    // other two the same way.
    if (IsOneOf(kFull, prim.m_red, prim.m_green, prim.m_blue)) {
        if (prim.m_colorHold != 0)
            ++prim.m_colorHoldCount;
        moves = prim.m_colorHoldCount == prim.m_colorHold;
        if (moves)
            prim.m_colorHoldCount = 0;
    }
    prim.m_red = CycledChannel(prim.m_red + (moves ? prim.m_redSpeed : 0), kFull);
    prim.m_green = CycledChannel(prim.m_green + (moves ? prim.m_greenSpeed : 0), kFull);
    prim.m_blue = CycledChannel(prim.m_blue + (moves ? prim.m_blueSpeed : 0), kFull);
}

bool StepBillboard(CEffectPrim& prim, const C3dVector& origin)
{
    constexpr float kReach = 3;
    C3dVector& target = prim.Owner().m_targetPos;
    Travel(prim);
    if (prim.m_flags & kHomes) {
        // Only x and z count, so height does not matter. Arrival returns before position, size and
        // colour are updated.
        if (prim.GetDistance(target.x, target.z) <= kReach) {
            prim.m_arrived = true;
            return false;
        }
        // Set afresh on each tick, so m_angleSpeed cannot add up while homing.
        prim.m_angle = prim.m_heading;
    }
    prim.m_pos = origin + prim.m_offset;
    GrowAndTurn(prim);
    if (prim.m_flags & kScrolls)
        Scroll(prim);
    // target refers to the owner's own field, so this moves the owner's target.
    if (prim.m_flags & kDragsTarget)
        target = prim.m_offset + prim.m_anchorOffset;
    // y grows downwards, so a ground height below m_pos.y in number means the picture has sunk
    // into the ground.
    if ((prim.m_flags & kLands) && GroundHeight(prim.m_pos.x, prim.m_pos.z) < prim.m_pos.y)
        Land(prim);
    if ((prim.m_flags & kReversesGrowth) && IsDue(prim.m_frame, prim.m_reversePeriod))
        prim.m_heightSpeed = -prim.m_heightSpeed;
    if (prim.m_flags & kColourRests)
        StepRestingColour(prim);
    else
        StepColour(prim);
    prim.UpdateKeyframes();
    return prim.AdvanceTextureFrame();
}

bool StepWithOwner(CEffectPrim& prim)
{
    AnchorToOwner(prim);
    // Applied before the move, so the change counts on this same tick. The slots are then emptied,
    // ready for another change to be staged.
    if (prim.m_frame == prim.m_changeTick) {
        prim.m_changeApplied = true;
        TakeStagedValues(prim);
        prim.m_nextSpeed = prim.m_nextAccel = kNotStaged;
        prim.m_nextRadiusSpeed = prim.m_nextRadiusAccel = kNotStaged;
        prim.m_nextHeightSpeed = prim.m_nextHeightAccel = kNotStaged;
        prim.m_params.fill(kNotStaged);
    }
    return StepBillboard(prim, prim.m_anchor);
}

bool StepFromLaunch(CEffectPrim& prim)
{
    // The anchor is not refreshed here, so the picture does not follow its owner. Params 3 to 5
    // can also replace m_step.
    if (prim.m_frame == prim.m_changeTick) {
        TakeStagedValues(prim);
        TakeIfStaged(prim.m_step, prim, 3);
    }
    return StepBillboard(prim, prim.m_anchor + prim.m_anchorOffset);
}

// From the edge whose middle is `first` to that whose middle is `second`; both run along the local z axis.
void DrawPanel(const CEffectPrim& prim, QuadWriter& out, const C3dMatrix& turn, const C3dVector& first, float firstV,
               const C3dVector& second, float secondV, int renderFlags)
{
    const auto corner = [&](const C3dVector& middle, float u, float v) {
        const C3dVector point = middle + C3dVector{0, 0, (1 - 2 * u) * prim.m_radius};
        return out.Project(point * turn + prim.m_pos, prim.m_argb, u, v);
    };
    // The two corners on the shared diagonal are projected once and used by both triangles.
    const ScreenVertex firstRight = corner(first, 1, firstV), secondLeft = corner(second, 0, secondV);
    out.DrawTriangle({corner(first, 0, firstV), firstRight, secondLeft}, prim.m_curMotion, renderFlags);
    out.DrawTriangle({corner(second, 1, secondV), secondLeft, firstRight}, prim.m_curMotion, renderFlags);
}

void RenderPanel(CEffectPrim& prim, QuadWriter& out)
{
    // With m_height 5 a panel spans y -5 to 5 around its position, -5 to 0 as an upper half, and
    // -10 to 0 when it stands on the position.
    const float top = prim.m_flags & kStandsOnPosition ? -2 * prim.m_height : -prim.m_height;
    const float bottom = prim.m_flags & (kStandsOnPosition | kUpperHalfOnly) ? 0 : prim.m_height;
    DrawPanel(prim, out, prim.m_matrix2, {0, top, 0}, prim.m_texV0, {0, bottom, 0}, prim.m_texV1, prim.m_renderFlags);
}

void RenderCrossedPanels(CEffectPrim& prim, QuadWriter& out)
{
    // Uses m_matrix and fixed texture edges, so neither the angles worked out in GrowAndTurn nor
    // scrolling shows on these panels.
    for (const C3dVector& half : {C3dVector{prim.m_height, 0, 0}, C3dVector{0, prim.m_height, 0}})
        DrawPanel(prim, out, prim.m_matrix, -half, 1, half, 0, RenderFlags::kAlpha);
}

// Stands on its point of the screen, and grows right and up.
void RenderUpright(CEffectPrim& prim, QuadWriter& out)
{
    constexpr float kDepth = 0.8f;
    const ScreenVertex foot = out.Project(prim.m_pos, prim.m_argb, 0, 0);
    if (foot.rhw <= 0) // behind the eye
        return;
    // Turns scene units into screen units at the foot's distance: at scale 4, radius 5 and height
    // 10 give 20 across and 40 up. The radius is the full width here, not half of it.
    const float scale = Renderer().GetProjectedSize(foot.rhw);
    const auto corner = [&](float u, float v) {
        return ScreenVertex{
            foot.x + u * scale * prim.m_radius, foot.y - v * scale * prim.m_height, kDepth, 1, prim.m_argb, u, v};
    };
    out.DrawTriangle({corner(0, 0), corner(1, 0), corner(0, 1)}, prim.m_curMotion, prim.m_renderFlags);
    out.DrawTriangle({corner(1, 0), corner(0, 1), corner(1, 1)}, prim.m_curMotion, prim.m_renderFlags);
}

// 15 and 16 move alike and differ only in how they are drawn.
const PrimRows kRows{
    {{15}, StepWithOwner, RenderPanel},
    {{16}, StepWithOwner, RenderCrossedPanels},
    {{22}, StepFromLaunch, RenderUpright},
};

} // namespace
