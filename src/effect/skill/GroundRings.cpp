// Rings on the ground around a character: pillars of rings that rise and fade, walls, single spinning rings,
// ripples, a heart, a tornado, fountains, cones, magic-circle plates and the grand cross. Apart from the tornado
// each builder launches its one primitive in the first tick and leaves the motion to it.
#include "effect/skill/GroundRings.h"

#include "effect/skill/Building.h"
#include "effect/skill/CastingRings.h"

namespace {

using enum EffectId;

constexpr int kClosed = 360; // the sweep of a whole ring

// Parts 0 to 3, stacked from the narrowest, a quarter turn apart.
void SetPillarRings(CEffectPrim& prim, float height, int lean, int hold)
{
    // The height travels in the ring's radius field, while the width comes from the scale, 1 to 4
    // for the four parts. `hold` carries the caller's kind on to the primitive and is not a time
    // here.
    for (int i = 0; i < kPartCount; ++i) {
        SetRing(prim.m_parts[i], {.spin = kClosed,
                                  .radius = height,
                                  .angle = 90 * i,
                                  .scale = static_cast<float>(i + 1),
                                  .count = lean,
                                  .hold = hold});
    }
}

// Kind 2 is the low pillar, with height 15 and lean 70 in place of 25 and 80. Kind 3 differs from
// the rest in the primitive's mode, 17 instead of 0, and every kind reaches the parts as their
// hold.
void MakeRingPillar(CVorEffect& effect, std::string_view texture, int kind)
{
    constexpr int kLowKind = 2;
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 31, {texture});
    prim.m_size = kind == 3 ? 17 : 0;
    if (kind == kLowKind)
        SetPillarRings(prim, 15, 70, kind);
    else
        SetPillarRings(prim, 25, 80, kind);
}

void MakeRingPillar2(CVorEffect& effect, std::string_view texture, int kind)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 31, {texture});
    prim.m_size = 0;
    // What sets this pillar apart from MakeRingPillar: the slower acceleration. No kind is low
    // here, as the kind is only passed on to the rings.
    prim.m_accel = kSlowRings;
    SetPillarRings(prim, 25, 80, kind);
}

// The kind picks the primitive's mode: 4 for kinds 0 and 1, 7 for 2 and 6 for 3. A kind above 3
// keeps the mode the primitive was launched with but still gets its rings.
void MakeGroundRing(CVorEffect& effect, std::string_view texture, int kind)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 41, {texture});
    if (kind <= 1)
        prim.m_size = 4;
    else if (kind == 2)
        prim.m_size = 7;
    else if (kind == 3)
        prim.m_size = 6;
    // Among kinds 0 to 3 this is true for kind 1 alone.
    const bool isWide = kind <= 1 && kind != 0;
    for (int i = 0; i < kPartCount; ++i) {
        // Ticks of 0, 30, 60 and 90 spread the four rings over time. Their scales grow by half a
        // step: 11 to 12.5 for the wide kind, 2 to 3.5 for the others.
        SetRing(prim.m_parts[i], {.tick = 30 * i,
                                  .spin = kClosed,
                                  .radius = 120,
                                  .angle = 90 * i,
                                  .alpha = isWide ? 70 : 50,
                                  .scale = (isWide ? 11 : 2) + 0.5f * static_cast<float>(i),
                                  .count = 89});
    }
}

// Only kind 0 has rings of its own; the primitive's mode 5 raises whatever it is given.
void MakeRisingRing(CVorEffect& effect, std::string_view texture, int kind)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 41, {texture});
    prim.m_size = 5;
    if (kind != 0)
        return;
    for (int i = 0; i < kPartCount; ++i) {
        // The four rings share one tick, unlike those of MakeGroundRing, and differ in turn, width
        // and lean: scales 6 to 7.5, leans 83 down to 80.
        SetRing(prim.m_parts[i], {.tick = 200,
                                  .spin = kClosed,
                                  .radius = 120,
                                  .angle = 90 * i,
                                  .alpha = 40,
                                  .scale = 6 + 0.5f * static_cast<float>(i),
                                  .count = 83 - i,
                                  .hold = 1});
    }
}

void MakeRingWall(CVorEffect& effect, std::string_view texture)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 24, {texture});
    prim.m_size = 0;
    // Four upright rings nested closely, each 1 lower and 0.1 narrower than the one before and
    // turned by a further 90 degrees, so that their surfaces do not coincide.
    SetRings(prim, {{.spin = kClosed, .radius = 40, .angle = 180, .scale = 8, .count = 90},
                    {.spin = kClosed, .radius = 39, .angle = 270, .scale = 7.9f, .count = 90},
                    {.spin = kClosed, .radius = 38, .angle = 0, .scale = 7.8f, .count = 90},
                    {.spin = kClosed, .radius = 37, .angle = 90, .scale = 7.7f, .count = 90}});
}

