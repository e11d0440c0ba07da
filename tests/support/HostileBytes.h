// Packets such as a broken or hostile server sends: the ids that the client handles, with fields of zeros, ones or
// noise and length fields that lie.
#pragma once

#include "base/Bytes.h"

#include <random>
#include <span>
#include <vector>

namespace hostile {

// These end the stay on the map; the others are sent while the client stays.
inline constexpr uint16_t kLeavingIds[] = {0x0073, 0x02eb, 0x0081, 0x0091, 0x0092, 0x00b3, 0x018b};

// Every id that has a handler, but for those that end the stay on the map.
std::vector<uint16_t> SweptIds();

enum Filling { kZeros, kOnes, kNoise, kSmallNumbers, kFillings };

// At the shortest length, or for a variable length now and then much longer; its length field lies as the filling
// says. Ones leave every text without its terminator.
Bytes Fill(uint16_t id, int filling, std::mt19937& random);

// Writes a little-endian number where it fits.
void Plant(Bytes& bytes, size_t offset, uint32_t value, size_t width = 4);

} // namespace hostile
