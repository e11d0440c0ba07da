// What the map's effect-tool scripts may change in the tunable effects, and the functions they call to do it.
//
// The emitter classes and the evil's paw offer their settings through these small interfaces, which the tuning
// functions find by a cast; an effect without one is left alone.
#pragma once

#include "graphics/Math3d.h"

#include <string>
#include <string_view>

struct lua_State;

struct EMITTER_SETTINGS {
    C3dVector dirMin, dirMax; // the range of a new particle's direction
    C3dVector accel;          // per step
    C3dVector spread;         // of the start position around the effect
    float rateMin = 0, rateMax = 0;
    float sizeMin = 0, sizeMax = 0;
    float lifeMin = 0, lifeMax = 0; // seconds
    int srcBlend = 5;
    int destBlend = 2;
    bool keepDepth = false;
};

class IEmitterTuning {
public:
    virtual EMITTER_SETTINGS& EmitterSettings() = 0;
    virtual void SetColorAlpha(int r, int g, int b, int a) = 0;
    virtual void SetTextureFile(std::string_view name) = 0;
    virtual void SetParticleSpeed(float speed) = 0;
    virtual void SetParticleCount(int count) = 0;
    // Steps after which the emitter ends, whatever its owner; no script sets it.
    virtual void SetLifeLimit(int steps) = 0;

protected:
    ~IEmitterTuning() = default;
};

struct EVILS_PAW_SETTINGS {
    int framesPerImage = 5;
    int size = 50;
    C3dVector offset{0, -40, 0};
};

class IEvilsPawTuning {
public:
    virtual EVILS_PAW_SETTINGS& PawSettings() = 0;

protected:
    ~IEvilsPawTuning() = default;
};

// The map's name as its effect-tool script and tables know it: "0001@name.rsw" loses "000".
std::string GetMapBaseName(std::string_view mapFileName);
// "_" + stem + "_" + kind, without the first at sign.
std::string MakeEffectToolTableName(std::string_view stem, std::string_view kind);
// The emitter table and the effect table of the older layouts, versions 0 and 1.
std::string MakeEmitterInfoTableName(std::string_view stem);
std::string MakeEffectTableName(std::string_view stem);
// Whether a stem may become part of a script's path: no separator, colon or "..".
bool IsSafeMapStem(std::string_view stem);

// Registered with the Lua bridge.
int SetEmitterInfo(lua_State* lua);
int SetAnimatedEmitterInfo(lua_State* lua);
int SetMagicFloorInfo(lua_State* lua);
int SetOtherEffectInfo(lua_State* lua);
int SetEvilsPawInfo(lua_State* lua);
