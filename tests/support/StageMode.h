// A mode with nothing in it but the windows, for tests that need neither a log-in nor a map.
#pragma once

#include "core/Mode.h"

#include <functional>
#include <vector>

enum class MouseTaker;

struct ModeMessage {
    int msg = 0;
    std::vector<MsgArg> args; // always four; pointers among them were good only during the call

    template <class Message> bool Is(Message message) const { return msg == static_cast<int>(message); }
};

class StageMode : public CMode {
public:
    static constexpr Argb kBackground{0xFF304050};

    explicit StageMode(std::vector<ModeMessage>& received) : m_received(received) {}

    // Queues a test's own drawing, under the windows.
    std::function<void()> onDraw;
    // Looks into pointer arguments and gives the mode's answer.
    std::function<MsgArg(int msg, const MsgArgs& args)> onMessage;

    MouseTaker m_mouseTaker{}; // of the last frame

    void OnUpdate() override;

protected:
    MsgArg OnMsg(int msg, const MsgArgs& args) override;

private:
    std::vector<ModeMessage>& m_received;
};

// The current mode, which must be one.
StageMode& Stage();
