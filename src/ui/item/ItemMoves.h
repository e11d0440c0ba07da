// What the item windows share when an item is picked up, dropped on them or asked about.
#pragma once

#include "gamemode/DragInfo.h"
#include "gamemode/GameMsg.h"

#include <initializer_list>

class UIWindow;
struct ITEM_INFO;

// What a typed count is for; the first argument of WindowMsg::SetCountPurpose. Replays store these numbers.
enum class CountPurpose : int {
    Ground = 0,
    Purchase = 1,
    Sell = 2,
    PurchaseBack = 3,
    SellBack = 4,
    Trade = 5,
    Inventory = 6,
    Storage = 7,
    Cart = 8,
    VendingSetup = 9,
    VendingSetupBack = 10,
    VendingPurchaseBack = 11,
    VendingPurchase = 12,
    Mail = 13,
    ExchangeBack = 15,
    Exchange = 16,
    BuyingStoreSell = 17,
    BuyingStoreSellBack = 18,
    CashShop = 19,
    CashShopAmount = 20,
    LimitedPurchase = 21,
    LimitedPurchaseBack = 22,
};

// The request that carries a drag from one source into a window.
struct MoveRequest {
    DragSource source;
    GameMsg message;
};

// Where Alt and a secondary click may send a whole stack.
struct StackTarget {
    WindowId window;
    GameMsg message;
};

// A copy of the mode's record; an empty one outside the game.
DRAG_INFO CurrentDrag();
void StartItemDrag(DragSource source, const ITEM_INFO& item, int count, int slot = -1);
void EndDrag();
// The worn ammunition cannot leave: this then ends the drag and says so in a box.
bool RefuseBlockedDrag();

void AskForCount(CountPurpose purpose);
// Sends the window FinishDrop at once for a single piece; for more, the count prompt does so later.
void FinishDropOrAsk(UIWindow& window, const DRAG_INFO& drag, CountPurpose purpose);
// Sends the request that fits the drag's source, when there is one, and ends the drag.
void RequestDraggedMove(std::initializer_list<MoveRequest> requests);
// To the first target that is open, unless the server has yet to answer the last such move.
void RequestStackMove(const ITEM_INFO& item, std::initializer_list<StackTarget> targets);

// Asking for the item that is shown already closes the description, unless `keepOpen`.
void ShowItemDescription(const ITEM_INFO& item, bool keepOpen = false);

bool IsTrading();
bool IsNpcTalkOpen();
bool IsAmmunitionType(int type);
