// What the desktop tells the main window.
#pragma once

#include "base/Geometry.h"
#include "platform/Key.h"

#include <string>
#include <variant>
#include <vector>

enum class MouseButton { Left, Right, Wheel };

struct KeyDownEvent {
    KeyPress press;
};

struct KeyUpEvent {
    Key key = Key::None;
};

// Finished text, typed or delivered by the input method.
struct TextEvent {
    std::string utf8;
};

// The input method's unfinished text; an empty one ends the composition.
struct CompositionEvent {
    std::string utf8;
    int cursor = 0; // In characters.
};

// The input method's choices; an empty list closes it. Desktops that draw the list themselves never send this.
struct CandidatesEvent {
    std::vector<std::string> utf8;
    int selection = 0;
};

// In pixels of the game screen.
struct MouseMoveEvent {
    Point position;
};

struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool isDown = false;
    bool isDoubleClick = false;
};

struct WheelEvent {
    int notches = 0; // Positive when turned up.
};

struct FocusEvent {
    bool hasFocus = false;
};

struct CloseEvent {};

using WindowEvent = std::variant<KeyDownEvent, KeyUpEvent, TextEvent, CompositionEvent, CandidatesEvent, MouseMoveEvent,
                                 MouseButtonEvent, WheelEvent, FocusEvent, CloseEvent>;
