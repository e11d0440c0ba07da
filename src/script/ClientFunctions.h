// The functions that the client offers to its data scripts.
#pragma once

#include "script/NLuaState.h"

std::span<const LuaFunction> ClientFunctions();
