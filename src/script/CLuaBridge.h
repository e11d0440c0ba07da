// The Lua state that holds the data scripts, and the calls into it:
//
//     int key = 0;
//     std::string name;
//     if (LuaBridge().Call("GetKey", {set, position}, key, name))
//
// While the bridge is closed every operation fails silently. Main thread only.
#pragma once

#include "base/Singleton.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

class NLuaState;
struct lua_State;

// A boolean, a number or a text on its way to a script. A text is borrowed.
struct LuaArg {
    enum class Kind { Boolean, Number, Text };

    LuaArg(bool value) : kind(Kind::Boolean), number(value) {}
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> LuaArg(T value) : number(static_cast<double>(value)) {}
    LuaArg(std::string_view value) : kind(Kind::Text), text(value) {}
    LuaArg(const std::string& value) : kind(Kind::Text), text(value) {}
    LuaArg(const char* value) : kind(Kind::Text), text(value) {}

    Kind kind = Kind::Number;
    double number = 0;
    std::string_view text;
};

// Where one result goes. A value of the wrong type gives false, 0 or an empty text; only an optional tells "no text"
// from "". Numbers are truncated to fit an int.
struct LuaResult {
    enum class Kind { Boolean, Int, Float, Double, Text, OptionalText };

    LuaResult(bool& target) : kind(Kind::Boolean), place(&target) {}
    LuaResult(int& target) : kind(Kind::Int), place(&target) {}
    LuaResult(float& target) : kind(Kind::Float), place(&target) {}
    LuaResult(double& target) : kind(Kind::Double), place(&target) {}
    LuaResult(std::string& target) : kind(Kind::Text), place(&target) {}
    LuaResult(std::optional<std::string>& target) : kind(Kind::OptionalText), place(&target) {}

    Kind kind;
    void* place;
};

enum class ScriptPlace {
    Data,   // under "data\LuaFiles514\", in an archive or on the disk
    Client, // under the client folder, on the disk
};

// The session owns the one bridge.
class CLuaBridge : public Singleton<CLuaBridge> {
public:
    CLuaBridge();
    ~CLuaBridge();

    // Starts over with the standard libraries and the client's functions.
    void Open();
    void Close();
    bool IsOpen() const { return m_state != nullptr; }

    // Runs name + ".lub", or else name + ".lua". A missing script fails silently, a faulty one with a box.
    bool LoadFile(std::string_view name, ScriptPlace place = ScriptPlace::Data);

    // Calls a global function. A missing or failing one shows a box and leaves the results untouched.
    template <class... Results>
    bool Call(std::string_view function, std::initializer_list<LuaArg> args = {}, Results&... results)
    {
        return CallList(function, args, {LuaResult(results)...});
    }

    // While one lives, failures show no box: the caller tells the player once, with the last error's text.
    class Quiet {
    public:
        explicit Quiet(CLuaBridge& bridge) : m_bridge(bridge), m_wasQuiet(std::exchange(bridge.m_quiet, true)) {}
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;
        ~Quiet() { m_bridge.m_quiet = m_wasQuiet; }

    private:
        CLuaBridge& m_bridge;
        bool m_wasQuiet;
    };
    const std::string& LastError() const { return m_lastError; }

    // The numbers are -1 for a value that is no number, a text of digits too, and 0 while the bridge is closed.
    int GetGlobalNumber(std::string_view name);
    std::string GetGlobalString(std::string_view name);
    int GetGlobalTableInt(std::string_view table, LuaArg key);
    std::string GetGlobalTableString(std::string_view table, LuaArg key);

    // Walking nested tables: the first two tell whether the value is a table and make it the current one.
    bool GetGlobalTable(std::string_view name);
    bool GetTableField(LuaArg key);
    // The result is left untouched unless the current table's field has the result's type. False only while there
    // is no current table.
    bool GetTableValue(LuaArg key, LuaResult result);
    void ClearStack();

    // A coroutine that the registry keeps alive under the reference.
    lua_State* NewThread(int& reference);

private:
    void RegisterFunctions();
    bool CallList(std::string_view function, std::initializer_list<LuaArg> args,
                  std::initializer_list<LuaResult> results);
    void ErrorBox(std::string_view caption, std::string_view error);
    lua_State* State() const;

    std::unique_ptr<NLuaState> m_state;
    bool m_quiet = false;
    std::string m_lastError;
};

inline CLuaBridge& LuaBridge()
{
    return CLuaBridge::GetInstance();
}
