// The chat bans that the player has given.
#include "base/CodePage.h"
#include "core/ClientInfo.h"
#include "gamemode/CGameMode.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>
#include <tuple>

namespace {

using testing::Contains;
using testing::ElementsAre;

class ProhibitList : public InGame {
protected:
    ProhibitList() { m_realWindows = {WindowId::ProhibitList, WindowId::ComboBox}; }

    // Date and time are packed with the largest unit on top, here 7 March 2009 and 21:05:09. The
    // target is named Brin whatever id is given, so records for different players differ in their
    // id and not in their name.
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
    // Only the first record fits on both counts: the second has another giver, the third another
    // target.
    log = {Ban(kOtherPlayerId, std::string(kPlayerName)), Ban(kOtherPlayerId, "Corin"),
           Ban(7, std::string(kPlayerName))};
    WindowMgr().MakeAndSend(WindowId::ProhibitList, WindowMsg::SetAccount, kOtherPlayerId);
    const std::string line = "ProhibitTime : 45분   LogTime : 2009년 3월 7일   21시 5분 9초"_kotext;
    EXPECT_THAT(TextsOf(WindowId::ProhibitList),
                ElementsAre("Chat bans", "AID : 2000002        CharacterName : Brin", "ServerName : Vale", line));

    // The log is a reference into the session, so the record is there at once. No Refresh is sent:
    // the window has to notice it by itself, and its four lines become five.
    log.push_back(Ban(kOtherPlayerId, std::string(kPlayerName)));
    Frames();
    EXPECT_EQ(TextsOf(WindowId::ProhibitList).size(), 5u) << "a new record shows from the next frame";
    Screenshot("/tmp/prohibitlist.png");

    WindowMgr().MakeAndSend(WindowId::ProhibitList, WindowMsg::SetAccount, 99);
    // No ban is logged for this account, so the lines with the character and the server go too and
    // only the title is left.
    EXPECT_THAT(TextsOf(WindowId::ProhibitList), ElementsAre("Chat bans"));
}

TEST_F(ProhibitList, TheCommandsAreForTheStaffOnly)
{
    // The staff list is not filled in here, which is the difference from the next test. The
    // command can still be seen and chosen, but must send nothing.
    WindowMgr().MakeAndSend(WindowId::ProhibitList, WindowMsg::SetAccount, kOtherPlayerId);
    Frames();
    ClickButton(*this, WindowId::ProhibitList, ButtonId{231});
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::ComboBox));
    EXPECT_THAT(TextsOf(WindowId::ComboBox), Contains("Lift the ban and its log"));
    ClickText(*this, WindowId::ComboBox, "Lift the ban and its log");
    EXPECT_THAT(Sent(0x0149), testing::IsEmpty()) << "the player is not on the staff list";
}

TEST_F(ProhibitList, ABanChosenInTheListIsForTheShownPlayerWhicheverMenuWasOpenedSince)
{
    constexpr uint32_t kBystander = 2'000'003;
    constexpr int kBanHistory = 35;
    // Puts the player on the staff, without which the ban commands send nothing.
    Config().connection.adminAids = {kPlayerId};
    Config().connection.yellowAids = {kPlayerId};
    // The list is opened from Brin's menu, and stays open while the player opens Corin's.
    for (const auto& [id, name, dx] : {std::tuple{kOtherPlayerId, "Brin", 3}, {kBystander, "Corin", -3}}) {
        // The two stand three cells to either side of the start, so that a right click on one does
        // not hit the other.
        SpawnPc(id, kStart + Point{dx, 0});
        Name(id, name);
        Mode().m_names.actorFullNames[id].name = name;
    }
    const auto openMenuOf = [&](uint32_t id) {
        RightClick(OnScreen(*Mode().FindActor(id)));
        // A failed ASSERT leaves only this lambda, and the test goes on after the call.
        ASSERT_EQ(Mode().m_menu.actorId, id);
    };
    openMenuOf(kOtherPlayerId);
    const auto& commands = Mode().m_menu.commands;
    // The menu command takes the line in the menu, not the number of the command: if it stood
    // third, 2 would be sent. A command that is missing gives the size of the list, which the
    // ASSERT below catches.
    const auto line = std::find(commands.begin(), commands.end(), kBanHistory) - commands.begin();
    ASSERT_LT(line, std::ssize(commands));
    Mode().SendMsg(GameMsg::MenuCommand, static_cast<int>(line));
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::ProhibitList));
    WindowMgr().GetWindow(WindowId::ProhibitList)->Move({OnScreen(kStart).x + 20, 0}); // clear of the bystander
    // From here the mode's menu belongs to Corin while the list still shows Brin. The commands
    // must therefore go by the account the list was opened for.
    openMenuOf(kBystander);
    WindowMgr().DeleteWindow(WindowId::Menu);
    Frames();

    const auto choose = [&](std::string_view command) {
        ClickButton(*this, WindowId::ProhibitList, ButtonId{231});
        ClickText(*this, WindowId::ComboBox, command);
        Frames();
    };
    choose("Ban for longer");
    Type("45");
    Press(Key::Return);
    Frames();
    // Brin's id, 1 for a ban and the 45 minutes just typed; lifting it sends 0 in the same byte.
    EXPECT_TRUE(WasSent(Packet(0x0149).U32(kOtherPlayerId).U8(1).U16(45)));
    // The new ban must be in the log at once, and back() on an empty log would be undefined.
    ASSERT_FALSE(Session().m_chat.banLog.empty());
    EXPECT_EQ(Session().m_chat.banLog.back().targetId, kOtherPlayerId);

    // One ban for each player, with the same giver and the same target name, so only the target id
    // can tell which of them is to be lifted.
    Session().m_chat.banLog = {Ban(kOtherPlayerId, std::string(kPlayerName)),
                               Ban(kBystander, std::string(kPlayerName))};
    choose("Lift the ban and its log");
    EXPECT_TRUE(WasSent(Packet(0x0149).U32(kOtherPlayerId).U8(0).U16(30000)));
    ASSERT_EQ(Session().m_chat.banLog.size(), 1u);
    EXPECT_EQ(Session().m_chat.banLog[0].targetId, kBystander) << "the shown player's ban is the one lifted";
}

} // namespace
