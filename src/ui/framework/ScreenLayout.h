// Fits positions laid out for a 640 x 480 screen to the real one.
#pragma once

#include "base/Geometry.h"

Size ScreenSize();
bool IsOnScreen(const Rect& rect); // all of it

int CenterToScreenX(int x);
int CenterToScreenY(int y);
int ScaleToScreenWidth(int value);
int ScaleToScreenHeight(int value);

// Where message boxes and prompts stand, whatever their size.
Point MessageBoxPosition();
