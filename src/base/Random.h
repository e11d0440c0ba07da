// The one source of chance. Draw into named locals: the order of a call's arguments is not fixed.
#pragma once

#include <cstdint>
#include <functional>

constexpr int kRandMax = 32767;

// 0..kRandMax. Each thread has a sequence of its own, so loading a map cannot disturb the game's.
int Rand();

// Rand() % count; it draws, and gives 0, also when the count is not positive.
int RandBelow(int count);

void SeedRand(uint32_t seed);

// Lets a test dictate the draws of its thread; an empty function brings the generator back.
void SetRandSource(std::function<int()> source);
