// The title screen and the windows of the log-in, played against the real mode.
#include "../../net/AtLogin.h"
#include "base/Numeric.h"
#include "core/File.h"
#include "graphics/CDC.h"
#include "graphics/CRenderer.h"
#include "net/LoginMsg.h"
#include "net/LoginProgress.h"
#include "net/LoginRecords.h"
#include "platform/SettingsStore.h"
#include "support/StageMode.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIScrollBar.h"
#include "ui/controls/UITextViewer.h"
#include "ui/framework/ScreenLayout.h"
#include "ui/login/UIMakeCharWnd.h"
#include "ui/login/UINoticeWnd.h"
#include "ui/login/UISelectCharWnd.h"
#include "ui/login/UISelectServerWnd.h"

namespace {

// Tests here start at the title screen with the real log-in mode behind the windows. Characters
// uses the window unchecked, so the character list must be open. It is fetched at each call
// because a restart or a new step of the log-in makes new windows.
struct LoginWindows : AtLogin {
    static UISelectCharWnd& Characters() { return *WindowMgr().GetWindow<UISelectCharWnd>(WindowId::SelectChar); }
    // Columns are 163 apart on the page being shown: column 2 is at x 446. The slot that this hits
    // depends on the page, so column 1 is slot 1 on the first page and slot 4 on the second.
    static Point Slot(int column) { return Characters().GetGlobalCoor({120 + 163 * column, 100}); }

