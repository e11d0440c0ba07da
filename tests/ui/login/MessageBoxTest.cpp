// The message boxes: their buttons, keys and countdown.
#include "base/CodePage.h"
#include "support/Client.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/login/UIMessageBox.h"

using namespace testing;

namespace {

// Runs message boxes through the window manager and checks the text they show and the ButtonId
// they return. ErrorMsg, AskPlayer, TellPlayer and RunModal wait for an answer, so each test first
// registers its clicks, keys or clock steps with WhenBox or WhenModal and then makes the waiting
// call. Boxes from MakeMessageBox have nobody waiting and are watched through a Handle instead.
struct MessageBoxes : Client {
    static std::vector<std::string> BoxTexts() { return TextsOf(WindowMgr().GetModalWindow()); }
};

TEST_F(MessageBoxes, EachKindAnswersWithItsButtonsAndWithReturn)
{
    const std::pair<MessageBoxStyle, ButtonId> cases[] = {
        {{.kind = BoxKind::Ok}, ButtonId::Ok},
        {{.kind = BoxKind::Cancel}, ButtonId::Cancel},
        {{.kind = BoxKind::YesNo}, ButtonId::Yes},
        {{.kind = BoxKind::YesNo, .enterMeansYes = false}, ButtonId::No},
    };
    for (const auto& [style, answer] : cases) {
        // Each style is opened twice, first answered by a click and then by Return, and both must
        // give the same ButtonId. With enterMeansYes off, Return on a Yes/No box gives No.
        WhenBox(*this, answer, "Sure?");
        EXPECT_EQ(WindowMgr().ErrorMsg("Sure?", style), answer);
        WhenModal([&] { Press(Key::Return); });
        EXPECT_EQ(WindowMgr().ErrorMsg("Sure?", style), answer);
    }
    // One without buttons is left with Return too, as with Escape.
    for (const auto& [key, answer] : {std::pair{Key::Return, ButtonId::Cancel}, {Key::Escape, ButtonId::No}}) {
        WhenModal([&] { Press(key); });
        EXPECT_EQ(WindowMgr().ErrorMsg("Wait", {.kind = BoxKind::NoButton}), answer);
    }
}

TEST_F(MessageBoxes, ACountdownShowsItsSecondsAndAnswersYes)
{
    WhenModal([&] {
        // Only %d is filled in, with whole seconds: 3000 ms shows 3, and 1 after 2000 ms have
        // passed. The %s must come through as plain text.
        EXPECT_THAT(BoxTexts(), ElementsAre("메시지"_kotext, "3 left, 100%s"));
        m_clock.Advance(2000);
        Frames();
        EXPECT_THAT(BoxTexts(), Contains("1 left, 100%s"));
        // This brings the total to 3000 ms, so the countdown runs out and the box answers Yes with
        // no key pressed.
        m_clock.Advance(1000);
    });
    EXPECT_EQ(WindowMgr().ErrorMsg("%d left, 100%s", {.kind = BoxKind::NoButton, .countdownMs = 3000}), ButtonId::Yes);
}

TEST_F(MessageBoxes, ABoxBesideTheGameNeverAnswersForTheModalOne)
{
    const Handle<UIWindow> timed = WindowMgr().MakeMessageBox("Soon", {.countdownMs = 100});
    WhenModal([&] {
        // 200 ms outlasts the 100 ms countdown of the other box while the question is still open.
        // Its running out must not become the answer to the question.
        Wait(200);
        // With replace set, the words go into the box already open, so the old question disappears
        // from it.
        WindowMgr().ErrorMsg("Other words", {.replace = true});
        EXPECT_THAT(BoxTexts(), AllOf(Contains("Other words"), Not(Contains("Sell it?"))));
    });
    WhenBox(*this, ButtonId::No);
    EXPECT_FALSE(AskPlayer("Sell it?"));
    Frames();
    EXPECT_FALSE(timed);

    // Without anyone waiting for an answer, every button closes it.
    for (const auto& [kind, button] : {std::pair{BoxKind::Cancel, ButtonId::Cancel}, {BoxKind::YesNo, ButtonId::No}}) {
        const Handle<UIWindow> box = WindowMgr().MakeMessageBox("Wait", {.kind = kind});
        ClickButton(*this, box.Get(), button);
        Frames();
        EXPECT_FALSE(box);
        EXPECT_EQ(WindowMgr().GetModalWindow(), nullptr);
    }
}

TEST_F(MessageBoxes, TheTextWrapsToTheBoxWidthAndAReplacedOneAtThirtyEight)
{
    // Forty characters without a space force a break inside the word: the first line holds 37 of
    // them, or 38 once the text is replaced.
    const std::string word(40, 'x');
    WhenModal([&] {
        EXPECT_THAT(BoxTexts(), Contains(std::string(37, 'x')));
        Screenshot("/tmp/messagebox.png");
        WindowMgr().ErrorMsg(word, {.replace = true});
        EXPECT_THAT(BoxTexts(), Contains(std::string(38, 'x')));
        Press(Key::Return);
    });
    TellPlayer(word);
}

TEST_F(MessageBoxes, AnAnswerOfZeroLeavesTheBoxWaiting)
{
    // If zero ended the wait, the Return registered next would not be what produces Ok.
    WhenModal([&] { WindowMgr().GetModalWindow()->SendMsg(nullptr, WindowMsg::Command, ButtonId{0}); });
    WhenModal([&] { Press(Key::Return); });
    EXPECT_EQ(WindowMgr().ErrorMsg("Sure?"), ButtonId::Ok);
}

TEST_F(MessageBoxes, TheSelfReturningBoxShowsHowMuchTimeHasGone)
{
    // The manager takes ownership, and the raw pointer stays in use for the message, the click and
    // RunModal.
    UIMessageBoxAutoreturn* box = WindowMgr().AddWindow(std::make_unique<UIMessageBoxAutoreturn>());
    box->SetMessage("Back in %d", 10000);
    WhenModal([&] {
        // Half of the 10000 ms: 5 seconds in the message and 50% beside it.
        m_clock.Advance(5000);
        Frames();
        EXPECT_THAT(BoxTexts(), ElementsAre("Back in 5", " 50%"));
        Screenshot("/tmp/autoreturn.png");
        ClickButton(*this, box, ButtonId::Cancel);
    });
    EXPECT_EQ(WindowMgr().RunModal(*box), ButtonId::Cancel);
}

} // namespace
