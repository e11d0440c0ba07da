// Narrow flat shapes that point away from the owner: the blades, wedges, bars, dashes and ribbons of ids 141, 154, 159
// and 162 to 166. A part points in the direction m_count and is tilted by m_angle.
#include "effect/prim/PartClocks.h"
#include "effect/prim/QuadWriter.h"

namespace {

// Entries of m_values.
constexpr int kHeight = 0;
// Held as a float and cut to a whole number by FrameStyle, which uses it as the texture's index.
constexpr int kFrame = 1;
constexpr int kFlowSpeed = 2;
constexpr int kIsDeepBlue = 3;
// Stays from 0 up to but not including 1 while the flow speed lies between 0 and 1.
constexpr int kFlow = 9;
// The first row's start is kept in m_scale instead.
constexpr int kSecondRowStart = 10;

constexpr float kDashReach = 100;
constexpr Tint kBladeBlue{105, 105, 255};

// A point on a circle round the owner, tilted about the z axis: the x of the flat circle is split
// into x and y by m_angle, while z stays. With direction 0, distance 10 and m_angle 90 the point
// stands at x 0, y 10 plus the height. Callers pass sums such as m_count - 90, so the direction is
// wrapped first.
C3dVector RimPoint(const PRIM_PART& part, int direction, float distance)
{
    direction = Wrap(direction, 360);
    const float along = distance * GetCos(direction);
    return {along * GetCos(part.m_angle), along * GetSin(part.m_angle) + part.m_values[kHeight],
            distance * GetSin(direction)};
}

// With its corners at these turns from a direction.
Quad RimQuad(const PRIM_PART& part, int direction, const std::array<int, 4>& turns, float distance)
{
    Quad quad;
    for (size_t i = 0; i < quad.size(); ++i)
        quad[i] = RimPoint(part, direction + turns[i], distance);
    return quad;
}

QuadStyle FrameStyle(const PRIM_PART& part, Tint colour)
{
    return {.alpha = part.m_alpha, .colour = colour, .texture = ToInt(part.m_values[kFrame])};
}

// 141: a blade that grows inwards from the rim, as far as m_angle says.

void StepGrowingBlades(CEffectPrim& prim)
{
    constexpr int kFullLength = 100;
    StoreCameraAngles(prim);
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        ++part.m_tick;
        // Tested before the blade grows, so the fade begins one tick after full length: at 95 the
        // blade still grows to 100 with its alpha untouched, and from the next tick on it loses 2.
        if (part.m_angle + 5 > kFullLength)
            Lower(part.m_alpha, 2);
        Raise(part.m_angle, 5, kFullLength);
        part.m_alpha = std::clamp<int16_t>(part.m_alpha, 0, 255);
        // Only x and z come from the primitive, which FollowOwner has just moved; the height is
        // fixed by m_extra[4]. The result is a place on the map, hence the absolute style when it
        // is drawn.
        part.m_offset = {prim.m_pos.x, part.m_extra[4], prim.m_pos.z};
    }
}

void RenderGroundBlade(CEffectPrim& prim, QuadWriter& out)
{
    for (const PRIM_PART& part : VisibleParts(prim)) {
        const float size = part.m_scale;
        // At m_angle 0 the inner edge lies on the rim and the blade has no length; at 50 it
        // reaches the centre, and at 100 the opposite rim. The factor is 1 - m_angle / 50.
        const C3dVector inner = Direction(part.m_spin) * (size - part.m_angle * size / 50);
        const C3dVector outer = Direction(part.m_spin) * size;
        const C3dVector left = Direction(part.m_spin - 90) * (size / 2),
                        right = Direction(part.m_spin + 90) * (size / 2);
        // The offset is added after the turn, because it is a place on the map and must not be
        // turned with the shape.
        out.DrawQuad(Moved(Oriented(prim, {inner + left, inner + right, outer + right, outer + left}), part.m_offset),
                     {.alpha = part.m_alpha,
                      .colour = {100, 100, 255},
                      .texture = part.m_vertexFlags[0],
                      .absolute = true,
                      .flat = true});
    }
}

// 154: pairs of wedges that flash up once.

void StepWedgeFlashes(CEffectPrim& prim)
{
    StoreCameraAngles(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        // From alpha 0 this reaches 195 at tick 15, holds to tick 20, then loses 3 a tick. Tick 85
        // brings exactly 0, and tick 86 goes below it and ends the part. The subtraction sits
        // behind the && so that it does not run during the hold.
        if (++part.m_tick <= 15) {
            Raise(part.m_alpha, 13);
        } else if (part.m_tick > 20 && (part.m_alpha -= 3) < 0) {
            part.m_alpha = 0;
            part.m_active = 0;
        }
    }
}

