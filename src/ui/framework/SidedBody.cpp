// Tiling a window's sides.
#include "ui/framework/SidedBody.h"

#include "ui/framework/UIFrameWnd.h"

void DrawSidedBody(UIFrameWnd& window)
{
    constexpr std::string_view kLeft = "basic_interface\\itemwin_left.bmp";
    constexpr std::string_view kRight = "basic_interface\\itemwin_right.bmp";
    constexpr int kTileHeight = 8;
    constexpr int kButtonBarHeight = 21;
    const Rect body =
        Rect::FromEdges(0, UIFrameWnd::kTitleBarHeight, window.Width(), window.Height() - kButtonBarHeight);
    window.FillRect(body, BodyColour());
    for (int y = body.y; y < body.Bottom(); y += kTileHeight) {
        window.DrawPicture({0, y}, kLeft);
        window.DrawPicture({body.width - PictureSize(kRight).width, y}, kRight);
    }
    window.DrawButtonBar(2);
}
