// The candidates for a shop of one's own, and the goods that come back from it.
#include "ui/item/UIMerchantMirrorItemWnd.h"

#include "base/Chunks.h"
#include "base/Numeric.h"
#include "script/Messages.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/ItemMoves.h"
#include "ui/item/MerchantLists.h"

#include <fmt/format.h>

namespace {

// Lists the goods that can go into a shop and takes them back from it. OnCreate lets the session
// fill its one mirror list in the way of the variant, and Reload shows that list for all three. A
// pick or a whole stack leaves as a drag; goods that return end in TakeBack, which adds them to
// the mirror and removes them from the shop's list. Both lists belong to the session, so the two
// steps have to stay paired.
constexpr int kMsgPieces = 588;
constexpr int kTagOpen = 21400;
constexpr int kTagClose = 21401;

struct Variant {
    MirrorKind kind;
    int title;
    DragSource drags; // what a picked-up item becomes
};

constexpr Variant kVariants[] = {
    {MirrorKind::Vending, 232, DragSource::VendingMirror},
    {MirrorKind::Buying, 1733, DragSource::BuyingStoreMirror},
    {MirrorKind::Selling, 1738, DragSource::BuyingStoreSellMirror},
};

const Variant& VariantOf(MirrorKind kind)
{
    // The result is used without a null check, so a new MirrorKind needs its row in kVariants
    // before a window is made with it.
    return *FindRow(kVariants, &Variant::kind, kind);
}

} // namespace

void UIMerchantMirrorItemWnd::OnCreate(int, int)
{
    OutlineTitle(*MakeTitleLabel(GetMsgString(VariantOf(m_variant).title), 150));
    MakeScrollBarAndGrip();
    // While a replay stands loaded or paused, the mirror keeps what it holds.
    if (m_variant == MirrorKind::Vending && !WindowMgr().Replay().IsPaused())
        Session().CopyCartToMirror();
    else if (m_variant == MirrorKind::Buying)
        Session().BuildBuyingStoreCandidates();
    else if (m_variant == MirrorKind::Selling)
        Session().PriceBuyingStoreCandidates();
    Arrange();
    // Comes after the session has filled the mirror, because Reload copies from there.
    SendMsg(this, WindowMsg::RefreshItems);
}

ResizeRule UIMerchantMirrorItemWnd::SizeRule() const
{
    return MerchantListRule(ResizeEdge::BottomRight, 320, 240);
}

void UIMerchantMirrorItemWnd::Arrange()
{
    UIItemBaseWnd::Arrange();
    PlaceScrollBar(14, Height() - kChromeHeight);
}

void UIMerchantMirrorItemWnd::Reload()
{
    SetItems(Session().m_items.mirror);
}

std::vector<uint8_t> UIMerchantMirrorItemWnd::GetSaveData()
{
    return ChunkWriter().Mark(kTagOpen).Mark(kTagClose).Take();
}

MsgArg UIMerchantMirrorItemWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::Command:
        // Button commands stop here and do not reach the base class.
        return {};
    case WindowMsg::FinishDrop:
        TakeBack();
        return {};
    case WindowMsg::RestoreState:
        // The saved state is only a pair of marks. The goods themselves stay in the session, so
        // restoring means reading them again.
        if (IsSavedGroup(args[0], kTagOpen, kTagClose))
            SendMsg(this, WindowMsg::RefreshItems);
        return {};
    default:
        return UIItemBaseWnd::OnMsg(sender, msg, args);
    }
}

void UIMerchantMirrorItemWnd::PickUp(const ITEM_INFO& item)
{
    // The session's entry gives the present count, which may differ from that of the row's copy.
    const ITEM_INFO current = Session().GetMirrorItem(item.m_itemIndex);
    StartItemDrag(VariantOf(m_variant).drags, current, current.m_count);
}

void UIMerchantMirrorItemWnd::MoveWholeStack(const ITEM_INFO& item)
{
    // The first open setup window gets the stack, vending before buying store, with the drag
    // source that it accepts. With neither open no drag is started.
    for (auto [setup, source] : {std::pair{WindowId::VendingSetup, DragSource::VendingMirror},
                                 {WindowId::BuyingStoreSetup, DragSource::BuyingStoreMirror}}) {
        if (WindowMgr().IsOpen(setup)) {
            StartItemDrag(source, item, item.m_count);
            SendToWindow(setup, WindowMsg::FinishDrop);
            return;
        }
    }
}

void UIMerchantMirrorItemWnd::DragAndDrop(Point, const DRAG_INFO& drag)
{
    // Goods for sale can come back in part, so a drag of more than one piece asks for the count
    // first. A row of a buying store setup goes back as a whole, without a question.
    const bool isBack = IsOneOf(drag.m_dragType, DragSource::VendingSetup, DragSource::BuyingStoreSell);
    if (IsTrading() || !(isBack || drag.m_dragType == DragSource::BuyingStoreSetup))
        EndDrag();
    else if (isBack && drag.m_count != 1)
        AskForCount(m_variant == MirrorKind::Selling ? CountPurpose::BuyingStoreSellBack
                                                     : CountPurpose::VendingSetupBack);
    else
        SendMsg(this, WindowMsg::FinishDrop);
}

void UIMerchantMirrorItemWnd::TakeBack()
{
    CSession& session = Session();
    const DRAG_INFO drag = CurrentDrag();
    ITEM_INFO item;
    item.SetFromItemRecord(drag);
    // Each source has its own condition. Vending goods move only while the shop list still holds
    // them, and a buying store's row leaves that list only if AddMirrorItem returned true, so a
    // refused item stays where it was. Goods from the selling list move without a test.
    if (drag.m_dragType == DragSource::VendingSetup && session.GetShopMakeItemCountByIndex(item.m_itemIndex) > 0) {
        session.AddMirrorItem(item, MirrorKind::Vending);
        session.RemoveShopMakeItem(item, false);
    } else if (drag.m_dragType == DragSource::BuyingStoreSetup && session.AddMirrorItem(item, m_variant)) {
        session.RemoveShopMakeItem(item, m_variant != MirrorKind::Vending);
    } else if (drag.m_dragType == DragSource::BuyingStoreSell) {
        session.AddMirrorItem(item, m_variant);
        session.RemoveVendingItem(item);
        SendToWindow(WindowId::BuyingStoreSell, WindowMsg::RefreshItems);
    }
    // Reached for every source, even when nothing was moved, so that no drag is left over.
    EndDrag();
}

std::string UIMerchantMirrorItemWnd::TooltipOf(const ITEM_INFO& item) const
{
    return fmt::format("{} {} {}", item.GetDisplayName(), item.m_count, GetMsgString(kMsgPieces));
}
