// The window in which the player gives a character of the selection screen a new name.
#pragma once

#include "net/LoginRecords.h"
#include "ui/framework/UIFrameWnd.h"

class UIBitmapEditCtrl;

class UIChangeNameWnd : public UIFrameWnd {
public:
    static constexpr int kNameSize = 24;

    // Counted as it is drawn in code page 949: a double-byte character is two wide, a broken byte nothing.
    static bool IsNameWidthBelow(std::string_view name, int limit);

    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void CheckAndSend();

    UIBitmapEditCtrl* m_name = nullptr;
    CHARACTER_INFO* m_character = nullptr; // in the selection window's list, which outlives this window
    CHARACTER_INFO m_renamed;              // the copy with the new name
};
