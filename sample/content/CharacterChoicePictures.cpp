// The pictures of the rename, rebirth and merge windows, and the slot machine of collection items.
#include "sample/kit/Painter.h"
#include "sample/kit/SpriteBuilder.h"

namespace sample {
namespace {

// A window of the character selection after a merge: the slots of its two rows, each under its tick box.
Picture MergeChoice(std::string name, int columns)
{
    Picture window{.name = std::move(name),
                   .size = {27 + 81 * columns + 27, 400},
                   .kind = Kind::Window,
                   .label = "Choose the characters to keep",
                   .index = 28};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < columns; ++column)
            window.parts.push_back(Part({30 + 81 * column, 92 + 155 * row, 75, 120}, Kind::Field));
    }
    return window;
}

// Three reels, each with the glyph of its place in the cycle.
Canvas SlotFrame(int frame, bool isDrawn)
{
    constexpr Glyph kReels[] = {Glyph::Star, Glyph::Heart, Glyph::Coin,   Glyph::Gem,
                                Glyph::Moon, Glyph::Sun,   Glyph::Flower, Glyph::Bolt};
    constexpr int kLosing = 3, kWinning = 7;
    Canvas machine = Paint({.size = {150, 110}, .kind = Kind::Panel, .label = isDrawn ? "Drawn" : "Spin"});
    for (int reel = 0; reel < 3; ++reel) {
        Glyph glyph = kReels[(frame + 3 * reel) % std::size(kReels)];
        if (isDrawn && frame == kWinning)
            glyph = Glyph::Crown;
        else if (isDrawn && frame == kLosing)
            glyph = reel == 1 ? Glyph::Skull : Glyph::Cloud;
        machine.Draw(Paint({.size = {40, 50}, .kind = Kind::Badge, .glyph = glyph}), 10 + 45 * reel, 40);
    }
    return machine;
}

void AddSlotMachine(Folder& folder)
{
    constexpr int kFrames = 8;
    SpriteBuilder sprite;
    for (bool isDrawn : {false, true}) {
        ACT_ACTION action;
        for (int frame = 0; frame < kFrames; ++frame)
            action.motions.push_back(
                {.layers = {sprite.AddImage(SlotFrame(frame, isDrawn), {75, 55}, SpriteType::TrueColour)}});
        sprite.AddAction(std::move(action));
    }
    sprite.AddTo(folder, "collection_slotmachine");
}

} // namespace

SAMPLE_AREA(CharacterChoicePictures)
{
    AddPictures(folder, InterfaceFolder("login_interface"),
                {
                    {.name = "change_name.bmp",
                     .size = {184, 105},
                     .kind = Kind::Window,
                     .label = "New name",
                     .index = 24,
                     .parts = {Caption({14, 46}, "Name")}},
                    MergeChoice("selCharForIntergration.bmp", 6),
                    MergeChoice("selCharForIntergration2.bmp", 9),
                });
    AddPictures(folder, InterfaceFolder(), {{.name = "win_msgbox1.bmp", .size = {280, 143}, .kind = Kind::Window}});
    AddSlotMachine(folder);
}

} // namespace sample
