// The faces that NPCs show beside their talk, in the illustration folder; the guide's is drawn with the townsfolk. The
// pet window shows a pet's picture beside its values, in the room left of them.
#include "sample/kit/Painter.h"

namespace sample {

SAMPLE_AREA(IllustPictures)
{
    using namespace ink;
    AddPictures(folder, InterfaceFolder("Illust"),
                {
                    {.name = "smith.bmp",
                     .size = {160, 200},
                     .kind = Kind::Card,
                     .label = "Smith Orrin",
                     .glyph = Glyph::Hammer,
                     .tint = kStone},
                    {.name = "pet_mossling.bmp",
                     .size = {90, 130},
                     .kind = Kind::Card,
                     .label = "Mossling",
                     .glyph = Glyph::Leaf,
                     .tint = kGreen},
                });
}

} // namespace sample
