// The buttons of the guild window, its helper and its storage log, and two emblems that a guild master may upload.
#include "base/CodePage.h"
#include "platform/ImageCodec.h"
#include "sample/kit/Painter.h"

#include <fmt/format.h>

namespace sample {

// Pictures for the guild, clan and messenger windows are listed as descriptions and handed to the
// painting kit, folder by folder. The messenger's row is the exception in that its list is built
// in a loop before it is added. The two emblems at the end take another path: they are painted and
// encoded here, then written as loose files, because they are found on disk beside the program.
// The groups do not depend on each other's order.
SAMPLE_AREA(GuildPictures)
{
    constexpr Size kButton{42, 20};
    AddPictures(folder, InterfaceFolder(),
                {
                    {"btn_edit", {36, 16}, Kind::Button, "Edit"},
                    {"btn_disBand", {56, 20}, Kind::Button, "Disband"},
                    {"btn_use", kButton, Kind::Button, "Use"},
                    {"btn_send", kButton, Kind::Button, "Send"},
                });
    // The helper has a folder of its own, so its btn_help does not collide with buttons of the
    // same name elsewhere.
    AddPictures(folder, InterfaceFolder("guild_helper"),
                {
                    {"btn_help", {58, 20}, Kind::Button, "Tips"},
                    {"create_guild", {58, 20}, Kind::Button, "Found"},
                    {"btn_ok", kButton, Kind::Button, "OK"},
                });

    // A name with ".bmp" is one file in one state, while a bare stem such as btn_close leaves the
    // endings to the kit. That is why stickon and stickoff are spelt out: a stem would also claim
    // the states that the chat window supplies.
    AddPictures(folder, InterfaceFolder("basic_interface"),
                {
                    {"btn_close", kButton, Kind::Button, "Close"},
                    // The chat window has the other two states of these.
                    {.name = "stickon.bmp", .size = {11, 11}, .kind = Kind::Button, .glyph = Glyph::Left},
                    {.name = "stickoff.bmp", .size = {11, 11}, .kind = Kind::Button, .glyph = Glyph::Right},
                    {.name = "in.bmp", .size = {12, 12}, .kind = Kind::Icon, .glyph = Glyph::Down, .tint = ink::kGreen},
                    {.name = "out.bmp", .size = {12, 12}, .kind = Kind::Icon, .glyph = Glyph::Up, .tint = ink::kRed},
                });

    // Emblem and illustration 01 belong to the same clan, so they share the teal tint.
    AddPictures(folder, InterfaceFolder("clan_system"),
                {
                    {.name = "clan_emblem01.bmp",
                     .size = {24, 24},
                     .kind = Kind::Badge,
                     .glyph = Glyph::Star,
                     .tint = ink::kTeal},
                    {.name = "clan_illust01.bmp",
                     .size = {170, 140},
                     .kind = Kind::Scenery,
                     .label = "The Tidewardens",
                     .tint = ink::kTeal,
                     .index = 3},
                });
    // This is the picture for having no clan, as its label says, although the file is named after
    // something else. The name must stay as it is, in the Korean code page.
    AddPicture(folder, InterfaceFolder("illust"),
               {.name = "펫_포포링.bmp"_ko,
                .size = {100, 100},
                .kind = Kind::Card,
                .label = "No clan",
                .glyph = Glyph::Flag,
                .tint = ink::kStone});

    // The messenger's buttons, "mesbtn_01" to "mesbtn_09" and "mesbtn_010", over a strip of three pieces.
    constexpr Glyph kMessengerGlyphs[] = {Glyph::Letter, Glyph::Speech, Glyph::Hand, Glyph::Gear,  Glyph::Minus,
                                          Glyph::Key,    Glyph::Lock,   Glyph::Flag, Glyph::Close, Glyph::People};
    std::vector<Picture> messenger;
    // The zero in the format is a literal and not padding: n = 0 gives mesbtn_01, and n = 9 gives
    // mesbtn_010. A width of two would turn the last one into mesbtn_10. The position in the glyph
    // list therefore decides which button gets which glyph.
    for (size_t n = 0; n < std::size(kMessengerGlyphs); ++n)
        messenger.push_back({.name = fmt::format("mesbtn_0{}", n + 1),
                             .size = {24, 20},
                             .kind = Kind::Button,
                             .glyph = kMessengerGlyphs[n]});
    // The strip is 22 pixels high and the buttons 20, which leaves it visible around them. The
    // edges tell the pieces apart: the start and end close the row, and the middle can be repeated
    // between them.
    messenger.push_back({.name = "mesbtn_left.bmp", .size = {7, 22}, .kind = Kind::ButtonBar, .edges = kRowStart});
    messenger.push_back({.name = "mesbtn_mid.bmp", .size = {7, 22}, .kind = Kind::ButtonBar, .edges = kRowMiddle});
    messenger.push_back({.name = "mesbtn_right.bmp", .size = {7, 22}, .kind = Kind::ButtonBar, .edges = kRowEnd});
    AddPictures(folder, InterfaceFolder("basic_interface"), messenger);

    // The folder of emblems beside the program, where a master keeps the pictures to choose from.
    const struct {
        std::string_view name;
        Glyph glyph;
        Ink tint;
    } emblems[] = {{"lion.bmp", Glyph::Shield, ink::kGold}, {"tower.bmp", Glyph::Tower, ink::kGreen}};
    for (const auto& [name, glyph, tint] : emblems) {
        // The description has no name, since Paint only returns a canvas and the path is chosen in
        // the next step.
        const Canvas canvas = Paint({.size = {24, 24}, .kind = Kind::Badge, .glyph = glyph, .tint = tint});
        // AddLoose takes finished bytes, so the canvas has to be turned into a keyed image and
        // encoded as BMP first.
        folder.AddLoose("emblem\\" + std::string(name), EncodeImage(canvas.ToKeyedImage(), ImageFormat::Bmp));
    }
}

} // namespace sample
