// The pictures of the ground, the water and the props.
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "sample/content/Scenery.h"
#include "sample/kit/Painter.h"

#include <fmt/format.h>

namespace sample {
namespace {

// Builds its pictures from seeded noise and vector shapes, so a given seed gives the same picture
// on each run. A picture usually starts as a cloudy ground or a bond of rows, and marks are then
// scattered or drawn over it. Canvases pass by value through these steps, each returning the
// finished one. The two public functions at the end add the results to the folder as textures, and
// the ground materials also keep their picture for the caller.
constexpr float kSide = kMaterialSide;

// Two inks drifting into each other, with a finer grain on top.
Canvas Clouded(Ink first, Ink second, int seed, int side = kMaterialSide)
{
    // The coordinates are scaled by the side, so the number of noise cells does not depend on the
    // size. Across the picture they run from 0 to 6 and from 0 to 24, the same numbers Noise
    // receives last. Change each pair together, or the opposite edges may no longer join. The
    // weights 0.6 and 0.4 add up to 1.
    Canvas canvas(side, side);
    const float scale = 1 / static_cast<float>(side);
    canvas.Shade([=](Vec at) {
        return first.Mix(second, 0.6f * Noise(at * (6 * scale), seed, 6) + 0.4f * Noise(at * (24 * scale), seed, 24));
    });
    return canvas;
}

// Draws marks at scattered places, clear of the edges so that the picture still tiles.
template <class Draw> Canvas Strewn(Canvas canvas, int count, int seed, Draw draw)
{
    constexpr float kMargin = 2;
    // The width serves both axes, so the canvas has to be square. With a side of 64 the span is
    // 60, and a Scatter value of 0.5 lands at 2 + 30 = 32.
    const float span = static_cast<float>(canvas.Width()) - 2 * kMargin;
    for (int i = 0; i < count; ++i)
        draw(canvas, Vec{kMargin + Scatter(i, 0, seed) * span, kMargin + Scatter(i, 1, seed) * span},
             Scatter(i, 2, seed));
    return canvas;
}

Canvas Grass(Ink light, Ink dark, int seed)
{
    return Strewn(Clouded(light, dark, seed), 420, seed, [=](Canvas& canvas, Vec at, float chance) {
        // One chance sets both colour and lean: 0.75 gives a light blade with its tip 1 pixel to
        // the right, 0.25 a dark one leaning 1 pixel to the left.
        const Ink blade = chance > 0.5f ? light.Lighter(0.16f) : dark.Darker(0.14f);
        canvas.Fill(Shape::Polygon({at + Vec{-0.9f, -2}, at + Vec{0.9f, -2}, at + Vec{4 * chance - 2, 2.5f}}), blade);
    });
}

Canvas Flowered(Canvas canvas, int count)
{
    return Strewn(std::move(canvas), count, 9, [](Canvas& on, Vec at, float chance) {
        // Half of the range gives paper, the next three tenths gold and the rest rose, so 0.65 is
        // gold. The orange centre must come second, or the petals would hide it.
        on.Fill(Shape::Circle(at, 1.7f), chance < 0.5f ? ink::kPaper : chance < 0.8f ? ink::kGold : ink::kRose);
        on.Fill(Shape::Circle(at, 0.6f), ink::kOrange);
    });
}

Canvas Pebbled(Ink light, Ink dark, int count, int seed)
{
    return Strewn(Clouded(light, dark, seed), count, seed, [=](Canvas& canvas, Vec at, float chance) {
        const Shape pebble = Shape::Ellipse(at, 0.8f + 1.3f * chance, 0.7f + 0.8f * chance);
        // The shadow is the same ellipse moved by about half a pixel. It goes down first so that
        // the pebble leaves just its rim showing.
        canvas.Fill(pebble.Moved({0.5f, 0.6f}), dark.Darker(0.2f));
        canvas.Fill(pebble, light.Lighter(0.25f * chance));
    });
}

// The callers fill this by position, so the order of the fields matters; the last two may be left
// out.
struct Bond {
    int columns, rows;
    Ink first, second, joint;
    float rounding = 1; // pixels
    float gap = 1;
};

// Stones, tiles or boards in rows, every other row set off by half.
Canvas Laid(const Bond& bond)
{
    Canvas canvas(kMaterialSide, kMaterialSide, bond.joint);
    const Vec size{kSide / static_cast<float>(bond.columns), kSide / static_cast<float>(bond.rows)};
    for (int row = 0; row < bond.rows; ++row) {
        // Odd rows are shifted right by half a stone, which leaves a hole at the left edge. Column
        // -1 fills it, and Wrap gives it the ink of the last column, whose right half is cut off,
        // so the two halves match when the picture repeats. In even rows column -1 lies outside
        // the canvas. Keep the number of rows even, or two unshifted rows would meet at the seam.
        for (int column = -1; column < bond.columns; ++column) {
            const Ink ink = bond.first.Mix(bond.second, Scatter(Wrap(column, bond.columns), row, bond.rows));
            const float x = (static_cast<float>(column) + (row % 2 ? 0.5f : 0)) * size.x + bond.gap / 2;
            const float y = static_cast<float>(row) * size.y + bond.gap / 2;
            canvas.Fill(Shape::Box(x, y, size.x - bond.gap, size.y - bond.gap, bond.rounding),
                        Brush::Vertical(y, ink.Lighter(0.08f), y + size.y, ink.Darker(0.08f)));
        }
    }
    // Laid last, this faint grain covers the stones and the joints alike.
    canvas.Shade([](Vec at) { return ink::kText.Alpha(0.13f * Noise(at * 0.25f, 3, kMaterialSide / 4)); });
    return canvas;
}

Canvas Rock(Ink light, Ink dark)
{
    Canvas canvas = Clouded(light, dark, 6);
    canvas.Shade([=](Vec at) {
        const float vein = Noise({at.x / 32, at.y / 16}, 8, 4) + 0.25f * Noise(at * 0.125f, 2, 16);
        // The vein is darkest where the noise equals 0.62 and fades to both sides: at 0.64 the
        // alpha is 0.6 - 0.28 = 0.32, and beyond a distance of about 0.043 it is 0. The max keeps
        // it from going negative.
        return dark.Darker(0.4f).Alpha(std::max(0.0f, 0.6f - 14 * std::abs(vein - 0.62f)));
    });
    return canvas;
}

Canvas Carpet()
{
    Canvas canvas = Clouded(Hex(0xA8403E), Hex(0x8E3238), 4);
    // At a quarter and three quarters the stars stay half a side apart even across the seam of two
    // copies.
    for (const float x : {0.25f, 0.75f}) {
        for (const float y : {0.25f, 0.75f}) {
            canvas.Stroke(Shape::Star({x * kSide, y * kSide}, 4, 24, 12), 2, ink::kBrass);
            canvas.Fill(Shape::Circle({x * kSide, y * kSide}, 4), ink::kTeal);
        }
    }
    return canvas;
}

Canvas Leaves(Ink light, Ink dark)
{
    return Strewn(Clouded(dark, dark.Darker(0.2f), 2, 64), 190, 4, [=](Canvas& canvas, Vec at, float chance) {
        // The chance picks both the shade and the angle; the large factor turns leaves of similar
        // shade in different directions.
        canvas.Fill(Shape::Ellipse(at, 3, 1.8f).Turned(chance * 900, at), dark.Mix(light, chance));
    });
}

enum class Bay { Plain, Window, Door };

// One bay of a timber-framed wall.
Canvas Timbered(Bay bay)
{
    const Ink beam = ink::kWood.Darker(0.35f);
    Canvas canvas = Clouded(ink::kPaper, ink::kWell, 7);
    // The beam runs along the very edge, so bays set side by side appear to share it. The fixed
    // coordinates below assume a side of 128.
    canvas.Stroke(Shape::Box(0, 0, kSide, kSide), 12, beam);
    if (bay == Bay::Plain) {
        canvas.Stroke(Shape::Path("M 0 128 L 64 0 L 128 128"), 7, beam);
    } else if (bay == Bay::Window) {
        canvas.Fill(Shape::Box(0, 88, kSide, 7), beam);
        canvas.Solid(Shape::Box(22, 36, 84, 48, 2), ink::kTeal);
        // The glass covers the middle of the teal panel, from 42 to 86, and leaves 20 pixels of it
        // on either side.
        canvas.Fill(Shape::Box(42, 36, 44, 48), Brush::Vertical(36, ink::kNight, 84, ink::kSky));
        canvas.Stroke(Shape::Path("B 42 36 44 48 1 M 64 36 L 64 84 M 42 60 L 86 60"), 3, ink::kParchment);
        for (int i = 0; i < 7; ++i)
            canvas.Solid(Shape::Circle({40.0f + 8 * static_cast<float>(i), 87}, 4), i % 2 ? ink::kGreen : ink::kRed);
    } else {
        // Any bay that is neither plain nor a window ends up here. The stone outline is stroked
        // before the door is filled, so its inner half disappears under the wood.
        const Shape door = Shape::Path("M 34 128 L 34 58 Q 34 28 64 28 Q 94 28 94 58 L 94 128 Z");
        canvas.Stroke(door, 10, ink::kStone);
        canvas.Solid(door, ink::kWood);
        canvas.Stroke(Shape::Path("M 49 33 L 49 128 M 64 28 L 64 128 M 79 33 L 79 128"), 1.2f, beam);
        canvas.Solid(Shape::Circle({85, 86}, 3.5f), ink::kGold);
    }
    return canvas;
}

Canvas Striped(Ink first, Ink second)
{
    Canvas canvas(32, 32, first);
    canvas.Fill(Shape::Box(16, 0, 16, 32), second);
    return canvas;
}

void AddWater(Folder& folder)
{
    constexpr int kFrames = 32, kWaterSide = 64;
    for (int frame = 0; frame < kFrames; ++frame) {
        Canvas canvas(kWaterSide, kWaterSide, Hex(0x0070C8));
        canvas.Draw(Paint({.size = {kWaterSide, kWaterSide},
                           .kind = Kind::Ripples,
                           .tint = Hex(0x48C0F0, 0.45f),
                           .index = frame}),
                    0, 0);
        // The frame number is padded to two digits after a fixed 0: frame 7 becomes water007.jpg
        // and the last one water031.jpg.
        AddTexture(folder, fmt::format("{}\\water0{:02}.jpg", "워터"_ko, frame), canvas);
    }
}

// White, since the cursor's colour is laid over it.
Canvas CellMarker()
{
    Canvas canvas(32, 32, ink::kWhite.Alpha(0.25f));
    canvas.Stroke(Shape::Box(2.5f, 2.5f, 27, 27, 4), 4, ink::kWhite);
    return canvas;
}

} // namespace

Materials AddMaterials(Folder& folder)
{
    const auto add = [&](std::string name, const Canvas& canvas, float raggedness, float mottling) {
        // The material is built first because TextureOf derives the file name from it. The picture
        // is flattened onto black, and the same image goes to the folder and to the caller.
        Material material{std::move(name), canvas.ToImageOn(ink::kBlack), raggedness, mottling};
        AddTexture(folder, TextureOf(material), material.picture);
        return material;
    };
    AddWater(folder);
    AddTexture(folder, "grid.tga", CellMarker());
    const Canvas grass = Grass(Hex(0x8CC262), Hex(0x64A450), 1);
    // The meadow reuses the grass canvas, so both share the same blades underneath. The
    // initialisers run from top to bottom, which also fixes the order in which the textures are
    // added.
    return {
        .grass = add("grass", grass, 0.6f, 0.24f),
        .meadow = add("meadow", Flowered(grass, 34), 0.6f, 0.2f),
        .dirt = add("dirt", Pebbled(Hex(0xCDAC78), Hex(0xB08C5C), 70, 2), 0.6f, 0.14f),
        .sand = add("sand", Pebbled(ink::kSand, Hex(0xD2B880), 24, 3), 0.5f, 0.1f),
        .cobbles = add("cobbles", Laid({10, 12, Hex(0xC4BCAC), Hex(0x9C9A98), Hex(0x7C7464), 4, 1.4f}), 0.3f, 0.14f),
        .flagstones = add("flags", Laid({4, 6, Hex(0xEADFC4), Hex(0xD2C4A8), Hex(0xA2947A), 2, 1.3f}), 0.05f, 0.1f),
        .bricks = add("bricks", Laid({8, 16, Hex(0xCC9072), Hex(0xB07460), Hex(0x92745E)}), 0.05f, 0.1f),
        .masonry = add("masonry", Laid({4, 8, Hex(0xC2BCB0), Hex(0x9A9894), Hex(0x66605C), 2, 1.6f}), 0.1f, 0.1f),
        .rock = add("rock", Rock(Hex(0xA8A094), Hex(0x7C7874)), 0.6f, 0.2f),
        .caveFloor = add("cave", Pebbled(Hex(0x8C8894), Hex(0x686878), 90, 5), 0.6f, 0.25f),
        .planks = add("planks", Laid({2, 10, Hex(0xC49460), Hex(0xA87848), Hex(0x5C4028), 0.5f}), 0, 0.08f),
        .carpet = add("carpet", Carpet(), 0, 0),
        .panelling = add("panelling", Timbered(Bay::Plain), 0, 0),
        .darkness = add("dark", Canvas(kMaterialSide, kMaterialSide, Hex(0x1C1A24)), 0.3f, 0),
    };
}

void AddPropTextures(Folder& folder)
{
    // Derives both tile shades and the dark joint from one ink, so a new roof needs a single
    // colour.
    const auto tiles = [](Ink ink) { return Laid({8, 8, ink.Lighter(0.1f), ink.Darker(0.12f), ink.Darker(0.45f), 4}); };
    const std::pair<const char*, Canvas> textures[] = {
        {"wall", Timbered(Bay::Plain)},
        {"window", Timbered(Bay::Window)},
        {"door", Timbered(Bay::Door)},
        {"plaster", Clouded(ink::kPaper, ink::kWell, 7, 32)},
        {"roof_red", tiles(Hex(0xC85A44))},
        {"roof_teal", tiles(ink::kTeal)},
        {"roof_ochre", tiles(Hex(0xD09A48))},
        {"bark", Clouded(ink::kWood.Darker(0.15f), ink::kWood.Darker(0.5f), 3, 32)},
        {"leaves", Leaves(Hex(0x9CD068), Hex(0x4C9448))},
        {"leaves_autumn", Leaves(ink::kGold, Hex(0xD0783C))},
        {"needles", Leaves(Hex(0x5CA070), ink::kPine)},
        {"water", Clouded(Hex(0xB8E8F4), Hex(0x48A4D4), 5, 64)},
        {"brass", Clouded(ink::kGold, ink::kBrass, 1, 16)},
        {"iron", Clouded(Hex(0x585C6C), Hex(0x383C4C), 1, 16)},
        {"flame", Clouded(Hex(0xFFF4B8), ink::kOrange, 2, 16)},
        {"glowcap", Clouded(Hex(0xC8FFF0), Hex(0x38C8D0), 8, 32)},
        {"awning", Striped(ink::kPaper, ink::kRed)},
    };
    for (const auto& [name, canvas] : textures)
        AddTexture(folder, fmt::format("prop\\{}.bmp", name), canvas);
}

} // namespace sample
