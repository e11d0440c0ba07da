// Models a person: three heads tall, with large eyes and plain clothes.
#include "sample/content/People.h"

#include <cmath>

namespace sample {
namespace {

using enum Hue;
using Shown = std::optional<Tone>;

// The radii of the head. The face's features are measured in these units and the scalp is sized
// from them. ModelGlasses repeats them, enlarged by 0.8, as plain numbers, so a change here needs
// one there.
constexpr Vec3 kSkull{13, 12, 12};

// The upper half of an egg with a band along its edge: a skirt, a cap, a helmet.
void Dome(Doll& doll, Vec3 base, Vec3 radii, Tone tone, Tone band, float bandHeight)
{
    // The position is a fraction of the radii, so it is scaled back before it is compared with the
    // band. A band of 4 on a dome 11 high ends at a fraction of about 0.36.
    doll.Egg(base, radii, [=](Vec3 at) { return at.y < 0 ? Shown() : at.y * radii.y < bandHeight ? band : tone; });
}

void ModelLimbs(Doll& doll, const Pose& pose, const Outfit& outfit)
{
    for (const float side : kBothSides) {
        // The right side is the negative one, as in Pose.
        const Vec3 foot = side < 0 ? pose.rightFoot : pose.leftFoot;
        const Vec3 hip = pose.hips + Vec3{3.5f * side, -1, 0};
        // Leg and boot meet on the straight line from hip to foot, so a knee never bends; a pose
        // is made by moving the foot alone.
        const Vec3 shin = hip.Towards(foot, 0.62f);
        doll.Rod(hip, 3.6f, shin, 2.7f, outfit.legs);
        doll.Rod(shin, 3.2f, foot + Vec3{0, 1, 0}, 2.9f, outfit.boots);
        doll.Egg(foot + Vec3{0, 0, 1.5f}, {3.2f, 2.4f, 4.8f}, outfit.boots);

        const Vec3 hand = side < 0 ? pose.rightHand : pose.leftHand;
        const Vec3 shoulder = pose.chest + Vec3{7 * side * outfit.girth, 0, 0};
        // Sleeve, cuff and hand lie on one line at 0.72, 0.78 and 1.05 of the way from shoulder to
        // hand. The hand's ball therefore sits slightly past the pose's point, and the cuff covers
        // the end of the sleeve.
        const Vec3 wrist = shoulder.Towards(hand, 0.72f);
        const float cuff = outfit.cut == Cut::Robe ? 3.7f : 2.8f;
        doll.Rod(shoulder, 3, wrist, cuff - 0.2f, outfit.coat);
        doll.Ball(shoulder.Towards(hand, 0.78f), cuff, outfit.trim);
        doll.Ball(shoulder.Towards(hand, 1.05f), 2.6f, Skin);
        if (outfit.trappings & kPlates)
            Dome(doll, shoulder + Vec3{side, -1, 0}, {5, 5, 5}, Steel, outfit.trim, 1);
    }
}

void ModelCoat(Doll& doll, const Pose& pose, const Outfit& outfit)
{
    const float girth = outfit.girth;
    doll.Rod(pose.hips + Vec3{0, 3, 0}, 6.3f * girth, pose.chest - Vec3{0, 2, 0}, 6.6f * girth, outfit.coat);

    const float length = outfit.cut == Cut::Robe ? 14 : outfit.cut == Cut::Skirt ? 7 : 4;
    // Keeps the hem at least 1 above the ground when the hips sink. A robe hangs 14 below hips at
    // 20, but only 9 below hips at 10.
    const float drop = std::min(length, pose.hips.y - 1);
    const float flare = (outfit.cut == Cut::Tunic ? 8.6f : 11) * girth;
    const bool hasApron = outfit.trappings & kApron;
    // The egg is centred on the hem and its height grows with the drop, so its top stays 9 above
    // the hips for every cut. Only the upper half is kept, which forms the skirt.
    doll.Egg(pose.hips - Vec3{0, drop, 0}, {flare, drop + 9, flare - 1}, [&](Vec3 at) -> Shown {
        if (at.y < 0)
            return {};
        // Tested before the apron, so the trim runs unbroken round the hem.
        if (at.y * (drop + 9) < 1.8f)
            return outfit.trim;
        return hasApron && at.z > 0 && std::abs(at.x) < 0.55f ? Tone(White, -1) : outfit.coat;
    });

    const Vec3 waist = pose.hips.Towards(pose.chest, 0.3f);
    doll.Egg(waist, {7.9f * girth, 2.2f, 7.6f * girth}, Tone(Wood, -3));
    doll.Ball(waist + Vec3{0, 0, 7 * girth}, 1.6f, Gold);
    doll.Egg(pose.chest + Vec3{0, 2.5f, 0}, {6.5f, 2.4f, 6}, outfit.trim);
}

// The trappings are independent bits, so any mix of them can be worn. The shoulder plates and the
// lower part of the apron are not here: ModelLimbs and ModelCoat test the same bits for those.
void ModelTrappings(Doll& doll, const Pose& pose, const Outfit& outfit)
{
    const Vec3 chest = pose.chest;
    const auto has = [&](Trapping trapping) { return outfit.trappings & trapping; };
    if (has(kScarf)) {
        doll.Egg(chest + Vec3{0, 2.5f, 0.5f}, {8, 3.4f, 7.6f}, Red);
        doll.Rod(chest + Vec3{2, 2, -7}, 2.4f, chest + Vec3{5, -7, -10}, 1.6f, Red);
    }
    if (has(kPlates))
        doll.Egg(chest + Vec3{0, -3, 1}, {7.2f, 5.6f, 6.8f}, Steel);
    if (has(kCape))
        ModelCloak(doll, pose, outfit.coat.Shifted(-3));
    if (has(kPack)) {
        doll.Egg(chest + Vec3{0, -5, -10}, {7, 8, 5}, Wood);
        doll.Rod(chest + Vec3{-6, 3.5f, -11}, chest + Vec3{6, 3.5f, -11}, 2.8f, Sand);
    }
    if (has(kQuiver)) {
        doll.Rod(chest + Vec3{4, -11, -8}, chest + Vec3{-5, 2, -9}, 2.7f, Wood);
        doll.Rod(chest + Vec3{-6, 4, -9}, 1.2f, chest + Vec3{-10, 9, -10}, 2.2f, White);
    }
    if (has(kApron))
        doll.Egg(chest + Vec3{0, -4, 4 * outfit.girth}, {4.5f, 4.5f, 3.6f * outfit.girth}, Tone(White, -1));
    for (const float side : kBothSides) {
        if (has(kStole))
            doll.Rod(chest + Vec3{3.5f * side, 1, 5.5f}, pose.hips + Vec3{3.5f * side, -4, 8.5f}, 1.5f, outfit.trim);
    }
}

void ModelFace(Doll& doll, Vec3 centre, const HeadLook& look, Face face)
{
    const Tone line = Tone(Night, -1).Glowing();
    // The face is painted onto the skull by a chain of tests in which the first match wins, so
    // small features must come before the larger ones they lie on.
    doll.Egg(centre, kSkull, [&](Vec3 at) -> Shown {
        // Folding x onto one side lets each feature be described once and appear on both.
        const float x = std::abs(at.x) * kSkull.x, y = at.y * kSkull.y;
        const auto isNear = [&](float cx, float cy, float rx, float ry) {
            return at.z > 0 && (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry) < 1;
        };
        if (face == Face::Calm && isNear(5.4f, -0.8f, 1.9f, 3)) {
            // The fold would mirror the glints, so each side has its own centre. They land at x
            // -5.9 and 4.9, both 0.5 to the same side of eyes centred at -5.4 and 5.4.
            if (isNear(at.x < 0 ? 5.9f : 4.9f, 0.4f, 0.9f, 0.9f))
                return Tone(White).Glowing();
            return y < -1.9f ? Tone(Teal, -1).Glowing() : line;
        }
        // A calm face gets lashes here, visible only where they reach beyond the eye already
        // painted. Every other face has no open eye and gets a flat closed line instead.
        if (face == Face::Calm ? look.hasLashes && isNear(7.2f, 1.4f, 1.6f, 0.7f) : isNear(5.4f, -1, 2.6f, 0.7f))
            return line;
        if (isNear(0, -5.6f, 1.5f, face == Face::Wincing ? 1.6f : 0.6f))
            return Tone(Red, -2).Glowing();
        if (isNear(8, -4.4f, 2, 1))
            return Tone(Rose, 2).Glowing();
        return at.y > -0.6f ? look.skin.Shifted(1) : look.skin;
    });
    for (const float side : kBothSides)
        doll.Ball(centre + Vec3{12.4f * side, -2, 0}, 2, look.skin);
    if (look.hasBeard)
        doll.Egg(centre + Vec3{0, -9.5f, 5}, {9, 5.5f, 7}, look.hairTone);
}

// The cap of hair that every style has, with a jagged fringe.
void ModelScalp(Doll& doll, Vec3 centre, const HeadLook& look)
{
    // Relies on the order of the enum: Bob, Long, Ponytail and Bunches count as full and reach
    // lower at the back and sides. Bald would pass the comparison too, but ModelHair returns
    // before it gets here. A new style's place in the enum decides its scalp.
    const bool isFull = look.hair >= Hair::Bob && look.hair != Hair::Bun;
    doll.Egg(centre + Vec3{0, 1.2f, -0.8f}, kSkull + Vec3{1.8f, 1.6f, 1.9f}, [&](Vec3 at) -> Shown {
        // The angle is 0 at the front and nears pi at the back, either way round.
        const float around = std::atan2(at.x, at.z);
        const float strand = std::abs(std::sin(around * 6));
        // The edge is the lowest height the hair reaches. It starts with the value for the back;
        // within 1 radian of the front a fringe replaces it, between 0.2 and 0.37, and short
        // styles are cut to -0.1 about the ears. The parted fringe peaks at 0.55 slightly off
        // centre, at an angle of 0.3, and slopes down from there.
        float edge = isFull ? -0.75f : -0.55f;
        if (std::abs(around) < 1)
            edge = look.hair == Hair::Parted ? 0.55f - 0.5f * std::abs(around - 0.3f) : 0.2f + 0.17f * strand;
        else if (std::abs(around) < 1.75f && !isFull)
            edge = -0.1f;
        if (at.y < edge + (std::abs(around) < 1 ? 0 : 0.12f * strand))
            return {};
        const bool shines = std::abs(at.y - 0.66f) < 0.03f + 0.05f * strand;
        return look.hairTone.Shifted(shines ? 2 : strand > 0.96f && at.y < 0.55f ? -1 : 0);
    });
}

void ModelHair(Doll& doll, Vec3 centre, const HeadLook& look)
{
    if (look.hair == Hair::Bald)
        return;
    ModelScalp(doll, centre, look);
    const Tone tone = look.hairTone;
    // Roots and tips are offsets from the centre of the head, so the hair follows wherever the
    // head is placed.
    const auto lock = [&](Vec3 root, float rootRadius, Vec3 tip, float tipRadius) {
        doll.Rod(centre + root, rootRadius, centre + tip, tipRadius, tone);
    };
    for (const float side : kBothSides) {
        switch (look.hair) {
        case Hair::Tousled:
            // The side only shifts these tufts, to x 5 and -1, so they stand unevenly instead of
            // mirroring each other.
            lock({0, 13, 0}, 2.4f, {2 + 3 * side, 18, 2}, 0.8f);
            lock(Vec3{11, 3, -5}.OnSide(side), 3.4f, Vec3{16.5f, 0, -7}.OnSide(side), 0.8f);
            break;
        case Hair::Spiky:
            // Each spike runs straight out from the head's centre: the tip is the root's offset
            // times 1.55, so 12 up becomes 18.6.
            for (const Vec3 way : {Vec3{2, 12, 3}, {8, 9, -1}, {4, 9, -8}, {10, 3, -7}, {3, 2, -12}})
                lock(way.OnSide(side), 4, way.OnSide(side) * 1.55f, 0.7f);
            break;
        case Hair::Tied:
            lock({0, -4, -13}, 3.2f, {0, -14, -15}, 1.2f);
            break;
        case Hair::Bob:
            lock(Vec3{11.5f, 0, 1}.OnSide(side), 3.4f, Vec3{11.5f, -8, 3}.OnSide(side), 3);
            break;
        case Hair::Long:
            lock(Vec3{5, -2, -7}.OnSide(side), 7.5f, Vec3{5, -20, -9}.OnSide(side), 4.5f);
            lock(Vec3{12, 0, 3}.OnSide(side), 2.8f, Vec3{10.5f, -14, 5}.OnSide(side), 1.4f);
            break;
        case Hair::Ponytail:
            doll.Ball(centre + Vec3{2.5f * side, 11, -11}, 3, Red);
            lock({0, 10, -15}, 4.4f, {0, -11, -19}, 1.8f);
            break;
        case Hair::Bunches:
            doll.Ball(centre + Vec3{13.5f, 7, -2}.OnSide(side), 2.7f, Red);
            lock(Vec3{16.5f, 4, -3}.OnSide(side), 4, Vec3{18, -12, -3}.OnSide(side), 1.6f);
            break;
        case Hair::Bun:
            doll.Ball(centre + Vec3{0, 13, -9}, 6, tone);
            break;
        // Parted ends up here, since its scalp is all it has.
        default:
            break;
        }
    }
}

void ModelGlasses(Doll& doll, Vec3 head)
{
    doll.Egg(head, kSkull + Vec3{0.8f, 0.8f, 0.8f}, [](Vec3 at) -> Shown {
        // 13.8 and 12.8 are the skull's radii plus the 0.8 of the egg above. The 0.8 added to y
        // centres the lenses on the eyes, which ModelFace puts at -0.8.
        const float x = std::abs(at.x) * 13.8f, y = at.y * 12.8f + 0.8f;
        const float fromEye = std::hypot(x - 5.7f, y);
        // The rim is the ring between 3.6 and 4.6 from the lens's centre. Outside it, the thin bar
        // at y 1 forms the bridge and the sides; inside it nothing is drawn, so the eyes show
        // through.
        const bool isFrame = fromEye > 3.6f && (fromEye < 4.6f || std::abs(y - 1) < 0.5f);
        return at.z > 0.2f && isFrame ? Tone(Wood, -3).Glowing() : Shown();
    });
}

} // namespace

Attitude Pose::Stance() const
{
    // The joints keep their standing places when the pose is lying. The turn is in this attitude
    // alone, so it has to be applied when the figure is drawn.
    return isLying ? Attitude{.tilt = 82, .shift = {0, 3, 28}} : Attitude{};
}

// Leaves out the head, hat, weapon and shield, which have functions of their own and must be given
// the same pose or head position to fit.
void ModelBody(Doll& doll, const Pose& pose, const Outfit& outfit)
{
    ModelLimbs(doll, pose, outfit);
    ModelCoat(doll, pose, outfit);
    ModelTrappings(doll, pose, outfit);
}

void ModelCloak(Doll& doll, const Pose& pose, Tone tone)
{
    // Stops the hem 1 above the ground. With the chest at 34 the full 24 fits and the hem is at
    // 10; the egg's top stays 6 above the chest at any length.
    const float length = std::min(24.0f, pose.chest.y - 1);
    const Vec3 hem = Vec3{0, pose.chest.y - length, pose.chest.z - 3};
    doll.Egg(hem, {13, length + 6, 11.5f}, [=](Vec3 at) -> Shown {
        const bool isFold = std::sin(at.x * 14) > 0.7f;
        // Keeps only the upper half behind the body, which leaves the front open.
        return at.y < 0 || at.z > -0.1f ? Shown() : tone.Shifted(isFold ? -1 : 0);
    });
}

void ModelHead(Doll& doll, Vec3 centre, const HeadLook& look, Face face)
{
    ModelFace(doll, centre, look, face);
    ModelHair(doll, centre, look);
}

void ModelHat(Doll& doll, Vec3 head, Hat hat)
{
    // Most hats sit on this point above the face. The glasses take the head's centre instead,
    // because they must line up with the eyes.
    const Vec3 brow = head + Vec3{0, 6.5f, -1};
    switch (hat) {
    case Hat::None:
        break;
    case Hat::Straw:
        doll.Egg(brow + Vec3{0, 2.5f, -1}, {21, 1.6f, 18}, Tone(Gold, 1));
        Dome(doll, brow + Vec3{0, 2.5f, 0}, {13.5f, 11, 13}, Tone(Gold, 1), Red, 4);
        break;
    case Hat::ScoutCap:
        Dome(doll, brow, {15.2f, 11.5f, 15}, Pine, Tone(Pine, -3), 2);
        doll.Egg(brow + Vec3{0, 1, 12}, {8, 1.3f, 7}, Tone(Pine, -2));
        doll.Rod(brow + Vec3{13, 4, -2}, 1, brow + Vec3{15, 14, -9}, 2.2f, Red);
        break;
    case Hat::WardenHelm:
        Dome(doll, brow - Vec3{0, 1.5f, 0}, {15.8f, 13.5f, 15.4f}, Steel, Gold, 2.5f);
        doll.Rod(brow + Vec3{0, 14, 3}, 3, brow + Vec3{0, 11, -14}, 2, Blue);
        break;
    case Hat::Glasses:
        ModelGlasses(doll, head);
        break;
    case Hat::Pointed:
        doll.Egg(brow + Vec3{0, 2.5f, -1}, {20, 1.6f, 18}, Violet);
        Dome(doll, brow + Vec3{0, 2.5f, 0}, {13, 10, 13}, Violet, Gold, 3.5f);
        doll.Rod(brow + Vec3{0, 9, 0}, 8.5f, brow + Vec3{3, 26, -5}, 1, Violet);
        break;
    case Hat::Kerchief:
        Dome(doll, brow, {15, 10.5f, 14.6f}, Red, White, 1.5f);
        doll.Rod(brow + Vec3{0, 1, -14}, 2.6f, brow + Vec3{3, -6, -17}, 1.4f, Red);
        break;
    }
}

float ReachOf(Weapon weapon)
{
    // Indexed by the weapon's value, so the entries must keep the order of the enum and a new
    // weapon needs one in the same place. None and Bow have no reach.
    constexpr float kReaches[] = {0, 17, 31, 42, 25, 22, 30, 0};
    return kReaches[int(weapon)];
}

void ModelWeapon(Doll& doll, const Pose& pose, Weapon weapon)
{
    // The blade need not have length 1, but it must not be zero, since its length is divided by
    // here.
    const Vec3 along = pose.blade * (1 / pose.blade.Length());
    // At right angles to the blade in the plane of y and z. It has full length only while the
    // blade has no x part, and shrinks as the blade turns sideways.
    const Vec3 edge{0, -along.z, along.y};
    const float reach = ReachOf(weapon);
    const auto at = [&](float length, float aside = 0) { return pose.rightHand + along * length + edge * aside; };
    switch (weapon) {
    case Weapon::None:
        break;
    case Weapon::Dagger:
    // Dagger and sword differ only in reach: the blade's even part runs from 6 to 12 or to 26, and
    // the last 5 taper to the point.
    case Weapon::Sword:
        doll.Rod(at(-4), at(3), 1.3f, Wood);
        doll.Rod(at(3.5f, -3.5f), at(3.5f, 3.5f), 1.3f, Gold);
        // A second guard across the first keeps the hilt from vanishing when it is seen end on.
        doll.Rod(at(4) - Vec3{3, 0, 0}, at(4) + Vec3{3, 0, 0}, 1.2f, Gold);
        doll.Rod(at(6), 2, at(reach - 5), 1.8f, Tone(Steel, 2));
        doll.Rod(at(reach - 5), 1.8f, at(reach), 0.6f, Tone(Steel, 2));
        break;
    case Weapon::Spear:
        doll.Rod(at(-17), at(reach - 9), 1.1f, Wood);
        doll.Ball(at(reach - 11), 2, Red);
        doll.Rod(at(reach - 8), 2.6f, at(reach), 0.6f, Tone(Steel, 2));
        break;
    case Weapon::Axe:
        doll.Rod(at(-5), at(reach), 1.2f, Wood);
        // Eleven rods spread from one point near the top of the shaft. Their tips stand out by 9
        // in the middle and about 6.9 at the ends, which rounds the cutting edge.
        for (float fan = -5; fan <= 5; ++fan)
            doll.Rod(at(reach - 5), 2, at(reach - 5 + fan, 9 - fan * fan / 12), 1.1f, Tone(Steel, 1));
        break;
    case Weapon::Mace:
        doll.Rod(at(-4), at(reach - 4), 1.2f, Wood);
        doll.Rod(at(reach - 4, -3), at(reach - 4, 3), 3.8f, Tone(Steel, -1));
        break;
    case Weapon::Staff:
        doll.Rod(at(-17), at(reach - 5), 1.2f, Wood);
        doll.Ball(at(reach - 6), 2.2f, Gold);
        doll.Ball(at(reach - 1), 3.8f, Tone(Sky, 1));
        break;
    case Weapon::Bow: // stays upright whatever the hand does
        // Sixteen short rods follow a parabola from -16 to 16 in height. It bulges to z 2 at the
        // hand and falls to -6 at both tips, exactly where the string is tied.
        for (float step = -8; step < 8; ++step) {
            const auto limb = [&](float up) { return pose.rightHand + Vec3{0, 2 * up, 2 - up * up / 8}; };
            doll.Rod(limb(step), limb(step + 1), 1.2f, Wood);
        }
        doll.Rod(pose.rightHand + Vec3{0, -16, -6}, pose.rightHand + Vec3{0, 16, -6}, 0.6f, Tone(White).Glowing());
        break;
    }
}

void ModelShield(Doll& doll, const Pose& pose, Tone face, float height)
{
    const Vec3 centre = pose.leftHand + Vec3{1, 1, 3.5f};
    // Where the flattened egg is far from its front and back, near the outline, it is steel, which
    // gives the shield a rim; the face's tone fills the rest.
    doll.Egg(centre, {7.5f, height, 2}, [=](Vec3 at) { return std::abs(at.z) < 0.6f ? Tone(Steel) : face; });
    doll.Ball(centre + Vec3{0, 0, 1.5f}, 2, Gold);
}

} // namespace sample