    // Picks the direct children of one type, in the order of the window's list. The window must be
    // open, and the pointers last no longer than it does.
    template <class T> static std::vector<T*> ChildrenOf(WindowId id)
    {
        std::vector<T*> found;
        for (UIWindow* child : WindowMgr().GetWindow(id)->Children()) {
            if (auto* typed = dynamic_cast<T*>(child))
                found.push_back(typed);
        }
        return found;
    }
};

// These two rest on Client instead of AtLogin: a window is made on its own, and what it tells the
// mode is read from m_record.modeMessages. GoogleTest takes the suite's name from the class, hence
// two empty ones.
struct CreationAlone : Client {};
struct ServerListAlone : Client {};

TEST_F(LoginWindows, AShortPasswordIsRefusedAndOnlyTheNameIsKept)
{
    // The answer is arranged beforehand because the box is modal: SignIn does not get past it
    // until it is closed.
    AnswerBox();
    SignIn("marrow", "abc");
    EXPECT_THAT(m_boxes, ElementsAre(GetMsgString(18)));
    EXPECT_THAT(m_record.sent, testing::IsEmpty());

    // The ticked box is what keeps the account's name for the next start.
    Push(WindowId::Login, ButtonId::CheckBox);
    Type("hunter2");
    Press(Key::Tab);
    Press(Key::Return); // from the account's edit, which Return empties
    // A second start shows what was really saved. With the name filled in, the focus is on the
    // masked edit.
    Start();
    Press(Key::Return);
    Frames();
    EXPECT_TRUE(WindowMgr().GetFocusEdit()->AsEditable()->IsMasked());
    EXPECT_EQ(SettingsKey().GetText("ID"), "marrow");
    // The file itself is read, so the password would be found under whatever key it had been
    // stored.
    EXPECT_THAT(*LoadTextFile("settings.ini", FileRoot::Client), testing::Not(testing::HasSubstr("hunter2")));
}

TEST_F(LoginWindows, SomeServicesOfferToSignUpOnAWebPage)
{
    constexpr ButtonId kSignUp{230};
    Press(Key::Return); // the connection
    Frames();
    // The standard service has no such button.
    EXPECT_FALSE(WindowMgr().GetWindow<UIFrameWnd>(WindowId::Login)->FindChild(kSignUp));
    for (std::string_view page : {"https://example.org/join", "file:///bin/sh"}) {
        // The settings are changed through a hook that has to be in place before Start. The page
        // goes into the current connection and into the listed one, so it is the same whichever is
        // read.
        m_configure = [page](ClientInfo& config) {
            config.serviceType = ServiceType::Germany;
            config.connection.registrationWeb = config.connections.at(0).registrationWeb = page;
        };
        m_record.openedAddresses.clear();
        ASSERT_TRUE(Start());
        Press(Key::Return);
        Frames();
        Push(WindowId::Login, kSignUp);
        EXPECT_FALSE(IsRunning());
        // The program ends after the click in both cases, but the address is handed on just for
        // the https page; the file address opens nothing.
        EXPECT_EQ(m_record.openedAddresses.size(), page.starts_with("https:") ? 1u : 0u) << page;
    }
}

TEST_F(LoginWindows, TheNoticeComesFirstOnATestServer)
{
    // Set before Start, which is when the server type decides what opens first.
    m_configure = [](ClientInfo& config) { config.serverType = ServerType::Test; };
    Start();
    Push(WindowId::NoticeConfirm, ButtonId::Ok);
    const auto* connections = WindowMgr().GetWindow<UIFrameWnd>(WindowId::SelectServer);
    ASSERT_TRUE(connections);
    EXPECT_EQ(connections->FindChild(ButtonId::Exit)->Position().x, 234) << "the connection list can end the program";
}

TEST_F(LoginWindows, TheTapeCanOnlyBeDraggedDownAndUncoversTheMark)
{
    // The number of pieces drawn serves as the measure: it grows when the tape has moved and
    // something beneath it shows.
    const size_t pieces = Drawn().size();
    EXPECT_TRUE(WasDrawn("T_Logo4.tga"));
    // Neither a drag upwards nor the short one from 700 to 720 changes the picture; the one from
    // 720 to 760 does.
    Drag({20, 740}, {20, 400});
    Drag({20, 700}, {20, 720});
    EXPECT_EQ(Drawn().size(), pieces);
    Drag({20, 720}, {20, 760});
    EXPECT_GT(Drawn().size(), pieces);
}

TEST_F(LoginWindows, TheServerListRemembersTheChosenRow)
{
    // Fetches the list anew at each call, because choosing a row closes the window and a later one
    // takes its place.
    const auto list = [] { return &WindowMgr().GetWindow<UISelectServerWnd>(WindowId::SelectServer)->List(); };
    const auto buttonX = [](ButtonId id) {
        return WindowMgr().GetWindow<UIFrameWnd>(WindowId::SelectServer)->FindChild(id)->Position().x;
    };
    SignIn();
    AcceptAccount();
    // Cancel stands at x 234, the place that Exit has in the connection list; Exit is moved
    // outside the window's 280.
    EXPECT_EQ(buttonX(ButtonId::Cancel), 234);
    EXPECT_TRUE(buttonX(ButtonId::Exit) < 0 || buttonX(ButtonId::Exit) >= 280) << "only the connection list shows it";
    EXPECT_EQ(list()->Selection(), static_cast<int>(Config().serviceType)) << "nothing was chosen before";

    AnswerBox();
    DoubleClick(list()->GetGlobalCoor({20, 6})); // picks the row, as OK does
    Frames();
    EXPECT_THAT(m_boxes, ElementsAre(GetMsgString(764)));
    // The row is saved although the log-in went no further than the box.
    EXPECT_EQ(SettingsKey().GetInt("NUMSERVER"), 0);
    EXPECT_EQ(list()->Selection(), 0) << "the list opens anew on the row chosen";
}

TEST_F(ServerListAlone, TheModeHearsOfTheChoiceBeforeTheSoundAndTheSavedRow)
{
    auto* list = WindowMgr().MakeWindow<UISelectServerWnd>(WindowId::SelectServer);
    // Tells the window which message to send on a choice and under which key to save the row. Both
    // are needed before OK is pressed.
    list->SendMsg(nullptr, WindowMsg::SetReplyMsg, LoginMsg::SelectServer, std::string("NUMSERVER"));
    list->SetEntries({"North", "South", "East"});
    list->List().SetSelection(2);
    std::optional<int> savedAtReply;
    size_t soundsAtReply = 0;
    // Runs while the window is still in its command, and notes what had been saved and played by
    // then. An empty savedAtReply means that the key did not exist yet.
    Stage().onMessage = [&](int, const MsgArgs&) -> MsgArg {
        savedAtReply = SettingsKey().GetInt("NUMSERVER");
        soundsAtReply = m_record.sounds.size();
        return {};
    };
    m_record.sounds.clear();
    list->SendMsg(nullptr, WindowMsg::Command, ButtonId::Ok);
    ASSERT_EQ(m_record.modeMessages.size(), 1u);
    EXPECT_EQ(m_record.modeMessages[0].args[0].Int(), 2);
    EXPECT_EQ(savedAtReply, std::nullopt);
    EXPECT_EQ(soundsAtReply, 0u);
    EXPECT_EQ(SettingsKey().GetInt("NUMSERVER"), 2);
    EXPECT_EQ(m_record.sounds.size(), 1u);
}

TEST_F(LoginWindows, TheArrowsWrapThroughTheSlotsAndTheChoiceIsRemembered)
{
    ReachCharacters();
    EXPECT_EQ(Characters().PageCount(), 3);
    EXPECT_EQ(Characters().StatusText(0), "Anna");
    // Slot 0 is the first, so Left goes round to 8, the last of the three pages of three.
    Press(Key::Left);
    EXPECT_EQ(Characters().SelectedSlot(), 8);
    Press(Key::Return);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::MakeChar)) << "no character can be made in this slot";
    // Four steps from 8 pass through 0, 1 and 2 to 3, which is on the second page; column 1 there
    // is slot 4.
    for (int step = 0; step < 4; ++step)
        Press(Key::Right);
    Click(Slot(1));
    // A new start, so that the slot can come from the settings alone.
    Start();
    ReachCharacters();
    EXPECT_EQ(Characters().StatusText(0), "Bram");

    // Locks the character 150004, the one in slot 4, in the name of June. The choice is then
    // refused by a box and the mode stays at the character list.
    Receive(Packet(0x020D).U32(150004).Text("June", 20));
    AnswerBox();
    DoubleClick(Slot(1));
    EXPECT_THAT(m_boxes, ElementsAre(FormatMsg(823, "June")));
    EXPECT_EQ(Session().GetPlayerName(), "Bram") << "named before the lock is found";
    EXPECT_EQ(Mode().CurrentState(), LoginState::ChooseChar);
}

