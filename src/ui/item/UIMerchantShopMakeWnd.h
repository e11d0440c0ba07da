// Setting up the player's own shop before it opens: a vending shop stocked from the cart, or a buying store.
#pragma once

#include "session/ItemList.h"
#include "ui/framework/UIFrameWnd.h"

#include <array>

class UICheckBox;
class UIEditCtrl;

// On while the player wants each vending price confirmed as it is typed; for the whole run, never saved.
extern bool g_shopPriceCheck;

class UIMerchantShopMakeWnd : public UIFrameWnd {
public:
    static constexpr int kMostVendingRows = 13;
    static constexpr int kMostBuyingRows = 5;

    explicit UIMerchantShopMakeWnd(bool isBuyingStore) : m_isBuyingStore(isBuyingStore) {}

    void OnCreate(int width, int height) override;
    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnRBtnDown(Point at) override;
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;
    std::vector<uint8_t> GetSaveData() override;

    const std::vector<ITEM_INFO>& Items() const { return m_itemList; }
    ITEM_INFO GetItemAt(Point at) const;
    // The buying store's list goes into the chat once the server has opened it.
    void PrintBuyList() const;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    void OnScrolled() override { PlaceRows(); }

private:
    struct Row {
        UIEditCtrl* price = nullptr;
        UIEditCtrl* count = nullptr; // buying store only
    };

    void Refresh(int removedRow);
    void ShiftRowsUp(int removedRow);
    void PlaceRows();
    void TakeDraggedItem();
    void TakeForSale(ITEM_INFO item);
    void TakeWanted(const ITEM_INFO& item);
    void FocusEdit(UIEditCtrl* edit, std::string_view text = "0");
    void DrawBuyingStore(int barHeight);
    void DrawVending();
    void DrawItems();
    std::vector<int> ShownPositions() const;

    // Leaving a row checks its price when the player wants prices checked. False when the focus has to stay.
    bool SetFocusRow(int row);
    bool ConfirmPrice(UIEditCtrl& edit, const ITEM_INFO& item);
    void Open();
    bool CheckVendingRows();
    bool CheckBuyingRows();
    void WriteRows();
    void PrintSaleList() const;
    void Cancel();

    int VisibleRowOf(int row) const { return row - m_scroller.First(); }
    bool IsShown(int row) const { return row >= m_scroller.First() && row < m_scroller.First() + kVisibleRows; }

    static constexpr int kVisibleRows = 4;

    const bool m_isBuyingStore;
    UIEditCtrl* m_titleEdit = nullptr;
    UIEditCtrl* m_limitEdit = nullptr;     // buying store only
    UICheckBox* m_priceCheckBox = nullptr; // vending only
    std::array<Row, kMostVendingRows> m_rows{};
    int m_slotCount = 0;
    int m_focusRow = -1;
    std::vector<ITEM_INFO> m_itemList; // a copy of the session's shop-making list
};
