// What the player picks from a visited shop: goods to buy from a vending shop, or items to sell to a buying store.
#pragma once

#include "ui/item/UIShopListWnd.h"

class UIBitmapButton;

class UIMerchantItemPurchaseWnd : public UIPickedListWnd {
public:
    explicit UIMerchantItemPurchaseWnd(bool isBuyingStore);

    void OnCreate(int width, int height) override;
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;
    std::vector<uint8_t> GetSaveData() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    void Reload() override;
    ResizeRule SizeRule() const override;
    void PickUp(const ITEM_INFO& item) override;
    void MoveWholeStack(const ITEM_INFO& item) override;
    std::string PriceUnit() const override { return "Zeny"; }
    // The price paid alone, even where the row shows the listed price beside it.
    std::string TooltipOf(const ITEM_INFO& item) const override;
    int NameWidth() const override { return 90; }
    void DrawRowGround() override { FillNameColumn(RowCount()); }
    bool MovesTotalOnEveryResize() const override { return false; }
    bool FitsTotalToText() const override { return false; } // the label keeps its 160 x 15

private:
    void AddPick(ITEM_INFO item);
    void Settle();
    void CloseVisit() const;
    void Restore(const MsgArg& state);

    const bool m_isBuyingStore;
    uint32_t m_ownerId = 0;
    uint32_t m_storeId = 0;
};

// The last question before paying a vending shop.
class UIMerchantItemPurchaseMSGWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;

    void SetPurchase(uint32_t ownerId, uint32_t storeId);

protected:
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    UIStaticText* m_totalLabel = nullptr;
    uint32_t m_ownerId = 0;
    uint32_t m_storeId = 0;
};
