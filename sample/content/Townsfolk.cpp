// The people who stand about in the town. They breathe, and blink now and then. The guide's portrait, which she shows
// beside her talk, is her own figure drawn larger.
#include "sample/content/People.h"
#include "sample/kit/Painter.h"

namespace sample {
namespace {

using enum Hue;

// Turns a table of people into NPC sprites, and adds a portal sprite and one portrait card. Model
// poses and dresses a doll from a table row; both the area function and AddPortrait go through it,
// so a change there alters the walking-size figure and the portrait alike. Drawing a doll puts
// images into a SpriteBuilder and yields layers, which are then arranged into motions and actions
// before the sprite is added to the folder. The row's name becomes the file name under NPC, so it
// must be unique.
struct Townsman {
    const char* name;
    Outfit outfit;
    HeadLook head;
    Hat hat = Hat::None;
    Weapon tool = Weapon::None;
};

// The guide must stay first, because the portrait is made from row 0. Members left out of a row
// keep their defaults.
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

// A breath lowers the chest, the head and the empty hands by the same amount, so the upper body
// sinks as one. With breath 1 the head goes from 51 to 50.
void Model(Doll& doll, const Townsman& person, float breath, Face face)
{
    Pose pose{.blade = {-0.08f, 1, 0}};
    pose.chest.y -= breath;
    // The girth moves the hand outwards so that it clears a stout body: 12 * 1.25 puts the
    // merchant's at x 15.
    pose.leftHand = {12 * person.outfit.girth, 21 - breath, 2};
    // A hand that holds a tool has a fixed place without the breath, so the tool keeps still while
    // the body moves.
    pose.rightHand = person.tool == Weapon::None ? pose.leftHand.OnSide(-1) : Vec3{-18, 25, 6};
    const Vec3 head{0, 51 - breath, 0};
    ModelBody(doll, pose, person.outfit);
    ModelHead(doll, head, person.head, face);
    ModelHat(doll, head, person.hat);
    ModelWeapon(doll, pose, person.tool);
}

Ink InkOf(Argb colour)
{
    // The shift binds tighter than the mask, so the wanted byte comes down first and is then cut
    // out. A byte of 255 becomes 1 and 128 about 0.5. Alpha sits in the top byte but goes last
    // into the ink.
    const auto channel = [&](int shift) { return float(colour.value >> shift & 255) / 255; };
    return {channel(16), channel(8), channel(0), channel(24)};
}

// Head and shoulders in the window of an illustration's card, looking at whoever talks to her.
void AddPortrait(Folder& folder, const Townsman& person, std::string_view file, std::string label)
{
    constexpr Size kSize{160, 200};
    constexpr Rect kView{7, 7, 146, 157}; // the card's window above its caption
    constexpr Point kHeadAt{80, 66};
    // Must follow the head position in Model for breath 0, or the face moves away from kHeadAt.
    constexpr Vec3 kHead{0, 51, 0}; // as Model places it
    SpriteBuilder sprite(DyedPalette(ink::kOrange));
    Doll doll({.scale = 3});
    Model(doll, person, 0, Face::Calm);
    const ACT_LAYER layer = doll.AddTo(sprite);
    const IndexedImage& image = sprite.Sprite().paletteImages.at(size_t(layer.spriteIndex));
    const Palette& palette = sprite.Sprite().palette;
    // Shifts the drawn image so that the projected head lands on kHeadAt. If the head projected to
    // (0, -150) and the layer lay at (-40, -200), the corner would be (40, 16); the head, 40 right
    // of and 50 below that corner, then falls on (80, 66).
    const Point corner = kHeadAt - doll.Project(kHead) + Point{layer.x, layer.y};

    Canvas card = Paint(
        {.name = std::string(file), .size = kSize, .kind = Kind::Card, .label = std::move(label), .tint = ink::kTeal});
    card.Shade([&](Vec at) -> Ink {
        const Point pixel{int(at.x), int(at.y)};
        const Point texel = pixel - corner;
        // The bounds are checked before the lookup, since a texel x of -1 would otherwise read the
        // end of the row above.
        if (!kView.Contains(pixel) || texel.x < 0 || texel.y < 0 || texel.x >= image.size.width ||
            texel.y >= image.size.height)
            return {};
        const uint8_t index = image.indices[size_t(texel.y * image.size.width + texel.x)];
        // Palette index 0 counts as background, whatever colour the palette holds there.
        return index == 0 ? Ink{} : InkOf(palette[index]);
    });
    AddTexture(folder, InterfaceFolder("Illust") + std::string(file), card);
}

// A portal shows only its shadow and its fountain; its files are those of any other NPC, and give it its sounds.
void AddPortal(Folder& folder)
{
    constexpr int kSide = 32;
    SpriteBuilder sprite;
    const Picture swirl{.size = {kSide, kSide}, .kind = Kind::Icon, .glyph = Glyph::Swirl, .tint = ink::kSky};
    const ACT_LAYER layer = sprite.AddImage(Paint(swirl), {kSide / 2, kSide}, SpriteType::TrueColour);
    // The portal looks the same from all sides, so the eight directions share one layer.
    for (int direction = 0; direction < 8; ++direction) {
        ACT_ACTION action{.delay = 7};
        action.motions.push_back({{layer}});
        sprite.AddAction(std::move(action));
    }
    sprite.AddTo(folder, "NPC\\WARP");
}

} // namespace

SAMPLE_AREA(Townsfolk)
{
    AddPortal(folder);
    for (const Townsman& person : kTownsfolk) {
        SpriteBuilder sprite(DyedPalette(ink::kOrange));
        const auto draw = [&](float breath, Face face) {
            return DrawAllRound(sprite, {}, [&](Doll& doll) { Model(doll, person, breath, face); });
        };
        // The positions matter: 0 is breath out of play, 1 the lowered body and 2 the closed eyes,
        // and the list of motions below refers to them by number.
        const std::array images{draw(0, Face::Calm), draw(1, Face::Calm), draw(0, Face::Asleep)};
        for (int direction = 0; direction < 8; ++direction) {
            ACT_ACTION action{.delay = 7};
            // Eighteen motions: two rounds of four upright and four lowered, then one upright and
            // one blink. The 24 drawings are reused by all 144 motions of the sprite.
            for (const int image : {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 2})
                action.motions.push_back({{images[image][direction]}});
            sprite.AddAction(std::move(action));
        }
        sprite.AddTo(folder, std::string("NPC\\") + person.name);
    }
    AddPortrait(folder, kTownsfolk[0], "guide.bmp", "Guide Wenna");
}

} // namespace sample
