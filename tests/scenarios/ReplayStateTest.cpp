// A recording keeps the state that no packet of it repeats: the player's values, the party's switches, what the
// companions were told and the memorial dungeon. Its playback has them back before the first packet plays.
#include "base/Chunks.h"
#include "gamemode/CGameMode.h"
#include "net/Connection.h"
#include "replay/CReplayFileList.h"
#include "replay/CReplayMgr.h"
#include "replay/ReplaySaveData.h"
#include "session/CSession.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/login/UISelectReplayDataWnd.h"

#include <functional>

namespace {

// A session value as a number, with what the recording holds and what the player has before watching it.
struct Value {
    // Printed with a failed comparison, to tell which value did not come back.
    std::string name;
    std::function<void(int)> set;
    std::function<int()> get;
    int recorded = 0;
    int before = 0;
};

// Keeps a reference to the member, not a copy, so the member must outlive the Value. Numbers pass
// through T on the way in: a T too narrow for the recorded number would hold a different one, and
// the later comparison with that number would fail.
template <class T> Value Bind(std::string name, T& member, int recorded, int before = 0)
{
    return {std::move(name), [&member](int value) { member = static_cast<T>(value); },
            [&member] { return static_cast<int>(member); }, recorded, before};
}

// Needs the whole road, from a running game through a recording to its playback, so it builds on
// the logged-in fixture.
struct ReplayedState : Online {
    // Records a moment with the values as recorded, gives the player the other values, and starts watching it.
    void RecordAndWatch(const std::vector<Value>& values)
    {
        EnterWorld();
        // Comes before the recording starts, so the session already holds these values when the
        // recorder begins.
        for (const Value& value : values)
            value.set(value.recorded);
        ReplayFileList().m_userDefinedName = false; // numbered, as the bar's box leaves it
        SendToGame(GameMsg::ReplayRecord);
        ASSERT_EQ(ReplayMgr().State(), kReplayRecording);
        Play(200);
        SendToGame(GameMsg::ReplayStop);
        ASSERT_EQ(ReplayMgr().State(), kReplayIdle);
        // Overwrites the values once the recording has stopped. A recorded value found later must
        // then come from the playback, which holds only if before differs from recorded.
        for (const Value& value : values)
            value.set(value.before);

        Connection().Disconnect();
        ReplayMgr().SetState(kReplayLoaded);
        SendToGame(GameMsg::ReplayQuit);
        UntilOpen(WindowId::SelectReplayData);
        // The first numbered name, which depends on m_userDefinedName being false above.
        ClickText(*this, WindowId::SelectReplayData, "VornakelReplay_0001.vrp");
        Press(Key::Return);
        // The mode and its player are tested for null first, since they may not exist while the
        // playback loads.
        Until([] { return GameMode() && GameMode()->Player() && GameMode()->IsRunning(); });
        UntilOpen(WindowId::ReplayControl);
    }

    static void ExpectRestored(const std::vector<Value>& values)
    {
        // EXPECT rather than ASSERT, so one lost value does not hide the others.
        for (const Value& value : values)
            EXPECT_EQ(value.get(), value.recorded) << value.name;
    }
};

} // namespace

TEST_F(ReplayedState, ThePlayersValuesComeBack)
{
    CSession& s = Session();
    // Each pair differs: the emblems are recorded as 0 and so start from 1, while most others
    // start from the default 0.
    const std::vector<Value> values{
        Bind("guild skill points", s.m_skills.guildSkillPoint, 4),
        Bind("homunculus skill points", s.m_homun.skillPoint, 7),
        Bind("mercenary skill points", s.m_mercenary.skillPoint, 9),
        Bind("status flag", s.m_replayExtras.statusFlag, 1),
        Bind("team", s.m_player.team, 200), // a byte of the packet, above the signed range
        Bind("chat window value", s.m_replayExtras.chatWindowValue, -2),
        Bind("replay value", s.m_replayExtras.replayValue, 77),
        Bind("emblems shown", s.m_options.showEmblem, 0, 1),
        Bind("chat mode", s.m_replayExtras.chatMode, 2),
        Bind("attack range", s.m_status.attackRange, 9, 1),
        Bind("letter keys fire slots", s.m_shortcuts.letterKeys, 1),
    };
    RecordAndWatch(values);
    ExpectRestored(values);
    EXPECT_EQ(s.m_roster.characterCount, 1) << "the character choice's counts are set for the playback";
    EXPECT_EQ(s.m_roster.mergeCount, 1);
}

