// The replay windows' requests to the mode, and the state that a replay carries in and out of a map.
#include "gamemode/ReplayControl.h"

#include "actor/CGameActor.h"
#include "actor/Heading.h"
#include "base/Clock.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "base/Report.h"
#include "core/ClientInfo.h"
#include "core/ModeMgr.h"
#include "core/Paths.h"
#include "gamemode/CGameMode.h"
#include "gamemode/GameHandlers.h"
#include "gamemode/ReplayBundles.h"
#include "gamemode/ReplayStoredState.h"
#include "guide/CNaviMgr.h"
#include "net/LoginProgress.h"
#include "replay/CReplayFileList.h"
#include "replay/CReplayMgr.h"
#include "replay/ReplaySaveData.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/CWorld.h"
#include "world/Scene.h"

namespace {

// Carries out the requests of the replay windows and moves the game's state into and out of a
// replay file. Recording opens the file, saves the opening state as chunks and then records the
// start packets; stopping stores the length and closes the file. Playback goes the other way:
// RestoreReplayAtStart reads the chunks back, after which resume, pause and speed act on the
// running replay. The state of the replay manager steers nearly all of this, so the order in which
// it is tested and set matters. Held states carry a recording or a playback across a map change.
constexpr int kMsgNameTaken = 1989;
constexpr int kMsgRecordingStarted = 1990;
constexpr int kMsgRecordingSaved = 1991;
constexpr uint16_t kStartSkillLists[] = {0x010F, 0x0235, 0x029D};

using SaveGroup = Bytes (*)(const CSession&);
using RestoreGroup = int (*)(CSession&, ByteView);

// Ties a chunk of the file to the pair of functions that write and read it, so that saving and
// restoring cannot drift apart on the chunk's number.
struct SessionGroup {
    ReplayChunk chunk;
    SaveGroup save;
    RestoreGroup restore;
};

// In the order in which a recording saves them; a playback reads them in another.
constexpr SessionGroup kSessionGroups[] = {
    {ReplayChunk::Character, SaveReplayGroup1000, RestoreReplayGroup1000},
    {ReplayChunk::PlayerMore, SaveReplayGroup2000, RestoreReplayGroup2000},
    {ReplayChunk::Quests, SaveReplayGroup3500, RestoreReplayGroup3500},
    {ReplayChunk::Social, SaveReplayGroup4000, RestoreReplayGroup4000},
    {ReplayChunk::Items, SaveReplayGroup4500, RestoreReplayGroup4500},
    {ReplayChunk::Companions, SaveReplayGroup5000, RestoreReplayGroup5000},
    {ReplayChunk::Dungeon, SaveReplayGroup5500, RestoreReplayGroup5500},
    {ReplayChunk::Nothing, SaveReplayGroupNone, RestoreReplayGroupNone},
    {ReplayChunk::EntryQueue, SaveReplayGroup6500, RestoreReplayGroup6500},
    {ReplayChunk::Shortcuts, SaveReplayGroup7000, RestoreReplayGroup7000},
};
// Each entry needs a row in kSessionGroups, because RestoreReplayAtStart uses the row it looks up
// without a test. Character is saved but not listed, so it is not restored there.
constexpr ReplayChunk kSessionRestoreOrder[] = {
    ReplayChunk::Quests,     ReplayChunk::PlayerMore, ReplayChunk::Items,
    ReplayChunk::Companions, ReplayChunk::Social,     ReplayChunk::Dungeon,
    ReplayChunk::Nothing,    ReplayChunk::EntryQueue, ReplayChunk::Shortcuts,
};

void Save(ReplayChunk chunk, const Bytes& bytes)
{
    ReplayMgr().SaveChunk(static_cast<int>(chunk), bytes);
}

void SaveOpeningState(const CGameMode& mode)
{
    Bytes navigation;
    NaviMgr().SaveState(navigation);
    Save(ReplayChunk::Navigation, navigation);
    // These rows hold session state; the chunks after them come from the mode and the window
    // manager.
    for (const SessionGroup& group : kSessionGroups)
        Save(group.chunk, group.save(Session()));
    Save(ReplayChunk::ModeState, BuildNameBundle(mode));
    Save(ReplayChunk::TimeLimits, BuildTimeLimitBundle());
    Save(ReplayChunk::Actors, BuildActorBundle(mode));
    Save(ReplayChunk::GroundItems, BuildItemBundle(mode));
    Save(ReplayChunk::SkillUnits, BuildSkillUnitBundle(mode));
    Save(ReplayChunk::ModeFlag, BuildTalkBundle(mode));
    Save(ReplayChunk::UiOptions, WindowMgr().SaveUiOptions());
    Save(ReplayChunk::WindowStates, WindowMgr().SaveWindowStates());
    Save(ReplayChunk::Reserved, WindowMgr().SaveReservedSection());
}

void RecordStartPackets()
{
    // Both kinds of start packet are recorded as untimed, for they describe the state at the
    // beginning and not something that happened during the recording.
    ReplayMgr().RecordPacketVector(MakeReplayMapTypePacket(Session()), kRecordUntimed);
    for (uint16_t id : kStartSkillLists)
        ReplayMgr().RecordPacketVector(MakeReplaySkillListPacket(Session(), id), kRecordUntimed);
}

void OnRecord(CGameMode& mode, const MsgArgs&)
{
    CReplayMgr& replay = ReplayMgr();
    // Comes before the header is filled, so that nothing of an earlier replay is left in it.
    replay.ResetInfo();
    const std::tm now = LocalTime();
    const CGameActor* player = mode.Player();
    const CSession& session = Session();
    // Without a player actor the direction is stored as 0.
    replay.SetHeaderInfo(PackReplayDate(now), PackReplayTime(now), session.GetPlayerName(), session.m_map.name,
                         session.m_map.type, GetPlayerCell(), player ? HeadingToDirection(player->m_heading) : 0,
                         Raw(Config().serviceType), Raw(Config().serverType), session.GetSex());

    ReplayFileList().SetReplayMgr(&replay);
    const int opened = ReplayFileList().Open(kReplayWrite);
    // Success is exactly 1. A name already in use is told in a message box, and other results are
    // reported with the path; either way the manager goes back to idle and nothing is saved.
    if (opened != 1) {
        replay.SetState(kReplayIdle);
        if (opened == CReplayFileList::kNameExists)
            WindowMgr().ErrorMsg(GetMsgString(kMsgNameTaken), {.caption = "메시지"_kotext});
        else
            Report("The replay file could not be made: " + ToUtf8(ReplayFileList().Path()));
        return;
    }
    PrintChatMsg(kMsgRecordingStarted, kChatOrange);
    replay.SetState(kReplayRecording);
    // The opening state goes in ahead of the mark of the record's start, and the start packets
    // after it. The timer is reset last, so the time spent on saving lies before the recording's
    // zero.
    SaveOpeningState(mode);
    replay.WriteHeader(kHeaderFirst);
    replay.MarkRecordStart();
    RecordStartPackets();
    replay.ResetTimer();
}

// False, and told, when the file could not be written whole.
bool EndRecording(CReplayMgr& replay)
{
    replay.SetState(kReplayIdle);
    // The length has to be stored while the file is still open.
    replay.StoreRecordedLength();
    if (replay.CloseFile())
        return true;
    Report("The replay could not be written whole: " + ToUtf8(ReplayFileList().Path()));
    return false;
}

// Where the file went is told only when one was being recorded. The answer is the recorded length, packed as
// GetPlayTime packs it.
MsgArg OnStop(CGameMode&, const MsgArgs&)
{
    CReplayMgr& replay = ReplayMgr();
    // An empty answer tells the caller that nothing was being recorded.
    if (replay.State() != kReplayRecording)
        return {};
    const bool written = EndRecording(replay);
    const uint32_t playTime = replay.GetPlayTime();
    // EndRecording has already reported the failure, so the line about a saved file is left out,
    // but the caller still gets the length.
    if (!written)
        return playTime;
    // The game's name of the file separates its folders with backslashes; the player is told where it lies on disk.
    const std::string& name = ReplayFileList().Path();
    // If the file is not found on disk, the path is put together from the client's folder and the
    // game's name for it.
    PrintChat(FindOnDisk(name).value_or(ClientFolder() + "/" + name) + GetMsgString(kMsgRecordingSaved), kChatOrange);
    return playTime;
}

// The paused span is taken out of the play clock's time base; the first start, with no pause behind it, sets the
// timer instead.
void SetReplayPause(CGameMode& mode, bool resume)
{
    CReplayMgr& replay = ReplayMgr();
    if (resume) {
        // Zero means that there has been no pause since RestoreReplayAtStart. After a pause at
        // 10000 and a resume at 14000, the base moves by 4000. The pause start is not cleared
        // afterwards, so the test of the state is what keeps a second resume from shifting the
        // base again.
        if (mode.m_replayPauseStart == 0)
            replay.ResetTimer();
        else if (replay.State() != kReplayPlaying)
            replay.ShiftTimeBase(ElapsedSince(mode.m_replayPauseStart));
    } else if (replay.State() == kReplayPlaying) {
        // Noted only while playing, so pausing twice keeps the first moment and the whole span is
        // counted.
        mode.m_replayPauseStart = Now();
    }
}

void OnResume(CGameMode& mode, const MsgArgs&)
{
    // Must come before the state is set: SetReplayPause would otherwise find the replay playing
    // and leave the paused span in the clock.
    SetReplayPause(mode, true);
    ReplayMgr().SetState(kReplayPlaying);
}

void OnPause(CGameMode& mode, const MsgArgs&)
{
    // Must come before the state is set, since the start of the pause is noted only while the
    // replay still counts as playing.
    SetReplayPause(mode, false);
    // A paused replay has the same state as one that is loaded and not yet started.
    ReplayMgr().SetState(kReplayLoaded);
}

// Leaves the map for the login mode, which is told through startState where to begin. The end of a
// replay keeps it as loaded, while quitting sets the manager to idle.
void BackToLogin(LoginState first, int replayState)
{
    Login().startState = first;
    ReplayMgr().SetState(replayState);
    ModeMgr().Switch(ModeType::Login, "login.rsw");
}

void ApplyReplaySpeed(CGameMode& mode)
{
    const float factor = ReplayMgr().GetSpeedFactor();
    // The player may be missing and is handled apart from the list of actors. The factor goes to
    // the actors present now; this does nothing for those that appear later.
    if (CGameActor* player = mode.Player())
        player->SetMotionDelayFactor(factor);
    for (CGameActor* actor : mode.World().Actors())
        actor->SetMotionDelayFactor(factor);
}

void OnFaster(CGameMode& mode, const MsgArgs&)
{
    ReplayMgr().SpeedUp();
    ApplyReplaySpeed(mode);
}

void OnSlower(CGameMode& mode, const MsgArgs&)
{
    ReplayMgr().SpeedDown();
    ApplyReplaySpeed(mode);
}

const MessageHandlers kHandlers{
    {GameMsg::ReplayRecord, OnRecord},
    {GameMsg::ReplayStop, OnStop},
    {GameMsg::ReplayResume, OnResume},
    {GameMsg::ReplayPause, OnPause},
    {GameMsg::ReplayEnd, [](CGameMode&, const MsgArgs&) { BackToLogin(LoginState::OpenReplay, kReplayLoaded); }},
    {GameMsg::ReplayFaster, OnFaster},
    {GameMsg::ReplaySlower, OnSlower},
    {GameMsg::ReplayQuit, [](CGameMode&, const MsgArgs&) { BackToLogin(LoginState::ReturnToReplays, kReplayIdle); }},
};

} // namespace

