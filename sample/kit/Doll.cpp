// Casts one ray a pixel at the balls of a model.
#include "sample/kit/Doll.h"

#include <algorithm>
#include <cmath>

namespace sample {
namespace {

constexpr int kSide = 160;
constexpr Point kOrigin{80, 110};
// With the 17 hues this makes 255 entries, which with index 0 for empty texels just fill the 256
// values of a byte.
constexpr int kShades = 15;
constexpr float kCameraPitch = 18;
// In view axes, so the light stays at the viewer's upper left whichever way the doll turns. Its
// length is about 1, as Put compares its dot product with fixed limits.
constexpr Vec3 kLight{-0.38f, 0.66f, 0.65f};

float Dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 Divided(Vec3 a, Vec3 b)
{
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}

// From the first axis towards the second.
void Rotate(float& first, float& second, float degrees)
{
    const float radians = degrees * 3.14159265f / 180;
    // Kept aside, because the next line still needs the old `first`.
    const float turned = first * std::cos(radians) - second * std::sin(radians);
    second = first * std::sin(radians) + second * std::cos(radians);
    first = turned;
}

// Turns about the upright axis before pitching. The other order would tip the axis itself, and the
// doll would lean differently in each direction.
Vec3 Seen(Vec3 point, int direction)
{
    Rotate(point.x, point.z, 45.0f * direction);
    Rotate(point.y, point.z, kCameraPitch);
    return point;
}

} // namespace

float Vec3::Length() const
{
    return std::sqrt(Dot(*this, *this));
}

Palette DyedPalette(Ink dye)
{
    using namespace ink;
    // The order must be that of Hue, since IndexAt finds a colour's row from the hue's number.
    return ShadedPalette({kWhite, kNight, kTeal, kRed, dye, kGold, kGreen, kPine, kSky, kBlue, kViolet, kRose, kSteel,
                          kStone, kWood, kSand, kSkin});
}

// The shift goes through Seen alone, so tilt and roll do not swing it. Side, centre and texels are
// derived from m_scale and from each other, which relies on the order of the member declarations.
// The covered corners start at the centre, so the area is valid even for an empty model.
Doll::Doll(const Attitude& attitude)
    : m_axes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, m_origin(Seen(attitude.shift, attitude.direction)),
      m_scale(attitude.scale),
      m_side(int(std::lround(kSide * m_scale))), m_centre{int(std::lround(kOrigin.x * m_scale)),
                                                          int(std::lround(kOrigin.y * m_scale))},
      m_texels(size_t(m_side) * m_side), m_first(m_centre), m_last(m_centre)
{
    for (Vec3& axis : m_axes) {
        Rotate(axis.z, axis.y, attitude.tilt);
        Rotate(axis.y, axis.x, attitude.roll);
        axis = Seen(axis, attitude.direction);
    }
}

Vec3 Doll::Turn(Vec3 direction) const
{
    return m_axes[0] * direction.x + m_axes[1] * direction.y + m_axes[2] * direction.z;
}

Point Doll::Project(Vec3 point) const
{
    const Vec3 seen = ToView(point);
    return {int(std::lround(seen.x)), int(std::lround(-seen.y))};
}

// Visits the texels of a square, each with its centre's offset from the square's. A margin is left for the outline.
template <class Visit> void Doll::Cover(Vec3 centre, float radius, Visit visit)
{
    // Keeps two texels free at the border: AddTo reads one beyond what was covered, and IndexAt
    // looks at that one's neighbours.
    const auto inside = [this](float at) { return std::clamp(int(at), 2, m_side - 3); };
    const float x = m_centre.x + centre.x, y = m_centre.y - centre.y;
    const Point first{inside(x - radius), inside(y - radius)}, last{inside(x + radius), inside(y + radius)};
    m_first = {std::min(m_first.x, first.x), std::min(m_first.y, first.y)};
    m_last = {std::max(m_last.x, last.x), std::max(m_last.y, last.y)};
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column)
            visit(m_texels[row * m_side + column], column + 0.5f - x, y - row - 0.5f);
    }
}

void Doll::Put(Texel& texel, float depth, Vec3 normal, Tone tone)
{
    // At equal depth the texel put first stays.
    if (depth <= texel.depth)
        return;
    const float lit = tone.glows ? 0.7f : Dot(normal, kLight);
    // Ordinary light gives shades 6 to 10; the tone's shift moves them, and the clamp keeps the
    // result inside the hue's own row. A light of 0.6 with a shift of -2 gives 9 - 2 = 7.
    const int shade = lit > 0.93f ? 10 : lit > 0.5f ? 9 : lit > 0.2f ? 8 : lit > -0.15f ? 7 : 6;
    texel = {depth, int8_t(std::clamp(shade + tone.shift, 0, kShades - 1)), tone.hue, tone.glows};
}

void Doll::Ball(Vec3 centre, float radius, Tone tone)
{
    const Vec3 seen = ToView(centre);
    radius *= m_scale;
    Cover(seen, radius, [&](Texel& texel, float x, float y) {
        if (const float square = radius * radius - x * x - y * y; square > 0) {
            const float z = std::sqrt(square);
            Put(texel, seen.z + z, Vec3{x, y, z} * (1 / radius), tone);
        }
    });
}

