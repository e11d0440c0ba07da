// The table of primitive ids.
#include "effect/prim/PrimTable.h"

#include "base/Numeric.h"
#include "base/Report.h"
#include "effect/prim/CEffectPrim.h"

#include <fmt/format.h>

namespace {

// Keeps the step and render routine of each primitive id in one table, which FindPrimRoutines
// reads. The table and its flags are constant-initialised, so it is ready before any PrimRows
// object enters its rows at start-up, in whatever order the files are initialised.
constexpr int kUnusedId = 83;

constexpr int kFollowingIds[] = {23,  28,  29,  30,  32,  35,  60,  68,  99,  104, 105, 106, 108, 109, 111,
                                 130, 131, 132, 138, 139, 144, 145, 146, 147, 149, 151, 158, 161, 171};
constexpr int kSelfEndingIds[] = {0, 1, 2, 5, 6, 7, 21, 22, 32, 138, 145, 167, 171};

constinit std::array<PrimRoutines, kPrimIdCount> g_table = [] {
    std::array<PrimRoutines, kPrimIdCount> table{};
    for (int id : kFollowingIds)
        table[id].followsOwner = true;
    for (int id : kSelfEndingIds)
        table[id].resultCounts = true;
    return table;
}();

template <class Routine> void Enter(Routine& slot, const Routine& routine, int id)
{
    // An empty routine leaves the slot alone, so one row can bring an id's step and another its
    // renderer.
    if (!routine)
        return;
    if (slot) {
        Report(fmt::format("Primitive {} is listed twice", id));
        std::abort();
    }
    slot = routine;
}

} // namespace

PrimRows::PrimRows(std::initializer_list<PrimRow> rows)
{
    for (const PrimRow& row : rows) {
        for (int id : row.ids) {
            // An id outside the table makes at() throw.
            Enter(g_table.at(id).step, row.step, id);
            Enter(g_table.at(id).render, row.render, id);
        }
    }
}

const PrimRoutines* FindPrimRoutines(int primId)
{
    return primId == kUnusedId ? nullptr : ElementAt(g_table, primId);
}
