// The buttons of the strip under the basic window.
#include "sample/kit/Painter.h"

namespace sample {
namespace {

Picture StripButton(std::string name, std::string label)
{
    // The last character of the name alone picks the endings. btn_bank_ is given a.bmp, b.bmp and
    // c.bmp, while btn_battle_field, whose underscores are all inside the name, is given 1.bmp,
    // 2.bmp and 3.bmp like info.
    const Endings endings =
        name.ends_with('_') ? Endings{"a.bmp", "b.bmp", "c.bmp"} : Endings{"1.bmp", "2.bmp", "3.bmp"};
    // The name is moved away here, so the endings must be settled before this statement; a test
    // made afterwards could find an empty name.
    return {
        .name = std::move(name), .size = {55, 22}, .kind = Kind::Button, .label = std::move(label), .endings = endings};
}

} // namespace

SAMPLE_AREA(MenuButtons)
{
    AddPictures(folder, InterfaceFolder("basic_interface"),
                {StripButton("info", "Gear"), StripButton("skill", "Skills"), StripButton("item", "Items"),
                 StripButton("map", "Map"), StripButton("party", "Party"), StripButton("guild", "Guild"),
                 StripButton("quest", "Quests"), StripButton("option", "Menu"), StripButton("booking", "Seek"),
                 StripButton("btn_battle_field", "Battle"), StripButton("btn_bank_", "Bank")});
    AddPicture(folder, InterfaceFolder("replay_interface"), StripButton("rec", "Record"));
    AddPicture(folder, InterfaceFolder("navigation_interface"), StripButton("btn_Navigation_", "Guide"));
}

} // namespace sample