void MakeSpinningRing(CVorEffect& effect, std::string_view texture, int kind)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 36, {texture});
    // The kind is used directly as the primitive's mode, so a new kind must be a mode that
    // primitive 36 knows.
    prim.m_size = static_cast<float>(kind);
    // A random turn and a starting alpha from 0 to 99 keep rings that start together from looking
    // alike.
    const int angle = RandBelow(360);
    const int alpha = RandBelow(100);
    SetRing(SolePart(prim),
            {.spin = kClosed, .radius = 15, .angle = angle, .alpha = alpha, .scale = 2.6f, .count = 80});
}

struct RippleKind {
    int kind;
    float radius;
    // Only alpha is tested for -1. A row with -1 there leaves the hold alone too, so the two must
    // be given together or not at all.
    int alpha, hold; // -1 keeps the primitive's own
    float rise;      // of its first two values
};

constexpr RippleKind kRippleKinds[] = {
    {0, 50, 30, 864, 5},
    {1, 16, 120, 1880, 2.5f},
    {2, 32, 30, 29999, 2.5f},
    {3, 16, -1, -1, 2.5f},
};

// A kind without a row keeps the primitive's radius, alpha and mode.
void MakeRingRipple(CVorEffect& effect, std::string_view texture, int kind)
{
    // The kind reaches the part before the row is looked up, so even a kind without a row passes
    // its number to the primitive. Kind 1, for example, gets radius 16, alpha 120, hold 1880 and
    // 2.5 in each of the first two values.
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 64, {texture});
    prim.m_size = 1;
    PRIM_PART& part = SolePart(prim);
    part.m_spin = RandBelow(360);
    part.m_angle = 0;
    part.m_values[2] = 0;
    part.m_values[3] = static_cast<float>(kind);
    const RippleKind* row = FindRow(kRippleKinds, &RippleKind::kind, kind);
    if (!row)
        return;
    part.m_radius = row->radius;
    if (row->alpha >= 0) {
        part.m_alpha = row->alpha;
        part.m_hold = row->hold;
    }
    part.m_values[0] = part.m_values[1] = row->rise;
}

// Primitive 110 reads this height as the sign that its rings stand at their own offset.
constexpr float kOwnPlaceMarker = 1234.5f;

// One primitive for one point of the outline, with two rings on the same spot: a narrow one of
// radius 12 that leans a little, and one of radius 25 at 90. MakeHeartRings calls it once for each
// point.
void MakeHeartRingPoint(CVorEffect& effect, std::string_view texture, float x, float z)
{
    constexpr int kPointFlags = 33;
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 110, {texture});
    prim.m_size = 10;
    // Ends the hold 25 ticks before the effect does: a lifetime of 1000 gives 975. The result has
    // to fit 16 bits, so an endless lifetime would not do here.
    const auto hold = static_cast<int16_t>(effect.m_lifeTime - 25);
    struct Ring {
        float radius, scale;
        int lean;
    };
    constexpr Ring kRings[] = {{12, 2.3f, 86}, {25, 2, 90}};
    for (int i = 0; i < 2; ++i) {
        PRIM_PART& part = SetRing(prim.m_parts[i], {.spin = kClosed,
                                                    .radius = kRings[i].radius,
                                                    .angle = RandBelow(360),
                                                    .scale = kRings[i].scale,
                                                    .count = kRings[i].lean,
                                                    .hold = hold,
                                                    .vertexFlags = kPointFlags});
        // The middle number is a marker and not a height; x and z are the point's distance from
        // the centre of the heart.
        part.m_offset = {x, kOwnPlaceMarker, z};
    }
    // The loop fills parts 0 and 1 only, so the other two have to be switched off here.
    prim.m_parts[2].m_active = prim.m_parts[3].m_active = 0;
}

struct HeartPoint {
    // Distances from the centre, with z growing towards the top: the dip lies at 9.99 and the tip
    // at -16.2.
    float x, z;
};

// Around the outline from the dip at the top, first down the left lobe.
constexpr HeartPoint kHeartOutline[] = {
    {0, 9.99f},       {-3.51f, 11.88f},  {-7.83f, 12.96f}, {-12.42f, 11.34f}, {-15.12f, 7.02f},
    {-15.39f, 1.62f}, {-13.77f, -3.24f}, {-10.8f, -7.02f}, {-6.75f, -10.26f}, {-2.7f, -12.69f},
    {0, -16.2f},      {2.97f, -12.69f},  {7.02f, -10.26f}, {11.07f, -7.02f},  {14.04f, -3.24f},
    {15.66f, 1.62f},  {15.39f, 7.02f},   {12.69f, 11.34f}, {8.1f, 12.96f},    {3.78f, 11.88f},
};

