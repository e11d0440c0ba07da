// Positions on the real screen.
#include "ui/framework/ScreenLayout.h"

#include "graphics/CRenderer.h"

namespace {

constexpr Size kLayoutScreen{640, 480};

} // namespace

Size ScreenSize()
{
    return Renderer().ScreenSize();
}

bool IsOnScreen(const Rect& rect)
{
    // In 64 bits, since the rectangle may come from a damaged settings file.
    const Size screen = ScreenSize();
    return rect.x >= 0 && rect.y >= 0 && int64_t{rect.x} + rect.width <= screen.width &&
           int64_t{rect.y} + rect.height <= screen.height;
}

int CenterToScreenX(int x)
{
    return x + (ScreenSize().width - kLayoutScreen.width) / 2;
}

int CenterToScreenY(int y)
{
    return y + (ScreenSize().height - kLayoutScreen.height) / 2;
}

int ScaleToScreenWidth(int value)
{
    return value * ScreenSize().width / kLayoutScreen.width;
}

int ScaleToScreenHeight(int value)
{
    return value * ScreenSize().height / kLayoutScreen.height;
}

Point MessageBoxPosition()
{
    return {CenterToScreenX(185), CenterToScreenY(180)};
}
