// A skin as a player would bring one: "Dusk" gives the windows slate title bars and cooler flat colours.
#include "platform/ImageCodec.h"
#include "sample/generator/Folder.h"
#include "sample/kit/Canvas.h"
#include "sample/kit/Painter.h"

#include <fmt/format.h>

namespace sample {
namespace {

using namespace ink;

constexpr std::string_view kSkin = "skin\\Dusk\\";

void AddSkinPicture(Folder& folder, std::string_view name, const Canvas& canvas)
{
    folder.AddLoose(std::string(kSkin) + std::string(name), EncodeImage(canvas.ToKeyedImage(), ImageFormat::Bmp));
}

void AddSkinBar(Folder& folder, std::string_view stem, int height, Kind kind, Ink tint)
{
    constexpr int kEndWidth = 12, kMiddleWidth = 8;
    for (const auto& [piece, edges] : {std::pair{"left", kRowStart}, {"mid", kRowMiddle}, {"right", kRowEnd}}) {
        const Picture bar{.size = {edges == kRowMiddle ? kMiddleWidth : kEndWidth, height},
                          .kind = kind,
                          .tint = tint,
                          .edges = edges};
        AddSkinPicture(folder, fmt::format("basic_interface\\{}_{}.bmp", stem, piece), Paint(bar));
    }
}

// The same cells as the basic chip, in the colours of evening.
void AddSkinChip(Folder& folder)
{
    constexpr Ink kEvening = kSteel.Lighter(0.55f);
    constexpr Ink kChips[2][8] = {
        {kEvening, kSky.Lighter(0.4f), kSteel.Lighter(0.3f), kSky, kEvening.Lighter(0.5f), kBlue, kNight, kSteel},
        {kBlue, kNight, kSky, kSteel, kStone, kStone, kStone, kStone},
    };
    Canvas chip(32, 8);
    chip.Shade([&](Vec at) { return kChips[int(at.y) / 4][int(at.x) / 4]; });
    AddSkinPicture(folder, "colorchip.bmp", chip);
}

} // namespace

SAMPLE_AREA(PlayerSkins)
{
    // The painter lightens a title bar's tint a good deal, so night is given darker still.
    AddSkinBar(folder, "titlebar", 17, Kind::TitleBar, kNight.Darker(0.9f));
    AddSkinChip(folder);
}

} // namespace sample
