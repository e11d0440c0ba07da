// Flat pictures in the scene that fly, grow, home on a target, land, scroll and change colour.
#include "effect/prim/PrimColour.h"
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"
#include "graphics/CRenderer.h"
#include "world/Scene.h"

namespace {

constexpr uint32_t kScrolls = 0x2; // m_interval counts the tenths
constexpr uint32_t kLands = 0x4;
constexpr uint32_t kUpperHalfOnly = 0x8;
constexpr uint32_t kDragsTarget = 0x10;
constexpr uint32_t kReversesGrowth = 0x20;
constexpr uint32_t kFacesCamera = 0x40;
constexpr uint32_t kStandsOnPosition = 0x80;
constexpr uint32_t kMovesByTip = 0x100; // whatever m_dirMatrix says
constexpr uint32_t kLeansWithCamera = 0x200;
constexpr uint32_t kHomes = 0x400;
constexpr uint32_t kColourRests = 0x800;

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
    TakeIfStaged(prim.m_distance, prim.m_altSpeed);
    TakeIfStaged(prim.m_speed, prim.m_altAccel);
    TakeIfStaged(prim.m_widthSpeed, prim.m_altWidthSpeed);
    TakeIfStaged(prim.m_widthAccel, prim.m_altWidthAccel);
    TakeIfStaged(prim.m_heightSpeed, prim.m_altHeightSpeed);
    TakeIfStaged(prim.m_heightAccel, prim.m_altHeightAccel);
    TakeIfStaged(prim.m_velocity, prim, 0);
}

void Travel(CEffectPrim& prim)
{
    prim.m_velocity += prim.m_accelVec;
    prim.m_widthSpeed += prim.m_widthAccel;
    prim.m_heightSpeed += prim.m_heightAccel;
    prim.m_angleSpeed += prim.m_angleAccel;
    prim.m_angle2Speed += prim.m_angle2Accel;
    prim.m_distance += prim.m_speed;
    if (!(prim.m_flags & kMovesByTip) || (prim.m_flags & kHomes))
        prim.m_velocity = C3dVector{0, 0, prim.m_distance} * prim.m_dirMatrix;
    prim.m_offset += prim.m_velocity;
}

void GrowAndTurn(CEffectPrim& prim)
{
    prim.m_width += prim.m_widthSpeed;
    prim.m_height += prim.m_heightSpeed;
    prim.m_angle += prim.m_angleSpeed;
    prim.m_angle2 += prim.m_angle2Speed;
    if (prim.m_height > prim.m_heightMax)
        prim.m_heightSpeed = prim.m_heightAccel = 0;

    // Rebuilt from the angles on every tick: a builder gives the turn in m_angle, m_angle2 and m_spin.
    const auto radians = [](float degrees) { return GetRadian(ToInt(degrees)); };
    if (prim.m_flags & kLeansWithCamera) {
        prim.m_modelMatrix.MakeZRotation(radians(CameraLatitude()));
    } else if (prim.m_flags & kFacesCamera) {
        prim.m_angle = CameraLongitude() + 90;
        prim.m_spin = CameraLatitude();
        prim.m_modelMatrix.MakeXRotation(radians(prim.m_angle2)).AppendZRotation(radians(prim.m_spin));
    } else {
        prim.m_modelMatrix.MakeZRotation(radians(prim.m_spin)).AppendXRotation(radians(prim.m_angle2));
    }
    prim.m_modelMatrix.AppendYRotation(radians(prim.m_angle));
}

void Scroll(CEffectPrim& prim)
{
    constexpr int kTicks = 10;
    prim.m_texV0 = static_cast<float>(prim.m_interval) / kTicks;
    prim.m_texV1 = prim.m_texV0 + 1;
    if (++prim.m_interval == kTicks)
        prim.m_interval = 0;
}

void Land(CEffectPrim& prim)
{
    constexpr int kTicksOnGround = 25;
    prim.m_flags &= ~kLands;
    prim.m_distance = 0;
    prim.m_age = Saturate(int64_t{prim.m_life} - kTicksOnGround);
    prim.Owner().m_state = 1;
}

