// The tables from SDL's keys to virtual-key numbers and scan codes.
#include "platform/KeyMap.h"

#include <SDL.h>

namespace {

using enum Key;

// Holds only within a run of consecutive numbers in Key, such as the letters: Offset(A, 2) is C.
Key Offset(Key first, int steps)
{
    return static_cast<Key>(static_cast<int>(first) + steps);
}

struct PlacedKey {
    SDL_Scancode place;
    Key key;
};

// The keys that fall outside the runs KeyAtPlace works out by counting. Digit0 and Numpad0 are
// here because SDL puts 0 after 9. Both Enter keys, and the left and right Shift, Control and Alt,
// fold into one key each; the system keys stay apart.
constexpr PlacedKey kPlacedKeys[] = {
    {SDL_SCANCODE_0, Digit0},
    {SDL_SCANCODE_RETURN, Return},
    {SDL_SCANCODE_KP_ENTER, Return},
    {SDL_SCANCODE_ESCAPE, Escape},
    {SDL_SCANCODE_BACKSPACE, Backspace},
    {SDL_SCANCODE_TAB, Tab},
    {SDL_SCANCODE_SPACE, Space},
    {SDL_SCANCODE_MINUS, Minus},
    {SDL_SCANCODE_EQUALS, Equals},
    {SDL_SCANCODE_LEFTBRACKET, LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, RightBracket},
    {SDL_SCANCODE_BACKSLASH, Backslash},
    {SDL_SCANCODE_SEMICOLON, Semicolon},
    {SDL_SCANCODE_APOSTROPHE, Quote},
    {SDL_SCANCODE_GRAVE, Backquote},
    {SDL_SCANCODE_COMMA, Comma},
    {SDL_SCANCODE_PERIOD, Period},
    {SDL_SCANCODE_SLASH, Slash},
    {SDL_SCANCODE_CAPSLOCK, CapsLock},
    {SDL_SCANCODE_PRINTSCREEN, PrintScreen},
    {SDL_SCANCODE_SCROLLLOCK, ScrollLock},
    {SDL_SCANCODE_PAUSE, Pause},
    {SDL_SCANCODE_INSERT, Insert},
    {SDL_SCANCODE_HOME, Home},
    {SDL_SCANCODE_PAGEUP, PageUp},
    {SDL_SCANCODE_DELETE, Delete},
    {SDL_SCANCODE_END, End},
    {SDL_SCANCODE_PAGEDOWN, PageDown},
    {SDL_SCANCODE_RIGHT, Right},
    {SDL_SCANCODE_LEFT, Left},
    {SDL_SCANCODE_DOWN, Down},
    {SDL_SCANCODE_UP, Up},
    {SDL_SCANCODE_NUMLOCKCLEAR, NumLock},
    {SDL_SCANCODE_KP_DIVIDE, Divide},
    {SDL_SCANCODE_KP_MULTIPLY, Multiply},
    {SDL_SCANCODE_KP_MINUS, Subtract},
    {SDL_SCANCODE_KP_PLUS, Add},
    {SDL_SCANCODE_KP_0, Numpad0},
    {SDL_SCANCODE_KP_PERIOD, Decimal},
    {SDL_SCANCODE_APPLICATION, Menu},
    {SDL_SCANCODE_LCTRL, Control},
    {SDL_SCANCODE_RCTRL, Control},
    {SDL_SCANCODE_LSHIFT, Shift},
    {SDL_SCANCODE_RSHIFT, Shift},
    {SDL_SCANCODE_LALT, Alt},
    {SDL_SCANCODE_RALT, Alt},
    {SDL_SCANCODE_LGUI, LeftSystem},
    {SDL_SCANCODE_RGUI, RightSystem},
};

// What Numpad0 to Numpad9 are while Num Lock is off.
constexpr Key kNumpadArrows[] = {Insert, End, Down, PageDown, Left, Clear, Right, Home, Up, PageUp};

// A row of the main block; its scan codes count up from the first.
struct KeyRow {
    int firstScanCode;
    Key keys[12];
};

// The last row names eleven keys, so its twelfth is zero-filled and reads as None.
constexpr KeyRow kKeyRows[] = {
    {0x02, {Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0, Minus, Equals}},
    {0x10, {Q, W, E, R, T, Y, U, I, O, P, LeftBracket, RightBracket}},
    {0x1e, {A, S, D, F, G, H, J, K, L, Semicolon, Quote, Backquote}},
    {0x2b, {Backslash, Z, X, C, V, B, N, M, Comma, Period, Slash}},
};

// The key that a US keyboard has at this place.
Key KeyAtPlace(SDL_Scancode place)
{
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z)
        return Offset(A, place - SDL_SCANCODE_A);
    if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9)
        return Offset(Digit1, place - SDL_SCANCODE_1);
    if (place >= SDL_SCANCODE_F1 && place <= SDL_SCANCODE_F12)
        return Offset(F1, place - SDL_SCANCODE_F1);
    if (place >= SDL_SCANCODE_KP_1 && place <= SDL_SCANCODE_KP_9)
        return Offset(Numpad1, place - SDL_SCANCODE_KP_1);
    // A place in neither the runs nor the table, such as F13, ends up as None.
    for (const PlacedKey& row : kPlacedKeys) {
        if (row.place == place)
            return row.key;
    }
    return None;
}

// Latin letters follow the layout; all else goes by place, so that hot keys work on a Russian or Thai layout too.
Key KeyOfLayout(const SDL_Keysym& keysym, Key placed)
{
    // On a French layout the key at the US keyboard's Q types a, and so becomes A.
    if (keysym.sym >= SDLK_a && keysym.sym <= SDLK_z)
        return Offset(A, keysym.sym - SDLK_a);
    if (keysym.sym == SDLK_COMMA)
        return Comma; // lies on a letter's place in the French layout
    if (keysym.sym == SDLK_MODE)
        return None; // AltGr only shifts characters
    // With Num Lock off the keypad acts as arrows: Numpad7 picks entry 7, which is Home.
    if (!(keysym.mod & KMOD_NUM)) {
        if (placed >= Numpad0 && placed <= Numpad9)
            return kNumpadArrows[static_cast<int>(placed) - static_cast<int>(Numpad0)];
        if (placed == Decimal)
            return Delete;
    }
    return placed;
}

} // namespace

// Finds the key's row and counts on from its first code: T is the fifth key of the row at 0x10,
// hence 0x14.
int ScanCodeOfKey(Key key)
{
    // Without this, None would match the empty twelfth place of the last row and come out as 0x36.
    if (key == None)
        return 0;
    for (const KeyRow& row : kKeyRows) {
        int scanCode = row.firstScanCode;
        for (Key rowKey : row.keys) {
            if (rowKey == key)
                return scanCode;
            ++scanCode;
        }
    }
    return 0;
}

// The scan code comes from the place, not from the layout's key: a French A gives Key::A with
// 0x10, the code of Q. isFirstPress keeps its default of true, since a keysym does not tell a
// repeat; the caller has to clear it.
KeyPress TranslateKeysym(const SDL_Keysym& keysym)
{
    const Key placed = KeyAtPlace(keysym.scancode);
    return {.key = KeyOfLayout(keysym, placed), .scanCode = ScanCodeOfKey(placed)};
}
