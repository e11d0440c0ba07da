// Effect textures. Most are a field of brightness over the square from -1 to 1, which burns white where it passes 1.
#include "base/Numeric.h"
#include "sample/kit/Painting.h"

#include <algorithm>

namespace sample {
namespace {

using namespace ink;

// 1 at no distance, falling smoothly to 0 at `reach`.
float Falloff(float distance, float reach = 1)
{
    // Clamped before squaring, or points beyond the reach would grow bright again: distance 2 with
    // reach 1 gives -3, which squares to 9. The distance may be negative, since it is squared
    // first; the reach must not be 0.
    const float rest = std::max(0.0f, 1 - distance * distance / (reach * reach));
    return rest * rest;
}

float Billows(Vec point, int seed)
{
    // The weights add up to 1, and the offsets keep the lookups at positive coordinates over the
    // whole square.
    return 0.65f * Noise(point * 2.2f + Vec{9, 9}, seed) + 0.35f * Noise(point * 5.3f + Vec{20, 20}, seed);
}

float GlowField(Vec p, int)
{
    return 0.85f * Falloff(p.Length()) + 0.8f * Falloff(p.Length(), 0.45f);
}

float RingField(Vec p, int)
{
    // Signed, so the glow can reach 0.45 inwards but 0.22 outwards. It ends at 0.98, just short of
    // the edge.
    const float offset = p.Length() - 0.76f;
    return 1.1f * Falloff(offset, 0.09f) + 0.6f * Falloff(offset, offset < 0 ? 0.45f : 0.22f);
}

float SparkField(Vec p, int index)
{
    // Taking the larger and the smaller coordinate folds four arms into one. An arm narrows from
    // 0.17 at the centre to 0.03 at its tip.
    const auto rays = [](Vec q, float reach) {
        const float along = std::max(std::abs(q.x), std::abs(q.y)), aside = std::min(std::abs(q.x), std::abs(q.y));
        return Falloff(along, reach) * Falloff(aside, 0.03f + 0.14f * Falloff(along, reach));
    };
    // The point turned by 45 degrees; 0.707 restores its length.
    const Vec diagonal = Vec{p.x + p.y, p.x - p.y} * 0.707f;
    return 1.3f * rays(p, 1) + 0.6f * rays(diagonal, 0.5f + 0.4f * Scatter(index)) + 0.5f * Falloff(p.Length(), 0.6f);
}

float StreakField(Vec p, int)
{
    const float body = Falloff(p.x);
    return body * (0.7f * Falloff(p.y, 0.2f + 0.8f * body) + Falloff(p.y, 0.3f));
}

float SmokeField(Vec p, int index)
{
    const float billows = Billows(p, index);
    // The noise moves the edge as well as the brightness, which makes the outline ragged. The cap
    // at 1 stops smoke from burning white.
    return std::min(1.0f, Falloff(p.Length(), 0.72f + 0.28f * billows) * (0.3f + 1.1f * billows));
}

float FlameField(Vec p, int index)
{
    const float height = std::max(0.0f, 0.45f - p.y); // above the hottest point
    // No sway at the hottest point, and more with height. The seed is fixed and the index slides
    // the lookup, so successive indices show one flame whose pattern climbs by 0.5 each time.
    const float sway = (Billows({p.x, p.y * 0.7f + float(index) * 0.35f}, 3) - 0.5f) * height * 0.8f;
    // Above and below the heart are scaled apart, so that both the top and the bottom edge lie at
    // distance 1.
    const Vec fromHeart{(p.x + sway) * (1.4f + 1.3f * height), p.y < 0.45f ? height / 1.45f : (p.y - 0.45f) / 0.55f};
    return 2 * Falloff(fromHeart.Length());
}

float OrbField(Vec p, int index)
{
    const float radius = p.Length() / 0.8f;
    // Inside, the cube keeps the middle dim and brightens the rim; outside, a thin halo fades by
    // 0.96 of the square.
    const float shell = radius < 1 ? 0.3f + 0.3f * Billows(p, index) + 0.6f * radius * radius * radius
                                   : 1.1f * Falloff(radius - 1, 0.2f);
    return shell + 1.5f * Falloff((p + Vec{0.3f, 0.35f}).Length(), 0.3f);
}

float CurtainField(Vec p, int index)
{
    const float across = (p.x + 1) / 2, height = (1 - p.y) / 2;
    // The last argument equals the span of the lookup, 7 and 19; change the two together.
    const float rays = 0.6f * Noise({across * 7, 0}, index, 7) + 0.4f * Noise({across * 19, 1}, index, 19);
    return Falloff(height, 0.45f + 0.55f * rays) * (0.55f + 0.6f * rays) + 0.5f * Falloff(height, 0.2f);
}

float LightningField(Vec p, int index)
{
    const float along = (p.x + 1) * 5;
    const int joint = ToInt(along);
    // The end joint of one stretch is the first of the next, so the bolt is unbroken. It strays at
    // most 0.45 from the middle.
    const float path =
        (std::lerp(Scatter(index, joint), Scatter(index, joint + 1), along - float(joint)) - 0.5f) * 0.9f;
    return (1.6f * Falloff(p.y - path, 0.14f) + 0.55f * Falloff(p.y - path, 0.52f)) *
           std::min(1.0f, 6 * (1 - std::abs(p.x)));
}

float RipplesField(Vec p, int index)
{
    constexpr float kFramesPerLoop = 32;
    // The drift goes round a circle, so frame 32 meets frame 0 without a jump. The two layers
    // below move in opposite directions.
    const Vec tile = (p + Vec{1, 1}) * 2, drift = Polar({}, 0.3f, float(index) * 360 / kFramesPerLoop);
    const float waves = Noise(tile + drift, 1, 4) + 0.6f * Noise(tile * 2 - drift, 2, 8);
    return 0.75f + 0.2f * waves + 0.45f * Falloff(waves - 0.8f, 0.13f);
}

// Maps the area to the square and asks Field for each point. AlongLongerSide swaps the axes when
// the area is at least as high as it is wide, so that the field's x follows the length.
template <float (*Field)(Vec, int), bool AlongLongerSide = false>
void PaintField(Canvas& canvas, const Area& area, const Picture& picture)
{
    const Ink tint = picture.tint.Or(kWhite);
    const bool isUpright = AlongLongerSide && area.height >= area.width;
    canvas.Shade([&](Vec point) {
        const Vec unit{2 * (point.x - area.x) / area.width - 1, 2 * (point.y - area.y) / area.height - 1};
        const float level = Field(isUpright ? Vec{unit.y, unit.x} : unit, picture.index);
        // Up to 1 the level is opacity; the excess whitens. A level of 1.4 is opaque and 0.4
        // lighter.
        return tint.Lighter(std::clamp(level - 1, 0.0f, 1.0f)).Alpha(std::min(level, 1.0f));
    });
}

void PaintMagicCircle(Canvas& canvas, const Area& area, const Picture& picture)
{
    constexpr Glyph kMarks[] = {Glyph::Moon, Glyph::Diamond, Glyph::Sparkle, Glyph::Drop, Glyph::Swirl, Glyph::Bolt};
    constexpr int kMarkCount = 18;
    const Ink tint = picture.tint.Or(kWhite);
    const Vec centre = area.Centre();
    const float radius = area.Least() / 2;
    // From 5 to 8, by the index.
    const int tips = 5 + Wrap(picture.index, 4);

    Shape lines;
    for (const float share : {0.93f, 0.72f, 0.3f})
        lines.Add(Shape::Circle(centre, radius * share));
    for (int tip = 0; tip < tips; ++tip) {
        const auto corner = [&](int number) {
            return Polar(centre, radius * 0.72f, 360 * float(number) / float(tips) - 90);
        };
        // Joining every second tip makes the star. Numbers past the last tip simply go on round
        // the circle.
        lines.Add(Shape::Line({corner(tip), corner(tip + 2)}));
    }
    // From broad and faint to narrow and bright, so the strokes add up to a glow.
    canvas.Stroke(lines, radius / 9, tint.Alpha(0.14f));
    canvas.Stroke(lines, radius / 18, tint.Alpha(0.35f));
    canvas.Stroke(lines, std::max(1.0f, radius / 45), tint.Lighter(0.6f));
    for (int mark = 0; mark < kMarkCount; ++mark) {
        const float degrees = 360.0f * float(mark) / kMarkCount;
        // 0.825 is midway between the two outer circles. The 18 marks go through the six glyphs
        // three times, so the sequence closes evenly.
        DrawFlatGlyph(canvas, kMarks[Wrap(mark + picture.index, CountOf(kMarks))],
                      Polar(centre, radius * 0.825f, degrees), radius * 0.14f, tint.Lighter(0.4f), degrees + 90);
    }
    DrawFlatGlyph(canvas, picture.glyph, centre, radius * 0.42f, tint.Lighter(0.6f));
}

void PaintSigil(Canvas& canvas, const Area& area, const Picture& picture)
{
    // Carries nothing but the tint, thinned so that the glyph and the label stand out.
    Picture halo{.tint = picture.tint.Or(kWhite).Alpha(0.35f)};
    PaintField<GlowField>(canvas, area, halo);
    const Ink core = picture.tint.Or(kWhite).Lighter(0.5f);
    DrawFlatGlyph(canvas, picture.glyph, area.Centre(), area.Least() * 0.72f, core, picture.degrees);
    canvas.Text(picture.label, area.Centre(),
                {.height = ToInt(area.height * 0.75f), .ink = core, .bold = true, .maxWidth = area.width * 0.9f});
}

constexpr KindPainter kPainters[] = {
    {Kind::Glow, PaintField<GlowField>},
    {Kind::Ring, PaintField<RingField>},
    {Kind::Spark, PaintField<SparkField>},
    {Kind::Streak, PaintField<StreakField, true>},
    {Kind::Smoke, PaintField<SmokeField>},
    {Kind::Flame, PaintField<FlameField>},
    {Kind::Orb, PaintField<OrbField>},
    {Kind::Curtain, PaintField<CurtainField>},
    {Kind::Lightning, PaintField<LightningField, true>},
    {Kind::MagicCircle, PaintMagicCircle},
    {Kind::Ripples, PaintField<RipplesField>},
    {Kind::Sigil, PaintSigil},
};

} // namespace

std::span<const KindPainter> EffectPainters()
{
    return kPainters;
}

} // namespace sample
