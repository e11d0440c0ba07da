// Ownership of Lua states and conversions at the stack.
#include "script/NLuaState.h"

#include "base/Numeric.h"
#include "script/LuaFiles.h"

#include <lualib.h>

bool NLuaState::Open()
{
    Close();
    m_state = luaL_newstate();
    return IsValid();
}

void NLuaState::Close()
{
    if (m_state)
        lua_close(std::exchange(m_state, nullptr));
}

void NLuaState::OpenLibraries()
{
    luaL_openlibs(m_state);
    RouteFileFunctions(m_state);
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
