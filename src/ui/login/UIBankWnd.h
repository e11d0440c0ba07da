// The bank counter: money moves between the purse and the account that the server keeps.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class UIEditCtrl;

// Checks the typed amount and asks the server; the session's balance and purse change only when it answers.
class UIBankWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;

    // Digits only, and at least one of them.
    static bool IsDigits(std::string_view text);

protected:
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    // Both edits are emptied before the typed amount is checked, so a refused amount is gone.
    std::string TakeTypedAmount(UIEditCtrl* edit);

    UIEditCtrl* m_depositEdit = nullptr;
    UIEditCtrl* m_withdrawEdit = nullptr;
};