// Laid where the owner stood on the first tick; the heart stays there when the owner walks on.
void MakeHeartRings(CVorEffect& effect)
{
    // Returning here on later ticks also keeps MakeHeartRingPoint from running, and with it the
    // FollowAndStart that would move the effect along with its owner.
    if (effect.m_frame != 0)
        return;
    PlaySoundAtOwner(effect, "effect\\EF_BeginSpell.wav");
    for (const HeartPoint& point : kHeartOutline)
        MakeHeartRingPoint(effect, "effect\\ring_red.tga", point.x, point.z);
}

// One primitive in each of the first four ticks, each stack wider than the last.
void MakeRingTornado(CVorEffect& effect, std::string_view texture, int kind)
{
    constexpr int kLastStack = 3;
    // Runs on every tick, before the launches are cut off, so the effect goes on following its
    // owner after the last stack.
    FollowOwner(effect);
    if (effect.m_frame > kLastStack)
        return;
    CEffectPrim& prim = LaunchStandard(effect, 169, {texture});
    prim.m_size = static_cast<float>(kind);
    for (int p = 0; p < kPartCount; ++p) {
        const int angle = RandBelow(360);
        const int alpha = RandBelow(100);
        PRIM_PART& part = SetRing(
            prim.m_parts[p],
            {.spin = kClosed, .radius = static_cast<float>(15 + p), .angle = angle, .alpha = alpha, .count = 80});
        // The stacks join without a gap: tick 0 gives 0.5 to 2, tick 1 gives 2.5 to 4, and tick 3
        // ends at 8, in steps of a half over sixteen rings.
        const float base = 2.0f * static_cast<float>(effect.m_frame) + 0.5f * static_cast<float>(p + 1);
        // Keeps the width without the wobble, while m_scale below starts off it by up to 2: even
        // parts narrower, odd parts wider.
        part.m_extra[0] = base;
        const float wobble = 0.1f * static_cast<float>(RandBelow(21));
        part.m_scale = p % 2 == 0 ? base - wobble : base + wobble;
    }
}

// How long the rings of a fountain stay, when its kind follows the effect's lifetime.
int16_t FountainHoldOfLife(const CVorEffect& effect)
{
    constexpr int kLongest = 30000;
    // The cap keeps the number within 16 bits, which a lifetime of kEndless would overflow.
    // Otherwise the hold ends 90 ticks before the effect: a lifetime of 360 gives 270, while
    // kEndless gives 30000.
    return static_cast<int16_t>(effect.m_lifeTime > kLongest ? kLongest : effect.m_lifeTime - 90);
}

// The values of parts 0 and 1; the second of them is 1 wider and rises 0.4 more.
struct FountainJet {
    float radius;
    int alpha;
    int hold; // -1 follows the lifetime
    float rise;
};

// Kinds come in pairs from BuildFountainPair: 0, 10 or 20 is the outer fountain with radius 30,
// and the next number the inner one with radius 20. Kinds 10 to 19 hold as long as the effect lets
// them, the others for a fixed time.
FountainJet FountainJetOf(int kind)
{
    constexpr int kOfLife = -1;
    switch (kind) {
    case 0:
        return {30, 65, 2415, 12.5f};
    case 10:
        return {30, 65, kOfLife, 7};
    case 20:
        return {30, 65, 2170, 7};
    case 11:
        return {20, 32, kOfLife, 8.5f};
    case 21:
        return {20, 32, 2140, 8.5f};
    default:
        // Kind 1 ends up here with a hold of 2385, as does any number without a case outside 12 to
        // 19.
        return {20, 32, InRange(kind, 12, 19) ? kOfLife : 2385, 14};
    }
}

// The values of parts 2 and 3. scaleStep is added for the second of them only.
struct FountainSpray {
    float radius, scale, scaleStep, rise, top;
};

// The scales of a pair interlock. Kind 0 gives 0 and 53.2 and kind 1 gives 26.6 and 79.8, so the
// four rings lie 26.6 apart; kinds 10 and 11 give 0, 15.1, 30.2 and 45.3. Change one kind of a
// pair and the spacing is lost unless the other follows.
FountainSpray FountainSprayOf(int kind)
{
    switch (kind) {
    case 0:
        return {32, 0, 53.2f, 13.3f, 26.6f};
    case 10:
    case 20:
        return {32, 0, 30.2f, 7.8f, 18.6f};
    case 11:
    case 21:
        return {22, 15.1f, 30.2f, 9.3f, 18.6f};
    default:
        return {22, 26.6f, 53.2f, 14.8f, kind < 10 ? 26.6f : 18.6f};
    }
}

