// The start and pause buttons of the replay windows, and the chooser's list.
#include "ui/login/UIReplayControls.h"

void UIReplayButton::OnLBtnUp(Point at)
{
    const bool isClick = HasCapture() && !m_isDisabled && Contains(at);
    UIBitmapButton::OnLBtnUp(at);
    if (isClick)
        SendToParent(WindowMsg::SwapPlayPause);
}

void UIReplayListBox::OnLBtnDown(Point at)
{
    SetSelection(HitTestLine(at));
    Invalidate();
    SendToParent(WindowMsg::ReplayLineClicked);
}
