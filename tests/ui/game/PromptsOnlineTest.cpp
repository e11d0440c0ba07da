// A trade request from the sample server, answered in its prompt.
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

using testing::Contains;

class PromptsOnline : public Online {};

TEST_F(PromptsOnline, TheGuideFindsATraderWhoseRequestIsAccepted)
{
    EnterWorld();
    AskGuide(5);
    UntilOpen(WindowId::ExchangeAccept);
    Play(100);
    // The whole line must match, with the five spaces between name and level.
    EXPECT_THAT(TextsOf(WindowId::ExchangeAccept), Contains("PN : OHUTN     Lv.50"));
    Screenshot("/tmp/tradeonline.png");
    ClickButton(*this, WindowId::ExchangeAccept, ButtonId::Ok);
    // The wait ends once exactly one 0x00e6 has been counted; the window's closing is checked
    // after that.
    Until([this] { return RequestCount(0x00e6) == 1; });
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ExchangeAccept));
}

} // namespace