void RenderTwinWedges(CEffectPrim& prim, QuadWriter& out)
{
    for (const PRIM_PART& part : VisibleParts(prim)) {
        const int kind = part.m_vertexFlags[0];
        const Tint body = kind == 1 ? Tint{255, 89, 182} : Tint{};
        const Tint glow = kind == 1 ? Tint{255, 25, 25} : kind == 2 ? Tint{} : Tint{25, 25, 255};
        // The pair stands 25 degrees to either side of m_count.
        for (int angle : {Wrap(part.m_count - 25, 360), Wrap(part.m_count + 25, 360)}) {
            const C3dVector tip = Direction(angle) * part.m_values[0];
            // Two corners share the centre, which makes the quad a triangle.
            const Quad wedge = Moved({{{}, tip + Direction(angle - 90) * part.m_radius, tip, {}}}, {0, -6, 0});
            // The body goes first, at a quarter of the alpha, so that the glow is laid over it.
            out.DrawQuad(wedge, {.alpha = part.m_alpha / 4, .colour = body, .blend = BlendKind::Alpha, .flat = true});
            out.DrawQuad(wedge, {.alpha = part.m_alpha, .colour = glow, .flat = true});
        }
    }
}

// 159: bars that fly in, swing round and orbit the owner.

enum MoteState : int8_t { kFlyingIn, kBraking, kOrbiting };

// One tick of a bar's flight. The state moves only forwards, from flying in through braking to
// orbiting, and each state merely turns or fades the part; the move itself is shared and comes
// last, so it uses the direction just turned.
void StepHomingMote(PRIM_PART& part)
{
    constexpr float kBrakingDistance = 12, kShrink = 0.99f;
    int8_t& state = part.m_vertexFlags[0];
    int8_t& brakingTicks = part.m_vertexFlags[1];

    if (part.m_tick++ < 19)
        Raise(part.m_alpha, 5);
    // m_offset is measured from the owner, so its length is the distance still to go. The tick
    // that comes within 12 also takes the first braking step.
    if (state == kFlyingIn && part.m_offset.Length() < kBrakingDistance) {
        state = kBraking;
        brakingTicks = 0;
    }
    if (state == kBraking) {
        TurnForward(part.m_count, 9);
        TurnForward(part.m_angle);
        // Braking takes ten ticks, which turn m_count by 90 degrees in all and leave about 0.9 of
        // the size.
        if (++brakingTicks > 9)
            state = kOrbiting;
        Lower(part.m_alpha, 2);
        part.m_scale *= kShrink;
    }
    // A part that has just finished braking takes its first orbiting step on the same tick.
    if (state == kOrbiting) {
        // Three degrees a tick close a circle in 120 ticks, so the orbit's radius is about 19
        // times the speed.
        Turn(part.m_count, -3);
        Turn(part.m_angle, 1);
        if (part.m_tick > 300) {
            Lower(part.m_alpha, 1);
            part.m_scale *= kShrink;
        }
    }
    // The same tilt as in RimPoint, so a bar drawn along m_count lies on its own line of flight.
    // The sign is negative: the part moves away from where m_count points.
    const float speed = part.m_values[1], along = GetCos(part.m_count) * speed;
    part.m_offset -= {along * GetCos(part.m_angle), along * GetSin(part.m_angle), speed * GetSin(part.m_count)};
}

void StepHomingMotes(CEffectPrim& prim)
{
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim))
        StepHomingMote(part);
}

void RenderCrossBar(CEffectPrim& prim, QuadWriter& out)
{
    struct BarColours {
        Tint core, glow;
    };
    constexpr BarColours kColours[] = {{{0, 250, 250}, {250, 0, 0}},
                                       {{250, 250, 250}, {250, 250, 0}},
                                       {{250, 100, 100}, {255, 166, 210}},
                                       {{200, 200, 255}, {5, 5, 255}}};
    for (const PRIM_PART& part : VisibleParts(prim)) {
        const auto draw = [&](int half, Tint colour) {
            // The corners lie close to both ends of a line through the centre. With half 2 and
            // m_scale 10 the bar is about 20 long and 0.7 wide; half 8 makes the glow about 2.8
            // wide.
            const Quad bar = RimQuad(part, part.m_count, {-half, half, 180 - half, 180 + half}, part.m_scale);
            out.DrawQuad(Moved(bar, part.m_offset), {.alpha = part.m_alpha, .colour = colour});
        };
        // A flag outside the table draws nothing.
        if (const BarColours* colours = ElementAt(kColours, part.m_vertexFlags[2])) {
            draw(2, colours->core);
            draw(8, colours->glow);
        }
    }
}

