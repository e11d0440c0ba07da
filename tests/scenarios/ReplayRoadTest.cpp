// A visitor records a walk and a greeting, then watches it again with no server.
#include "actor/CGameActor.h"
#include "core/Paths.h"
#include "gamemode/CGameMode.h"
#include "net/Connection.h"
#include "replay/CReplayFileList.h"
#include "replay/CReplayMgr.h"
#include "session/CSession.h"
#include "session/ChatCommands.h"
#include "support/Online.h"
#include "world/Scene.h"

namespace {

struct Seen {
    Point cell;
    int level = 0;
    int hp = 0;
    int inventory = 0;
};

Seen Look()
{
    return {GetPlayerCell(), Session().m_status.level, Session().m_status.hp, Session().GetInventoryCount()};
}

TEST_F(Online, ARecordedWalkPlaysBackWithoutTheServer)
{
    EnterWorld();
    ReplayFileList().m_userDefinedName = false;
    SendToGame(GameMsg::ReplayRecord);
    ASSERT_EQ(ReplayMgr().State(), kReplayRecording);

    SubmitChatLine("Hello");
    const Point goal = GetPlayerCell() + Point{4, 2};
    SendToGame(GameMsg::RequestMove, goal.x, goal.y);
    Play(3000);
    const Seen recorded = Look();
    SendToGame(GameMsg::ReplayStop);
    ASSERT_TRUE(IsDiskFile("Replay\\VornakelReplay_0001.vrp"));

    // Back to the chooser's road, which opens the file again and enters its map.
    Connection().Disconnect();
    ReplayFileList().Scan();
    ReplayFileList().Select(0);
    SendToGame(GameMsg::ReplayEnd);
    Until([] { return ReplayMgr().IsFileOpen(); });
    Until([] { return GameMode() && GameMode()->Player() && GameMode()->IsRunning(); });
    EXPECT_EQ(Session().GetInventoryCount(), recorded.inventory) << "restored, not doubled";

    SendToGame(GameMsg::ReplayResume);
    Until([] { return ReplayMgr().State() == kReplayLoaded; });
    Play(1000);
    const Seen replayed = Look();
    EXPECT_EQ(replayed.cell, recorded.cell);
    EXPECT_EQ(replayed.level, recorded.level);
    EXPECT_EQ(replayed.hp, recorded.hp);
    EXPECT_EQ(replayed.inventory, recorded.inventory);
    EXPECT_NE(CurrentPlayerActor()->m_overhead.balloonWnd.Get(), nullptr) << "the greeting came back";
}

} // namespace
