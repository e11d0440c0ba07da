// A trade request from the sample server, answered in its prompt.
#include "actor/CGameActor.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/Scene.h"

namespace {

using testing::Contains;

class PromptsOnline : public Online {};

TEST_F(PromptsOnline, TheGuideFindsATraderWhoseRequestIsAccepted)
{
    EnterWorld();
    Click(FindActor(sample::kGuideId)->m_screenPos - Point{0, 12});
    UntilOpen(WindowId::SayDialog);
    Play(400);
    ClickButton(*this, WindowId::SayDialog, ButtonId::Next);
    UntilOpen(WindowId::Choose);
    Play(400);
    ClickText(*this, WindowId::Choose, "Show me the auctions");
    Press(Key::Down); // to the fifth line, below the visible four
    Press(Key::Return);
    UntilOpen(WindowId::ExchangeAccept);
    Play(100);
    EXPECT_THAT(TextsOf(WindowId::ExchangeAccept), Contains("PN : OHUTN     Lv.50"));
    Screenshot("/tmp/tradeonline.png");
    ClickButton(*this, WindowId::ExchangeAccept, ButtonId::Ok);
    Until([this] { return RequestCount(0x00e6) == 1; });
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ExchangeAccept));
}

} // namespace