void RestoreReplayTimeLimits(CGameMode&)
{
    // Kept apart from RestoreReplayAtStart, which does not read this chunk.
    if (ReplayMgr().State() == kReplayLoaded)
        LoadStoredTimeLimits(ReplayMgr().ReadChunk(ReplayChunk::TimeLimits));
}

void RestoreReplayAtStart(CGameMode& mode)
{
    CReplayMgr& replay = ReplayMgr();
    // Ordinary play and a recording in progress pass through here untouched.
    if (replay.State() != kReplayLoaded)
        return;
    replay.SetSpeed(1.0f);
    for (ReplayChunk chunk : kSessionRestoreOrder) {
        const SessionGroup* group = FindRow(kSessionGroups, &SessionGroup::chunk, chunk);
        // The position that the reader returns is not used, so a group that fails to load does not
        // stop the ones after it.
        group->restore(Session(), replay.ReadChunk(chunk));
    }
    LoadStoredNames(mode, replay.ReadChunk(ReplayChunk::ModeState));
    LoadStoredActors(mode, replay.ReadChunk(ReplayChunk::Actors));
    LoadStoredItems(mode, replay.ReadChunk(ReplayChunk::GroundItems));
    LoadStoredSkillUnits(mode, replay.ReadChunk(ReplayChunk::SkillUnits));
    RestoreReplayState(mode, replay.ReadChunk(ReplayChunk::ModeFlag));
    NaviMgr().RestoreState(replay.ReadChunk(ReplayChunk::Navigation));
    WindowMgr().LoadUiOptions(replay.ReadChunk(ReplayChunk::UiOptions));
    WindowMgr().LoadWindowStates(replay.ReadChunk(ReplayChunk::WindowStates));
    WindowMgr().LoadReservedSection(replay.ReadChunk(ReplayChunk::Reserved));
    // Done after the last chunk has been read, as the reads above go through the same manager.
    replay.RewindToChunk();
    // Makes the first resume reset the timer instead of taking out a pause left from an earlier
    // replay.
    mode.m_replayPauseStart = 0;
    // The chat window is shown or hidden by the replay's own option, whatever the window states
    // loaded above say.
    WindowMgr().SetWindowShow(WindowId::Chat, replay.HasOption(ReplayOption::Chatting));
}

