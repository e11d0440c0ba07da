// The own items that the player is about to give an NPC.
#pragma once

#include "ui/item/UIShopListWnd.h"

// For money.
class UIItemSellWnd : public UIPickedListWnd {
public:
    void OnCreate(int width, int height) override;
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;
    std::vector<uint8_t> GetSaveData() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    void Reload() override;
    void PickUp(const ITEM_INFO& item) override;
    std::string PriceUnit() const override;
    void DrawRowGround() override { FillNameColumn(RowCount()); }
    WindowId QuickMoveTarget() const override { return WindowId::ItemShop; } // the list that the rows come from

    virtual CountPurpose Purpose() const { return CountPurpose::Sell; }
    virtual void Restore(const MsgArg& state);
};

// In an exchange that the server has opened.
class UIItemSellWnd2 : public UIItemSellWnd {
public:
    void OnCreate(int width, int height) override;
    std::vector<uint8_t> GetSaveData() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    std::string PriceUnit() const override { return {}; }
    WindowId QuickMoveTarget() const override { return WindowId::ItemExchangeSource; }
    CountPurpose Purpose() const override { return CountPurpose::Exchange; }
    void Restore(const MsgArg& state) override;

private:
    int m_listType = 0; // the server's word for what the exchange is for
};
