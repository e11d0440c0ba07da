// Shapes that stand at the owner and point somewhere: a half dome (61), blades (75), wings (76), crossed rays (81)
// and beam fans (89). Each step first takes the owner's position.
#include "actor/CGameActor.h"
#include "effect/prim/PrimMotion.h"
#include "effect/prim/QuadWriter.h"
#include "world/Scene.h"

namespace {

using enum BlendKind;

// 61: three shells of tiles on the side of the owner that m_angle faces. m_radius is the dome's radius; m_values[0]
// swells the outer shell.

constexpr int kSpinning = 1; // in m_vertexFlags[0]; 2 and 3 are orange colours

void StepHalfDome(CEffectPrim& prim)
{
    FollowOwner(prim);
    const CRenderObject* owner = prim.Owner().m_owner.Get();
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int tick = ++part.m_tick;
        // A spinning part takes the owner's heading up to tick 1 and then turns by 10 a tick on
        // its own; the others follow the heading throughout. With no owner, those that would
        // follow keep the angle they had.
        if (tick > 1 && part.m_vertexFlags[0] == kSpinning)
            part.m_angle += 10;
        else if (owner)
            part.m_angle = static_cast<int16_t>(ToInt(owner->m_heading + 270));
        TurnForward(part.m_angle);
        if (tick < 10 && part.m_alpha < 100)
            part.m_alpha += 20;
        if (tick >= 27) {
            part.m_values[0] += 0.1f;
            if (part.m_alpha > 0) // only while it shows
                Lower(part.m_alpha, 6);
        }
    }
}

void RenderHalfDome(CEffectPrim& prim, QuadWriter& out)
{
    struct Shell {
        float lift; // of the centre, above the dome's
        BlendKind blend;
        int texture;
        Tint plain;
    };
    constexpr Shell kShells[] = {
        {2, Add, 0, {205, 255, 205}}, {0, Add, 0, {155, 255, 155}}, {0, Alpha, 1, {225, 255, 225}}};
    constexpr int kElevations[] = {-45, 0, 45};
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int colour = part.m_vertexFlags[0];
        const float dome = part.m_radius;
        const float radii[] = {dome, dome + 0.2f, dome + 0.4f + part.m_values[0]};
        for (int row = 0; row < 3; ++row) {
            const int a = kElevations[row];
            // The middle row has tiles that reach 3 to each side of their centre, the rows above
            // and below it 2. Drawing overwrites m_scale, so a value set elsewhere has no effect
            // on this shape.
            part.m_scale = static_cast<float>(3 - std::abs(row - 1));
            const float half = static_cast<float>(ToInt(part.m_scale));
            const C3dVector alongA{-GetSin(a), GetCos(a), 0};
            for (int column = -2; column <= 2; ++column) {
                // Five columns 45 degrees apart cover 90 degrees to either side of m_angle. With
                // an angle of 350 the last lies at 440, which wraps to 80.
                const int b = Wrap(part.m_angle + 45 * column, 360);
                // This vector and upA are at right angles to each other and to the line from the
                // centre to the tile, so the tile lies flat against the sphere. At a = 0 and b = 0
                // the tile lies out along x, with acrossB (0, 0, -half) and upA (0, half, 0).
                const C3dVector acrossB = C3dVector{GetSin(b), 0, -GetCos(b)} * half;
                const C3dVector upA = C3dVector{alongA.x * GetCos(b), alongA.y, alongA.x * GetSin(b)} * half;
                for (size_t shell = 0; shell < std::size(kShells); ++shell) {
                    const float r = radii[shell];
                    // Up is negative y: taking the dome's radius off puts the bottom of its full
                    // sphere level with the owner, and the shell's lift raises the centre further.
                    const C3dVector middle{r * GetCos(a) * GetCos(b), r * GetSin(a) - (dome + kShells[shell].lift),
                                           r * GetCos(a) * GetSin(b)};
                    const Quad tile{middle + acrossB + upA, middle - acrossB + upA, middle - acrossB - upA,
                                    middle + acrossB - upA};
                    const Tint tint = colour == 3   ? Tint{255, 100, 0}
                                      : colour == 2 ? Tint{255, 155, 0}
                                                    : kShells[shell].plain;
                    out.DrawQuad(tile, {.alpha = part.m_alpha,
                                        .colour = tint,
                                        .blend = kShells[shell].blend,
                                        .texture = kShells[shell].texture});
                }
            }
        }
    }
}

