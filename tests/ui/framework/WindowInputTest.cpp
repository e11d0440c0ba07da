// The mouse, the keys and modal windows, as a player works them.
#include "ProbeWnd.h"
#include "core/ClientInfo.h"
#include "gamemode/GameMsg.h"
#include "script/CLuaBridge.h"
#include "session/CSession.h"
#include "ui/controls/UIButton.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using WindowInput = Probed;
using Id = WindowId;

// The windows overlap between 150 and 200. The lower one was added first, so it comes out on top
// at (160, 160) only because the click on its child raised it.
TEST_F(WindowInput, TheWindowUnderThePointerIsRaisedAndGetsLocalPoints)
{
    ProbeWnd* lower = Add({100, 100, 100, 100});
    ProbeWnd* child = lower->AddChild<ProbeWnd>({10, 10, 20, 20});
    ProbeWnd* upper = Add({150, 150, 100, 100});
    // The child starts at 100 + 10 = 110 on both axes, so it hears of this point as (3, 4).
    Click({113, 114});
    Wheel({113, 114}, -1);
    EXPECT_EQ(Stage().m_mouseTaker, MouseTaker::Window);
    EXPECT_EQ(WindowMgr().HitTest({160, 160}), lower);

    // A window that lets clicks through no longer takes the mouse, but the stage can still tell
    // that the pointer is over one.
    upper->isClickThrough = true;
    MoveMouse({240, 240});
    // The last entry lies outside the child: 240 - 110 = 130. The window the pointer was on before
    // hears of the move that leaves it.
    EXPECT_THAT(child->events, ElementsAre("move 3,4", "down 3,4", "up 3,4", "wheel -1", "move 130,130"));
    EXPECT_EQ(Stage().m_mouseTaker, MouseTaker::ClickThroughWindow);
    MoveMouse({500, 500});
    EXPECT_EQ(Stage().m_mouseTaker, MouseTaker::Nobody);
}

// Left for the world, or covered by a window that its own click opened, a button must not stay lit.
TEST_F(WindowInput, AButtonThatThePointerLeavesLosesItsLitLook)
{
    ProbeWnd* frame = Add({100, 100, 100, 100});
    auto* button = frame->AddChild<UIButton>({10, 10, 40, 20});
    const std::function<void()> leaves[] = {
        [&] {
            MoveMouse({500, 500});
        },
        [&] {
            // The new window covers the button, and the pointer moves by one pixel, still inside
            // the button's own bounds. So being covered has to count as being left. This way must
            // come last, because its window stays open and would cover the button in another
            // round.
            Add({100, 100, 60, 60});
            MoveMouse({121, 120});
        },
    };
    for (size_t way = 0; way < std::size(leaves); ++way) {
        MoveMouse({120, 120});
        ASSERT_EQ(button->GetState(), UIWindow::State::Hover);
        leaves[way]();
        EXPECT_EQ(button->GetState(), UIWindow::State::Normal) << "way " << way;
    }
}

TEST_F(WindowInput, TheCaptureTakesThePrimaryButtonEverywhere)
{
    ProbeWnd* holder = Add({100, 100, 10, 10});
    ProbeWnd* other = Add({0, 0, 50, 50});
    WindowMgr().SetCapture(holder);
    DoubleClick({20, 20});
    RightClick({20, 20});
    // The point is given relative to the holder even far outside it: 20 - 100 = -80. The second
    // click comes at the same place and adds no second move.
    EXPECT_THAT(holder->events, ElementsAre("move -80,-80", "down -80,-80", "up -80,-80", "down -80,-80",
                                            "double -80,-80", "up -80,-80"));
    EXPECT_THAT(other->events, IsEmpty());
}

