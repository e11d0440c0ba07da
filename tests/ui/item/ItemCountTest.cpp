// The count prompt: what a typed amount becomes before the receiving window finishes the move.
#include "session/CSession.h"
#include "support/InGame.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/ItemMoves.h"

namespace {

class ItemCount : public InGame {
protected:
    ItemCount()
    {
        m_realWindows = {WindowId::ItemCount};
        m_onWindowMessage = [this](WindowId, WindowMsg msg, const MsgArgs&) -> MsgArg {
            if (msg == WindowMsg::FinishDrop)
                m_countWhenTold = Mode().m_dragInfo.m_count;
            return {};
        };
    }

    // Drags the stack, shows the prompt for the purpose, types the amount and presses OK.
    void Answer(DRAG_INFO drag, CountPurpose purpose, std::string_view typed, int preset = 0)
    {
        m_countWhenTold.reset();
        Mode().m_dragInfo = drag;
        WindowMgr().SetWindowShow(WindowId::ItemCount, true);
        SendToWindow(WindowId::ItemCount, WindowMsg::SetCountPurpose, purpose, preset);
        UIWindow& prompt = *WindowMgr().GetWindow(WindowId::ItemCount);
        for (UIWindow* child : prompt.Children()) {
            if (auto* edit = dynamic_cast<UIEditCtrl*>(child))
                edit->SetText(typed);
        }
        prompt.SendMsg(nullptr, WindowMsg::Command, ButtonId::Ok);
    }

    std::optional<int> m_countWhenTold; // none while the receiving window was not told
};

// A cart row takes back whatever it holds at most, none included; without a row the dragged count stands.
TEST_F(ItemCount, TheCashShopCartTakesBackAnyAmountOfARow)
{
    struct Case {
        int inCart;
        std::string_view typed;
        std::optional<int> told;
    };
    WindowMgr().MakeWindow(WindowId::CashShop);
    for (const Case& test : {Case{3, "5", 3}, {3, "0", 0}, {0, "5", 9}, {0, "0", std::nullopt}}) {
        Session().ClearPurchaseList();
        if (test.inCart > 0) {
            ITEM_INFO row;
            row.SetItemId(501);
            row.m_count = test.inCart;
            Session().AddPurchaseItem(row);
        }
        Answer({.m_dragType = DragSource::PurchaseList, .m_count = 9, .m_name = "501"}, CountPurpose::CashShopAmount,
               test.typed, 7);
        EXPECT_EQ(m_countWhenTold, test.told) << test.inCart << " in the cart, " << test.typed << " typed";
        EXPECT_EQ(Mode().m_dragInfo.m_dragType, DragSource::None);
    }
}

} // namespace
