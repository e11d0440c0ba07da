// What a mode needs of the layers above core: the renderer, the sound manager and the windows.
#pragma once

#include "core/Mode.h"

// The defaults do nothing, which is enough for a mode without a screen.
class ModeHost {
public:
    virtual ~ModeHost() = default;

    virtual bool IsModalWindowUp() const { return false; }

    virtual void DrawCursor(CursorAction, uint32_t /*ageMs*/, Point /*position*/) {}
    virtual void ShowTooltip(std::string_view /*text*/, Point /*position*/, Rgb) {}
    virtual void HideTooltip() {}

    // Black over the frame being drawn; opacities run from 0 to 255.
    virtual void DrawShade(int /*opacity*/) {}
    // Shows the frame presented last once more, with black of this opacity over it for good.
    virtual void PresentDarker(int /*opacity*/, bool /*withLogo*/) {}
    virtual void FadeMusicIn(uint32_t /*durationMs*/) {}
    virtual void FadeMusicOut(uint32_t /*durationMs*/) {}

    virtual void SaveScreenShot(std::string_view /*caption*/) {}
};