TEST_F(WindowInput, APressElsewhereClosesTheDropDown)
{
    ProbeWnd* owner = Add({0, 0, 50, 50});
    // The box opens on the press, so it is already there when the release of the same click
    // arrives. That release must not close it.
    owner->onDown = [] { Make(Id::ComboBox); };
    Click({5, 5});
    ASSERT_TRUE(Get(Id::ComboBox));
    // A press on the box itself leaves it open as well.
    Click(Get(Id::ComboBox)->Position());
    EXPECT_TRUE(Get(Id::ComboBox));
    Click({900, 5});
    EXPECT_FALSE(Get(Id::ComboBox));
}

TEST_F(WindowInput, EscapeClosesTheLatestWindowsAndThenOpensTheMenu)
{
    for (Id id : {Id::Inventory, Id::Equip, Id::Chat})
        Make(id);
    Press(Key::Escape);
    // The latest window that Escape may close goes first. The chat was opened after both others
    // and is passed over.
    EXPECT_THAT(OpenIds(), ElementsAre(Id::Inventory, Id::Chat));
    Press(Key::Escape);
    Press(Key::Escape);
    // The second press closed the inventory. The third found nothing left to close and opened the
    // menu.
    EXPECT_THAT(OpenIds(), ElementsAre(Id::Chat, Id::EscOption));
    EXPECT_EQ(ModeGot(GameMsg::CloseNpcWnds).size(), 2u);

    ProbeWnd* shop = Make(Id::VendingPurchase);
    Press(Key::Escape);
    // The shop is sent a message of its own on Escape. The "34" before it came with Make, as it
    // does for other windows in these tests.
    EXPECT_THAT(shop->messages, ElementsAre("34", "6 148"));
}

TEST_F(WindowInput, EscapeGoesOnToTheMenuWhenAClosingIsNotReported)
{
    // DeleteWindow closes this window but returns false, so Escape takes it that nothing was
    // closed and goes on to the menu.
    Make(Id::KeyStroke);
    Press(Key::Escape);
    EXPECT_THAT(OpenIds(), ElementsAre(Id::EscOption)) << "closed, and the menu as well";
    // Two presses close the menu and open it again, so the list looks the same as before them.
    Press(Key::Escape);
    Press(Key::Escape);
    EXPECT_THAT(OpenIds(), ElementsAre(Id::EscOption)) << "the id stays in the list and toggles the menu again";
}

TEST_F(WindowInput, InAPlaybackEscapeClosesOnlyWindowsThatAnswerTheViewer)
{
    LoadPlayback();
    Make(Id::ChatRoomMake); // driven by the recorded events alone
    Make(Id::Inventory);
    Press(Key::Escape);
    // The inventory went with the first press. Neither that one nor the next two touch the other
    // window, although it is still open.
    EXPECT_THAT(OpenIds(), ElementsAre(Id::ChatRoomMake));
    EXPECT_THAT(ModeGot(GameMsg::CloseNpcWnds), IsEmpty()) << "a playback ends the talk its own way";
    Press(Key::Escape);
    Press(Key::Escape);
    EXPECT_THAT(OpenIds(), ElementsAre(Id::ChatRoomMake)) << "no menu either";
}

TEST_F(WindowInput, TabWrapsAroundTheEditsOfAWindow)
{
    ProbeWnd* window = Add({0, 0, 99, 99});
    UIWindow* first = window->AddChild<ProbeEdit>({1, 1, 9, 9});
    // This child stands between the edits but is not an edit itself, so Tab has to pass over it.
    window->AddChild<ProbeWnd>({1, 20, 9, 9});
    UIWindow* second = window->AddChild<ProbeEdit>({1, 40, 9, 9});
    UIWindow* third = window->AddChild<ProbeEdit>({1, 60, 9, 9});
    // Without a focus Tab starts at the first edit, and from the last one it returns there.
    for (UIWindow* expected : {first, second, third, first}) {
        Press(Key::Tab);
        EXPECT_EQ(WindowMgr().GetFocusEdit(), expected);
    }
    // Backwards from the first edit it wraps to the last, then goes on to the one before.
    for (UIWindow* expected : {third, second}) {
        Press(Key::Tab, {Key::Shift});
        EXPECT_EQ(WindowMgr().GetFocusEdit(), expected);
    }
}

