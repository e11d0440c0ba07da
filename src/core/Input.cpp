// The main window's procedure.
#include "core/Input.h"

#include "base/Numeric.h"
#include "core/Mouse.h"
#include "platform/Window.h"

#include <bitset>
#include <utility>

namespace {

class MainWndProc {
public:
    KeyboardReceiver* receiver = nullptr;
    std::function<bool()> isOwnWindowFocused;
    std::bitset<kKeyCount> keysDown;
    bool isActive = true;
    bool isQuitRequested = false;
    bool isComposing = false;
    bool hasJustComposed = false; // a composition ended among this pump's events

    void operator()(const KeyDownEvent& event)
    {
        SetKey(event.press.key, true);
        if (!receiver)
            return;

        KeyPress press = event.press;
        if (BelongsToInputMethod(press.key))
            receiver->OnKeyStroke(std::exchange(press.key, Key::InputMethod));

        const bool isSystemKey = IsKeyDown(Key::Alt) || press.key == Key::F10;
        if (!receiver->OnKeyInput(press) && !isSystemKey)
            receiver->OnEditingKey(press);
        if (press.key == Key::Backspace && !isSystemKey)
            receiver->OnText("\b");
    }

    void operator()(const KeyUpEvent& event)
    {
        const bool wasDown = IsKeyDown(event.key);
        SetKey(event.key, false);
        // Some desktops keep the press of Print Screen for themselves and pass on only its release.
        if (receiver && event.key == Key::PrintScreen && !wasDown)
            receiver->OnKeyInput({.key = event.key});
    }

    void operator()(const TextEvent& event)
    {
        if (isComposing)
            EndComposition(event.utf8);
        else if (receiver && IsKeyDown(Key::Alt) == IsKeyDown(Key::Control)) // one alone is a hot key, both are AltGr
            receiver->OnText(event.utf8);
    }

    void operator()(const CompositionEvent& event)
    {
        if (event.utf8.empty()) {
            if (isComposing)
                EndComposition({});
        } else if (receiver) {
            if (!std::exchange(isComposing, true))
                receiver->OnStartComposition();
            receiver->OnComposition(event.utf8, event.cursor);
        }
    }

    void operator()(const CandidatesEvent& event)
    {
        if (receiver)
            receiver->OnCandidates(event.utf8, event.selection);
    }

    void operator()(const MouseMoveEvent& event) { Mouse().OnMove(event.position); }
    void operator()(const MouseButtonEvent& event) { Mouse().OnButton(event); }
    void operator()(const WheelEvent& event) { Mouse().OnWheel(event.notches); }
    void operator()(const CloseEvent&) { isQuitRequested = true; }

    void operator()(const FocusEvent& event)
    {
        isActive = event.hasFocus;
        if (isActive)
            return;
        keysDown.reset(); // their releases go to another program
        // So does the input method's unfinished text. Were it kept, every key after the return would count as the
        // input method's, and Return or Escape would answer nothing until it ended a composition it no longer has.
        if (std::exchange(isComposing, false)) {
            MainWindow().CancelComposition();
            if (receiver) {
                receiver->OnEndComposition({});
                receiver->OnCandidates({}, 0);
            }
        }
        if (!MainWindow().IsFullScreen())
            return;
        // A full screen makes way for another program, but not for a window of the game's own.
        if (isOwnWindowFocused && isOwnWindowFocused())
            isActive = true;
        else
            MainWindow().Minimize();
    }

private:
    void SetKey(Key key, bool isDown)
    {
        if (InRange(Raw(key), 1, kKeyCount - 1))
            keysDown[Raw(key)] = isDown;
    }

    // Some input methods pass on the Return that confirms a composition, before or after its text. It must not also
    // send the line.
    bool BelongsToInputMethod(Key key) const
    {
        if (key == Key::Return && hasJustComposed)
            return true;
        return isComposing && !IsOneOf(key, Key::Shift, Key::Control, Key::Alt);
    }

    void EndComposition(std::string_view result)
    {
        isComposing = false;
        hasJustComposed = true;
        if (receiver)
            receiver->OnEndComposition(result);
    }
};

MainWndProc g_procedure;

} // namespace

KeyboardReceiver* SetKeyboardReceiver(KeyboardReceiver* receiver)
{
    return std::exchange(g_procedure.receiver, receiver);
}

void ProcessMessages()
{
    g_procedure.hasJustComposed = false;
    MainWindow().CollectEvents();
    while (const std::optional<WindowEvent> event = MainWindow().NextEvent())
        std::visit(g_procedure, *event);
}

bool IsKeyDown(Key key)
{
    return InRange(Raw(key), 0, kKeyCount - 1) && g_procedure.keysDown[Raw(key)];
}

void CancelComposition()
{
    if (std::exchange(g_procedure.isComposing, false))
        MainWindow().CancelComposition();
}

void SetOwnWindowTest(std::function<bool()> test)
{
    g_procedure.isOwnWindowFocused = std::move(test);
}

bool IsQuitRequested()
{
    return g_procedure.isQuitRequested;
}

bool IsAppActive()
{
    return g_procedure.isActive;
}

bool IsDisplayHidden()
{
    return !IsAppActive() && MainWindow().IsFullScreen();
}

void ResetInputState()
{
    g_procedure = {};
}
