// Names a new character for the selected slot and chooses its hair.
#pragma once

#include "net/LoginRecords.h"
#include "ui/framework/UIFrameWnd.h"

class UIBitmapEditCtrl;
class UIScrollBar;

class UIMakeCharWnd : public UIFrameWnd {
public:
    int Direction() const { return m_direction; }
    const CharacterLook& PreviewLook() const { return m_preview; }

    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void CreateControls();
    void ResetScrollRanges(); // of both bars
    UIScrollBar* AddSlider(int y);
    int Slide(UIScrollBar& bar, int steps);
    void Confirm();
    void RememberChoices();

    CHARACTER_INFO m_character;
    CharacterLook m_preview; // follows the record, but for the head it starts with
    UIBitmapEditCtrl* m_name = nullptr;
    UIScrollBar* m_styleBar = nullptr;
    UIScrollBar* m_colourBar = nullptr;
    int m_direction = 0;
};
