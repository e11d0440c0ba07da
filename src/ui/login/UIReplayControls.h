// The two small controls of the replay windows.
#pragma once

#include "ui/controls/UIButton.h"
#include "ui/controls/UIListBox.h"

// The replay pictures: "a.bmp" at rest and under the pointer, "b.bmp" while pressed.
constexpr ButtonEndings kReplayAB{"a.bmp", "a.bmp", "b.bmp"};

// After each click it also tells its parent SwapPlayPause, which turns start into pause and back.
class UIReplayButton : public UIBitmapButton {
public:
    void OnLBtnUp(Point at) override;
};

// A press selects the line under the pointer and tells the parent ReplayLineClicked; a double click is the list's own
// Command.
class UIReplayListBox : public UIListBox {
public:
    void OnLBtnDown(Point at) override;
};
