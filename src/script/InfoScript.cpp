// Running of the managers' scripts.
#include "script/InfoScript.h"

#include "base/Numeric.h"
#include "platform/Dialogs.h"
#include "script/LuaChunk.h"

namespace {

// Runs a manager's script in a Lua state of its own and serves the callbacks it makes meanwhile.
// RunInfoScript registers the callbacks first; the chunk must then run before "main" is fetched,
// since running it is what defines that global. Each step that fails leaves its message on top of
// the stack, where it is read for the error box.
std::optional<std::string> FaultOfRunning(lua_State* lua, std::string_view fileName)
{
    const LuaStepLimit limit(lua);
    if (!LoadChunkFile(lua, fileName) || lua_pcall(lua, 0, 0, 0) != 0)
        return TextAt(lua, -1);
    PushGlobal(lua, "main");
    if (lua_pcall(lua, 0, 2, 0) != 0)
        return TextAt(lua, -1);
    // Lua fills missing results with nil, so a "main" that returns nothing ends here. The message
    // is on top and the success flag below it.
    if (!lua_isstring(lua, -1))
        return "second return value is not string...";
    if (!lua_toboolean(lua, -2))
        return "error found :" + TextAt(lua, -1);
    return std::nullopt;
}

int Answer(lua_State* lua, bool success, std::string_view message)
{
    lua_pushboolean(lua, success);
    PushText(lua, message);
    return 2;
}

} // namespace

bool RunInfoScript(std::string_view fileName, std::string_view caption, std::span<const LuaFunction> callbacks)
{
    NLuaState state;
    if (!state.IsValid())
        return false;
    state.OpenLibraries();
    state.Register(callbacks);
    const auto fault = FaultOfRunning(state.Get(), fileName);
    if (fault)
        ShowErrorBox(caption, *fault);
    return !fault;
}

int RunCallback(lua_State* lua, std::string_view types, void (*store)(lua_State* lua))
{
    // Surplus values are the leading ones: with "ssnnn" and seven values, surplus is 2 and values
    // 3 to 7 are checked. With four values it is -1, so type 1 falls on index 0 and is reported as
    // unfit.
    const int surplus = lua_gettop(lua) - CountOf(types);
    for (int number = CountOf(types); number >= 1; --number) {
        const bool wantsText = types[number - 1] == 's';
        const int index = surplus + number;
        // Lua converts between the two kinds, so the text "12" passes as a number and the number
        // 12 as a text.
        if (index >= 1 && (wantsText ? lua_isstring(lua, index) : lua_isnumber(lua, index)))
            continue;
        // Scripts may compare these texts, so their spelling stays.
        const char* ending = number == 1 ? "st" : number == 2 ? "nd" : "th";
        return Answer(lua, false,
                      fmt::format("{}{} argment is must {}", number, ending, wantsText ? "string" : "number"));
    }
    // Each removal at the bottom shifts the rest down, so `store` can count its arguments from 1.
    for (int dropped = 0; dropped < surplus; ++dropped)
        lua_remove(lua, 1);
    store(lua);
    return Answer(lua, true, "good");
}
