// The pictures of the party-booking windows: their buttons, the further-results row and the recruiting animation.
#include "sample/kit/Painter.h"

#include <cmath>
#include <string>

namespace sample {
namespace {

constexpr Size kButton{42, 20};

// One recruiting animation: a figure that swings from side to side, frame by frame.
struct Animation {
    // Becomes part of the file names, just before the type number.
    std::string_view word;
    Glyph glyph;
    int frames; // the most that any type of this word shows
    Ink tint;
};

// How many frames a type has files for. The type must be a single digit, as the file name puts a
// literal 0 before it.
struct TypeFrames {
    int type;
    int frames;
};

// Paints a frame once and stores that canvas for every type that still has the frame, so the types
// of a word share their pictures.
void AddAnimation(Folder& folder, const Animation& animation, std::initializer_list<TypeFrames> types)
{
    constexpr float kSwing = 14;
    for (int frame = 0; frame < animation.frames; ++frame) {
        // One whole sine turn over the word's frames lets the loop close without a jump: of six
        // frames, 0 and 3 hang straight, 1 leans by about 12 degrees and 5 by about -12.
        const float degrees = kSwing * std::sin(6.2831853F * static_cast<float>(frame) / animation.frames);
        const Canvas canvas = Paint({.size = {150, 120},
                                     .kind = Kind::Card,
                                     .label = "Party wanted",
                                     .glyph = animation.glyph,
                                     .tint = animation.tint,
                                     .degrees = degrees});
        for (const auto [type, frames] : types) {
            if (frame >= frames)
                continue;
            // For example seekparty\type_00\seekparty_wave_00_0.bmp.
            const std::string name = "seekparty\\type_0" + std::to_string(type) + "\\seekparty_" +
                                     std::string(animation.word) + "_0" + std::to_string(type) + "_" +
                                     std::to_string(frame) + ".bmp";
            AddTexture(folder, InterfaceFolder("basic_interface") + name, canvas);
        }
    }
}

} // namespace

SAMPLE_AREA(BookingPictures)
{
    AddPictures(folder, InterfaceFolder(),
                {
                    {"btn_rewrite", kButton, Kind::Button, "Rewrite"},
                });
    AddPictures(folder, InterfaceFolder("basic_interface"),
                {
                    {.name = "direct_chat.bmp", .size = {56, 20}, .kind = Kind::Button, .label = "Whisper"},
                    {.name = "more_info.bmp", .size = {506, 37}, .kind = Kind::Panel, .label = "More calls..."},
                });
    AddAnimation(folder, {"wave", Glyph::Flag, 6, ink::kSky}, {{0, 6}, {1, 6}});
    // Type 3 takes frames 0 to 11, but its swing is still timed by 18.
    AddAnimation(folder, {"march", Glyph::People, 18, ink::kGold}, {{2, 18}, {3, 12}});
    AddAnimation(folder, {"cheer", Glyph::Star, 12, ink::kGreen}, {{4, 12}});
}

} // namespace sample
