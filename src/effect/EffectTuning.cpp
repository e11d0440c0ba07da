// Effect tuning through the map's effect-tool script: finding and running the script, and the five functions that it
// calls to change the live tunable effects.
#include "effect/EffectTuning.h"

#include "base/Numeric.h"
#include "core/ModeMgr.h"
#include "effect/CEffect.h"
#include "effect/CEffectMgr.h"
#include "gamemode/CGameMode.h"
#include "script/CLuaBridge.h"
#include "script/NLuaState.h"

#include <algorithm>
#include <array>

namespace {

// Finds the effect-tool script of the current map, runs it unless its tables are already there,
// and lets it change the effects in the manager's tunable list. LoadMapEffectSettings chooses by
// the script's version which Lua readers to call, and hands each of them the name of a table. The
// Set functions are entered from Lua: they take an index, a row number and values as arguments,
// look the effect up through GetTunableEffect and write into its live settings. An index that
// finds no effect changes nothing.
constexpr int kEmitter = 974;
constexpr int kMagicFloor = 1025;
constexpr int kEvilsPaw = 1039;
constexpr int kAnimatedEmitter = 1073;

constexpr std::string_view kScriptFolder = "Lua Files\\EffectTool\\";

// Lua's number check, truncated toward zero.
int TruncatedAt(lua_State* lua, int argument)
{
    return ToInt(luaL_checknumber(lua, argument));
}

float FloatAt(lua_State* lua, int argument)
{
    return static_cast<float>(luaL_checknumber(lua, argument));
}

// Reads x, y and z in turn, so a wrong argument raises the Lua error under its own number: with
// `first` 3 the arguments are 3, 4 and 5.
C3dVector VectorAt(lua_State* lua, int first)
{
    const float x = FloatAt(lua, first);
    const float y = FloatAt(lua, first + 1);
    const float z = FloatAt(lua, first + 2);
    return {x, y, z};
}

// The emitter table. The values of the position and range rows are read before the effect is looked up, the others
// only once it is there, so a script that addresses a missing emitter with such a row raises no argument error.
void TuneEmitter(lua_State* lua, int typeId)
{
    const int index = TruncatedAt(lua, 1);
    const int param = TruncatedAt(lua, 2);
    C3dVector values;
    float a = 0, b = 0;
    if (InRange(param, 1, 5))
        values = VectorAt(lua, 3);
    else if (InRange(param, 7, 9)) {
        a = FloatAt(lua, 3);
        b = FloatAt(lua, 4);
    }

    CEffect* effect = EffectMgr().GetTunableEffect(typeId, index);
    // The cast gives null both for a missing effect and for one that is no emitter, so `effect`
    // needs no check of its own below.
    auto* emitter = dynamic_cast<IEmitterTuning*>(effect);
    if (!emitter)
        return;
    EMITTER_SETTINGS& settings = emitter->EmitterSettings();
    switch (param) {
    case 0:
        effect->Restart();
        break;
    case 1:
        settings.dirMin = values;
        break;
    case 2:
        settings.dirMax = values;
        break;
    case 3:
        settings.accel = values;
        break;
    case 4:
        effect->SetPosition(values);
        break;
    case 5:
        settings.spread = values;
        break;
    case 6: {
        // All four values are read before SetColorAlpha runs: a failed check leaves the function
        // through Lua's error, and the old colour then stays whole. A value of 300 is taken as
        // 255.
        std::array<int, 4> colour{};
        for (int i = 0; i < 4; ++i)
            colour[i] = std::min(TruncatedAt(lua, 3 + i), 255);
        emitter->SetColorAlpha(colour[0], colour[1], colour[2], colour[3]);
        break;
    }
    case 7:
        settings.rateMin = a, settings.rateMax = b;
        break;
    case 8:
        settings.sizeMin = a, settings.sizeMax = b;
        break;
    case 9:
        settings.lifeMin = a, settings.lifeMax = b;
        break;
    case 10:
        emitter->SetTextureFile(CheckText(lua, 3));
        break;
    case 11:
        emitter->SetParticleSpeed(FloatAt(lua, 3));
        break;
    case 12:
        settings.srcBlend = TruncatedAt(lua, 3);
        break;
    case 13:
        settings.destBlend = TruncatedAt(lua, 3);
        break;
    case 14:
        emitter->SetParticleCount(TruncatedAt(lua, 3));
        break;
    case 43:
        settings.keepDepth = TruncatedAt(lua, 3) != 0;
        break;
    default:
        break;
    }
}

// The particle defaults that the floor and chain effects take up when they restart.
// The value stays a script number until it is stored, so a truncated value is that of the number itself.
void TuneParticleDefaults(CEffect* effect, int param, lua_Number value)
{
    if (!effect)
        return;
    // Rows 21 to 41 fill particleParams 0 to 20, so row 30 sets entry 9. There and in row 18 the
    // value loses its fraction before it becomes a float: 2.7 is stored as 2. Unlisted rows change
    // nothing.
    EFFECT_PARTICLE_DEFAULTS& defaults = effect->ParticleDefaults();
    if (param == 0)
        effect->Restart();
    else if (param == 16)
        defaults.particleSpeed = static_cast<float>(value);
    else if (param == 17)
        defaults.particleAngle = ToInt(value);
    else if (param == 18)
        defaults.particleAngleStep = static_cast<float>(ToInt(value));
    else if (param == 19)
        defaults.particleAlpha = ToInt(value);
    else if (InRange(param, 21, 41))
        defaults.particleParams[param - 21] = static_cast<float>(ToInt(value));
    else if (param == 42)
        defaults.particleScale = static_cast<float>(value);
}

} // namespace