TEST_F(LoginWindows, TheRememberedSlotKeepsItsColumnWhenItsPageIsGone)
{
    // -2 is the double word 4,294,967,294: far beyond the last page, in the third column.
    for (auto [saved, slots, selected] : {std::tuple{7, 9, 7}, {7, 6, 1}, {-2, 6, 2}}) {
        // Slot 7 of 9 is kept. With 6 slots its page is gone, and 7 modulo 3 leaves slot 1.
        // 4,294,967,294 modulo 3 is 2.
        SettingsKey().SetInt("CURSLOT", saved);
        ASSERT_TRUE(Start());
        ReachCharacters(slots);
        EXPECT_EQ(Characters().SelectedSlot(), selected) << saved << " of " << slots << " slots";
        EXPECT_EQ(SettingsKey().GetInt("CURSLOT"), saved) << "only a choice is remembered, not the opening";
    }
}

TEST_F(LoginWindows, ANewCharacterNeedsAGoodName)
{
    ReachCharacters();
    DoubleClick(Slot(2));
    UIEditable& name = *WindowMgr().GetFocusEdit()->AsEditable();
    // None of the refused names may send anything, which the count after the loop confirms.
    const size_t sentBefore = m_record.sent.size();
    // The sample's list of forbidden words has "blockhead".
    for (const char* bad : {"Bob", " Robin", "123456789012345678901234", "Sir BlockHead"}) {
        name.SetText(bad);
        AnswerBox();
        Press(Key::Return);
    }
    // In order: too short, a leading space, 24 characters long, and a forbidden word found in
    // spite of its capitals.
    EXPECT_THAT(m_boxes, ElementsAre(GetMsgString(21), GetMsgString(199), GetMsgString(531), GetMsgString(20)));
    EXPECT_EQ(m_record.sent.size(), sentBefore);
    // Refused without a box, and the edit is emptied: the name typed below is sent as "Robin"
    // alone.
    name.SetText("x[GM]Robin");
    Press(Key::Return);

    const std::vector<UIScrollBar*> bars = ChildrenOf<UIScrollBar>(WindowId::MakeChar);
    // Dragging far past the right end stops at the highest style, 23. The click on the second bar
    // moves the colour from 0 to 1.
    Drag(bars[0]->GetGlobalCoor({16, 6}), bars[0]->GetGlobalCoor({300, 6}));
    Click(bars[1]->GetGlobalCoor({125, 6}));
    Type("Robin");
    Press(Key::Return);
    Frames();
    EXPECT_EQ(LastSent(), Packet(0x0970).Text("Robin", 24).U8(2).U16(1).U16(23).Build());
    // The list shows the new character from the server's answer, not from what was typed.
    Receive(Packet(0x006D).Append(Character(2, "Robin")));
    EXPECT_EQ(Characters().StatusText(0), "Robin");
}

// The mode asks for the new character before it is told the name and the choices to offer next time; a name that is
// refused by a box still leaves those behind, one refused in silence does not.
TEST_F(CreationAlone, TheModeHearsOfTheCharacterFirstAndOfTheChoicesAfterAnyBox)
{
    // Each name with the messages the mode should hear, in order. "[GM]Rob" is refused in silence,
    // "Bob" by a box, and "Robin" is accepted.
    const std::pair<const char*, std::vector<LoginMsg>> cases[] = {
        {"[GM]Rob", {}},
        {"Bob", {LoginMsg::SetNewCharName, LoginMsg::SetMakeCharParams}},
        {"Robin", {LoginMsg::ConfirmMakeChar, LoginMsg::SetNewCharName, LoginMsg::SetMakeCharParams}},
    };
    WindowMgr().MakeWindow(WindowId::MakeChar);
    std::vector<size_t> heardBeforeBox;
    // Called for any box that opens. It notes how many messages the mode had heard by then, and
    // closes the box so that the key press can return.
    m_anyModal = [&] {
        heardBeforeBox.push_back(m_record.modeMessages.size());
        Press(Key::Return);
    };
    for (const auto& [name, told] : cases) {
        m_record.modeMessages.clear();
        WindowMgr().GetFocusEdit()->AsEditable()->SetText(name);
        Press(Key::Return);
        std::vector<LoginMsg> heard;
        for (const ModeMessage& message : m_record.modeMessages)
            heard.push_back(static_cast<LoginMsg>(message.msg));
        EXPECT_EQ(heard, told) << name;
        if (told.empty()) {
            // The record was filled although no message was sent.
            EXPECT_EQ(Login().chosen.name, name) << "the record is handed over before the silent refusal";
        }
    }
    EXPECT_THAT(heardBeforeBox, ElementsAre(0u)) << "the box about \"Bob\" comes before the mode hears anything";
}

