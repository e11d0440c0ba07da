// One battle field that a player, a party or a guild can queue for.
#pragma once

#include <cstdint>
#include <map>
#include <string>

struct ENTRY_QUEUE_INFO {
    int id = 0;
    std::string name; // as the server knows it
    std::string displayName;
    int limitA = 0; // the most members that an applying party or guild may have
    int limitB = 0;
    uint8_t extraByte1 = 0; // the four are carried but never read
    uint8_t extraByte2 = 0;
    uint8_t extraByte3 = 0;
    uint8_t extraByte4 = 0;
    uint8_t infoKind = 0; // chooses the message that shows the two values
    int infoValue1 = 0;
    int infoValue2 = 0;
    std::string detailText1;
    std::string detailText2;
    std::string detailText3;
    std::string detailText4;
    std::string imageName;

    bool operator==(const ENTRY_QUEUE_INFO&) const = default;
};

// Ids are ordered as unsigned numbers, so a negative one comes last.
using EntryQueueMap = std::map<uint32_t, ENTRY_QUEUE_INFO>;
