// The player's own open shop: what is still for sale, or what the buying store still wants.
#pragma once

#include "ui/item/UIItemBaseWnd.h"

class UIMerchantItemMyShopWnd : public UIItemBaseWnd {
public:
    explicit UIMerchantItemMyShopWnd(bool isBuyingStore) : m_isBuyingStore(isBuyingStore) { m_altButtonBar = 2; }

    void OnCreate(int width, int height) override;
    std::vector<uint8_t> GetSaveData() override;
    int64_t Limit() const { return m_limit; }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    void Reload() override;
    ResizeRule SizeRule() const override;
    void Arrange() override;
    std::string TooltipOf(const ITEM_INFO& item) const override;

private:
    void ShowTitle();
    void ShowLimit(int64_t limit);
    void CloseShop();
    void Restore(const MsgArg& state);

    const bool m_isBuyingStore;
    int64_t m_limit = 0;
    UIStaticText* m_titleLabel = nullptr;
    UIStaticText* m_limitLabel = nullptr; // buying store only
};
