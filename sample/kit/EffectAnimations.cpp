// Composes str animations from a handful of white textures, which the key frames tint and move.
#include "base/Numeric.h"
#include "sample/kit/EffectAssets.h"

#include <fmt/format.h>

namespace sample {
namespace {

// Points of the canvas, whose middle hangs over the owner's head.
constexpr Vec kFoot{320, 300};
constexpr Vec kChest{320, 262};
constexpr Vec kOverhead{320, 200};
// Height over width of a circle lying on the ground.
constexpr float kGroundSquash = 0.6f;

// One moment of a layer. `time` is a share of the whole animation, and `size` is the full width
// and height around `at`. Poses that leave out the last fields are opaque and upright.
struct Pose {
    float time; // 0 to 1
    Vec at;
    Vec size;
    float alpha = 1;
    float degrees = 0;
};

Vec Square(float side)
{
    return {side, side};
}

Vec OnGround(float width)
{
    return {width, width * kGroundSquash};
}

// Squashes after the angle is applied, so the angles are those of the round circle. At 90 degrees
// or its opposite a radius of 50 shrinks to 30 points.
Vec AroundFoot(float radius, float degrees)
{
    const Vec offset = Polar({}, radius, degrees);
    return kFoot + Vec{offset.x, offset.y * kGroundSquash};
}

// Builds the layers of one animation. Each show method adds layers through Tween, which also
// enters the textures they need in the caller's list. The animation and the list are held by
// reference and must outlive the composer, and Compose may run only once, as it gives the layers
// away.
class Composer {
public:
    Composer(const EffectAnimation& animation, int seed, std::vector<Picture>& textures)
        : m_animation(animation), m_seed(seed), m_textures(textures)
    {
    }

    std::vector<STR_LAYER> Compose();

private:
    // A layer that glides from pose to pose.
    void Tween(Kind kind, const std::vector<Pose>& poses);
    STR_LAYER_STATE StateOf(const Pose& pose, Kind kind) const;
    std::string TextureOf(Kind kind);
    // The same arguments give the same value within an animation, so independent choices need
    // different ones. Sparks uses `b` for that.
    float Chance(int a, int b = 0) const { return Scatter(a, b, m_seed); }
    Kind Mote() const { return m_animation.glyph == Glyph::None ? Kind::Spark : Kind::Icon; }

    void Flash(Vec at, float size, float start = 0);
    void Ripple(float width, float start = 0);
    void Sparks(int count, float reach);
    void RisingMotes(int count);

    void Slash();
    void Emblem();
    void Fall();
    void Swirl();
    void Pillar();
    void Cloud();
    void Circle();
    void Bolt();

