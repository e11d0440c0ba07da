// The canvas, the painter and the sprite builder.
#include "base/Numeric.h"
#include "graphics/CTexture.h"
#include "sample/kit/Painter.h"
#include "sample/kit/SpriteBuilder.h"

namespace sample {
namespace {

// Checks the drawing kit by measuring finished pictures rather than matching stored ones: covered
// area for Canvas, a difference from a blank canvas and matching joins for Painter, and placement
// and palette indices for SpriteBuilder.
TEST(Canvas, CoversAsMuchAsTheShapeEnclosesInsideIt)
{
    // Areas worked out by hand: the canvas edge cuts the triangle to half of 40 * 40, which is
    // 800; two 10 by 10 boxes that overlap by half give 100 + 100 - 50 = 150; the stroked line
    // gives 30 * 4 = 120 plus two round ends that make a circle of radius 2.
    const std::pair<Shape, float> cases[] = {
        {Shape::Box(1.25f, 1.5f, 10, 4.5f), 45},
        {Shape::Path("M-20 -20 L60 60 -20 60 Z"), 800}, // reaches out on every side
        {Shape::Path("B0 0 10 10 0 B5 0 10 10 0"), 150},
        {Shape::Circle({20, 20}, 15).Stroked(4), 2 * kPi * 15 * 4},
        {Shape::Line({{5, 20}, {35, 20}}).Stroked(4), 120 + kPi * 4},
    };
    for (const auto& [shape, area] : cases) {
        Canvas canvas(40, 40);
        canvas.Fill(shape, ink::kRed);
        const Image image = canvas.ToImage();
        float covered = 0;
        for (const Argb pixel : image.Pixels())
            covered += float(pixel.A()) / 255;
        EXPECT_NEAR(covered, area, area / 100);
    }
}

TEST(Painter, EveryKindAndGlyphShowsSomethingAtAnySize)
{
    // Sigil has to stay the last kind, or those after it go untested.
    for (int kind = 0; kind <= Raw(Kind::Sigil); ++kind) {
        Picture picture{.size = {40, 30}, .kind = Kind(kind), .label = "A|B", .glyph = Glyph::Star};
        EXPECT_NE(Paint(picture).ToImage(), Canvas(40, 30).ToImage()) << kind;
        for (const Size awkward : {Size{1, 1}, {2, 50}, {50, 3}}) {
            picture.size = awkward;
            EXPECT_EQ(Paint(picture).ToImage().Extent(), awkward);
        }
    }
    for (int glyph = 1; glyph < Raw(Glyph::Count); ++glyph)
        EXPECT_NE(Paint({.size = {16, 16}, .kind = Kind::Icon, .glyph = Glyph(glyph)}).ToImage(),
                  Canvas(16, 16).ToImage());
}

TEST(Painter, PiecesJoinIntoTheWhole)
{
    Canvas joined(36, 17);
    for (const auto& [x, edges] : {std::pair{0, kRowStart}, {12, kRowMiddle}, {24, kRowEnd}})
        joined.Draw(Paint({.size = {12, 17}, .kind = Kind::TitleBar, .edges = edges}), x, 0);
    const Image pieces = joined.ToKeyedImage(),
                whole = Paint({.size = {36, 17}, .kind = Kind::TitleBar}).ToKeyedImage();
    EXPECT_EQ(whole.At({0, 0}), kColourKey);
    // Green may differ by 2 levels. ASSERT stops at the first bad pixel instead of listing up to
    // 36 * 17 = 612.
    for (size_t pixel = 0; pixel < whole.Pixels().size(); ++pixel)
        ASSERT_NEAR(pieces.Pixels()[pixel].G(), whole.Pixels()[pixel].G(), 2) << pixel;
}

TEST(SpriteBuilder, TrimsAroundTheAnchorAndRecoloursByPalette)
{
    Canvas drawing(20, 20);
    drawing.Fill(Shape::Box(12, 3, 4, 2), ink::kRed);
    SpriteBuilder builder(ShadedPalette({ink::kSkin, ink::kRed}));
    const ACT_LAYER layer = builder.AddImage(drawing, {10, 18});
    // The trimmed box starts at (12, 3), which less the anchor (10, 18) is (2, -15). It is 4 wide,
    // so its span from 2 to 6 mirrors to -6 to -2.
    EXPECT_EQ((Point{layer.x, layer.y}), (Point{2, -15}));
    EXPECT_EQ(builder.Mirrored(layer).x, -6);

    const IndexedImage& image = builder.Sprite().paletteImages.at(0);
    EXPECT_EQ(image.size, (Size{4, 2}));
    // The pixel keeps its index, and a palette with blue in red's place turns it blue.
    EXPECT_EQ(ShadedPalette({ink::kSkin, ink::kBlue})[image.indices[0]].value, ink::kBlue.Packed());
}

} // namespace
} // namespace sample
