// The player's screenshots.
#pragma once

#include <string_view>

class Image;

// Stamps the frame with the caption and the player's id code, saves it under the next free number in "ScreenShot"
// and tells the chat how that went.
void WriteScreenShot(const Image& frame, std::string_view caption);
