// Steps that several map effect classes share.
#include "effect/EffectKernels.h"

#include "base/Numeric.h"
#include "base/Random.h"
#include "effect/CEffectMgr.h"
#include "effect/Particles.h"
#include "resource/SoundMgr.h"
#include "world/Scene.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kQuarterTurn = 1.570796f;
constexpr int kSoundFar = 250;
constexpr int kSoundNear = 40;

} // namespace

void SetCorner(CParticle& particle, int corner, const C3dVector& point)
{
    ScreenVertex& vertex = particle.m_vertex[static_cast<size_t>(corner) % particle.m_vertex.size()];
    vertex.x = point.x;
    vertex.y = point.y;
    vertex.z = point.z;
}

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

RibbonPoints RibbonPointsAt(float radius, float lift, int theta, int phi, float length)
{
    const C3dVector inner{radius * GetCos(theta), lift, radius * GetSin(theta)};
    const C3dVector outward{GetCos(phi) * GetCos(theta), -GetSin(phi), GetCos(phi) * GetSin(theta)};
    return {inner, inner + outward * length};
}

int RibbonAngle(int index, int spacing, float start)
{
    return Wrap(ToInt(static_cast<float>(index * (spacing / 20)) + start), 360);
}

C3dMatrix FloorMatrix(float scale, float degrees)
{
    return C3dMatrix().MakeScale(scale, scale, 1).AppendZRotation(ToRadians(degrees)).AppendXRotation(kQuarterTurn);
}

C3dMatrix WorldFixedMatrix()
{
    return C3dMatrix().MakeYRotation(CameraLongitude() / -180 * kPi);
}

float CameraLatitudeDegrees()
{
    return CameraLatitude();
}

float CameraLongitudeDegrees()
{
    return CameraLongitude();
}

void WanderTowards(float& angle, float& target, int up, int down)
{
    const int now = static_cast<int>(angle);
    const int goal = static_cast<int>(target);
    const int distance = goal - now;
    angle = static_cast<float>(distance > 0 ? now + up : now - down);
    if (std::abs(distance) >= 3)
        return;
    const int draw = Rand();
    if (distance > 0)
        target = static_cast<float>(now == 0 ? 0 : draw % now);
    else
        target = static_cast<float>(now == 0 ? 359 : 359 - draw % now);
}

void TrailLink::HandOver(CParticle& copy, bool takesOffset) const
{
    constexpr int kFirstFade = 150;
    constexpr int kLaterFade = 25;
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
    SoundMgr().PlayWave(name, position.x - player.x, 0, position.z - player.z, kSoundFar, kSoundNear, 1);
}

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
    if (age == fadeAge)
        step = static_cast<float>(-(value / std::max(1, life - age)));
    value = std::clamp(static_cast<int>(static_cast<float>(value) + step), 0, most);
}
