// What the session holds once the client has started, before any server has spoken.
#include "base/CodePage.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "support/Client.h"

namespace {

TEST_F(Client, TheSessionStartsWithItsStandIns)
{
    constexpr int kMsgAway = 940;
    const CSession& session = Session();
    EXPECT_EQ(session.m_chat.autoReplyText, GetMsgString(kMsgAway));
    EXPECT_EQ(session.m_mercenary.name, "용병"_ko);
    // A 0 would be a valid job number, so -1 marks the three places as unset.
    EXPECT_EQ(session.m_player.lookJobs, (std::array{-1, -1, -1}));
    EXPECT_EQ(session.m_elemental.id, kNoActor);
    EXPECT_EQ(std::pair(session.m_dungeon.windowX, session.m_dungeon.windowY), std::pair(-1, -1));
    EXPECT_EQ(session.m_status.hp, session.m_status.maxHp);
    // The starting health has no fixed value, so the test accepts 1 to 1024 and prints the number
    // on failure. What must hold exactly is that health begins full.
    EXPECT_TRUE(session.m_status.maxHp >= 1 && session.m_status.maxHp <= 1024) << session.m_status.maxHp;
    EXPECT_EQ(session.m_replayExtras.statusFlag, 1) << "a recording made now carries it set";
}

} // namespace
