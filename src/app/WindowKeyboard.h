// Routes the keyboard: first to the window manager, then to the focused control and the text being typed.
#pragma once

#include "core/Input.h"

// TODO(CLanguage): pass the composition and candidate callbacks on, and refresh the input method's two windows.
class WindowKeyboard : public KeyboardReceiver {
public:
    bool OnKeyInput(const KeyPress& press) override;
    void OnEditingKey(const KeyPress& press) override;
    void OnText(std::string_view utf8) override;
};
