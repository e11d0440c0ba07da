// The way from the window's events to the keyboard's receiver and the mouse.
#include "core/Input.h"

#include "core/Mouse.h"
#include "platform/Window.h"

#include <SDL2/SDL_events.h>

namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

// Posts events to an offscreen window and checks what reaches the keyboard's receiver and CMouse.
// The fixture is itself the receiver, and its callbacks write one line each to m_log. Pump posts
// the events, has ProcessMessages deliver them and hands back the log, leaving it empty, so each
// expectation covers one batch only. Held keys and an open composition carry over from one Pump to
// the next, and several tests build on that.
class Input : public testing::Test, public KeyboardReceiver {
protected:
    Input() { SetKeyboardReceiver(this); }
    // The input state lies outside the fixture, so it is cleared here before the next test starts.
    ~Input() override { ResetInputState(); }

    Log Pump(std::initializer_list<WindowEvent> events)
    {
        for (const WindowEvent& event : events)
            m_window->PostEvent(event);
        ProcessMessages();
        return std::exchange(m_log, {});
    }

    static WindowEvent Down(Key key) { return KeyDownEvent{{.key = key}}; }

    bool OnKeyInput(const KeyPress& press) override
    {
        // The log keeps only the key's number, so the whole press is stored for the test that
        // checks scan codes.
        m_lastPress = press;
        m_log.push_back(fmt::format("key {}", static_cast<int>(press.key)));
        // True means that the key is used up: F1 then brings no "edit" line, while other keys go
        // on to OnEditingKey.
        return press.key == Key::F1;
    }
    void OnEditingKey(const KeyPress&) override { m_log.push_back("edit"); }
    void OnText(std::string_view text) override { m_log.push_back(fmt::format("text {}", text)); }
    void OnStartComposition() override { m_log.push_back("start"); }
    void OnComposition(std::string_view text, int) override { m_log.push_back(fmt::format("compose {}", text)); }
    void OnEndComposition(std::string_view text) override { m_log.push_back(fmt::format("end {}", text)); }
    void OnCandidates(std::span<const std::string> texts, int) override
    {
        m_log.push_back(fmt::format("candidates {}", texts.size()));
    }

    // Members are made in this order and destroyed in reverse, so the display is open before the
    // window is created and outlives it.
    std::unique_ptr<Display> m_display = Display::Open(Display::Kind::Offscreen);
    std::unique_ptr<Window> m_window = Window::Create({.title = "", .area = {0, 0, 640, 480}});
    CMouse m_mouse;
    Log m_log;
    KeyPress m_lastPress;
};

TEST_F(Input, HotKeysDoNotType)
{
    EXPECT_THAT(Pump({Down(Key::A), TextEvent{"a"}}), ElementsAre("key 65", "edit", "text a"));
    // No text event is posted here. The "\b" comes from the key press itself.
    EXPECT_THAT(Pump({Down(Key::Backspace)}), ElementsAre("key 8", "edit", "text \b"));
    EXPECT_THAT(Pump({Down(Key::F1)}), ElementsAre("key 112"));
    // While Alt is down, E still reaches OnKeyInput, but neither the editing key nor its text gets
    // through, although OnKeyInput returned false.
    EXPECT_THAT(Pump({Down(Key::Alt), Down(Key::E), TextEvent{"e"}}), ElementsAre("key 18", "key 69"));

    // Alt+Tab takes the release of Alt to another program.
    Pump({FocusEvent{false}, FocusEvent{true}});
    EXPECT_THAT(Pump({TextEvent{"e"}}), ElementsAre("text e"));
}

TEST_F(Input, PrintScreenCountsOnceWhicheverHalfArrives)
{
    // A release without a press before it stands for the whole stroke. When both arrive, the
    // release adds nothing.
    EXPECT_THAT(Pump({KeyUpEvent{Key::PrintScreen}}), ElementsAre("key 44"));
    EXPECT_THAT(Pump({Down(Key::PrintScreen), KeyUpEvent{Key::PrintScreen}}), ElementsAre("key 44", "edit"));
}

TEST_F(Input, TheReturnThatEndsACompositionDoesNotSubmit)
{
    EXPECT_THAT(Pump({CompositionEvent{"ㅎ"}, CompositionEvent{"한"}}),
                ElementsAre("start", "compose ㅎ", "compose 한"));
    // During a composition Return arrives as 229 instead of 13. The text event then closes the
    // composition, so it is logged as "end" and not as "text", and the empty composition after it
    // adds no line.
    EXPECT_THAT(Pump({Down(Key::Return), TextEvent{"한"}, CompositionEvent{}}),
                ElementsAre("key 229", "edit", "end 한"));

    Pump({CompositionEvent{"글"}});
    // Here the text comes before the key. The composition is already over, yet this one Return
    // must still be 229, and only the next is a plain 13.
    EXPECT_THAT(Pump({TextEvent{"글"}, Down(Key::Return)}), ElementsAre("end 글", "key 229", "edit"));
    EXPECT_THAT(Pump({Down(Key::Return)}), ElementsAre("key 13", "edit"));
}

