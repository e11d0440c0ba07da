// The plain body of a window between its title bar and a button bar.
#pragma once

class UIFrameWnd;

// The side pictures of the item windows, the body colour between them, and the button bar.
void DrawSidedBody(UIFrameWnd& window);