void Doll::Rod(Vec3 from, float fromRadius, Vec3 to, float toRadius, Tone tone)
{
    // Balls lie a quarter of the thinner radius apart, but at least half a unit. Radii 4 and 2
    // over a length of 10 give a spacing of 0.5 and 21 steps. The added step prevents a division
    // by zero when both ends coincide.
    const float spacing = std::max(0.5f, std::min(fromRadius, toRadius) / 4);
    const int steps = int((to - from).Length() / spacing) + 1;
    for (int step = 0; step <= steps; ++step) {
        const float share = float(step) / steps;
        Ball(from.Towards(to, share), fromRadius + (toRadius - fromRadius) * share, tone);
    }
}

void Doll::Egg(Vec3 centre, Vec3 radii, Tone tone)
{
    Egg(centre, radii, [tone](Vec3) { return tone; });
}

// Squeezes the egg into a unit ball and meets each texel's line of sight with that, which is a
// quadratic in z. All lines of sight are parallel, so `ray` is worked out once. No radius may be
// 0, as each one divides.
void Doll::Egg(Vec3 centre, Vec3 unitRadii, const Pattern& pattern)
{
    const Vec3 seen = ToView(centre);
    const Vec3 radii = unitRadii * m_scale;
    const auto onUnitBall = [&](Vec3 view) {
        // The axes are perpendicular and of length 1, so these dot products undo Turn.
        return Divided({Dot(view, m_axes[0]), Dot(view, m_axes[1]), Dot(view, m_axes[2])}, radii);
    };
    const Vec3 ray = onUnitBall({0, 0, 1});
    const float raySquare = Dot(ray, ray);
    Cover(seen, std::max({radii.x, radii.y, radii.z}), [&](Texel& texel, float x, float y) {
        const Vec3 start = onUnitBall({x, y, 0});
        const float along = Dot(start, ray);
        const float square = along * along - raySquare * (Dot(start, start) - 1);
        if (square <= 0)
            return;
        // Through a hole in the near side the inside of the far one shows.
        for (const float side : {1.0f, -1.0f}) {
            const float z = (side * std::sqrt(square) - along) / raySquare;
            const Vec3 point = start + ray * z;
            if (const std::optional<Tone> tone = pattern(point)) {
                // Dividing by the radii once more gives the direction square to the egg's surface,
                // not yet of length 1. The inside of the far wall gets a normal straight away from
                // the light, and so the darkest ordinary shade.
                const Vec3 normal = Turn(Divided(point, radii));
                Put(texel, seen.z + z, side > 0 ? normal * (1 / normal.Length()) : kLight * -1, *tone);
                return;
            }
        }
    });
}

// Depth stays as it is, so things farther away still lose against these texels, while nearer ones
// replace them.
void Doll::MakeUnseen()
{
    for (int y = m_first.y; y <= m_last.y; ++y) {
        for (int x = m_first.x; x <= m_last.x; ++x)
            m_texels[y * m_side + x].shade = -1;
    }
}

// A texel just behind the edge of something nearer becomes that thing's outline.
uint8_t Doll::IndexAt(int x, int y) const
{
    const float step = 4 * m_scale;
    const Texel& own = m_texels[y * m_side + x];
    const Texel* edge = nullptr;
    for (const int offset : {-1, 1, -m_side, m_side}) {
        // Reads neighbours by plain offset, so x and y must lie at least one texel inside the
        // square.
        const Texel& next = (&own)[offset];
        // An empty texel is so deep that any visible, non-glowing neighbour outlines it. Inside
        // the figure a neighbour must be more than four units nearer, so gentle curves get no
        // lines. The nearest of several wins.
        if (next.shade >= 0 && !next.glows && next.depth > (edge ? edge->depth : own.depth + step))
            edge = &next;
    }
    const auto index = [](Hue hue, int shade) { return uint8_t(1 + int(hue) * kShades + shade); };
    // Shade 1 against empty or unseen texels; over another part four shades darker than the edge,
    // so 9 gives 5.
    if (edge)
        return index(edge->hue, own.shade < 0 ? 1 : std::max(edge->shade - 4, 1));
    return own.shade < 0 ? 0 : index(own.hue, own.shade);
}

ACT_LAYER Doll::AddTo(SpriteBuilder& sprite) const
{
    // Reaches past the covered corners, because the outer outline falls on texels that no ball
    // touched.
    const Rect area = Rect::FromEdges(m_first.x - 1, m_first.y - 1, m_last.x + 2, m_last.y + 2);
    IndexedImage image{area.Extent(), Bytes(size_t(area.width) * area.height)};
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x)
            image.indices[y * area.width + x] = IndexAt(area.x + x, area.y + y);
    }
    return sprite.AddImage(image, m_centre - Point{area.x, area.y});
}

std::array<ACT_LAYER, 8> DrawAllRound(SpriteBuilder& sprite, Attitude attitude, const std::function<void(Doll&)>& model)
{
    std::array<ACT_LAYER, 8> layers;
    // The model runs five times, each on a fresh doll, and must not count on being called once.
    // Directions 5, 6 and 7 then mirror 3, 2 and 1, so a thing held on one side changes sides
    // there.
    for (attitude.direction = 0; attitude.direction <= 4; ++attitude.direction) {
        Doll doll(attitude);
        model(doll);
        layers[attitude.direction] = doll.AddTo(sprite);
    }
    for (int direction = 5; direction < 8; ++direction)
        layers[direction] = sprite.Mirrored(layers[8 - direction]);
    return layers;
}

} // namespace sample
