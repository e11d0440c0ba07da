// Steps that several map effect classes share: ribbon strips, flat and world-fixed matrices, wandering angles, trails
// of fading copies and the sound at the start.
#pragma once

#include "graphics/Math3d.h"

#include <string_view>
#include <vector>

class CEffect;
class CParticle;

constexpr int kRibbonSegments = 21; // points of a ring band; u runs in 21sts of the texture

// A particle with the unit quad, the effect's type and position, its place and ring number, appended to `list`; null
// when the pool is out. Without a texture name it draws its colour alone.
CParticle* TakeParticle(std::vector<CParticle*>& list, const CEffect& effect, int index, int ring,
                        std::string_view texture, int kind = 1, int renderFlags = 5);

// One model corner of a particle's quad, 0..3 as in CParticle::m_vertex.
void SetCorner(CParticle& particle, int corner, const C3dVector& point);

// A band of quads whose each segment joins the previous particle's point pair to its own.
struct RibbonJoint {
    C3dVector prevInner;
    C3dVector prevOuter;

    // Corner 1 = outer and corner 3 = inner; with `fromPrevious`, corner 0 = previous outer and 2 = previous inner.
    void Join(CParticle& particle, const C3dVector& inner, const C3dVector& outer, bool fromPrevious);
};

// A point of a ring band, from the particle's ring fields: radius m_scale, tilt m_iparam[1] (90 stands straight up),
// arc m_iparam[2] with edges a 20th of it apart, start angle m_angle and place m_index. The band is `height` high,
// its foot at `footY`, and leans outwards as the tilt falls.
void PlaceRingPoint(RibbonJoint& joint, CParticle& particle, float height, float footY = 0);
// Segment i of a ring band with the texture's i-th 21st; segment 0 only gives the first edge and is not drawn.
void DrawRingSegment(CParticle& particle);

// Rings of cloud ribbon whose state flows from segment to segment within a step: segment 0 of a ring loads it, and
// each later segment stands 5 degrees further with an arc 3 wider, up to 180. Fields: radius m_scale, tilt
// m_iparam[1], arc m_iparam[2], angle m_angle, height above the effect m_fparam[0], band height m_fparam[1]. A
// segment fades in over its first 12 steps, widens from its 13th and fades out after its 50th.
struct CloudRingWalk {
    float size = 0;
    int start = 0;
    int arc = 0;
    int alpha = 0;
    bool started = false; // a ring's first segment has been reached
    RibbonJoint ribbon;

    void StepSegment(CParticle& segment);
    // Edges a 21st of the arc apart.
    void PlaceSegment(CParticle& segment);
};

// The texture span of segment `index` (1..20) of a ribbon, for QUAD_BUILD's uLeft and uRight.
struct RibbonSpan {
    float uLeft, uRight;
};
constexpr RibbonSpan RibbonU(int index)
{
    return {static_cast<float>(index - 1) / kRibbonSegments, static_cast<float>(index) / kRibbonSegments};
}

// A point of a ring of `radius` at `theta` degrees and height `lift`, and the point `length` further on, tilted up by
// `phi` degrees: the two edges of a ribbon segment. The outer point's x is length x cos phi x cos theta, multiplied in
// that order, as the bands were tuned.
struct RibbonPoints {
    C3dVector inner, outer;
};
RibbonPoints RibbonPointsAt(float radius, float lift, int theta, int phi, float length);
// The angle of segment `index`: whole steps of spacing / edges degrees from `start`, within 0..359. Most rings
// spread their arc over 20 edges; the cloud rings over 21.
int RibbonAngle(int index, int spacing, float start, int edges = 20);

// Lies flat on the ground, turned by `degrees` in its plane: scale (s, s, 1), about Z, then a quarter turn about X.
C3dMatrix FloorMatrix(float scale, float degrees);
// Cancels the billboard turn of BuildQuad, so that the quad keeps its orientation in the world.
C3dMatrix WorldFixedMatrix();
// A corner in the ground plane turned to face the camera: first about X by the latitude, then about Y by the
// longitude, in whole degrees.
C3dVector FacingCorner(const C3dVector& corner);
// A square of half-diagonal `size` turned by `turn` degrees in the ground plane, faced to the camera and moved to
// `at`; corners 0..3 are the square's points 3, 0, 2 and 1.
void PlaceFacingSquare(CParticle& particle, float size, int turn, const C3dVector& at);
// The camera's two angles, in degrees.
float CameraLatitudeDegrees();
float CameraLongitudeDegrees();

// An angle that walks towards a target and draws a new one on reaching it: up by `up` while below the target, else
// down by `down`; within 3 of it, the next target is drawn on the side it came from.
void WanderTowards(float& angle, float& target, int up = 3, int down = 2);

// Copies of a leading particle that follow it, each one step behind and fainter: alpha 150 below the one before for
// the first copy, 25 for each later one.
struct TrailLink {
    C3dVector pos;
    float angle = 0;
    int alpha = 0;

    // A copy takes over what the particle before it left.
    void HandOver(CParticle& copy, bool takesOffset) const;
    // What the next copy will take over.
    void Remember(const CParticle& particle);
};

// Where a particle stands in its effect: its type, its numbers and its kind.
void MarkParticle(CParticle& particle, int typeId, int index, int subIndex, int kind = 1);

// Plays once at the effect's place, relative to the player on the ground plane.
void PlayEffectSound(std::string_view name, const C3dVector& position);

// The direction of a ground vector in whole degrees: the first i in 0..179 whose cosine is not above x / length,
// taken as 360 - i when z is negative; 180 when there is none, the zero vector included.
int WholeDegreeDirection(float x, float z);

// The linear fade-out: the value moves by `step` in whole numbers until the effect's age reaches `fadeAge`, where the
// step becomes what brings it to about 0 by the end of the effect's life. Kept within 0..most.
void FadeOutLinearly(int& value, float& step, int age, int fadeAge, int life, int most);