// Two rings that rise as a jet (parts 0 and 1) and two that spread as spray (parts 2 and 3).
void MakeRingFountain(CVorEffect& effect, std::string_view texture, int kind)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 90, {texture});
    prim.m_size = 0;
    // A negative hold stands for the effect's lifetime; it must be replaced here, before it
    // reaches a part.
    const auto holdOf = [&](int hold) { return hold < 0 ? FountainHoldOfLife(effect) : static_cast<int16_t>(hold); };
    const FountainJet jet = FountainJetOf(kind);
    const FountainSpray spray = FountainSprayOf(kind);
    // Chosen apart from the jet's hold, since the two can differ: for kind 21 the jet holds 2140
    // and the spray 2170.
    const int sprayHold = InRange(kind, 10, 19) ? -1 : kind >= 20 ? 2170 : 2415;
    for (int i = 0; i < kPartCount; ++i) {
        PRIM_PART& part = prim.m_parts[i];
        // 0 for the first ring of the jet or the spray and 1 for the second, so the same formulas
        // serve both.
        const auto step = static_cast<float>(i % 2);
        part.m_active = 1;
        part.m_tick = 0;
        if (i < 2) {
            part.m_radius = jet.radius + step;
            part.m_alpha = jet.alpha;
            part.m_hold = holdOf(jet.hold);
            part.m_values[0] = jet.rise + 0.4f * step;
        } else {
            part.m_radius = spray.radius + step;
            part.m_scale = spray.scale + spray.scaleStep * step;
            part.m_alpha = 15;
            part.m_hold = holdOf(sprayHold);
            part.m_values[0] = spray.rise;
            part.m_values[3] = spray.top;
        }
        // Both values start equal, so this has to follow the branches that set the first.
        part.m_values[1] = part.m_values[0];
        part.m_values[4] = static_cast<float>(kind);
    }
}

// Sets where a ring of a cone drifts to, in m_extra 3 and 5, and where it starts.
void SetConeDrift(PRIM_PART& part, float driftX, float driftZ, float startX, float startZ)
{
    // Callers that give a start other than the centre make it the opposite of the drift, so the
    // ring's way leads through the middle: from (-2, 3) to (2, -3), for example.
    part.m_extra[3] = driftX;
    part.m_extra[5] = driftZ;
    part.m_offset.x = startX;
    part.m_offset.z = startZ;
}

void MakeRingCone(CVorEffect& effect, std::string_view texture, int kind)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 48, {texture});
    prim.m_size = 0;
    // A kind outside 0 to 4 leaves the parts as they were launched.
    if (!InRange(kind, 0, 4))
        return;
    for (int i = 0; i < kPartCount; ++i) {
        PRIM_PART& part = prim.m_parts[i];
        // Kinds 3 and 4 use two rings, the lower kinds all four.
        part.m_active = kind >= 3 && i >= 2 ? 0 : 1;
        part.m_tick = 0;
        part.m_spin = RandBelow(360);
        if (kind == 0) {
            // From -20 to 19 on each axis, starting at the centre, so the rings of kind 0 part in
            // random directions.
            const float driftX = static_cast<float>(RandBelow(40) - 20);
            const float driftZ = static_cast<float>(RandBelow(40) - 20);
            SetConeDrift(part, driftX, driftZ, 0, 0);
            part.m_alpha = 15;
            // Skips the last line of the loop, so for kind 0 the part's first value is not written
            // here.
            continue;
        }
        if (kind <= 2) {
            // Parts 0 and 1 cross along z and parts 2 and 3 along x. The other axis is drawn from
            // -3 to 3, so two rings on the same course still differ.
            if (i < 2) {
                const float driftX = static_cast<float>(RandBelow(7) - 3);
                SetConeDrift(part, driftX, -3, -driftX, 3);
            } else {
                const float driftZ = static_cast<float>(RandBelow(7) - 3);
                SetConeDrift(part, -3, driftZ, 3, -driftZ);
            }
            part.m_alpha = 50;
        } else {
            // The two rings cross at right angles, one along x and one along z, each covering 12
            // with no chance involved.
            if (i == 0)
                SetConeDrift(part, 6, 0, -6, 0);
            else
                SetConeDrift(part, 0, -6, 0, 6);
            part.m_alpha = 100;
        }
        part.m_values[0] = static_cast<float>(kind);
    }
}

