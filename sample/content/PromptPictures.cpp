// The pictures of the small set-up and question windows.
#include "sample/kit/Painter.h"

namespace sample {

SAMPLE_AREA(PromptPictures)
{
    // Below the title bar of the chat room's settings: the captions of its fields, and the foot for OK and Cancel.
    AddPictures(folder, InterfaceFolder("basic_interface"),
                {{.name = "chatwin0_bg.bmp",
                  .size = {280, 103},
                  .kind = Kind::Panel,
                  .parts = {Caption({8, 8}, "Title"), Caption({8, 33}, "Seats"), Caption({150, 33}, "Kind"),
                            Caption({142, 54}, "Key"), Part({0, 76, 280, 27}, Kind::ButtonBar)}}});
}

} // namespace sample
