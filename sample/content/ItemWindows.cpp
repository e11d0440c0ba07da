// The pictures of the item windows: descriptions, equipment, shops and the storage.
#include "base/CodePage.h"
#include "sample/kit/Painter.h"
#include "sample/kit/SpriteBuilder.h"

#include <fmt/format.h>

namespace sample {
namespace {

using namespace ink;

// Item window pictures are made in three groups: descriptions, equipment, and shops with storage,
// and the area at the end runs them one after the other on the same folder. Most are descriptions
// that the kit paints, but the description sheets and the nodding book are drawn on canvases here.
// Several sets must fit together at their edges, so their sizes and edge flags are worked out from
// rows, columns or name letters and should be changed as a set.
constexpr Size kButton{42, 20};
constexpr Size kCardSlot{24, 24};
constexpr Ink kComparisonBlue = kSky.Lighter(0.6f);

// The sheet is left empty but for a rule one pixel high, from x 90 to 272 and y 26 to 27, near the
// bottom of its 28 pixels. The tint of the rule is all that differs between the two callers.
void AddDescriptionSheet(Folder& folder, std::string name, Ink rule)
{
    Canvas sheet(280, 28);
    sheet.Fill(Shape::Path("M90 26 L272 26 272 27 90 27 Z"), rule);
    AddTexture(folder, InterfaceFolder("basic_interface") + name, sheet);
}

// A book that nods, for the two reading buttons.
void AddReadingSprite(Folder& folder)
{
    SpriteBuilder sprite;
    ACT_ACTION action;
    // The upright pose comes twice so that the book passes through the middle on its way back.
    // With only three poses it would jump from one side to the other when the action repeats.
    for (float degrees : {0.0f, 8.0f, 0.0f, -8.0f}) {
        Canvas frame(22, 22);
        DrawGlyph(frame, Glyph::Book, {11, 11}, 20, {}, degrees);
        action.motions.emplace_back().layers.push_back(sprite.AddImage(frame, {11, 11}));
    }
    sprite.AddAction(action);
    sprite.AddTo(folder, "book\\책읽기"_ko);
}

void AddDescriptions(Folder& folder)
{
    AddDescriptionSheet(folder, "collection_bg.bmp", kBrass);
    AddDescriptionSheet(folder, "collection_Coparison_bg.bmp", kSky);
    AddReadingSprite(folder);
    AddPicture(folder, InterfaceFolder(), {"btn_view", kButton, Kind::Button, "View"});
    // The stem is put directly before the file name, so it may be a folder or a folder with a
    // prefix: the second one gives coparison_empty_card_slot.bmp. Both windows get the same two
    // slots.
    for (const std::string& stem : {InterfaceFolder(), InterfaceFolder("basic_interface") + "coparison_"}) {
        AddTexture(folder, stem + "empty_card_slot.bmp", Paint({"", kCardSlot, Kind::Slot, "", Glyph::Card}));
        AddTexture(folder, stem + "disable_card_slot.bmp", Paint({"", kCardSlot, Kind::Slot, "", Glyph::Ban}));
    }
    const std::string under = InterfaceFolder("basic_interface");
    AddPicture(folder, under, {"btn_coparison_resize.bmp", {13, 13}, Kind::Symbol, "", Glyph::Grip, kSky});
    // These are the eight pieces around a box. The first letter is the column and the second the
    // row, and an 'm' adds no edge in either place: "lu" has the left and top edges, "mu" only the
    // top, "rm" only the right. There is no centre piece.
    for (const std::string_view piece : {"lu", "mu", "ru", "lm", "rm", "ld", "md", "rd"}) {
        const int edges = (piece[0] == 'l' ? kLeftEdge : 0) | (piece[0] == 'r' ? kRightEdge : 0) |
                          (piece[1] == 'u' ? kTopEdge : 0) | (piece[1] == 'd' ? kBottomEdge : 0);
        AddPicture(folder, under,
                   {.name = fmt::format("sysbox_coparison_{}.bmp", piece),
                    .size = {14, 14},
                    .kind = Kind::Panel,
                    .tint = kComparisonBlue,
                    .edges = edges});
    }
}

// `top` is where the first row of slots begins.
Picture EquipmentSheet(std::string name, int top, Ink stage)
{
    using enum Glyph;
    // Both lists are read by row, so they need five entries each, from top to bottom.
    constexpr Glyph kLeft[] = {Helmet, Smile, Sword, Cloak, Ring};
    constexpr Glyph kRight[] = {Eye, Armour, Shield, Boot, Amulet};
    // Five rows of 26 pixels make the 130 below `top`. With `top` at 3 the sheet is 133 high, and
    // the last row starts at 3 + 104 = 107 and ends exactly at the bottom.
    Picture sheet{.name = std::move(name), .size = {280, top + 130}, .kind = Kind::Window, .edges = kColumnMiddle};
    // The stage between the columns is 126 high and starts two pixels down, which leaves two
    // pixels free below it as well.
    sheet.parts.push_back(Part({109, top + 2, 60, 126}, Kind::Field, "", None, stage));
    for (int row = 0; row < 5; ++row) {
        sheet.parts.push_back(Part({5, top + 26 * row, 26, 26}, Kind::Slot, "", kLeft[row]));
        sheet.parts.push_back(Part({250, top + 26 * row, 26, 26}, Kind::Slot, "", kRight[row]));
    }
    return sheet;
}

// The title bar, the sheets and the button bar are all 280 wide, so that they line up when
// stacked.
void AddEquipment(Folder& folder)
{
    AddPictures(
        folder, InterfaceFolder("basic_interface"),
        {
            {"titlebar_fix.bmp", {280, 17}, Kind::TitleBar},
            EquipmentSheet("equipwin_bg.bmp", 0, kParchment),
            EquipmentSheet("equipwin_bg2.bmp", 0, kSeaGlass.Lighter(0.5f)),
            EquipmentSheet("equipwin_special.bmp", 3, kRed.Lighter(0.8f)),
            {.name = "equipwin_bg3.bmp", .size = {280, 20}, .kind = Kind::ButtonBar},
            {"item_invert.bmp", {28, 18}, Kind::Frame, "", Glyph::None, kOrange},
            {"btn_off.bmp", {36, 18}, Kind::Button, "Off"},
            {.name = "btn_items", .size = {28, 18}, .kind = Kind::Button, .glyph = Glyph::Cart, .endings = kOffAndOn},
        });
}

void AddShopsAndStorage(Folder& folder)
{
    AddPictures(folder, InterfaceFolder(),
                {
                    {"btn_buy", kButton, Kind::Button, "Buy"},
                    {"btn_sell", kButton, Kind::Button, "Sell"},
                    {"btn_exchange", kButton, Kind::Button, "Trade"},
                    {"btn_sort", kButton, Kind::Button, "Sort"},
                    {"btn_find", kButton, Kind::Button, "Find"},
                });
    // The names are Korean file names and must match exactly; the glyph is what tells the
    // categories apart on a square of 23 pixels.
    const std::pair<std::string, Glyph> categories[] = {
        {"소비"_ko, Glyph::Potion},  {"캐시"_ko, Glyph::Coin}, {"방어구"_ko, Glyph::Armour}, {"무기"_ko, Glyph::Sword},
        {"투사체"_ko, Glyph::Arrow}, {"카드"_ko, Glyph::Card}, {"기타"_ko, Glyph::Ore},
    };
    // Each category gives two files of one size: "-1" is a teal badge and "-2" a plain button with
    // the same glyph. Seven categories make fourteen files.
    for (const auto& [name, glyph] : categories) {
        AddPictures(folder, InterfaceFolder("basic_interface"),
                    {{name + "-1.bmp", {23, 23}, Kind::Badge, "", glyph, kTeal},
                     {name + "-2.bmp", {23, 23}, Kind::Button, "", glyph}});
    }
}

} // namespace

SAMPLE_AREA(ItemWindows)
{
    AddDescriptions(folder);
    AddEquipment(folder);
    AddShopsAndStorage(folder);
}

} // namespace sample