// A style of 0 lies below the style bar: moving the colour bar leaves it as it was given. A stat keeps the low byte of
// its word, as the record holds one byte for it.
TEST_F(LoginWindows, EachBarSetsOnlyItsOwnChoice)
{
    ReachCharacters();
    // 300 is 0x012C, whose low byte is 0x2C, the 44 expected at the end. The last two are the
    // colour and the style, both 0.
    MakeCharParams params{300, 5, 5, 5, 5, 5, 0, 0};
    SendToLogin(LoginMsg::SetMakeCharParams, &params);
    DoubleClick(Slot(2));
    const std::vector<UIScrollBar*> bars = ChildrenOf<UIScrollBar>(WindowId::MakeChar);
    ASSERT_EQ(bars.size(), 2u);
    // The message is sent as if from the colour bar, so the style bar takes no part. The packet
    // must have colour 1 and style 0.
    WindowMgr().GetWindow(WindowId::MakeChar)->SendMsg(bars[1], WindowMsg::PageRight);
    Type("Robin");
    Press(Key::Return);
    Frames();
    EXPECT_EQ(LastSent(), Packet(0x0970).Text("Robin", 24).U8(2).U16(1).U16(0).Build());
    EXPECT_EQ(SendToLogin(LoginMsg::GetMakeCharParams).Record<MakeCharParams>()[0], 44);
}

TEST_F(LoginWindows, TheCreationPreviewTurnsAndFollowsTheBars)
{
    ReachCharacters();
    MakeCharParams params{5, 5, 5, 5, 5, 5, 0, 13};
    SendToLogin(LoginMsg::SetMakeCharParams, &params);
    DoubleClick(Slot(2));
    const auto& window = *WindowMgr().GetWindow<UIMakeCharWnd>(WindowId::MakeChar);
    EXPECT_EQ(window.PreviewLook().headStyle, 14) << "a male preview starts with the style after 13";

    Push(WindowId::MakeChar, ButtonId::Left);
    // The direction starts at 0 and goes round in eight: one step left is 7, and one step right is
    // 0 again.
    EXPECT_EQ(window.Direction(), 7);
    Push(WindowId::MakeChar, ButtonId::Right);
    EXPECT_EQ(window.Direction(), 0);

    const std::vector<UIScrollBar*> bars = ChildrenOf<UIScrollBar>(WindowId::MakeChar);
    Click(bars[1]->GetGlobalCoor({125, 6}));
    EXPECT_EQ(window.PreviewLook().headPalette, 1);
    // Moving the colour leaves the previewed style alone.
    EXPECT_EQ(window.PreviewLook().headStyle, 14);
    Click(bars[0]->GetGlobalCoor({5, 6}));
    EXPECT_EQ(window.PreviewLook().headStyle, 12);
}

TEST_F(LoginWindows, ADeletionIsRequestedAndCanBeConfirmedOnlyWhenItsTimeHasCome)
{
    ReachCharacters();
    // A bare frame takes the place of the e-mail prompt, so the test has to supply the address and
    // the result itself.
    WindowMgr().SetEmailAddressFactory([] { return std::make_unique<UIFrameWnd>(); });
    Push(WindowId::SelectChar, ButtonId::ReserveDelete);
    EXPECT_EQ(LastSent(), Packet(0x0827).U32(150000).Build());
    // The deletion is granted, with three seconds still to go.
    Receive(Packet(0x0828).U32(150000).U32(1).U32(3));
    Press(Key::Return);
    Push(WindowId::SelectChar, ButtonId::Delete);
    EXPECT_THAT(m_boxes, testing::IsEmpty()) << "the greyed button takes no click";
    // Escape declines the question, so nothing is deleted here.
    AnswerBox(Key::Escape);
    Characters().SendMsg(nullptr, WindowMsg::DeleteKey);
    EXPECT_THAT(m_boxes, ElementsAre(GetMsgString(19))) << "asked by its message, it does not wait";
    Push(WindowId::SelectChar, ButtonId::CancelDelete);
    EXPECT_EQ(LastSent(), Packet(0x082B).U32(150000).Build());

    // Longer than the three seconds. The cancellation was sent but never answered, so the deletion
    // still stands.
    Wait(4100);
    AnswerBox();
    // Arranged after the answer to the question, because the prompt is the second modal window to
    // open. The address has to reach the mode before the result ends the prompt.
    WhenModal([] {
        SendToLogin(LoginMsg::SetDeleteText, "a@example.org");
        WindowMgr().SetModalResult(ButtonId::Ok);
    });
    Push(WindowId::SelectChar, ButtonId::Delete);
    EXPECT_THAT(m_record.sent, testing::Contains(Packet(0x01FB).U32(150000).Text("a@example.org", 50).Build()));
    // The answer names no character; the mode must still know which one it asked about.
    Receive(Packet(0x006F));
    EXPECT_EQ(Characters().StatusText(0), "");
}

