// A first visit: talk to the guide, go to the field, win a fight and keep the prize.
#include "actor/CGameActor.h"
#include "actor/CItem.h"
#include "gamemode/CGameMode.h"
#include "session/CSession.h"
#include "session/ChatCommands.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/CWorld.h"
#include "world/Scene.h"

namespace {

Point BodyOf(const CRenderObject& object)
{
    return object.m_screenPos - Point{0, 12};
}

TEST_F(Online, AVisitorTalksFightsAndPicksUpTheDrop)
{
    EnterWorld();
    SubmitChatLine("Hello");
    Until([] { return CurrentPlayerActor()->m_overhead.balloonWnd.Get() != nullptr; });

    Click(BodyOf(*FindActor(sample::kGuideId)));
    UntilOpen(WindowId::SayDialog);
    Play(400);
    ClickButton(*this, WindowId::SayDialog, ButtonId::Next);
    UntilOpen(WindowId::Choose);
    Play(400);
    Press(Key::Return);
    Until([] { return FindActor(sample::kFirstMonsterId) != nullptr; });
    EXPECT_EQ(Session().m_map.name, sample::kField);

    const Point lair = sample::kFieldMonsterSpots[0];
    SendToGame(GameMsg::RequestMove, lair.x + 3, lair.y + 1);
    Play(2500);
    Session().m_options.noCtrl = true;
    Click(BodyOf(*FindActor(sample::kFirstMonsterId)));
    Until([] { return !GameMode()->World().Items().empty(); });
    Play(1500);
    Click(GameMode()->World().Items().front()->m_screenPos - Point{0, 4});
    Until([] { return Session().FindInventoryItemById(501).m_count == 1; });
}

} // namespace
