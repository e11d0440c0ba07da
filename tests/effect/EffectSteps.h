// A fixture for the effects whose builders launch their primitives on chosen ticks.
#pragma once

#include "core/FrameTimer.h"
#include "support/WithEffects.h"

class EffectSteps : public WithEffects {
protected:
    // The primitives of an effect as its first tick has built them, before they have moved.
    std::vector<CEffectPrim*> FirstPrims(EffectId id, float param = 0) { return FirstPrims(id, {param, 0, 0, 0}); }
    // With all four launch parameters of the map.
    std::vector<CEffectPrim*> FirstPrims(EffectId id, const std::array<float, 4>& params)
    {
        m_effect = Play(id);
        m_effect->m_param = params;
        StartFrameTimer();
        StepAlone();
        return m_effect->Prims();
    }

    // One tick of the effect's own step, with neither its primitives nor its owner moving after it.
    void StepAlone()
    {
        m_clock.Advance(kTickMs);
        GetElapsedFrameTicks();
        m_effect->OnProcess();
    }

    // How many primitives the effect launches in each of so many ticks.
    std::vector<int> LaunchesPerTick(EffectId id, int ticks)
    {
        m_effect = Play(id);
        std::vector<int> counts;
        for (int i = 0; i < ticks && m_effect; ++i) {
            m_effect->ReleasePrims();
            Tick();
            counts.push_back(m_effect ? static_cast<int>(m_effect->Prims().size()) : 0);
        }
        return counts;
    }

    static int ActiveParts(const CEffectPrim& prim)
    {
        return static_cast<int>(std::ranges::count_if(prim.m_parts, &PRIM_PART::IsActive));
    }

    Handle<CVorEffect> m_effect;
};