TEST_F(LoginWindows, AnUnknownHeadIsKeptAsTheDrawnOneAndSomeJobsAreNeverUnpainted)
{
    SignIn();
    AcceptAccount();
    Press(Key::Return);
    Frames();
    // Four bytes that belong to no packet come ahead of the first one on this connection and must
    // be taken off.
    Connection().Feed(Bytes(4));
    Frames();
    // The character is passed by value, so each call alters its own copy. The job is two bytes
    // with the low one first, at 56 and 57.
    const auto withJob = [](Bytes character, uint16_t job, uint8_t bodyPalette) {
        character[56] = static_cast<uint8_t>(job);
        character[57] = static_cast<uint8_t>(job >> 8);
        character[76] = bodyPalette;
        return character;
    };
    Bytes anna = Character(0, "Anna");
    // Byte 58 is the head: 40 is not a known one, and 13 is expected in its place.
    anna[58] = 40;
    Receive(Packet(0x006B)
                .At(27)
                .Append(anna)
                .Append(withJob(Character(1, "Bram"), 4001, 0))
                .Append(withJob(Character(2, "Cora"), 4007, 3))
                .Append(withJob(Character(3, "Dirk"), 4008, 0)));
    Receive(Packet(0x08B9));
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::SelectChar));
    EXPECT_EQ(SendToLogin(LoginMsg::FindCharacter, 0).Ptr<CHARACTER_INFO>()->look.headStyle, 13);
    // Job 4001 with palette 0 is given 1, and job 4007 keeps the 3 it came with. Job 4008 and the
    // first character's job stay at 0.
    for (auto [slot, palette] : {std::pair{0, 0}, {1, 1}, {2, 3}, {3, 0}})
        EXPECT_EQ(SendToLogin(LoginMsg::FindCharacter, slot).Ptr<CHARACTER_INFO>()->look.bodyPalette, palette)
            << "slot " << slot;
}

// Every slot of the last page is looked at, also those past the slots counted.
TEST_F(LoginWindows, ACharacterOfTheOtherSexAnywhereEndsTheLogIn)
{
    SignIn();
    AcceptAccount();
    Press(Key::Return);
    Frames();
    Connection().Feed(Bytes(4));
    Frames();
    Bytes stray = Character(5, "Dirk");
    // Takes whichever of the jobs 19 and 20 the account's sex cannot have.
    stray[56] = Session().GetSex() == 0 ? 19 : 20;
    Bytes unused = Character(1, "");
    std::fill_n(unused.begin(), 4, 0); // no character id: the list is counted up to here
    // Four slots are usable, yet the stray is in slot 5: the second page holds slots 3 to 5 and is
    // looked at in full.
    Receive(Packet(0x082D).U8(4).U8(0).U8(0).U8(4).U8(4).Zeros(20));
    Receive(Packet(0x006B).At(27).Append(Character(0, "Anna")).Append(unused).Append(stray));
    // Arranged before the packet, because the box opens while that packet is handled.
    AnswerBox();
    Receive(Packet(0x08B9));
    EXPECT_THAT(m_boxes, ElementsAre(FormatMsg(2420, 5, 40001)));
    EXPECT_FALSE(IsRunning());
}

