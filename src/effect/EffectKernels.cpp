// Steps that several map effect classes share.
#include "effect/EffectKernels.h"

#include "base/Numeric.h"
#include "base/Random.h"
#include "effect/CEffect.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/Particles.h"
#include "resource/SoundMgr.h"
#include "world/Scene.h"

#include <algorithm>
#include <cmath>

namespace {

// Collects the particle set-up, ribbon geometry, camera-facing maths and small per-step counters
// that effects call from their own loops. RibbonJoint, CloudRingWalk and TrailLink carry values
// from one particle to the next, so a caller must feed them particles in index order, starting
// with index 0. Angles are mostly whole degrees, and a smaller y is higher up.
constexpr float kQuarterTurn = 1.570796f;
constexpr int kSoundFar = 250;
constexpr int kSoundNear = 40;

} // namespace

// Null when no particle can be had, and then the list is unchanged, so it may hold fewer than were
// asked for. An empty texture name leaves the texture to the caller.
CParticle* TakeParticle(std::vector<CParticle*>& list, const CEffect& effect, int index, int ring,
                        std::string_view texture, int kind, int renderFlags)
{
    const C3dVector& at = effect.Position();
    CParticle* particle = AllocParticle(at.x, at.y, at.z, renderFlags);
    if (!particle)
        return nullptr;
    particle->m_effectType = effect.TypeId();
    particle->m_kind = kind;
    particle->m_index = index;
    particle->m_subIndex = ring;
    if (!texture.empty())
        particle->SetTexture(texture);
    particle->MakeUnitQuad();
    list.push_back(particle);
    return particle;
}

void SetCorner(CParticle& particle, int corner, const C3dVector& point)
{
    // The remainder keeps any corner number inside the vertex array.
    ScreenVertex& vertex = particle.m_vertex[static_cast<size_t>(corner) % particle.m_vertex.size()];
    vertex.x = point.x;
    vertex.y = point.y;
    vertex.z = point.z;
}

// Corners 1 and 3 are this particle's edge, 0 and 2 the edge of the one before, so neighbours
// share points and leave no gap. The first particle must be passed too, as it provides the edge
// for the second.
void RibbonJoint::Join(CParticle& particle, const C3dVector& inner, const C3dVector& outer, bool fromPrevious)
{
    SetCorner(particle, 1, outer);
    SetCorner(particle, 3, inner);
    if (fromPrevious) {
        SetCorner(particle, 0, prevOuter);
        SetCorner(particle, 2, prevInner);
    }
    prevInner = inner;
    prevOuter = outer;
}

// Theta is the place on the circle and phi the slope of the band: at phi 0 the outer point lies
// flat outwards, at phi 90 straight above the inner one.
RibbonPoints RibbonPointsAt(float radius, float lift, int theta, int phi, float length)
{
    const C3dVector inner{radius * GetCos(theta), lift, radius * GetSin(theta)};
    // Multiplied from the length on, as the bands were tuned: (length x cos phi) x cos theta.
    const float across = length * GetCos(phi);
    return {inner, inner + C3dVector{across * GetCos(theta), -(length * GetSin(phi)), across * GetSin(theta)}};
}

int RibbonAngle(int index, int spacing, float start, int edges)
{
    // The spacing is divided in whole degrees first: an arc of 100 over 8 edges gives 12 each, so
    // edge 8 is at 96.
    return Wrap(ToInt(static_cast<float>(index * (spacing / edges)) + start), 360);
}

void PlaceRingPoint(RibbonJoint& joint, CParticle& particle, float height, float footY)
{
    const int at = RibbonAngle(particle.m_index, particle.m_iparam[2], particle.m_angle);
    const RibbonPoints points = RibbonPointsAt(particle.m_scale, footY, at, particle.m_iparam[1], height);
    joint.Join(particle, points.inner, points.outer, particle.m_index >= 1);
}

void DrawRingSegment(CParticle& particle)
{
    // Index 0 has no edge before it, so a ring of n particles draws n - 1 quads.
    if (particle.m_index < 1)
        return;
    const RibbonSpan span = RibbonU(particle.m_index);
    particle.BuildQuadFrom({.uLeft = span.uLeft, .uRight = span.uRight});
}

void CloudRingWalk::StepSegment(CParticle& segment)
{
    constexpr int kTurn = 5;
    constexpr int kArcGrowth = 3;
    constexpr int kWidestArc = 180;
    // The first segment restarts the walk from its own stored values, while the joint is carried
    // over as it is.
    if (segment.m_index == 0)
        *this = {.size = segment.m_scale,
                 .start = static_cast<int>(segment.m_angle),
                 .arc = segment.m_iparam[2],
                 .alpha = segment.m_alpha,
                 .started = true,
                 .ribbon = ribbon};
    if (!started)
        return;
    // Runs on within a pass, so each segment lies 5 degrees beyond the one before: a head at 0
    // moves to 5, the next segment to 10, then 15. Arc, alpha and size build up along the ring in
    // the same way.
    start += kTurn;
    segment.m_angle = static_cast<float>(start % 360);
    arc = std::min(arc + kArcGrowth, kWidestArc);
    segment.m_iparam[2] = arc;
    // Alpha rises up to age 12, holds while the ring widens from age 13, and falls from age 51.
    if (segment.m_age <= 12) {
        segment.m_alpha = ++alpha;
    } else {
        size += 0.1f;
        segment.m_scale = size;
        if (segment.m_age >= 51) {
            alpha = std::max(0, alpha - 1);
            segment.m_alpha = alpha;
        }
    }
    PlaceSegment(segment);
}

