// The lifetime and the step of each effect id. A file lists its own rows, which join the table at start-up:
//
//     const EffectRows kRows{
//         {HitFlash, 50, MakeHitFlash},
//         {DoubleShockwave, 300, [](CVorEffect& effect) { MakeShockwave(effect, 30); }},
//         {Blank357, kEndless},
//     };
#pragma once

#include "base/Numeric.h"
#include "effect/EffectId.h"
#include "effect/Step.h"

#include <initializer_list>
#include <string_view>

class CVorEffect;

// The lifetime of what lasts until it is stopped.
constexpr int kEndless = 99999999;

struct EffectRow {
    EffectId id = EffectId::None;
    int lifetime = 0;      // ticks
    Step<CVorEffect> step; // without one the effect only counts its ticks
};

// Listing an id twice aborts the program.
class EffectRows {
public:
    EffectRows(std::initializer_list<EffectRow> rows);

    // For a table of one's own, whose rows have an `id` and a `lifetime`. The step finds its row with RowOf.
    template <class Rows> EffectRows(const Rows& rows, Step<CVorEffect> step)
    {
        for (const auto& row : rows)
            Enter({row.id, row.lifetime, step});
    }

private:
    static void Enter(const EffectRow& row);
};

// The row of an id whose step passes its builder a kind.
struct KindRow {
    EffectId id;
    int lifetime;
    int kind;
};

// The same with the picture that the id's builder takes.
struct PictureRow {
    EffectId id;
    int lifetime;
    std::string_view texture;
    int kind;
};

// The row of a table for an effect that the table has listed.
template <class Rows, class Effect> const auto& RowOf(const Rows& rows, const Effect& effect)
{
    return *FindRow(rows, &std::remove_cvref_t<decltype(*std::begin(rows))>::id, effect.m_effectId);
}

// Null for an id that no file lists.
const EffectRow* FindEffectRow(EffectId id);

// Whether the id is also stepped in a pass without a tick.
bool IsAlwaysRun(EffectId id);

struct StrFile {
    EffectId id;
    std::string_view name;    // with "%d" for a random number from 1 to `variants`
    std::string_view minimal; // while effects are kept small
    int variants = 0;
    int repeats = 0;
};

// Null for an id without an animation.
const StrFile* FindStrFile(EffectId id);
