// How a file by topic takes on messages of the in-game mode. At its end, in its anonymous namespace:
//
//     const MessageHandlers kHandlers{{GameMsg::DropCount, OnDropCount}, {GameMsg::GetClickState, OnGetClickState}};
#pragma once

#include "gamemode/GameMsg.h"

#include <functional>
#include <initializer_list>

class CGameMode;

class MessageHandler {
public:
    // Anything that can be called with (CGameMode&, const MsgArgs&). What it returns, if anything, is the result.
    template <class Function> MessageHandler(Function function)
    {
        m_call = [function](CGameMode& mode, const MsgArgs& args) -> MsgArg {
            if constexpr (std::is_void_v<decltype(function(mode, args))>)
                return function(mode, args), MsgArg();
            else
                return function(mode, args);
        };
    }

    MsgArg operator()(CGameMode& mode, const MsgArgs& args) const { return m_call(mode, args); }

private:
    std::function<MsgArg(CGameMode&, const MsgArgs&)> m_call;
};

struct MessageRow {
    GameMsg msg;
    MessageHandler handler;
};

// Only before main. A message that is taken twice stops the program.
void AddMessageHandler(GameMsg msg, MessageHandler handler);

struct MessageHandlers {
    MessageHandlers(std::initializer_list<MessageRow> rows);
};

// Null for a message that the mode passes to its base.
const MessageHandler* FindMessageHandler(GameMsg msg);
