// Playing and reading windows without knowing where things lie in them. See docs/testing.md.
#pragma once

#include "support/Harness.h"
#include "ui/framework/UIWindow.h"

// A window, or the id of an open one. The functions below fail the test when it is not there.
struct WindowRef {
    WindowRef(WindowId id);
    WindowRef(UIWindow* given) : window(given) {}
    WindowRef(UIWindow& given) : window(&given) {}

    UIWindow* window;
};

// Both redraw the window and list, in that order, what lies within its edges. A shadow or an outline counts once.
std::vector<std::string> TextsOf(WindowRef window);
std::vector<std::string> PicturesOf(WindowRef window); // file names in lower case, without folders

std::string TooltipText();              // its lines run together; empty while none is shown
Point MiddleOf(const UIWindow& window); // on the screen

// These raise the window and click with the mouse, so a control that is hidden or covered fails the test.
void ClickButton(Harness& client, WindowRef window, ButtonId id);         // any control of that id, at any depth
void ClickText(Harness& client, WindowRef window, std::string_view text); // a menu entry, a list line, a tab

// Expects a message box that holds the text, and presses one of its buttons.
void WhenBox(Harness& client, ButtonId answer, std::string_view text = {});

// Marks one pixel of the window's surface at `spot` (surface coordinates) and expects three frames to leave it, then
// makes the change and expects the next frame to paint over it: a window painted again only when what it shows moves.
void ExpectPaintedOnlyOnChange(Harness& client, UIWindow& window, Point spot, const std::function<void()>& change,
                               std::string_view what);
