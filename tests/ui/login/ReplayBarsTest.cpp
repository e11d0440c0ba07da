// The recording bar: what its boxes choose, how it follows the recording, and how its clock runs.
#include "base/Clock.h"
#include "gamemode/GameMsg.h"
#include "replay/CReplayFileList.h"
#include "replay/CReplayMgr.h"
#include "script/Messages.h"
#include "support/Client.h"
#include "support/WindowPlay.h"
#include "ui/controls/UICheckBox.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/login/UIReplayRECControlWnd.h"

namespace {

using Face = UIReplayRECControlWnd::Face;
using Options = std::array<uint8_t, UIReplayRECControlWnd::kOptionCount>;

constexpr ButtonId kRecord{383};
constexpr ButtonId kStop{384};
constexpr ButtonId kNamedStart{385};
constexpr ButtonId kOptions{386};

struct RecordingBar : Client {
    RecordingBar() { m_setup.firstMode = ModeType::Game; }

    void SetUp() override
    {
        Client::SetUp();
        ReplayMgr().SetInfoBlock(Options{});
        ReplayFileList().m_userDefinedName = false;
    }
    void TearDown() override
    {
        ReplayMgr().SetState(kReplayIdle);
        Client::TearDown();
    }

    UIReplayRECControlWnd& Open() { return *WindowMgr().MakeWindow<UIReplayRECControlWnd>(WindowId::ReplayRecControl); }

    static Options Kept()
    {
        Options kept{};
        std::copy_n(ReplayMgr().Info().options.begin(), kept.size(), kept.begin());
        return kept;
    }

