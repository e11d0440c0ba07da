// The window in which the player gives a character of the selection screen a new name.
#pragma once

#include "net/LoginRecords.h"
#include "ui/framework/UIFrameWnd.h"

#include <optional>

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
    // A copy of the character to rename, which then takes the new name: the selection's list may be replaced while
    // this window is open.
    std::optional<CHARACTER_INFO> m_renamed;
};
