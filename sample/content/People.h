// The one body that all people of the sample world share, and what they can wear and carry.
#pragma once

#include "sample/kit/Doll.h"

namespace sample {

// Where the joints are. The right hand, at negative x, holds the weapon.
struct Pose {
    Vec3 hips{0, 20, 0};
    Vec3 chest{0, 34, 0};
    Vec3 rightHand{-11, 21, 1};
    Vec3 leftHand{11, 21, 1};
    Vec3 rightFoot{-4, 2, 0};
    Vec3 leftFoot{4, 2, 0};
    Vec3 blade{0, 0.7f, 0.7f}; // the way the weapon points
    bool isLying = false;

    Vec3 Head() const { return chest + Vec3{0, 17, 0} + (chest - hips - Vec3{0, 14, 0}) * 0.6f; }
    Attitude Stance() const;
};

enum class Cut { Tunic, Skirt, Robe };

enum Trapping : unsigned {
    kScarf = 1,
    kPlates = 2,
    kCape = 4,
    kPack = 8,
    kQuiver = 16,
    kApron = 32,
    kStole = 64,
};

// The coat is Hue::Dye unless it says otherwise.
struct Outfit {
    Tone coat = Hue::Dye;
    Tone trim = Hue::Gold;
    Tone legs = Hue::Night;
    Tone boots = {Hue::Wood, -1};
    Cut cut = Cut::Tunic;
    unsigned trappings = 0;
    float girth = 1;
};

enum class Hair { Tousled, Parted, Spiky, Tied, Bob, Long, Ponytail, Bunches, Bun, Bald };
enum class Face { Calm, Wincing, Asleep };
enum class Hat { None, Straw, ScoutCap, WardenHelm, Glasses, Pointed, Kerchief };
enum class Weapon { None, Dagger, Sword, Spear, Axe, Mace, Staff, Bow };

struct HeadLook {
    Hair hair = Hair::Tousled;
    Tone hairTone = Hue::Dye;
    Tone skin = Hue::Skin;
    bool hasLashes = false;
    bool hasBeard = false;
};

void ModelBody(Doll& doll, const Pose& pose, const Outfit& outfit);
void ModelCloak(Doll& doll, const Pose& pose, Tone tone);
void ModelHead(Doll& doll, Vec3 centre, const HeadLook& look, Face face);
void ModelHat(Doll& doll, Vec3 head, Hat hat);
void ModelWeapon(Doll& doll, const Pose& pose, Weapon weapon);
void ModelShield(Doll& doll, const Pose& pose, Tone face, float height);
float ReachOf(Weapon weapon); // from the hand to the tip

} // namespace sample