// 162 to 166: rays with a texture that changes every tick.

void RenderThinWedge(CEffectPrim& prim, QuadWriter& out)
{
    for (const PRIM_PART& part : VisibleParts(prim)) {
        const C3dVector centre{0, part.m_values[kHeight], 0};
        out.DrawQuad({RimPoint(part, part.m_count - 5, part.m_scale), RimPoint(part, part.m_count + 5, part.m_scale),
                      centre, centre},
                     {.alpha = part.m_alpha, .colour = {0, 0, 255}, .flat = true});
    }
}

// Calls `move` for the parts that have started.
template <class Move> void StepFrames(CEffectPrim& prim, Move move)
{
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        // A negative m_tick is a delay. From -5 a part waits five ticks, and its texture and
        // motion first change on the sixth.
        if (++part.m_tick < 1)
            continue;
        // Keeps the frame a valid index: three textures give 0, 1, 2, 0.
        if (++part.m_values[kFrame] >= prim.m_actFrameCount)
            part.m_values[kFrame] = 0;
        move(part);
    }
}

void StepBlade(CEffectPrim& prim)
{
    StepFrames(prim, [](PRIM_PART&) {});
}

void RenderBlade(CEffectPrim& prim, QuadWriter& out)
{
    constexpr float kHalfBase = 7;
    for (const PRIM_PART& part : VisibleParts(prim)) {
        const int direction = part.m_count;
        // The base corners lie 7 to each side of the centre, the far ones 7 degrees to each side
        // at m_scale. The blade therefore widens outwards only if it is longer than about 57. The
        // corners run round the outline, so the sides do not cross.
        out.DrawQuad({RimPoint(part, direction - 90, kHalfBase), RimPoint(part, direction - 7, part.m_scale),
                      RimPoint(part, direction + 7, part.m_scale), RimPoint(part, direction + 90, kHalfBase)},
                     FrameStyle(part, kBladeBlue));
    }
}

// Dashes lie m_radius apart, and creep inwards.
void Creep(const PRIM_PART& part, float& start, float step)
{
    // Adding the spacing, rather than starting from 0, keeps the row even: with dashes 20 apart,
    // 0.5 less 1 becomes 19.5, just where the next dash would have come.
    if ((start -= step) < 0)
        start += part.m_radius;
}

template <class Draw> void ForEachDash(const PRIM_PART& part, int count, float start, Draw draw)
{
    for (int i = 0; i < count; ++i) {
        const float distance = part.m_radius * i + start;
        // Distances grow with i, so the first one out of reach ends the row. With m_radius 20 and
        // start 5 the dashes lie at 5, 25, 45, 65 and 85, and 105 stops it.
        if (distance > kDashReach)
            return;
        if (distance > 0)
            draw(distance);
    }
}

void StepDashRow(CEffectPrim& prim)
{
    // Here m_scale is the row's start and not a size; m_radius is both the spacing and the size of
    // a dash.
    StepFrames(prim, [](PRIM_PART& part) { Creep(part, part.m_scale, 1); });
}

void RenderDashRow(CEffectPrim& prim, QuadWriter& out)
{
    for (const PRIM_PART& part : VisibleParts(prim)) {
        const Quad dash = RimQuad(part, part.m_count, {-160, -20, 20, 160}, part.m_radius);
        ForEachDash(part, 6, part.m_scale, [&](float distance) {
            out.DrawQuad(Moved(dash, Direction(part.m_count) * distance), FrameStyle(part, kBladeBlue));
        });
    }
}

void StepBentDashRows(CEffectPrim& prim)
{
    StepFrames(prim, [](PRIM_PART& part) {
        Raise(part.m_alpha, 2);
        // The rows creep at different speeds and so slide past each other.
        Creep(part, part.m_scale, 0.66f);
        Creep(part, part.m_values[kSecondRowStart], 1);
    });
}

