// The classes of the item, shop and crafting windows, by window id.
#include "app/Windows.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/UIItemWnd.h"

void RegisterItemWindows(UIWindowMgr& manager)
{
    manager.Register<UIItemWnd>(WindowId::Inventory);

    // TODO(UIMerchantItemWnd): Cart

    // TODO(UIItemStoreWnd): Storage; it answers StorageCategoryClosed
    // TODO(UIItemStoreSubWnd): StorageSub; all seven ids, each with its category and the title 1465 + category
    // TODO(UIItemStoreFindWnd): StorageFind; with the title 1095

    // TODO(UISkillListWnd): HomunSkillList (list 1), MerSkillList (list 2)

    // TODO(UIQuestWnd): OldQuest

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

    // TODO(UIItemShopWnd): ItemShop
    // TODO(UIItemPurchaseWnd): ItemPurchase
    // TODO(UIItemSellWnd): ItemSell
    // TODO(UIItemShopWnd2): ItemExchangeSource
    // TODO(UIItemSellWnd2): ItemExchangeList

    // TODO(UIParaItemShopWnd): LimitedShop
    // TODO(UIParaItemPurchaseWnd): LimitedPurchase
    // TODO(UIParaResultWnd): LimitedResult

    // TODO(CMergeItemWnd): MergeItem
}
