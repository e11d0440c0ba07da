// Loading of data scripts, calls into them and reading of their globals.
#include "script/CLuaBridge.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "core/File.h"
#include "platform/Dialogs.h"
#include "script/ClientFunctions.h"
#include "script/LuaChunk.h"
#include "script/NLuaState.h"
#include "script/TeleportServiceLists.h"

namespace {

// Keeps one Lua state, runs scripts in it, calls their functions and reads their globals. LuaArg
// and LuaResult carry a kind beside the value, by which Push and Read choose the Lua call.
// Loading, calling and reading a single global put the stack back when they return. Walking tables
// does not: the current table stays on top of the stack between calls, and GetGlobalTable has to
// begin each walk. State gives null while the bridge is closed, which the operations check first.
constexpr size_t kErrorBoxBytes = 500; // the text and its terminator

void Push(lua_State* lua, const LuaArg& arg)
{
    switch (arg.kind) {
    case LuaArg::Kind::Boolean:
        return lua_pushboolean(lua, arg.number != 0);
    case LuaArg::Kind::Number:
        return lua_pushnumber(lua, arg.number);
    case LuaArg::Kind::Text:
        return PushText(lua, arg.text);
    }
}

// The place is an untyped pointer, so T must be exactly the type that the kind stands for.
template <class T> void Store(const LuaResult& result, T value)
{
    *static_cast<T*>(result.place) = std::move(value);
}

// Lua's own conversions apply here: the text "12" read as a Double gives 12, and the number 0 read
// as a Boolean gives true. Table fields are checked with Fits beforehand, results of calls are
// not.
void Read(lua_State* lua, int index, const LuaResult& result)
{
    switch (result.kind) {
    case LuaResult::Kind::Boolean:
        return Store<bool>(result, lua_toboolean(lua, index));
    case LuaResult::Kind::Int:
        return Store<int>(result, IntAt(lua, index));
    case LuaResult::Kind::Float:
        return Store<float>(result, static_cast<float>(lua_tonumber(lua, index)));
    case LuaResult::Kind::Double:
        return Store<double>(result, lua_tonumber(lua, index));
    case LuaResult::Kind::Text:
        return Store<std::string>(result, TextAt(lua, index));
    case LuaResult::Kind::OptionalText:
        return Store(result, lua_isstring(lua, index) ? std::optional(TextAt(lua, index)) : std::nullopt);
    }
}

// A field is taken only when it has the result's own type: a text of digits is no number, and a number no text.
int LuaTypeOf(LuaResult::Kind kind)
{
    if (kind == LuaResult::Kind::Boolean)
        return LUA_TBOOLEAN;
    return IsOneOf(kind, LuaResult::Kind::Text, LuaResult::Kind::OptionalText) ? LUA_TSTRING : LUA_TNUMBER;
}

bool Fits(lua_State* lua, int index, LuaResult::Kind kind)
{
    return lua_type(lua, index) == LuaTypeOf(kind);
}

// Pushes the field of the table on top of the stack. No metamethod runs, since none could fail safely here.
bool PushField(lua_State* lua, const LuaArg& key)
{
    // The order matters: index -1 may be looked at only when the stack is not empty. One free slot
    // is enough, since lua_rawget puts the value where the key was.
    if (!lua || lua_gettop(lua) == 0 || !lua_istable(lua, -1) || !lua_checkstack(lua, 1))
        return false;
    Push(lua, key);
    lua_rawget(lua, -2);
    return true;
}

} // namespace

// Defined here because the header only declares NLuaState, and the unique_ptr needs the whole type
// to destroy it.
CLuaBridge::CLuaBridge() = default;
CLuaBridge::~CLuaBridge() = default;

lua_State* CLuaBridge::State() const
{
    return m_state ? m_state->Get() : nullptr;
}

void CLuaBridge::Open()
{
    Close();
    m_state = std::make_unique<NLuaState>();
    // Dropping an invalid state keeps IsOpen true only for a usable one.
    if (!m_state->IsValid())
        return Close();
    m_state->OpenLibraries();
    RegisterFunctions();
}

void CLuaBridge::Close()
{
    m_state.reset();
}

void CLuaBridge::RegisterFunctions()
{
    // Needs an open state; Open calls this once that is certain.
    m_state->Register(ClientFunctions());
    RegisterWorldMapLuaFunctions(*m_state);
}

void CLuaBridge::ErrorBox(std::string_view caption, std::string_view error)
{
    // Kept even while quiet, since the holder of a Quiet reads it through LastError.
    m_lastError = fmt::format("{}: {}", caption, error);
    if (m_quiet)
        return;
    ShowErrorBox(caption, CutToBytes(std::string(error) + '\n', kErrorBoxBytes - 1));
}

