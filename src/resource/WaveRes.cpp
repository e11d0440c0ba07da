// The wav resource.
#include "resource/WaveRes.h"

// Decodes the wav bytes; a failed decode keeps the previous clip.
bool CWaveRes::Load(ByteView bytes)
{
    std::optional<PcmClip> clip = DecodeSound(bytes.Span());
    if (clip)
        m_clip = std::move(*clip);
    return clip.has_value();
}
