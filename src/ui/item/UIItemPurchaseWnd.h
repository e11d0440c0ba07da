// What the player is about to buy from an NPC, for money or for cash and points.
#pragma once

#include "ui/item/UIShopListWnd.h"

// Gathers what the player wants in the session's purchase list and pays for it in one of two
// modes. SetCashShop chooses the mode. AddToPurchase applies the limits before a row enters, and
// OnCommand sends the list or leaves it to BuyWithCash.
class UIEditCtrl;

class UIItemPurchaseWnd : public UIPickedListWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;
    std::vector<uint8_t> GetSaveData() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    void Reload() override;
    void Arrange() override;
    void PickUp(const ITEM_INFO& item) override;
    int FootHeight() const override;
    std::string PriceUnit() const override;
    void DrawRowGround() override;

private:
    void SetCashShop(bool isCashShop);
    void AddToPurchase(ITEM_INFO item);
    int SettlePoints(int64_t most);
    void BuyWithCash();

    // Null until OnCreate; Arrange uses it without a test.
    UIEditCtrl* m_pointsEdit = nullptr;
};
