// How much memory the machine has.
#pragma once

#include <cstdint>

// In bytes; the largest value when the system does not say.
uint64_t TotalPhysicalMemory();
