// The chat bans that the player has given.
#include "base/CodePage.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class ProhibitList : public InGame {
protected:
    ProhibitList() { m_realWindows = {WindowId::ProhibitList, WindowId::ComboBox}; }

    static ChatBanRecord Ban(uint32_t target, std::string giver)
    {
        return {.targetId = target,
                .minutes = 45,
                .date = 2009 << 16 | 3 << 8 | 7,
                .time = 21 << 16 | 5 << 8 | 9,
                .targetName = "Brin",
                .giverName = std::move(giver)};
    }
};

TEST_F(ProhibitList, OnlyTheBansThisCharacterGaveTheShownPlayerAreListed)
{
    Session().m_account.serverName = "Vale";
    auto& log = Session().m_chat.banLog;
    log = {Ban(kOtherPlayerId, std::string(kPlayerName)), Ban(kOtherPlayerId, "Corin"),
           Ban(7, std::string(kPlayerName))};
    WindowMgr().MakeAndSend(WindowId::ProhibitList, WindowMsg::SetAccount, kOtherPlayerId);
    const std::string line = "ProhibitTime : 45분   LogTime : 2009년 3월 7일   21시 5분 9초"_kotext;
    EXPECT_THAT(TextsOf(WindowId::ProhibitList),
                ElementsAre("Chat bans", "AID : 2000002        CharacterName : Brin", "ServerName : Vale", line));

    log.push_back(Ban(kOtherPlayerId, std::string(kPlayerName)));
    Frames();
    EXPECT_EQ(TextsOf(WindowId::ProhibitList).size(), 5u) << "a new record shows from the next frame";
    Screenshot("/tmp/prohibitlist.png");

    WindowMgr().MakeAndSend(WindowId::ProhibitList, WindowMsg::SetAccount, 99);
    EXPECT_THAT(TextsOf(WindowId::ProhibitList), ElementsAre("Chat bans"));
}

TEST_F(ProhibitList, TheCommandsAreForTheStaffOnly)
{
    WindowMgr().MakeAndSend(WindowId::ProhibitList, WindowMsg::SetAccount, kOtherPlayerId);
    Frames();
    ClickButton(*this, WindowId::ProhibitList, ButtonId{231});
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::ComboBox));
    EXPECT_THAT(TextsOf(WindowId::ComboBox), Contains("Lift the ban and its log"));
    ClickText(*this, WindowId::ComboBox, "Lift the ban and its log");
    EXPECT_THAT(Sent(0x0149), testing::IsEmpty()) << "the player is not on the staff list";
}

} // namespace