TEST_F(WindowInput, ReturnAndArrowsGoToADialogueThenTheFocusThenEverybodyOnce)
{
    ProbeWnd* window = Add({0, 0, 99, 99});
    Press(Key::Return);
    Press(Key::Left);
    // With no dialogue and no focus the keys go to the open windows, as message 0 for Return and
    // 20 for Left, one message for each press.
    EXPECT_THAT(window->messages, ElementsAre("0", "20"));

    ProbeEdit* edit = window->AddChild<ProbeEdit>({1, 1, 9, 9});
    WindowMgr().SetFocusEdit(edit);
    ProbeWnd* choice = Make(Id::Choose);
    Press(Key::Down);
    Press(Key::Return);
    // The dialogue takes both keys, although an edit has the focus. Only when it has been deleted
    // does Return get through to the edit.
    EXPECT_THAT(choice->messages, ElementsAre("34", "19", "0"));
    EXPECT_THAT(edit->messages, Not(Contains("0")));
    WindowMgr().DeleteWindow(Id::Choose);
    Press(Key::Return);
    EXPECT_THAT(edit->messages, Contains("0"));
}

TEST_F(WindowInput, HotKeysReachTheirWindowsOncePerPress)
{
    Press(Key::Y, {Key::Alt});
    EXPECT_FALSE(Get(Id::CommandList)); // not before the map is set up

    // Opening the basic window brings the shortcut bar along, and from here on the hot keys work.
    ProbeWnd* basic = Make(Id::BasicInfo);
    ProbeWnd* bar = Get(Id::Shortcut);
    bar->messages.clear();
    Press(Key::E, {Key::Alt});
    Press(Key::F3, {Key::Control});
    // A key that is held down repeats without being a first press. The bar's list below shows
    // nothing for it.
    Post({KeyDownEvent{{.key = Key::F1, .isFirstPress = false}}});
    Press(Key::Y, {Key::Alt});
    Press(Key::B, {Key::Control});
    EXPECT_THAT(basic->messages, ElementsAre("34", "6 157"));
    EXPECT_THAT(bar->messages, ElementsAre("41 2 2"));
    EXPECT_TRUE(Get(Id::CommandList));
    // All the presses together sent one packet, so no behaviour ran twice.
    ASSERT_EQ(m_record.sent.size(), 1u);
    EXPECT_EQ(ByteView(m_record.sent[0]).U16(0), 0x09AB);

    // The window that binds the keys gets them instead.
    ProbeWnd* binder = Make(Id::HotKey);
    Press(Key::Alt, {Key::Control});
    // Control was held first and counts as the key, while Alt, pressed after it, counts as the
    // modifier.
    EXPECT_EQ(std::pair(WindowMgr().LastKey(), WindowMgr().LastModifier()), std::pair(Key::Control, Key::Alt));
    Press(Key::F1);
    EXPECT_THAT(binder->messages, ElementsAre("1004 2", "1004 4", "1004 4"));
    // Still the one message from before: while the binding window is open, F1 does not fire a
    // slot.
    EXPECT_THAT(bar->messages, ElementsAre("41 2 2"));
}

TEST_F(WindowInput, AnUnboundShiftStillFiresASkillSlot)
{
    ProbeWnd* bar = Make(Id::Shortcut);
    LuaBridge().Call("ChangeUserHotKey", {1, 0, "", Key::K, 0});
    // K is bound without Shift. The first press finds a slot that is not marked as a skill and
    // does nothing; the second, after the mark is set, fires it.
    Press(Key::K, {Key::Shift});
    Session().m_shortcuts.slots[0].isSkill = true;
    Press(Key::K, {Key::Shift});
    EXPECT_THAT(bar->messages, ElementsAre("34", "41 0 0"));
}

