// What the sample server remembers of its players, for as long as it runs.
#pragma once

#include "sample/Landmarks.h"

#include <any>
#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <typeindex>

namespace sample {

// Lets a topic keep a record of its own type on a character or a connection. It is made on first use.
class TopicState {
public:
    template <class Record> Record& State()
    {
        std::any& record = m_records[typeid(Record)];
        return record.has_value() ? std::any_cast<Record&>(record) : record.emplace<Record>();
    }

private:
    std::map<std::type_index, std::any> m_records;
};

struct Character : TopicState {
    uint32_t id = 0;
    int slot = 0;
    std::string name;
    uint32_t deleteTime = 0; // seconds since 1970

    int job = 0;
    int hairStyle = 1;
    int hairColour = 0;
    int weapon = 0;
    int shield = 0;
    int headgear = 0;

    int level = 1;
    int jobLevel = 1;
    int exp = 0;
    int jobExp = 0;
    int money = 0;
    int statusPoints = 48;
    int skillPoints = 0;
    int hp = 40;
    int maxHp = 40;
    int sp = 11;
    int maxSp = 11;
    int speed = 150;                            // ms for a cell
    std::array<int, 6> stats{1, 1, 1, 1, 1, 1}; // strength to luck

    std::string map{kTown};
    Point cell = kTownStart;
};

struct Account {
    uint32_t id = 0; // also the id of its character on the map
    std::string name;
    int sex = 1;
    uint32_t loginKey = 0; // of the latest log-in; the other two servers ask for it
    std::list<Character> characters;
};

} // namespace sample