// The window opens with the buttons that a click on the remembered slot would give.
TEST_F(LoginWindows, AnOccupiedSlotBeyondTheUsableOnesCanBeChosenFromTheStart)
{
    // Saved before the log-in, so the list opens on slot 4 without a click.
    SettingsKey().SetInt("CURSLOT", 4);
    SignIn();
    AcceptAccount();
    Press(Key::Return);
    Frames();
    Connection().Feed(Bytes(4));
    Frames();
    // Nine slots, of which three are usable. Slot 4 lies beyond those but holds Bram.
    Receive(Packet(0x082D).U8(9).U8(0).U8(0).U8(3).U8(3).Zeros(20));
    Receive(Packet(0x006B).At(27).Append(Character(0, "Anna")).Append(Character(4, "Bram")));
    Receive(Packet(0x08B9));
    ASSERT_EQ(Characters().SelectedSlot(), 4);
    const auto shown = [](ButtonId id) { return Characters().FindChild(id)->GetShow(); };
    EXPECT_TRUE(shown(ButtonId::Ok));
    EXPECT_FALSE(shown(ButtonId::Make));
    EXPECT_TRUE(shown(ButtonId::ReserveDelete));
    // The second page is showing, so column 0 is slot 3 and column 1 is slot 4.
    Click(Slot(0));
    EXPECT_FALSE(shown(ButtonId::Ok)) << "slot 3 is empty and cannot be used";
    Click(Slot(1));
    EXPECT_TRUE(shown(ButtonId::Ok));
}

// What the modes ask of the buttons by command: one takes the place of those it stands in for, and the cancel and
// charge buttons stay whatever is asked.
TEST_F(LoginWindows, AButtonShownByItsCommandHidesThoseItReplaces)
{
    using enum ButtonId;
    ReachCharacters();
    UISelectCharWnd& list = Characters();
    const auto shown = [&](ButtonId id) { return list.FindChild(id)->GetShow(); };
    // The rows build on each other: each starts from the buttons as the row before left them, so
    // their order matters.
    const struct {
        bool show;
        ButtonId id;
        std::vector<std::pair<ButtonId, bool>> after;
    } kCases[] = {
        {true, Make, {{Make, true}, {Ok, false}, {Delete, false}}},
        {true, Delete, {{Delete, true}, {Make, false}}},
        {true, Make, {{Make, true}, {Delete, false}}},
        {true, Ok, {{Ok, true}, {Make, false}}},
        {false, Cancel, {{Cancel, true}}},
        {false, Rewrite, {{Rewrite, true}}},
        {true, ButtonId{249}, {{ButtonId{249}, true}}},
        {false, ButtonId{249}, {{ButtonId{249}, true}}},
        {false, Ok, {{Ok, false}}},
    };
    for (const auto& [show, id, after] : kCases) {
        show ? list.ShowButton(id) : list.HideButton(id);
        for (const auto& [button, isShown] : after)
            EXPECT_EQ(shown(button), isShown) << (show ? "show " : "hide ") << Raw(id) << ": " << Raw(button);
    }

    // Return presses the select button, which plays only while it is shown; the make button makes only in an empty
    // slot.
    list.ShowButton(Make);
    // Showing the make button has hidden the select button, so Return does nothing. The slot holds
    // a character, so the make button does nothing either.
    Press(Key::Return);
    Push(WindowId::SelectChar, Make);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::MakeChar));
    EXPECT_EQ(Mode().CurrentState(), LoginState::ChooseChar);
}

TEST_F(LoginWindows, TheBoxOfAMissingMapHasNoButtonsAndClosesOnReturn)
{
    ReachCharacters();
    // Chooses the first character; the packet below then sends the client on to a map server.
    Press(Key::Return);
    // The box is answered with the Return key, as there is no button in it to click.
    AnswerBox();
    Receive(Packet(0x0071).U32(150000).Zeros(16).U32(0x0100007F).U16(m_port));
    EXPECT_THAT(m_boxes, ElementsAre(GetMsgString(1))) << "could not connect";
}

TEST_F(LoginWindows, TheAnsweredQuestionIsNotLeftBehindTheEmailPrompt)
{
    ReachCharacters();
    WindowMgr().SetEmailAddressFactory([] { return std::make_unique<UIFrameWnd>(); });
    Push(WindowId::SelectChar, ButtonId::ReserveDelete);
    Receive(Packet(0x0828).U32(150000).U32(1).U32(3));
    Press(Key::Return);
    // Lets the three seconds run out, as the delete button takes no click before then.
    Wait(4100);
    // The question's Cancel, below the shorter prompt that opens in the same place.
    const Point below{MessageBoxPosition().x + 250, MessageBoxPosition().y + 105};
    Argb asked{};
    // The first handler is for the question: it notes the colour at the spot before closing the
    // box. The second is for the prompt and finds the same spot painted over. They are used up in
    // this order.
    WhenModal([&] {
        asked = PixelAt(below);
        Press(Key::Return);
    });
    WhenModal([&] {
        EXPECT_NE(PixelAt(below), asked);
        WindowMgr().SetModalResult(ButtonId::Cancel);
    });
    Push(WindowId::SelectChar, ButtonId::Delete);
}

