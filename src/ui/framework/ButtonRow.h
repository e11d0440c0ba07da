// Describes a picture button, so that a window can list its buttons as a table.
#pragma once

#include "ui/framework/UIWindow.h"

// What follows the stem in a button's picture names. Without a disabled picture, a disabled button looks as ever.
struct ButtonEndings {
    std::string_view normal;
    std::string_view hover;
    std::string_view pressed;
    std::string_view disabled = {};
};

constexpr ButtonEndings kPlainAB{".bmp", "_a.bmp", "_b.bmp"};
constexpr ButtonEndings kOffOn{"_off.bmp", "_on.bmp", "_on.bmp"};
constexpr ButtonEndings kLettersABC{"a.bmp", "b.bmp", "c.bmp"}; // for "_a", "_b" and "_c", end the stem in "_"
constexpr ButtonEndings kDigits123{"1.bmp", "2.bmp", "3.bmp"};
constexpr ButtonEndings kOutOverPress{"_out.bmp", "_over.bmp", "_press.bmp"};
constexpr ButtonEndings kOnePicture{".bmp", ".bmp", ".bmp"};

struct ButtonRow {
    std::string_view picture; // the stem, named from the interface folder: "btn_ok"
    ButtonId id = ButtonId::None;
    Point at = kOffScreen;
    std::string_view tooltip = {};
    int value = 0; // reported after the id
    ButtonEndings endings = kPlainAB;
};