// Callers lay plates over each other, and the kind says which one this is. Kinds 0 and 2 are the
// strong plate with alpha 200, kinds 1 and 3 the faint one with alpha 50 that begins at 358
// degrees; 2 and 3 are the larger pair, at scale 40 instead of 30.
void MakeMagicCirclePlate(CVorEffect& effect, std::string_view texture, int kind)
{
    constexpr float kUsualScale = 40;
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 26, {texture});
    const bool isSized = kind == 4 || kind == 14; // by the map that places it
    // Mode 111 for plates sized by the map, 112 for kind 5 and 110 for all others.
    prim.m_size = isSized ? 111 : kind == 5 ? 112 : 110;
    PRIM_PART& plate = SolePart(prim);
    // For a sized plate a launch parameter of zero or less counts as not given and falls back to
    // 40.
    if (kind == 2 || kind == 3)
        plate.m_scale = kUsualScale;
    else if (isSized)
        plate.m_scale = effect.m_param[0] > 0 ? effect.m_param[0] : kUsualScale;
    else
        plate.m_scale = 30;
    if (isSized || kind == 5) {
        plate.m_angle = 0;
        plate.m_alpha = 250;
        plate.m_values[0] = -0.5f;
    } else if (kind == 0 || kind == 2) {
        plate.m_angle = 0;
        plate.m_alpha = 200;
        plate.m_values[0] = -0.5f;
    } else {
        plate.m_angle = 358;
        plate.m_alpha = 50;
        plate.m_values[0] = -0.4f;
    }
    // The kind goes along to the primitive, and it is the only thing that tells kind 14 from kind
    // 4.
    plate.m_values[4] = static_cast<float>(kind);
}

// Four glowing parts hover 2 × step above the circle, each point turning from an angle of its own.
void MakeMagicCircleGlow(CVorEffect& effect, std::string_view texture, int step, int kind)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 27, {texture});
    prim.m_size = 0;
    // Height grows towards negative y, so step 2 gives -4 and step 20 gives -40.
    const C3dVector above{0, static_cast<float>(-2 * step), 0};
    constexpr int kPointOrder[] = {2, 0, 3, 1}; // as Vec counts them
    for (PRIM_PART& part : prim.m_parts) {
        part.m_active = 1;
        part.m_radius = 0.15f;
        part.m_scale = 1;
        for (int v = 0; v < 4; ++v)
            part.m_values[v] = static_cast<float>(RandBelow(360));
        // All four points of a part start at the same spot. The first four values and the next
        // four are random angles, so the points do not move in unison.
        for (int n = 0; n < 4; ++n) {
            part.Vec(kPointOrder[n]) = above;
            part.m_values[4 + n] = static_cast<float>(RandBelow(360));
        }
        part.m_vertexFlags[0] = 1;
        part.m_vertexFlags[1] = kind == 2 ? 2 : 0;
    }
}

void MakeSafetyLine(CVorEffect& effect, std::string_view texture, int kind)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 49, {texture});
    // Comes before the loop because that switches on only the lines it needs, one for kind 1 and
    // two otherwise.
    SwitchOffParts(prim);
    const int lines = kind == 1 ? 1 : 2;
    for (int i = 0; i < lines; ++i) {
        PRIM_PART& part = prim.m_parts[i];
        part.m_active = 1;
        // Drawn for each line, so two lines of one effect are seldom in step.
        part.m_tick = RandBelow(11); // up to 10 ticks ahead
        // Scales are 5 to 10 for kind 0 and 3.0 to 4.9 for kind 1. Another kind keeps the scale
        // and, further down, the base height that the part already has.
        if (kind == 0)
            part.m_scale = static_cast<float>(5 + RandBelow(6));
        else if (kind == 1)
            part.m_scale = 3 + 0.1f * static_cast<float>(RandBelow(20));
        part.m_values[8] = 0;
        part.m_alpha = 0;
        // The effect's place in the world when it starts; later moves of the owner do not change
        // these offsets here.
        part.m_offset.x = effect.m_pos.x;
        part.m_offset.z = effect.m_pos.z;
        if (kind == 0)
            part.m_extra[4] = effect.m_pos.y;
        else if (kind == 1)
            part.m_extra[4] = effect.m_pos.y - 5;
        part.m_spin = 45;
        part.m_vertexFlags[0] = 0;
        part.m_vertexFlags[2] = 2;
        part.m_vertexFlags[1] = static_cast<int8_t>(kind);
        part.m_values[7] = 0;
    }
}

// Has no check of the tick, so each call launches another disc. MakeSparkleDisc makes that check
// and is the one to call from a step.
void MakeSparkleDiscAt(CVorEffect& effect, std::string_view texture)
{
    CEffectPrim& prim = LaunchStandard(effect, 28, {texture});
    prim.m_size = 4;
    for (int i = 0; i < kPartCount; ++i) {
        PRIM_PART& part = prim.m_parts[i];
        part.m_active = i < 2 ? 1 : 0;
        if (i >= 2)
            continue;
        part.m_scale = 46;
        part.m_alpha = 25;
        part.m_values[0] = -1;
        // The only difference between the two parts that are on.
        part.m_count = i == 0 ? 0 : 180;
    }
}

