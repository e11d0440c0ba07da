// The plain body of a window between its title bar and a button bar.
#pragma once

class UIFrameWnd;

// The side pictures of the item windows, tiled down both edges from the title bar to the button bar.
void DrawItemWindowSides(UIFrameWnd& window);
// Those sides, the body colour between them, and the button bar.
void DrawSidedBody(UIFrameWnd& window);