std::string GetMapBaseName(std::string_view mapFileName)
{
    std::string name(mapFileName);
    const size_t at = name.rfind('@');
    if (at != std::string::npos && at >= 4)
        name.erase(at - 4, 3);
    return name.substr(0, name.find('.'));
}

// The stem "1@name" with the kind "emitterInfo" gives "_1@name_emitterInfo", then
// "_1name_emitterInfo"; a Lua identifier cannot hold an at sign. A second one would stay.
std::string MakeEffectToolTableName(std::string_view stem, std::string_view kind)
{
    std::string name = "_" + std::string(stem) + "_" + std::string(kind);
    if (const size_t at = name.find('@'); at != std::string::npos)
        name.erase(at, 1);
    return name;
}

std::string MakeEmitterInfoTableName(std::string_view stem)
{
    return MakeEffectToolTableName(stem, "emitterInfo");
}

std::string MakeEffectTableName(std::string_view stem)
{
    return MakeEffectToolTableName(stem, "Effect");
}

// A stem from GetMapBaseName has no dot left, so for it the separators and the colon decide. An
// empty stem passes.
bool IsSafeMapStem(std::string_view stem)
{
    return stem.find_first_of("\\/:") == std::string_view::npos && stem.find("..") == std::string_view::npos;
}

// The 0 that this and the other registered functions return is the number of results for Lua, so a
// script gets no value back.
int SetEmitterInfo(lua_State* lua)
{
    TuneEmitter(lua, kEmitter);
    return 0;
}

int SetAnimatedEmitterInfo(lua_State* lua)
{
    TuneEmitter(lua, kAnimatedEmitter);
    return 0;
}

int SetMagicFloorInfo(lua_State* lua)
{
    const int index = TruncatedAt(lua, 1);
    const int param = TruncatedAt(lua, 2);
    // Checked whatever the row is, so even a restart, row 0, needs a number as its third argument.
    const lua_Number value = luaL_checknumber(lua, 3);
    TuneParticleDefaults(EffectMgr().GetTunableEffect(kMagicFloor, index), param, value);
    return 0;
}