struct CrossArm {
    int angle;
    // Kept to a byte because the corners travel in the part's vertex flags.
    int8_t cornerX, cornerZ; // of the square the arm stands on
};

// One arm for each part, by index. Angle and corner belong together, so a row can only be changed
// as a whole.
constexpr CrossArm kCrossArms[] = {{180, 23, 23}, {90, 23, -23}, {0, -23, -23}, {270, -23, 23}};

void MakeGrandCross(CVorEffect& effect, int alpha, int kind)
{
    if (!FollowAndStart(effect))
        return;
    // After the check of the tick, so the sound plays once and not on every step.
    PlaySoundAtEffect(effect, "effect\\cru_grand cross.wav");
    const bool isWhite = kind == 0;
    CEffectPrim& prim = LaunchStandard(effect, 34, {isWhite ? "effect\\ring_white.tga" : "effect\\ring_black.tga"});
    // The primitive's mode follows the colour: 1 for white and 12 for black.
    prim.m_size = isWhite ? 1 : 12;
    for (int i = 0; i < kPartCount; ++i) {
        PRIM_PART& part = prim.m_parts[i];
        part.m_active = 1;
        part.m_tick = 0;
        part.m_spin = 90;
        part.m_radius = 120;
        part.m_alpha = static_cast<int16_t>(alpha);
        part.m_scale = 19.9f;
        part.m_count = 90;
        part.m_vertexFlags[4] = static_cast<int8_t>(kind);
        part.m_angle = kCrossArms[i].angle;
        part.m_vertexFlags[0] = kCrossArms[i].cornerX;
        part.m_vertexFlags[1] = kCrossArms[i].cornerZ;
    }
}

// Goes with MakeGrandCross, which has the sound. Here the kind chooses the texture and nothing
// else, and is not handed to the parts.
void MakeGrandCrossRing(CVorEffect& effect, int kind)
{
    if (!FollowAndStart(effect))
        return;
    CEffectPrim& prim = LaunchStandard(effect, 37, {kind == 0 ? "effect\\ring_yellow.tga" : "effect\\ring_black.tga"});
    prim.m_size = 1;
    for (int i = 0; i < kPartCount; ++i) {
        PRIM_PART& part = prim.m_parts[i];
        part.m_active = i < 2 ? 1 : 0;
        if (i >= 2)
            continue;
        part.m_tick = 0;
        part.m_radius = 60;
        // The two rings stand a quarter turn apart and start with alpha 0.
        part.m_angle = 90 * i;
        part.m_alpha = 0;
        part.m_values[0] = 24;
        part.m_values[1] = 3.2f;
        part.m_values[2] = 0;
    }
}

// Effects of one builder that differ in their rings' texture and kind.

using RingBuilder = void (*)(CVorEffect&, std::string_view, int);

struct GroundRingEffect {
    EffectId id;
    int lifetime;
    // Any builder with this signature can be named in a row. It is called on every tick, so it
    // must watch the tick itself.
    RingBuilder build;
    std::string_view texture;
    int kind;
};

// Being constexpr, the table is ready before the static objects that enter its rows at start-up.
constexpr GroundRingEffect kGroundRings[] = {
    {RedRingPillar, 300, MakeRingPillar, "effect\\ring_red.tga", 0},
    {BlueRingPillar, 999, MakeRingPillar, "effect\\ring_blue.tga", 0},
    {GreenRingPillar, 999, MakeRingPillar, "effect\\magic_green.tga", 0},
    {WhiteRingPillar2, 999, MakeRingPillar, "effect\\ring_white.tga", 0},
    {WhiteRingPillar, 300, MakeRingPillar, "effect\\ring_white.tga", 2},
    {YellowRingPillar2, 300, MakeRingPillar, "effect\\ring_yellow.tga", 1},
    {PurpleRingPillar, 300, MakeRingPillar, "effect\\ring_purple.tga", 1},
    {YellowRingPillar, 300, MakeRingPillar2, "effect\\ring_yellow.tga", 0},
    {BlueGroundRing, 999, MakeGroundRing, "effect\\ring_blue.tga", 0},
    {BlueGroundRing2, 999, MakeGroundRing, "effect\\ring_blue.tga", 1},
    {GreenGroundRing, 999, MakeGroundRing, "effect\\magic_green.tga", 2},
    {RedGroundRing, 999, MakeGroundRing, "effect\\ring_red.tga", 3},
    {RedSpinningRing, 29999, MakeSpinningRing, "effect\\ring_red.tga", 0},
    {BlueSpinningRing, 29999, MakeSpinningRing, "effect\\ring_blue.tga", 0},
    {GreenSpinningRing, 29999, MakeSpinningRing, "effect\\magic_green.tga", 0},
    {BlueSpinningRing2, 29999, MakeSpinningRing, "effect\\ring_blue.tga", 14},
    {RedRingRipple, 9999, MakeRingRipple, "effect\\ring_red.tga", 0},
    {PaleRingRipple, 9999, MakeRingRipple, "effect\\alpha_down.tga", 1},
    {WhiteRingRipple, 29999, MakeRingRipple, "effect\\ring_white.tga", 2},
    {RingTornado, 29999, MakeRingTornado, "effect\\ring_blue.tga", 0},
    {BlueRingCone, 29999, MakeRingCone, "effect\\ring_blue.tga", 0},
    {RedRingCone2, 29999, MakeRingCone, "effect\\ring_red.tga", 0},
    {RedRingCone, 29999, MakeRingCone, "effect\\ring_red.tga", 1},
    {GreenRingCone, 29999, MakeRingCone, "effect\\magic_green.tga", 2},
    {SafetyLineCone, 29999, MakeRingCone, "effect\\safeline.bmp", 4},
    {SafetyLine, 29999, MakeSafetyLine, "effect\\safeline.bmp", 0},
};

