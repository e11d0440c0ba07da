// Animations of the later skills with a sound on one tick, and two effects that are only sounds.
#include "effect/skill/Building.h"

namespace {

enum class Heard {
    AtOwner,   // where the owner is on the tick of the sound
    Here,      // where the effect was launched
    AtListener // wherever the camera is
};

struct SoundCue {
    EffectId id;
    int lifetime;
    int tick;
    std::string_view sound;
    Heard heard = Heard::AtOwner;
    bool follows = false;       // the effect keeps to its owner on every tick, not only for the sound
    bool endsWithStr = false;   // otherwise it lives out its lifetime, even with the animation over or missing
    bool shakes = false;        // the camera, with the sound
    std::string_view then = {}; // a second sound at once, heard likewise
};

using enum EffectId;
using enum Heard;

constexpr bool kFollows = true;
constexpr bool kEnds = true;

const SoundCue kCues[] = {
    {CrimsonRock, 100, 1, "crimson_r.wav", AtOwner, kFollows},
    {HellInferno, 100, 1, "hell_in.wav", AtOwner, kFollows},
    {ChainLightning, 100, 1, "chainlight.wav", AtOwner, kFollows},
    {AimedBolt, 100, 1, "aimed.wav", AtOwner, kFollows},
    {ArrowStorm, 100, 1, "arrowstorm.wav", AtOwner, kFollows},
    {Laulamus, 100, 1, "lauagnus.wav", AtOwner, kFollows},
    {Lauagnus, 100, 1, "lauagnus.wav", AtOwner, kFollows},
    {MillenniumShield, 100, -1, "", AtOwner, kFollows},
    {FireDragon, 100, 0, "effect\\폭염룡.wav"_ko},
    {IceFall, 100, 0, "effect\\빙정락.wav"_ko},
    {CriticalWound, 50, 1, "effect\\wideb.wav"},
    {SmallStormGust, 9999, 0, "effect\\wizard_stormgust.wav", Here},
    {.id = DragonFear, .lifetime = 28, .tick = 1, .sound = "effect\\dragonfear.wav", .shakes = true},
    {FoodStr, 100, 0, "_heal_effect.wav", AtOwner, false, kEnds},
    {FoodInt, 100, 0, "_heal_effect.wav", AtOwner, false, kEnds},
    {FoodVit, 100, 0, "_heal_effect.wav", AtOwner, false, kEnds},
    {FoodAgi, 100, 0, "_heal_effect.wav", AtOwner, false, kEnds},
    {FoodDex, 100, 0, "_heal_effect.wav", AtOwner, false, kEnds},
    {FoodLuk, 100, 0, "_heal_effect.wav", AtOwner, false, kEnds},
    {RuneSuccess, 100, 0, "effect\\p_success.wav", AtOwner, false, kEnds},
    {RuneFailed, 90, 0, "effect\\p_failed.wav", AtOwner, false, kEnds},
    {TransmuteSuccess, 100, 0, "effect\\p_failed.wav", AtOwner, false, kEnds},
    {TransmuteFailed, 100, 0, "effect\\p_failed.wav", AtOwner, false, kEnds},
};

void Play(const CVorEffect& effect, const SoundCue& cue, std::string_view sound)
{
    if (cue.heard == AtListener)
        PlaySoundAtListener(sound);
    else
        PlaySoundAtEffect(effect, sound);
}

void SoundOf(CVorEffect& effect, const SoundCue& cue)
{
    if (cue.follows || (cue.heard == AtOwner && effect.m_frame == cue.tick))
        FollowOwner(effect);
    if (effect.m_frame != cue.tick)
        return;
    Play(effect, cue, cue.sound);
    if (!cue.then.empty())
        Play(effect, cue, cue.then);
    if (cue.shakes)
        ShakeCamera();
}

bool PlayCue(CVorEffect& effect)
{
    const SoundCue& cue = RowOf(kCues, effect);
    SoundOf(effect, cue);
    return effect.ProcessStrAnim() || !cue.endsWithStr;
}

// Without an animation: nothing is drawn.
const SoundCue kBareCues[] = {
    {.id = PoisonSounds,
     .lifetime = 300,
     .tick = 1,
     .sound = "effect\\assasin_enchantpoison.wav",
     .heard = AtListener,
     .then = "effect\\EF_PoisonAttack.wav"},
    {.id = DesperadoSound, .lifetime = 100, .tick = 45, .sound = "effect\\데스페라도.wav"_ko, .heard = AtListener},
};

const EffectRows kRows(kCues, PlayCue);
const EffectRows kBareRows(kBareCues, [](CVorEffect& effect) { SoundOf(effect, RowOf(kBareCues, effect)); });

} // namespace
