// Makes Lua's file functions take game names: backslashes, any letter case, and nothing outside the client folder.
#pragma once

#include <string>
#include <string_view>

struct lua_State;

// Call it after the standard libraries are open.
void RouteFileFunctions(lua_State* lua);

// Whether a script may open, write, move or remove what a name stands for: its real place, with every link on the
// way followed, lies inside the client folder.
bool IsWithinScriptsReach(std::string_view name);

// While one lives, scripts that write the named file write the stand-in instead.
class DivertedScriptFile {
public:
    DivertedScriptFile(std::string_view name, std::string_view standIn);
    DivertedScriptFile(const DivertedScriptFile&) = delete;
    DivertedScriptFile& operator=(const DivertedScriptFile&) = delete;
    ~DivertedScriptFile();
};
