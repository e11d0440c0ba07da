// The classes of the item, shop and crafting windows, by window id.
#include "app/Windows.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/UIQuestWnd.h"
#include "ui/item/UIItemPurchaseWnd.h"
#include "ui/item/UIItemSellWnd.h"
#include "ui/item/UIItemShopWnd.h"
#include "ui/item/UIItemStoreWnd.h"
#include "ui/item/UIItemWnd.h"
#include "ui/item/UIMerchantItemWnd.h"

void RegisterItemWindows(UIWindowMgr& manager)
{
    manager.Register<UIItemWnd>(WindowId::Inventory);

    manager.Register<UIMerchantItemWnd>(WindowId::Cart);

    manager.Register<UIItemStoreWnd>(WindowId::Storage);
    for (int category = 0; category < kStorageCategoryCount; ++category)
        manager.Register<UIItemStoreSubWnd>(WindowId::StorageSub + category, category);
    manager.Register<UIItemStoreFindWnd>(WindowId::StorageFind);

    // TODO(UISkillListWnd): HomunSkillList (list 1), MerSkillList (list 2)

    manager.Register<UIQuestWnd>(WindowId::OldQuest);

    // TODO(UIMerchantShopMakeWnd): VendingSetup (0), BuyingStoreSetup (1)

    // TODO(UIMerchantMirrorItemWnd): VendingMirror (0), BuyingStoreMirror (1), BuyingStoreSellMirror (2)
    // TODO(UIMerchantItemShopWnd): VendingShop (0), BuyingStoreShop (1)
    // TODO(UIMerchantItemPurchaseWnd): VendingPurchase (0), BuyingStoreSell (1)
    // TODO(UIMerchantItemMyShopWnd): VendingMyShop (0), BuyingStoreMyShop (1)
    // TODO(UIMerchantItemPurchaseMSGWnd): VendingConfirm

    // TODO(UIMerchantItemLogWnd): VendingLog (0), BuyingStoreLog (1)

    // TODO(UIMakeTargetListWnd): MakeTargetList
    // TODO(UIMakeTargetProcessWnd): MakeTargetProcess
    // TODO(UIMakeTargetResultWnd): MakeTargetResult

    // TODO(UIItemRepairWnd): ItemRepair
    // TODO(UIWeaponRefineWnd): WeaponRefine

    // TODO(UIIllustWnd): Illust

    manager.Register<UIItemShopWnd>(WindowId::ItemShop);
    manager.Register<UIItemPurchaseWnd>(WindowId::ItemPurchase);
    manager.Register<UIItemSellWnd>(WindowId::ItemSell);
    manager.Register<UIItemShopWnd>(WindowId::ItemExchangeSource, true);
    manager.Register<UIItemSellWnd2>(WindowId::ItemExchangeList);

    // TODO(UIParaItemShopWnd): LimitedShop
    // TODO(UIParaItemPurchaseWnd): LimitedPurchase
    // TODO(UIParaResultWnd): LimitedResult

    // TODO(CMergeItemWnd): MergeItem
}