    const EffectAnimation& m_animation;
    int m_seed;
    std::vector<Picture>& m_textures;
    // Starts with one default layer, so Tween's layers begin at index 1.
    std::vector<STR_LAYER> m_layers{1}; // the first is never drawn
};

std::string Composer::TextureOf(Kind kind)
{
    // Only icons depend on the glyph. Leaving it out of the other names lets animations with
    // different glyphs share one texture.
    const Glyph glyph = kind == Kind::Icon ? m_animation.glyph : Glyph::None;
    const int side = IsOneOf(kind, Kind::Ring, Kind::MagicCircle) ? 96 : 40;
    const std::string name = fmt::format("layer_{}_{}.tga", int(kind), int(glyph));
    // The name is the key: a texture already in the list is not added again.
    if (!FindRow(m_textures, &Picture::name, name))
        m_textures.push_back({.name = name, .size = {side, side}, .kind = kind, .glyph = glyph});
    return name;
}

// Corners are offsets from the pose's position, clockwise from the top left: a size of 64 by 100
// gives 32 and 50 to each side. The angle counts 1024 to a full turn, so 90 degrees become 256.
// Icons keep their own colours. Icons, smoke and flames cover what is behind them, while the other
// kinds add light to it.
STR_LAYER_STATE Composer::StateOf(const Pose& pose, Kind kind) const
{
    constexpr int kOne = 2, kSourceAlpha = 5, kInverseSourceAlpha = 6;
    const Ink tint = kind == Kind::Icon ? ink::kWhite : m_animation.tint;
    const float x = pose.size.x / 2, y = pose.size.y / 2;
    return {.x = pose.at.x,
            .y = pose.at.y,
            .uSize = 1,
            .vSize = 1,
            .cornerX = {-x, x, x, -x},
            .cornerY = {-y, -y, y, y},
            .angle = pose.degrees * 1024 / 360,
            .red = 255 * tint.r,
            .green = 255 * tint.g,
            .blue = 255 * tint.b,
            .alpha = 254 * pose.alpha,
            .srcBlend = kSourceAlpha,
            .destBlend = IsOneOf(kind, Kind::Icon, Kind::Smoke, Kind::Flame) ? kInverseSourceAlpha : kOne};
}

// Covers just what poses can change; colour and blending stay the same within a layer. `ticks`
// must be above 0, which Tween ensures. An alpha falling from 254 to 0 in 20 ticks changes by
// -12.7 a tick.
STR_LAYER_STATE ChangePerTick(const STR_LAYER_STATE& from, const STR_LAYER_STATE& to, int ticks)
{
    STR_LAYER_STATE change;
    using S = STR_LAYER_STATE;
    for (float S::*value : {&S::x, &S::y, &S::angle, &S::alpha})
        change.*value = (to.*value - from.*value) / ticks;
    for (size_t i = 0; i < change.cornerX.size(); ++i) {
        change.cornerX[i] = (to.cornerX[i] - from.cornerX[i]) / ticks;
        change.cornerY[i] = (to.cornerY[i] - from.cornerY[i]) / ticks;
    }
    return change;
}

// Writes a key for each pose, and between two of them a change record at the earlier one's frame.
// With 40 ticks, poses at 0, 0.2 and 1 give a key at 0, a change at 0, a key at 8, a change at 8
// and a key at 40. Poses must come in order of time.
void Composer::Tween(Kind kind, const std::vector<Pose>& poses)
{
    STR_LAYER layer{.textureNames = {TextureOf(kind)}};
    for (const Pose& pose : poses) {
        STR_KEYFRAME key{.frame = ToInt(pose.time * m_animation.ticks), .values = StateOf(pose, kind)};
        if (!layer.keys.empty()) {
            // A copy, since adding to the list may move its contents. The last entry is a pose's
            // key here, because each change record is followed by one.
            const STR_KEYFRAME last = layer.keys.back();
            // Poses that round to the same frame are set one apart, or the change would be divided
            // by zero ticks.
            key.frame = std::max(key.frame, last.frame + 1);
            layer.keys.push_back({last.frame, true, ChangePerTick(last.values, key.values, key.frame - last.frame)});
        }
        layer.keys.push_back(key);
    }
    m_layers.push_back(std::move(layer));
}

void Composer::Flash(Vec at, float size, float start)
{
    // The end is capped at the animation's: Bolt's last flash starts at 0.44 and would otherwise
    // run to 1.14.
    Tween(Kind::Glow, {{start, at, Square(size / 3), 0.4f},
                       {start + 0.12f, at, Square(size)},
                       {std::min(1.0f, start + 0.7f), at, Square(size * 1.2f), 0}});
}

// Ends with the animation whatever its start, so a late ripple spreads faster.
void Composer::Ripple(float width, float start)
{
    Tween(Kind::Ring, {{start, kFoot, OnGround(width / 5)}, {1, kFoot, OnGround(width), 0}});
}

void Composer::Sparks(int count, float reach)
{
    for (int i = 0; i < count; ++i) {
        // Each spark keeps to its own slice of the circle: of eight, number 2 flies somewhere
        // between 90 and 135 degrees. It covers 60 to 100 percent of the reach.
        const Vec end = Polar(kChest, reach * (0.6f + 0.4f * Chance(i)), 360 * (i + Chance(i, 1)) / count);
        Tween(Mote(), {{0.04f, kChest, Square(26)}, {0.6f + 0.3f * Chance(i, 2), end, Square(12), 0, 120}});
    }
}

void Composer::RisingMotes(int count)
{
    for (int i = 0; i < count; ++i) {
        // Steps of 137 degrees scatter successive motes around the foot without lining them up.
        const Vec from = AroundFoot(16 + 16 * Chance(i), 137.0f * i);
        // Starts are spread over the first half, so the last pose, half the time later, still
        // falls before the end.
        const float start = 0.5f * i / count;
        Tween(Mote(), {{start, from, Square(10), 0},
                       {start + 0.15f, from - Vec{0, 28}, Square(20)},
                       {start + 0.5f, from - Vec{0, 95}, Square(12), 0}});
    }
}

void Composer::Slash()
{
    float start = 0;
    for (float degrees : {-35.0f, 40.0f, 5.0f}) {
        // Chance(0) is the same in every round, so the three cuts turn together by up to 20
        // degrees and keep their angles to each other. The 90 added below lays the tall streak on
        // its side.
        const float tilt = degrees + 20 * Chance(0);
        Tween(Kind::Streak, {{start, kChest, {14, 30}, 1, tilt + 90},
                             {start + 0.2f, kChest, {30, 170}, 1, tilt + 90},
                             {start + 0.6f, kChest, {8, 200}, 0, tilt + 90}});
        start += 0.2f;
    }
    Flash(kChest, 80, 0.1f);
}

void Composer::Emblem()
{
    Tween(Kind::Glow, {{0, kOverhead, Square(30), 0},
                       {0.2f, kOverhead, Square(110), 0.9f},
                       {1, kOverhead - Vec{0, 10}, Square(90), 0}});
    Ripple(110);
    // The mote rises into place, hangs almost still for over half the time, then drifts up as it
    // fades.
    Tween(Mote(), {{0, kOverhead + Vec{0, 24}, Square(12), 0},
                   {0.15f, kOverhead, Square(46)},
                   {0.75f, kOverhead - Vec{0, 6}, Square(40)},
                   {1, kOverhead - Vec{0, 18}, Square(40), 0}});
}

void Composer::Fall()
{
    constexpr int kCount = 8;
    for (int i = 0; i < kCount; ++i) {
        const Vec ground = AroundFoot(55 * Chance(i), 137.0f * i);
        // The last of the eight starts at about 0.44 and lands at 0.69, which leaves time for its
        // glow to fade by 0.94. The glow begins at the very moment of landing.
        const float start = 0.5f * i / kCount, landing = start + 0.25f;
        Tween(Mote(), {{start, ground - Vec{50, 230}, Square(26), 0.3f},
                       {landing, ground, Square(30)},
                       {landing + 0.05f, ground, Square(30), 0}});
        Tween(Kind::Glow, {{landing, ground, OnGround(40)}, {landing + 0.25f, ground, OnGround(100), 0}});
    }
}

void Composer::Swirl()
{
    constexpr int kCount = 6, kSteps = 10;
    for (int i = 0; i < kCount; ++i) {
        std::vector<Pose> poses;
        // Tween moves in straight lines, so the spiral is cut into ten pieces of 45 degrees each.
        // The radius shrinks from 46 to 28 while the mote climbs 80 points, and only the first and
        // last poses are invisible.
        for (int step = 0; step <= kSteps; ++step) {
            const float time = float(step) / kSteps;
            const Vec at = AroundFoot(46 - 18 * time, 360.0f * i / kCount + 450 * time) - Vec{0, 80 * time};
            poses.push_back({time, at, Square(22), step == 0 || step == kSteps ? 0.0f : 1.0f});
        }
        Tween(Mote(), poses);
    }
    Flash(kChest, 100, 0.2f);
}

void Composer::Pillar()
{
    Ripple(120);
    for (int i = 0; i < 3; ++i) {
        const auto standing = [&](float time, float height, float alpha) {
            // Moves the middle up as the flame grows, so its bottom stays near the foot: at height
            // 100 the middle is 34 points above the foot and the bottom 16 below.
            return Pose{time, kFoot + Vec{12.0f * (i - 1), 8 - height * 0.42f}, {64, height}, alpha};
        };
        const float height = i == 1 ? 170 : 100 + 40 * Chance(i);
        Tween(Kind::Flame, {standing(0.05f * i, 30, 0.3f), standing(0.3f, height, 0.9f),
                            standing(0.65f, height * 0.85f, 0.9f), standing(1, height * 1.15f, 0)});
    }
}

void Composer::Cloud()
{
    constexpr int kCount = 6;
    for (int i = 0; i < kCount; ++i) {
        const Vec from = AroundFoot(12, 360.0f * i / kCount), to = AroundFoot(34, 360.0f * i / kCount + 30);
        const Vec up{0, -20 - 30 * Chance(i)};
        Tween(Kind::Smoke, {{0.03f * i, from, Square(30), 0},
                            {0.4f, (from + to + up) * 0.5f, Square(66), 0.85f, 30},
                            {1, to + up, Square(84), 0, 70}});
    }
    // Without a glyph the motes would be sparks, which the cloud leaves out.
    if (m_animation.glyph != Glyph::None)
        RisingMotes(3);
}

void Composer::Circle()
{
    Tween(Kind::MagicCircle, {{0, kFoot, OnGround(50), 0},
                              {0.2f, kFoot, OnGround(150)},
                              {0.8f, kFoot, OnGround(156)},
                              {1, kFoot, OnGround(170), 0}});
    RisingMotes(8);
}

void Composer::Bolt()
{
    for (int i = 0; i < 3; ++i) {
        // The first bolt strikes the foot itself, the others 36 out at 200 and 400 degrees, almost
        // opposite each other. With its middle 130 up and a height of 270, a bolt ends 5 points
        // below its target.
        const Vec ground = AroundFoot(i == 0 ? 0 : 36, 200.0f * i), middle = ground - Vec{0, 130};
        const float start = 0.22f * i;
        Tween(Kind::Lightning, {{start, middle, {50, 270}}, {start + 0.3f, middle, {70, 270}, 0}});
        Flash(ground, 90, start);
    }
    Ripple(150, 0.1f);
}

std::vector<STR_LAYER> Composer::Compose()
{
    switch (m_animation.show) {
    case Show::Burst:
        Flash(kChest, 130);
        Tween(Kind::Ring, {{0, kChest, Square(30)}, {1, kChest, Square(170), 0}});
        Sparks(8, 85);
        break;
    case Show::Rise:
        Ripple(110);
        Flash(kChest, 100, 0.1f);
        RisingMotes(9);
        break;
    case Show::Slash:
        Slash();
        break;
    case Show::Emblem:
        Emblem();
        break;
    case Show::Fall:
        Fall();
        break;
    case Show::Swirl:
        Swirl();
        break;
    case Show::Pillar:
        Pillar();
        break;
    case Show::Cloud:
        Cloud();
        break;
    case Show::Circle:
        Circle();
        break;
    case Show::Bolt:
        Bolt();
        break;
    }
    // A member is not moved on return by itself; without the move all layers would be copied.
    return std::move(m_layers);
}

} // namespace

// The same animation and seed give the same layers. Passing one list to several calls lets them
// share textures.
std::vector<STR_LAYER> ComposeAnimation(const EffectAnimation& animation, int seed, std::vector<Picture>& textures)
{
    return Composer(animation, seed, textures).Compose();
}

} // namespace sample