int SetOtherEffectInfo(lua_State* lua)
{
    // The type comes first here, which puts index, row and value one place further on than in the
    // other functions.
    const int typeId = TruncatedAt(lua, 1);
    const int index = TruncatedAt(lua, 2);
    const int param = TruncatedAt(lua, 3);
    const lua_Number value = luaL_checknumber(lua, 4);
    TuneParticleDefaults(EffectMgr().GetTunableEffect(typeId, index), param, value);
    return 0;
}

int SetEvilsPawInfo(lua_State* lua)
{
    const int index = TruncatedAt(lua, 1);
    const int param = TruncatedAt(lua, 2);
    CEffect* effect = EffectMgr().GetTunableEffect(kEvilsPaw, index);
    auto* paw = dynamic_cast<IEvilsPawTuning*>(effect);
    if (!paw)
        return 0;
    // Values are read only for the row that uses them, and pass through a float before they are
    // cut, unlike in TuneParticleDefaults: 4.99999999 rounds to 5 as a float and is stored as 5,
    // not 4.
    if (param == 0)
        effect->Restart();
    else if (param == 8)
        paw->PawSettings().size = ToInt(FloatAt(lua, 3));
    else if (param == 11)
        paw->PawSettings().framesPerImage = ToInt(FloatAt(lua, 3));
    else if (param == 44)
        paw->PawSettings().offset = VectorAt(lua, 3);
    return 0;
}

void CEffectMgr::LoadMapEffectSettings()
{
    // The script can only change effects that are already in the list, so they must have been
    // added before this call.
    if (m_tunables.empty())
        return;
    const CGameMode* mode = ModeMgr().GetGameMode();
    if (!mode)
        return;
    const std::string stem = GetMapBaseName(mode->GetMapName());
    // The name comes from the server and names a script that is run.
    if (!IsSafeMapStem(stem))
        return;
    // The tables are looked for first, so a script whose tables are in the Lua state is not loaded
    // again. A failed load ends the work here, before any reader is called with a table that does
    // not exist.
    if (!CheckEffectVersion(stem) && !LuaBridge().LoadFile(std::string(kScriptFolder) + stem))
        return;
    // -1 matches neither branch below, so no table is read if the call leaves it unchanged.
    int version = -1;
    LuaBridge().Call("GetValue", {MakeEffectToolTableName(stem, "effect_version")}, version);
    if (version == 0 || version == 1)
        ReadEffectInfo(stem);
    else if (version == 2)
        ReadTunableInfo(stem);
}

bool CEffectMgr::CheckEffectVersion(const std::string& stem)
{
    // Starts from false, so a call that sets nothing counts as a missing table.
    const auto exists = [&](std::string_view kind) {
        bool isThere = false;
        LuaBridge().Call("IsExistValue", {MakeEffectToolTableName(stem, kind)}, isThere);
        return isThere;
    };
    return exists("effect_version") || exists("emitterInfo");
}

void CEffectMgr::ReadEffectInfo(const std::string& stem)
{
    LuaBridge().Call("ReadEmitterInfoz_ver_1_0", {MakeEmitterInfoTableName(stem)});
    LuaBridge().Call("ReadEffectInfoz", {MakeEffectTableName(stem)});
}

// Each kind of effect has its own table and reader here, whereas versions 0 and 1 put everything
// but the emitters into one effect table.
void CEffectMgr::ReadTunableInfo(const std::string& stem)
{
    LuaBridge().Call("ReadEmitterInfoz", {MakeEffectToolTableName(stem, "emitterInfo")});
    LuaBridge().Call("ReadMagicFloorInfoz", {MakeEffectToolTableName(stem, "magicfloorInfo")});
    LuaBridge().Call("ReadEvilsPawInfoz", {MakeEffectToolTableName(stem, "evilsPawInfo")});
    LuaBridge().Call("ReadAnimatedEmitterInfoz", {MakeEffectToolTableName(stem, "animatedEmitterInfo")});
}
