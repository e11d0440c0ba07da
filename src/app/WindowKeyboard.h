// Routes the keyboard: first to the window manager, then to the focused control and the text being typed.
#pragma once

#include "core/Input.h"

class WindowKeyboard : public KeyboardReceiver {
public:
    bool OnKeyInput(const KeyPress& press) override;
    void OnEditingKey(const KeyPress& press) override;
    void OnText(std::string_view utf8) override;

    void OnKeyStroke(Key key) override;
    void OnStartComposition() override;
    void OnComposition(std::string_view utf8, int cursor) override;
    void OnEndComposition(std::string_view result) override;
    void OnCandidates(std::span<const std::string> utf8, int selection) override;
};
