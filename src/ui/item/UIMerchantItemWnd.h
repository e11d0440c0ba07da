// The cart.
#pragma once

#include "ui/item/UIItemBaseWnd.h"

// Lists the goods in the player's cart with a line for count and load, and sends moves in and out
// as requests to the game.
class UIMerchantItemWnd : public UIItemBaseWnd {
public:
    UIMerchantItemWnd() { m_altButtonBar = 2; }

    void OnCreate(int width, int height) override;
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    void Reload() override;
    ResizeRule SizeRule() const override;
    void Arrange() override;
    void PickUp(const ITEM_INFO& item) override;
    void MoveWholeStack(const ITEM_INFO& item) override;
    std::string TooltipOf(const ITEM_INFO& item) const override;

private:
    void ShowTotals();

    // Null until OnCreate; Arrange and ShowTotals rely on it.
    UIStaticText* m_status = nullptr;
};
