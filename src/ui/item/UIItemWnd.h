// The inventory.
#pragma once

#include "ui/item/UIItemBaseWnd.h"

// The player's inventory as a window of item cells, filtered by tab. It keeps the selected tab and
// pointers to its own controls, while the items and the options of the check boxes live in the
// session. Messages and commands lead to ShowTab, a reload or a request.
class UICheckBox;
class UITabControl;

class UIItemWnd : public UIItemBaseWnd {
public:
    // These are also the tabs' positions and the values saved in the layout, so a new order would
    // change what a saved number opens.
    enum Tab { kUsable, kEquipment, kOther, kFavourites };

    bool IsStatusWnd() const override { return true; }
    void OnCreate(int width, int height) override;
    void StoreInfo() override;
    void OnDraw() override;
    void OnLBtnDblClk(Point at) override;
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    void Reload() override;
    ResizeRule SizeRule() const override;
    void Arrange() override;
    void PlaceCheckBoxes();
    void PickUp(const ITEM_INFO& item) override;
    void MoveWholeStack(const ITEM_INFO& item) override;
    std::string TooltipOf(const ITEM_INFO& item) const override;

private:
    bool AcceptsItem(const ITEM_INFO& item) const;
    void ShowTab(int tab);
    void DropOnTabs(Point at, const DRAG_INFO& drag) const;
    void ClearNewMarks();

    UITabControl* m_tabs = nullptr;
    UICheckBox* m_noDropBox = nullptr;
    UICheckBox* m_previewBox = nullptr;
    // Holds until a click or a saved layout chooses another tab.
    int m_curTab = kUsable;
};
