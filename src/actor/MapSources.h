// The invisible sources of a map's own sounds and effects. They work while the player is near.
#pragma once

#include "actor/CAbleToMakeEffect.h"
#include "resource/WorldRes.h"

class CSoundMaker : public CRenderObject {
public:
    explicit CSoundMaker(const WORLD_SOUND_SOURCE& source);

    bool OnProcess() override;
    void Render(const C3dMatrix&) override {}

private:
    C3dVector EdgeFacing(const C3dVector& listener) const;

    WORLD_SOUND_SOURCE m_source;
    uint32_t m_intervalMs;
    uint32_t m_lastPlayTime;
};

class CEffectMaker : public CAbleToMakeEffect {
public:
    explicit CEffectMaker(const WORLD_EFFECT_SOURCE& source);

    bool OnProcess() override;
    void Render(const C3dMatrix&) override {}

private:
    WORLD_EFFECT_SOURCE m_source;
    int m_period = 0; // frames
    int m_counter = 0;
};
