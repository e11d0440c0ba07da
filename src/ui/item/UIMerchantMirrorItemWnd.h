// The goods that may go into the player's own shop: the cart for a vending shop, the wanted inventory items for a
// buying store, or what a visited buying store would buy.
#pragma once

#include "session/CSession.h"
#include "ui/item/UIItemBaseWnd.h"

class UIMerchantMirrorItemWnd : public UIItemBaseWnd {
public:
    explicit UIMerchantMirrorItemWnd(MirrorKind variant) : m_variant(variant) { m_altButtonBar = 2; }

    void OnCreate(int width, int height) override;
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;
    std::vector<uint8_t> GetSaveData() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void Reload() override;
    ResizeRule SizeRule() const override;
    void Arrange() override;
    void PickUp(const ITEM_INFO& item) override;
    void MoveWholeStack(const ITEM_INFO& item) override;
    std::string TooltipOf(const ITEM_INFO& item) const override;

private:
    void TakeBack();

    const MirrorKind m_variant;
};
