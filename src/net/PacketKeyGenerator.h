// The key sequence that map servers expect the ids of requests to be XOR-ed with.
#pragma once

#include <cstdint>

class CPacketKeyGenerator {
public:
    // For each new map-server connection: the sequence starts over.
    void SwitchOn()
    {
        m_state = kSeed;
        m_factor = kFactor;
    }

    // For the account and character servers: every key is 0.
    void SwitchOff() { *this = {}; }

    // The next key, 0..32767. With an even factor the sequence soon settles on one value; servers count on that.
    uint16_t Generate()
    {
        m_state = m_factor * m_state + m_factor;
        return static_cast<uint16_t>((m_state >> 16) & 0x7fff);
    }

private:
    static constexpr uint32_t kSeed = 0x0c6e3b95;
    static constexpr uint32_t kFactor = 0x7d35a9e6; // multiplier and increment alike

    uint32_t m_state = 0;
    uint32_t m_factor = 0;
};
