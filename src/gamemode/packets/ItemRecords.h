// The many shapes in which an item travels, as rows of offsets that one reader follows.
#pragma once

#include "base/Bytes.h"
#include "script/ItemInfo.h"

struct ItemLayout {
    static constexpr size_t kAbsent = SIZE_MAX; // reads as 0, like any field past the end

    size_t size = 0;
    size_t index = 0; // 16 bits, signed
    size_t id = 2;    // 16 bits
    size_t type = 4;
    size_t count = kAbsent; // 16 bits; without one the count is 1
    bool wideCount = false;
    size_t price = kAbsent;
    size_t location = kAbsent; // 16 bits, like the next
    size_t wearLocation = kAbsent;
    bool wideLocations = false;
    size_t identified = kAbsent;
    size_t damaged = kAbsent;
    size_t refine = kAbsent;
    size_t slots = kAbsent; // four words
    size_t timeLimit = kAbsent;
    size_t looks = kAbsent; // the equip state and the extra value, 16 bits each; these layouts know of costumes
    size_t flags = kAbsent; // from bit 0: identified, damaged (equipment only), on the fourth tab
};

ITEM_INFO ReadItem(ByteView record, const ItemLayout& layout);
// The whole records from an offset to the end.
std::vector<ITEM_INFO> ReadItems(ByteView bytes, size_t offset, const ItemLayout& layout);

// Of an identified item without refinement or cards.
std::string DisplayNameOf(int itemId);

// The five generations of the lists of stackable items and of equipment.

inline constexpr ItemLayout kStack1{.size = 10, .count = 6, .wearLocation = 8, .identified = 5};
inline constexpr ItemLayout kStack2{.size = 18, .count = 6, .wearLocation = 8, .identified = 5, .slots = 10};
inline constexpr ItemLayout kStack3{
    .size = 22, .count = 6, .wearLocation = 8, .identified = 5, .slots = 10, .timeLimit = 18};
inline constexpr ItemLayout kStack4{
    .size = 22, .count = 5, .wearLocation = 7, .slots = 9, .timeLimit = 17, .flags = 21};
inline constexpr ItemLayout kStack5{
    .size = 24, .count = 5, .wearLocation = 7, .wideLocations = true, .slots = 11, .timeLimit = 19, .flags = 23};

// clang-format off
inline constexpr ItemLayout kGear1{.size = 20, .location = 6, .wearLocation = 8, .identified = 5, .damaged = 10,
                                   .refine = 11, .slots = 12};
inline constexpr ItemLayout kGear2{.size = 24, .location = 6, .wearLocation = 8, .identified = 5, .damaged = 10,
                                   .refine = 11, .slots = 12, .timeLimit = 20};
inline constexpr ItemLayout kGear3{.size = 28, .location = 6, .wearLocation = 8, .identified = 5, .damaged = 10,
                                   .refine = 11, .slots = 12, .timeLimit = 20, .looks = 24};
inline constexpr ItemLayout kGear4{.size = 27, .location = 5, .wearLocation = 7, .refine = 9, .slots = 10,
                                   .timeLimit = 18, .looks = 22, .flags = 26};
inline constexpr ItemLayout kGear5{.size = 31, .location = 5, .wearLocation = 9, .wideLocations = true, .refine = 13,
                                   .slots = 14, .timeLimit = 22, .looks = 26, .flags = 30};
// clang-format on
