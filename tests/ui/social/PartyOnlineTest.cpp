// A party on the sample server, where the player is its only member.
#include "gamemode/GameMsg.h"
#include "session/CSession.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

using PartyOnline = Online;

// Follows one party from founding through a map change to leaving. Each step waits for the session
// to show the result before the next one starts.
TEST_F(PartyOnline, AFoundedPartyListsThePlayerOnEveryMapUntilHeLeavesIt)
{
    EnterWorld();
    WindowMgr().MakeWindow(WindowId::PartyCreate);
    Frames();
    Type("Ravens");
    ClickButton(*this, WindowId::PartyCreate, ButtonId::Ok);
    UntilOpen(WindowId::Messenger);
    Until([] { return Session().GetPartyMemberCount() == 1; });
    EXPECT_TRUE(Session().m_party.isLeader);
    EXPECT_THAT(TextsOf(WindowId::Messenger), testing::Contains(testing::HasSubstr(Session().GetPlayerName())));

    AskGuide(1); // to the field
    Until([] { return Session().m_map.name == "tarn_field"; });
    // Checked again after the new map's name has arrived, since the member must still be counted
    // there.
    Until([] { return Session().GetPartyMemberCount() == 1; });

    SendToGame(GameMsg::LeaveParty);
    Until([] { return Session().GetPartyMemberCount() == 0; });
    // Leadership is read only after the member count has dropped to 0.
    EXPECT_FALSE(Session().m_party.isLeader);
}

} // namespace