TEST_F(ReplayedState, ThePartysSwitchesAndTheCompanionsOrdersComeBack)
{
    CSession& s = Session();
    // Not const, because two more values are appended below.
    std::vector<Value> values{
        Bind("refusing invitations", s.m_options.refusePartyInvites, 2), // the server's byte, kept whole
        Bind("map switch", s.m_map.property18, 1),
        Bind("homunculus cell x", s.m_homun.orders.cell.x, 41),
        Bind("homunculus cell y", s.m_homun.orders.cell.y, 42),
        Bind("homunculus has a cell", s.m_homun.orders.hasCell, 1),
        Bind("homunculus target", s.m_homun.orders.target, 110'000'043),
        Bind("homunculus has a target", s.m_homun.orders.hasTarget, 1),
        Bind("homunculus's waiting action", s.m_homunculusAiNotice, 5),
        Bind("homunculus's last value", s.m_homun.spare, 6),
        Bind("mercenary cell x", s.m_mercenary.orders.cell.x, 51),
        Bind("mercenary cell y", s.m_mercenary.orders.cell.y, 52),
        Bind("mercenary has a cell", s.m_mercenary.orders.hasCell, 1),
        Bind("mercenary target", s.m_mercenary.orders.target, 110'000'053),
        Bind("mercenary has a target", s.m_mercenary.orders.hasTarget, 1),
        Bind("mercenary's waiting action", s.m_mercenary.pendingAction, 4),
        Bind("dungeon phase", s.m_dungeon.phase, static_cast<int>(DungeonPhase::InProgress)),
        Bind("dungeon refresh", s.m_dungeon.refresh, 1),
    };
    constexpr std::string_view kModeText = "Plaza \xB1\xE8";
    // Treats the text as a switch: 1 stores it and 0 clears it. The getter gives 1 only if the
    // whole text matches, bytes above ASCII included.
    values.push_back({"the mode's text", [&](int on) { s.m_replayExtras.modeText = on ? kModeText : ""; },
                      [&] { return int(s.m_replayExtras.modeText == kModeText); }, 1});
    values.push_back(Bind("memorial dungeon", s.m_dungeon.exists, 1));
    // Set by hand because a Value carries only numbers; the window's text is checked for it at the
    // end.
    s.m_dungeon.name = "Deep Well";
    RecordAndWatch(values);
    ExpectRestored(values);
    Play(800); // the fade-in
    Screenshot("/tmp/replay-dungeon.png");
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::MemorialDungeon));
    EXPECT_THAT(TextsOf(WindowId::MemorialDungeon), testing::Contains(testing::HasSubstr("Deep Well")));
}

// Hands the group straight to the restoring function, so it needs neither a login nor a recording.
struct DungeonGroup : Client {};

TEST_F(DungeonGroup, OpensTheWindowWhenItHoldsADungeonAlsoWithoutItsCloseTag)
{
    // The first pair spells out its type, from which the bare braces after it take theirs.
    for (auto [flag, closed] : {std::pair{0, true}, {1, true}, {1, false}, {2, true}}) {
        // Without this, the window opened by the round {1, false} would still be up in the round
        // {2, true}, which expects none.
        WindowMgr().DeleteWindow(WindowId::MemorialDungeon);
        Frames(1);
        // Flag 0 meets a session that has a dungeon, flags 1 and 2 one that has none.
        Session().m_dungeon.exists = !flag; // what the group says counts, not what the session held
        ChunkWriter group;
        group.Mark(5500).U32(5510, flag).Text(5515, "Deep Well");
        if (closed)
            group.Mark(5501);
        RestoreReplayGroup5500(Session(), group.Take());
        // Only exactly 1 opens the window; 2 does not. A failure in the third round prints
        // "1false".
        EXPECT_EQ(WindowMgr().IsOpen(WindowId::MemorialDungeon), flag == 1) << flag << closed;
        // The name is taken over whatever the flag says, even when no window opens.
        EXPECT_EQ(Session().m_dungeon.name, "Deep Well");
    }
}
