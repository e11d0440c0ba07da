// The choices after the character's death: revive, restart at the save point, go back to the character selection,
// leave the game, or stay.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class UIRebirthWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    void OnCommand(ButtonId id, const MsgArgs& args) override;
};
