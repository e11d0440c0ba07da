// What a playback does with the client's own recorded events and with the mode's saved state.
#include "base/Chunks.h"
#include "base/Clock.h"
#include "base/Numeric.h"
#include "core/Paths.h"
#include "gamemode/GameMsg.h"
#include "gamemode/ReplayBundles.h"
#include "gamemode/ReplayEvents.h"
#include "graphics/CCooltimerMgr.h"
#include "replay/CReplayFileList.h"
#include "replay/CReplayMgr.h"
#include "script/ItemTables.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/framework/WindowRecords.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The playing state is set after InGame::SetUp, so that events arriving through Receive meet a
// running playback. TearDown puts it back to idle, because the manager behind ReplayMgr() is
// shared and would carry the state into the next test.
struct InPlayback : InGame {
    void SetUp() override
    {
        InGame::SetUp();
        ReplayMgr().SetState(kReplayPlaying);
    }
    void TearDown() override { ReplayMgr().SetState(kReplayIdle); }

    // An event with its kind, its length and the payload.
    static Packet Event(int kind, const ByteWriter& payload)
    {
        // The length counts two bytes each for the id, the kind and itself before the payload. A
        // whisper of 25 + 223 bytes gives 6 + 248 = 254.
        return Packet::Unframed(0x08AE).U16(kind).U16(6 + payload.Size()).Append(payload.Data());
    }
};

