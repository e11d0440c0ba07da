// The quest tracker: a see-through overlay that lists the first five active quests with their kill counts. A right
// click on a title offers to show the quest in the quest book or to make it inactive.
#pragma once

#include "ui/framework/Popups.h"
#include "ui/framework/SavedLayout.h"

class UIQuestDisplay : public UIWindow {
public:
    static constexpr int kMostShown = 5;

    bool IsClickThrough() const override { return true; }
    void StoreInfo() override;
    void OnDraw() override;
    void OnRBtnUp(Point at) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    enum class Command { SwitchActive = 48, ShowInBook = 49 };

    void OpenMenu();

    uint32_t m_selected = 0; // the quest under the last right click, by id, so that a refresh cannot change it
    ContextMenu<Command> m_menu;
    WNDINFO* m_layout = nullptr;
};
