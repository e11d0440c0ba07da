// The people who stand about in the town. They breathe, and blink now and then.
#include "sample/content/People.h"

namespace sample {
namespace {

using enum Hue;

struct Townsman {
    const char* name;
    Outfit outfit;
    HeadLook head;
    Hat hat = Hat::None;
    Weapon tool = Weapon::None;
};

constexpr Townsman kTownsfolk[] = {
    {.name = "guide",
     .outfit = {.coat = Teal, .legs = White, .cut = Cut::Skirt, .trappings = kScarf, .girth = 0.9f},
     .head = {.hair = Hair::Ponytail, .hairTone = Gold, .hasLashes = true}},
    {.name = "merchant",
     .outfit = {.coat = Green, .trim = Sand, .trappings = kPack, .girth = 1.25f},
     .head = {.hairTone = Wood},
     .hat = Hat::Straw},
    {.name = "smith",
     .outfit = {.coat = {Stone, -3}, .trim = Wood, .trappings = kApron, .girth = 1.2f},
     .head = {.hair = Hair::Parted, .hairTone = Dye, .skin = {Skin, -1}, .hasBeard = true},
     .hat = Hat::Kerchief,
     .tool = Weapon::Mace},
    {.name = "waykeeper",
     .outfit = {.coat = Violet, .cut = Cut::Robe, .trappings = kCape | kStole},
     .head = {.hair = Hair::Long, .hairTone = {White, -1}, .hasBeard = true},
     .hat = Hat::Pointed,
     .tool = Weapon::Staff},
    {.name = "guard",
     .outfit = {.coat = Blue, .boots = {Steel, -2}, .trappings = kPlates | kCape, .girth = 1.1f},
     .head = {.hair = Hair::Parted, .hairTone = {Night, 1}},
     .hat = Hat::WardenHelm,
     .tool = Weapon::Spear},
    {.name = "4_f_tulve6", // the teleport service's ferrywoman, who stands on the world map
     .outfit = {.coat = Blue, .trim = White, .cut = Cut::Skirt, .trappings = kCape},
     .head = {.hair = Hair::Long, .hairTone = {Red, 1}, .hasLashes = true},
     .hat = Hat::Straw},
    {.name = "innkeeper",
     .outfit = {.coat = Rose, .trim = White, .cut = Cut::Robe, .trappings = kApron, .girth = 1.1f},
     .head = {.hair = Hair::Bun, .hairTone = {Red, -2}, .hasLashes = true}},
};

void Model(Doll& doll, const Townsman& person, float breath, Face face)
{
    Pose pose{.blade = {-0.08f, 1, 0}};
    pose.chest.y -= breath;
    pose.leftHand = {12 * person.outfit.girth, 21 - breath, 2};
    pose.rightHand = person.tool == Weapon::None ? pose.leftHand.OnSide(-1) : Vec3{-18, 25, 6};
    const Vec3 head{0, 51 - breath, 0};
    ModelBody(doll, pose, person.outfit);
    ModelHead(doll, head, person.head, face);
    ModelHat(doll, head, person.hat);
    ModelWeapon(doll, pose, person.tool);
}

} // namespace

SAMPLE_AREA(Townsfolk)
{
    for (const Townsman& person : kTownsfolk) {
        SpriteBuilder sprite(DyedPalette(ink::kOrange));
        const auto draw = [&](float breath, Face face) {
            return DrawAllRound(sprite, {}, [&](Doll& doll) { Model(doll, person, breath, face); });
        };
        const std::array images{draw(0, Face::Calm), draw(1, Face::Calm), draw(0, Face::Asleep)};
        for (int direction = 0; direction < 8; ++direction) {
            ACT_ACTION action{.delay = 7};
            for (const int image : {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 2})
                action.motions.push_back({{images[image][direction]}});
            sprite.AddAction(std::move(action));
        }
        sprite.AddTo(folder, std::string("NPC\\") + person.name);
    }
}

} // namespace sample
