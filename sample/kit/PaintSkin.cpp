// The controls and window parts: ivory faces with brass rims, sea-glass bars, gold for whatever the pointer is over.
#include "base/Numeric.h"
#include "base/Text.h"
#include "sample/kit/Painting.h"

#include <algorithm>

namespace sample {
namespace {

using namespace ink;

// Shared by windows, their bars and tabs, whose corners have to coincide.
constexpr float kWindowCorner = 4;
constexpr float kControlCorner = 3;
constexpr float kTitleHeight = 17;

struct Look {
    Ink top, bottom, rim, lettering;
};

// The states are tested in order, so disabled beats hover, and hover beats `on`: a chosen control
// still turns gold under the pointer.
Look LookOf(const Picture& picture)
{
    // A tint colours the face only if there is no glyph. With one, Legend gives the tint to the
    // glyph and the face stays ivory.
    const Ink face = picture.tint.a > 0 && picture.glyph == Glyph::None ? picture.tint.Lighter(0.45f) : Hex(0xE8D9B4);
    const Ink lit = face.Mix(Hex(0xFFD774), 0.75f);
    if (picture.state == State::Disabled)
        return {Hex(0xECEAE4), Hex(0xDDDAD2), Hex(0xB0ACA1), Hex(0x9D998E)};
    if (picture.state == State::Hover)
        return {lit.Lighter(0.85f), lit, Hex(0x9A6B1F), kText};
    if (picture.state == State::Pressed || picture.on)
        return {kSeaGlass.Mix(kTeal, 0.4f), kSeaGlass.Lighter(0.2f), kTeal.Darker(0.4f), kTeal.Darker(0.75f)};
    return {face.Lighter(0.9f), face, kBorder, kText};
}

// The rim is a full shape with the face laid over it one unit further in, not a stroke. A
// translucent face would therefore let the rim's colour through.
void Rimmed(Canvas& canvas, const Area& area, float corner, Ink rim, const Brush& face)
{
    canvas.Fill(area.Box(corner), rim);
    canvas.Fill(area.Inset(1).Box(corner - 1), face);
}

// One unit thick, with `y` as its upper side. The area gives only the left and right ends, so
// callers inset it to stay clear of the rim.
void Line(Canvas& canvas, const Area& area, float y, Ink ink)
{
    canvas.Fill(Shape::Box(area.x, y, area.width, 1), ink);
}

// The glyph and the label of a control: side by side, or one above the other where there is room.
void Legend(Canvas& canvas, Area area, const Picture& picture, Ink lettering)
{
    constexpr float kLabelHeight = 11;
    // 40 by 40 is stacked; 80 by 30 is not, because 80 is more than twice 30.
    const bool stacked = area.height >= 30 && area.width < 2 * area.height;
    if (picture.glyph != Glyph::None) {
        // From here `place` is for the glyph, and `area` shrinks to what is left for the label.
        // Each branch must set `place` first, because it reads the old `area`.
        Area place = area;
        if (!picture.label.empty() && stacked) {
            // At 40 by 40 the glyph gets the upper 29 units, and the label 11 from y = 28,
            // overlapping by one.
            place.height -= kLabelHeight;
            area = {area.x, place.Bottom() - 1, area.width, kLabelHeight};
        } else if (!picture.label.empty()) {
            // At 80 by 20 the glyph gets 22 units and the label the 60 that start at x = 20. The
            // two overlap by 2.
            place.width = area.height + 2;
            area = {place.Right() - 2, area.y, area.width - area.height, area.height};
        }
        const float size = place.Least();
        // Signs, disabled controls and glyphs under 11 units are drawn flat in one ink. Disabled
        // ones ignore the tint and take the lettering's colour.
        if (IsSign(picture.glyph) || picture.state == State::Disabled || size < 11)
            DrawFlatGlyph(canvas, picture.glyph, place.Centre(), size * 0.85f,
                          picture.state == State::Disabled ? lettering : picture.tint.Or(lettering), picture.degrees);
        else
            DrawGlyph(canvas, picture.glyph, place.Centre(), size, picture.tint, picture.degrees);
    }
    // Measured after the split, so a stacked label with its 11 units gets a height of 12 even on a
    // tall button.
    const int height = std::min(ToInt(area.height) + 1, area.height >= 26 ? 15 : 12);
    canvas.Text(picture.label, area.Centre(),
                {.height = height, .ink = lettering, .bold = true, .maxWidth = area.width - 1});
}

void PaintButton(Canvas& canvas, const Area& area, const Picture& picture)
{
    const Look look = LookOf(picture);
    const bool isPressed = picture.state == State::Pressed;
    const float corner = area.Least() < 15 ? 2 : kControlCorner;
    Rimmed(canvas, area, corner, look.rim, area.Falling(look.top, look.bottom));
    // The light inner edge makes the face look raised, so a pressed or chosen button goes without
    // it.
    if (!isPressed && !picture.on)
        canvas.Stroke(area.Inset(1.5f).Box(corner - 1.5f), 1, area.Falling(kWhite.Alpha(0.9f), kWhite.Alpha(0.2f)));
    Area inside = area.Inset(2);
    // A pressed legend drops by one unit, but not on buttons under 15 high, which have no room to
    // spare.
    inside.y += isPressed && area.height >= 15 ? 1 : 0;
    Legend(canvas, inside, picture, look.lettering);
}

void PaintRoundButton(Canvas& canvas, const Area& area, const Picture& picture)
{
    const float radius = area.Least() / 2;
    // `on` has no effect here; a round button shows just its state.
    const Ink bead = picture.state == State::Disabled  ? kStone.Lighter(0.3f)
                     : picture.state == State::Hover   ? kOrange.Mix(kGold, 0.25f)
                     : picture.state == State::Pressed ? picture.tint.Or(kTeal).Darker(0.3f)
                                                       : picture.tint.Or(kTeal);
    canvas.Fill(Shape::Circle(area.Centre(), radius), bead.Darker(0.45f));
    canvas.Fill(Shape::Circle(area.Centre(), radius - 1), area.Falling(bead.Lighter(0.35f), bead.Darker(0.1f)));
    DrawFlatGlyph(canvas, picture.glyph, area.Centre(), radius * 1.35f, kWhite, picture.degrees);
    canvas.Text(picture.label, area.Centre(),
                {.height = ToInt(radius * 1.6f), .ink = kWhite, .bold = true, .maxWidth = radius * 1.7f});
}

// The chosen tab is settled first and looks the same in every state. Idle tabs are duller than
// buttons so that it stands out, and hover and disabled fall through to LookOf.
Look TabLook(const Picture& picture)
{
    if (picture.on || picture.state == State::Pressed)
        return {kWhite, kPaper, kBorder, kTeal.Darker(0.45f)};
    if (picture.state == State::Normal)
        return {kParchment, kWell.Darker(0.06f), kRule.Darker(0.2f), kText.Lighter(0.25f)};
    return LookOf(picture);
}

void PaintTab(Canvas& canvas, const Area& area, const Picture& picture)
{
    const Look look = TabLook(picture);
    // The extra 8 units push the lower corners and rim past the bottom, where the edge of the
    // canvas cuts them off. The shading still follows the real area.
    const Area reachingDown{area.x, area.y, area.width, area.height + 8};
    Rimmed(canvas, reachingDown, kWindowCorner, look.rim, area.Falling(look.top, look.bottom));
    // The chosen tab has no line along its bottom, so it runs into the page below; the others are
    // closed off from it.
    if (picture.on)
        canvas.Fill(Shape::Box(area.x + 3, area.y + 1, area.width - 6, 1), kBrass);
    else
        Line(canvas, area, area.Bottom() - 1, kBorder);
    Legend(canvas, area.Inset(2), picture, look.lettering);
}

// A column is painted as a row and turned to read upwards, with its first tab at the top.
void PaintTabStrip(Canvas& canvas, const Area& area, const Picture& picture)
{
    const auto labels = Split(picture.label, '|', CodePage::Western);
    const bool isColumn = area.height > area.width;
    const int length = ToInt(std::max(area.width, area.height)), depth = ToInt(area.Least()), count = CountOf(labels);
    Canvas row(length, depth, kPaper);
    for (int tab = 0; tab < count; ++tab) {
        // Turning left brings the right end of the row to the top, so a column is laid out
        // backwards. Multiplying before dividing shares out the remainder: three tabs in 100 units
        // start at 0, 33 and 66 and end at 100, with no gaps.
        const int place = isColumn ? count - 1 - tab : tab, start = place * length / count;
        // An index that matches no tab leaves them all unchosen.
        PaintTab(row, {float(start), 0, float((place + 1) * length / count - start), float(depth)},
                 {.label = std::string(labels[tab]), .on = tab == picture.index});
    }
    canvas.Draw(isColumn ? row.TurnedLeft() : row, 0, 0);
}

// Returns the square of the mark.
Area PaintChoiceLabel(Canvas& canvas, const Area& area, const Picture& picture)
{
    // Beside a label the mark is at most 12 units; alone it takes all the room there is.
    const float side = picture.label.empty() ? area.Least() : std::min(area.Least(), 12.0f);
    if (!picture.label.empty()) {
        // Paper goes under labelled controls alone. A bare mark leaves its surroundings untouched.
        canvas.Fill(area.Box(), kPaper);
        canvas.Text(picture.label, {area.x + side + 3, area.Centre().y},
                    {.align = Align::Left, .maxWidth = area.width - side - 3});
    }
    // Rounded down to keep the mark's edges sharp: 12 in a height of 17 starts 2 units down, not
    // 2.5.
    return {area.x, area.y + std::floor((area.height - side) / 2), side, side};
}

void PaintCheckBox(Canvas& canvas, const Area& area, const Picture& picture)
{
    const Area box = PaintChoiceLabel(canvas, area, picture);
    const Ink tint = picture.tint.Or(kTeal);
    // Only an empty box shows hover and disabled, through its rim. A ticked one looks the same in
    // every state.
    if (!picture.on) {
        Rimmed(canvas, box, 2, LookOf(picture).rim, box.Falling(kWell, kWhite));
        return;
    }
    Rimmed(canvas, box, 2, tint.Darker(0.45f), box.Falling(tint.Lighter(0.25f), tint));
    DrawFlatGlyph(canvas, Glyph::Check, box.Centre(), box.width * 0.78f, kWhite);
}

void PaintRadio(Canvas& canvas, const Area& area, const Picture& picture)
{
    const Area box = PaintChoiceLabel(canvas, area, picture);
    const Ink tint = picture.tint.Or(kTeal);
    // A corner of half the width turns the box into a circle.
    Rimmed(canvas, box, box.width / 2, picture.on ? tint.Darker(0.45f) : kBorder, box.Falling(kWell, kWhite));
    if (picture.on)
        canvas.Solid(Shape::Circle(box.Centre(), box.width * 0.28f), tint, 0);
}

void PaintSymbol(Canvas& canvas, const Area& area, const Picture& picture)
{
    const Ink own = picture.tint.Or(kTeal.Darker(0.15f));
    // In the order of State's values, as with the tints of an icon.
    const Ink inks[] = {own, kOrange, own.Darker(0.45f), kStone.Lighter(0.35f)};
    const Ink ink = inks[Raw(picture.state)];
    DrawFlatGlyph(canvas, picture.glyph, area.Centre(), area.Least(), ink, picture.degrees);
    canvas.Text(picture.label, area.Centre(),
                {.height = std::min(ToInt(area.height), 13), .ink = ink, .bold = true, .maxWidth = area.width});
}

void PaintTitleBar(Canvas& canvas, const Area& area, const Picture& picture)
{
    // Tested by hand rather than with Or, because a given tint is lightened and the default is
    // not.
    const Ink glass = picture.tint.a > 0 ? picture.tint.Lighter(0.55f) : kSeaGlass;
    const Area reachingDown{area.x, area.y, area.width, area.height + 8};
    // A canvas that ends at the bottom of the bar cuts off the lower round corners of
    // `reachingDown`. Painted directly, they would show on the body of the window.
    Canvas bar(canvas.Width(), ToInt(std::min(area.Bottom(), float(canvas.Height()))));
    Rimmed(bar, reachingDown, kWindowCorner, kBorder, area.Falling(glass.Lighter(0.7f), glass.Mix(kTeal, 0.16f)));
    Line(bar, area.Inset(3), area.y + 1, kWhite.Alpha(0.85f));
    Line(bar, area.Inset(1), area.Bottom() - 2, kGold.Lighter(0.5f));
    Line(bar, area.Inset(1), area.Bottom() - 1, kBrass.Darker(0.12f));
    // Starts at 18 to clear the sparkle, which is 10 wide about 8.5. An untitled bar has neither.
    bar.Text(picture.label, {area.x + 18, area.Centre().y - 0.5f},
             {.ink = kTeal.Darker(0.72f), .bold = true, .align = Align::Left});
    if (!picture.label.empty())
        DrawFlatGlyph(bar, Glyph::Sparkle, {area.x + 8.5f, area.Centre().y}, 10, kTeal);
    canvas.Draw(bar, 0, 0);
}

void PaintButtonBar(Canvas& canvas, const Area& area, const Picture&)
{
    Canvas bar(canvas.Width(), ToInt(area.height));
    // The title bar's method upside down: the shape begins 8 units above the canvas, so its upper
    // corners are lost and the lower ones fit the window's. `local` starts at 0, and the bar is
    // moved to its height when it is drawn.
    const Area local{area.x, 0, area.width, area.height}, reachingUp{area.x, -8, area.width, area.height + 8};
    Rimmed(bar, reachingUp, kWindowCorner, kBorder,
           local.Falling(kParchment.Lighter(0.35f), kParchment.Mix(kRule, 0.45f)));
    Line(bar, local.Inset(1), 0, kRule);
    Line(bar, local.Inset(1), 1, kWhite.Alpha(0.8f));
    canvas.Draw(bar, 0, ToInt(area.y));
}

// The body comes first and the bars go over it, each repeating the rim along its own sides.
void PaintWindow(Canvas& canvas, const Area& area, const Picture& picture)
{
    Rimmed(canvas, area, kWindowCorner, kBorder, kPaper);
    if (picture.edges & kTopEdge)
        PaintTitleBar(canvas, {area.x, area.y, area.width, std::min(kTitleHeight, area.height)}, picture);
    // For a window, `index` is the height of the button bar, and 0 means none. With 24, a window
    // 200 high has its bar from 176 down.
    if (picture.index > 0)
        PaintButtonBar(canvas, {area.x, area.Bottom() - float(picture.index), area.width, float(picture.index)},
                       picture);
}

void PaintPanel(Canvas& canvas, const Area& area, const Picture& picture)
{
    const Ink sheet = picture.tint.Or(kPaper);
    Rimmed(canvas, area, kWindowCorner, kBorder, sheet);
    canvas.Stroke(area.Inset(2.5f).Box(1.5f), 1, sheet.Mix(kBrass, 0.45f));
    // A panel under 36 high is little more than its heading, so the text is centred; a taller one
    // has it near the top.
    const Vec heading{area.Centre().x, area.height < 36 ? area.Centre().y : area.y + 13};
    canvas.Text(picture.label, heading, {.ink = kTeal.Darker(0.5f), .bold = true, .maxWidth = area.width - 10});
}

void PaintFrame(Canvas& canvas, const Area& area, const Picture& picture)
{
    const Ink tint = picture.tint.Or(kGold);
    // Both strokes run along the same line, 2 units in. The dark one covers 0 to 4 and the bright
    // one 1 to 3, which leaves a dark edge on either side. The middle is not painted.
    canvas.Stroke(area.Inset(2).Box(kWindowCorner), 4, tint.Darker(0.45f));
    canvas.Stroke(area.Inset(2).Box(kWindowCorner), 2, area.Falling(tint.Lighter(0.5f), tint));
}

void PaintField(Canvas& canvas, const Area& area, const Picture& picture)
{
    const Ink ground = picture.tint.Or(kWhite);
    // The shade fades out over the first 4 units, so the field looks sunken.
    Rimmed(canvas, area, 2, kRule.Darker(0.15f), Brush::Vertical(area.y, ground.Mix(kRule, 0.5f), area.y + 4, ground));
    canvas.Text(picture.label, {area.x + 4, area.Centre().y}, {.align = Align::Left, .maxWidth = area.width - 8});
}

void PaintSlot(Canvas& canvas, const Area& area, const Picture& picture)
{
    const Ink hollow = picture.tint.a > 0 ? picture.tint.Lighter(0.6f) : kWell;
    const Area inside = area.Inset(area.Least() > 26 ? 2 : 1);
    // The hollow is inset by 1 or 2 units, and the paper shows in the margin around it.
    canvas.Fill(area.Box(), kPaper);
    Rimmed(canvas, inside, kWindowCorner, hollow.Darker(0.09f), inside.Falling(hollow, hollow.Lighter(0.55f)));
    // A copy marked as disabled makes Legend draw the glyph flat and in the lettering's ink, so it
    // reads as a faint hint whatever the slot's real state.
    Picture hint = picture;
    hint.state = State::Disabled;
    Legend(canvas, inside.Inset(3), hint, hollow.Darker(0.22f));
}

void PaintFill(Canvas& canvas, const Area& area, const Picture& picture)
{
    canvas.Fill(area.Box(), picture.tint.Or(kPaper));
}

// Across the thin direction of a bar.
Brush Across(const Area& area, Ink first, Ink second)
{
    // A narrow upright bar is shaded from left to right, others from top to bottom. A square
    // counts as lying down.
    return area.width < area.height ? Brush::Linear({area.x, 0}, first, {area.Right(), 0}, second)
                                    : area.Falling(first, second);
}

void PaintScrollTrack(Canvas& canvas, const Area& area, const Picture&)
{
    Rimmed(canvas, area, 0, kRule, Across(area, kWell.Darker(0.03f), kPaper));
}

void PaintScrollThumb(Canvas& canvas, const Area& area, const Picture& picture)
{
    const Ink glass = picture.tint.Or(kSeaGlass);
    Rimmed(canvas, area, kControlCorner, glass.Mix(kTeal, 0.7f).Darker(0.25f),
           Across(area, glass.Lighter(0.7f), glass.Mix(kTeal, 0.25f)));
}

void PaintGaugeTrack(Canvas& canvas, const Area& area, const Picture& picture)
{
    const Ink ground = picture.tint.Or(kWell);
    // Dark at the top, so the track looks hollow. PaintGaugeFill is light at the top and looks
    // raised, and its corners are the same, so it fits the track.
    Rimmed(canvas, area, kWindowCorner, kBorder, area.Falling(ground.Darker(0.12f), ground.Lighter(0.7f)));
}

void PaintGaugeFill(Canvas& canvas, const Area& area, const Picture& picture)
{
    const Ink tint = picture.tint.Or(kSky);
    Rimmed(canvas, area, kWindowCorner, tint.Darker(0.5f), area.Falling(tint.Lighter(0.75f), tint));
}

// The table and PaintField share their names with others in the kit; the unnamed namespace keeps
// them apart, so they must stay inside it.
constexpr KindPainter kPainters[] = {
    {Kind::Button, PaintButton},
    {Kind::RoundButton, PaintRoundButton},
    {Kind::Tab, PaintTab},
    {Kind::TabStrip, PaintTabStrip},
    {Kind::CheckBox, PaintCheckBox},
    {Kind::Radio, PaintRadio},
    {Kind::Symbol, PaintSymbol},
    {Kind::Window, PaintWindow},
    {Kind::TitleBar, PaintTitleBar},
    {Kind::ButtonBar, PaintButtonBar},
    {Kind::Panel, PaintPanel},
    {Kind::Frame, PaintFrame},
    {Kind::Field, PaintField},
    {Kind::Slot, PaintSlot},
    {Kind::Fill, PaintFill},
    {Kind::ScrollTrack, PaintScrollTrack},
    {Kind::ScrollThumb, PaintScrollThumb},
    {Kind::GaugeTrack, PaintGaugeTrack},
    {Kind::GaugeFill, PaintGaugeFill},
};

} // namespace

std::span<const KindPainter> SkinPainters()
{
    // Refers to the static table itself, so callers need not copy it.
    return kPainters;
}

} // namespace sample
