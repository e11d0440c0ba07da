// Ownership of Lua states and conversions at the stack.
#include "script/NLuaState.h"

#include "base/Numeric.h"
#include "script/LuaChunk.h"
#include "script/LuaFiles.h"

#include "base/Report.h"

#include <lualib.h>

#include <cstdlib>

namespace {

// No script of the client's comes near these. A damaged chunk can ask for any size (the size of a new table is one
// byte that stands for up to 2^31 slots), and Lua turns a refused block into its memory error, which ends the call.
constexpr size_t kMostScriptMemory = size_t{1} << 30;
constexpr size_t kLargestScriptBlock = size_t{1} << 27;

// `budget` is the state's count of bytes in use.
void* AllocateScriptMemory(void* budget, void* block, size_t oldSize, size_t newSize)
{
    size_t& used = *static_cast<size_t*>(budget);
    if (newSize == 0) {
        std::free(block);
        used -= oldSize;
        return nullptr;
    }
    if (newSize > oldSize && (newSize > kLargestScriptBlock || newSize - oldSize > kMostScriptMemory - used))
        return nullptr;
    void* moved = std::realloc(block, newSize);
    if (moved)
        used = used - oldSize + newSize;
    return moved;
}

// Only an error outside any protected call comes here, and Lua ends the program after it.
int ReportPanic(lua_State* lua)
{
    Report(std::string("Lua: unprotected error: ") + (lua_tostring(lua, -1) ? lua_tostring(lua, -1) : "?"));
    return 0;
}

} // namespace

bool NLuaState::Open()
{
    Close();
    auto* budget = new size_t(0);
    m_state = lua_newstate(AllocateScriptMemory, budget);
    if (!m_state)
        delete budget;
    else
        lua_atpanic(m_state, ReportPanic);
    return IsValid();
}

void NLuaState::Close()
{
    if (!m_state)
        return;
    void* budget = nullptr;
    lua_getallocf(m_state, &budget);
    lua_close(std::exchange(m_state, nullptr));
    delete static_cast<size_t*>(budget);
}

namespace {

constexpr luaL_Reg kLibraries[] = {
    {"", luaopen_base},
    {LUA_LOADLIBNAME, luaopen_package},
    {LUA_TABLIBNAME, luaopen_table},
    {LUA_IOLIBNAME, luaopen_io},
    {LUA_OSLIBNAME, luaopen_os},
    {LUA_STRLIBNAME, luaopen_string},
    {LUA_MATHLIBNAME, luaopen_math},
};

struct Removal {
    const char* library;
    const char* name;
};

// What of those libraries runs programs, loads native code, ends the process or names places outside the folder.
constexpr Removal kRemovals[] = {
    {LUA_IOLIBNAME, "popen"},   {LUA_IOLIBNAME, "tmpfile"},   {LUA_OSLIBNAME, "execute"},
    {LUA_OSLIBNAME, "exit"},    {LUA_OSLIBNAME, "getenv"},    {LUA_OSLIBNAME, "setlocale"},
    {LUA_OSLIBNAME, "tmpname"}, {LUA_LOADLIBNAME, "loadlib"}, {LUA_LOADLIBNAME, "cpath"},
};

void Remove(lua_State* lua, const Removal& removal)
{
    const LuaStackGuard guard(lua);
    PushGlobal(lua, removal.library);
    lua_pushnil(lua);
    lua_setfield(lua, -2, removal.name);
}

} // namespace

void NLuaState::OpenLibraries(Precompiled files)
{
    for (const luaL_Reg& library : kLibraries) {
        lua_pushcfunction(m_state, library.func);
        lua_pushstring(m_state, library.name);
        lua_call(m_state, 1, 0);
    }
    for (const Removal& removal : kRemovals)
        Remove(m_state, removal);
    RouteFileFunctions(m_state);
    AllowPrecompiledChunks(m_state, files == Precompiled::Allowed);
}

void NLuaState::Register(std::span<const LuaFunction> functions)
{
    for (const LuaFunction& function : functions)
        lua_register(m_state, function.name, function.body);
}

bool NLuaThread::Open(NLuaState& state)
{
    m_thread = state.IsValid() && lua_checkstack(state.Get(), 1) ? lua_newthread(state.Get()) : nullptr;
    return IsValid();
}

namespace {

void EndLongRun(lua_State* lua, lua_Debug*)
{
    luaL_error(lua, "the script ran too long");
}

} // namespace

LuaStepLimit::LuaStepLimit(lua_State* lua, int steps) : m_lua(lua), m_isOuter(lua_gethook(lua) != EndLongRun)
{
    if (m_isOuter)
        lua_sethook(m_lua, EndLongRun, LUA_MASKCOUNT, steps);
}

LuaStepLimit::~LuaStepLimit()
{
    if (m_isOuter)
        lua_sethook(m_lua, nullptr, 0, 0);
}

int IntAt(lua_State* lua, int index)
{
    return ToInt(lua_tonumber(lua, index));
}

std::string TextAt(lua_State* lua, int index)
{
    const char* text = lua_tostring(lua, index);
    return text ? text : "";
}

int CheckInt(lua_State* lua, int argument)
{
    return ToInt(luaL_checknumber(lua, argument));
}

std::string CheckText(lua_State* lua, int argument)
{
    return luaL_checkstring(lua, argument);
}

void PushText(lua_State* lua, std::string_view text)
{
    lua_pushlstring(lua, text.empty() ? "" : text.data(), text.size());
}

void PushGlobal(lua_State* lua, std::string_view name)
{
    PushText(lua, name);
    lua_rawget(lua, LUA_GLOBALSINDEX);
}
