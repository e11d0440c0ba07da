// The pictures of the small set-up and question windows, the cart looks and the taming slot machine.
#include "base/CodePage.h"
#include "sample/kit/Painter.h"
#include "sample/kit/SpriteBuilder.h"

namespace sample {
namespace {

using namespace ink;

constexpr int kDirections = 8;

ACT_LAYER AddCentred(SpriteBuilder& sprite, const Picture& picture)
{
    return sprite.AddImage(Paint(picture), {picture.size.width / 2, picture.size.height / 2}, SpriteType::TrueColour);
}

// The looks after the plain cart, which another area paints: numbered carts, three special ones and the super novice's.
// A cart turns with its owner, so each has eight alike. A child's cart is the same look under its own name.
void AddCartLooks(Folder& folder)
{
    const struct {
        const char* name;
        Ink tint;
        const char* child = nullptr;
    } looks[] = {
        {"손수레1", kWood, "베이비손수레1"},
        {"손수레2", kGreen, "베이비손수레2"},
        {"손수레3", kBlue, "베이비손수레3"},
        {"손수레4", kViolet, "베이비손수레4"},
        {"손수레5", kRose, "손수레5베이비"},
        {"손수레6", kTeal, "손수레6베이비"},
        {"손수레7", kOrange, "손수레7베이비"},
        {"손수레8", kSteel, "손수레8베이비"},
        {"선물상자카트", kRed},
        {"포링싣은카트", kGold},
        {"포링카트", kSky},
        {"슈노손수레", kSand, "베이비슈노손수레"},
    };
    for (const auto& look : looks) {
        SpriteBuilder sprite;
        const ACT_LAYER cart =
            AddCentred(sprite, {.size = {44, 44}, .kind = Kind::Badge, .glyph = Glyph::Cart, .tint = look.tint});
        ACT_ACTION rolling;
        for (const int rise : {0, -1, -2, -1}) {
            rolling.motions.push_back({{cart}});
            rolling.motions.back().layers[0].y += rise;
        }
        for (int direction = 0; direction < kDirections; ++direction)
            sprite.AddAction(rolling);
        std::vector<std::string> stems{"이팩트\\"_ko + FromUtf8(look.name, CodePage::Korean)};
        if (look.child)
            stems.push_back("이팩트\\"_ko + FromUtf8(look.child, CodePage::Korean));
        sprite.AddToEach(folder, stems);
    }
}

// Spinning shows the symbols in turn; resting ends on a miss at frame 3 and a catch at frame 7.
void AddSlotMachine(Folder& folder)
{
    SpriteBuilder sprite;
    const Glyph symbols[] = {Glyph::Star, Glyph::Heart, Glyph::Coin, Glyph::Paw};
    std::vector<ACT_LAYER> faces;
    for (const Glyph symbol : symbols)
        faces.push_back(AddCentred(sprite, {.size = {96, 96}, .kind = Kind::Badge, .glyph = symbol, .tint = kSand}));
    const ACT_LAYER miss = AddCentred(
        sprite, {.size = {96, 96}, .kind = Kind::Card, .label = "Missed", .glyph = Glyph::Cross, .tint = kRed});
    const ACT_LAYER caught = AddCentred(
        sprite, {.size = {96, 96}, .kind = Kind::Card, .label = "Tamed!", .glyph = Glyph::Paw, .tint = kGold});
    ACT_ACTION spinning;
    ACT_ACTION resting;
    for (int frame = 0; frame < 8; ++frame) {
        spinning.motions.push_back({{faces[static_cast<size_t>(frame) % faces.size()]}});
        resting.motions.push_back({{frame == 3   ? miss
                                    : frame == 7 ? caught
                                                 : faces[static_cast<size_t>(frame) % faces.size()]}});
    }
    sprite.AddAction(spinning);
    sprite.AddAction(resting);
    sprite.AddTo(folder, "SlotMachine");
}

// The book's mark, its page arrows and its close button.
void AddBookButtons(Folder& folder)
{
    const std::pair<const char*, Glyph> buttons[] = {
        {"책갈피", Glyph::Pin}, {"책왼쪽", Glyph::Left}, {"책오른쪽", Glyph::Right}, {"책닫기", Glyph::Close}};
    for (const auto& [name, glyph] : buttons) {
        SpriteBuilder sprite;
        const ACT_LAYER layer = sprite.AddImage(Paint({.size = {18, 18}, .kind = Kind::Button, .glyph = glyph}), {},
                                                SpriteType::TrueColour);
        sprite.AddAction({.motions = {{{layer}}}});
        sprite.AddTo(folder, "book\\" + FromUtf8(name, CodePage::Korean));
    }
}

} // namespace

SAMPLE_AREA(PromptPictures)
{
    // Below the title bar of the chat room's settings: the captions of its fields, and the foot for OK and Cancel.
    AddPictures(folder, InterfaceFolder("basic_interface"),
                {{.name = "chatwin0_bg.bmp",
                  .size = {280, 103},
                  .kind = Kind::Panel,
                  .parts = {Caption({8, 8}, "Title"), Caption({8, 33}, "Seats"), Caption({150, 33}, "Kind"),
                            Caption({142, 54}, "Key"), Part({0, 76, 280, 27}, Kind::ButtonBar)}}});
    AddCartLooks(folder);
    AddSlotMachine(folder);
    AddBookButtons(folder);
}

} // namespace sample
