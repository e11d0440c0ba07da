// An owned Lua state, and helpers for code that works with Lua's own interface. Include it from source files only.
// Lua is built as C++, so a script error unwinds through a client function like an exception.
#pragma once

#include <lauxlib.h>
#include <lua.h>

#include <span>
#include <string>
#include <string_view>

// A function that scripts call by a global name.
struct LuaFunction {
    const char* name;
    lua_CFunction body;
};

class NLuaState {
public:
    NLuaState() { Open(); }
    NLuaState(const NLuaState&) = delete;
    NLuaState& operator=(const NLuaState&) = delete;
    virtual ~NLuaState() { Close(); }

    // Replaces the state by an empty one.
    bool Open();
    void Close();
    bool IsValid() const { return m_state != nullptr; }
    lua_State* Get() const { return m_state; }

    // What scripts use of the standard libraries: the base, string, table and math libraries, the clock and dates
    // of os, and files and modules by game names inside the client folder. Nothing that runs a program, loads
    // native code or reaches outside the folder. Precompiled files load only where Allowed: a precompiled chunk
    // can do what no library allows, so scripts that players pass around are read as source alone. Text made at
    // run time is always read as source.
    enum class Precompiled { Allowed, Refused };
    void OpenLibraries(Precompiled files = Precompiled::Allowed);
    void Register(std::span<const LuaFunction> functions);

private:
    lua_State* m_state = nullptr;
};

// A coroutine. It stays on its state's stack, which keeps it from being collected.
class NLuaThread {
public:
    explicit NLuaThread(NLuaState& state) { Open(state); }
    virtual ~NLuaThread() = default; // the collector owns the coroutine

    bool Open(NLuaState& state);
    bool IsValid() const { return m_thread != nullptr; }
    lua_State* Get() const { return m_thread; }

private:
    lua_State* m_thread = nullptr;
};

// Puts the stack back to the height it had.
class LuaStackGuard {
public:
    explicit LuaStackGuard(lua_State* lua) : m_lua(lua), m_top(lua_gettop(lua)) {}
    LuaStackGuard(const LuaStackGuard&) = delete;
    LuaStackGuard& operator=(const LuaStackGuard&) = delete;
    ~LuaStackGuard() { lua_settop(m_lua, m_top); }

private:
    lua_State* m_lua;
    int m_top;
};

// Steps of Lua's machine in one run of a state's scripts, the same for every state: far beyond what any of the client's
// scripts or a companion's turn of following and fighting takes, and a fraction of a second.
constexpr int kMostScriptSteps = 10'000'000;

// While one lives, a run of the state's scripts that takes more steps than that ends with Lua's error, so that a script
// that never ends cannot freeze the client. The steps of every coroutine count, and once the limit is reached the
// error is raised again at every step until the run is over, so that no protected call inside the script can catch
// it for good: no error handler of the script's runs then, and no coroutine starts or goes on. A run inside another
// is counted with the outer one. One call of a library function is one step however long it takes, except that a
// repeated text counts by its pieces and its length and has a largest size, and a caught error counts for many.
// A call inside a script caught an error: it counts against the run's limit, and may end the run.
void CountCaughtError(lua_State* lua);

class LuaStepLimit {
public:
    explicit LuaStepLimit(lua_State* lua);
    LuaStepLimit(const LuaStepLimit&) = delete;
    LuaStepLimit& operator=(const LuaStepLimit&) = delete;
    ~LuaStepLimit();

private:
    lua_State* m_lua;
};

// 0 or an empty text for a value of another type. Numbers are truncated.
int IntAt(lua_State* lua, int index);
std::string TextAt(lua_State* lua, int index);
// The same, but another type raises Lua's argument error.
int CheckInt(lua_State* lua, int argument);
std::string CheckText(lua_State* lua, int argument);

void PushText(lua_State* lua, std::string_view text);
// Runs no metamethod, so it is safe outside a protected call.
void PushGlobal(lua_State* lua, std::string_view name);
