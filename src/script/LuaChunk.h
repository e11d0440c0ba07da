// Loading of scripts as source or as precompiled chunks, also those compiled for a 32-bit program.
#pragma once

#include <string_view>

struct lua_State;

// Whether the state loads precompiled chunks, from files and buffers alike; a state refuses them until told.
void AllowPrecompiledChunks(lua_State* lua, bool allowed);
bool IsPrecompiledChunk(std::string_view script);

// Both push the script as a function, or else an error text and answer false.
bool LoadChunk(lua_State* lua, std::string_view script, std::string_view name);
// The file is on the disk, under the client folder.
bool LoadChunkFile(lua_State* lua, std::string_view fileName);
