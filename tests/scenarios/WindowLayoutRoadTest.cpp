// A window that the player moved and left open comes back where it was, while it fits the screen.
#include "core/ClientInfo.h"
#include "graphics/CRenderer.h"
#include "support/Online.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

TEST_F(Online, AnOpenInventoryReopensWhereItWasLeftWhileItFitsTheScreen)
{
    EnterWorld();
    UIWindow* inventory = WindowMgr().MakeWindow(WindowId::Inventory);
    ASSERT_TRUE(inventory);
    inventory->Move({600, 300});

    ASSERT_TRUE(Start());
    EnterWorld();
    UntilOpen(WindowId::Inventory);
    EXPECT_EQ(WindowMgr().GetWindow(WindowId::Inventory)->Position(), (Point{600, 300}));

    Config().display.width = 800; // kept with the options at exit
    Config().display.height = 600;
    ASSERT_TRUE(Start());
    ASSERT_EQ(Renderer().ScreenSize(), (Size{800, 600}));
    EnterWorld();
    UntilOpen(WindowId::Inventory);
    EXPECT_EQ(WindowMgr().GetWindow(WindowId::Inventory)->Position(), (Point{0, 120}));
}

} // namespace