// 75: three upright wedges to a part that shoot out along m_angle; m_values[0] is their inner end, m_scale their
// length and m_radius their height.

void StepBlades(CEffectPrim& prim)
{
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int tick = ++part.m_tick;
        part.m_values[0] += 1;
        // Fading starts once the inner end is past 10, at tick 11 from a start of 0. If alpha
        // began at 0 too, the faster blades have gained 7 * 5 = 35 by then, so at 2 a tick they
        // drop below 0 and switch off at tick 28.
        if (part.m_values[0] > 10) {
            part.m_alpha -= 2;
            if (part.m_alpha < 0) {
                part.m_alpha = 0;
                part.m_active = 0;
            }
        }
        const bool isSlow = part.m_vertexFlags[0] == 1;
        part.m_scale += isSlow ? 1.0f : 2.0f;
        if (part.m_radius < (isSlow ? 2.0f : 4.0f))
            part.m_radius += isSlow ? 0.2f : 0.4f;
        if (tick <= (isSlow ? 5 : 7))
            part.m_alpha += 5;
    }
}

void RenderBlades(CEffectPrim& prim, QuadWriter& out)
{
    for (PRIM_PART& part : VisibleParts(prim)) {
        const float inner = part.m_values[0], outer = inner + part.m_scale, height = part.m_radius;
        for (int i = 0; i < 3; ++i) {
            const bool isMiddle = i == 1;
            const C3dVector way = Direction(Wrap(part.m_angle - 1 + i, 360));
            // The middle wedge is the tall one; the two a degree to either side are lower and a
            // third as opaque. At height 4 it rises from 0.8 to 4, they from 0.4 to 1.6.
            const float outerHeight = height * (isMiddle ? 1 : 0.4f), innerHeight = height * (isMiddle ? 0.2f : 0.1f);
            const Quad blade{way * inner, way * outer, way * outer + C3dVector{0, -outerHeight, 0},
                             way * inner + C3dVector{0, -innerHeight, 0}};
            out.DrawQuad(blade, {.alpha = isMiddle ? part.m_alpha : part.m_alpha / 3});
        }
    }
}

// 76: wings on the player's back that flap by m_spin. Parts 0 and 1 are the two wings, m_scale from the middle of
// the back; the root's height comes from m_hold of part 1, which the builder leaves there.

void StepWings(CEffectPrim& prim)
{
    FollowOwner(prim);
    const CGameActor* player = CurrentPlayerActor();
    for (PRIM_PART& part : ActiveParts(prim)) {
        ++part.m_tick;
        TurnForward(part.m_count, 1);
        // An m_hold of 115 puts the root at -9 and 125 puts it at -10.7, which is higher, since up
        // is negative y. Both wings read part 1, so their roots stay level.
        part.m_values[0] = -9.0f - 0.17f * (prim.m_parts[1].m_hold - 115);
        part.m_spin = static_cast<int16_t>(ToInt(GetSin(part.m_count) * 20 + 20));
        if (player)
            part.m_angle = static_cast<int16_t>(ToInt(player->m_heading + (prim.IndexOf(part) % 2 == 0 ? 135 : 45)));
    }
}

