// The mouse as the frame sees it: a position and a state for each button, refreshed by ReadState.
#pragma once

#include "base/Geometry.h"
#include "base/Singleton.h"

#include <array>
#include <vector>

struct MouseButtonEvent;

enum class ButtonState {
    Up = 0,
    Pressed = 1, // since the previous read
    Held = 2,
    Released = 3,    // since the previous read
    DoubleClick = 4, // in place of the second Pressed
};

class CMouse : public Singleton<CMouse> {
public:
    // An exclusive mouse cannot leave the window while that is in front.
    void Init(bool exclusive);

    // Takes in what happened, up to the next change of a button, so that even the quickest click is seen whole.
    void ReadState();
    // Forgets the buttons, also their unread changes, the motion and the wheel.
    void ResetButtonState();
    // The same, and centres the position.
    void ResetPosition();
    // Moves the game's cursor at once, as if the pointer had been there since the last read.
    void SetPosition(Point position) { m_position = m_latestPosition = position; }

    Point Position() const { return m_position; }
    int X() const { return m_position.x; }
    int Y() const { return m_position.y; }
    Point Motion() const { return m_motion; }
    int Wheel() const { return m_wheel; } // positive when turned up

    // The desktop swaps the buttons for a left-handed player before they get here: Left is always the primary one.
    ButtonState Left() const { return m_buttons[0]; }
    ButtonState Right() const { return m_buttons[1]; }
    ButtonState Middle() const { return m_buttons[2]; }

    // From the message pump.
    void OnMove(Point position) { m_latestPosition = position; }
    void OnWheel(int notches) { m_unreadWheel += notches; }
    void OnButton(const MouseButtonEvent& event);

private:
    struct ButtonChange {
        size_t button = 0;
        ButtonState state = ButtonState::Up;
        Point position;
    };

    Point m_position{320, 240};
    Point m_motion;
    int m_wheel = 0;
    std::array<ButtonState, 3> m_buttons{};

    Point m_latestPosition = m_position;
    int m_unreadWheel = 0;
    std::vector<ButtonChange> m_unreadChanges;
};

inline CMouse& Mouse()
{
    return CMouse::GetInstance();
}
