// The one painter of interface and effect pictures. An area lists rows of name, size and kind:
//
//     SAMPLE_AREA(Bank)
//     {
//         AddPictures(folder, InterfaceFolder("bank"), {
//             {"btn_deposit", {56, 20}, Kind::Button, "Deposit"}, // no extension: .bmp, _a.bmp and _b.bmp
//             {.name = "coin.bmp", .size = {24, 24}, .kind = Kind::Icon, .glyph = Glyph::Coin},
//             {.name = "back.bmp", .size = {200, 90}, .kind = Kind::Window, .label = "Bank",
//              .parts = {Caption({8, 28}, "Amount"), Part({60, 26, 130, 18}, Kind::Field)}},
//         });
//     }
#pragma once

#include "sample/generator/Folder.h"
#include "sample/kit/Glyphs.h"

#include <string>
#include <vector>

namespace sample {

enum class Kind {
    // Things to press. They show the label, the glyph or both, and follow `state` and `on`.
    Button,
    RoundButton, // a bead, as on a title bar
    Tab,         // `on` when in front
    TabStrip,    // labels "One|Two|Three" with number `index` in front; a column when taller than wide
    CheckBox,    // the label stands to the right
    Radio,
    Symbol, // a flat glyph or label with nothing behind it: arrows, grips

    // The make-up of windows. Each can be cut into pieces with `edges`.
    Window,    // title bar with the label, body, and a button bar `index` pixels high
    TitleBar,  // 17 pixels high by custom
    ButtonBar, // the foot of a window
    Panel,     // a framed sheet; a label becomes its heading
    Frame,     // a border around nothing, for marking a choice
    Field,     // a sunken box for text and lists
    Slot,      // the hollow that an item rests in, with the glyph as a faint hint
    Fill,      // the tint, or paper, and nothing else
    ScrollTrack,
    ScrollThumb,
    GaugeTrack,
    GaugeFill,

    // Art.
    Caption, // plain text from the left edge, for use as a part
    Heading, // the label as large as fits, outlined: titles, digits
    Icon,    // the glyph alone, or the label: items, markers
    Badge,   // the glyph on a tile in the tint: skills, conditions, emblems
    Card,    // the glyph large and framed, over the label: illustrations
    Scenery, // a landscape, different for each `index`, with the label as its title; the tint colours the sky
    Chart,   // a map of made-up land, different for each `index`

    // Effect textures, white unless tinted and different for each `index`. As ".bmp" they lie on black, to be added.
    Glow,
    Ring,
    Spark,
    Streak, // along the longer side
    Smoke,
    Flame,
    Orb,
    Curtain, // rays that fade upwards and tile sideways, for cones and cylinders
    Lightning,
    MagicCircle,
    Ripples, // tiles both ways; `index` 0 to 31 makes a loop
    Sigil,   // the glyph or label, glowing
};

enum class State { Normal, Hover, Pressed, Disabled };

// The sides on which a picture ends. On the others it runs on, to meet its neighbours without a seam.
enum Edges {
    kNoEdge = 0,
    kLeftEdge = 1,
    kTopEdge = 2,
    kRightEdge = 4,
    kBottomEdge = 8,
    kAllEdges = 15,
    kRowMiddle = kTopEdge | kBottomEdge,
    kRowStart = kRowMiddle | kLeftEdge,
    kRowEnd = kRowMiddle | kRightEdge,
    kColumnMiddle = kLeftEdge | kRightEdge,
    kColumnStart = kColumnMiddle | kTopEdge,
    kColumnEnd = kColumnMiddle | kBottomEdge,
};

// The endings of a button's files, in the order of State.
using Endings = std::vector<std::string>;
inline const Endings kThreeStates{".bmp", "_a.bmp", "_b.bmp"};
inline const Endings kFourStates{".bmp", "_a.bmp", "_b.bmp", "_dis.bmp"};
inline const Endings kOffAndOn{"_off.bmp", "_on.bmp"};

struct Picture {
    std::string name; // ".bmp" is key-coloured and ".tga" has alpha; without an extension, a file for each ending
    Size size;
    Kind kind = Kind::Fill;
    std::string label; // UTF-8
    Glyph glyph = Glyph::None;
    Ink tint; // in place of the kind's own colour
    State state = State::Normal;
    bool on = false;
    int index = 0;
    float degrees = 0; // turns the glyph
    int edges = kAllEdges;
    Endings endings = kThreeStates;
    Point at;                   // of a part, in its picture
    std::vector<Picture> parts; // painted on top
};

Picture Part(Rect area, Kind kind, std::string label = {}, Glyph glyph = Glyph::None, Ink tint = {});
Picture Caption(Point at, std::string text); // as a window would write it there

// Folders under "texture\", with their closing separator.
std::string InterfaceFolder(std::string_view subfolder = {});
std::string EffectFolder();

void AddPicture(Folder& folder, std::string_view under, const Picture& picture);
void AddPictures(Folder& folder, std::string_view under, const std::vector<Picture>& pictures);

// For what no row can say: paint, draw on the result, and add it under "texture\" in the format of its name.
Canvas Paint(const Picture& picture);
void AddTexture(Folder& folder, std::string_view name, const Canvas& canvas);
void AddTexture(Folder& folder, std::string_view name, const Image& image);

} // namespace sample