void StopReplayOnExit(CGameMode&)
{
    CReplayMgr& replay = ReplayMgr();
    // Leaving during a recording still stores its length and closes the file. No chat line says
    // where it went, but a failed write is reported.
    if (replay.State() == kReplayRecording)
        EndRecording(replay);
}

void ResumeReplayAfterMapChange(CGameMode&)
{
    CReplayMgr& replay = ReplayMgr();
    // The control window is made first, so that it is there to receive the message below.
    if (g_replayPlaying)
        WindowMgr().MakeWindow(WindowId::ReplayControl);
    // Sent while the state is still the held one; the state changes to playing at the end.
    if (replay.State() == kReplayPlayingHeld)
        SendToWindow(WindowId::ReplayControl, WindowMsg::SwapPlayPause);
    if (replay.State() == kReplayRecordingHeld) {
        // The recording goes on even if its control window cannot be made.
        replay.SetState(kReplayRecording);
        UIWindow* control = WindowMgr().MakeWindow(WindowId::ReplayRecControl);
        if (control) {
            // Puts the new bar back at the position kept in the manager, since the window is made
            // afresh after the map change.
            control->Move(replay.m_controlWindowPos);
            control->SendMsg(nullptr, WindowMsg::RestoreState); // without saved bytes, which the bar passes over
        }
    } else if (replay.State() == kReplayPlayingHeld) {
        replay.SetState(kReplayPlaying);
    }
}
