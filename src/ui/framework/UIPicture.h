// The interface's pictures and palette, as the current skin and language provide them.
//
// A picture is named from the interface folder ("basic_interface\\arw_right.bmp"); a name that already starts with
// that folder is taken as it is. Keep names, not pointers: a change of skin unloads every bitmap.
#pragma once

#include "base/Colour.h"
#include "base/Geometry.h"

#include <string>
#include <string_view>

class CBitmapRes;

// The name with the interface folder in front.
std::string UIPath(std::string_view name);

// Null, and 0 x 0, for an empty name and a missing picture.
CBitmapRes* FindPicture(std::string_view name);
Size PictureSize(std::string_view name);

// A pixel of the skin's palette picture.
Bgr GetColorChip(int column, int row);

// The cell that window bodies are filled with.
inline Bgr BodyColour()
{
    return GetColorChip(2, 2);
}
