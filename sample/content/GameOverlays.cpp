// What the in-game mode draws over the scene: the minimap's marks, and the large digits of ranks and timers.
#include "base/CodePage.h"
#include "sample/kit/Painter.h"
#include "sample/kit/SpriteBuilder.h"

#include <fmt/format.h>

namespace sample {
namespace {

using namespace ink;

// Text and glyphs are drawn on canvases and become either sprites or plain pictures. For a sprite,
// the lettering is painted once, stored as an image, and returned as a layer that places it by its
// middle; the callers wrap that layer in motions and actions, then add the finished sprite to the
// folder. The map and quest marks skip the sprites and go straight in as pictures.
ACT_LAYER AddLettering(SpriteBuilder& sprite, std::string_view text, Size size, Ink ink)
{
    const Point middle{size.width / 2, size.height / 2};
    Canvas canvas(size.width, size.height);
    canvas.Text(text, {size.width / 2.0f, size.height / 2.0f},
                {.height = size.height * 4 / 5, .ink = ink, .bold = true, .outline = kNight});
    return sprite.AddImage(canvas, middle, SpriteType::TrueColour);
}

// An action for each glyph.
void AddFont(Folder& folder, std::string_view name, std::string_view glyphs, Size size, Ink ink)
{
    SpriteBuilder sprite;
    // The order of the glyphs is the order of the actions: digit d is action d, and the colon or
    // slash at the end of the string is action 10. The text is cut byte by byte, so it must hold
    // single-byte characters only.
    for (size_t i = 0; i < glyphs.size(); ++i)
        sprite.AddAction({.motions = {{{AddLettering(sprite, glyphs.substr(i, 1), size, ink)}}}});
    sprite.AddTo(folder, "이팩트\\"_ko + std::string(name));
}

// It fades in, stands, and fades out.
void AddBanner(Folder& folder)
{
    constexpr int kMotions = 40;
    constexpr int kAlphaStep = 50;
    SpriteBuilder sprite;
    ACT_LAYER layer = AddLettering(sprite, "You lead the field", {340, 36}, kGold);
    ACT_ACTION action;
    for (int motion = 0; motion < kMotions; ++motion) {
        // The smaller distance to either end sets the opacity, so the fade is symmetrical. Motion
        // 0 has 1 * 50 = 50, motion 4 has 250, motions 5 to 34 are capped at 255, and motion 39 is
        // back at 50. Only the layer's colour changes; all forty motions share one image.
        layer.colour = layer.colour.WithAlpha(std::min(255, kAlphaStep * std::min(motion + 1, kMotions - motion)));
        action.motions.push_back({{layer}});
    }
    sprite.AddAction(action);
    sprite.AddTo(folder, "이팩트\\TimeAttack"_ko);
}

// Marks are always 12 by 12, like the arrow drawn by hand below.
Picture Mark(std::string name, Glyph glyph, Ink tint)
{
    return {.name = std::move(name), .size = {12, 12}, .kind = Kind::Icon, .glyph = glyph, .tint = tint};
}

} // namespace

SAMPLE_AREA(GameOverlays)
{
    AddFont(folder, "TimeFont", "0123456789:", {44, 60}, kPaper);
    AddFont(folder, "RankFont", "0123456789/", {30, 40}, kGold);
    AddBanner(folder);

    Canvas arrow(12, 12);
    // The tip is at the top middle and the notch at the bottom, so the arrow points straight up
    // when it is not turned.
    arrow.Solid(Shape::Path("M6 0.5 L11 11.5 6 8.5 1 11.5 Z"), kWhite, 0.9f);
    AddTexture(folder, InterfaceFolder("map") + "map_arrow.bmp", arrow);
    AddPicture(folder, InterfaceFolder("map"), Mark("bossmonster.bmp", Glyph::Skull, kRed));

    const std::string basic = InterfaceFolder("basic_interface");
    AddPictures(folder, basic,
                {
                    Mark("quest_arrow1.bmp", Glyph::Left, kGold),
                    Mark("quest_arrow2.bmp", Glyph::Right, kGold),
                    Mark("quest_arrow3.bmp", Glyph::Up, kGold),
                    Mark("quest_arrow4.bmp", Glyph::Down, kGold),
                    Mark("search_store.bmp", Glyph::Coin, kGold),
                });
    // The number is part of the file name and follows the order of the tints: quest_1 is gold,
    // quest_2 green, quest_3 violet.
    int icon = 1;
    for (Ink tint : {kGold, kGreen, kViolet})
        AddPicture(folder, basic, Mark(fmt::format("quest_{}.bmp", icon++), Glyph::Diamond, tint));
}

} // namespace sample