// Each wing is drawn five times rising through the flap, fainter the further behind, and five times held high
// and beating in length.
void RenderWings(CEffectPrim& prim, QuadWriter& out)
{
    constexpr int kBeats = 10, kGroup = 5;
    for (PRIM_PART& part : std::span(prim.m_parts).first(2)) {
        if (!part.IsActive())
            continue;
        const int t = part.m_angle;
        const float r = part.m_scale, rootY = part.m_values[0];
        const C3dVector left{r * GetCos(t - 65), rootY, r * GetSin(t - 65)};
        const C3dVector right{r * GetCos(t + 65), rootY, r * GetSin(t + 65)};
        for (int j = 0; j < kBeats; ++j) {
            const bool isRising = j < kGroup;
            const float length = isRising ? part.m_radius : part.m_radius + 0.5f * GetSin(part.m_count) + 0.5f;
            // The rising group starts at the current flap angle and the held one at 45 degrees.
            // Within each the copies lie 3 degrees apart, so at m_spin 40 they span 40 to 52 and
            // 45 to 57.
            const int e = isRising ? part.m_spin + 3 * j : 45 + 3 * (j - kGroup);
            const C3dVector reach{length * GetCos(e) * GetCos(t), -length * GetSin(e), length * GetCos(e) * GetSin(t)};
            // Drawing writes to the part here: afterwards m_offset.x and z hold the reach of the
            // last copy drawn.
            part.m_offset.x = reach.x;
            part.m_offset.z = reach.z;
            const bool isSolid = j % kGroup == kGroup - 1;
            int alpha = part.m_alpha;
            // One factor of 0.7 for each place behind the last of the group, made whole every
            // time: 100 gives 70 for the fourth copy and 49 for the third. The last keeps the full
            // alpha.
            for (int behind = j % kGroup; behind < kGroup - 1; ++behind)
                alpha = ToInt(alpha * 0.7f);
            const Quad wing = prim.IndexOf(part) == 1 ? Quad{left, left + reach, right + reach, right}
                                                      : Quad{right, right + reach, left + reach, left};
            out.DrawQuad(wing, {.alpha = alpha,
                                .colour = isSolid ? Tint{205, 205, 255} : Tint{105, 105, 255},
                                .blend = isSolid ? Alpha : Add});
        }
    }
}

// 81: two thin crossed triangles from the root, m_values[3] up, to a tip that pulses between none and twice m_scale.
// m_values 0 to 2 are its colour.

void StepRays(CEffectPrim& prim)
{
    FollowOwner(prim);
    for (PRIM_PART& part : SwitchedOnParts(prim)) {
        const int tick = ++part.m_tick;
        // Growth is a share of the present length, so a ray that starts at 0 stays there. It stops
        // at the first value of 10 or more: from 5 that takes 36 ticks.
        if (part.m_scale < 10)
            part.m_scale *= 1.02f;
        if (tick >= 501 && part.m_alpha > 0)
            --part.m_alpha;
        part.m_spin = static_cast<int16_t>(ToInt(part.m_spin + part.m_radius));
        TurnForward(part.m_spin);
    }
}

void RenderRays(CEffectPrim& prim, QuadWriter& out)
{
    constexpr float kHalfWidth = 0.5f;
    for (PRIM_PART& part : VisibleParts(prim)) {
        const float reach = part.m_scale + GetSin(part.m_spin) * part.m_scale;
        const float rootY = -part.m_values[3];
        const float level = reach * GetCos(part.m_count);
        const C3dVector tip{level * GetCos(part.m_angle), reach * GetSin(part.m_count) + rootY,
                            level * GetSin(part.m_angle)};
        const QuadStyle style{.alpha = part.m_alpha,
                              .colour = {ToInt(part.m_values[0]), ToInt(part.m_values[1]), ToInt(part.m_values[2])}};
        // The tip is given twice, which folds the quad into a triangle one unit wide at the root.
        // The second triangle has its base along z, so the ray still shows some width when one of
        // them is seen edge on.
        out.DrawQuad({{{kHalfWidth, rootY, 0}, tip, tip, {-kHalfWidth, rootY, 0}}}, style);
        out.DrawQuad({{{0, rootY, kHalfWidth}, tip, tip, {0, rootY, -kHalfWidth}}}, style);
    }
}

