// The beasts of the field and the cave. Each is one model, bent by a few numbers into all its motions.
#include "base/CodePage.h"
#include "sample/kit/Doll.h"

#include <cmath>

namespace sample {
namespace {

using enum Hue;

// Also colours the wolf's nose and the wisp's mouth, so a change here reaches further than the
// eyes.
constexpr Tone kEye = Tone(Night, -1).Glowing();

// One moment of a motion, as the models read it. All zeros is the neutral pose, and each model
// decides for itself which of its parts a number moves and how far.
struct Gait {
    float sway = 0;   // -1 to 1, with its breath or its steps
    float stride = 0; // -1 to 1
    float fury = 0;   // 0 to 1: how wide its jaws are
    bool isHurt = false;
};

void ModelEyes(Doll& doll, Vec3 leftEye, float size, const Gait& gait, Tone tone = kEye)
{
    for (const float side : kBothSides) {
        const Vec3 eye = leftEye.OnSide(side);
        doll.Egg(eye, gait.isHurt ? Vec3{1.3f * size, 0.7f, size} : Vec3{size, 1.4f * size, size}, tone);
        if (!gait.isHurt)
            doll.Ball(eye + Vec3{-0.3f, 0.6f, 0.7f} * size, 0.8f, Tone(White).Glowing());
    }
}

// A boulder on stubby feet, under a thatch of moss from which a toadstool grows.
void ModelMossling(Doll& doll, const Gait& gait)
{
    // The centre rises by as much as the body grows, so the underside stays at height 3 while it
    // breathes: a sway of 1 gives a height of 14 and a centre at 17. The width gives way by half
    // the sway.
    const float height = 13 + gait.sway;
    const Vec3 centre{0, 3 + height, 0};
    doll.Egg(centre, {15 - gait.sway / 2, height, 14}, [](Vec3 at) {
        // The edge of the moss climbs toward the front, to about 0.42 where z nears 1, and falls
        // to about -0.22 at the back, which leaves the face bare stone. The sine makes it wave
        // nine times round the body.
        const float fringe = 0.1f + 0.32f * at.z + 0.1f * std::sin(9 * std::atan2(at.x, at.z));
        const int fleck = Noise({at.x * 5 + 9, at.y * 5 + at.z * 3 + 9}) > 0.62f ? -1 : 0;
        return at.y > fringe ? Tone(Green, fleck) : Tone(Stone, 2);
    });
    for (const float side : kBothSides) {
        // The side's sign sends the feet opposite ways: at a stride of 1 the left one is at z 7
        // and the right one at -3.
        doll.Egg({7 * side, 2.5f, 2 + 5 * side * gait.stride}, {4, 3, 5}, Wood);
        doll.Rod({13 * side, 14, 2}, 2, {17 * side, 10 + 9 * gait.fury, 5 + 6 * gait.fury}, 2.4f, Wood);
    }
    ModelEyes(doll, centre + Vec3{5.5f, 0.5f, 12}, 1.9f, gait);
    doll.Egg(centre + Vec3{0, -4, 12.6f}, {2, 0.8f + 2 * gait.fury, 1.4f}, Tone(Red, -3).Glowing());

    // Cap and stalk are placed from the body's current height, so they ride on its breathing, and
    // the sway tips the cap sideways over a root sunk in the moss.
    const Vec3 cap = centre + Vec3{5 + gait.sway, height + 4, -1};
    doll.Rod(centre + Vec3{4, height - 2, -1}, cap, 1.7f, Sand);
    // The return type has to be spelled out, because the branches return an empty value and a hue.
    // The empty value leaves out the lower half of the cap.
    doll.Egg(cap, {6, 5, 6}, [](Vec3 at) -> std::optional<Tone> {
        if (at.y < 0)
            return {};
        return std::sin(at.x * 7) * std::sin(at.z * 7 + 1) > 0.6f ? White : Red;
    });
}

void ModelHedgeBeetle(Doll& doll, const Gait& gait)
{
    const float rise = gait.sway * 0.6f;
    doll.Egg({0, 11 + rise, -4}, {13, 10, 16}, [](Vec3 at) {
        // A thin dark seam parts the wing cases, and the same dark tone covers the belly. The
        // spots below use the distance from the seam, so both wing cases carry the same pattern.
        if (std::abs(at.x) < 0.05f || at.y < -0.35f)
            return Tone(Night, 1);
        return std::sin(std::abs(at.x) * 6) * std::sin(at.z * 7) > 0.65f ? Tone(Gold) : Tone(Teal, 1);
    });
    doll.Ball({0, 10 + rise, 13}, 7, Tone(Night, 2));
    doll.Rod({0, 13 + rise, 17}, 2.8f, {0, 20 + rise, 23}, 1.8f, Sand);
    ModelEyes(doll, {4, 11 + rise, 18}, 1.8f, gait, Tone(Gold, 1).Glowing());
    for (const float side : kBothSides) {
        doll.Rod({0, 20 + rise, 23}, 1.8f, {(3 + 2 * gait.fury) * side, 26 + rise, 22}, 0.8f, Sand);
        for (const float leg : {-1.0f, 0.0f, 1.0f}) {
            // The middle leg steps against the front and rear legs of its side, and the two sides
            // oppose each other. At a stride of 1 the left side moves by 3, -3 and 3 and the right
            // by -3, 3 and -3, so three feet always move together. The knee follows at half the
            // distance.
            const float step = 3 * gait.stride * side * (leg == 0 ? -1 : 1);
            const Vec3 knee{15 * side, 7, leg * 10 - 2 + step / 2};
            doll.Rod({9 * side, 6, leg * 7 - 2}, knee, 1.4f, Tone(Night, 2));
            doll.Rod(knee, 1.4f, {17 * side, 1, leg * 12 - 2 + step}, 1, Tone(Night, 2));
        }
    }
}

void ModelGreyWolf(Doll& doll, const Gait& gait)
{
    constexpr Tone kFur{Steel, -3}, kPale{White, -1};
    const float rise = gait.sway * 0.6f;
    // Fury lowers the head by up to 4. Muzzle, jaw, nose, eyes and ears are all placed from this
    // point and come along.
    const Vec3 head{0, 33 + rise - 4 * gait.fury, 17};
    doll.Rod({0, 21, -12}, 7.5f, {0, 22 + rise, 7}, 9, kFur);
    doll.Egg({0, 22 + rise, 11}, {7.5f, 9, 7}, kPale);
    doll.Egg(head, {10, 8.5f, 9}, [&](Vec3 at) { return at.y < -0.25f && at.z > -0.2f ? kPale : kFur; });
    doll.Rod(head + Vec3{0, -2, 6}, 4, head + Vec3{0, -2.5f, 13}, 2.8f, kPale);
    // The lower jaw hinges at its fixed rear end while its tip drops from 4.5 to 9.5 below the
    // head. With any fury at all it turns rose, to show an open mouth.
    doll.Rod(head + Vec3{0, -5, 4}, 3, head + Vec3{0, -4.5f - 5 * gait.fury, 11}, 2, gait.fury > 0 ? Rose : kPale);
    doll.Ball(head + Vec3{0, -1, 15}, 1.7f, kEye);
    ModelEyes(doll, head + Vec3{4.5f, 2, 7}, 1.5f, gait);

    const Vec3 tail{3 * gait.sway, 28, -25};
    doll.Rod({0, 24, -17}, 2.6f, tail, 4.4f, kFur);
    doll.Rod(tail, 4.2f, tail + Vec3{2 * gait.sway, 7, -5}, 1, kPale);
    for (const float side : kBothSides) {
        doll.Rod(head + Vec3{6 * side, 6, -1}, 3.4f, head + Vec3{8 * side, 14, -2}, 0.7f, kFur.Shifted(-1));
        for (const float end : kBothSides) {
            // Multiplying side by end pairs the legs diagonally: the left fore and right hind paws
            // go forward while the other two go back, as in a trot.
            const Vec3 paw{5 * side, 2, 11 * end - 2 + 6 * gait.stride * side * end};
            doll.Rod({5 * side, 18, 10 * end - 2}, 4, paw, 2.2f, kFur);
            doll.Egg(paw + Vec3{0, 0, 1}, {2.8f, 2.2f, 3.6f}, kPale);
        }
    }
}

// A drop of pale flame, with sparks circling it.
void ModelMarshWisp(Doll& doll, const Gait& gait)
{
    const Vec3 centre{0, 25 + 2 * gait.sway, 0};
    // Of the attack's frames only the two at full fury pass 0.5, so the flame flares violet around
    // the blow and is blue in the wind-up and the recovery.
    const Tone flame = gait.fury > 0.5f ? Tone(Violet, 3) : Tone(Sky, 2);
    // The neck leans against the sway and the tip swings back past it: at a sway of 1 they stand
    // at x -2 and 3, which bends the flame into an S.
    const Vec3 neck = centre + Vec3{-2 * gait.sway, 13, -2};
    doll.Rod(centre, 10.5f, neck, 4, flame);
    doll.Rod(neck, 4, neck + Vec3{5 * gait.sway, 9, -2}, 0.7f, flame);
    doll.Rod(centre, 8, centre + Vec3{3 * gait.sway, -15, -6}, 1, flame.Shifted(-2));
    doll.Egg(centre + Vec3{0, -1, 4}, {8, 7.5f, 7.4f}, Tone(Sky, 5).Glowing());
    ModelEyes(doll, centre + Vec3{3.8f, 1, 10}, 1.6f, gait);
    doll.Egg(centre + Vec3{0, -3.5f, 10.5f}, {1.4f, 1 + 1.5f * gait.fury, 1}, kEye);
    for (const float side : kBothSides)
        doll.Ball(centre + Vec3{15 * side, 4 * side * gait.sway, 3}, 2, Tone(Gold, 3).Glowing());
}

// The gait bends the parts of the model, while the attitude turns and moves the finished model as
// a whole.
struct Frame {
    Gait gait;
    Attitude attitude;
    bool isBlow = false;
};

struct Motion {
    std::vector<Frame> frames;
    float delay;
};

// In the order of a monster's act file.
std::vector<Motion> MakeMotions()
{
    Motion stand{{}, 7}, walk{{}, 3};
    for (const float sway : {0.0f, 1.0f, 0.0f, -1.0f})
        stand.frames.push_back({{.sway = sway}});
    // The lift is greatest when the legs pass and gone at full stride: 1 at a stride of 0.5, 0 at
    // 1.
    for (const float stride : {0.5f, 1.0f, 0.5f, -0.5f, -1.0f, -0.5f})
        walk.frames.push_back({{.sway = stride, .stride = stride}, {.shift = {0, 2 - 2 * std::abs(stride), 0}}});

    // Fury doubles as the stride, so the legs spread as the jaws open.
    const auto leap = [](float fury, float tilt, Vec3 shift, bool isBlow = false) {
        return Frame{{.stride = fury, .fury = fury}, {.tilt = tilt, .shift = shift}, isBlow};
    };
    const auto reel = [](float tilt, float roll, Vec3 shift) {
        return Frame{{.sway = -1, .isHurt = true}, {.tilt = tilt, .roll = roll, .shift = shift}};
    };
    // Stand, walk, attack, hurt and death. The homunculus picks its extra motions by index, 0 and
    // 2, so a change of order here must be carried over there. The attack draws back to z -5,
    // strikes at 14 in its fourth frame and withdraws; the death rolls over from 0 to 88 degrees.
    return {stand,
            walk,
            {{leap(0, 6, {0, 0, -3}), leap(0.4f, 14, {0, 2, -5}), leap(1, 4, {0, 7, 6}), leap(1, -14, {0, 3, 14}, true),
              leap(0.3f, -5, {0, 0, 6})},
             4},
            {{reel(14, 0, {0, 2, -5}), reel(8, 0, {0, 0, -4}), reel(3, 0, {0, 0, -2})}, 4},
            {{reel(14, 0, {0, 4, -4}), reel(10, 25, {-4, 8, -5}), reel(4, 60, {-11, 9, -5}), reel(0, 88, {-17, 8, -5})},
             5}};
}

// Turns each motion into eight actions, one for each direction, so that direction d of motion m
// becomes action 8m + d. Five motions make 40 actions.
void AddCreature(Folder& folder, const std::string& stem, void (*model)(Doll&, const Gait&),
                 const std::vector<Motion>& motions)
{
    SpriteBuilder sprite(DyedPalette(ink::kOrange));
    const int blowEvent = sprite.AddEvent("atk");
    for (const Motion& motion : motions) {
        std::array<ACT_ACTION, 8> actions;
        for (const Frame& frame : motion.frames) {
            // Each frame is drawn for all directions at once and its images are dealt out to the
            // eight actions. These can be added only after the last frame, when every one of them
            // holds its full sequence.
            const auto images = DrawAllRound(sprite, frame.attitude, [&](Doll& doll) { model(doll, frame.gait); });
            for (size_t direction = 0; direction < actions.size(); ++direction)
                actions[direction].motions.push_back({{images[direction]}, {}, frame.isBlow ? blowEvent : -1});
        }
        for (ACT_ACTION& action : actions)
            sprite.AddAction({std::move(action.motions), motion.delay});
    }
    sprite.AddTo(folder, stem);
}

} // namespace

SAMPLE_AREA(Monsters)
{
    constexpr std::pair<const char*, void (*)(Doll&, const Gait&)> kMonsters[] = {
        {"mossling", ModelMossling},
        {"hedge_beetle", ModelHedgeBeetle},
        {"grey_wolf", ModelGreyWolf},
        {"marsh_wisp", ModelMarshWisp},
    };
    std::vector<Motion> motions = MakeMotions();
    for (const auto& [name, model] : kMonsters)
        AddCreature(folder, "몬스터\\"_ko + name, model, motions);

    // The first homunculus is a tame wisp. It also has a skill, a second attack and a meal to show.
    const Motion stand = motions[0];
    const Motion attack = motions[2];
    // This must follow the loop, since the monsters share the vector and would otherwise gain
    // these motions too. The homunculus ends with eight motions, the new ones at 5, 6 and 7.
    motions.insert(motions.end(), {attack, attack, stand});
    AddCreature(folder, "homun\\LIF", ModelMarshWisp, motions);
}

} // namespace sample
