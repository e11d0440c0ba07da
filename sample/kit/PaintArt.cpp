// Icons, illustrations, landscapes and maps.
#include "base/Numeric.h"
#include "sample/kit/Painting.h"

#include <algorithm>

namespace sample {
namespace {

using namespace ink;

// Sits a little above the middle, at 45% of the height, and starts at the left edge.
void PaintCaption(Canvas& canvas, const Area& area, const Picture& picture)
{
    canvas.Text(
        picture.label, area.At(0, 0.45f),
        {.ink = picture.tint.Or(kTeal.Darker(0.5f)), .bold = true, .align = Align::Left, .maxWidth = area.width});
}

// The label fills the height it is given, so the area sets the size of the lettering. Two units of
// width are held back from the text for its outline. PaintIcon calls this too, for the mark on a
// glyph.
void PaintHeading(Canvas& canvas, const Area& area, const Picture& picture)
{
    const Ink tint = picture.tint.Or(kGold);
    canvas.Text(picture.label, area.At(0.5f, 0.48f),
                {.height = ToInt(area.height),
                 .ink = tint.Lighter(0.2f),
                 .bold = true,
                 .outline = tint.Darker(0.8f),
                 .maxWidth = area.width - 2});
}

void PaintIcon(Canvas& canvas, const Area& area, const Picture& picture)
{
    const Ink own = picture.tint.Or(OwnTint(picture.glyph));
    // Indexed by the raw value of the state, so the order must follow that of State, and a fifth
    // state would read past the end.
    const Ink tints[] = {own, own.Lighter(0.4f), own.Darker(0.25f), own.Grey().Lighter(0.3f)};
    DrawGlyph(canvas, picture.glyph, area.Centre(), area.Least() - 0.5f, tints[Raw(picture.state)], picture.degrees);
    // Beside a glyph, the label is a small mark in the corner.
    const float half = area.Least() / 2;
    // Without a glyph the label has the whole area; with one it gets the lower right corner. On a
    // 32 by 32 icon that is the 16 by 16 square at (16, 16). The state's tint is not passed on, so
    // the mark keeps its colour when the glyph greys.
    PaintHeading(canvas,
                 picture.glyph == Glyph::None ? area : Area{area.Right() - half, area.Bottom() - half, half, half},
                 picture);
}

void PaintBadge(Canvas& canvas, const Area& area, const Picture& picture)
{
    const Ink own = picture.tint.Or(kTeal), tile = picture.state == State::Disabled ? own.Grey() : own;
    // Each inset below takes the same amount off the corner, which keeps the curves parallel: on a
    // 48 unit badge the corners are 8, 7 and 6.5.
    const float corner = area.Least() / 6;
    canvas.Fill(area.Box(corner), tile.Darker(0.65f));
    canvas.Fill(area.Inset(1).Box(corner - 1),
                Brush::Radial(area.At(0.5f, 0.35f), tile.Lighter(0.5f), area.Least() * 0.7f, tile.Darker(0.2f)));
    canvas.Stroke(area.Inset(1.5f).Box(corner - 1.5f), 1, area.Falling(kWhite.Alpha(0.55f), kWhite.Alpha(0.05f)));
    // The picture's tint has gone into the tile, so it is not handed on. A sign is drawn in paper
    // colour; for other glyphs the empty ink lets PaintIcon fall back on the glyph's own tint.
    PaintIcon(canvas, area.Inset(area.Least() / 9),
              {.label = picture.label,
               .glyph = picture.glyph,
               .tint = IsSign(picture.glyph) ? kPaper : Ink{},
               .state = picture.state,
               .degrees = picture.degrees});
}

void PaintCard(Canvas& canvas, const Area& area, const Picture& picture)
{
    const Ink tint = picture.tint.Or(OwnTint(picture.glyph));
    // A seventh of the height, held between 13 and 32, or nothing without a label. A labelled card
    // of 120 by 168 has a margin of 5 and a caption of 24, which leaves a view of 110 by 134.
    // Margin and caption are rounded because the view becomes a canvas of whole units.
    const float captionHeight = picture.label.empty() ? 0 : std::clamp(area.height / 7, 13.0f, 32.0f);
    Area view = area.Inset(std::max(4.0f, std::round(area.Least() / 24)));
    view.height -= std::round(captionHeight);

    canvas.Fill(area.Box(4), kBorder);
    canvas.Fill(area.Inset(1).Box(3), area.Falling(kPaper, kParchment));
    // The view gets a canvas of its own so that its edges cut off the star, whose rays run far
    // beyond them and would otherwise cross the border and the caption.
    Canvas sky(ToInt(view.width), ToInt(view.height));
    const Area local{0, 0, view.width, view.height};
    sky.Fill(local.Box(), Brush::Radial(local.Centre(), kPaper, view.Least() * 0.85f, tint.Mix(kSeaGlass, 0.6f)));
    sky.Fill(Shape::Star(local.Centre(), 14, view.width + view.height, view.Least() / 5), kWhite.Alpha(0.16f));
    sky.Fill(Shape::Ellipse(local.Centre() + Vec{0, view.Least() * 0.39f}, view.Least() * 0.28f, view.Least() * 0.05f),
             kNight.Alpha(0.15f));
    DrawGlyph(sky, picture.glyph, local.Centre(), view.Least() * 0.74f, tint, picture.degrees);
    canvas.Draw(sky, ToInt(view.x), ToInt(view.y));
    canvas.Stroke(view.Inset(-0.5f).Box(1), 1, kBrass);
    canvas.Text(picture.label, {area.Centre().x, (view.Bottom() + area.Bottom()) / 2 - 0.5f},
                {.height = ToInt(captionHeight * 0.85f), .bold = true, .maxWidth = view.width});
}

// One range of hills; heights are shares of the picture's.
struct Ridge {
    // The crest rises from `level`, measured from the top, by up to about `swell`. `roughness` is
    // how much noise is crossed from side to side, so a larger value gives more hills.
    float level, swell, roughness;
    Ink ink;
    // The share of the horizon's colour mixed in, which makes a ridge look distant.
    float haze;
    // Zero also makes the crest craggy; see Crest.
    int trees;
};

// From far to near. Each ridge is painted over the foot of the one before, so the levels must keep
// rising down the table.
constexpr Ridge kRidges[] = {
    {.level = 0.60f, .swell = 0.30f, .roughness = 6.0f, .ink = Hex(0x6C86B8), .haze = 0.50f},
    {.level = 0.66f, .swell = 0.17f, .roughness = 4.0f, .ink = Hex(0x4F8A9A), .haze = 0.35f},
    {.level = 0.75f, .swell = 0.09f, .roughness = 3.0f, .ink = Hex(0x5E9E6C), .haze = 0.22f, .trees = 70},
    {.level = 0.87f, .swell = 0.10f, .roughness = 2.0f, .ink = Hex(0x74B058), .haze = 0.08f, .trees = 16},
    {.level = 0.99f, .swell = 0.12f, .roughness = 1.6f, .ink = Hex(0x468449), .haze = 0.00f, .trees = 5},
};
// An index into kRidges. The keep stands on this ridge's crest and is painted just before it.
constexpr int kKeepRidge = 2;

// The same arguments give the same point, so the outline, the trees and the keep agree on where
// the ground is. With noise at 0.5, the third ridge lies at 0.75 - 0.09 * 0.425, about 0.71 of the
// way down.
Vec Crest(const Area& area, const Ridge& ridge, int seed, float across)
{
    const float x = across * ridge.roughness;
    // Bare ridges get sharp creases where the noise crosses 0.5 and the absolute value folds it;
    // wooded ones stay smooth.
    const float crags =
        ridge.trees ? 0 : 0.45f * std::abs(Noise({x * 3, 7}, seed) - 0.5f) + 0.07f * Noise({x * 11, 3}, seed);
    return area.At(across, ridge.level - ridge.swell * (0.85f * Noise({x, 0}, seed) + crags));
}

void PaintFir(Canvas& canvas, Vec foot, float height, Ink ink)
{
    // Ten units from tip to foot, with the trunk going one unit deeper, hence the division by 10
    // below. Static, so that the path is parsed once and not for each tree.
    static const Shape kFir =
        Shape::Path("M0 -10 L1.7 -6.6 0.9 -6.8 2.6 -3.7 1.5 -4 3.4 -0.8 0.4 -1.2 0.4 1 -0.4 1 -0.4 -1.2 "
                    "-3.4 -0.8 -1.5 -4 -2.6 -3.7 -0.9 -6.8 -1.7 -6.6 Z");
    const Vec reach{height / 4, 0};
    canvas.Fill(kFir.Scaled(height / 10, height / 10).Moved(foot),
                Brush::Linear(foot - reach, ink.Darker(0.2f), foot + reach, ink.Lighter(0.12f)));
}

// Drawn 20 units high to the main roof, with the flag above that. The walls go 4 units below
// `foot`, and the ridge painted afterwards hides them. Later parts cover earlier ones, so roofs
// and windows follow the walls.
void PaintKeep(Canvas& canvas, Vec foot, float height, Ink haze)
{
    const auto part = [&](std::string_view path, Ink ink) {
        canvas.Fill(Shape::Path(path).Scaled(height / 20, height / 20).Moved(foot), ink.Mix(haze, 0.2f));
    };
    part("B-9 -5 18 9 0 B-4 -9 9 8 0", kParchment.Darker(0.16f));
    part("B-10.5 -8 3.4 12 0 B-2 -14 4 18 0 B7 -9.5 3.4 13.5 0", kPaper);
    part("M-11.2 -8 L-8.8 -12.5 -6.4 -8 Z M-2.8 -14 L0 -20 2.8 -14 Z M6.3 -9.5 L8.7 -14 11.1 -9.5 Z",
         kTeal.Darker(0.1f));
    part("B-0.5 -12.4 1 2 0.5 B-9.2 -6.6 0.8 1.6 0.4 B8.3 -8 0.8 1.6 0.4 B-1 -3.4 2 5 1", kNight);
    part("M0 -20 L0 -22.5 2.8 -21.7 0.3 -21 Z", kRed);
}

void PaintSky(Canvas& canvas, const Area& area, Ink zenith, Ink horizon, int seed)
{
    // The fill stops at 0.67, where the farthest ridge also ends; nearer ridges cover everything
    // below.
    canvas.Fill(Area{0, 0, area.width, area.height * 0.67f}.Box(),
                Brush::Vertical(0, zenith, area.height * 0.55f, horizon));
    const Vec sun = area.At(0.65f + 0.2f * Scatter(seed), 0.36f);
    canvas.Fill(Shape::Circle(sun, area.height * 0.25f),
                Brush::Radial(sun, kPaper.Alpha(0.75f), area.height * 0.25f, kPaper.Alpha(0)));
    canvas.Fill(Shape::Circle(sun, area.height * 0.045f), kPaper);
    for (int cloud = 0; cloud < 6; ++cloud) {
        // Each cloud strays within its own sixth of the width, so they cannot all bunch together:
        // cloud 2 with a scatter of 0.5 lands at 2.5 / 6, about 0.42.
        const Vec at = area.At((float(cloud) + Scatter(seed, cloud, 1)) / 6, 0.1f + 0.28f * Scatter(seed, cloud, 2));
        const float size = area.height * (0.018f + 0.018f * Scatter(seed, cloud, 3));
        const Shape puffs = Shape::Path("B-4 -0.6 8 1.2 0.6 O-1.8 -0.5 1.2 1 O0 -1 1.6 1.5 O1.9 -0.4 1.2 0.9");
        canvas.Fill(puffs.Scaled(size, size).Moved(at),
                    Brush::Vertical(at.y - 2 * size, kWhite.Alpha(0.9f), at.y + size, kPaper.Alpha(0.35f)));
    }
}

void PaintScenery(Canvas& canvas, const Area& area, const Picture& picture)
{
    constexpr int kCrestPoints = 160;
    const Ink zenith = picture.tint.Or(Hex(0x5FA8E0)), horizon = zenith.Mix(Hex(0xFFEFCF), 0.88f);
    PaintSky(canvas, area, zenith, horizon, picture.index);
    for (int layer = 0; layer < CountOf(kRidges); ++layer) {
        const Ridge& ridge = kRidges[layer];
        // Leaves room for 16 layers before one picture's seeds run into the next one's. Picture 2,
        // layer 3 has seed 35.
        const int seed = picture.index * 16 + layer;
        const Ink ink = ridge.ink.Mix(zenith, 0.12f).Mix(horizon, ridge.haze);
        const float foot = layer + 1 < CountOf(kRidges) ? kRidges[layer + 1].level + 0.01f : 1; // the rest is hidden
        // Must come before the ridge is filled, so that the hill buries the bottom of the walls.
        if (layer == kKeepRidge)
            PaintKeep(canvas, Crest(area, ridge, seed, 0.16f + 0.14f * Scatter(seed)), area.height * 0.17f, horizon);
        // The two lower corners, right then left, so that the crest can follow from left to right
        // and close the shape without crossing itself.
        std::vector<Vec> outline{area.At(1, foot), area.At(0, foot)};
        for (int point = 0; point <= kCrestPoints; ++point)
            outline.push_back(Crest(area, ridge, seed, float(point) / kCrestPoints));
        canvas.Fill(Shape::Polygon(outline), Brush::Vertical(area.At(0, ridge.level - ridge.swell).y, ink,
                                                             area.At(0, foot).y, ink.Mix(horizon, ridge.haze)));
        // Trees shrink with the root of their number: at a middling scatter, 16 trees are about
        // 0.07 of the picture's height and 5 about 0.13. They are painted before the next ridge,
        // which then covers those that reach down behind it.
        for (int tree = 0; tree < ridge.trees; ++tree) {
            const float height =
                area.height * (0.7f + 0.5f * Scatter(seed, tree, 1)) * 0.3f / std::sqrt(float(ridge.trees));
            PaintFir(canvas, Crest(area, ridge, seed, Scatter(seed, tree)) + Vec{0, height * 0.1f}, height,
                     kPine.Mix(horizon, ridge.haze));
        }
    }
    const TextStyle title{
        .height = ToInt(area.height / 7), .ink = kNight.Alpha(0.3f), .bold = true, .maxWidth = area.width * 0.8f};
    canvas.Text(picture.label, area.At(0.502f, 0.226f), title);
    // Painted over its own shadow, which lies slightly right and below. This style is filled by
    // position and depends on the order of TextStyle's members.
    canvas.Text(picture.label, area.At(0.5f, 0.22f),
                {title.height, kPaper, true, Align::Centre, kTeal.Darker(0.5f), title.maxWidth});
}

void PaintChart(Canvas& canvas, const Area& area, const Picture& picture)
{
    const Ink land = picture.tint.Or(kGreen).Mix(kParchment, 0.45f), sea = kSeaGlass.Mix(kSky, 0.35f);
    // Four steps of noise along the shorter side, so a chart shows about as much detail at any
    // size.
    const float scale = 4 / area.Least();
    canvas.Shade([&](Vec point) {
        const Vec fromCentre{point.x / area.width - 0.5f, point.y / area.height - 0.5f};
        // The squared distance from the centre sinks the land towards the edges. It takes off 0.55
        // in the middle of a side and 1.1 in a corner.
        const float height = 0.55f * Noise(point * scale, picture.index) +
                             0.2f * Noise(point * (3.1f * scale), picture.index) + 0.1f -
                             2.2f * (fromCentre.x * fromCentre.x + fromCentre.y * fromCentre.y);
        // A ramp from 0 at `level` to 1 at `level + softness`: for 0.15 and 0.05, a height of
        // 0.175 gives one half.
        const auto above = [=](float level, float softness) {
            return std::clamp((height - level) / softness, 0.0f, 1.0f);
        };
        // The levels must rise, since each mix covers the last. The coastline and the sand use
        // `scale` for their softness because the slope of the noise follows it too, which keeps
        // the line about equally thick on small and large charts.
        return sea.Mix(kPaper, 0.5f * above(-0.02f, 0.14f))
            .Mix(kBorder, above(0.11f, scale / 3))
            .Mix(kSand, above(0.11f + scale / 2, scale / 3))
            .Mix(land, above(0.15f, 0.05f))
            .Mix(land.Mix(kPine, 0.4f), above(0.42f, 0.02f))
            .Mix(kRule, above(0.6f, 0.02f));
    });
    canvas.Text(picture.label, area.Centre(),
                {.height = 14, .bold = true, .outline = kPaper, .maxWidth = area.width - 4});
}

constexpr KindPainter kPainters[] = {
    {Kind::Caption, PaintCaption}, {Kind::Heading, PaintHeading}, {Kind::Icon, PaintIcon},   {Kind::Badge, PaintBadge},
    {Kind::Card, PaintCard},       {Kind::Scenery, PaintScenery}, {Kind::Chart, PaintChart},
};

} // namespace

std::span<const KindPainter> ArtPainters()
{
    // The table has static storage, so the span stays valid after the return.
    return kPainters;
}

} // namespace sample
