// What marks a place on the ground: a glass box, the rings of portals, a pond, the marker under a target.
#include "effect/skill/Pacing.h"
#include "world/Scene.h"

namespace {

constexpr std::string_view kBlueRing = "effect\\ring_blue.tga";
// Both portal effects use this interval. A ripple lives 30 ticks, longer than the 14 between
// launches, so successive ripples overlap.
constexpr int kPortalRhythm = 14;

// Panels get their place and angle already turned by the caller. The half width goes into
// m_radius, and the panel lives as long as the effect.
void LaunchGlassPanel(CVorEffect& effect, const C3dVector& place, int angle, float halfWidth)
{
    CEffectPrim& panel = LaunchFor(effect, 15, effect.m_lifeTime);
    panel.m_flags = 0x28;
    panel.m_anchorOffset = place;
    panel.m_angle = angle;
    panel.m_radius = halfWidth;
    panel.m_reversePeriod = 50;
    panel.m_height = 40;
    panel.m_heightSpeed = 0.25f;
    FadeInOver(panel, 6, 180);
    FadeOutOver(panel, 6);
    panel.SetTexture(kBlueRing);
}

bool MakeGlassWallShell(CVorEffect& effect)
{
    if (effect.m_frame == 0) {
        PlaySoundAtEffect(effect, "effect\\EF_GlassWall.wav");
        const int facing = FacingAngle(effect);
        // The same facing turns the offsets here and is added to the panel angles below. Both must
        // change together, or the walls no longer line up with their places.
        const C3dMatrix turn = TurnedBy(facing);
        // Each pass sets one wall of each opposite pair. Walls at z = 2.6 and -2.6 are 3 wide to
        // either side, and those at x = 3 and -3 are 2.6 wide, so before the turn they meet in
        // corners such as (3, 2.6).
        for (const float side : {1.0f, -1.0f}) {
            LaunchGlassPanel(effect, C3dVector{0, 0, 2.6f * side} * turn, facing + 90, 3);
            LaunchGlassPanel(effect, C3dVector{3 * side, 0, 0} * turn, facing, 2.6f);
        }
    }
    effect.ProcessStrAnim();
    // The frame count alone decides the result: true until m_frame equals m_lifeTime, whatever the
    // animation has reached.
    return effect.m_frame != effect.m_lifeTime;
}

void MakeTeleportation(CVorEffect& effect)
{
    if (effect.m_frame != 0)
        return;
    PlaySoundAtEffect(effect, "effect\\EF_Teleportation.wav");
    CEffectPrim& tube = LaunchTube(effect, 60, 4, 0, kBlueRing);
    tube.m_flags |= 0x1;
    tube.m_heightSpeed = 5;
    tube.m_heightAccel = 0.25f;
    tube.m_angleSpeed = 2;
    tube.m_fadeOutTick = 0;
}

// Callers finish the ring through the returned reference and call InitTrail last, once distance,
// speed and fades are set.
CEffectPrim& LaunchFloorRing(CVorEffect& effect, int lifetime, float width)
{
    CEffectPrim& ring = LaunchGroundRing(effect, lifetime, kBlueRing);
    // Smaller y is higher, so this lifts the ring 1 above the ground position.
    ring.m_anchorOffset.y = -1;
    ring.m_grow = width;
    ring.m_matrix = PitchedBy(90);
    return ring;
}

void LaunchPortalRipple(CVorEffect& effect)
{
    CEffectPrim& ring = LaunchFloorRing(effect, 30, 8);
    SetDistanceSpeed(ring, 1, 0.5f);
    FadeOutOver(ring, 15);
    ring.InitTrail();
}

// Sounds with each ripple, whereas MakePortalRings launches the same ripples silently.
void MakeReadyPortalRing(CVorEffect& effect)
{
    if (!IsDue(effect.m_frame, kPortalRhythm))
        return;
    PlaySoundAtEffect(effect, "effect\\EF_ReadyPortal.wav");
    LaunchPortalRipple(effect);
}

void MakePortalRings(CVorEffect& effect)
{
    if (effect.m_frame == 0) {
        for (int i = 0; i < 2; ++i) {
            // The first tube gets 3.5 and 40, the second 4 and 50. The outer one is thus also the
            // taller, and it turns at 5 against 4, so the two slide past each other.
            CEffectPrim& tube = LaunchTube(effect, effect.m_lifeTime, 3.5f + 0.5f * i, 40 + 10 * i, kBlueRing);
            tube.m_angleSpeed = 4 + i;
            FadeInOver(tube, 6, 128);
            FadeOutOver(tube, 6);
        }
    }
    if (IsDue(effect.m_frame, kPortalRhythm))
        LaunchPortalRipple(effect);
}

// One side of an octagon.
CEffectPrim& LaunchPondPanel(CVorEffect& effect, int lifetime, int angle, float distance, std::string_view texture)
{
    CEffectPrim& panel = LaunchFor(effect, 15, lifetime);
    panel.m_matrix = TurnedBy(angle);
    // Uses the matrix set just above, so that line must come first. The panel ends up `distance`
    // away from the centre in the direction of `angle`.
    panel.m_anchorOffset = C3dVector{0, 0, distance} * panel.m_matrix;
    panel.SetTexture(texture);
    return panel;
}

void MakePondWater(CVorEffect& effect)
{
    // Steps of 45 degrees, starting half a step from zero in whole degrees; 337 + 45 comes round
    // to 22 again.
    constexpr int kSides[]{22, 67, 112, 157, 202, 247, 292, 337};
    if (effect.m_frame == 0) {
        for (const int angle : kSides) {
            CEffectPrim& water = LaunchPondPanel(effect, 130, angle, 12.2f, "effect\\pond_water.bmp");
            water.m_flags = 0x2;
            water.m_anchorOffset.y -= 2;
            water.m_matrix2 = TurnedBy(angle + 90);
            water.m_angle = static_cast<float>(angle + 90); // the panel rebuilds m_matrix2 from it every tick
            water.m_alpha = 120;
            // Half the side of an octagon is its distance from the centre times tan 22.5 degrees.
            // At 12.2 that is about 5.05, so 5 all but closes the ring; the ripples below have 5.5
            // for 5.7 at 13.8. Change distance and radius together.
            water.m_radius = 5;
            water.m_height = 2.7f;
        }
    }
    if (IsDue(effect.m_frame, 10)) {
        for (const int angle : kSides) {
            CEffectPrim& ripple = LaunchPondPanel(effect, 30, angle, 13.8f, "effect\\alpha_down.tga");
            // The roll comes first and the turn second. Rotations do not commute, so swapping them
            // would tilt the panels differently on each side.
            ripple.m_matrix2.MakeZRotation(GetRadian(90)).AppendYRotation(GetRadian(angle + 90));
            ripple.m_roll = 90; // and these keep that turn when the panel rebuilds it
            ripple.m_angle = static_cast<float>(angle + 90);
            ripple.m_alpha = 100;
            ripple.m_fadeOutTick = 0;
            ripple.m_radius = 5.5f;
            ripple.m_height = 1;
        }
    }
    if (IsDue(effect.m_frame, 20)) {
        CEffectPrim& ring = LaunchGroundRing(effect, 25, "effect\\alpha_center.tga");
        ring.m_distance = 13;
        ring.m_spread = 10;
        ring.m_size = 1.25f;
        ring.m_matrix = PitchedBy(90);
        SetDistanceSpeed(ring, 0.25f, 1);
        ring.m_alpha = 100;
        ring.m_fadeOutTick = 0;
        ring.InitTrail();
    }
}

void MakeLockOn(CVorEffect& effect)
{
    if (FollowAndStart(effect)) {
        // Two squares 45 degrees apart turn at the same speed, so they keep the shape of an
        // eight-pointed star.
        for (const int angle : {0, 45}) {
            CEffectPrim& square = LaunchFor(effect, 15, effect.m_lifeTime);
            square.m_flags |= 0x800;
            square.m_angle = angle;
            square.m_angleSpeed = 4.5f;
            square.m_roll = 90;
            square.m_radius = square.m_height = 30;
            square.m_radiusSpeed = square.m_heightSpeed = -1;
            // From 30, shrinking by 1 a tick, the square is down to 10 at tick 20. The zero speeds
            // and accelerations then hold it there.
            square.m_changeTick = 20;
            square.m_nextRadiusSpeed = square.m_nextHeightSpeed = 0;
            square.m_nextRadiusAccel = square.m_nextHeightAccel = 0;
            SetColour(square, 250, 150, 150);
            // At 15 a tick green and blue need ten ticks to go from 150 to 0, while red stays at
            // 250.
            square.m_greenSpeed = square.m_blueSpeed = -15;
            square.m_colorHold = 20;
            square.SetTexture("effect\\LockOn128.tga");
        }
    }
    // Runs in every tick and after the follow, so the height comes from the ground at the current
    // x and z, 2 above it.
    effect.m_pos.y = GroundHeight(effect.m_pos.x, effect.m_pos.z) - 2;
}

// Starts over before its lifetime is up, so it lasts until it is removed.
void MakeClosingRings(CVorEffect& effect)
{
    constexpr int kCycle = 145;
    // Must stand before the test for frame 0, so that the new cycle launches its disc in the same
    // tick.
    if (effect.m_frame == kCycle)
        effect.m_frame = 0;
    if (effect.m_frame == 0) {
        // The disc outlives the 145-tick cycle by 13. Its last 10 ticks, 148 to 158, overlap the
        // next disc's fade-in at 145 to 155, so there is no gap between cycles.
        CEffectPrim& disc = LaunchGroundRing(effect, 158, "effect\\alpha_down.tga");
        disc.m_flags |= 0x1;
        disc.m_distance = 15;
        disc.m_anchorOffset.y = -1;
        FadeInOver(disc, 10, 128);
        FadeOutOver(disc, 10);
        disc.InitTrail();
    }
    // The limit lets rings start at 0, 28, 56, 84 and 112. Without it another would start at 140,
    // just 5 ticks before the next cycle brings its own.
    if (effect.m_frame < 117 && IsDue(effect.m_frame, 28)) {
        CEffectPrim& ring = LaunchFloorRing(effect, 80, 4);
        ring.m_distance = 14;
        // Over 80 ticks this takes off 12, so the ring closes from 14 to 2.
        ring.m_distanceSpeed = -0.15f;
        FadeInOver(ring, 20, 200);
        ring.m_alpha = 5;
        ring.AddKey(20, 0);
        FadeOutOver(ring, ring.m_lifetime / 5);
        ring.InitTrail();
    }
    if (IsDue(effect.m_frame, 10)) {
        const int reach = RandBelow(200) / 100; // 0 or 1
        CEffectPrim& mote = LaunchOrbitingMote(effect, 130, 5 + 0.75f * reach, 0.7f, "이팩트\\particle1"_ko);
        mote.m_distanceSpeed = 0.0005f;
        mote.m_angleSpeed = 2;
        mote.m_backSpeed = -0.2f;
        // The sign is opposite to the speed's, so the mote slows down. Over its 130 ticks the
        // speed loses two thirds, going from -0.2 to about -0.067, and never turns round.
        mote.m_backAccel = mote.m_backSpeed / mote.m_lifetime / -1.5f;
        mote.InitTrail();
    }
}

// The 130 of the pond equals the lifetime given to its water panels, which are launched only once;
// keep the two equal.
const EffectRows kRows{
    {EffectId::SafetyWallShell, 9999, MakeGlassWallShell},
    {EffectId::Teleportation, 100, MakeTeleportation},
    {EffectId::ReadyPortalRing, 100, MakeReadyPortalRing},
    {EffectId::PortalRings, 100, MakePortalRings},
    {EffectId::PondWater, 130, MakePondWater},
    {EffectId::LockOn, 200, MakeLockOn},
    {EffectId::ClosingRings, 250, MakeClosingRings},
};

} // namespace