void StepRestingColour(CEffectPrim& prim)
{
    constexpr int kFull = 254;
    bool moves = true;
    if (IsOneOf(kFull, prim.m_red, prim.m_green, prim.m_blue)) {
        if (prim.m_colorHoldTicks != 0)
            ++prim.m_colorHoldCount;
        moves = prim.m_colorHoldCount == prim.m_colorHoldTicks;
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
        if (prim.GetDistance(target.x, target.z) <= kReach) {
            prim.m_arrived = true;
            return false;
        }
        prim.m_angle = prim.m_heading;
    }
    prim.m_pos = origin + prim.m_offset;
    GrowAndTurn(prim);
    if (prim.m_flags & kScrolls)
        Scroll(prim);
    if (prim.m_flags & kDragsTarget)
        target = prim.m_offset + prim.m_extraOffset;
    if ((prim.m_flags & kLands) && GroundHeight(prim.m_pos.x, prim.m_pos.z) < prim.m_pos.y)
        Land(prim);
    if ((prim.m_flags & kReversesGrowth) && IsDue(prim.m_age, prim.m_flipInterval))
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
    if (prim.m_age == prim.m_eventTick) {
        prim.m_eventFired = true;
        TakeStagedValues(prim);
        prim.m_altSpeed = prim.m_altAccel = kNotStaged;
        prim.m_altWidthSpeed = prim.m_altWidthAccel = kNotStaged;
        prim.m_altHeightSpeed = prim.m_altHeightAccel = kNotStaged;
        prim.m_params.fill(kNotStaged);
    }
    return StepBillboard(prim, prim.m_basePos);
}

bool StepFromLaunch(CEffectPrim& prim)
{
    if (prim.m_age == prim.m_eventTick) {
        TakeStagedValues(prim);
        TakeIfStaged(prim.m_accelVec, prim, 3);
    }
    return StepBillboard(prim, prim.m_basePos + prim.m_extraOffset);
}

// From the edge whose middle is `first` to that whose middle is `second`; both run along the local z axis.
void DrawPanel(const CEffectPrim& prim, QuadWriter& out, const C3dMatrix& turn, const C3dVector& first, float firstV,
               const C3dVector& second, float secondV, int renderFlags)
{
    const auto corner = [&](const C3dVector& middle, float u, float v) {
        const C3dVector point = middle + C3dVector{0, 0, (1 - 2 * u) * prim.m_width};
        return out.Project(point * turn + prim.m_pos, prim.m_argb, u, v);
    };
    const ScreenVertex firstRight = corner(first, 1, firstV), secondLeft = corner(second, 0, secondV);
    out.DrawTriangle({corner(first, 0, firstV), firstRight, secondLeft}, prim.m_curMotion, renderFlags);
    out.DrawTriangle({corner(second, 1, secondV), secondLeft, firstRight}, prim.m_curMotion, renderFlags);
}

void RenderPanel(CEffectPrim& prim, QuadWriter& out)
{
    const float top = prim.m_flags & kStandsOnPosition ? -2 * prim.m_height : -prim.m_height;
    const float bottom = prim.m_flags & (kStandsOnPosition | kUpperHalfOnly) ? 0 : prim.m_height;
    DrawPanel(prim, out, prim.m_modelMatrix, {0, top, 0}, prim.m_texV0, {0, bottom, 0}, prim.m_texV1,
              prim.m_renderFlags);
}

void RenderCrossedPanels(CEffectPrim& prim, QuadWriter& out)
{
    for (const C3dVector& half : {C3dVector{prim.m_height, 0, 0}, C3dVector{0, prim.m_height, 0}})
        DrawPanel(prim, out, prim.m_dirMatrix, -half, 1, half, 0, RenderFlags::kAlpha);
}

// Stands on its point of the screen, and grows right and up.
void RenderUpright(CEffectPrim& prim, QuadWriter& out)
{
    constexpr float kDepth = 0.8f;
    const ScreenVertex foot = out.Project(prim.m_pos, prim.m_argb, 0, 0);
    if (foot.rhw <= 0) // behind the eye
        return;
    const float scale = Renderer().GetProjectedSize(foot.rhw);
    const auto corner = [&](float u, float v) {
        return ScreenVertex{
            foot.x + u * scale * prim.m_width, foot.y - v * scale * prim.m_height, kDepth, 1, prim.m_argb, u, v};
    };
    out.DrawTriangle({corner(0, 0), corner(1, 0), corner(0, 1)}, prim.m_curMotion, prim.m_renderFlags);
    out.DrawTriangle({corner(1, 0), corner(0, 1), corner(1, 1)}, prim.m_curMotion, prim.m_renderFlags);
}

const PrimRows kRows{
    {{15}, StepWithOwner, RenderPanel},
    {{16}, StepWithOwner, RenderCrossedPanels},
    {{22}, StepFromLaunch, RenderUpright},
};

} // namespace
