// The table from message to handler.
#include "gamemode/GameHandlers.h"

#include "base/Numeric.h"

#include <fmt/format.h>
#include <map>
#include <stdexcept>

namespace {

std::map<GameMsg, MessageHandler>& Handlers()
{
    // Built on first use, because the handler tables of other files register during static
    // initialisation, in an order that C++ leaves open between files.
    static std::map<GameMsg, MessageHandler> handlers;
    return handlers;
}

} // namespace

void AddMessageHandler(GameMsg msg, MessageHandler handler)
{
    // emplace keeps the first handler and reports false for a second.
    if (!Handlers().emplace(msg, std::move(handler)).second)
        throw std::logic_error(fmt::format("Game message {} has two handlers", Raw(msg)));
}

MessageHandlers::MessageHandlers(std::initializer_list<MessageRow> rows)
{
    for (const MessageRow& row : rows)
        AddMessageHandler(row.msg, row.handler);
}

const MessageHandler* FindMessageHandler(GameMsg msg)
{
    return FindValue(Handlers(), msg);
}
