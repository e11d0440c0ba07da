// The pictures of the replay windows: the playback bar, the recording bar and the chooser's server button.
#include "sample/kit/Painter.h"

#include <fmt/format.h>

namespace sample {
namespace {

constexpr Size kBarButton{44, 20};
constexpr Size kRecButton{24, 24};

// The replay buttons have one picture at rest and one pressed: the stem with "a.bmp" and "b.bmp".
void AddReplayButton(std::vector<Picture>& pictures, const std::string& stem, Size size, std::string label,
                     Glyph glyph = Glyph::None, Ink tint = {})
{
    for (const State state : {State::Normal, State::Pressed}) {
        pictures.push_back({.name = stem + (state == State::Normal ? "a.bmp" : "b.bmp"),
                            .size = size,
                            .kind = Kind::Button,
                            .label = label,
                            .glyph = glyph,
                            .tint = tint,
                            .state = state});
    }
}

} // namespace

SAMPLE_AREA(ReplayPictures)
{
    std::vector<Picture> pictures{
        {.name = "replay_base.bmp", .size = {197, 138}, .kind = Kind::Window, .label = "Replay", .index = 52},
        {"btn_selectserver", {42, 20}, Kind::Button, "Servers"},
    };
    AddReplayButton(pictures, "replay_start_", kBarButton, "Play", Glyph::Forward);
    AddReplayButton(pictures, "replay_pause_", kBarButton, "Pause", Glyph::Pause);
    AddReplayButton(pictures, "replay_stop_", kBarButton, "Again", Glyph::Rewind);
    AddReplayButton(pictures, "replay_end_", kBarButton, "Leave", Glyph::Close);
    AddReplayButton(pictures, "replay_speedadd_", kBarButton, "Faster", Glyph::Plus);
    AddReplayButton(pictures, "replay_speedmin_", kBarButton, "Slower", Glyph::Minus);

    AddReplayButton(pictures, "btn_start_", kRecButton, "", Glyph::Dot, ink::kRed);
    AddReplayButton(pictures, "btn_stop_", kRecButton, "", Glyph::Stop);
    AddReplayButton(pictures, "btn_save_", kRecButton, "", Glyph::Gear);
    AddReplayButton(pictures, "btn_setup_", kRecButton, "", Glyph::Left);
    AddReplayButton(pictures, "btn_close_", kRecButton, "", Glyph::Close);
    // A light that pulses while a recording runs, and the sign of the options.
    for (int step = 1; step <= 4; ++step) {
        pictures.push_back({.name = fmt::format("replay_recrun_{}.bmp", step),
                            .size = kRecButton,
                            .kind = Kind::Badge,
                            .glyph = Glyph::Dot,
                            .tint = step % 2 == 1 ? ink::kRed : ink::kRose});
    }
    pictures.push_back({.name = "replay_recrun_5.bmp", .size = kRecButton, .kind = Kind::Badge, .glyph = Glyph::Gear});
    AddPictures(folder, InterfaceFolder("replay_interface"), pictures);
}

} // namespace sample
