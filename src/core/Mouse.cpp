// Turns the window's mouse events into one state for each frame.
#include "core/Mouse.h"

#include "platform/Window.h"

#include <utility>

namespace {

ButtonState Settle(ButtonState state)
{
    // Pressed, DoubleClick and Released last for one read: the first two settle to Held, the last
    // to Up.
    return state == ButtonState::Up || state == ButtonState::Released ? ButtonState::Up : ButtonState::Held;
}

} // namespace

void CMouse::Init(bool exclusive)
{
    MainWindow().ConfinePointer(exclusive);
}

void CMouse::OnButton(const MouseButtonEvent& event)
{
    const ButtonState down = event.isDoubleClick ? ButtonState::DoubleClick : ButtonState::Pressed;
    // Keeps the position of the click, since the pointer may have moved on before a frame reads
    // it.
    m_unreadChanges.push_back(
        {static_cast<size_t>(event.button), event.isDown ? down : ButtonState::Released, m_latestPosition});
}

void CMouse::ReadState()
{
    for (ButtonState& state : m_buttons)
        state = Settle(state);

    Point position = m_latestPosition;
    if (!m_unreadChanges.empty()) {
        // One change per read: a press and release that arrive together show as Pressed now and
        // Released at the next read.
        const ButtonChange change = m_unreadChanges.front();
        m_unreadChanges.erase(m_unreadChanges.begin());
        position = change.position;
        // After a reset, the release of a button that was down before it ends no click.
        if (change.state != ButtonState::Released || m_buttons[change.button] == ButtonState::Held)
            m_buttons[change.button] = change.state;
    }
    // The exchange stores the new position and yields the old one: from (100, 50) to (104, 48) the
    // motion is (4, -2).
    m_motion = position - std::exchange(m_position, position);
    m_wheel = std::exchange(m_unreadWheel, 0);
}

void CMouse::ResetButtonState()
{
    m_buttons = {};
    m_motion = {};
    m_wheel = m_unreadWheel = 0;
    m_unreadChanges.clear();
}

void CMouse::ResetPosition()
{
    // Both positions are set, so the next read reports no jump to the centre.
    m_position = m_latestPosition = Rect::Of({}, MainWindow().Area().Extent()).Centre();
    ResetButtonState();
}
