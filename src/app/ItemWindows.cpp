// The classes of the item, shop and crafting windows, by window id.
#include "app/Windows.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/UIQuestWnd.h"
#include "ui/item/CMergeItemWnd.h"
#include "ui/item/UIIllustWnd.h"
#include "ui/item/UIItemPurchaseWnd.h"
#include "ui/item/UIItemSellWnd.h"
#include "ui/item/UIItemShopWnd.h"
#include "ui/item/UIItemStoreWnd.h"
#include "ui/item/UIItemWnd.h"
#include "ui/item/UIMakeTargetListWnd.h"
#include "ui/item/UIMakeTargetProcessWnd.h"
#include "ui/item/UIMerchantItemLogWnd.h"
#include "ui/item/UIMerchantItemMyShopWnd.h"
#include "ui/item/UIMerchantItemPurchaseWnd.h"
#include "ui/item/UIMerchantItemShopWnd.h"
#include "ui/item/UIMerchantItemWnd.h"
#include "ui/item/UIMerchantMirrorItemWnd.h"
#include "ui/item/UIMerchantShopMakeWnd.h"
#include "ui/item/UIParaItemShopWnd.h"
#include "ui/item/UISkillListWnd.h"

#include <new>

// Binds the ids of the item, storage, store, crafting and shop windows to classes in the manager
// that is passed in. A Register call gives a class and an id, and where several ids share a class,
// a further argument tells them apart: a category, an owner, a mirror kind or a bool.
// VendingConfirm alone goes through SetFactory, with a lambda that makes the window itself.
void RegisterItemWindows(UIWindowMgr& manager)
{
    manager.Register<UIItemWnd>(WindowId::Inventory);

    manager.Register<UIMerchantItemWnd>(WindowId::Cart);

    manager.Register<UIItemStoreWnd>(WindowId::Storage);
    // The categories take consecutive ids from StorageSub on, so category 2 is made under
    // StorageSub + 2, and no other window id may fall inside that run. The index is also passed as
    // an argument, which keeps the id and the category in step.
    for (int category = 0; category < kStorageCategoryCount; ++category)
        manager.Register<UIItemStoreSubWnd>(WindowId::StorageSub + category, category);
    manager.Register<UIItemStoreFindWnd>(WindowId::StorageFind);

    // One class serves both skill lists, and the owner argument is all that separates them here.
    manager.Register<UISkillListWnd>(WindowId::HomunSkillList, UISkillListWnd::Owner::Homunculus);
    manager.Register<UISkillListWnd>(WindowId::MerSkillList, UISkillListWnd::Owner::Mercenary);

    manager.Register<UIQuestWnd>(WindowId::OldQuest);

    // False stands for vending and true for the buying store, and the flagged pairs further down
    // keep to the same meaning.
    manager.Register<UIMerchantShopMakeWnd>(WindowId::VendingSetup, false);
    manager.Register<UIMerchantShopMakeWnd>(WindowId::BuyingStoreSetup, true);

    // Three ids share this class, so an enum tells them apart where the two-way pairs make do with
    // a bool.
    manager.Register<UIMerchantMirrorItemWnd>(WindowId::VendingMirror, MirrorKind::Vending);
    manager.Register<UIMerchantMirrorItemWnd>(WindowId::BuyingStoreMirror, MirrorKind::Buying);
    manager.Register<UIMerchantMirrorItemWnd>(WindowId::BuyingStoreSellMirror, MirrorKind::Selling);
    manager.Register<UIMerchantItemShopWnd>(WindowId::VendingShop, false);
    manager.Register<UIMerchantItemShopWnd>(WindowId::BuyingStoreShop, true);
    manager.Register<UIMerchantItemPurchaseWnd>(WindowId::VendingPurchase, false);
    // The flag follows the kind of store and not the direction of the trade, so this id takes true
    // although it is named for selling.
    manager.Register<UIMerchantItemPurchaseWnd>(WindowId::BuyingStoreSell, true);
    manager.Register<UIMerchantItemMyShopWnd>(WindowId::VendingMyShop, false);
    manager.Register<UIMerchantItemMyShopWnd>(WindowId::BuyingStoreMyShop, true);
    // The one prompt whose failed allocation gives no window rather than an error.
    manager.SetFactory(WindowId::VendingConfirm,
                       [] { return std::unique_ptr<UIWindow>(new (std::nothrow) UIMerchantItemPurchaseMSGWnd()); });

    manager.Register<UIMerchantItemLogWnd>(WindowId::VendingLog, false);
    manager.Register<UIMerchantItemLogWnd>(WindowId::BuyingStoreLog, true);

    manager.Register<UIMakeTargetListWnd>(WindowId::MakeTargetList);
    manager.Register<UIMakeTargetProcessWnd>(WindowId::MakeTargetProcess);
    manager.Register<UIMakeTargetResultWnd>(WindowId::MakeTargetResult);

    manager.Register<UIItemRepairWnd>(WindowId::ItemRepair);
    manager.Register<UIWeaponRefineWnd>(WindowId::WeaponRefine);

    manager.Register<UIIllustWnd>(WindowId::Illust);

    manager.Register<UIItemShopWnd>(WindowId::ItemShop);
    manager.Register<UIItemPurchaseWnd>(WindowId::ItemPurchase);
    manager.Register<UIItemSellWnd>(WindowId::ItemSell);
    // The exchange windows have classes of their own rather than a flag on the shop classes above.
    manager.Register<UIItemShopWnd2>(WindowId::ItemExchangeSource);
    manager.Register<UIItemSellWnd2>(WindowId::ItemExchangeList);

    manager.Register<UIParaItemShopWnd>(WindowId::LimitedShop);
    manager.Register<UIParaItemPurchaseWnd>(WindowId::LimitedPurchase);
    manager.Register<UIParaResultWnd>(WindowId::LimitedResult);

    manager.Register<CMergeItemWnd>(WindowId::MergeItem);
}
