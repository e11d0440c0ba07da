// The list from which the player picks: an NPC's goods, or own items to sell or to exchange.
#pragma once

#include "ui/item/UIShopListWnd.h"

class UICheckBox;

class UIItemShopWnd : public UIShopListWnd {
public:
    // The source of an exchange has no prices and is always in sell mode.
    explicit UIItemShopWnd(bool isExchange = false) : m_isExchange(isExchange) {}

    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    void Reload() override;
    void Arrange() override;
    void PickUp(const ITEM_INFO& item) override;
    int FootHeight() const override;
    std::string PriceUnit() const override;
    bool TellsCount() const override { return m_isSellMode; }
    WindowId QuickMoveTarget() const override;

private:
    void SetMode(bool isSelling, bool isCashShop);
    void TakeBack(bool fromSellList);

    bool m_isExchange;
    bool m_isSellMode = false;
    UIStaticText* m_title = nullptr;
    UICheckBox* m_quickMoveBox = nullptr;
};