TEST_F(LoginWindows, TheTwoRenameAnswersFollowAFailureDifferently)
{
    ReachCharacters();
    AnswerBox();
    AnswerBox(Key::Escape); // the character window's cancel asks whether to quit
    // After this failure, box 1218 is followed by the question whether to quit, 17, which the
    // Escape declines.
    Receive(Packet(0x0290).U16(1));
    EXPECT_THAT(m_boxes, ElementsAre(GetMsgString(1218), GetMsgString(17)));

    WindowMgr().MakeWindow(WindowId::ChangeName);
    AnswerBox();
    // The same failure through the other packet shows 1218 again, but closes the rename window
    // instead of asking to quit.
    Receive(Packet(0x08FD).U32(1));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ChangeName));

    // A success carries neither the character nor the name, so both are put in the session as the
    // pending request.
    Session().m_roster.renameGid = 150000;
    Session().m_roster.renameName = "Annika";
    AnswerBox();
    Receive(Packet(0x08FD).U32(0));
    EXPECT_EQ(Characters().StatusText(0), "Annika");
    EXPECT_THAT(m_boxes, ElementsAre(GetMsgString(1218), GetMsgString(17), GetMsgString(1218), GetMsgString(1214)));
}

TEST_F(LoginWindows, TheMenuMovesACharacterToAnotherSlot)
{
    ReachCharacters();
    AnswerBox();
    for (int column : {0, 2}) {
        // The first round picks up the character in column 0, the second sets it down in the empty
        // column 2. The click lands on the menu that opened at the pointer.
        RightClick(Slot(column));
        Click(Slot(column) + Point{8, 8});
    }
    EXPECT_EQ(LastSent(), Packet(0x08D4).U16(0).U16(2).U16(1).Build());
}

TEST_F(LoginWindows, TheNoticeGoesOnWhereItWasLeftUntilItChanges)
{
    std::string notice;
    for (int line = 0; line < 50; ++line)
        notice += std::to_string(line) + std::string(30, ' ') + "\r\n";
    // Writes the notice, opens its window and closes it again by Submit, which is what stores the
    // place reached. Returns the number in the first line shown, or -1 if the window did not open.
    const auto firstLineOf = [&](const std::string& text) {
        m_folder.Write("notice_patch.txt", text);
        auto* window = WindowMgr().MakeWindow<UINoticeWnd>(WindowId::Notice);
        if (!WindowMgr().IsOpen(WindowId::Notice))
            return -1;
        const int first = std::stoi(std::string(window->ShownLine(0)));
        window->SendMsg(nullptr, WindowMsg::Submit);
        return first;
    };
    // Each reading moves on by 19 lines, but no further than 31, where the last 19 of the 50 lines
    // are showing. After that the notice has been read to its end and does not open.
    for (int expected : {0, 19, 31, -1})
        EXPECT_EQ(firstLineOf(notice), expected);

    // A change near its top brings it back, from the top.
    std::string changed = notice;
    changed[590] = 'x';
    EXPECT_EQ(firstLineOf(changed), 0);
    EXPECT_EQ(firstLineOf(changed), 19);

    // Too short to scroll, so never read to its end.
    for (int start = 0; start < 3; ++start)
        EXPECT_EQ(firstLineOf("0\n1\n2\n"), 0) << start;
    EXPECT_EQ(*LoadFile("notice_read.txt", FileRoot::Client), Bytes{0});
}

TEST_F(LoginWindows, TheNoticeIsNewsOnlyWhenItsHeadChanged)
{
    std::string notice; // 50 lines, 1,700 bytes
    for (int line = 0; line < 50; ++line)
        notice += std::to_string(line) + std::string(30, ' ') + "\r\n";
    const auto with = [](std::string text, size_t at, char byte) {
        text[at] = byte;
        return text;
    };
    struct Case {
        std::string lastShown, notice;
        int firstLine; // 19 where the place is kept, 0 where the notice is news
    };
    const Case cases[] = {
        {notice, notice, 19},
        {notice, with(notice, 1200, 'x'), 19}, // past the compared head
        {notice, notice + "50\r\n", 19},       // longer than the copy
        {with(notice, 31, ' '), notice, 19},   // a line break where the copy had a space
        {notice, with(notice, 590, 'x'), 0},
        {"", notice, 0},
    };
    for (const Case& test : cases) {
        // The three files are the copy last shown, the place reached as a single byte, and the
        // notice as it is now. All are written in each round, because closing the window changes
        // what is stored.
        m_folder.Write("notice_check.txt", test.lastShown);
        m_folder.Write("notice_read.txt", std::string(1, char{19}));
        m_folder.Write("notice_patch.txt", test.notice);
        auto* window = WindowMgr().MakeWindow<UINoticeWnd>(WindowId::Notice);
        ASSERT_TRUE(WindowMgr().IsOpen(WindowId::Notice));
        // The difference of the two addresses is the row's index, which tells the failing case.
        EXPECT_EQ(std::stoi(std::string(window->ShownLine(0))), test.firstLine) << &test - cases;
        window->SendMsg(nullptr, WindowMsg::Submit);
    }
}

