// The cash shop: ten tabs of goods, eight to a page, and a cart that is bought whole; and the button that opens it.
//
// Unlike most windows it sends its own requests. The goods live in the session's tabs, the cart in its purchase list.
#pragma once

#include "ui/item/UIItemBaseWnd.h"

class UIEditCtrl2;

class UInCashWnd : public UIItemBaseWnd {
public:
    static constexpr int kTabCount = 10;
    static constexpr int kSaleTab = 8;   // special offers, with a stock and an end time
    static constexpr int kSearchTab = 9; // what the last search found
    static constexpr int kGoodsPerPage = 8;
    static constexpr int kCartRows = 4;
    static constexpr int kMostCartEntries = 8;

    // A position in the window: a good of the current page, or an entry of the cart.
    struct Hit {
        bool isCart = false;
        int index = 0; // in the page's goods, or in the cart
    };

    std::optional<Hit> HitTestItem(Point at) const;
    int CurrentTab() const { return m_tab; }
    int64_t CartTotal() const { return m_cartTotal; }
    int CartTop() const { return m_scroller.First(); } // the first cart entry shown

    bool IsStatusWnd() const override { return true; }
    void OnCreate(int width, int height) override;
    void OnProcess() override;
    void OnAnimationFrame() override;
    void OnPreDraw() override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnLBtnDblClk(Point at) override;
    void OnRBtnDown(Point at) override;
    void OnMouseHover(Point) override {}
    void OnWheel(int notches) override;
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    void Reload() override;

private:
    // What a paint shows, the goods of the page and the cart's rows in view among it.
    struct Shown {
        std::array<int, 5> numbers{}; // the page, the pages, the tab, the cash and the points
        int64_t cartTotal = 0;
        std::vector<ITEM_INFO> goods;
        std::vector<ITEM_INFO> cartRows;
        int height = 0;
        bool operator==(const Shown&) const = default;
    };

    Shown WhatIsShown() const;
    void ChooseTab(int tab);
    void ResetPages();
    void Search();
    void Buy();
    void EmptyCart();
    void TakeDrop();
    void RemoveFromCart(const ITEM_INFO& entry, int count);
    void RefreshCart();
    void DrawItems(); // the goods of the page
    void DrawGood(const ITEM_INFO& item, Point at);
    void DrawCartEntry(const ITEM_INFO& item, int y);
    const ITEM_INFO* GoodOnPage(int index) const;

    UIEditCtrl2* m_pointsEdit = nullptr;
    UIEditCtrl2* m_searchEdit = nullptr;
    std::vector<ITEM_INFO> m_cartView; // the purchase list, for drawing
    int m_pageCount = 1;
    int m_page = 1;
    int m_tab = 0;
    int m_cash = 0;
    int m_points = 0;
    int64_t m_cartTotal = 0; // sum of count x unit price; 64 bits, so that a large cart cannot wrap
    uint16_t m_pickedEntry = 0;
    uint32_t m_shownSecond = 0;
    bool m_isAnimationDue = false;
    std::optional<Shown> m_painted;
};

// Window 190: one button that asks the server to open the cash shop.
class UInCash_CallWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
};