TEST_F(Input, LeavingTheWindowDropsAHalfMadeSyllable)
{
    Pump({CompositionEvent{"ㅎ"}, CandidatesEvent{{"하", "한"}, 0}});
    // Losing the focus ends the composition with empty text, so the half-made syllable is not
    // typed, and the list of candidates is emptied too.
    EXPECT_THAT(Pump({FocusEvent{false}, FocusEvent{true}}), ElementsAre("end ", "candidates 0"));
    EXPECT_THAT(Pump({Down(Key::Escape)}), ElementsAre("key 27", "edit"));
}

TEST_F(Input, DesktopKeysBecomeVirtualKeys)
{
    // Letters follow the symbol of the layout: the Q place that types "a" is Key::A. If the symbol
    // is no Latin letter, the place decides, as in the Russian row. The scan code follows the
    // place in both, and the keypad's 8 depends on Num Lock.
    const struct {
        SDL_Scancode place;
        SDL_Keycode symbol;
        Uint16 modifiers;
        Key key;
        int scanCode;
    } cases[] = {
        {SDL_SCANCODE_Q, SDLK_a, 0, Key::A, 0x10}, // French
        {SDL_SCANCODE_Z, 0x44f, 0, Key::Z, 0x2c},  // Russian
        {SDL_SCANCODE_PERIOD, SDLK_PERIOD, 0, Key::Period, 0x34},
        {SDL_SCANCODE_0, SDLK_0, 0, Key::Digit0, 0x0b},
        {SDL_SCANCODE_F12, SDLK_F12, 0, Key::F12, 0},
        {SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, Key::Numpad8, 0},
        {SDL_SCANCODE_KP_8, SDLK_KP_8, 0, Key::Up, 0},
    };
    for (const auto& row : cases) {
        SDL_Event event{.type = SDL_KEYDOWN};
        event.key.keysym = {row.place, row.symbol, row.modifiers, 0};
        // The event goes into SDL's own queue and not through PostEvent, so that its translation
        // is tested as well. The empty Pump then only processes it.
        SDL_PushEvent(&event);
        Pump({});
        EXPECT_EQ(m_lastPress.key, row.key);
        EXPECT_EQ(m_lastPress.scanCode, row.scanCode);
    }
}

TEST_F(Input, ClicksWithinOneFrameAreSeenWholeAndWhereTheyHappened)
{
    using enum ButtonState;
    const MouseButtonEvent up{MouseButton::Left, false};
    Pump({MouseMoveEvent{{10, 20}}, MouseButtonEvent{MouseButton::Left, true}, up, WheelEvent{1}, WheelEvent{2},
          MouseButtonEvent{MouseButton::Left, true, true}, MouseMoveEvent{{15, 18}}});
    // Each ReadState takes one change of the button, so a press and release within one frame are
    // both seen. The wheel steps add up to 3 and go to the first read. The position stays at the
    // clicks until they are used up.
    for (auto [state, wheel] : {std::pair{Pressed, 3}, {Released, 0}, {DoubleClick, 0}}) {
        m_mouse.ReadState();
        EXPECT_EQ(m_mouse.Left(), state);
        EXPECT_EQ(m_mouse.Wheel(), wheel);
        EXPECT_EQ(m_mouse.Position(), (Point{10, 20}));
    }
    m_mouse.ReadState();
    EXPECT_EQ(m_mouse.Left(), Held);
    // The move held back until now arrives: from (10, 20) to (15, 18) is (5, -2).
    EXPECT_EQ(m_mouse.Motion(), (Point{5, -2}));

    // After the reset the late release is not reported as Released. The button simply reads Up.
    m_mouse.ResetButtonState();
    Pump({up});
    m_mouse.ReadState();
    EXPECT_EQ(m_mouse.Left(), Up);
}

TEST(FullScreen, LosingTheFocusHidesTheGameUnlessItGoesToAWindowOfItsOwn)
{
    const std::unique_ptr<Display> display = Display::Open(Display::Kind::Offscreen);
    const std::unique_ptr<Window> window =
        Window::Create({.title = "", .area = {0, 0, 640, 480}, .isFullScreen = true});
    bool isBrowserTakingFocus = false;
    SetOwnWindowTest([&] { return isBrowserTakingFocus; });
    // The second loss follows without a gain between them, so the test is asked anew each time and
    // the display hidden by the first round is shown again.
    for (bool toBrowser : {false, true}) {
        isBrowserTakingFocus = toBrowser;
        window->PostEvent(FocusEvent{false});
        ProcessMessages();
        EXPECT_EQ(IsDisplayHidden(), !toBrowser);
    }
    ResetInputState();
}

} // namespace
