// The tool with which an entitled player puts an item on a time-limited bargain sale, or takes it off again.
#pragma once

#include "ui/framework/UIFrameWnd.h"

#include <array>
#include <ctime>

class UIEditCtrl;
class UIStaticText;
class UITextViewer;

// Found by name, then given a count, a start and a duration. Which step the player is at is carried only by the
// controls that are usable: the name and the search; then the sale's edits, register and delete; then delete alone.
class UIBargainSaleToolWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    enum Edit { kName, kCount, kMonth, kDay, kHour, kMinute, kDuration, kEditCount };

    void Search();
    void Register();
    void OnSearchAnswer(int itemId, int value);
    void OnRegisterAnswer(int result);
    void OnRemoveAnswer(int result);

    // A refusal leaves its message in the log and selects the edit at fault.
    void Refuse(int messageId, Edit edit);
    void Log(std::string_view line);
    int ValueOf(Edit edit) const;
    int ItemId() const;
    // The edits of the sale itself: all but the name.
    void UnlockSale(bool unlocked);
    void ClearSale();
    void EnableButtons(bool canRegister, bool canDelete);

    UIStaticText* m_itemId = nullptr; // of the item found, empty when none
    UITextViewer* m_log = nullptr;
    std::array<UIEditCtrl*, kEditCount> m_edits{};
    int m_searchValue = 0;       // came with the last item found
    std::time_t m_startTime = 0; // of the last registration
};
