// A linear congruential generator: cheap, and the same on every machine.
#include "base/Random.h"

namespace {

thread_local uint32_t t_state = 1;
thread_local std::function<int()> t_source;

} // namespace

int Rand()
{
    if (t_source)
        return t_source() & kRandMax;
    t_state = t_state * 1103515245u + 12345u;
    return static_cast<int>(t_state >> 16) & kRandMax;
}

int RandBelow(int count)
{
    const int draw = Rand();
    return count > 0 ? draw % count : 0;
}

void SeedRand(uint32_t seed)
{
    t_state = seed;
}

void SetRandSource(std::function<int()> source)
{
    t_source = std::move(source);
}
