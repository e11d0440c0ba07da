// The lists that the topic files fill at start-up.
#include "sample/server/Answers.h"

#include <fmt/format.h>

namespace sample {
namespace {

// Keeps the table of answers by stage and request id, and the lists of hooks by event.
// Constructing an Answers or a Hook fills them; FindAnswer and Announce read them. Each is a
// static inside a function, so it exists by its first use, whichever file's objects are
// constructed first.
auto& AllAnswers()
{
    static std::map<std::pair<Stage, uint16_t>, Answer> answers;
    return answers;
}

auto& AllHooks()
{
    static std::map<Event, std::vector<void (*)(Visitor&)>> hooks;
    return hooks;
}

} // namespace

Answers::Answers(Stage stage, std::initializer_list<std::pair<uint16_t, Answer>> rows)
{
    for (const auto& [id, answer] : rows) {
        if (!AllAnswers().try_emplace({stage, id}, answer).second)
            throw std::logic_error(fmt::format("request 0x{:04x} is answered twice", id));
    }
}

Hook::Hook(Event event, void (*function)(Visitor&))
{
    AllHooks()[event].push_back(function);
}

const Answer* FindAnswer(Stage stage, uint16_t id)
{
    const auto found = AllAnswers().find({stage, id});
    return found == AllAnswers().end() ? nullptr : &found->second;
}

void Announce(Event event, Visitor& visitor)
{
    // An event without hooks gets an empty list here, so nothing runs.
    for (const auto function : AllHooks()[event])
        function(visitor);
}

} // namespace sample
