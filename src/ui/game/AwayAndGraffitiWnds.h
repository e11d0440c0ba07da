// The text that a ground-writing skill leaves, and the answer given to whispers while the player is away.
#pragma once

#include "ui/game/InputPrompts.h"

// The talking trap's prompt without its title.
class UIGraffiStrboxWnd : public UITalkboxTrapInputWnd {
public:
    void OnDraw() override;
};

class UIAutoMessageWnd : public UILinePromptWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    void OnCommand(ButtonId id, const MsgArgs& args) override;
};
