// The accounts of the Korean service's operators, who are drawn with a body of their own.
#pragma once

#include <cstdint>

bool IsOperatorJob(uint32_t accountId);