// 89: two fans from the root, m_values[0] down, that open round m_count at the elevation m_angle and lengthen.

constexpr int kFanStyle = 4; // in m_values

void StepFans(CEffectPrim& prim)
{
    FollowOwner(prim);
    for (PRIM_PART& part : ActiveParts(prim)) {
        const int tick = ++part.m_tick;
        if (tick <= 0)
            continue;
        const float style = part.m_values[kFanStyle];
        // Styles 2, 3 and 6 lengthen by 3 a tick. The rest grow by 15% of their length and so need
        // an m_scale above 0 to start with. From alpha 0, ten ticks bring styles 2 and 6 to 100,
        // style 3 to 60 and the rest to 200.
        if (style == 2 || style == 6 || style == 3) {
            const bool isSlow = style == 3;
            if (tick <= 10)
                part.m_alpha += isSlow ? 6 : 10;
            if (tick >= 12)
                Lower(part.m_alpha, isSlow ? 1 : 3);
            part.m_scale += 3;
            continue;
        }
        if (tick <= 10)
            part.m_alpha += 20;
        if (tick >= 13)
            Lower(part.m_alpha, 15);
        part.m_scale *= 1.15f;
    }
}

void RenderFans(CEffectPrim& prim, QuadWriter& out)
{
    struct Fan {
        Tint colour;
        BlendKind blend = Add;
    };
    struct Style {
        Fan inner, outer;
        bool flat = false;
    };
    for (PRIM_PART& part : VisibleParts(prim)) {
        const float kind = part.m_values[kFanStyle];
        const Style style = kind == 2   ? Style{{{0, 0, 250}}, {{250, 250, 0}}}
                            : kind == 3 ? Style{{{250, 250, 250}}, {{250, 250, 250}, Alpha}}
                            : kind == 4 ? Style{{{0, 0, 250}}, {{250, 250, 0}, Alpha}}
                            : kind == 5 ? Style{{{50, 50, 50}}, {{250, 250, 250}, Alpha}}
                            : kind == 6 ? Style{{{0, 0, 255}}, {{50, 50, 255}}, true}
                                        : Style{{{0, 250, 250}}, {{250, 0, 0}}};
        const float r = part.m_scale, rootY = part.m_values[0];
        const int e = part.m_angle, t = part.m_count;
        const C3dVector root{0, rootY, 0};
        // g runs round a circle of radius r that m_angle tips about the z axis: at e = 0 it lies
        // level, at e = 90 it stands upright in the y-z plane.
        const auto rim = [&](int g) {
            g = Wrap(g, 360);
            return C3dVector{r * GetCos(g) * GetCos(e), r * GetCos(g) * GetSin(e) + rootY, r * GetSin(g)};
        };
        const bool isNarrow = kind == 2;
        // Half openings in degrees: the fans are 2 and 4 wide for style 2, and 4 and 10 for the
        // others. The root fills two corners of the quad, so each fan is a triangle.
        const std::pair<int, Fan> fans[] = {{isNarrow ? 1 : 2, style.inner}, {isNarrow ? 2 : 5, style.outer}};
        for (const auto& [half, fan] : fans)
            out.DrawQuad({rim(t - half), rim(t + half), root, root},
                         {.alpha = part.m_alpha, .colour = fan.colour, .blend = fan.blend, .flat = style.flat});
    }
}

const PrimRows kRows{
    {{61}, StepHalfDome, RenderHalfDome}, {{75}, StepBlades, RenderBlades}, {{76}, StepWings, RenderWings},
    {{81}, StepRays, RenderRays},         {{89}, StepFans, RenderFans},
};

} // namespace
