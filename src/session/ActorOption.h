// The bits of the option word that the server sends for every actor.
#pragma once

#include <cstdint>

enum ActorOption : uint32_t {
    kOptionSight = 1u << 0,
    kOptionHiding = 1u << 1,
    kOptionCloaking = 1u << 2,
    kOptionFalcon = 1u << 4,
    kOptionMount = 1u << 5,
    kOptionInvisible = 1u << 6,
    kOptionOrcFace = 1u << 11,
    kOptionWedding = 1u << 12, // drawn as job 22
    kOptionReveal = 1u << 13,
    kOptionFootprints = 1u << 14,
    kOptionFlying = 1u << 15,        // job 4047 is drawn as 4048, and no costume body shows
    kOptionWinterCostume = 1u << 16, // drawn as job 26
    kOptionBit17 = 1u << 17,
    kOptionSummerCostume = 1u << 18, // drawn as job 27
    kOptionDragon = 1u << 19,
    kOptionWolf = 1u << 20,
    kOptionWolfMount = 1u << 21,
    kOptionMagicGear = 1u << 22,
    kOptionDragon2 = 1u << 23,
    kOptionDragon3 = 1u << 24,
    kOptionDragon4 = 1u << 25,
    kOptionDragon5 = 1u << 26,
    kOptionHanbok = 1u << 27,          // drawn as job 28
    kOptionFestivalCostume = 1u << 28, // drawn as job 29

    kOptionsDragon = kOptionDragon | kOptionDragon2 | kOptionDragon3 | kOptionDragon4 | kOptionDragon5,
};

// Whether any of several bits is set; the single bits have their own tests in the session.
constexpr bool HasAnyOption(uint32_t word, uint32_t bits)
{
    return (word & bits) != 0;
}
