// A visitor records a walk and a greeting with the recording bar, then picks the file and watches it with no server.
#include "actor/CGameActor.h"
#include "core/Paths.h"
#include "gamemode/CGameMode.h"
#include "net/Connection.h"
#include "replay/CReplayFileList.h"
#include "replay/CReplayMgr.h"
#include "sample/Landmarks.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/ChatCommands.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UIListBox.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/login/UIReplayControlWnd.h"
#include "ui/login/UIReplayControls.h"
#include "ui/login/UIReplayRECControlWnd.h"
#include "ui/login/UISelectReplayDataWnd.h"
#include "world/Scene.h"

namespace {

// Records a short visit with the recording bar, then plays the file back without a connection and
// checks that the player ends up as he did when recording. Record does the live half and returns a
// Seen; the playback tests disconnect, go to the chooser, open the file and compare a second Seen
// with the first. Recording, chooser and playback share the state of ReplayMgr, which the tests
// read and, to reach the chooser, set by hand. Other tests cover typed file names and the
// chooser's file information.
constexpr ButtonId kRecord{383};
constexpr ButtonId kStop{384};
constexpr ButtonId kNamedStart{385};
constexpr ButtonId kOptions{386};
constexpr ButtonId kBack{387};

// What is compared between the end of a recording and the end of its playback.
struct Seen {
    Point cell;
    int level = 0;
    int hp = 0;
    int inventory = 0;
    bool greeted = false;
};

// Reads the player as he stands now, so a player must be in the world. The greeting counts as seen
// while its balloon is still up, so a look taken too late would miss it.
Seen Look()
{
    return {GetPlayerCell(), Session().m_status.level, Session().m_status.hp, Session().GetInventoryCount(),
            CurrentPlayerActor()->m_overhead.balloonWnd.Get() != nullptr};
}

// A window can exist and still be hidden, so both are asked; a missing window counts as not shown.
bool IsShown(WindowId id)
{
    const UIWindow* window = WindowMgr().GetWindow(id);
    return window && window->GetShow();
}

// Looks for the text inside each line, so a line may hold more around it, as one that names the
// saved file can.
bool ChatShows(std::string_view text)
{
    for (const std::string& line : TextsOf(WindowId::Chat)) {
        if (line.find(text) != std::string::npos)
            return true;
    }
    return false;
}

struct ReplayRoad : Online {
    // Records a greeting and a walk of a few cells under an automatic name; the walk can be on the inn's map, where
    // the server sends the visitor after the greeting.
    Seen Record(bool changingMap = false)
    {
        EnterWorld();
        auto* bar = WindowMgr().MakeWindow<UIReplayRECControlWnd>(WindowId::ReplayRecControl);
        ClickButton(*this, bar, kOptions);
        if (bar->OptionBox(0).IsChecked())
            bar->OptionBox(0).SetCheckNotify(true);
        ClickText(*this, bar, "User Defined File Name");
        // The click on the label switched typed names off. Otherwise the record button would ask
        // for a name first instead of starting at once.
        EXPECT_FALSE(ReplayFileList().m_userDefinedName);
        Screenshot("/tmp/replay-options.png");
        ClickButton(*this, bar, kBack);
        ClickButton(*this, bar, kRecord);
        EXPECT_EQ(ReplayMgr().State(), kReplayRecording);
        EXPECT_EQ(bar->GetFace(), UIReplayRECControlWnd::Face::Recording);
        EXPECT_TRUE(ChatShows(GetMsgString(1990)));

        SubmitChatLine("Hello");
        if (changingMap) {
            // Read before the warp, so that the wait below sees the request that this map change
            // causes.
            const size_t loaded = RequestCount(0x007d);
            sample::WarpTo(ServerSide(), sample::kInn, sample::kInnStart);
            Until([&] { return RequestCount(0x007d) > loaded; });
            Play(1500);
            EXPECT_EQ(Session().m_map.name, sample::kInn);
            // The bar is made again on the new map, so the earlier pointer must not be used past
            // this point.
            bar = WindowMgr().GetWindow<UIReplayRECControlWnd>(WindowId::ReplayRecControl);
            if (!bar) {
                ADD_FAILURE() << "the recording bar is made again on the new map";
                return {};
            }
            EXPECT_EQ(ReplayMgr().State(), kReplayRecording);
        }
        // Worked out after any warp, so the goal is four cells along and two across from where the
        // visitor stands on the current map.
        const Point goal = GetPlayerCell() + Point{4, 2};
        SendToGame(GameMsg::RequestMove, goal.x, goal.y);
        Play(3000);
        // The clock has left zero, which shows that the recording is running.
        EXPECT_THAT(TextsOf(bar), testing::Not(testing::Contains("000:00:00")));
        Screenshot("/tmp/replay-recording.png");
        // Taken before the stop, while the greeting's balloon can still be there.
        const Seen recorded = Look();
        EXPECT_FALSE(IsShown(WindowId::Shortcut)) << "the player keeps the shortcut bar closed";
        ClickButton(*this, bar, kStop);
        EXPECT_EQ(ReplayMgr().State(), kReplayIdle);
        // The first automatic name ends in 0001; the playback tests look for the file under this
        // name.
        EXPECT_TRUE(ChatShows("VornakelReplay_0001.vrp"));
        EXPECT_TRUE(IsDiskFile("Replay\\VornakelReplay_0001.vrp"));
        return recorded;
    }
};

TEST_F(ReplayRoad, ARecordedWalkIsChosenAndPlaysBackWithoutTheServer)
{
    const Seen recorded = Record();

    // Leaving a playback that never began is the way back to the chooser.
    Connection().Disconnect();
    // Set by hand, as no file has been loaded yet, so that ReplayQuit takes the way out of a
    // playback.
    ReplayMgr().SetState(kReplayLoaded);
    SendToGame(GameMsg::ReplayQuit);
    UntilOpen(WindowId::SelectReplayData);
    auto* chooser = WindowMgr().GetWindow<UISelectReplayDataWnd>(WindowId::SelectReplayData);
    ASSERT_EQ(chooser->List().LineCount(), 1);
    EXPECT_EQ(chooser->List().LineText(0), "VornakelReplay_0001.vrp");
    // The information is there before a line is clicked, so the chooser opens with the first file
    // chosen. The length of three seconds comes from the 3000 ms that Record plays for the walk.
    EXPECT_THAT(TextsOf(chooser),
                testing::IsSupersetOf({"Character: " + Session().GetPlayerName(), std::string("Length: 00:00:03")}));
    Play(600); // the fade-in
    Screenshot("/tmp/replay-chooser.png");

    ClickText(*this, chooser, "VornakelReplay_0001.vrp");
    Press(Key::Return);
    // The mode and its player can be absent while the map loads, so they are tested before
    // IsRunning is asked.
    Until([] { return GameMode() && GameMode()->Player() && GameMode()->IsRunning(); });
    // The session still holds the items of the live visit when the file brings its own; adding the
    // second to the first would double the count.
    EXPECT_EQ(Session().GetInventoryCount(), recorded.inventory) << "restored, not doubled";
    UntilOpen(WindowId::ReplayControl);
    auto* control = WindowMgr().GetWindow<UIReplayControlWnd>(WindowId::ReplayControl);
    EXPECT_FALSE(IsShown(WindowId::Shortcut)) << "the playback opens no bar that the recording did not show";

    ClickButton(*this, control, ButtonId::ReplayStart);
    EXPECT_TRUE(control->IsPauseShown());
    EXPECT_EQ(ReplayMgr().State(), kReplayPlaying);
    ClickButton(*this, control, ButtonId::ReplayFaster);
    EXPECT_THAT(TextsOf(control), testing::Contains(GetMsgString(1959)));
    Play(500);
    Screenshot("/tmp/replay-playing.png");
    ClickButton(*this, control, ButtonId::ReplayPause);
    // Read after the pause, so the 500 ms that follow must leave it unchanged.
    const int paused = ReplayMgr().ElapsedPlayTime();
    Play(500);
    EXPECT_EQ(ReplayMgr().ElapsedPlayTime(), paused) << "the clock holds while paused";
    ClickButton(*this, control, ButtonId::ReplayStart);
    // The pause button goes away when the file has run out, so this waits for the end of the
    // playback.
    Until([&] { return !control->IsPauseShown(); });
    Play(500);

    const Seen replayed = Look();
    EXPECT_EQ(replayed.cell, recorded.cell);
    EXPECT_EQ(replayed.level, recorded.level);
    EXPECT_EQ(replayed.hp, recorded.hp);
    EXPECT_EQ(replayed.inventory, recorded.inventory);
    // Checked by itself and not against the recording, since the balloon has to appear in the
    // playback.
    EXPECT_TRUE(replayed.greeted) << "the greeting came back";

    // Again: the same file from its start, with the same inventory.
    ClickButton(*this, control, ButtonId::ReplayStop);
    Until([] { return GameMode() && GameMode()->Player() && GameMode()->IsRunning(); });
    EXPECT_EQ(Session().GetInventoryCount(), recorded.inventory);
    // After the stop the file is ready at its beginning, and the clock stays at zero until start
    // is pressed again.
    EXPECT_EQ(ReplayMgr().ElapsedPlayTime(), 0);
}

TEST_F(ReplayRoad, APlaybackFollowsTheRecordingOntoAnotherMap)
{
    const Seen recorded = Record(true);
    Connection().Disconnect();
    ReplayMgr().SetState(kReplayLoaded);
    SendToGame(GameMsg::ReplayQuit);
    UntilOpen(WindowId::SelectReplayData);
    auto* chooser = WindowMgr().GetWindow<UISelectReplayDataWnd>(WindowId::SelectReplayData);
    ClickText(*this, chooser, "VornakelReplay_0001.vrp");
    Press(Key::Return);
    Until([] { return GameMode() && GameMode()->Player() && GameMode()->IsRunning(); });
    EXPECT_NE(Session().m_map.name, sample::kInn) << "it starts where the recording did";
    UntilOpen(WindowId::ReplayControl);
    ClickButton(*this, WindowId::ReplayControl, ButtonId::ReplayStart);

    // The map's name alone is not enough: the mode must also be running on the inn's map before
    // play goes on.
    Until([] { return Session().m_map.name == sample::kInn && GameMode() && GameMode()->IsRunning(); });
    Play(3500);
    Screenshot("/tmp/replay-other-map.png");
    const Seen replayed = Look();
    EXPECT_EQ(replayed.cell, recorded.cell);
    EXPECT_EQ(replayed.inventory, recorded.inventory);
    EXPECT_TRUE(IsShown(WindowId::ReplayControl)) << "the bar comes back after the loading screen";
}

// A name typed into the bar names the file; the same name again is refused while the repeated-name check is on.
TEST_F(ReplayRoad, ATypedNameNamesTheFileAndIsNotTakenTwice)
{
    EnterWorld();
    auto* bar = WindowMgr().MakeWindow<UIReplayRECControlWnd>(WindowId::ReplayRecControl);
    // The test rests on both settings being on at the start; Record switches the first one off for
    // its own use.
    ASSERT_TRUE(ReplayFileList().m_userDefinedName && ReplayFileList().m_repeatedNameCheck);
    ClickButton(*this, bar, kRecord);
    // With typed names on, the record button opens the name face, and recording begins with
    // kNamedStart.
    EXPECT_EQ(bar->GetFace(), UIReplayRECControlWnd::Face::FileName);
    Type("Market Day");
    ClickButton(*this, bar, kNamedStart);
    EXPECT_EQ(ReplayMgr().State(), kReplayRecording);
    Play(1000);
    ClickButton(*this, bar, kStop);
    EXPECT_TRUE(IsDiskFile("Replay\\Market Day.vrp"));

    ClickButton(*this, bar, kRecord);
    // Differs from the saved name in its capitals alone, so the check has to ignore case to refuse
    // it.
    Type("market day");
    // Registered first, because the box comes up during the click that follows.
    WhenBox(*this, ButtonId::Ok, GetMsgString(1989));
    ClickButton(*this, bar, kNamedStart);
    // The refusal leaves the recorder idle, so no second recording has begun.
    EXPECT_EQ(ReplayMgr().State(), kReplayIdle);
    EXPECT_NE(bar->GetFace(), UIReplayRECControlWnd::Face::Recording);
}

} // namespace

namespace {

// A press below the files leaves no line chosen, and the information of the file chosen before goes with it.
TEST_F(ReplayRoad, APressBelowTheFilesEmptiesTheFileInformation)
{
    // Leaves one file, so the chooser's list has a single line at the top and its middle is empty.
    Record();
    Connection().Disconnect();
    ReplayMgr().SetState(kReplayLoaded);
    SendToGame(GameMsg::ReplayQuit);
    UntilOpen(WindowId::SelectReplayData);
    auto* chooser = WindowMgr().GetWindow<UISelectReplayDataWnd>(WindowId::SelectReplayData);
    const std::string character = "Character: " + Session().GetPlayerName();
    // Makes sure the information was there before the press; without this the last check could
    // pass on a chooser that never showed it.
    ASSERT_THAT(TextsOf(chooser), testing::Contains(character));

    Click(MiddleOf(chooser->List()));
    EXPECT_EQ(chooser->List().Selection(), UIListBox::kNoLine);
    EXPECT_THAT(TextsOf(chooser), testing::Not(testing::Contains(character)));
}

} // namespace
