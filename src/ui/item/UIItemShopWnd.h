// The list from which the player picks: an NPC's goods, or own items to sell or to exchange.
#pragma once

#include "ui/item/UIShopListWnd.h"

class UICheckBox;

class UIItemShopWnd : public UIShopListWnd {
public:
    UIItemShopWnd() = default;

    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;

protected:
    explicit UIItemShopWnd(bool isExchange) : m_isExchange(isExchange) {}

    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    void Reload() override;
    void Arrange() override;
    void PickUp(const ITEM_INFO& item) override;
    int FootHeight() const override;
    int BodyFootHeight() const override;
    void DrawRowGround() override;
    std::string PriceUnit() const override;
    bool TellsCount() const override { return m_isSellMode; }
    WindowId QuickMoveTarget() const override;

private:
    void SetMode(bool isSelling, bool isCashShop);
    void TakeBack(bool fromSellList);

    bool m_isExchange = false;
    bool m_isSellMode = false;
    UIStaticText* m_title = nullptr;
    UICheckBox* m_quickMoveBox = nullptr;
};

// The source of an exchange: the own items that the server offers for it, without prices and always in sell mode.
class UIItemShopWnd2 : public UIItemShopWnd {
public:
    UIItemShopWnd2() : UIItemShopWnd(true) {}
};
