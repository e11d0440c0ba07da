// Ownership of Lua states and conversions at the stack.
#include "script/NLuaState.h"

#include "base/Numeric.h"
#include "script/LuaChunk.h"
#include "script/LuaFiles.h"

#include "base/Report.h"

#include <lualib.h>

#include <algorithm>
#include <cstdlib>

namespace {

// No script of the client's comes near these. A damaged chunk can ask for any size (the size of a new table is one
// byte that stands for up to 2^31 slots), and Lua turns a refused block into its memory error, which ends the call.
constexpr size_t kMostScriptMemory = size_t{1} << 30;
constexpr size_t kLargestScriptBlock = size_t{1} << 27;

// What the client keeps of one state, shared by all its coroutines. Lua hands it to the allocator, and gives it to
// anyone who asks for the allocator.
struct StateRecord {
    size_t usedMemory = 0; // bytes
    int runDepth = 0;      // of the step limits alive
    int64_t stepsLeft = 0;
    bool isOverLimit = false;
};

StateRecord& RecordOf(lua_State* lua)
{
    void* record = nullptr;
    lua_getallocf(lua, &record);
    return *static_cast<StateRecord*>(record);
}

void* AllocateScriptMemory(void* record, void* block, size_t oldSize, size_t newSize)
{
    size_t& used = static_cast<StateRecord*>(record)->usedMemory;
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

// Raising an error and unwinding to where it is caught costs as much as this many steps of the machine.
constexpr int64_t kStepsPerCaughtError = 1000;

// The steps are counted in strides; once the limit is reached, every step is looked at.
constexpr int kStepsPerCount = 1000;

void CountSteps(lua_State* lua, lua_Debug*);

void SetStride(lua_State* lua, int steps)
{
    lua_sethook(lua, CountSteps, LUA_MASKCOUNT, steps);
}

[[noreturn]] void EndLongRun(lua_State* lua)
{
    RecordOf(lua).isOverLimit = true;
    SetStride(lua, 1);
    luaL_error(lua, "the script ran too long");
    std::abort(); // luaL_error does not come back
}

void ChargeSteps(lua_State* lua, int64_t steps)
{
    StateRecord& record = RecordOf(lua);
    if (record.runDepth == 0)
        return;
    record.stepsLeft -= steps;
    if (record.isOverLimit || record.stepsLeft <= 0)
        EndLongRun(lua);
}

// Lua runs an error raised from the hook through the error handler with the hooks off, and a coroutine started after
// the limit would get a stride of its own, so once a run is over its limit these end it instead.
void EndIfOverLimit(lua_State* lua)
{
    if (RecordOf(lua).isOverLimit)
        EndLongRun(lua);
}

// Every coroutine starts with the hook of the one that made it, so all of a state's code comes here.
void CountSteps(lua_State* lua, lua_Debug*)
{
    const int steps = lua_gethookcount(lua);
    if (steps != kStepsPerCount && !RecordOf(lua).isOverLimit)
        SetStride(lua, kStepsPerCount);
    ChargeSteps(lua, steps);
}

} // namespace

bool NLuaState::Open()
{
    Close();
    auto* record = new StateRecord();
    m_state = lua_newstate(AllocateScriptMemory, record);
    if (!m_state) {
        delete record;
        return false;
    }
    lua_atpanic(m_state, ReportPanic);
    SetStride(m_state, kStepsPerCount);
    return true;
}

void NLuaState::Close()
{
    if (!m_state)
        return;
    StateRecord* record = &RecordOf(m_state);
    lua_close(std::exchange(m_state, nullptr));
    delete record;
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

// What of those libraries runs programs, loads native code, ends the process or names places outside the folder,
// and the value with a finaliser of the script's own, which the collector runs where no step limit reaches.
constexpr Removal kRemovals[] = {
    {LUA_IOLIBNAME, "popen"},   {LUA_IOLIBNAME, "tmpfile"},   {LUA_OSLIBNAME, "execute"}, {LUA_OSLIBNAME, "exit"},
    {LUA_OSLIBNAME, "getenv"},  {LUA_OSLIBNAME, "setlocale"}, {LUA_OSLIBNAME, "tmpname"}, {LUA_LOADLIBNAME, "loadlib"},
    {LUA_LOADLIBNAME, "cpath"}, {"_G", "newproxy"},
};

void Remove(lua_State* lua, const Removal& removal)
{
    const LuaStackGuard guard(lua);
    PushGlobal(lua, removal.library);
    lua_pushnil(lua);
    lua_setfield(lua, -2, removal.name);
}

// A repeated text is made in one call that nothing can interrupt, so its size is bounded, far above any text a game
// script shows, and each piece and the bytes count as steps. An empty text counts as one byte, and a refused one as
// the longest.
constexpr double kLongestRepeat = 1 << 20;
constexpr int64_t kBytesPerStep = 16;

int RepeatText(lua_State* lua)
{
    size_t length = 0;
    luaL_checklstring(lua, 1, &length);
    const double count = std::max(luaL_checknumber(lua, 2), 0.0);
    const double size = count * static_cast<double>(std::max<size_t>(length, 1));
    ChargeSteps(lua, static_cast<int64_t>(std::min(count, kLongestRepeat)) +
                         static_cast<int64_t>(std::min(size, kLongestRepeat)) / kBytesPerStep);
    if (!(size <= kLongestRepeat))
        return luaL_error(lua, "the repeated text would be too long");
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, 1);
    return 1;
}

// The library's own function, the closure's upvalue, with the arguments; leaves its results.
void CallLibraryFunction(lua_State* lua)
{
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
}

// The handler a script gives runs only while the run is within its limit.
int HandleError(lua_State* lua)
{
    if (RecordOf(lua).isOverLimit)
        return 1;
    CallLibraryFunction(lua);
    lua_settop(lua, 1);
    return 1;
}

// As the library's: the status, then the results or the error.
int Answer(lua_State* lua, int status)
{
    lua_pushboolean(lua, status == 0);
    lua_insert(lua, 1);
    if (status != 0)
        CountCaughtError(lua);
    return lua_gettop(lua);
}

int CallProtected(lua_State* lua)
{
    luaL_checkany(lua, 1);
    return Answer(lua, lua_pcall(lua, lua_gettop(lua) - 1, LUA_MULTRET, 0));
}

int CallWithHandler(lua_State* lua)
{
    luaL_checkany(lua, 2);
    lua_settop(lua, 2);
    lua_pushcclosure(lua, HandleError, 1); // the script's handler is its upvalue
    lua_insert(lua, 1);
    const int status = lua_pcall(lua, 0, LUA_MULTRET, 1);
    lua_remove(lua, 1);
    return Answer(lua, status);
}

// Also the maker of a wrapped coroutine, whose caller gets its error as the library gives it.
int CreateCoroutine(lua_State* lua)
{
    EndIfOverLimit(lua);
    CallLibraryFunction(lua);
    return lua_gettop(lua);
}

// A coroutine that ends over the limit ends its resumer's run with it.
int ResumeCoroutine(lua_State* lua)
{
    EndIfOverLimit(lua);
    CallLibraryFunction(lua);
    EndIfOverLimit(lua);
    if (!lua_toboolean(lua, 1))
        CountCaughtError(lua);
    return lua_gettop(lua);
}

struct Bound {
    const char* library;
    LuaFunction function;
};

// What a script could otherwise use to outlast its run's limit, or to make one call that takes as long as it likes.
constexpr Bound kBounds[] = {
    {LUA_STRLIBNAME, {"rep", RepeatText}},
    {LUA_COLIBNAME, {"create", CreateCoroutine}},
    {LUA_COLIBNAME, {"resume", ResumeCoroutine}},
    {LUA_COLIBNAME, {"wrap", CreateCoroutine}},
};

void BoundLongRuns(lua_State* lua)
{
    const LuaStackGuard guard(lua);
    for (const auto& [library, function] : kBounds) {
        PushGlobal(lua, library);
        lua_getfield(lua, -1, function.name);
        lua_pushcclosure(lua, function.body, 1);
        lua_setfield(lua, -2, function.name);
        lua_pop(lua, 1);
    }
    lua_register(lua, "pcall", CallProtected);
    lua_register(lua, "xpcall", CallWithHandler);
    // A finaliser set on the files' shared metatable would run where no limit reaches, so scripts do not see it.
    luaL_getmetatable(lua, LUA_FILEHANDLE);
    lua_pushboolean(lua, false);
    lua_setfield(lua, -2, "__metatable");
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
    BoundLongRuns(m_state);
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

void CountCaughtError(lua_State* lua)
{
    ChargeSteps(lua, kStepsPerCaughtError);
}

LuaStepLimit::LuaStepLimit(lua_State* lua) : m_lua(lua)
{
    StateRecord& record = RecordOf(lua);
    if (record.runDepth++ > 0)
        return;
    record.stepsLeft = kMostScriptSteps;
    record.isOverLimit = false;
}

LuaStepLimit::~LuaStepLimit()
{
    StateRecord& record = RecordOf(m_lua);
    if (--record.runDepth > 0)
        return;
    record.isOverLimit = false;
    SetStride(m_lua, kStepsPerCount);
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