void BuildGroundRing(CVorEffect& effect)
{
    // One step serves all rows, so it finds its own by the effect's id. RowOf takes for granted
    // that the id is listed, which holds because only the ids of this table are entered with this
    // step. For GreenGroundRing this calls MakeGroundRing with the green texture and kind 2.
    const GroundRingEffect& row = RowOf(kGroundRings, effect);
    row.build(effect, row.texture, row.kind);
}

// A pillar of rings while the owner glows and flashes in the rings' colour.
struct TintedPillar {
    EffectId id;
    int lifetime;
    std::string_view texture;
    // The flash of the owner, chosen to match the texture; the rings themselves do not read it.
    int red, green, blue;
};

constexpr TintedPillar kTintedPillars[] = {
    {TintedBluePillar, 300, "effect\\ring_blue.tga", 0, 0, 255},
    {RedRingPillar4, 300, "effect\\ring_red.tga", 255, 0, 0},
    {YellowRingPillar4, 300, "effect\\ring_yellow.tga", 255, 255, 0},
    {BrownRingPillar4, 300, "effect\\ring_brown.tga", 80, 40, 0},
};

void BuildTintedPillar(CVorEffect& effect)
{
    constexpr int kLastFlash = 30;
    const TintedPillar& row = RowOf(kTintedPillars, effect);
    CRenderObject& owner = effect.Owner();
    // Set again on every tick, together with the count that follows the effect's own tick. The
    // pillar below is launched on the first tick only.
    owner.m_lookFlags |= kLookGlowCopies;
    owner.m_lookCount = static_cast<int16_t>(effect.m_frame);
    // Blue alone takes kind 3 and with it the primitive's mode 17; the others take kind 4 and mode
    // 0.
    MakeRingPillar(effect, row.texture, row.id == TintedBluePillar ? 3 : 4);
    // The tint is renewed on ticks 0 to 30, while the glowing copies last as long as the effect.
    if (effect.m_frame <= kLastFlash)
        TintOwner(effect, row.red, row.green, row.blue, kLookAdditive | kLookGlow);
}

// The owner flashes in two-tick pulses, four ticks apart.
void BuildFlashingPillar(CVorEffect& effect)
{
    MakeRingPillar(effect, "effect\\ring_white.tga", 4);
    // The flash falls on ticks 12, 13, 16, 17 and so on to 32 and 33, six pulses. Ticks 10 and 11
    // lie in the span but leave remainders of 2 and 3.
    if (IsDuring(effect, 10, 34) && effect.m_frame % 4 <= 1)
        effect.Owner().m_lookFlags |= kLookAdditive | kLookGlow;
}

// Ends with its animation.
bool BuildProvidence(CVorEffect& effect)
{
    MakeRisingRing(effect, "effect\\ring_yellow.tga", 0);
    // The offset lifts the animation 80 above the effect. The result is handed on as the step's
    // own, which is how the end of the animation reaches the effect.
    return effect.ProcessStrAnim({0, -80, 0});
}

void BuildFountainPair(CVorEffect& effect, std::string_view texture, int kind)
{
    // The outer fountain, then the inner one of the next kind. Pass 0, 10 or 20, since the tables
    // of jets and sprays are laid out for those pairs.
    MakeRingFountain(effect, texture, kind);
    MakeRingFountain(effect, texture, kind + 1);
}

void BuildWhiteImprison(CVorEffect& effect)
{
    // The sound comes once, six ticks after the rings have started.
    if (effect.m_frame == 6)
        PlaySoundAtListener("effect\\wl_whiteimprison.wav");
    BuildFountainPair(effect, "effect\\alpha_down.tga", 20);
}

