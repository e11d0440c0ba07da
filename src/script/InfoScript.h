// The scripts under "System" that hand a table to a manager. Each runs once, in a state of its own: its "main" calls
// back for every record and returns whether all went well and a message. So do the callbacks.
#pragma once

#include "script/NLuaState.h"

// A failure shows one box under the caption.
bool RunInfoScript(std::string_view fileName, std::string_view caption, std::span<const LuaFunction> callbacks);

// The body of a callback. `types` has 's' or 'n' for each argument. When the last values passed fit, they become
// arguments 1 and up and `store` runs; otherwise the script is told which one does not.
int RunCallback(lua_State* lua, std::string_view types, void (*store)(lua_State* lua));
