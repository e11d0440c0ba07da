// The mouse cursor, one action for each thing that a click would do.
#include "sample/kit/Glyphs.h"
#include "sample/kit/SpriteBuilder.h"

namespace sample {
namespace {

using namespace ink;

// Builds the sprite of the mouse cursor, with one action for each row of kActions. For every frame
// the area function takes a fresh canvas, has the row's draw function paint it for the current
// beat, and appends the image to the action as a motion. The draw functions share one signature
// and place their shapes relative to kTip, the centre of the canvas.
constexpr int kSide = 64;
constexpr Vec kTip{kSide / 2, kSide / 2}; // the point that the mouse is at

void DrawArrow(Canvas& canvas, float = 0)
{
    // The path starts next to the origin, so moving it by kTip brings the arrow's point to the
    // mouse position.
    const Shape arrow = Shape::Path("M1 1 L15.5 13.5 9.3 14.2 12.2 20.5 9.3 21.8 6.3 15.5 1.5 19.8 Z").Moved(kTip);
    canvas.Fill(arrow.Moved({2, 2}), kNight.Alpha(0.25f));
    // The stroke comes before the fill, which covers its inner half and leaves a clean outline
    // outside.
    canvas.Stroke(arrow, 2.4f, kText);
    canvas.Fill(arrow, Brush::Linear(kTip, kWhite, kTip + Vec{12, 22}, kGold));
}

// `beat` swings between 0 and 1 over an action's frames.
void DrawTalk(Canvas& canvas, float beat)
{
    DrawGlyph(canvas, Glyph::Speech, kTip + Vec{7, -10 - 2 * beat}, 25);
}

void DrawHand(Canvas& canvas, float)
{
    const Shape hand = Shape::Path("B-2 1 4 14 2 B2.2 7 3.6 8 1.8 B5.8 8 3.6 8 1.8 B9.2 9.5 3.3 8 1.6 "
                                   "M-6.5 12 Q-4.5 9.5 -2 13 L12.5 13 Q12.7 18 10.5 21 L0 21 Z")
                           .Moved(kTip);
    canvas.Fill(hand.Moved({2, 2}), kNight.Alpha(0.25f));
    canvas.Solid(hand, kPaper, 1.1f);
    canvas.Stroke(Shape::Path("M2.1 9 L2.1 12.5 M5.8 10 L5.8 13 M9.3 11 L9.3 13.5").Moved(kTip), 0.8f, kBorder);
    canvas.Solid(Shape::Box(-0.5f, 20.5f, 11.5f, 3, 1).Moved(kTip), kTeal);
}

void DrawWalkMark(Canvas& canvas, float beat)
{
    DrawGlyph(canvas, Glyph::Down, kTip + Vec{0, -7 - 4 * beat}, 20, kGold);
}

void DrawRotate(Canvas& canvas, float beat)
{
    DrawGlyph(canvas, Glyph::Refresh, kTip, 26, kGold, 40 * beat);
}

void DrawAttack(Canvas& canvas, float beat)
{
    DrawGlyph(canvas, Glyph::Sword, kTip + Vec{11, 11} + Vec{2, 2} * beat, 28, {}, -90);
}

void DrawWarp(Canvas& canvas, float beat)
{
    DrawGlyph(canvas, Glyph::Swirl, kTip, 26, kSky, 90 * beat);
}

void DrawForbidden(Canvas& canvas, float)
{
    DrawGlyph(canvas, Glyph::Ban, kTip, 22);
}

void DrawPickUp(Canvas& canvas, float beat)
{
    // Of eight frames, 3 to 5 have a beat of 0.85 or more and show the fist; the others show the
    // open hand.
    DrawGlyph(canvas, beat < 0.6f ? Glyph::Hand : Glyph::Fist, kTip + Vec{2, 4}, 24 - 3 * beat, kPaper);
}

void DrawAim(Canvas& canvas, float beat)
{
    DrawGlyph(canvas, Glyph::Target, kTip, 30 + 4 * beat, kSky);
}

void DrawAimOnTarget(Canvas& canvas, float beat)
{
    DrawGlyph(canvas, Glyph::Target, kTip, 34 - 6 * beat, kRed, 45);
}

// A row with one frame is a still picture, drawn at beat 0.
struct Action {
    void (*draw)(Canvas&, float beat);
    int frames = 8;
};

// In the order of CursorAction. The client never shows 6 and 8.
constexpr Action kActions[] = {
    {DrawArrow, 1}, {DrawTalk}, {DrawHand, 1},      {DrawWalkMark}, {DrawRotate}, {DrawAttack},
    {DrawArrow, 1}, {DrawWarp}, {DrawForbidden, 1}, {DrawPickUp},   {DrawAim},    {DrawAimOnTarget},
};

} // namespace

SAMPLE_AREA(Cursors)
{
    SpriteBuilder sprite;
    for (const Action& row : kActions) {
        ACT_ACTION action{.delay = 4};
        for (int frame = 0; frame < row.frames; ++frame) {
            Canvas canvas(kSide, kSide);
            // A cosine wave from 0 to 1 and back: with eight frames the beat is 0 at frame 0, 0.5
            // at frame 2 and 1 at frame 4, and the last frame leads smoothly into the first.
            row.draw(canvas, (1 - GetCos(360 * frame / row.frames)) / 2);
            // The anchor has to match kTip, or the drawn point would miss the mouse position.
            action.motions.push_back({{sprite.AddImage(canvas, {kSide / 2, kSide / 2}, SpriteType::TrueColour)}});
        }
        sprite.AddAction(action);
    }
    sprite.AddTo(folder, "cursors");
}

} // namespace sample
