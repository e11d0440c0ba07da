// How builders time a primitive's fades, slow it down and point it. Most of these read m_lifetime, so set that first.
#pragma once

#include "effect/skill/Building.h"

inline CEffectPrim& LaunchFor(CVorEffect& effect, int primId, int lifetime)
{
    CEffectPrim& prim = effect.LaunchPrim(primId);
    prim.m_lifetime = lifetime;
    return prim;
}

// From nothing to `peak`.
inline void FadeInOver(CEffectPrim& prim, int ticks, float peak = 254)
{
    prim.m_alpha = 0;
    prim.m_alphaMax = peak;
    prim.m_alphaSpeed = peak / ticks;
}

inline void FadeOutOver(CEffectPrim& prim, int lastTicks)
{
    prim.m_fadeOutTick = prim.m_lifetime - lastTicks;
}

// The acceleration that takes this share off a speed during the primitive's life. At 2 it comes back as fast as it
// left.
inline float Braking(const CEffectPrim& prim, float speed, float share)
{
    return -share * speed / prim.m_lifetime;
}

inline void SetSpeed(CEffectPrim& prim, float speed, float lostShare)
{
    prim.m_speed = speed;
    prim.m_accel = Braking(prim, speed, lostShare);
}

inline void SetBackSpeed(CEffectPrim& prim, float speed, float lostShare)
{
    prim.m_backSpeed = speed;
    prim.m_backAccel = Braking(prim, speed, lostShare);
}

inline void SetDistanceSpeed(CEffectPrim& prim, float speed, float lostShare)
{
    prim.m_distanceSpeed = speed;
    prim.m_distanceAccel = Braking(prim, speed, lostShare);
}

inline void SetColour(CEffectPrim& prim, int red, int green, int blue)
{
    prim.m_red = red;
    prim.m_green = green;
    prim.m_blue = blue;
}

inline C3dMatrix TurnedBy(int degrees)
{
    return C3dMatrix().MakeYRotation(GetRadian(degrees));
}

// Travel goes up at 90 and down at -90.
inline C3dMatrix PitchedBy(int degrees)
{
    return C3dMatrix().MakeXRotation(GetRadian(degrees));
}

// The direction is drawn first, then the distance: least and a draw below span.
inline C3dVector PointAround(int least, int span, float y = 0)
{
    const int angle = RandBelow(360);
    const float distance = least + RandBelow(span);
    return C3dVector{0, y, distance} * TurnedBy(angle);
}

// In pixels from the owner's foot, on a circle around its body; 0 degrees is up.
inline C3dVector PixelsAroundBody(int degrees, int distance)
{
    return {GetSin(degrees) * distance, -GetCos(degrees) * distance - 20, 0};
}

// A ring or disc that lies flat.
inline CEffectPrim& LaunchGroundRing(CVorEffect& effect, int lifetime, std::string_view texture)
{
    CEffectPrim& ring = LaunchFor(effect, 12, lifetime);
    ring.m_pitch = 90;
    ring.SetTexture(texture);
    return ring;
}

// An upright tube.
inline CEffectPrim& LaunchTube(CVorEffect& effect, int lifetime, float radius, float height, std::string_view texture)
{
    CEffectPrim& tube = LaunchFor(effect, 13, lifetime);
    tube.m_level = tube.m_grow = radius;
    tube.m_height = height;
    tube.SetTexture(texture);
    return tube;
}

// A sprite that starts somewhere on a circle around the effect. The caller gives it its speeds and calls InitTrail.
inline CEffectPrim& LaunchOrbitingMote(CVorEffect& effect, int lifetime, float distance, float size,
                                       std::string_view sprite)
{
    CEffectPrim& mote = LaunchFor(effect, 7, lifetime);
    const int angle = RandBelow(360);
    mote.m_angle = angle;
    mote.m_distance = distance;
    mote.m_matrix = TurnedBy(angle);
    mote.m_anchorOffset = C3dVector{0, 0, distance} * mote.m_matrix;
    mote.m_size = size;
    FadeOutOver(mote, lifetime / 3);
    mote.SetSprAndAct(sprite);
    return mote;
}
