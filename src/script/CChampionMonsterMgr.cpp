// The champion script and its look-ups.
#include "script/CChampionMonsterMgr.h"

#include "base/Numeric.h"
#include "core/Paths.h"
#include "script/InfoScript.h"

namespace {

// Fills a table of monster jobs from a Lua script and answers look-ups from it. The script's calls
// arrive through a callback that hands them to the singleton's AddMonster.
constexpr std::string_view kScript = "System/ChampionMonster.lub";

int AddChampionMonster(lua_State* lua)
{
    return RunCallback(lua, "nnn", [](lua_State* args) {
        ChampionMonsterMgr().AddMonster(IntAt(args, 1), static_cast<float>(lua_tonumber(args, 2)), IntAt(args, 3));
    });
}

constexpr LuaFunction kCallbacks[] = {{"AddChampionMonster", AddChampionMonster}};

} // namespace

bool CChampionMonsterMgr::Load()
{
    // A missing script counts as success; only one that is there and fails gives false.
    return !IsDiskFile(kScript) || RunInfoScript(kScript, "CChampionMonsterMgr", kCallbacks);
}

void CChampionMonsterMgr::AddMonster(int job, float sizeFactor, int effectId)
{
    // A job added twice keeps the later values.
    m_monsters[job] = {sizeFactor, effectId};
}

CChampionMonsterMgr::Champion CChampionMonsterMgr::Find(int job) const
{
    const Champion* champion = FindValue(m_monsters, job);
    // An unlisted job gets the defaults of Champion, 1 and -1.
    return champion ? *champion : Champion{};
}

float CChampionMonsterMgr::GetSizeFactor(int job) const
{
    return Find(job).sizeFactor;
}

int CChampionMonsterMgr::GetEffectId(int job) const
{
    return Find(job).effectId;
}