void CloudRingWalk::PlaceSegment(CParticle& segment)
{
    const int at = RibbonAngle(segment.m_index, segment.m_iparam[2], segment.m_angle, kRibbonSegments);
    RibbonPoints points = RibbonPointsAt(segment.m_scale, -segment.m_fparam[0], at, segment.m_iparam[1], 1);
    points.outer.y = points.inner.y + (segment.m_fparam[1] - GetSin(segment.m_iparam[1])); // lowered by the height
    ribbon.Join(segment, points.inner, points.outer, segment.m_index > 0);
}

// The spin comes before the tilt, so the quad turns in its own plane and is then laid flat.
C3dMatrix FloorMatrix(float scale, float degrees)
{
    return C3dMatrix().MakeScale(scale, scale, 1).AppendZRotation(ToRadians(degrees)).AppendXRotation(kQuarterTurn);
}

C3dMatrix WorldFixedMatrix()
{
    return C3dMatrix().MakeYRotation(CameraLongitude() / -180 * kPi);
}

C3dVector FacingCorner(const C3dVector& corner)
{
    // This is 90 minus the latitude, with a full turn added to keep it from going negative:
    // latitude 50 gives 40.
    const int pitch = (450 - static_cast<int>(CameraLatitude())) % 360;
    const int yaw = static_cast<int>(CameraLongitude());
    const float y = corner.y * GetCos(pitch) + corner.z * GetSin(pitch);
    const float z = corner.z * GetCos(pitch) - corner.y * GetSin(pitch);
    return {corner.x * GetCos(yaw) + z * GetSin(yaw), y, z * GetCos(yaw) - corner.x * GetSin(yaw)};
}

void PlaceFacingSquare(CParticle& particle, float size, int turn, const C3dVector& at)
{
    // The points go round the square, while the quad's corners run in pairs, hence the reordering.
    // The size is the distance from centre to corner, not a side.
    constexpr int kCornerOf[] = {1, 3, 2, 0}; // where the square's point k goes
    for (int k = 0; k < 4; ++k)
        SetCorner(particle, kCornerOf[k],
                  FacingCorner({size * GetCos(turn + 90 * k), 0, size * GetSin(turn + 90 * k)}) + at);
}

float CameraLatitudeDegrees()
{
    return CameraLatitude();
}

float CameraLongitudeDegrees()
{
    return CameraLongitude();
}

// Within 3 degrees of the target, a new one is drawn on the other side. Rising from 100 towards
// 102 draws one from 0 to 99; falling from 100 towards 98 draws one from 260 to 359.
void WanderTowards(float& angle, float& target, int up, int down)
{
    const int now = static_cast<int>(angle);
    const int goal = static_cast<int>(target);
    const int distance = goal - now;
    angle = static_cast<float>(distance > 0 ? now + up : now - down);
    if (std::abs(distance) >= 3)
        return;
    // From a whole angle of 0 the new target is fixed, and no number is drawn for it.
    if (distance > 0)
        target = static_cast<float>(now == 0 ? 0 : Rand() % now);
    else
        target = static_cast<float>(now == 0 ? 359 : 359 - Rand() % now);
}

void TrailLink::HandOver(CParticle& copy, bool takesOffset) const
{
    constexpr int kFirstFade = 150;
    constexpr int kLaterFade = 25;
    // A head at 255 is followed by copies at 105, 80 and 55. The result may be negative, so
    // callers have to allow for that.
    copy.m_alpha = alpha - (copy.m_index == 1 ? kFirstFade : kLaterFade);
    copy.m_angle = angle;
    if (takesOffset)
        copy.m_moveOffset = pos;
}

void TrailLink::Remember(const CParticle& particle)
{
    pos = particle.m_moveOffset;
    angle = particle.m_angle;
    alpha = particle.m_alpha;
}

void MarkParticle(CParticle& particle, int typeId, int index, int subIndex, int kind)
{
    particle.m_effectType = typeId;
    particle.m_index = index;
    particle.m_subIndex = subIndex;
    particle.m_kind = kind;
}

void PlayEffectSound(std::string_view name, const C3dVector& position)
{
    const C3dVector player = GetPlayerPosition();
    // The sound is placed relative to the player, with the height left out.
    SoundMgr().PlayWave(name, position.x - player.x, 0, position.z - player.z, kSoundFar, kSoundNear, 1);
}

// Takes the first whole degree whose cosine is not above that of the vector, then mirrors it for
// negative z: (3, -4) has cosine 0.6, which gives 54 and so 306. A vector of no length gives 180.
int WholeDegreeDirection(float x, float z)
{
    constexpr int kNone = 180;
    const float length = MathSqrt(x * x + z * z);
    if (!(length > 0))
        return kNone;
    const float cosine = x / length;
    for (int i = 0; i < kNone; ++i) {
        if (GetCos(i) <= cosine)
            return z / length < 0 ? 360 - i : i;
    }
    return kNone;
}

void FadeOutLinearly(int& value, float& step, int age, int fadeAge, int life, int most)
{
    // The step is set at exactly this age; before it, the caller's own step applies. The division
    // is whole: 100 with 30 steps left gives -3, which leaves 10 at the end. The lower bound of 1
    // prevents a division by zero.
    if (age == fadeAge)
        step = static_cast<float>(-(value / std::max(1, life - age)));
    value = std::clamp(static_cast<int>(static_cast<float>(value) + step), 0, most);
}
