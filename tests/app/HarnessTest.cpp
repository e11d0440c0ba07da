// The harness itself, where a fault in it would hang other tests or let them pass.
#include "support/Client.h"
#include "ui/framework/UIWindowMgr.h"

#include <gtest/gtest-spi.h>

namespace {

struct ClickToAgree : UIWindow {
    void OnLBtnUp(Point) override { WindowMgr().SetModalResult(ButtonId::Yes); }
};

ButtonId Ask()
{
    UIWindow* window = WindowMgr().AddWindow(std::make_unique<ClickToAgree>());
    window->Create({100, 100});
    return WindowMgr().RunModal(*window);
}

TEST_F(Client, ScriptsAnswerModalWindowsInTurn)
{
    WhenModal([&] { Click({50, 50}); });
    WhenModal([&] { Press(Key::Escape); });
    EXPECT_EQ(Ask(), ButtonId::Yes);
    EXPECT_EQ(Ask(), ButtonId::No);
    EXPECT_NONFATAL_FAILURE(Ask(), "no WhenModal script");
}

} // namespace
