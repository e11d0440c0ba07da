// Another player's shop being visited: the goods of a vending shop, or what a buying store wants and pays.
#pragma once

#include "ui/item/UIShopListWnd.h"

class UIMerchantItemShopWnd : public UIShopListWnd {
public:
    explicit UIMerchantItemShopWnd(bool isBuyingStore) : m_isBuyingStore(isBuyingStore) {}

    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnMouseHover(Point at) override;
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;
    std::vector<uint8_t> GetSaveData() override;

    uint32_t OwnerId() const { return m_ownerId; }
    uint32_t Limit() const { return m_limit; } // what the buying store may still spend

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void Reload() override;
    ResizeRule SizeRule() const override;
    void Arrange() override;
    void PickUp(const ITEM_INFO& item) override;
    void MoveWholeStack(const ITEM_INFO& item) override;
    std::string TooltipOf(const ITEM_INFO& item) const override { return item.GetDisplayName(); }

private:
    void DrawTitle();
    void DrawRow(const ITEM_INFO& item, int top, bool isSelected);
    void ShowLimit(uint32_t limit);
    void TakeBack();
    void Restore(const MsgArg& state);

    const bool m_isBuyingStore;
    uint32_t m_ownerId = 0;
    uint32_t m_limit = 0;                 // as the store's packet gives it
    UIStaticText* m_limitLabel = nullptr; // buying store only
};