TEST_F(InPlayback, RecordedClicksReachTheirWindowsExceptTheShopSetupsOk)
{
    for (WindowId id : {WindowId::VendingSetup, WindowId::BuyingStoreSetup, WindowId::Inventory})
        WindowMgr().MakeWindow(id);
    for (WindowId id : {WindowId::VendingSetup, WindowId::BuyingStoreSetup, WindowId::Inventory})
        Receive(Event(900, ByteWriter().U32(Raw(id)).U32(Raw(ButtonId::Ok)).U32(5).U32(0).U32(0)));
    // The id 70'000 does not fit into 16 bits (cut down it would be 4464), and the payload ends
    // after two of the five fields used above.
    Receive(Event(900, ByteWriter().U32(70'000).U32(Raw(ButtonId::Ok))));

    // The vending setup still gets one command, but with Cancel in place of the recorded OK, while
    // the buying store setup gets none. The size is asserted first because index 0 of an empty
    // vector is undefined.
    ASSERT_EQ(MessagesTo(WindowId::VendingSetup, WindowMsg::Command).size(), 1u);
    EXPECT_EQ(MessagesTo(WindowId::VendingSetup, WindowMsg::Command)[0].args[0].As<ButtonId>(), ButtonId::Cancel);
    EXPECT_THAT(MessagesTo(WindowId::BuyingStoreSetup, WindowMsg::Command), IsEmpty());
    ASSERT_EQ(MessagesTo(WindowId::Inventory, WindowMsg::Command).size(), 1u);
    EXPECT_EQ(MessagesTo(WindowId::Inventory, WindowMsg::Command)[0].args[1].Int(), 5);
}

TEST_F(InPlayback, ADropOfSeveralPiecesWaitsForItsCountAndAShortcutDropNever)
{
    const auto drop = [](WindowId target, int count, int itemType = 0, std::string_view name = "501") {
        ByteWriter payload;
        // The target leads and the count is the eighth 32-bit field. After these 32 bytes the name
        // starts at 32 + 12 + 1 + 100 = 145, so changing the width of an earlier field moves the
        // name.
        payload.U32(Raw(target)).U32(4).U32(8).U32(Raw(DragSource::Inventory)).U32(2).U32(0).U32(0).U32(count);
        payload.U32(-1).U32(itemType).U32(0).U8(1).Zeros(100).Text(name, 100).Zeros(100).U32(0).Zeros(16).U8(0);
        return Event(901, payload);
    };
    WindowMgr().MakeWindow(WindowId::ItemCount);
    Receive(drop(WindowId::Exchange, 5));
    EXPECT_TRUE(Mode().m_isReplayDragLocked);
    EXPECT_EQ(Mode().m_dragInfo.m_name, "501");
    EXPECT_EQ(Mode().m_dragInfo.m_dragType, DragSource::Inventory) << "kept through the cancel, for the count";
    const std::vector<WindowMessage> captions = MessagesTo(WindowId::ItemCount, WindowMsg::SetCaption);
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0].args[1].Text(), GetItemDesc(501).identified.name);
    // Without this check an unknown item 501 could leave both names empty, and the comparison
    // above would still pass.
    EXPECT_FALSE(captions[0].args[1].Text().empty());

    // A card is named by the first text of its row in the card table.
    Receive(drop(WindowId::Exchange, 5, 6, "4001"));
    // MessagesTo also returns what earlier drops sent, so this caption is the second, at index 1.
    // Item type 6 is what sends the name 4001 to the card table.
    ASSERT_EQ(MessagesTo(WindowId::ItemCount, WindowMsg::SetCaption).size(), 2u);
    EXPECT_EQ(MessagesTo(WindowId::ItemCount, WindowMsg::SetCaption)[1].args[1].Text(),
              GetCardEntry(4001).illustration);

    // A count of 1 neither sets nor clears the lock, so the true left by the drop before is still
    // there.
    Receive(drop(WindowId::Exchange, 1));
    EXPECT_TRUE(Mode().m_isReplayDragLocked) << "a single piece leaves the lock as it was";
    Receive(drop(WindowId::Shortcut, 5));
    EXPECT_FALSE(Mode().m_isReplayDragLocked);
}

TEST_F(InPlayback, WhispersChatRoomsTitlesAndTradeAmountsComeBack)
{
    Receive(Event(906, ByteWriter().Text("Bram", 25).Text("see you", 223)));
    Receive(Event(903, ByteWriter().U32(1200)));
    // The first two numbers, 4 and 2, are the lengths of title and password. They mark where one
    // text ends and the other begins, as both follow unpadded.
    Receive(Event(904, ByteWriter().U32(4).U32(2).U32(1).U32(3).U32(20).U32(77).Append("Cafe").Append("pw")));
    Receive(Event(907, ByteWriter().U32(Raw(WindowId::Cart)).U32(0).Text("Not this", 100)));
    Receive(Event(907, ByteWriter().U32(Raw(WindowId::VendingSetup)).U32(0).Text("Cheap pots", 100)));
    Receive(Event(999, ByteWriter().U32(1)));

    EXPECT_EQ(Mode().m_chat.lastWhisperName, "Bram");
    EXPECT_EQ(Mode().m_chat.lastWhisperText, "see you");
    EXPECT_EQ(Mode().m_trade.addAmount, 1200);
    EXPECT_EQ(Mode().m_chatRoomInfo.title, "Cafe");
    EXPECT_EQ(Mode().m_chatRoomInfo.password, "pw");
    EXPECT_EQ(Mode().m_chatRoomInfo.userLimit, 20);
    EXPECT_EQ(Session().m_ownShop.title, "Cheap pots");
}

TEST_F(InPlayback, TimeLimitsComeBackRelativeToTheRecordingsStart)
{
    g_timeLimitList = {{.id = 12, .endTime = Now() + 5000, .totalTime = 9000, .remainingTime = 5000},
                       {.id = 40, .endTime = TimedStatus::kNoLimit}};
    const Bytes bundle = BuildTimeLimitBundle();
    // The list is emptied once the bundle is built, so the two entries found below can only have
    // come out of it.
    g_timeLimitList.clear();

    EXPECT_EQ(LoadStoredTimeLimits(bundle), static_cast<int>(bundle.size()));
    ASSERT_EQ(g_timeLimitList.size(), 2u);
    // The end comes back as 5000, not as Now() + 5000: the clock reading of the recording is taken
    // out. The kNoLimit mark is not shifted, as that would turn it into an ordinary end time.
    EXPECT_EQ(g_timeLimitList[0].endTime, 5000u);
    EXPECT_EQ(g_timeLimitList[1].endTime, TimedStatus::kNoLimit);
    EXPECT_NE(CoolTimerMgr().FindCoolTime(12), nullptr);
    EXPECT_EQ(CoolTimerMgr().FindCoolTime(40), nullptr);
    // A wrong opening mark and an empty bundle both give -1, which cannot be mistaken for a number
    // of bytes read.
    EXPECT_EQ(LoadStoredTimeLimits(ChunkWriter().Mark(19001).Take()), -1);
    EXPECT_EQ(LoadStoredTimeLimits({}), -1);
}

TEST_F(InPlayback, TheTalkFlagComesBack)
{
    Mode().m_isNpcTalking = true;
    const Bytes bundle = BuildTalkBundle(Mode());
    EXPECT_EQ(bundle.size(), 22u);
    // The flag is turned round between building and restoring, so the true found at the end must
    // come from the bundle.
    Mode().m_isNpcTalking = false;
    EXPECT_EQ(RestoreReplayState(Mode(), bundle), 22);
    EXPECT_TRUE(Mode().m_isNpcTalking);
}

TEST_F(InPlayback, NavigationMessagesReachOnlyTheNavigationWindowAndWindowsAreMadeByTheirIds)
{
    for (WindowId id : {WindowId::Navigation, WindowId::Inventory}) {
        WindowMgr().MakeWindow(id);
        Receive(Event(908, ByteWriter().U32(Raw(id)).U32(Raw(WindowMsg::Refresh)).U32(7).Text("Tarnwick", 9)));
    }
    Receive(Event(909, ByteWriter().U32(Raw(WindowId::Storage))));
    Receive(Event(909, ByteWriter().U32(70'000)));

    const std::vector<WindowMessage> toGuide = MessagesTo(WindowId::Navigation, WindowMsg::Refresh);
    ASSERT_EQ(toGuide.size(), 1u);
    EXPECT_EQ(toGuide[0].args[0].Int(), 7);
    EXPECT_EQ(toGuide[0].args[1].Text(), "Tarnwick");
    EXPECT_THAT(MessagesTo(WindowId::Inventory, WindowMsg::Refresh), IsEmpty());
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::Storage));
}

// Only the span that the playback stood still is taken out; resuming one that runs changes nothing.
TEST_F(InPlayback, ResumingAfterAPauseMovesTheTimeBaseByThePause)
{
    // Adding the pause to the base keeps the recording's time, measured from it, where it stood:
    // 2000 ms into the playback before a pause is 2000 ms after it.
    const uint32_t base = ReplayMgr().RecordingStart();
    Mode().SendMsg(GameMsg::ReplayPause);
    EXPECT_EQ(ReplayMgr().State(), kReplayLoaded);
    m_clock.Advance(3000);
    Mode().SendMsg(GameMsg::ReplayResume);
    EXPECT_EQ(ReplayMgr().State(), kReplayPlaying);
    EXPECT_EQ(ReplayMgr().RecordingStart(), base + 3000);

    // These 1000 ms pass while playing. A resume that counted them would give base + 4000 and set
    // the playback back by a second.
    m_clock.Advance(1000);
    Mode().SendMsg(GameMsg::ReplayResume);
    EXPECT_EQ(ReplayMgr().RecordingStart(), base + 3000);
}

// The replay bar's stop is answered with the recorded length: hours, minutes and seconds in their fields.
TEST_F(InGame, StoppingARecordingAnswersWithItsLength)
{
    ReplayFileList().m_userDefinedName = false;
    Mode().SendMsg(GameMsg::ReplayRecord);
    ASSERT_EQ(ReplayMgr().State(), kReplayRecording);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The hours fill the low 16 bits, the
    // minutes start at bit 16 and the seconds at bit 24, which gives 0x05020001.
    m_clock.Advance(3'725'000);
    EXPECT_EQ(Mode().SendMsg(GameMsg::ReplayStop).UInt(), 1u | 2u << 16 | 5u << 24);
    EXPECT_TRUE(Mode().SendMsg(GameMsg::ReplayStop).IsNone()) << "nothing is being recorded";
}

// A recording of the yard, whose own events are read back from its file.
struct WhileRecording : InGame {
    static constexpr std::string_view kFile = "Replay\\events.vrp";

    void SetUp() override
    {
        InGame::SetUp();
        CReplayMgr& replay = ReplayMgr();
        ASSERT_TRUE(MakeDirectoryPath("Replay"));
        replay.ResetInfo();
        ASSERT_TRUE(replay.SetHeaderInfo(1, 1 << 8, "Ansa", "yard", 0, kStart, 0, 0, 0, 0));
        // The file is opened before WriteHeader, which needs it to write to. If an ASSERT fails
        // here, GoogleTest does not run the test body.
        ASSERT_TRUE(replay.OpenFile(kFile, kReplayWrite));
        replay.SetState(kReplayRecording);
        replay.WriteHeader(kHeaderFirst);
        replay.MarkRecordStart();
        replay.ResetTimer();
    }

    // Ends the recording and plays it at once.
    static std::vector<Bytes> Kept()
    {
        // To be called after a test's last event, as it ends the recording. The length is stored
        // while the file is still open for writing, and the reader is wound back to the chunks
        // before playing starts.
        CReplayMgr& replay = ReplayMgr();
        replay.SetState(kReplayIdle);
        replay.StoreRecordedLength();
        EXPECT_TRUE(replay.CloseFile());
        EXPECT_TRUE(replay.OpenFile(kFile, kReplayRead));
        replay.SetState(kReplayLoaded);
        replay.ResetCounters();
        replay.RewindToChunk();
        replay.SetState(kReplayPlaying);
        std::vector<Bytes> events;
        // ReadRecord refills the same buffer on each pass, so the event is copied out before the
        // next call.
        for (Bytes event; replay.ReadRecord(event);)
            events.push_back(event);
        replay.SetState(kReplayIdle);
        replay.CloseFile();
        return events;
    }
};

struct RecordingWithTheBar : InGame {
    // Named in the constructor, which runs before SetUp, so that InGame::SetUp already finds the
    // list filled.
    RecordingWithTheBar() { m_realWindows = {WindowId::ReplayRecControl}; }
    void SetUp() override
    {
        InGame::SetUp();
        ReplayMgr().SetState(kReplayRecording);
    }
    void TearDown() override { ReplayMgr().SetState(kReplayIdle); }
};

// Its place is kept across the jump, also when the player has pushed it partly off the screen.
TEST_F(RecordingWithTheBar, ItComesBackWhereItStoodAfterAJump)
{
    WindowMgr().MakeWindow(WindowId::ReplayRecControl);
    for (Point place : {Point{300, 200}, Point{-120, 40}}) {
        UIWindow* bar = WindowMgr().GetWindow(WindowId::ReplayRecControl);
        ASSERT_TRUE(bar);
        bar->Move(place);
        Arrive({Packet(0x0091).Text("test_yard.gat", 16).U16(10).U16(12)});
        // The bar is looked up again because the pointer from before the jump may belong to a
        // window that is gone.
        bar = WindowMgr().GetWindow(WindowId::ReplayRecControl);
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->Position(), place);
        EXPECT_EQ(ReplayMgr().State(), kReplayRecording);
    }
}

// Whispers only with the chat kept, and of the skills only the taming, which no packet of the server shows.
TEST_F(WhileRecording, KeepsWhispersWithTheChatAndTheTamingSkill)
{
    // The single 0 stands at index 6, the place of the chat option, so the first whisper is
    // dropped and the same call is kept once that option is 1.
    std::array<uint8_t, 9> options{1, 1, 1, 1, 1, 1, 0, 1, 1};
    ReplayMgr().SetInfoBlock(options);
    RecordWhisperEvent("Bram", "not kept");
    options[static_cast<int>(ReplayOption::Chatting)] = 1;
    ReplayMgr().SetInfoBlock(options);
    RecordWhisperEvent("Bram", "see you");
    RecordSkillUseEvent(kPseudoSkillTaming, kMonsterId, 0);
    RecordSkillUseEvent(28, kMonsterId, 3);
    // While the recording is held, a whisper is dropped even though the chat option is on.
    ReplayMgr().SetState(kReplayRecordingHeld);
    RecordWhisperEvent("Bram", "while the map changes");

    const std::vector<Bytes> kept = Kept();
    ASSERT_EQ(kept.size(), 2u);
    const PacketView whisper(kept[0]);
    // Six bytes of id, kind and length, then 25 for the name and 223 for the text. The name
    // therefore starts at byte 6 and the text at 6 + 25 = 31.
    EXPECT_EQ(whisper.Size(), 254u);
    EXPECT_EQ(whisper.U16(2), 906);
    EXPECT_EQ(whisper.U16(4), 254);
    EXPECT_EQ(whisper.Text(6, 25), "Bram");
    EXPECT_EQ(whisper.Text(31, 223), "see you");
    const PacketView skill(kept[1]);
    EXPECT_EQ(skill.Size(), 22u);
    EXPECT_EQ(skill.U16(2), 905);
    EXPECT_EQ(skill.I32(6), static_cast<int>(GameMsg::UseSkill));
    EXPECT_EQ(skill.I32(10), kPseudoSkillTaming);
    EXPECT_EQ(skill.U32(14), kMonsterId);
}

TEST_F(WhileRecording, TradeAmountsAndChatRoomSettingsPlayBackAsRecordedWithoutThePassword)
{
    RecordTradeAmount(1200);
    RecordChatRoomSetting(
        {.title = "Cafe", .password = "pw", .type = 1, .userCount = 2, .userLimit = 20, .roomId = 77});
    const std::vector<Bytes> kept = Kept();
    ASSERT_EQ(kept.size(), 2u);
    const PacketView setting(kept[1]);
    EXPECT_EQ(setting.U32(10), 0u);
    // The six bytes in front and six 32-bit fields make 30, and the title Cafe adds 4. The
    // password adds nothing, as its length at byte 10 is 0.
    EXPECT_EQ(setting.Size(), 30u + 4u);

    ReplayMgr().SetState(kReplayPlaying);
    // A kept event starts with two bytes of its own, which are cut off and replaced by the packet
    // id. The recorder's output thus goes through the same handler as the events built by hand.
    for (const Bytes& event : kept)
        Receive(Packet::Unframed(0x08AE).Append(ByteView(event).Sub(2).Span()));
    ReplayMgr().SetState(kReplayIdle);
    EXPECT_EQ(Mode().m_trade.addAmount, 1200);
    const CHAT_ROOM_INFO& room = Mode().m_chatRoomInfo;
    EXPECT_EQ(room.title, "Cafe");
    EXPECT_EQ(room.password, "");
    EXPECT_EQ(room.userLimit, 20);
    EXPECT_EQ(room.roomId, 77);
}

} // namespace