// On a path that turns by five degrees at each bend.
Quad BentDash(const PRIM_PART& part, float distance, int halfWidth)
{
    constexpr float kBends[] = {20, 33, 46, 59, 71, 84};
    C3dVector place;
    int direction = Wrap(part.m_count, 360);
    float walked = 0;
    // Walks the path bend by bend. For distance 40 and m_count 0 it goes 20 along 0 degrees and 13
    // along 5, and the line after the loop adds the last 7 along 10.
    for (float bend : kBends) {
        if (distance <= bend)
            break;
        place += Direction(direction) * (bend - walked);
        walked = bend;
        direction = Wrap(direction + 5, 360);
    }
    place += Direction(direction) * (distance - walked);
    // Turned to the path's direction at this place, so a dash follows the bend. A half width of 20
    // would give the corners of RenderDashRow.
    return Moved(RimQuad(part, direction, {halfWidth - 180, -halfWidth, halfWidth, 180 - halfWidth}, part.m_radius),
                 place);
}

void RenderBentDashRows(CEffectPrim& prim, QuadWriter& out)
{
    for (const PRIM_PART& part : VisibleParts(prim)) {
        const auto drawRow = [&](float start, int halfWidth, Tint colour) {
            ForEachDash(part, 7, start, [&](float distance) {
                out.DrawQuad(BentDash(part, distance, halfWidth), FrameStyle(part, colour));
            });
        };
        drawRow(part.m_scale, 15, {65, 65, 255});
        drawRow(part.m_values[kSecondRowStart], 25, {35, 35, 255});
    }
}

void StepFlowingRibbon(CEffectPrim& prim)
{
    StepFrames(prim, [](PRIM_PART& part) {
        // Taking 1 off keeps the remainder, so the flow does not jerk: 0.95 plus 0.1 goes on at
        // 0.05.
        if ((part.m_values[kFlow] += part.m_values[kFlowSpeed]) >= 1)
            part.m_values[kFlow] -= 1;
    });
}

// Each section is cut in two where its texture starts again.
void RenderFoldingRibbon(CEffectPrim& prim, QuadWriter& out)
{
    struct Section {
        int turn;
        float innerLength, outerLength;
    };
    // Turns are counted from m_count. The first section leaves square to the ribbon's width and
    // each later one bends 20 degrees towards the inner edge, which is why the outer edge is
    // longer there.
    constexpr Section kSections[] = {{90, 24, 24}, {70, 32, 40}, {50, 32, 40}};

    for (const PRIM_PART& part : VisibleParts(prim)) {
        const int shade = part.m_values[kIsDeepBlue] == 1 ? 30 : 155;
        const float flow = part.m_values[kFlow];
        QuadStyle nearPiece = FrameStyle(part, {shade, shade, 255}), farPiece = nearPiece;
        // With flow 0.25 the near piece covers three quarters of the section and starts a quarter
        // into the texture; the far piece shows that first quarter. Lengths and texture shares
        // match, so nothing is stretched.
        nearPiece.uLeft = farPiece.uRight = flow;

        const C3dVector middle{0, part.m_values[kHeight], 0}, across = Direction(part.m_count) * part.m_scale;
        C3dVector inner = middle + across, outer = middle - across;
        for (const Section& section : kSections) {
            const C3dVector along = Direction(part.m_count + section.turn);
            // The cut lies (1 - flow) of the way along, measured from the section's start.
            const C3dVector innerEnd = inner + along * section.innerLength;
            const C3dVector innerCut = inner + along * (section.innerLength * (1 - flow));
            const C3dVector outerEnd = outer + along * section.outerLength;
            const C3dVector outerCut = outer + along * (section.outerLength * (1 - flow));
            out.DrawQuad({inner, innerCut, outerCut, outer}, nearPiece);
            out.DrawQuad({innerCut, innerEnd, outerEnd, outerCut}, farPiece);
            // The next section starts on this one's end corners, which leaves no gap at the fold.
            inner = innerEnd;
            outer = outerEnd;
        }
    }
}

// A row's step and render must agree on what a field means: m_scale is a length for 163 but the
// start of a row for 164 and 165.
const PrimRows kRows{
    {{141}, StepGrowingBlades, RenderGroundBlade},
    {{154}, StepWedgeFlashes, RenderTwinWedges},
    {{159}, StepHomingMotes, RenderCrossBar},
    {{162}, FollowAndCountTicks, RenderThinWedge},
    {{163}, StepBlade, RenderBlade},
    {{164}, StepDashRow, RenderDashRow},
    {{165}, StepBentDashRows, RenderBentDashRows},
    {{166}, StepFlowingRibbon, RenderFoldingRibbon},
};

} // namespace
