// The limited-stock shop: goods with an amount left and a weight, what the player picks of them, and what was bought.
#pragma once

#include "ui/item/UIItemPurchaseWnd.h"
#include "ui/item/UIItemShopWnd.h"

#include <map>

class UIParaItemShopWnd : public UIItemShopWnd {
public:
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;
    void OnLBtnDblClk(Point) override {} // it never sells, so nothing moves whole

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    void TakeBack();
};

class UIParaItemPurchaseWnd : public UIItemPurchaseWnd {
public:
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    void Reload() override;
    int FootHeight() const override { return UIShopListWnd::FootHeight(); } // no line for points

private:
    void AddPick(int asked);
    int64_t PicksWeight() const;

    // The weight of one piece by item id. The stock row that tells it goes once it is sold out, so it is kept here.
    std::map<int, int> m_unitWeights;
};

class UIParaResultWnd : public UIShopListWnd {
public:
    void OnCreate(int width, int height) override;
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;
    void OnLBtnDblClk(Point) override {}

    virtual void AddItem(const ITEM_INFO& entry, int amount);

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    ResizeRule SizeRule() const override;
    void Arrange() override;
    void PickUp(const ITEM_INFO& item) override;
    int FootHeight() const override { return kResultBottomHeight; }
    int BodyFootHeight() const override { return kResultBottomHeight; }
    void DrawRowGround() override { FillNameColumn(RowCount()); }
    std::string PriceUnit() const override { return "Z"; }
    bool TellsCount() const override { return false; }

private:
    static constexpr int kResultBottomHeight = 29;

    void ShowTotal();

    UIStaticText* m_title = nullptr;
    UIStaticText* m_totalText = nullptr;
};
