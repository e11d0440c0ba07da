// Gives the modes their cursor, tooltip, fades and screenshots.
#pragma once

#include "base/Handle.h"
#include "core/ModeHost.h"

// Implements the ModeHost interface with the window manager, the renderer and the sound manager,
// keeping only the tooltip between calls.
class UITransBalloonText;

class ClientModeHost : public ModeHost {
public:
    bool IsModalWindowUp() const override;

    void DrawCursor(CursorAction action, uint32_t ageMs, Point position) override;
    void ShowTooltip(std::string_view text, Point position, Rgb colour) override;
    void HideTooltip() override;

    void DrawShade(int opacity) override;
    void PresentDarker(int opacity, bool withLogo) override;
    void FadeMusicIn(uint32_t durationMs) override;
    void FadeMusicOut(uint32_t durationMs) override;

    void SaveScreenShot(std::string_view caption) override;

private:
    // Empty while no tooltip is wanted: ShowTooltip then makes one, and HideTooltip empties it
    // again.
    Handle<UITransBalloonText> m_tooltip;
};
