// The pictures that the sample's item, skill, status and town scripts name.
#include "base/CodePage.h"
#include "sample/kit/Painter.h"
#include "sample/kit/SpriteBuilder.h"

namespace sample {
namespace {

using namespace ink;
using enum Glyph;

// Tables of names, glyphs and tints are turned into all the pictures that the scripts refer to by
// name. One row can yield several files: an item becomes a window icon, a ground sprite and a
// collection picture, and a card also gets a large illustration. A shared helper turns a row into
// a picture description, and the size, kind and extension come from the loop that reads the table.
// Thus a new entry needs only a row, while a new sort of picture needs a line in the area at the
// end.
constexpr Size kIconSize{24, 24};
constexpr Size kCollectionSize{75, 100};
constexpr Size kIllustrationSize{300, 400};
constexpr Size kStatusSize{32, 32};
constexpr Size kTownMarkSize{16, 16};

// The name is the file name, usually without its extension. Rows may stop early: a missing tint is
// a default Ink and a missing label is empty.
struct Look {
    std::string name;
    Glyph glyph;
    Ink tint;
    std::string label;
};

// The names of items, cards and skills must differ from each other, because all three tables feed
// AddIcon and so share one folder of icons and one of sprites.
const Look kItems[] = {
    {"tonic_red", Potion, kRed},
    {"tonic_amber", Potion, kOrange},
    {"tonic_pearl", Potion, kPaper},
    {"tonic_blue", Potion, kBlue},
    {"tonic_green", Potion, kGreen},
    {"apple", Apple},
    {"drumstick", Meat},
    {"scroll_blue", Scroll, kSky},
    {"scroll_red", Scroll, kRose},
    {"lens", Search, kBrass},
    {"moss", Leaf, kPine},
    {"shell", Drop, kTeal},
    {"feather", Feather},
    {"paw", Paw, kStone},
    {"bloom", Flower, kSky},
    {"gem_red", Gem, kRed},
    {"gem_blue", Gem, kSky},
    {"gem_gold", Sparkle, kGold},
    {"ore", Ore},
    {"book", Book},
    {"sword", Sword, kWood},
    {"sword_gold", Sword, kGold},
    {"knife", Dagger},
    {"axe", Axe},
    {"spear", Spear},
    {"mace", Hammer},
    {"staff", Staff},
    {"bow", Bow},
    {"arrow", Arrow, kSteel},
    {"arrow_fire", Arrow, kOrange},
    {"shield", Shield, kWood},
    {"hat_straw", Hat, kSand},
    {"hat_cap", Hat, kGreen},
    {"helm", Helmet},
    {"glasses", Eye, kBrass},
    {"shirt", Armour, kParchment},
    {"mail", Armour, kSteel},
    {"boots", Boot},
    {"cloak", Cloak},
    {"ring", Glyph::Ring, kOrange},
    {"egg", Egg},
    {"사과"_ko, Question, kGold}, // any item that the tables do not know
};

// The glyph and label here are for the large pictures; the small icon replaces them. The last row
// stands in where there is no picture, and is made in the same sizes as the real cards.
const Look kCards[] = {
    {"card_mossling", Leaf, kGreen, "Mossling"}, {"card_beetle", Shield, kTeal, "Hedge Beetle"},
    {"card_wolf", Paw, kStone, "Grey Wolf"},     {"card_wisp", Flame, kSky, "Marsh Wisp"},
    {"sorry", Question, kStone, "No picture"},
};

const Look kSkills[] = {
    {"wayfaring", Map, kTeal},      {"bandage", Heart, kGreen},
    {"blade_drill", Sword, kStone}, {"heavy_blow", Hammer, kRed},
    {"taunt", Exclaim, kOrange},    {"flame_ring", Sun, kRed},
    {"grit", Shield, kWood},        {"lunge", Spear, kRed},
    {"frost_dart", Snow, kBlue},    {"ember_dart", Flame, kRed},
    {"spark_dart", Bolt, kViolet},  {"thunderhead", Cloud, kViolet},
    {"mend", Cross, kSky},          {"fleet_foot", Boot, kGreen},
    {"open_stall", Coin, kWood},    {"twin_shot", Bow, kPine},
    {"vanish", Moon, kNight},       {"guild_charter", Flag, kGold},
    {"rally_call", People, kGold},  {"am_berserkpitcher", Question, kStone}, // any skill without an icon
    {"moss_mend", Leaf, kGreen},    {"burrow", Shield, kWood},
    {"pierce_volley", Bow, kRed},   {"guard_stance", Shield, kStone},
};

// These names have no extension and get ".tga" when they are added, unlike the table below, whose
// names are already complete.
const Look kStatuses[] = {
    {"status_taunted", Exclaim, kOrange}, {"status_grit", Shield, kWood}, {"status_hidden", Moon, kNight},
    {"status_fleet_foot", Boot, kGreen},  {"status_laden", Bag, kGold},   {"status_overloaded", Bag, kRed},
};

// The client's own icons, for the statuses that the script gives none.
const Look kBuiltInStatuses[] = {
    {"SWORDCLAN.TGA", Sword, kSteel},      {"ARCWANDCLAN.TGA", Staff, kViolet},
    {"GOLDENMACECLAN.TGA", Hammer, kGold}, {"CROSSBOWCLAN.TGA", Bow, kWood},
    {"Str_gogi.tga", Meat, kRed},          {"Agi_gogi.tga", Meat, kGreen},
    {"Vit_gogi.tga", Meat, kRose},         {"Dex_gogi.tga", Meat, kSky},
    {"Int_gogi.tga", Meat, kBlue},         {"Luk_gogi.tga", Meat, kGold},
    {"gogi.tga", Meat, kOrange},           {"exp.tga", Rise, kGreen},
    {"death.tga", Skull, kStone},          {"item.tga", Chest, kWood},
    {"글로리아.tga"_ko, Sun, kGold},       {"프레임런쳐.tga"_ko, Flame, kRed},
    {"프로스트웨폰.tga"_ko, Snow, kSky},   {"라이트닝로더.tga"_ko, Bolt, kViolet},
    {"사이즈믹웨폰.tga"_ko, Ore, kWood},   {"아스페르시오.tga"_ko, Cross, kPaper},
    {"i_p_FIRE.tga", Fist, kRed},          {"i_p_WATER.tga", Fist, kBlue},
    {"i_p_WIND.tga", Fist, kGreen},        {"i_p_EARTH.tga", Fist, kWood},
    {"i_p_SAINT.tga", Fist, kPaper},
};

// The names are fixed words for kinds of places, except the last. They get the default ".bmp".
const Look kTownMarks[] = {
    {"Store", Potion, kGreen},   {"Weaponshop", Sword, kRed}, {"ArmorShops", Shield, kStone},
    {"Smithy", Hammer, kOrange}, {"Guide", Question, kBlue},  {"Inn", House, kWood},
    {"tulve", Wing, kViolet},
};

// The extension is appended as it is, dot included. Pass an empty one if the name already has it,
// or "exp.tga" would become "exp.tga.bmp".
Picture PictureOf(const Look& look, Size size, Kind kind, const char* extension = ".bmp")
{
    return {.name = look.name + extension,
            .size = size,
            .kind = kind,
            .label = look.label,
            .glyph = look.glyph,
            .tint = look.tint};
}

// The icon in the windows, and the sprite that lies on the ground or follows the cursor.
void AddIcon(Folder& folder, const Look& look, Kind kind)
{
    const Picture icon = PictureOf(look, kIconSize, kind);
    AddPicture(folder, InterfaceFolder("item"), icon);

    SpriteBuilder sprite;
    // The same description is painted again for the sprite, so the icon and the thing on the
    // ground look alike. The anchor is the middle, 12 and 12 of 24, which centres the image on its
    // position.
    const ACT_LAYER layer =
        sprite.AddImage(Paint(icon), {kIconSize.width / 2, kIconSize.height / 2}, SpriteType::TrueColour);
    ACT_ACTION action{.delay = 4};
    action.motions.push_back({{layer}});
    sprite.AddAction(action);
    // The sprite goes under the same name as the icon, in the item sprite folder, also when the
    // row is a skill.
    sprite.AddTo(folder, "아이템\\"_ko + look.name);
}

} // namespace

// The tables are independent, so the loops may run in any order.
SAMPLE_AREA(ItemPictures)
{
    for (const Look& item : kItems) {
        AddIcon(folder, item, Kind::Icon);
        AddPicture(folder, InterfaceFolder("collection"), PictureOf(item, kCollectionSize, Kind::Card));
    }
    for (const Look& card : kCards) {
        // A fresh row keeps the card's name and tint but takes the plain card glyph and no label,
        // since a creature and its name would not fit in 24 pixels. The mossling's icon is thus a
        // green card, while its collection picture and illustration show the leaf and the word
        // "Mossling".
        AddIcon(folder, {card.name, Glyph::Card, card.tint}, Kind::Icon);
        AddPicture(folder, InterfaceFolder("collection"), PictureOf(card, kCollectionSize, Kind::Card));
        AddPicture(folder, InterfaceFolder("cardBmp"), PictureOf(card, kIllustrationSize, Kind::Card));
    }
    for (const Look& skill : kSkills)
        AddIcon(folder, skill, Kind::Badge);
    for (const Look& status : kStatuses)
        AddPicture(folder, EffectFolder(), PictureOf(status, kStatusSize, Kind::Badge, ".tga"));
    // Both status tables write to the effect folder, so a name must not occur in both once the
    // extension is added.
    for (const Look& status : kBuiltInStatuses)
        AddPicture(folder, EffectFolder(), PictureOf(status, kStatusSize, Kind::Badge, ""));
    for (const Look& mark : kTownMarks)
        AddPicture(folder, InterfaceFolder("Information"), PictureOf(mark, kTownMarkSize, Kind::Badge));
}

} // namespace sample
