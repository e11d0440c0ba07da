// A sound effect, decoded from its wav file.
#pragma once

#include "core/Res.h"
#include "platform/SoundDecoder.h"

class CWaveRes : public CRes {
public:
    bool Load(ByteView bytes) override;

    const PcmClip& Clip() const { return m_clip; }

private:
    PcmClip m_clip;
};
