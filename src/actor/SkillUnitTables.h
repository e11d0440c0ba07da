// What each type of skill unit does when it appears and from step to step.
#pragma once

#include "base/Colour.h"

#include <optional>
#include <string_view>

enum class EffectId : int;

struct UnitArrival {
    int type;
    bool isPickable = false;
    bool isTrap = false;
    EffectId marker{-1}; // EffectId::None
    std::string_view sound = {};
    int soundOneIn = 1; // for types that come by the dozen
};

enum class UpkeepKind {
    Repeat,        // launched again `lead` ticks before it ends, so that no gap shows
    Lasting,       // launched once and kept alive
    Quake,         // the same, and the camera shakes
    Field,         // strewn over the unit's range, again and again
    ManagerOnce,   // made by the effect manager
    ManagerRepeat, // the same, without an owner
    Count,         // only the frame counter runs, in step with the effect's life
};

struct UnitUpkeep {
    int type;
    UpkeepKind kind;
    EffectId effect;
    int lead = 0;
    std::string_view sound = {};
    std::optional<Rgb> colour = {};
    EffectId plainEffect{-1}; // EffectId::None, or what stands in while effects are switched off
};

// Null, or empty, for a type that has none.
const UnitArrival* FindUnitArrival(int type);
const UnitUpkeep* FindUnitUpkeep(int type);
std::string_view GetTrapModelName(int type);
