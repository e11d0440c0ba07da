// The keys of the keyboard, by the numbers that scripts and saved hot-key files hold.
#pragma once

// Windows virtual-key numbers.
enum class Key : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Clear = 12,
    Return = 13,
    Shift = 16,
    Control = 17,
    Alt = 18,
    Pause = 19,
    CapsLock = 20,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    PrintScreen = 44,
    Insert = 45,
    Delete = 46,
    // clang-format off
    Digit0 = 48, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 65, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    LeftSystem = 91, RightSystem, Menu,
    Numpad0 = 96, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9,
    Multiply = 106, Add, Separator, Subtract, Decimal, Divide,
    F1 = 112, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    // clang-format on
    NumLock = 144,
    ScrollLock = 145,
    Semicolon = 186,
    Equals = 187,
    Comma = 188,
    Minus = 189,
    Period = 190,
    Slash = 191,
    Backquote = 192,
    LeftBracket = 219,
    Backslash = 220,
    RightBracket = 221,
    Quote = 222,
    InputMethod = 229, // Stands in for any key that the input method took.
};

constexpr int kKeyCount = 256;

// One key going down.
struct KeyPress {
    Key key = Key::None;
    int scanCode = 0;         // PC set 1: where the key lies, whatever the layout (0x10 is a US keyboard's Q).
    bool isFirstPress = true; // False for auto-repeat.
};

// The scan code that a key has on a US keyboard; 0 for keys outside the main block.
int ScanCodeOfKey(Key key);
