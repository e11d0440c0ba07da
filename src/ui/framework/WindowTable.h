// How the window of each id is made: what becomes of an open one, and a new one's size, place and saved layout.
#pragma once

#include "base/Geometry.h"
#include "ui/framework/SavedLayout.h"
#include "ui/framework/WindowId.h"

#include <optional>
#include <span>

// What MakeWindow does when the id's window is open already.
enum class MakeKind {
    Single,   // shows it
    AsItIs,   // gives it, shown or not
    Once,     // gives null
    Toggle,   // closes it and gives null
    Replace,  // closes it and builds another
    Further,  // builds another beside it
    Scripted, // as Single, but the layout script gives the size and place
};

// One coordinate of a place.
struct ScreenCoord {
    enum class Rule {
        Fixed,
        Centred,    // laid out for 640 x 480, and moved with the middle of the screen
        Scaled,     // laid out for 640 x 480, and stretched with the screen
        FromMiddle, // of the screen
        FromHalf,   // the screen's half in floating point, moved and then cut toward zero
        FromEnd,    // the screen's right or bottom edge
        Middle,     // the window lies in the middle of the screen
        End,        // the window lies against the right or bottom edge
    };

    Rule rule = Rule::Fixed;
    int value = 0;
    int shift = 0; // pixels, added last

    constexpr ScreenCoord(int fixed) : value(fixed) {}
    constexpr ScreenCoord(Rule how, int at = 0, int then = 0) : rule(how), value(at), shift(then) {}
    constexpr ScreenCoord operator-(int pixels) const { return {rule, value, shift - pixels}; }
};

struct ScreenPlace {
    ScreenCoord x;
    ScreenCoord y;

    Point For(Size window) const;
};

struct WindowRow {
    enum Flag : unsigned {
        Snaps = 1 << 0,       // joins the group that is dragged with the basic information window
        Reopens = 1 << 1,     // its record remembers that it is open
        LayoutFirst = 1 << 2, // gets its record before it joins the top-level list
        NullLayout = 1 << 3,  // gets ApplyLayout without a record
        Hidden = 1 << 4,      // starts hidden
    };

    WindowId id = WindowId::None;
    MakeKind kind = MakeKind::Single;
    Size size = {};
    std::optional<ScreenPlace> place = {}; // without one it stays at 0, 0 until it places itself
    LayoutId layout = LayoutId::None;
    unsigned flags = 0;
    WindowId opens = WindowId::None; // made along with it
    WindowId closes = WindowId::None;
};

// Null for an id that makes no window of its own.
const WindowRow* FindWindowRow(WindowId id);
std::span<const WindowRow> WindowRows();
