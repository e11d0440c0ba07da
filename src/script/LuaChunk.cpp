// A chunk stores the lengths of its strings as the compiling program's size_t, and Lua refuses any width but its own.
// So a chunk is copied with 8-byte lengths, and every count is checked against the bytes left on the way.
#include "script/LuaChunk.h"

#include "base/Bytes.h"
#include "core/File.h"
#include "script/NLuaState.h"

namespace {

constexpr size_t kLengthWidthOffset = 8; // in the header
constexpr size_t kHeaderRest = 3;
constexpr size_t kIntSize = 4;
constexpr size_t kFunctionHeaderSize = 2 * kIntSize + 4; // two line numbers and four counts of a byte each
constexpr int kDeepestNesting = 200;

class ChunkWidener {
public:
    explicit ChunkWidener(std::string_view chunk) : m_in(AsBytes(chunk)) {}

    std::optional<Bytes> Widen()
    {
        Copy(kLengthWidthOffset);
        m_lengthWidth = m_in.U8();
        if (m_lengthWidth != 4 && m_lengthWidth != 8)
            return std::nullopt;
        m_out.U8(sizeof(size_t));
        Copy(kHeaderRest);
        CopyFunction(0);
        return m_in.Ok() ? std::optional(m_out.Take()) : std::nullopt;
    }

private:
    void Copy(size_t length) { m_out.Append(m_in.Take(length).Span()); }

    size_t CopyCount(size_t leastElementSize)
    {
        const size_t count = m_in.Count(leastElementSize);
        m_out.U32(count);
        return count;
    }

    template <class CopyElement> void CopyList(CopyElement copyElement)
    {
        for (size_t left = CopyCount(1); left > 0 && m_in.Ok(); --left)
            copyElement();
    }

    size_t CopyString()
    {
        const size_t length = m_in.CheckCount(m_lengthWidth == 4 ? m_in.U32() : m_in.U64(), 1);
        m_out.U64(length);
        Copy(length);
        return length;
    }

    // A length of 0 stands for no string at all, which Lua would use as a null pointer.
    void CopyName()
    {
        if (CopyString() == 0)
            m_in.Fail();
    }

    void CopyConstant()
    {
        const int type = m_in.U8();
        m_out.U8(type);
        if (type == LUA_TSTRING)
            CopyName();
        else if (type == LUA_TNUMBER)
            Copy(sizeof(lua_Number));
        else if (type == LUA_TBOOLEAN)
            Copy(1);
        else if (type != LUA_TNIL)
            m_in.Fail();
    }

    void CopyFunction(int depth)
    {
        if (depth > kDeepestNesting)
            return m_in.Fail();
        CopyString(); // the source's name
        Copy(kFunctionHeaderSize);
        Copy(CopyCount(kIntSize) * kIntSize); // instructions
        CopyList([&] { CopyConstant(); });
        CopyList([&] { CopyFunction(depth + 1); });
        Copy(CopyCount(kIntSize) * kIntSize); // line numbers
        CopyList([&] {                        // local variables
            CopyName();
            Copy(2 * kIntSize);
        });
        CopyList([&] { CopyName(); }); // upvalues
    }

    ByteReader m_in;
    ByteWriter m_out;
    int m_lengthWidth = 0;
};

constexpr const char* kPrecompiledAllowed = "precompiled chunks allowed"; // in the registry

bool ArePrecompiledChunksAllowed(lua_State* lua)
{
    const LuaStackGuard guard(lua);
    lua_getfield(lua, LUA_REGISTRYINDEX, kPrecompiledAllowed);
    return lua_toboolean(lua, -1);
}

} // namespace

void AllowPrecompiledChunks(lua_State* lua, bool allowed)
{
    lua_pushboolean(lua, allowed);
    lua_setfield(lua, LUA_REGISTRYINDEX, kPrecompiledAllowed);
}

// Lua itself tells the two apart by this first byte alone.
bool IsPrecompiledChunk(std::string_view script)
{
    return script.starts_with(LUA_SIGNATURE[0]);
}

bool LoadChunk(lua_State* lua, std::string_view script, std::string_view name)
{
    std::optional<Bytes> widened;
    if (IsPrecompiledChunk(script)) {
        if (!ArePrecompiledChunksAllowed(lua)) {
            PushText(lua, fmt::format("{}: a precompiled chunk is not loaded here", name));
            return false;
        }
        widened = ChunkWidener(script).Widen();
        if (!widened) {
            PushText(lua, fmt::format("{}: damaged precompiled chunk", name));
            return false;
        }
        script = AsText(*widened);
    }
    return luaL_loadbuffer(lua, script.data(), script.size(), fmt::format("@{}", name).c_str()) == 0;
}

bool LoadChunkFile(lua_State* lua, std::string_view fileName)
{
    if (const auto script = LoadTextFile(fileName, FileRoot::Client, FileSource::Disk))
        return LoadChunk(lua, *script, fileName);
    PushText(lua, fmt::format("cannot open {}", fileName));
    return false;
}