TEST_F(WindowInput, ReturnStartsTypingInTheChatAndEscapeEndsIt)
{
    Make(Id::BasicInfo);
    ProbeWnd* chat = Get(Id::Chat);
    ProbeEdit* line = chat->AddChild<ProbeEdit>({1, 1, 9, 9});
    // Stands in for the real chat window: it switches typing mode on the toggle message and hands
    // out its edit when asked.
    chat->onMsg = [=](WindowMsg msg, const MsgArgs&) {
        WindowMgr().m_typingMode ^= msg == WindowMsg::ToggleInputLine;
        return msg == WindowMsg::GetChatEdit ? MsgArg(line) : MsgArg();
    };
    WindowMgr().FocusChatEdit();
    // The edit has the focus, but typing has not started. The next key then empties the line and
    // is not taken as text.
    line->text = "stray";
    Press(Key::A);
    EXPECT_EQ(line->text, "");
    EXPECT_FALSE(WindowMgr().KeyGoesToText());

    Press(Key::Return);
    // Drops what the bar has received so far, so the check below sees only the two keys pressed
    // while typing.
    Get(Id::Shortcut)->messages.clear();
    Press(Key::F1, {Key::Shift});
    EXPECT_TRUE(WindowMgr().KeyGoesToText());
    Session().m_shortcuts.letterKeys = true;
    Press(Key::S);
    EXPECT_THAT(Get(Id::Shortcut)->messages, ElementsAre("41 1 2"));

    Press(Key::Escape);
    EXPECT_FALSE(WindowMgr().m_typingMode);
    // Ending the typing uses up the key, so the menu stays closed.
    EXPECT_FALSE(Get(Id::EscOption));
}

TEST_F(WindowInput, EveryBehaviourIsKnownAndPlaybackAllowsFew)
{
    const auto known = [] {
        std::vector<int> numbers;
        // OnHotKey runs the behaviour and does not just look it up, so this loop really triggers
        // each one it finds. It starts below zero to cover a number that stands for none.
        for (int number = -1; number < 230; ++number) {
            if (WindowMgr().OnHotKey(number))
                numbers.push_back(number);
        }
        return numbers;
    };
    Make(Id::BasicInfo);
    // This count changes whenever a behaviour in that range is added or removed.
    EXPECT_EQ(known().size(), 101u);
    LoadPlayback();
    m_replay.flag = ReplayWindowFlag::Item;
    EXPECT_THAT(known(), ElementsAre(103, 107, 108, 109, 113, 115, 120, 139, 140, 141));
}

TEST_F(WindowInput, MacrosFollowTheChatTargetAndFlagsTheService)
{
    Session().m_chat.emotionShortcuts[0] = "Follow me";
    // With Party as the target but no members, the macro goes out as ordinary chat. After a member
    // is added, the same key sends it to the party.
    Session().m_chat.chatMode = ChatTarget::Party;
    Press(Key::Digit1, {Key::Alt});
    Session().m_party.members.emplace_back();
    Press(Key::Digit1, {Key::Alt});
    EXPECT_EQ(WindowMgr().GetChatInput(), "Follow me");
    EXPECT_EQ(std::pair(ModeGot(GameMsg::Chat).size(), ModeGot(GameMsg::PartyChat).size()),
              (std::pair<size_t, size_t>(1, 1)));

    for (ServiceType service : {ServiceType::Russia, ServiceType::Japan, ServiceType::Philippines}) {
        Config().serviceType = service;
        WindowMgr().OnHotKey(212);
    }
    // Three calls with the same number give two emotions: the service decides which one is sent,
    // and for one of the three there is none.
    EXPECT_THAT(ModeGot(GameMsg::Emotion), ElementsAre(13, 48));
}

