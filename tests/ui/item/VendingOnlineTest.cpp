// A market stall against the sample server: the guide offers it, the player stocks and opens it, and a sale comes in.
#include "session/CSession.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/UIItemBaseWnd.h"

namespace {

// Runs a vending stall from end to end against a sample server. As the server's answers take time,
// each stage waits with UntilOpen, Until or a stretch of Play before the next one relies on it.
// The setup and the mirror are moved apart before the drag, so that neither covers the other.
class VendingOnline : public Online {};

TEST_F(VendingOnline, TheGuidesStallIsStockedOpenedAndSellsToItsFirstCustomer)
{
    EnterWorld();
    AskGuide(6);
    UntilOpen(WindowId::Illust);
    UntilOpen(WindowId::VendingSetup);
    Play(100);

    UIWindow& setup = *WindowMgr().GetWindow(WindowId::VendingSetup);
    auto& mirror = *WindowMgr().GetWindow<UIItemBaseWnd>(WindowId::VendingMirror);
    setup.Move({20, 200});
    mirror.Move({500, 200});
    Play(50);
    ASSERT_EQ(mirror.Items().size(), 3u);
    Drag(mirror.GetGlobalCoor({56, 33}), setup.GetGlobalCoor({140, 60}));
    Play(50);
    Type("5");
    ClickButton(*this, WindowId::ItemCount, ButtonId::Ok);
    Play(50);
    Type("120");
    Click(setup.GetGlobalCoor({100, 30}));
    Type("Fresh tonics");
    Play(50);
    ClickButton(*this, setup, ButtonId::Ok);

    UntilOpen(WindowId::VendingMyShop);
    // Five pieces were put up, so a count of 4 means that the first customer has bought one.
    Until([] { return Session().GetMyShopItemByPos(0).m_count == 4; });
    Play(100);
    UIWindow& shop = *WindowMgr().GetWindow(WindowId::VendingMyShop);
    ClickButton(*this, shop, ButtonId::Close);
    Play(100);
    UIItemBaseWnd* log = WindowMgr().GetWindow<UIItemBaseWnd>(WindowId::VendingLog);
    ASSERT_TRUE(log && log->GetShow());
    EXPECT_EQ(log->Items().size(), 1u);
}

} // namespace
