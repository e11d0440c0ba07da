// The records of the account and character servers.
#pragma once

#include "base/Bytes.h"
#include "net/Connection.h"
#include "session/PlayerState.h"

struct SERVER_INFO {
    static constexpr size_t kSize = 32;

    SERVER_ADDR address;
    std::string name;
    int userCount = 0;
    int state = 0;    // 1 is closed for maintenance, 3 refuses free accounts
    int property = 0; // 1 is a new server

    static SERVER_INFO Decode(ByteView record);
};

struct CHARACTER_INFO {
    static constexpr size_t kSize = 144;
    static constexpr size_t kNameSize = 24;

    uint32_t gid = 0;
    std::string name;
    int slot = 0;
    int recordByte = 0;
    CharacterLook look; // the sex is the account's
    int level = 0;
    int jobLevel = 0;
    int exp = 0;
    int jobExp = 0;
    int money = 0;
    int hp = 0;
    int maxHp = 0;
    int sp = 0;
    int maxSp = 0;
    int speed = 0;
    int statusPoint = 0;
    int skillPoint = 0;
    int standing = 0;
    int manner = 0;
    std::array<uint32_t, 3> states{}; // body, health, options
    std::array<int, kStatCount> stats{};
    std::string mapName;
    int64_t deleteTime = 0; // seconds since 1970; 0 unless its deletion was requested
    int movesLeft = 0;      // to another slot
    int renamesLeft = 0;

    static CHARACTER_INFO Decode(ByteView record, int sex);
};

// How the account is paid for.
struct BillingInfo {
    uint32_t kind = 0;
    uint32_t firstTime = 0; // seconds
    uint32_t secondTime = 0;

    static BillingInfo Decode(ByteView block);
    std::string Text() const;
};

// Four bytes in the order they are written, then a little-endian port.
SERVER_ADDR DecodeServerAddress(ByteView bytes, size_t offset);
