// The key sequence that map servers expect the ids of requests to be XOR-ed with, and the manager that makes it.
#pragma once

#include "base/Singleton.h"

#include <cstdint>
#include <memory>

class CPacketKeyGenerator : public Singleton<CPacketKeyGenerator> {
public:
    static constexpr int kNextKey = 0;
    static constexpr int kSwitchOn = 1;  // for each new map-server connection: the sequence starts over
    static constexpr int kSwitchOff = 2; // for the account and character servers; so does any other mode

    // The next key, 0..32767, for kNextKey; 0 for the other modes. While off, every key is 0.
    int Generate(int mode)
    {
        if (mode == kNextKey) {
            m_state = m_multiplier * m_state + m_increment; // wraps at 2^32
            return static_cast<int>(m_state >> 16 & 0x7fff);
        }
        if (mode == kSwitchOn) {
            m_state = kSeed;
            m_multiplier = m_increment = kFactor;
        } else {
            m_state = m_multiplier = m_increment = 0;
        }
        return 0;
    }

private:
    static constexpr uint32_t kSeed = 0x0c6e3b95;
    // Multiplier and increment alike: an even factor soon settles the sequence on one value; servers count on that.
    static constexpr uint32_t kFactor = 0x7d35a9e6;

    uint32_t m_state = 0;
    uint32_t m_multiplier = 0;
    uint32_t m_increment = 0;
};

// The answer of the key generator, or 0 while there is none.
inline int GeneratePacketKey(int mode)
{
    return CPacketKeyGenerator::Exists() ? CPacketKeyGenerator::GetInstance().Generate(mode) : 0;
}

// Owns the key generator; it cannot be made while a generator exists already.
class CReassemblyPacketMgr : public Singleton<CReassemblyPacketMgr> {
public:
    CReassemblyPacketMgr() : m_keys(CPacketKeyGenerator::CreateInstance()) {}

    static std::unique_ptr<CReassemblyPacketMgr> CreateInstance()
    {
        std::unique_ptr<CReassemblyPacketMgr> manager = Singleton::CreateInstance();
        return manager && manager->m_keys ? std::move(manager) : nullptr;
    }

private:
    std::unique_ptr<CPacketKeyGenerator> m_keys;
};
