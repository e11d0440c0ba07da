// The player's own open shop: what is still for sale, or what the buying store still wants.
#pragma once

#include "ui/item/UIItemBaseWnd.h"

class UIMerchantItemMyShopWnd : public UIItemBaseWnd {
public:
    explicit UIMerchantItemMyShopWnd(bool isBuyingStore) : m_isBuyingStore(isBuyingStore) { m_altButtonBar = 2; }

    void OnCreate(int width, int height) override;
    std::vector<uint8_t> GetSaveData() override;
    uint32_t Limit() const { return m_limit; }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    void Reload() override;
    ResizeRule SizeRule() const override;
    void Arrange() override;
    // With Alt held the secondary button does nothing here: the goods stay in the shop, and only a plain click
    // describes them.
    void MoveWholeStack(const ITEM_INFO&) override {}
    std::string TooltipOf(const ITEM_INFO& item) const override;

private:
    void ShowTitle();
    void ShowLimit(uint32_t limit);
    void CloseShop();
    void Restore(const MsgArg& state);

    const bool m_isBuyingStore;
    uint32_t m_limit = 0; // as the store's packet gives it
    UIStaticText* m_titleLabel = nullptr;
    UIStaticText* m_limitLabel = nullptr; // buying store only
};
