// The log of what the own shop sold, or the own buying store bought, while it was open.
#pragma once

#include "ui/item/UIItemBaseWnd.h"

class UIMerchantItemLogWnd : public UIItemBaseWnd {
public:
    // The other side of one trade; row k of the list goes with record k.
    struct lcData {
        std::string name; // empty while the server has not told it
        int64_t time = 0; // seconds since 1970, UTC
    };

    explicit UIMerchantItemLogWnd(bool isBuyingStore) : m_isBuyingStore(isBuyingStore) { m_altButtonBar = 2; }

    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override { UIFrameWnd::OnLBtnDown(at); }

    const std::vector<lcData>& Records() const { return m_records; }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    ResizeRule SizeRule() const override;
    void Arrange() override;
    std::string TooltipOf(const ITEM_INFO& item) const override;

private:
    void AddSale(const ITEM_INFO& item, uint32_t otherParty, int64_t time);

    const bool m_isBuyingStore;
    std::vector<lcData> m_records;
};
