// Replacements for the functions of Lua's libraries that name files or load chunks.
#include "script/LuaFiles.h"

#include "base/Text.h"
#include "core/Paths.h"
#include "script/LuaChunk.h"
#include "script/NLuaState.h"

#include <lualib.h>

namespace {

struct Diversion {
    std::optional<std::string> path; // normalised
    std::string standIn;
};

Diversion g_diversion;

std::string DivertedName(const std::string& name)
{
    const bool isDiverted = g_diversion.path && g_diversion.path == NormalizePath(name);
    return isDiverted ? g_diversion.standIn : name;
}

std::optional<std::string> Reachable(std::optional<std::string> path)
{
    return path && IsReallyInClientFolder(*path) ? path : std::nullopt;
}

// The libraries' way of reporting a failure without raising an error.
int Fail(lua_State* lua)
{
    lua_pushnil(lua);
    PushText(lua, TextAt(lua, 1) + ": No such file or directory");
    return 2;
}

// Calls the library's own function, which is the closure's upvalue.
int CallOriginal(lua_State* lua)
{
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    return lua_gettop(lua);
}

bool ResolveName(lua_State* lua, bool forWriting)
{
    const std::string name = CheckText(lua, 1);
    const auto path = Reachable(forWriting ? DiskPathForWriting(DivertedName(name)) : FindOnDisk(name));
    if (path) {
        PushText(lua, *path);
        lua_replace(lua, 1);
    }
    return path.has_value();
}

int Open(lua_State* lua)
{
    const std::string_view mode = luaL_optstring(lua, 2, "r");
    return ResolveName(lua, !mode.starts_with('r')) ? CallOriginal(lua) : Fail(lua);
}

// These also take an open file or nothing, and raise an error for a name that cannot be opened.
template <bool forWriting> int OpenOrRaise(lua_State* lua)
{
    if (lua_isstring(lua, 1) && !ResolveName(lua, forWriting))
        return luaL_error(lua, "%s: No such file or directory", lua_tostring(lua, 1));
    return CallOriginal(lua);
}

int Succeed(lua_State* lua)
{
    lua_pushboolean(lua, true);
    return 1;
}

int Remove(lua_State* lua)
{
    const std::string name = CheckText(lua, 1);
    return IsWithinScriptsReach(name) && DeleteDiskFile(name) ? Succeed(lua) : Fail(lua);
}

int Rename(lua_State* lua)
{
    const std::string from = CheckText(lua, 1);
    const std::string to = DivertedName(CheckText(lua, 2));
    return IsWithinScriptsReach(from) && IsWithinScriptsReach(to) && RenameDiskFile(from, to) ? Succeed(lua)
                                                                                              : Fail(lua);
}

// What the client reads of its own may lie behind any link; what a script asks for must be within its reach.
bool LoadReachableChunk(lua_State* lua, const std::string& name)
{
    if (IsWithinScriptsReach(name))
        return LoadChunkFile(lua, name);
    PushText(lua, fmt::format("cannot open {}", name));
    return false;
}

int LoadScript(lua_State* lua)
{
    if (LoadReachableChunk(lua, CheckText(lua, 1)))
        return 1;
    lua_pushnil(lua);
    lua_insert(lua, -2);
    return 2;
}

int RunScript(lua_State* lua)
{
    const std::string name = CheckText(lua, 1);
    lua_settop(lua, 0);
    if (!LoadReachableChunk(lua, name))
        return lua_error(lua);
    lua_call(lua, 0, LUA_MULTRET);
    return lua_gettop(lua);
}

// The library's loaders answer a failure with nil and the error text.
int FailWith(lua_State* lua, std::string_view error)
{
    lua_pushnil(lua);
    PushText(lua, error);
    return 2;
}

int Refuse(lua_State* lua, std::string_view name)
{
    return FailWith(lua, fmt::format("{}: a precompiled chunk is not loaded from text", name));
}

int LoadText(lua_State* lua)
{
    size_t length = 0;
    const char* text = luaL_checklstring(lua, 1, &length);
    return IsPrecompiledChunk({text, length}) ? Refuse(lua, luaL_optstring(lua, 2, text)) : CallOriginal(lua);
}

// Gathers what the reader gives, as the library does, so that the whole text is seen before it is loaded. As there,
// an error of the reader is answered, not raised.
int LoadPieces(lua_State* lua)
{
    luaL_checktype(lua, 1, LUA_TFUNCTION);
    const std::string name = luaL_optstring(lua, 2, "=(load)");
    std::string text;
    for (;;) {
        lua_pushvalue(lua, 1);
        if (lua_pcall(lua, 0, 1, 0) != 0) {
            const std::string error = TextAt(lua, -1);
            CountCaughtError(lua);
            return FailWith(lua, error);
        }
        if (lua_isnil(lua, -1))
            break;
        if (!lua_isstring(lua, -1))
            return FailWith(lua, "reader function must return a string");
        size_t length = 0;
        const char* piece = lua_tolstring(lua, -1, &length);
        if (length == 0)
            break;
        text.append(piece, length);
        lua_pop(lua, 1);
    }
    if (IsPrecompiledChunk(text))
        return Refuse(lua, name);
    if (luaL_loadbuffer(lua, text.data(), text.size(), name.c_str()) == 0)
        return 1;
    return FailWith(lua, TextAt(lua, -1));
}

// What `require` asks: "AI.Util", "AI\\Util" and "./AI/Util.lua" all name the same file.
int FindModule(lua_State* lua)
{
    std::string name = CheckText(lua, 1);
    if (!name.ends_with(".lua"))
        name = ReplaceAll(name, ".", "\\") + ".lua";
    if (!IsDiskFile(name) || !IsWithinScriptsReach(name))
        PushText(lua, fmt::format("\n\tno file '{}'", name));
    else if (!LoadChunkFile(lua, name))
        return lua_error(lua);
    return 1;
}

struct Replacement {
    const char* library;
    LuaFunction function;
};

constexpr Replacement kReplacements[] = {
    {LUA_IOLIBNAME, {"open", Open}},
    {LUA_IOLIBNAME, {"lines", OpenOrRaise<false>}},
    {LUA_IOLIBNAME, {"input", OpenOrRaise<false>}},
    {LUA_IOLIBNAME, {"output", OpenOrRaise<true>}},
    {LUA_OSLIBNAME, {"remove", Remove}},
    {LUA_OSLIBNAME, {"rename", Rename}},
    {"_G", {"loadfile", LoadScript}},
    {"_G", {"dofile", RunScript}},
    {"_G", {"loadstring", LoadText}},
    {"_G", {"load", LoadPieces}},
};

// Their places in package.loaders; those after it load native code.
constexpr int kLuaModuleLoader = 2;
constexpr int kNativeModuleLoaders[] = {3, 4};

} // namespace

bool IsWithinScriptsReach(std::string_view name)
{
    return Reachable(DiskPathForWriting(name)).has_value();
}

void RouteFileFunctions(lua_State* lua)
{
    const LuaStackGuard guard(lua);
    for (const auto& [library, function] : kReplacements) {
        PushGlobal(lua, library);
        lua_getfield(lua, -1, function.name);
        lua_pushcclosure(lua, function.body, 1);
        lua_setfield(lua, -2, function.name);
        lua_pop(lua, 1);
    }
    PushGlobal(lua, LUA_LOADLIBNAME);
    lua_getfield(lua, -1, "loaders");
    lua_pushcfunction(lua, FindModule);
    lua_rawseti(lua, -2, kLuaModuleLoader);
    for (const int place : kNativeModuleLoaders) {
        lua_pushnil(lua);
        lua_rawseti(lua, -2, place);
    }
}

DivertedScriptFile::DivertedScriptFile(std::string_view name, std::string_view standIn)
{
    g_diversion = {NormalizePath(name), std::string(standIn)};
}

DivertedScriptFile::~DivertedScriptFile()
{
    g_diversion = {};
}
