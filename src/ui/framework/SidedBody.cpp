// Tiling a window's sides.
#include "ui/framework/SidedBody.h"

#include "ui/framework/UIFrameWnd.h"

namespace {

// Fills a window from its title bar down to the 21 pixels kept for the button bar: the colour goes
// first, then the side pictures over its edges, then the bar.
constexpr int kButtonBarHeight = 21;

int BodyBottom(const UIFrameWnd& window)
{
    return window.Height() - kButtonBarHeight;
}

} // namespace

void DrawItemWindowSides(UIFrameWnd& window)
{
    constexpr std::string_view kLeft = "basic_interface\\itemwin_left.bmp";
    constexpr std::string_view kRight = "basic_interface\\itemwin_right.bmp";
    constexpr int kTileHeight = 8;
    const int right = window.Width() - PictureSize(kRight).width;
    // Only a tile's top is tested, so the last pair may start just above the bar's strip and reach
    // into it.
    for (int y = UIFrameWnd::kTitleBarHeight; y < BodyBottom(window); y += kTileHeight) {
        window.DrawPicture({0, y}, kLeft);
        window.DrawPicture({right, y}, kRight);
    }
}

void DrawSidedBody(UIFrameWnd& window)
{
    window.FillRect(Rect::FromEdges(0, UIFrameWnd::kTitleBarHeight, window.Width(), BodyBottom(window)), BodyColour());
    DrawItemWindowSides(window);
    window.DrawButtonBar(2);
}
