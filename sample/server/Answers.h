// How a topic file adds to the sample server. Nothing else has to be edited:
//
//     const Answers kAnswers{Stage::Map, {{0x035f, TellTime}}};
//     const Hook kGreeting{Event::MapLoaded, Greet};
//
// A request without an answer is dropped.
#pragma once

#include "sample/server/Server.h"

namespace sample {

struct Answers {
    // Answering one id twice throws at start-up.
    Answers(Stage stage, std::initializer_list<std::pair<uint16_t, Answer>> rows);
};

// Of a player on the map server.
enum class Event {
    Entered,   // the first map is loaded; MapLoaded follows
    MapLoaded, // any map, and the client has forgotten all actors
    Step,      // every step of the server
};

// The hooks of one event run in no particular order.
struct Hook {
    Hook(Event event, void (*function)(Visitor&));
};

const Answer* FindAnswer(Stage stage, uint16_t id);
void Announce(Event event, Visitor& visitor);

} // namespace sample
