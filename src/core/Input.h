// The message pump: takes the main window's events and routes them to the mouse, the windows and the text input.
#pragma once

#include "platform/Key.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

// Whoever gets the keyboard.
class KeyboardReceiver {
public:
    virtual ~KeyboardReceiver() = default;

    // Hot keys and the like. True consumes the key.
    virtual bool OnKeyInput(const KeyPress& press) = 0;
    // A key that OnKeyInput left, unless it came with Alt: it may edit the text being typed.
    virtual void OnEditingKey(const KeyPress&) {}
    // Typed text; Backspace comes as "\b".
    virtual void OnText(std::string_view /*utf8*/) {}

    // The real key behind a Key::InputMethod, just before that is routed.
    virtual void OnKeyStroke(Key) {}
    virtual void OnStartComposition() {}
    virtual void OnComposition(std::string_view /*utf8*/, int /*cursor*/) {}
    // `result` is the finished text; empty for a cancelled composition.
    virtual void OnEndComposition(std::string_view /*result*/) {}
    virtual void OnCandidates(std::span<const std::string> /*utf8*/, int /*selection*/) {}
};

// Returns the previous receiver. With null, keys only change IsKeyDown.
KeyboardReceiver* SetKeyboardReceiver(KeyboardReceiver* receiver);

// Routes every waiting event. A handler may call it again from a modal loop.
void ProcessMessages();

// As of the event being routed.
bool IsKeyDown(Key key);

// Drops the input method's unfinished text, without telling the receiver.
void CancelComposition();

// Answers whether a window of the game's own, such as a web browser beside it, is taking the focus. Going over to
// one of those does not count as leaving the game.
void SetOwnWindowTest(std::function<bool()> test);

// Set for good when the main window is closed; every loop ends on it.
bool IsQuitRequested();
bool IsAppActive();
// Nothing is drawn while a full-screen display is in the background.
bool IsDisplayHidden();

// Back to how the program starts: active, no key down, no quit requested, no receiver, no own windows.
void ResetInputState();