TEST_F(WindowInput, AModalBoxHoldsEverythingElseUntilItIsAnswered)
{
    ProbeWnd* inventory = Make(Id::Inventory);
    WindowMgr().SetFocusEdit(inventory->AddChild<ProbeEdit>({1, 1, 9, 9}));
    // The steps run while the box waits for its answer, so they must be handed over before
    // AskPlayer is called, which returns only after that.
    WhenModal([&] {
        Click({50, 170});
        EXPECT_EQ(Stage().m_mouseTaker, MouseTaker::Window);
        EXPECT_FALSE(WindowMgr().DeleteWindow(Id::Inventory));
        // The box takes the focus away from the edit; once it is answered, the edit has it back.
        EXPECT_FALSE(WindowMgr().GetFocusEdit());
        // Called while a box is open, this puts the new text into that box and returns Cancel at
        // once, without a second wait.
        EXPECT_EQ(WindowMgr().ErrorMsg("newer", {.replace = true}), ButtonId::Cancel);
        EXPECT_THAT(static_cast<ProbeWnd*>(WindowMgr().GetModalWindow())->messages, ElementsAre("57 newer"));
        // This answers the box that AskPlayer opened, which is why that call returns true even
        // though its text was replaced.
        Press(Key::Return);
    });
    EXPECT_TRUE(AskPlayer("Sure?"));
    EXPECT_THAT(inventory->events, Not(Contains("down 50,50")));
    EXPECT_TRUE(WindowMgr().GetFocusEdit());

    WhenModal([&] { Press(Key::Escape); });
    EXPECT_EQ(WindowMgr().ErrorMsg("Sure?"), ButtonId::No);
    // Neither box stays in the list of open windows.
    EXPECT_THAT(OpenIds(), ElementsAre(Id::Inventory));
    // Only the first "%d" takes the number, and other marks such as "%s" stay. "%%" turns into one
    // percent sign, so the "d" after it is plain text.
    for (auto [format, shown] :
         {std::pair{"100%s in %d, %d", "100%s in 4, %d"}, {"50%% in %d", "50% in 4"}, {"%%d then %d", "%d then 4"}})
        EXPECT_EQ(CountdownText(format, 4), shown) << format;
}

TEST_F(WindowInput, AWarpUnderAModalBoxEndsItAndSparesItsCaller)
{
    ProbeWnd* caller = Make(Id::Inventory);
    std::optional<ButtonId> answer;
    caller->onDown = [&] {
        answer = WindowMgr().ErrorMsg("Sure?");
        // The handler goes on using its window after the box has ended. The window must therefore
        // outlive the removal and the two frames that ran inside the box, and may go only when the
        // handler is done.
        caller->Invalidate();
    };
    WhenModal([&] {
        WindowMgr().RemoveAllWindows();
        Frames(2);
    });
    Click({50, 170});
    // No button was pressed. A box that is removed with all other windows answers No.
    EXPECT_EQ(answer, ButtonId::No);
    EXPECT_THAT(OpenIds(), IsEmpty());
}

TEST_F(WindowInput, ClosingTheProgramNeverConfirmsTheAddressPrompt)
{
    WhenModal([&] { Post({CloseEvent{}}); });
    // The program is closing from here on. The prompt ends with Cancel, so that no address is
    // taken as confirmed.
    EXPECT_EQ(WindowMgr().OpenEmailAddressWnd(), ButtonId::Cancel);
    // Nobody answers this box: it returns by itself because the program is already closing.
    EXPECT_EQ(WindowMgr().ErrorMsg("Bye"), ButtonId::Ok);
}

TEST_F(WindowInput, EscapeOnTheLoginScreenAsksBeforeQuitting)
{
    EnterMode(ModeType::Login);
    // The first Escape of each pair opens the question. The one handed over here answers it with
    // no, and the game goes on.
    WhenModal([&] { Press(Key::Escape); });
    Press(Key::Escape);
    EXPECT_TRUE(IsRunning());
    WhenModal([&] { Press(Key::Return); });
    Press(Key::Escape);
    EXPECT_FALSE(IsRunning());
}
