// The faces that NPCs show beside their talk, in the illustration folder.
#include "sample/kit/Painter.h"

namespace sample {

SAMPLE_AREA(IllustPictures)
{
    using namespace ink;
    AddPictures(folder, InterfaceFolder("Illust"),
                {
                    {.name = "guide.bmp",
                     .size = {160, 200},
                     .kind = Kind::Card,
                     .label = "Guide Wenna",
                     .glyph = Glyph::Person,
                     .tint = kTeal},
                    {.name = "smith.bmp",
                     .size = {160, 200},
                     .kind = Kind::Card,
                     .label = "Smith Orrin",
                     .glyph = Glyph::Hammer,
                     .tint = kStone},
                });
}

} // namespace sample
