// Boxes, pictures and text laid straight on the screen, above the scene and in the order they are queued.
#pragma once

#include "base/Colour.h"
#include "base/Geometry.h"

#include <string_view>

class CTexture;

// These draw nothing when the colour has no alpha.
void DrawScreenBox(int x, int y, int width, int height, Argb colour);
void DrawScreenTexture(int x, int y, int width, int height, Argb colour, const CTexture* texture);
// A strip between two points, with the texture's left edge at the first.
void DrawScreenTextureRotated(float x1, float y1, float x2, float y2, float width, const CTexture* texture,
                              Argb colour);

// One line in the standard font.
void DrawScreenText(int x, int y, std::string_view text, Bgr colour);
Size GetScreenTextExtent(std::string_view text, int fontType = 0, int height = 12, bool isBold = false);
