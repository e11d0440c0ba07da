// The fixture of the players' shops: in the game, with the shop windows real and a cart to stock them from.
#pragma once

#include "ui/item/WithItems.h"

class WithShops : public WithItems {
protected:
    WithShops()
    {
        using enum WindowId;
        for (WindowId id : {VendingSetup, VendingMirror, VendingShop, VendingPurchase, VendingMyShop, VendingConfirm,
                            VendingLog, BuyingStoreSetup, BuyingStoreMirror, BuyingStoreMyShop, BuyingStoreShop,
                            BuyingStoreSell, BuyingStoreSellMirror, BuyingStoreLog})
            m_realWindows.push_back(id);
    }

    // Moved apart, so that every drag has somewhere to land.
    UIWindow& OpenSetup(WindowId setup, WindowId mirror)
    {
        UIWindow* window = WindowMgr().MakeWindow(setup);
        window->Move({20, 200});
        WindowMgr().GetWindow(mirror)->Move({500, 200});
        Frames();
        return *window;
    }

    static Point SetupRow(const UIWindow& setup, int row) { return setup.GetGlobalCoor({20, 60 + 32 * row}); }
    static Point Inside(const UIWindow& window) { return window.GetGlobalCoor({window.Width() / 2, 40}); }
};
