// The routines of each primitive id. A file lists its own rows, which join the table at start-up:
//
//     const PrimRows kRows{{{23, 25}, StepCastingRings, RenderRingBands}, {.ids = {140}, .render = RenderSheet}};
//
// The two routines of an id may come from different files.
#pragma once

#include "effect/Step.h"

#include <initializer_list>

class CEffectPrim;
class QuadWriter;

using PrimRenderer = void (*)(CEffectPrim& prim, QuadWriter& out);

struct PrimRoutines {
    Step<CEffectPrim> step;
    PrimRenderer render = nullptr;
    bool followsOwner = false; // takes the effect's position before each pass, with or without a tick
    bool resultCounts = false; // otherwise a false from the step is ignored
};

struct PrimRow {
    std::initializer_list<int> ids;
    Step<CEffectPrim> step;
    PrimRenderer render = nullptr;
};

struct PrimRows {
    // Giving an id a second step or a second renderer aborts the program.
    PrimRows(std::initializer_list<PrimRow> rows);
};

// Null for an illegal id.
const PrimRoutines* FindPrimRoutines(int primId);
