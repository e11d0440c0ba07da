// The files that primitives ask for by themselves, whichever effect launched them.
#include "sample/kit/EffectAssets.h"

namespace sample {
namespace {

const EffectSounds kSounds{
    {"effect\\EF_Coin1.wav", SoundKind::Chime, 12},
    {"effect\\EF_Coin2.wav", SoundKind::Chime, 15},
    {"effect\\EF_Coin3.wav", SoundKind::Chime, 19},
};

} // namespace
} // namespace sample