    int RecordRequests() const
    {
        return static_cast<int>(std::ranges::count_if(
            m_record.modeMessages, [](const ModeMessage& message) { return message.Is(GameMsg::ReplayRecord); }));
    }
};

// "Basicinfo" goes with any other option, and "ALL" only with all eight others; the manager keeps what the boxes show.
TEST_F(RecordingBar, OptionBoxesKeepBasicInformationAndAllInStep)
{
    UIReplayRECControlWnd& bar = Open();
    ClickButton(*this, &bar, kOptions);
    struct Step {
        std::string_view box;
        Options after; // Basicinfo, Equip, Item, Skill, Guild, Party, Chatting, Shortcut, ALL
    };
    const Step steps[] = {
        {"Party", {1, 0, 0, 0, 0, 1, 0, 0, 0}},
        {"ALL", {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"Skill", {1, 1, 1, 0, 1, 1, 1, 1, 0}},
        {"Basicinfo", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Step& step : steps) {
        ClickText(*this, &bar, step.box);
        EXPECT_EQ(bar.Options(), step.after) << step.box;
        EXPECT_EQ(Kept(), step.after) << step.box;
        for (size_t option = 0; option < step.after.size(); ++option)
            EXPECT_EQ(bar.OptionBox(static_cast<int>(option)).IsChecked(), step.after[option] != 0) << step.box;
    }
    Screenshot("/tmp/replay-bar-options.png");
}

TEST_F(RecordingBar, TheFileBoxesChangeOnlyTheFileList)
{
    ReplayMgr().SetInfoBlock(Options{1, 1, 0, 0, 0, 0, 1, 0, 0});
    UIReplayRECControlWnd& bar = Open();
    ClickButton(*this, &bar, kOptions);
    ClickText(*this, &bar, "Repeated File Check");
    EXPECT_FALSE(ReplayFileList().m_repeatedNameCheck);
    EXPECT_EQ(Kept(), (Options{1, 1, 0, 0, 0, 0, 1, 0, 0}));
}

// The bar shows a recording only while one runs: one that the mode could not start leaves it ready.
TEST_F(RecordingBar, RecordShowsTheRecordingFaceOnlyWhenTheRecordingStarted)
{
    UIReplayRECControlWnd& bar = Open();
    ClickButton(*this, &bar, kRecord);
    EXPECT_EQ(RecordRequests(), 1);
    EXPECT_EQ(bar.GetFace(), Face::Ready);

    Stage().onMessage = [](int msg, const MsgArgs&) {
        if (msg == static_cast<int>(GameMsg::ReplayRecord))
            ReplayMgr().SetState(kReplayRecording);
        return MsgArg{};
    };
    ClickButton(*this, &bar, kRecord);
    EXPECT_EQ(RecordRequests(), 2);
    EXPECT_EQ(bar.GetFace(), Face::Recording);
    ClickButton(*this, &bar, kStop);
    EXPECT_EQ(bar.GetFace(), Face::Ready);
    EXPECT_TRUE(m_record.modeMessages.back().Is(GameMsg::ReplayStop));
}

// With its own name, the bar asks for the name first and stays on it until a recording under it has started.
TEST_F(RecordingBar, ANamedRecordingStartsOnlyWithAName)
{
    ReplayFileList().m_userDefinedName = true;
    UIReplayRECControlWnd& bar = Open();
    ClickButton(*this, &bar, kRecord);
    EXPECT_EQ(bar.GetFace(), Face::FileName);
    EXPECT_EQ(RecordRequests(), 0);

    WhenBox(*this, ButtonId::Ok, GetMsgString(1972));
    ClickButton(*this, &bar, kNamedStart);
    EXPECT_EQ(bar.GetFace(), Face::FileName);
    EXPECT_EQ(RecordRequests(), 0);

    Type("harbour");
    ClickButton(*this, &bar, kNamedStart);
    EXPECT_EQ(RecordRequests(), 1);
    EXPECT_EQ(ReplayFileList().Path(), "harbour");
    EXPECT_EQ(bar.GetFace(), Face::FileName) << "the mode did not start it";

    Stage().onMessage = [](int msg, const MsgArgs&) {
        if (msg == static_cast<int>(GameMsg::ReplayRecord))
            ReplayMgr().SetState(kReplayRecording);
        return MsgArg{};
    };
    Click(bar.GetGlobalCoor({20, 16})); // the emptied name has lost the keyboard
    Type("harbour");
    ClickButton(*this, &bar, kNamedStart);
    EXPECT_EQ(RecordRequests(), 2);
    EXPECT_EQ(bar.GetFace(), Face::Recording);
}

// The bar is never a recent window, so Esc used to open the game menu and leave the name line, which has no button
// but the start: the bar could not be left without recording.
TEST_F(RecordingBar, EscapeWhileTypingANameGivesTheNameUp)
{
    ReplayFileList().m_userDefinedName = true;
    UIReplayRECControlWnd& bar = Open();
    ClickButton(*this, &bar, kRecord);
    Type("harb");
    Press(Key::Escape);
    EXPECT_EQ(bar.GetFace(), Face::Ready);
    EXPECT_EQ(WindowMgr().GetFocusEdit(), nullptr);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::EscOption));
    EXPECT_EQ(RecordRequests(), 0);

    ClickButton(*this, &bar, kRecord); // the next name starts empty
    WhenBox(*this, ButtonId::Ok, GetMsgString(1972));
    ClickButton(*this, &bar, kNamedStart);
    EXPECT_EQ(RecordRequests(), 0);
}

// Return used to empty the name line and start nothing; it is the line's start button, and only on that line.
TEST_F(RecordingBar, ReturnOnTheNameLineStartsTheNamedRecording)
{
    ReplayFileList().m_userDefinedName = true;
    UIReplayRECControlWnd& bar = Open();
    Press(Key::Return); // on the ready face: no start, and no box asking for a name (an unexpected box fails)
    EXPECT_EQ(RecordRequests(), 0);
    ClickButton(*this, &bar, kRecord);
    Type("harbour");
    Press(Key::Return);
    EXPECT_EQ(RecordRequests(), 1);
    EXPECT_EQ(ReplayFileList().Path(), "harbour");
}

// The picture turns every 250 ms; the time text follows the recording's start at most every 200 ms.
TEST_F(RecordingBar, TheClockCountsFromTheRecordingsStart)
{
    m_clock.Advance(1000 - Now() % 1000); // on a whole second, where the first picture shows
    ReplayMgr().SetState(kReplayRecording);
    ReplayMgr().ResetTimer();
    UIReplayRECControlWnd& bar = Open();
    EXPECT_EQ(bar.GetFace(), Face::Recording);
    EXPECT_THAT(TextsOf(bar), testing::Contains("000:00:00"));

    struct Tick {
        uint32_t at; // since the start
        std::string_view time;
        int picture;
    };
    const Tick ticks[] = {
        {100, "000:00:00", 1},  {1950, "000:00:01", 4},      {2050, "000:00:01", 1},
        {2300, "000:00:02", 2}, {3'723'600, "001:02:03", 3},
    };
    uint32_t now = 0;
    for (const Tick& tick : ticks) {
        m_clock.Advance(tick.at - now);
        now = tick.at;
        bar.SendMsg(nullptr, WindowMsg::UpdateRecordTime);
        EXPECT_THAT(TextsOf(bar), testing::Contains(std::string(tick.time))) << tick.at;
        EXPECT_EQ(bar.ShownPicture(), tick.picture) << tick.at;
    }
}

} // namespace