TEST_F(LoginWindows, TheNoticeTurnsItsPagesUpToTheTenth)
{
    // A line with "^" alone parts two pages, so this makes twelve, p0 to p11.
    std::string notice = "p0\n";
    for (int page = 1; page < 12; ++page)
        notice += "^\np" + std::to_string(page) + "\n";
    m_folder.Write("notice_patch.txt", notice);
    auto* window = WindowMgr().MakeWindow<UINoticeWnd>(WindowId::Notice);
    // Back on the first page changes nothing.
    Push(WindowId::Notice, ButtonId::Back);
    Screenshot("/tmp/notice.png");
    EXPECT_EQ(window->ShownLine(0), "p0");
    for (int step = 0; step < 12; ++step)
        Push(WindowId::Notice, ButtonId::Next);
    // The separators after the tenth page only leave their lines out.
    EXPECT_EQ(window->ShownLine(0), "p9");
    // The tenth page runs on to the end of the file: p9, p10 and p11, and then nothing.
    EXPECT_EQ(window->ShownLine(1), "p10");
    EXPECT_EQ(window->ShownLine(3), "");
    Push(WindowId::Notice, ButtonId::Back);
    EXPECT_EQ(window->ShownLine(0), "p8");
}

TEST_F(LoginWindows, TheNoticeShowsEachPageAsItsFileNowHoldsIt)
{
    m_folder.Write("notice_patch.txt", "p0\n^\np1\n");
    auto* window = WindowMgr().MakeWindow<UINoticeWnd>(WindowId::Notice);
    // The file changes while the window is open. The second page must come from the new text, so
    // pages cannot be kept from the opening.
    m_folder.Write("notice_patch.txt", "p0\n^\nrewritten\n");
    Push(WindowId::Notice, ButtonId::Next);
    EXPECT_EQ(window->ShownLine(0), "rewritten");
}

TEST_F(LoginWindows, TipsWrapAround)
{
    WindowMgr().MakeWindow(WindowId::TipOfTheDay);
    const UITextViewer& text = *ChildrenOf<UITextViewer>(WindowId::TipOfTheDay).at(0);
    const std::string first = text.GetText();
    // The sample has three tips: the first two steps show other texts, and the third is back at
    // the first.
    for (int step = 1; step <= 3; ++step) {
        Push(WindowId::TipOfTheDay, ButtonId::Back);
        EXPECT_EQ(text.GetText() == first, step == 3);
    }
    Push(WindowId::TipOfTheDay, ButtonId::CheckBox);
    EXPECT_EQ(SettingsKey().GetInt("SHOWTIPSATSTARTUP"), 1);
}

// The figures stand still, so the list keeps its surface until something that it shows changes, whether or not
// anybody asks for the paint.
TEST_F(LoginWindows, TheCharacterListIsPaintedAgainWhenWhatItShowsChanges)
{
    ReachCharacters();
    UISelectCharWnd& list = Characters();
    // Asks the mode for the record at each use, and changes it in place without telling the
    // window.
    const auto first = [] { return SendToLogin(LoginMsg::FindCharacter, 0).Ptr<CHARACTER_INFO>(); };
    // A spot with no button on it, used for the changes that concern the list as a whole.
    const Point background{list.Width() / 2, 20};
    const UIBitmapButton& button = *list.FindButton(ButtonId::Cancel);
    const Point cancel = button.Position() + Point{button.Width() / 2, button.Height() / 2};
    // The changes stay in force from one row to the next. The row of paid slots replaces the whole
    // roster, the character count included.
    const struct {
        std::string_view what;
        std::function<void()> change;
        Point spot;
    } kCases[] = {
        {"a look", [&] { ++first()->look.headStyle; }, background},
        {"a deletion asked for", [&] { first()->deleteTime = 2'000'000'000; }, background},
        {"the characters counted", [] { ++Session().m_roster.characterCount; }, background},
        {"paid slots", [] { Session().m_roster = {.normalSlots = 1, .premiumSlots = 2}; }, background},
        {"the next slot", [this] { Press(Key::Right); }, background},
        {"a hover", [&] { MoveMouse(list.GetGlobalCoor(cancel)); }, cancel},
    };
    // Lets the paints still due from the opening finish, so that they are not taken for an answer
    // to the first change.
    Frames(2);
    for (const auto& [what, change, spot] : kCases)
        ExpectPaintedOnlyOnChange(*this, list, spot, change, what);
}

} // namespace