void BuildMapMagicCircle(CVorEffect& effect)
{
    // The strong plate and the faint one of the smaller pair. None of the calls here is guarded,
    // because the builders are meant to be called on every tick.
    MakeMagicCirclePlate(effect, "effect\\mjin2.tga", 0);
    MakeMagicCirclePlate(effect, "effect\\mjin.tga", 1);
    MakeSparkleDisc(effect, "effect\\pikapika2.bmp");
    MakeTripleRingWide(effect, "effect\\ring_blue.tga");
}

// Ten layers of glow, from 4 to 40 above the circle.
void BuildGlowColumn(CVorEffect& effect, int kind)
{
    // Each step is a primitive of its own with four parts, so a column makes ten primitives on the
    // first tick.
    for (int step = 2; step <= 20; step += 2)
        MakeMagicCircleGlow(effect, "effect\\mpa3.tga", step, kind);
}

void BuildPlateStack(CVorEffect& effect, std::initializer_list<std::string_view> textures)
{
    // Takes three textures at most, one for each kind listed here. All three kinds are sized by
    // the map, so the plates of a stack share one size.
    constexpr int kKinds[] = {4, 14, 4};
    int n = 0;
    for (std::string_view texture : textures)
        MakeMagicCirclePlate(effect, texture, kKinds[n++]);
}

const EffectRows kGroundRingRows(kGroundRings, BuildGroundRing);
const EffectRows kTintedPillarRows(kTintedPillars, BuildTintedPillar);
// For effects that combine builders or need a step of their own. An id entered through one of the
// two tables above must not appear here as well.
const EffectRows kRows{
    {WhiteRingPillar4, 300, BuildFlashingPillar},
    {Providence, 200, BuildProvidence},
    {BlackRingWall, 200, [](CVorEffect& effect) { MakeRingWall(effect, "effect\\ring_black.tga"); }},
    {YellowRingWall, 200, [](CVorEffect& effect) { MakeRingWall(effect, "effect\\ring_yellow.tga"); }},
    {HeartRings, 1000, MakeHeartRings},
    {RingFountain, 29999, [](CVorEffect& effect) { BuildFountainPair(effect, "effect\\alpha_down.tga", 0); }},
    {BlueRingFountain, kEndless, [](CVorEffect& effect) { BuildFountainPair(effect, "effect\\ring_blue.tga", 10); }},
    {BlueRingFountain2, 360, [](CVorEffect& effect) { BuildFountainPair(effect, "effect\\ring_blue.tga", 10); }},
    {WhiteImprison, 2999, BuildWhiteImprison},
    {MapMagicCircle, kEndless, BuildMapMagicCircle},
    {MapMagicCircle2, kEndless,
     [](CVorEffect& effect) {
         // The larger pair of plates, at scale 40, under a column of glow.
         MakeMagicCirclePlate(effect, "effect\\mjin2.tga", 2);
         MakeMagicCirclePlate(effect, "effect\\mjin.tga", 3);
         BuildGlowColumn(effect, 0);
     }},
    {GlowCircle, kEndless,
     [](CVorEffect& effect) {
         // Kind 5 has the full alpha of 250 but a fixed scale of 30, so the map's size has no
         // effect on it.
         MakeMagicCirclePlate(effect, "effect\\glow04.bmp", 5);
         BuildGlowColumn(effect, 2);
     }},
    {MagicCirclePlates1, kEndless,
     [](CVorEffect& effect) {
         BuildPlateStack(effect, {"effect\\마법진1-1.bmp"_ko, "effect\\마법진1-2.bmp"_ko, "effect\\마법진1-3.bmp"_ko});
     }},
    {MagicCirclePlates2, kEndless,
     [](CVorEffect& effect) {
         BuildPlateStack(effect, {"effect\\마법진2-1.bmp"_ko, "effect\\마법진2-2.bmp"_ko, "effect\\마법진2-3.bmp"_ko});
     }},
    {GrandCross, 999,
     [](CVorEffect& effect) {
         // The arms start with alpha 0, and so do the rings launched with them.
         MakeGrandCross(effect, 0, 0);
         MakeGrandCrossRing(effect, 0);
     }},
    {DarkGrandCross, 999,
     [](CVorEffect& effect) {
         // Kind 1 turns both the cross and its rings black.
         MakeGrandCross(effect, 0, 1);
         MakeGrandCrossRing(effect, 1);
     }},
};

} // namespace

// Outside the unnamed namespace so that other builders can use it too. It follows the owner on
// every tick and launches the disc on the first.
void MakeSparkleDisc(CVorEffect& effect, std::string_view texture)
{
    if (FollowAndStart(effect))
        MakeSparkleDiscAt(effect, texture);
}
