// Loading of scripts as source or as precompiled chunks, also those compiled for a 32-bit program.
#pragma once

#include <string_view>

struct lua_State;

// Both push the script as a function, or else an error text and answer false.
bool LoadChunk(lua_State* lua, std::string_view script, std::string_view name);
// The file is on the disk, under the client folder.
bool LoadChunkFile(lua_State* lua, std::string_view fileName);