bool CLuaBridge::LoadFile(std::string_view name, ScriptPlace place)
{
    lua_State* lua = State();
    if (!lua)
        return false;

    // The compiled script is taken whenever it is there, even when it then cannot be read.
    const FileRoot root = place == ScriptPlace::Data ? FileRoot::Data : FileRoot::Client;
    const FileSource source = place == ScriptPlace::Data ? FileSource::Any : FileSource::Disk;
    const auto fileName = [&](std::string_view extension) {
        return fmt::format("{}{}{}", place == ScriptPlace::Data ? "LuaFiles514\\" : "", name, extension);
    };
    std::string found = fileName(".lub");
    if (!IsFileExist(found, root, source))
        found = fileName(".lua");
    if (!IsFileExist(found, root, source))
        return false;
    const auto script = LoadTextFile(found, root, source);
    if (!script)
        return false;

    // Taken before anything is pushed. It lasts until the return, so the error message is still on
    // the stack when ErrorBox reads it.
    const LuaStackGuard guard(lua);
    const LuaStepLimit limit(lua);
    // The chunk runs without arguments, and whatever it returns is dropped. Whether compiling or
    // running fails, the message is on top.
    if (LoadChunk(lua, *script, name) && lua_pcall(lua, 0, 0, 0) == 0)
        return true;
    ErrorBox(name, TextAt(lua, -1));
    return false;
}

bool CLuaBridge::CallList(std::string_view function, std::initializer_list<LuaArg> args,
                          std::initializer_list<LuaResult> results)
{
    lua_State* lua = State();
    if (!lua)
        return false;
    // Room for the function and the larger of the two lists, as the results take the place of the
    // arguments: 2 arguments and 3 results need 1 + 3 = 4 slots.
    if (!lua_checkstack(lua, 1 + std::max(CountOf(args), CountOf(results)))) {
        ErrorBox(function, "too many arguments");
        return false;
    }

    // A client function may call back into the scripts, so the stack is put back as it was, not emptied.
    const LuaStackGuard guard(lua);
    const LuaStepLimit limit(lua);
    PushGlobal(lua, function);
    for (const LuaArg& arg : args)
        Push(lua, arg);
    // Lua pads or cuts the results to the count asked for, so one that the function did not return
    // is read as nil. Nothing has been stored yet, so a failure leaves the targets alone.
    if (lua_pcall(lua, CountOf(args), CountOf(results), 0) != 0) {
        ErrorBox(function, TextAt(lua, -1));
        return false;
    }
    // The results lie in order below the top: with two of them the first is at -2 and the second
    // at -1.
    int index = -CountOf(results);
    for (const LuaResult& result : results)
        Read(lua, index++, result);
    return true;
}

int CLuaBridge::GetGlobalNumber(std::string_view name)
{
    lua_State* lua = State();
    if (!lua)
        return 0;
    const LuaStackGuard guard(lua);
    PushGlobal(lua, name);
    return lua_type(lua, -1) == LUA_TNUMBER ? IntAt(lua, -1) : -1;
}

std::string CLuaBridge::GetGlobalString(std::string_view name)
{
    lua_State* lua = State();
    if (!lua)
        return {};
    const LuaStackGuard guard(lua);
    PushGlobal(lua, name);
    return lua_type(lua, -1) == LUA_TSTRING ? TextAt(lua, -1) : std::string();
}

int CLuaBridge::GetGlobalTableInt(std::string_view table, LuaArg key)
{
    // The answer unless a number is found, because GetTableValue writes only a value of the right
    // type. Like GetGlobalTableString, this ends a table walk in progress, since GetGlobalTable
    // empties the stack.
    int value = IsOpen() ? -1 : 0;
    if (GetGlobalTable(table))
        GetTableValue(key, value);
    return value;
}

std::string CLuaBridge::GetGlobalTableString(std::string_view table, LuaArg key)
{
    std::string value;
    if (GetGlobalTable(table))
        GetTableValue(key, value);
    return value;
}

bool CLuaBridge::GetGlobalTable(std::string_view name)
{
    lua_State* lua = State();
    if (!lua)
        return false;
    // Removes what an earlier walk left, which would otherwise pile up.
    ClearStack();
    PushGlobal(lua, name);
    // A value that is no table stays on top, and PushField then refuses it.
    return lua_istable(lua, -1);
}

bool CLuaBridge::GetTableField(LuaArg key)
{
    // The field goes on top of its parent and becomes the current table. There is no step back up:
    // after a false result too, the next walk must start at GetGlobalTable.
    return PushField(State(), key) && lua_istable(State(), -1);
}

bool CLuaBridge::GetTableValue(LuaArg key, LuaResult result)
{
    lua_State* lua = State();
    if (!PushField(lua, key))
        return false;
    if (Fits(lua, -1, result.kind))
        Read(lua, -1, result);
    // Brings the table back to the top, so several of its fields can be read in a row.
    lua_pop(lua, 1);
    return true;
}

void CLuaBridge::ClearStack()
{
    if (lua_State* lua = State())
        lua_settop(lua, 0);
}

lua_State* CLuaBridge::NewThread(int& reference)
{
    lua_State* lua = State();
    if (!lua)
        return nullptr;
    lua_State* thread = lua_newthread(lua);
    // Pops the thread and stores it in the registry, without which the garbage collector could
    // free it. It stays alive until the reference is released with luaL_unref or the state is
    // closed.
    reference = luaL_ref(lua, LUA_REGISTRYINDEX);
    return thread;
}
