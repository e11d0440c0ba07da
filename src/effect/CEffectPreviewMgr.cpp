// The effect preview.
#include "effect/CEffectPreviewMgr.h"

#include "actor/ActorMsg.h"
#include "actor/CPlayer.h"
#include "base/Format.h"
#include "effect/CEffectMgr.h"
#include "effect/EffectId.h"
#include "platform/Dialogs.h"
#include "script/CLuaBridge.h"
#include "script/LuaChunk.h"
#include "script/NLuaState.h"
#include "ui/framework/ChatLines.h"
#include "world/Scene.h"

#include <algorithm>

namespace {

// Runs a Lua script to collect effect ids to pass over, then shows the remaining effects one at a
// time on the current player. The script reaches the list through AddEffect, which finds the
// manager as a singleton and not through the Lua state. Stepping stops the effect on show,
// searches for the next id not on the list and shows that one. Exclusions count from the moment
// they are added, so the script has to run before the stepping it should affect.
constexpr std::string_view kCaption = "EffectPreviewMgr";
constexpr std::string_view kExcludeScript = "System/Exclude_Effect.lua";
constexpr Bgr kGreen{0x00FF00};

// Takes the last argument, so AddEffect(5, 9) adds 9. The script gets two results back: a success
// flag and a text.
int AddEffect(lua_State* lua)
{
    const int last = lua_gettop(lua);
    // A text that reads as a number counts as one; a number out of range is held to the ends of an id.
    if (last > 0 && lua_isnumber(lua, last)) {
        const int id = IntAt(lua, last);
        if (CEffectPreviewMgr::Exists())
            EffectPreviewMgr().AddExclude(id);
        lua_pushboolean(lua, 1);
        PushText(lua, "good");
    } else {
        lua_pushboolean(lua, 0);
        PushText(lua, "1th argment is must number");
    }
    return 2;
}

constexpr LuaFunction kPreviewFunctions[] = {{"AddEffect", AddEffect}};

// lua_tostring gives null for a value that is neither string nor number, and a std::string must
// not be built from null.
std::string TopText(lua_State* lua)
{
    const char* text = lua_tostring(lua, -1);
    return text ? text : "";
}

} // namespace

bool CEffectPreviewMgr::LoadExcludeList()
{
    NLuaState state;
    if (!state.IsValid())
        return false;
    state.OpenLibraries();
    state.Register(kPreviewFunctions);
    lua_State* lua = state.Get();
    // Stays in scope until the return, so it spans both the run of the chunk and the later call.
    const LuaStepLimit limit(lua);

    if (!LoadChunkFile(lua, kExcludeScript) || lua_pcall(lua, 0, 0, 0) != 0) {
        ShowErrorBox(kCaption, TopText(lua));
        return false;
    }
    PushGlobal(lua, "GetExcludeEffect");
    if (lua_pcall(lua, 0, 2, 0) != 0) {
        ShowErrorBox(kCaption, TopText(lua));
        return false;
    }
    // lua_pcall pads missing results with nil, so a script function that returns just true ends
    // here.
    if (!lua_isstring(lua, -1)) {
        ShowErrorBox(kCaption, "second return value is not string...");
        return false;
    }
    if (!lua_toboolean(lua, -2)) {
        ShowErrorBox(kCaption, "error found :" + TopText(lua));
        return false;
    }
    return true;
}

void CEffectPreviewMgr::AddExclude(int id)
{
    if (!IsExcluded(id))
        m_excludeIds.push_back(id);
}

bool CEffectPreviewMgr::IsExcluded(int id) const
{
    return std::ranges::find(m_excludeIds, id) != m_excludeIds.end();
}

void CEffectPreviewMgr::ShowCurrent()
{
    CPlayer* player = CurrentPlayer();
    if (!player)
        return;
    if (!EffectMgr().MakeEffect(static_cast<int>(player->Gid()), m_currentId, player->m_pos))
        player->LaunchEffect(EffectId{m_currentId});
    std::string name;
    LuaBridge().Call("GetEffectName", {m_currentId}, name);
    PrintChat(FormatString("Effect No. %4d\t[ %s ]", m_currentId, name), kGreen);
}

void CEffectPreviewMgr::StopCurrent()
{
    CPlayer* player = CurrentPlayer();
    if (!player)
        return;
    if (player->HasEffect(EffectId{m_currentId}))
        player->SendMsg(nullptr, ActorMsg::StopEffect, EffectId{m_currentId});
    else
        EffectMgr().StopEffect(static_cast<int>(player->Gid()), m_currentId);
}

// One full round at most: with every id excluded the search would never end.
int CEffectPreviewMgr::Step(int direction)
{
    // Has to come before m_currentId changes, because StopCurrent goes by that id.
    StopCurrent();
    constexpr int kIdCount = kLastId + 1;
    int id = m_currentId;
    for (int tried = 0; tried < kIdCount; ++tried) {
        // Adding kIdCount keeps the remainder from going negative: back from 0 is (0 - 1 + 1085) %
        // 1085 = 1084.
        id = (id + direction + kIdCount) % kIdCount;
        if (!IsExcluded(id)) {
            m_currentId = id;
            ShowCurrent();
            return m_currentId;
        }
    }
    return m_currentId;
}

int CEffectPreviewMgr::ShowNext()
{
    return Step(1);
}

int CEffectPreviewMgr::ShowPrev()
{
    return Step(-1);
}
