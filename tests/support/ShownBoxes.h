// Collects the native message boxes that are shown while it lives.
#pragma once

#include "platform/Dialogs.h"

#include <string>
#include <vector>

class ShownBoxes {
public:
    ShownBoxes()
    {
        SetDialogHooks({.showBox = [this](std::string_view caption, std::string_view text, BoxLook) {
            m_boxes.push_back(std::string(caption) + ": " + std::string(text));
        }});
    }
    ~ShownBoxes() { SetDialogHooks({}); }

    // Each as "caption: text", since the last call.
    std::vector<std::string> Take() { return std::exchange(m_boxes, {}); }

private:
    std::vector<std::string> m_boxes;
};
