// The pictures of the quest book, the quest tracker, the quest list and the quest details.
#include "sample/kit/Painter.h"

namespace sample {
namespace {

using namespace ink;

// The quest book's frame is cut from two bars: 12 pixels at each end and a middle of 5 that repeats.
std::vector<Picture> BookBars()
{
    // Ends up with six pictures: two bars of three pieces each.
    std::vector<Picture> bars;
    // The stem is a std::string so that the loop can append to it with +; two plain literals could
    // not be joined that way. The height is given once per bar, so its three pieces line up.
    const struct {
        std::string stem;
        Kind kind;
        int height;
    } rows[] = {{"skill_upbar", Kind::TitleBar, 20}, {"skill_botbar", Kind::ButtonBar, 32}};
    for (const auto& [stem, kind, height] : rows) {
        bars.push_back({.name = stem + "_left.bmp", .size = {12, height}, .kind = kind, .edges = kRowStart});
        bars.push_back({.name = stem + "_mid.bmp", .size = {5, height}, .kind = kind, .edges = kRowMiddle});
        bars.push_back({.name = stem + "_right.bmp", .size = {12, height}, .kind = kind, .edges = kRowEnd});
    }
    return bars;
}

// The headers share size and kind and differ in name, index and sky: "ep_hill.bmp" has index 1 and
// a violet sky. The five callers count the index up from 0.
Picture EpisodeHeader(std::string name, int index, Ink sky)
{
    return {.name = std::move(name), .size = {180, 28}, .kind = Kind::Scenery, .tint = sky, .index = index};
}

} // namespace

// Fills two folders, first "basic_interface" with the frame, windows and buttons, then "questitem"
// with the pages and headers of the book.
SAMPLE_AREA(QuestPictures)
{
    // Not const, because the other pictures of the same folder are appended to it.
    std::vector<Picture> basic = BookBars();
    // Go by the kind here, not by the name: grp_leader.bmp is the ticked check box and
    // grp_stun.bmp the empty one, and txtup_btn_a.bmp shows an arrow to the right. Names without
    // an extension get theirs from their endings, so "que_btn_" stands for three files.
    const std::vector<Picture> more = {
        {.name = "txtdown_btn_a.bmp", .size = {18, 9}, .kind = Kind::Symbol, .glyph = Glyph::Down},
        {.name = "txtup_btn_a.bmp", .size = {18, 9}, .kind = Kind::Symbol, .glyph = Glyph::Right},
        {.name = "grp_leader.bmp", .size = {14, 14}, .kind = Kind::CheckBox, .on = true},
        {.name = "grp_stun.bmp", .size = {14, 14}, .kind = Kind::CheckBox},
        {.name = "questInfoBackGround.bmp",
         .size = {383, 370},
         .kind = Kind::Panel,
         .parts = {Part({80, 34, 284, 192}, Kind::Field), Part({8, 264, 284, 72}, Kind::Field)}},
        {.name = "quest_window.bmp",
         .size = {350, 375},
         .kind = Kind::Window,
         .label = "Quest",
         .index = 40,
         .parts = {Part({18, 18, 36, 36}, Kind::Slot), Caption({21, 115}, "Description"), Caption({21, 265}, "Summary"),
                   Part({38, 340, 124, 18}, Kind::Field, {}, Glyph::None, kNight), Caption({186, 344}, "Hunted")}},
        {.name = "que_close", .size = {11, 11}, .kind = Kind::RoundButton, .glyph = Glyph::Close, .endings = kOffAndOn},
        {.name = "que_btn_",
         .size = {16, 16},
         .kind = Kind::Button,
         .glyph = Glyph::Down,
         .endings = {"a.bmp", "b.bmp", "c.bmp"}},
        {.name = "nc_quest_On.bmp", .size = {43, 43}, .kind = Kind::Badge, .glyph = Glyph::Scroll, .tint = kBrass},
    };
    // Must come before the call below, which adds both lists at once.
    basic.insert(basic.end(), more.begin(), more.end());
    AddPictures(folder, InterfaceFolder("basic_interface"), basic);

    // The page shown while no quest is chosen has the same 383 by 370 as questInfoBackGround.bmp,
    // so the two can take each other's place.
    AddPictures(folder, InterfaceFolder("questitem"),
                {
                    {.name = "main_sample_title.bmp",
                     .size = {574, 367},
                     .kind = Kind::Panel,
                     .label = "The Quest Book",
                     .parts = {Part({40, 36, 494, 140}, Kind::Scenery, "Tarnwick", Glyph::None, kSky)}},
                    {.name = "shortcut_1.bmp", .size = {56, 24}, .kind = Kind::Button, .label = "Go"},
                    {.name = "questInfoBackGround_NO.bmp",
                     .size = {383, 370},
                     .kind = Kind::Panel,
                     .label = "Choose a quest on the left",
                     .glyph = Glyph::Book},
                    EpisodeHeader("ep_tarn.bmp", 0, kSky),
                    EpisodeHeader("ep_hill.bmp", 1, kViolet),
                    EpisodeHeader("ep_recommend.bmp", 2, kGold),
                    EpisodeHeader("ep_town.bmp", 3, kSeaGlass),
                    EpisodeHeader("ep_festival.bmp", 4, kRose),
                });
}

} // namespace sample
